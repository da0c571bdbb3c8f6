// The names that assistive technology reads, given to the platform's own accessibility as
// dynamic annotations of the platform's controls: the controls stay the platform's, only their
// name is overridden. The annotation service is the system's; a platform without it (wine
// answers E_NOTIMPL) keeps its own rule, the text of the label before the control.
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

bool w32::AnnotateName(Native hWnd, const std::wstring& name)
{
    IAccPropServices* service = Service();
    if (service == nullptr)
        return false;
    MSAAPROPID props[] = {PROPID_ACC_NAME};
    if (name.empty())
        return SUCCEEDED(
            service->ClearHwndProps(static_cast<HWND>(hWnd), OBJID_CLIENT, CHILDID_SELF, props, 1));
    return SUCCEEDED(service->SetHwndPropStr(static_cast<HWND>(hWnd), OBJID_CLIENT, CHILDID_SELF,
                                             PROPID_ACC_NAME, name.c_str()));
}
