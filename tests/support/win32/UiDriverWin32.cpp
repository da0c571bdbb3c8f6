// The test driver on the Win32 back end, in the test's own process: input through the
// platform's input queue (so disabled windows, focus and modal blocking are the platform's),
// the platform's message loop with its dialog manager, pixels from the screen.
#include "UiDriver.h"

#include "NativeInput.h"
#include "Win32Bridge.h"

#include <memory>

const char* BackEndName()
{
    return "win32";
}

bool IsWin32BackEnd()
{
    return true;
}

namespace
{
void* Native(const CWnd& wnd)
{
    return GetWin32Window(&wnd);
}

void FocusOn(const CWnd& wnd)
{
    if (void* h = Native(wnd))
        native::Focus(h);
}

constexpr int kVkReturn = 0x0D;
constexpr int kVkEscape = 0x1B;
constexpr int kVkTab = 0x09;
constexpr int kVkBack = 0x08;
constexpr int kVkDelete = 0x2E;
constexpr int kVkLeft = 0x25;
constexpr int kVkRight = 0x27;
constexpr int kVkHome = 0x24;
constexpr int kVkEnd = 0x23;

struct ModalRun
{
    CDialog* pDlg = nullptr;
    std::function<void()> drive;
    unsigned nSafety = 0;
    int nTries = 0;
};

void EndIfOpen(void* context)
{
    auto* run = static_cast<ModalRun*>(context);
    run->nSafety = 0;
    if (run->pDlg->m_hWnd != nullptr)
        run->pDlg->EndDialog(-2);
}

void DriveOnceShown(void* context)
{
    auto* run = static_cast<ModalRun*>(context);
    void* h = Native(*run->pDlg);
    // The modal loop shows the dialog once its queue first runs empty.
    if ((h == nullptr || !run->pDlg->IsWindowVisible()) && ++run->nTries < 100)
    {
        native::After(20, &DriveOnceShown, context);
        return;
    }
    native::Pump(0);
    run->drive();
    if (run->pDlg->m_hWnd != nullptr)
        run->nSafety = native::After(3000, &EndIfOpen, context);
}
} // namespace

void ProcessEvents()
{
    native::Pump(0);
}

bool WaitFor(const std::function<bool()>& cond, int timeoutMs)
{
    for (int waited = 0; !cond(); waited += 10)
    {
        if (waited >= timeoutMs)
            return false;
        native::Pump(10);
    }
    return true;
}

void RunEventLoopFor(int ms)
{
    native::Pump(ms);
}

INT_PTR RunModal(CDialog& dlg, const std::function<void()>& drive)
{
    ModalRun run{&dlg, drive};
    const unsigned nStart = native::After(0, &DriveOnceShown, &run);
    const INT_PTR result = dlg.DoModal();
    native::Cancel(nStart);
    if (run.nSafety != 0)
        native::Cancel(run.nSafety);
    return result;
}

bool OpenModeless(CDialog& dlg)
{
    if (!dlg.CreateModeless())
        return false;
    void* h = Native(dlg);
    if (h == nullptr)
        return false;
    native::Focus(h);
    return WaitFor([&] { return dlg.IsWindowVisible() && native::IsActive(h); }, 5000);
}

void Click(const CWnd& wnd)
{
    if (void* h = Native(wnd))
        native::Click(h);
}

void TypeKeys(const CWnd& wnd, const std::string& text)
{
    FocusOn(wnd);
    native::TypeChars(text);
}

void PressKey(const CWnd& wnd, Key key)
{
    FocusOn(wnd);
    switch (key)
    {
    case Key::Enter:
        native::PressVirtualKey(kVkReturn, false);
        break;
    case Key::Escape:
        native::PressVirtualKey(kVkEscape, false);
        break;
    case Key::Tab:
        native::PressVirtualKey(kVkTab, false);
        break;
    case Key::Backspace:
        native::PressVirtualKey(kVkBack, false);
        break;
    case Key::Delete:
        native::PressVirtualKey(kVkDelete, false);
        break;
    case Key::Left:
        native::PressVirtualKey(kVkLeft, false);
        break;
    case Key::Right:
        native::PressVirtualKey(kVkRight, false);
        break;
    case Key::Home:
        native::PressVirtualKey(kVkHome, false);
        break;
    case Key::End:
        native::PressVirtualKey(kVkEnd, false);
        break;
    case Key::SelectAll:
        native::PressVirtualKey('A', true);
        // Windows' edit control selects its whole text on Ctrl+A; wine's ignores the key, so
        // the driver does there what Windows' edit does.
        if (void* h = Native(wnd); h != nullptr && native::IsWine())
            native::SetSelection(h, 0, -1);
        break;
    case Key::Undo:
        native::PressVirtualKey('Z', true);
        break;
    }
}

