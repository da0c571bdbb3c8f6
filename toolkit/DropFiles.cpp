// Files dropped on a dialog: the drop handed to WM_DROPFILES and read by DragQueryFile, which
// both back ends share; a back end only collects the paths.
#include "CWnd.h"
#include "WinUser.h"

#include "Platform.h"

#include <algorithm>
#include <cstring>
#include <set>

struct DropObject
{
    std::vector<std::string> paths;
};

namespace
{
// The drops not yet let go; a handle not in it is refused.
std::set<HDROP>& LiveDrops()
{
    static std::set<HDROP> drops;
    return drops;
}
} // namespace

void CWnd::DragAcceptFiles(BOOL bAccept)
{
    HWND hDlg = tk::GetDialog(m_hWnd);
    if (hDlg == nullptr || !tk::IsLiveWindow(hDlg))
        return;
    const DWORD exStyle = tk::GetExStyle(hDlg);
    tk::SetExStyle(hDlg, bAccept ? exStyle | WS_EX_ACCEPTFILES : exStyle & ~WS_EX_ACCEPTFILES);
    tk::AcceptDroppedFiles(hDlg, bAccept != FALSE);
}

void tk::DeliverDroppedFiles(HWND hDlg, std::vector<std::string> paths)
{
    if (!IsLiveWindow(hDlg) || paths.empty())
        return;
    auto* drop = new DropObject{std::move(paths)};
    LiveDrops().insert(drop);
    Dispatch(hDlg, WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
    DragFinish(drop);
}

UINT DragQueryFile(HDROP hDrop, UINT iFile, LPTSTR lpszFile, UINT cch)
{
    if (LiveDrops().count(hDrop) == 0)
        return 0;
    if (iFile == 0xFFFFFFFF)
        return static_cast<UINT>(hDrop->paths.size());
    if (iFile >= hDrop->paths.size())
        return 0;
    const std::string& path = hDrop->paths[iFile];
    if (lpszFile != nullptr && cch > 0)
    {
        const std::size_t n = std::min<std::size_t>(path.size(), cch - 1);
        std::memcpy(lpszFile, path.data(), n);
        lpszFile[n] = '\0';
    }
    return static_cast<UINT>(path.size());
}

void DragFinish(HDROP hDrop)
{
    if (LiveDrops().erase(hDrop) != 0)
        delete hDrop;
}
