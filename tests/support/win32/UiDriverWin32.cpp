// The test driver's primitives on the Win32 back end, in the test's own process: input through
// the platform's input queue (so disabled windows, focus and modal blocking are the platform's),
// the platform's message loop with its dialog manager, pixels from the screen.
#include "DriverPrimitives.h"
#include "UiDriver.h"

#include "NativeInput.h"
#include "Win32Bridge.h"

#include <cctype>
#include <utility>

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
// Looks the handle up anew on each call, so nothing in the driver keeps one between calls. Callers
// that find it null take it as "no window yet or any more" and skip their work or return an empty
// value.
void* Native(const CWnd& wnd)
{
    return GetWin32Window(&wnd);
}
} // namespace

void DropFiles(const CWnd& wnd, const std::vector<std::string>& paths)
{
    std::vector<std::wstring> wide;
    // The paths keep their order, and an empty list is still posted as a drop.
    for (const std::string& path : paths)
        wide.push_back(native::Wide(path));
    native::PostDrop(Native(wnd), wide);
}

void* driver::PlatformWindow(const CWnd& wnd)
{
    return Native(wnd);
}

void driver::Pump(int ms)
{
    native::Pump(ms);
}

// The number returned is what Cancel takes. The context goes to fn as a bare pointer, so what it
// points to must live until fn has run or the timer is cancelled.
unsigned driver::After(int ms, void (*fn)(void*), void* context)
{
    return native::After(ms, fn, context);
}

void driver::Cancel(unsigned nTimer)
{
    native::Cancel(nTimer);
}

bool driver::IsExposed(const CWnd& dlg)
{
    // The handle is tested first, so a dialog without a window counts as not exposed and its
    // visibility is not asked.
    return Native(dlg) != nullptr && dlg.IsWindowVisible();
}

bool driver::Activate(const CWnd& topLevel)
{
    void* h = Native(topLevel);
    if (h == nullptr)
        return false;
    native::Focus(h);
    // The focus is requested before the wait, which does no more than watch for the result. False
    // means either that there was no window or that it was still not active after 5000 ms, so a
    // caller should check it before sending keys.
    return WaitFor([&] { return native::IsActive(h); }, 5000);
}

void driver::Focus(const CWnd& wnd)
{
    // Unlike Activate, this does not wait until the window is active, and it tells nobody when
    // there was no window.
    if (void* h = Native(wnd))
        native::Focus(h);
}

namespace
{
// The virtual key of the key, and whether the keyboard gives it as an extended key.
std::pair<int, bool> VirtualKey(const driver::Stroke& stroke)
{
    // The extended flag tells keys apart that share a virtual key. The arrow block's keys, Home,
    // End and Delete carry it, while the same virtual keys without it mean the numeric keypad's
    // with Num Lock off.
    switch (stroke.key)
    {
    case driver::KeyCode::Enter:
        return {0x0D, false};
    case driver::KeyCode::Escape:
        return {0x1B, false};
    case driver::KeyCode::Tab:
        return {0x09, false};
    case driver::KeyCode::Backspace:
        return {0x08, false};
    case driver::KeyCode::Delete:
        return {0x2E, true};
    case driver::KeyCode::Left:
        return {0x25, true};
    case driver::KeyCode::Right:
        return {0x27, true};
    case driver::KeyCode::Home:
        return {0x24, true};
    case driver::KeyCode::End:
        return {0x23, true};
    case driver::KeyCode::Up:
        return {0x26, true};
    case driver::KeyCode::Down:
        return {0x28, true};
    case driver::KeyCode::Space:
        return {0x20, false};
    // The same virtual key as Enter, 0x0D: the extended flag is the one difference between the
    // two.
    case driver::KeyCode::KeypadEnter:
        return {0x0D, true};
    case driver::KeyCode::KeypadDecimal:
        return {0x6E, false}; // VK_DECIMAL
    case driver::KeyCode::F1:
        return {0x70, false};
    case driver::KeyCode::F4:
        return {0x73, false};
    case driver::KeyCode::F10:
        return {0x79, false};
    case driver::KeyCode::Alt:
        return {0x12, false}; // VK_MENU
    case driver::KeyCode::Letter:
        // Leaves the switch for the return below, which reads stroke.letter: 'n' becomes 'N',
        // 0x4E, not extended. A key code added without a case of its own would end there too and
        // send whatever its letter field holds.
        break;
    }
    // The virtual keys of letters and digits are their upper-case characters.
    return {std::toupper(static_cast<unsigned char>(stroke.letter)), false};
}
} // namespace

