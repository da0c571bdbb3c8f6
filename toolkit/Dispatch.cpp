// Message delivery: every message of every window comes through Dispatch, which hands it to the
// window's object, and remembers it for CWnd::Default while it is handled.
#include "CButton.h"
#include "CEdit.h"
#include "CListBox.h"
#include "CStatic.h"
#include "Platform.h"
#include "TestHooks.h"

#include <algorithm>

namespace
{
struct MessageFrame
{
    HWND hWnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    MessageFrame* previous;
};

MessageFrame* g_pFrames = nullptr;
int g_nFrames = 0;
long g_nDispatched = 0;

struct MessageScope
{
    tk::HoldWindows hold;
    MessageFrame frame;
    MessageScope(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
        : frame{hWnd, message, wParam, lParam, g_pFrames}
    {
        tk::BeginMessage();
        g_pFrames = &frame;
        ++g_nFrames;
    }
    ~MessageScope()
    {
        g_pFrames = frame.previous;
        --g_nFrames;
        tk::EndMessage(g_nFrames);
    }
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;
};

std::unique_ptr<CWnd> NewObjectOfKind(tk::WndKind kind)
{
    switch (kind)
    {
    case tk::WndKind::Button:
        return std::make_unique<CButton>();
    case tk::WndKind::Edit:
        return std::make_unique<CEdit>();
    case tk::WndKind::ListBox:
        return std::make_unique<CListBox>();
    case tk::WndKind::Static:
        return std::make_unique<CStatic>();
    case tk::WndKind::Dialog:
        break;
    }
    return std::make_unique<CWnd>();
}
} // namespace

CWnd* tk::ObjectOf(HWND hWnd)
{
    if (!IsLiveWindow(hWnd))
        return nullptr;
    if (CWnd* pWnd = GetBoundObject(hWnd))
        return pWnd;
    CWnd* pOwn = GetOwnObject(hWnd);
    if (pOwn == nullptr)
    {
        auto pNew = NewObjectOfKind(GetWindowKind(hWnd));
        pNew->m_hWnd = hWnd;
        pOwn = pNew.get();
        SetOwnObject(hWnd, std::move(pNew));
    }
    SetBoundObject(hWnd, pOwn);
    return pOwn;
}

LRESULT tk::Dispatch(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsLiveWindow(hWnd))
        return 0;
    CWnd* pWnd = ObjectOf(hWnd);
    ++g_nDispatched;
    MessageScope scope(hWnd, message, wParam, lParam);
    return pWnd->WindowProc(message, wParam, lParam);
}

long tk::GetDispatchedMessageCount()
{
    return g_nDispatched;
}

bool tk::CurrentMessage(HWND hWnd, UINT& message, WPARAM& wParam, LPARAM& lParam)
{
    for (MessageFrame* frame = g_pFrames; frame != nullptr; frame = frame->previous)
    {
        if (frame->hWnd != hWnd)
            continue;
        message = frame->message;
        wParam = frame->wParam;
        lParam = frame->lParam;
        return true;
    }
    return false;
}

void tk::NotifyParent(HWND hWnd, UINT nCode)
{
    HWND hParent = GetParent(hWnd);
    if (hParent == nullptr)
        return;
    Dispatch(hParent, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(GetDlgCtrlID(hWnd)), nCode),
             reinterpret_cast<LPARAM>(hWnd));
}

std::string tk::WindowText(HWND hWnd)
{
    if (!IsLiveWindow(hWnd))
        return {};
    const LRESULT length = Dispatch(hWnd, WM_GETTEXTLENGTH, 0, 0);
    // The length and the text may come from different places (a control may answer the text
    // query from its own store), so the buffer grows until the text fits. It starts a byte
    // longer than the length with its terminator: a text of that length is then known whole
    // from the first answer, and only a longer one fills the buffer and is asked for again.
    std::size_t size = static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 2;
    for (;;)
    {
        std::string buffer(size, '\0');
        const LRESULT copied =
            Dispatch(hWnd, WM_GETTEXT, size, reinterpret_cast<LPARAM>(buffer.data()));
        if (copied < 0)
            return {};
        if (static_cast<std::size_t>(copied) + 1 < size || size > (1u << 24))
        {
            buffer.resize(static_cast<std::size_t>(copied));
            return buffer;
        }
        size *= 2;
    }
}
