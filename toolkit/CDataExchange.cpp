/*
 * Moves data between a dialog's controls and variables, one control at a time. PrepareCtrl and
 * PrepareEditCtrl look a control up and record its ID and whether it is an edit; DDV_MaxChars and
 * Fail act on that record, so a length check belongs directly after the DDX_Text of its field. A
 * failure leaves by exception, so no later exchange in the same pass runs.
 */
#include "CDataExchange.h"

#include "CException.h"
#include "CWnd.h"

namespace
{
// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10: "Tür" has
// four bytes, one of them a continuation byte, and counts as 3.
std::size_t CharacterCount(const CString& text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}
} // namespace

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    CWnd* pItem = m_pDlgWnd != nullptr ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
    return pItem != nullptr ? pItem->m_hWnd : nullptr;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND hWnd = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return hWnd;
}

void CDataExchange::Fail()
{
    if (m_pDlgWnd != nullptr)
    {
        if (CWnd* pItem = m_pDlgWnd->GetDlgItem(m_idLastControl))
        {
            // The focus must move before the throw; selecting an edit's whole text lets the user's
            // next typing replace the rejected entry.
            pItem->SetFocus();
            if (m_bEditLastControl)
                pItem->SendMessage(EM_SETSEL, 0, -1);
        }
    }
    throw CUserException();
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (pDX == nullptr || rControl.m_hWnd != nullptr)
        return;
    HWND hWnd = pDX->PrepareCtrl(nIDC);
    if (hWnd == nullptr || !rControl.SubclassWindow(hWnd))
        pDX->Fail();
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    if (pDX == nullptr)
        return;
    HWND hWnd = pDX->PrepareEditCtrl(nIDC);
    CWnd* pWnd = CWnd::FromHandle(hWnd);
    if (pWnd == nullptr)
        pDX->Fail();
    if (pDX->m_bSaveAndValidate)
    {
        pWnd->GetWindowText(value);
        return;
    }
    CString current;
    pWnd->GetWindowText(current);
    if (current != value)
        pWnd->SetWindowText(value);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (pDX == nullptr || nChars < 1)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        if (CharacterCount(value) > static_cast<std::size_t>(nChars))
            pDX->Fail();
        return;
    }
    if (!pDX->m_bEditLastControl || pDX->m_pDlgWnd == nullptr)
        return;
    if (CWnd* pItem = pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl))
        pItem->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nChars), 0);
}