// The window is not used: the stroke goes wherever the focus is, so the caller sets the focus
// first, as RequestClose does.
void driver::Press(const CWnd&, const Stroke& stroke)
{
    // Into the focus, through the input queue.
    const auto [vk, extended] = VirtualKey(stroke);
    native::Press(vk, extended, stroke.ctrl, stroke.shift, stroke.alt);
}

void driver::Type(const CWnd&, const std::string& text)
{
    // The text goes over in one piece, not as strokes through VirtualKey. As with Press no window
    // is passed on, so the focus has to be in place before.
    native::TypeChars(text);
}

void driver::ClickAt(const CWnd& wnd, int x, int y)
{
    if (void* h = Native(wnd))
        native::ClickAt(h, x, y);
}

void driver::DoubleClickAt(const CWnd& wnd, int x, int y)
{
    if (void* h = Native(wnd))
        native::DoubleClickAt(h, x, y);
}

void driver::SetClipboard(const std::string& text)
{
    native::SetClipboardText(text);
}

std::string driver::Text(const CWnd& wnd)
{
    void* h = Native(wnd);
    return h != nullptr ? native::Text(h) : std::string();
}

// With paintFirst false the picture is taken as the window stands on the screen, so a repaint that
// is still due is not hidden from the test. Without a window the result is an empty Pixels.
Pixels driver::GrabPixels(const CWnd& wnd, bool paintFirst)
{
    void* h = Native(wnd);
    if (h == nullptr)
        return {};
    return paintFirst ? native::GrabClient(h) : native::GrabClientAsShown(h);
}

void driver::WritePicture(const Pixels& pixels, const std::string& path)
{
    // The extension is added here, so path comes without one: "out/box" is written to
    // "out/box.bmp".
    native::WriteBmp(pixels, path + ".bmp");
}

void SetEditSelection(const CWnd& edit, EditSelection selection)
{
    if (void* h = Native(edit))
        native::SetSelection(h, selection.anchor, selection.cursor);
}

EditSelection GetEditSelection(const CWnd& edit)
{
    // Both start at 0, so an edit without a window reads like one with the cursor at the start and
    // nothing selected.
    int start = 0;
    int end = 0;
    if (void* h = Native(edit))
        native::GetSelection(h, start, end);
    return {start, end};
}

bool HasSelectionDirection()
{
    // A Windows edit control reports its selection as start and end, the smaller first, and not
    // which of them has the cursor. One set with anchor 5 and cursor 2 reads back as 2 and 5, so
    // tests must not compare the direction here.
    return false;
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
    // No window and a failed query both give nullopt. A name that was read but is empty comes back
    // as an empty string, so the two cases stay distinct.
    if (h == nullptr || !native::AccessibleName(h, name))
        return std::nullopt;
    return name;
}

double PictureScale(const CWnd& wnd)
{
    // 96 DPI is Windows' 100 % scale: 144 gives 1.5 and 192 gives 2.0. The divisor is a double, as
    // an integer division would turn 144 into 1.
    return native::Dpi(Native(wnd)) / 96.0;
}