void Paste(const CWnd& wnd, const std::string& text)
{
    native::SetClipboardText(text);
    FocusOn(wnd);
    native::PressVirtualKey('V', true);
}

void SetEditSelection(const CWnd& edit, EditSelection selection)
{
    if (void* h = Native(edit))
        native::SetSelection(h, selection.anchor, selection.cursor);
}

EditSelection GetEditSelection(const CWnd& edit)
{
    int start = 0;
    int end = 0;
    if (void* h = Native(edit))
        native::GetSelection(h, start, end);
    return {start, end};
}

bool HasSelectionDirection()
{
    return false;
}

std::string ShownText(const CWnd& wnd)
{
    void* h = Native(wnd);
    if (h == nullptr)
        return {};
    const std::string text = native::Text(h);
    return DrawsMnemonic(wnd) ? WithoutMnemonicMark(text) : text;
}

CRect RectInParent(const CWnd& wnd)
{
    CRect rc(0, 0, 0, 0);
    if (void* h = Native(wnd))
    {
        int left = 0, top = 0, right = 0, bottom = 0;
        native::RectInParent(h, left, top, right, bottom);
        rc = CRect(left, top, right, bottom);
    }
    return rc;
}

std::optional<std::string> AccessibleName(const CWnd& wnd)
{
    std::string name;
    void* h = Native(wnd);
    if (h == nullptr || !native::AccessibleName(h, name))
        return std::nullopt;
    return name;
}

Pixels Grab(const CWnd& wnd)
{
    void* h = Native(wnd);
    return h != nullptr ? native::GrabClient(h) : Pixels{};
}

void SaveScreenshot(const Pixels& pixels, const char* name)
{
    native::WriteBmp(pixels, std::string(WEGBILD_SCREENSHOT_DIR) + "/" + name + ".bmp");
}

double PictureScale(const CWnd& wnd)
{
    return native::Dpi(Native(wnd)) / 96.0;
}

bool ChangeWindowDpi(const CWnd& topLevel, unsigned dpi, const CRect& suggested)
{
    void* h = Native(topLevel);
    return h != nullptr && native::SendDpiChange(h, dpi, suggested.left, suggested.top,
                                                 suggested.right, suggested.bottom);
}

Pixels GrabShown(const CWnd& wnd)
{
    void* h = Native(wnd);
    return h != nullptr ? native::GrabClientAsShown(h) : Pixels{};
}

void MovePointer(const CWnd& wnd, CPoint point)
{
    if (void* h = Native(wnd))
        native::MovePointer(h, point.x, point.y);
}

bool RunsUnderWine()
{
    return native::IsWine();
}

void PressOtherKey(const CWnd& wnd, OtherKey key)
{
    FocusOn(wnd);
    switch (key)
    {
    case OtherKey::Space:
        native::PressVirtualKeyAs(0x20, false, false);
        break;
    case OtherKey::KeypadEnter:
        native::PressVirtualKeyAs(kVkReturn, true, false);
        break;
    case OtherKey::KeypadDecimal:
        native::PressVirtualKeyAs(0x6E, false, false); // VK_DECIMAL
        break;
    case OtherKey::ShiftTab:
        native::PressChord(kVkTab, false, true, false);
        break;
    case OtherKey::Up:
        native::PressChord(0x26, true, false, false);
        break;
    case OtherKey::Down:
        native::PressChord(0x28, true, false, false);
        break;
    case OtherKey::F1:
        native::PressVirtualKeyAs(0x70, false, false);
        break;
    case OtherKey::F10:
        native::PressVirtualKeyAs(0x79, false, false);
        break;
    case OtherKey::Alt:
        native::PressLoneAlt();
        break;
    }
}

