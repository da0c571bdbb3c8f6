// What assistive technology reads, given to the platform's own accessibility as dynamic
// annotations of the platform's controls: the controls stay the platform's, only their name,
// description or role (and a list row's name) is overridden. The annotation service is the
// system's; a platform without it (wine answers E_NOTIMPL) keeps its own rule, the text of the
// label before the control. The events are the platform's WinEvents.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <initguid.h>
#include <oleacc.h>

#include "Native.h"

namespace
{
IAccPropServices* Service()
{
    // Made once, on the thread of the windows; it lives as long as the process.
    static IAccPropServices* service = []() -> IAccPropServices*
    {
        const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        if (FAILED(init) && init != RPC_E_CHANGED_MODE)
            return nullptr;
        IAccPropServices* p = nullptr;
        if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IAccPropServices, reinterpret_cast<void**>(&p))))
            return nullptr;
        return p;
    }();
    return service;
}
} // namespace

bool w32::Annotate(Native hWnd, long child, AccessibleText what, const std::wstring& text)
{
    IAccPropServices* service = Service();
    if (service == nullptr)
        return false;
    MSAAPROPID prop = what == AccessibleText::Name ? PROPID_ACC_NAME : PROPID_ACC_DESCRIPTION;
    const auto h = static_cast<HWND>(hWnd);
    if (text.empty())
        return SUCCEEDED(service->ClearHwndProps(h, OBJID_CLIENT, child, &prop, 1));
    return SUCCEEDED(service->SetHwndPropStr(h, OBJID_CLIENT, child, prop, text.c_str()));
}

bool w32::AnnotateAlertRole(Native hWnd, bool bAlert)
{
    IAccPropServices* service = Service();
    if (service == nullptr)
        return false;
    MSAAPROPID prop = PROPID_ACC_ROLE;
    const auto h = static_cast<HWND>(hWnd);
    if (!bAlert)
        return SUCCEEDED(service->ClearHwndProps(h, OBJID_CLIENT, CHILDID_SELF, &prop, 1));
    VARIANT role;
    VariantInit(&role);
    role.vt = VT_I4;
    role.lVal = ROLE_SYSTEM_ALERT;
    return SUCCEEDED(service->SetHwndProp(h, OBJID_CLIENT, CHILDID_SELF, prop, role));
}

void w32::ClearAnnotations(Native hWnd, long nItems)
{
    IAccPropServices* service = Service();
    if (service == nullptr)
        return;
    MSAAPROPID props[] = {PROPID_ACC_NAME, PROPID_ACC_DESCRIPTION, PROPID_ACC_ROLE};
    for (long child = 0; child <= nItems; ++child)
        service->ClearHwndProps(static_cast<HWND>(hWnd), OBJID_CLIENT, child, props,
                                child == 0 ? 3 : 1);
}

void w32::NotifyNameChange(Native hWnd, long child)
{
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, static_cast<HWND>(hWnd), OBJID_CLIENT, child);
}

void w32::NotifyAlert(Native hWnd)
{
    NotifyWinEvent(EVENT_SYSTEM_ALERT, static_cast<HWND>(hWnd), OBJID_CLIENT, CHILDID_SELF);
}