bool ChangeWindowDpi(const CWnd& topLevel, unsigned dpi, const CRect& suggested)
{
    void* h = Native(topLevel);
    return h != nullptr && native::SendDpiChange(h, dpi, suggested.left, suggested.top,
                                                 suggested.right, suggested.bottom);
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

void LeaveMenuBar(const CWnd&)
{
    native::EndMenuMode();
}

bool MenuBarHighlighted(const CWnd& topLevel)
{
    void* h = Native(topLevel);
    return h != nullptr && native::InMenuMode(h);
}

// The focus has to move before the key is pressed, since Press ignores its window: without it,
// Alt+F4 would go to whichever window has the focus. Of the stroke's three modifiers just the
// last, Alt, is set.
void RequestClose(const CWnd& topLevel)
{
    // Alt+F4, which the platform's default processing turns into the close box's command.
    driver::Focus(topLevel);
    driver::Press(topLevel, {driver::KeyCode::F4, '\0', false, false, true});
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

void PressMenuKey(const CWnd&, MenuKey key)
{
    // Into the input queue only: the menu's own loop takes the key from there, which a pump
    // here would hand to the window instead.
    static constexpr std::pair<int, bool> kKeys[] = {{0x26, true}, {0x28, true},  {0x25, true},
                                                     {0x27, true}, {0x0D, false}, {0x1B, false}};
    // The key's enum value is the index, so the table must follow the order of MenuKey: up, down,
    // left, right, Enter, Escape. A value of 4 gives {0x0D, false}. A new MenuKey needs its entry
    // at the same position.
    const auto [vk, extended] = kKeys[static_cast<int>(key)];
    native::QueueKey(vk, extended);
}

// --- The window tests' menus, processor time and platform ---

bool ChooseMenuItem(const CWnd& wnd, UINT nID)
{
    void* h = Native(wnd);
    // The last argument picks the menu: false for the window's own, true, as in
    // ChooseSystemMenuItem, for the system menu.
    return h != nullptr && native::ChooseMenuCommand(h, nID, false);
}

bool ChooseSystemMenuItem(const CWnd& wnd, UINT nID)
{
    void* h = Native(wnd);
    return h != nullptr && native::ChooseMenuCommand(h, nID, true);
}

UINT MenuItemShownCheck(const CWnd& wnd, UINT nID)
{
    void* h = Native(wnd);
    // Without a window the result has every bit set, as with GetMenuState for an unknown item.
    // Compare with this value before testing single flags, or the item would seem checked.
    return h != nullptr ? native::MenuCommandCheck(h, nID) : static_cast<UINT>(-1);
}

double ProcessorSeconds()
{
    return native::ProcessorSeconds();
}

void driver::StartAccessibleEvents()
{
    native::StartWinEvents();
}

void driver::StopAccessibleEvents()
{
    native::StopWinEvents();
}

bool driver::AccessibleEventsTold()
{
    return native::WinEventsHooked();
}

std::vector<driver::AccessibleNews> driver::TakeAccessibleEvents()
{
    // Out-of-context events arrive through this thread's message loop, which the caller ran.
    std::vector<AccessibleNews> events;
    // Child 0 stands for the window itself and becomes -1. Child 1 becomes row 0 and child 3
    // becomes row 2.
    for (const native::WinEvent& e : native::TakeWinEvents())
        // The platform numbers a list's rows from 1.
        events.push_back({e.event == 0x0002 /* EVENT_SYSTEM_ALERT */, e.hWnd,
                          e.child > 0 ? static_cast<int>(e.child) - 1 : -1});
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
    // The way back from TakeAccessibleEvents' numbering: row 0 is asked for as child 1, because
    // child 0 would be the list itself.
    if (h == nullptr || !native::AccessibleChildName(h, nRow + 1, name))
        return std::nullopt;
    return name;
}

// --- The platform's message boxes and file dialogs: the platform's own windows

void driver::ReadMessageBox(void* pBox, std::string& text, std::string& caption,
                            std::vector<BoxButton>& buttons)
{
    std::vector<std::pair<std::string, int>> shown;
    native::ReadBox(pBox, text, caption, shown);
    // Emptied before it is filled, so a vector used for an earlier box does not keep that box's
    // buttons.
    buttons.clear();
    for (auto& [label, nId] : shown)
        buttons.push_back({label, nId});
}

void driver::PressBoxButton(void* pBox, int nId)
{
    void* hButton = native::DlgItem(pBox, nId);
    // A box that has no button of this ID gets no click, and the caller is not told.
    if (hButton == nullptr)
        return;
    int left = 0, top = 0, right = 0, bottom = 0;
    native::RectInParent(hButton, left, top, right, bottom);
    // The rectangle serves just for the button's size, as the click is given relative to the
    // button itself. One from 100 to 175 across and 40 to 63 down is clicked at 37, 11, its
    // middle.
    native::ClickAt(hButton, (right - left) / 2, (bottom - top) / 2);
}

void driver::PressInBox(void*, const Stroke& stroke)
{
    // The box has the keyboard: into its focus, through the input queue.
    const auto [vk, extended] = VirtualKey(stroke);
    native::Press(vk, extended, stroke.ctrl, stroke.shift, stroke.alt);
}

std::string driver::FileDialogCaption(void* pDialog)
{
    return native::Text(pDialog);
}

void driver::AnswerFileDialogWith(void* pDialog, const std::string* pPath)
{
    native::AnswerFileDialog(pDialog, pPath);
}

bool driver::StillOpen(void* pDialog)
{
    return native::IsOpenWindow(pDialog);
}

void driver::ForceClose(void* pDialog)
{
    native::CancelDialog(pDialog);
}

void driver::AnswerPrintDialogWith(void* pDialog, bool, const std::string* pPath)
{
    // Windows has no print preview: every print dialog is the platform's own.
    native::AnswerPrintDialog(pDialog, pPath);
}
