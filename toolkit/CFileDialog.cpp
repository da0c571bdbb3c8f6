/*
 * Packs the settings of an open or save dialog into one request, has the platform layer run it and
 * keeps the chosen path. m_strPathName starts as the initial name and is replaced only when a file
 * was chosen, so after a cancel the getters still answer from the earlier value. The file name and
 * extension are cut from it on demand.
 */
#include "CFileDialog.h"

#include "CWinApp.h"
#include "CWnd.h"
#include "Platform.h"

namespace
{
// MFC's filter form: label and patterns alternate, '|' between them, "||" at the end.
std::vector<std::pair<std::string, std::string>> ParseFilter(const std::string& filter)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : filter)
    {
        if (c == '|')
        {
            parts.push_back(part);
            part.clear();
        }
        else
            part += c;
    }
    if (!part.empty())
        parts.push_back(part);
    std::vector<std::pair<std::string, std::string>> filters;
    // Only complete pairs are taken: "A|*.a|B|*.b||" splits into five parts, the last one empty,
    // and gives two filters because the fifth part has no partner.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2)
    {
        if (parts[i].empty() && parts[i + 1].empty())
            break;
        filters.emplace_back(parts[i], parts[i + 1]);
    }
    return filters;
}

// Returns the index just after the last slash of either kind, or 0 without a folder: "C:\a\b.txt"
// gives 5.
std::size_t NameStart(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}
} // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName,
                         DWORD dwFlags, LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_dwFlags(dwFlags), m_bOpen(bOpenFileDialog != FALSE),
      m_strDefExt(lpszDefExt != nullptr ? lpszDefExt : ""),
      m_strFilter(lpszFilter != nullptr ? lpszFilter : ""),
      m_strPathName(lpszFileName != nullptr ? lpszFileName : ""), m_pParentWnd(pParentWnd)
{
    // Accepts ".txt" as well as "txt" by dropping one leading dot.
    if (!m_strDefExt.empty() && m_strDefExt.front() == '.')
        m_strDefExt.erase(0, 1);
}

void CFileDialog::SetTitle(LPCTSTR lpszTitle)
{
    m_strTitle = lpszTitle != nullptr ? lpszTitle : "";
}

INT_PTR CFileDialog::DoModal()
{
    tk::FileDialogRequest request;
    request.bOpen = m_bOpen;
    request.title = m_strTitle;
    request.defExt = m_strDefExt;
    const std::size_t nameStart = NameStart(m_strPathName);
    request.fileName = m_strPathName.substr(nameStart);
    // The folder keeps its trailing slash, and is empty when the initial name has none.
    request.folder = m_strPathName.substr(0, nameStart);
    request.dwFlags = m_dwFlags | (m_bOpen ? OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST : 0);
    request.filters = ParseFilter(m_strFilter);

    HWND hOwner = nullptr;
    CWnd* pOwner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    if (pOwner != nullptr && tk::IsLiveWindow(pOwner->m_hWnd))
        hOwner = tk::GetDialog(pOwner->m_hWnd);
    else
        hOwner = tk::ActiveModalDialog();
    if (hOwner != nullptr)
        tk::Dispatch(hOwner, WM_CANCELMODE, 0, 0);

    // The owner is tested again because its handling of WM_CANCELMODE may have destroyed it.
    std::optional<std::string> path =
        tk::RunFileDialog(tk::IsLiveWindow(hOwner) ? hOwner : nullptr, request);
    if (!path || path->empty())
        return IDCANCEL;
    m_strPathName = *path;
    return IDOK;
}

CString CFileDialog::GetPathName() const
{
    return m_strPathName;
}

CString CFileDialog::GetFileName() const
{
    return m_strPathName.substr(NameStart(m_strPathName));
}

CString CFileDialog::GetFileExt() const
{
    // Searching the bare name keeps a dot in a folder from counting; "a.tar.gz" gives "gz".
    const CString name = GetFileName();
    const std::size_t dot = name.find_last_of('.');
    return dot == CString::npos ? CString() : name.substr(dot + 1);
}
