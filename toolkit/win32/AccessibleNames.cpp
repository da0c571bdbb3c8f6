// The names, descriptions and alerts the program gives its windows, and the names of a list's
// rows, handed to the platform's accessibility as annotations, with the news of a new row name
// and of an alert that appears.
#include "Records.h"

void tk::SetAccessibleName(HWND hWnd, LPCTSTR lpszName)
{
    if (!IsLiveWindow(hWnd))
        return;
    hWnd->accessibleName = lpszName != nullptr ? lpszName : "";
    // Where the platform refuses the annotation, its own rule names the control.
    w32::AnnotateName(hWnd->hwnd, w32::Wide(hWnd->accessibleName.c_str()));
}

void tk::SetAccessibleDescription(HWND hWnd, LPCTSTR lpszDescription)
{
    if (!IsLiveWindow(hWnd))
        return;
    hWnd->accessibleDescription = lpszDescription != nullptr ? lpszDescription : "";
    w32::Annotate(hWnd->hwnd, 0, w32::AccessibleText::Description,
                  w32::Wide(hWnd->accessibleDescription.c_str()));
}

void tk::SetAccessibleLabel(HWND, HWND)
{
    // The platform's accessibility has no relations between controls; it names a control after
    // the label before it.
}

void tk::SetAccessibleAlert(HWND hWnd, BOOL bAlert)
{
    if (!IsLiveWindow(hWnd) || hWnd->bAlert == (bAlert != FALSE))
        return;
    hWnd->bAlert = bAlert != FALSE;
    w32::AnnotateAlertRole(hWnd->hwnd, hWnd->bAlert);
    if (hWnd->bAlert && w32::IsWindowVisible(hWnd->hwnd))
    {
        hWnd->strAnnounced = tk::WindowText(hWnd);
        w32::NotifyAlert(hWnd->hwnd);
    }
}

void tk::SetRowAccessibleName(HWND hList, int nIndex, LPCTSTR lpszName)
{
    if (!IsLiveWindow(hList) || nIndex < 0 ||
        nIndex >= static_cast<int>(tk::Dispatch(hList, LB_GETCOUNT, 0, 0)))
        return;
    const std::string name = lpszName != nullptr ? lpszName : "";
    auto& names = hList->rowNames;
    if (names.size() <= static_cast<std::size_t>(nIndex))
        names.resize(static_cast<std::size_t>(nIndex) + 1);
    if (names[static_cast<std::size_t>(nIndex)] == name)
        return;
    names[static_cast<std::size_t>(nIndex)] = name;
    // The platform's list numbers its rows from 1.
    w32::Annotate(hList->hwnd, nIndex + 1, w32::AccessibleText::Name, w32::Wide(name.c_str()));
    w32::NotifyNameChange(hList->hwnd, nIndex + 1);
}