void PressAltLetter(const CWnd& wnd, char letter)
{
    FocusOn(wnd);
    const int vk = std::toupper(static_cast<unsigned char>(letter));
    native::PressChord(vk, false, false, true);
}

void LeaveMenuBar(const CWnd&)
{
    native::EndMenuMode();
}

bool MenuBarHighlighted(const CWnd& topLevel)
{
    void* h = Native(topLevel);
    return h != nullptr && native::InMenuMode(h);
}

void RequestClose(const CWnd& topLevel)
{
    // Alt+F4, which the platform's default processing turns into the close box's command.
    FocusOn(topLevel);
    native::PressVirtualKeyAs(0x73, false, true);
}

CRect ScreenWorkArea()
{
    int left = 0, top = 0, right = 0, bottom = 0;
    native::WorkArea(left, top, right, bottom);
    return CRect(left, top, right, bottom);
}

void ChooseMenuBarItem(const CWnd& topLevel, int nPosition)
{
    if (void* h = Native(topLevel))
        native::ClickMenuBarItem(h, nPosition);
}

namespace
{
struct LaterCall
{
    std::function<void()> fn;
    unsigned nTimer = 0;
};

void CallLater(void* context)
{
    auto* call = static_cast<LaterCall*>(context);
    call->nTimer = 0;
    // Moved out first: fn may release the last handle of this call.
    const std::function<void()> fn = std::move(call->fn);
    if (fn)
        fn();
}
} // namespace

std::shared_ptr<void> RunLater(int ms, std::function<void()> fn)
{
    auto* call = new LaterCall{std::move(fn)};
    call->nTimer = native::After(ms, &CallLater, call);
    return std::shared_ptr<void>(call,
                                 [](void* p)
                                 {
                                     auto* c = static_cast<LaterCall*>(p);
                                     if (c->nTimer != 0)
                                         native::Cancel(c->nTimer);
                                     delete c;
                                 });
}

// --- The window tests' menus, processor time and platform ---

bool ChooseMenuItem(const CWnd& wnd, UINT nID)
{
    void* h = Native(wnd);
    return h != nullptr && native::ChooseMenuCommand(h, nID, false);
}

bool ChooseSystemMenuItem(const CWnd& wnd, UINT nID)
{
    void* h = Native(wnd);
    return h != nullptr && native::ChooseMenuCommand(h, nID, true);
}

double ProcessorSeconds()
{
    return native::ProcessorSeconds();
}

bool AccessibleEvent::IsOf(const CWnd& wnd) const
{
    return nRow < 0 && source != nullptr && source == Native(wnd);
}

AccessibleEventRecorder::AccessibleEventRecorder()
{
    native::StartWinEvents();
}

AccessibleEventRecorder::~AccessibleEventRecorder()
{
    native::StopWinEvents();
}

bool AccessibleEventRecorder::Supported() const
{
    return native::WinEventsHooked();
}

std::vector<AccessibleEvent> AccessibleEventRecorder::Take()
{
    // Out-of-context events arrive through this thread's message loop.
    native::Pump(0);
    std::vector<AccessibleEvent> events;
    for (const native::WinEvent& e : native::TakeWinEvents())
    {
        const AccessibleEventKind kind = e.event == 0x0002 /* EVENT_SYSTEM_ALERT */
                                             ? AccessibleEventKind::Alert
                                             : AccessibleEventKind::NameChanged;
        // The platform numbers a list's rows from 1.
        events.push_back({kind, e.hWnd, e.child > 0 ? static_cast<int>(e.child) - 1 : -1});
    }
    return events;
}

bool IsAccessibleAlert(const CWnd& wnd)
{
    void* h = Native(wnd);
    return h != nullptr && native::HasAlertRole(h);
}

std::optional<std::string> AccessibleRowName(const CWnd& list, int nRow)
{
    std::string name;
    void* h = Native(list);
    if (h == nullptr || !native::AccessibleChildName(h, nRow + 1, name))
        return std::nullopt;
    return name;
}
