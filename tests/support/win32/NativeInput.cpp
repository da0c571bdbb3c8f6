/*
 * Drives real windows from test code and reads back what they show: it synthesizes mouse and
 * keyboard input, posts drops and menu commands, answers dialogs, and fetches text, pixels,
 * accessible names and menu state. Input functions build INPUT records, hand them to the system
 * queue and pump this thread's messages, so that the effects are usually handled by the time they
 * return. Pointer positions and the rectangles read back are in logical units of 96 per inch,
 * converted with the window's dpi. Two pieces of state are shared, the log of accessibility events
 * and the list of delayed calls, and both depend on this thread pumping messages.
 */
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include <initguid.h>
#include <oleacc.h>
#include <shlobj.h>

#include "NativeInput.h"
#include "TestPrinter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
HWND H(void* p)
{
    return static_cast<HWND>(p);
}

// As the program's own message loop does it: the dialog manager sees every message of its
// dialog's windows first.
void DispatchPending()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        // Thread messages have no window and skip the dialog step, but they must still be
        // dispatched: the timers set by After have a null window, and DispatchMessageW is what
        // calls their procedure.
        HWND root = msg.hwnd != nullptr ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
        // When IsDialogMessageW returns true it has already translated and dispatched the message,
        // so dispatching it again would handle it twice.
        if (root != nullptr && IsDialogMessageW(root, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Injects the whole batch with one SendInput call, so that no other input can slip in between its
// records, then pumps.
void Send(std::vector<INPUT>& inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    // The platform hands input over through its server: let it arrive and be handled.
    native::Pump(30);
}

// A left click at the point of the screen, through the input queue as the mouse gives it.
void ClickAtScreen(POINT at)
{
    // The button records carry no MOUSEEVENTF_MOVE flag, so their dx and dy do not move the
    // pointer. The click lands where the cursor already is, which makes this call the one that
    // aims it.
    SetCursorPos(at.x, at.y);
    native::Pump(0);
    std::vector<INPUT> inputs(2);
    for (INPUT& in : inputs)
    {
        in.type = INPUT_MOUSE;
        in.mi.dx = at.x;
        in.mi.dy = at.y;
    }
    inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    Send(inputs);
}

// With KEYEVENTF_UNICODE in the flags, vk must be 0 and scan holds a UTF-16 unit instead of a scan
// code. The time stays 0, which lets the system stamp the event.
INPUT KeyInput(WORD vk, WORD scan, DWORD flags)
{
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = scan;
    in.ki.dwFlags = flags;
    return in;
}
} // namespace

// Posts to the top-level window, so the handle of a child will do. Once the post succeeds the
// memory block belongs to the receiver of the message; it is freed here only when posting fails.
void native::PostDrop(void* hWnd, const std::vector<std::wstring>& paths)
{
    // The shell's drop: a DROPFILES header, then the wide paths, each ending with a zero, and
    // one zero more.
    std::size_t nChars = 1;
    // For "C:\a" and "D:\bc", of 4 and 5 characters, this gives 1 + 5 + 6 = 12 characters.
    for (const std::wstring& path : paths)
        nChars += path.size() + 1;
    // GMEM_ZEROINIT provides the terminators: the copy loop below writes only the characters and
    // steps over one zero after each path, and the last zero of the block closes the list.
    HGLOBAL memory =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DROPFILES) + nChars * sizeof(wchar_t));
    if (memory == nullptr)
        return;
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    // An offset in bytes from the start of the block, not a pointer, since the receiver may lock
    // the block at another address.
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    auto* text = reinterpret_cast<wchar_t*>(reinterpret_cast<BYTE*>(header) + sizeof(DROPFILES));
    for (const std::wstring& path : paths)
    {
        std::copy(path.begin(), path.end(), text);
        text += path.size() + 1;
    }
    GlobalUnlock(memory);
    HWND root = GetAncestor(H(hWnd), GA_ROOT);
    if (!PostMessageW(root, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0))
        GlobalFree(memory);
    Pump(0);
}

// Handles what is queued now and, for a positive ms, goes on handling messages until that time has
// passed. It does not return early once something has arrived, so ms is also the least time the
// call takes.
void native::Pump(int ms)
{
    DispatchPending();
    if (ms <= 0)
        return;
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms);
    for (ULONGLONG now = GetTickCount64(); now < end; now = GetTickCount64())
    {
        // The wait is limited to the time left, which the loop condition keeps above zero.
        // MWMO_INPUTAVAILABLE makes it return for input that is in the queue but was already seen
        // by an earlier check; without it the wait could sleep through such input.
        MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(end - now), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
        DispatchPending();
    }
}

// x and y are logical client coordinates. At 144 dpi an x of 10 becomes 15 device pixels, and then
// ClientToScreen adds the client origin.
void native::ClickAt(void* hWnd, int x, int y)
{
    const unsigned dpi = Dpi(hWnd);
    POINT at{ToDevice(x, dpi), ToDevice(y, dpi)};
    ClientToScreen(H(hWnd), &at);
    ClickAtScreen(at);
}

void native::DoubleClickAt(void* hWnd, int x, int y)
{
    const unsigned dpi = Dpi(hWnd);
    POINT at{ToDevice(x, dpi), ToDevice(y, dpi)};
    ClientToScreen(H(hWnd), &at);
    SetCursorPos(at.x, at.y);
    native::Pump(0);
    // One batch, so that the second click comes within the double-click time however busy
    // the machine is.
    std::vector<INPUT> inputs(4);
    for (INPUT& in : inputs)
    {
        in.type = INPUT_MOUSE;
        in.mi.dx = at.x;
        in.mi.dy = at.y;
    }
    inputs[0].mi.dwFlags = inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    inputs[1].mi.dwFlags = inputs[3].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    Send(inputs);
}

void native::Focus(void* hWnd)
{
    HWND root = GetAncestor(H(hWnd), GA_ROOT);
    if (root != nullptr && GetForegroundWindow() != root)
        SetForegroundWindow(root);
    // GetFocus and SetFocus work on the calling thread's own input queue, so the window is
    // expected to belong to the thread that runs the test.
    if (GetFocus() != H(hWnd))
        SetFocus(H(hWnd));
    Pump(0);
}

// Sends each UTF-16 unit as a Unicode key, which does not depend on the keyboard layout;
// TranslateMessage turns it into a character message. A character beyond the 16-bit range goes out
// as two units, each with its own down and up.
void native::TypeChars(const std::string& text)
{
    std::vector<INPUT> inputs;
    for (wchar_t c : Wide(text))
    {
        inputs.push_back(KeyInput(0, c, KEYEVENTF_UNICODE));
        inputs.push_back(KeyInput(0, c, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    Send(inputs);
}

// Builds the entire chord as one batch and leaves no key held. Ctrl+Shift+S becomes Ctrl down,
// Shift down, S down, S up, Shift up, Ctrl up. The extended flag applies to the main key, not to
// the modifiers.
void native::Press(int vk, bool extended, bool ctrl, bool shift, bool alt)
{
    const DWORD flags = extended ? KEYEVENTF_EXTENDEDKEY : 0;
    const auto key = static_cast<WORD>(vk);
    const auto scan =
        vk == VK_MENU ? WORD{0x38}
                      : static_cast<WORD>(MapVirtualKeyW(static_cast<UINT>(vk), MAPVK_VK_TO_VSC));
    // The modifiers go down in this order and up in the reverse.
    const INPUT modifiers[] = {KeyInput(VK_CONTROL, 0x1D, 0), KeyInput(VK_SHIFT, 0x2A, 0),
                               KeyInput(VK_MENU, 0x38, 0)};
    const bool held[] = {ctrl, shift, alt};
    std::vector<INPUT> inputs;
    for (int i = 0; i < 3; ++i)
        if (held[i])
            inputs.push_back(modifiers[i]);
    inputs.push_back(KeyInput(key, scan, flags));
    inputs.push_back(KeyInput(key, scan, flags | KEYEVENTF_KEYUP));
    for (int i = 2; i >= 0; --i)
        if (held[i])
            inputs.push_back(KeyInput(modifiers[i].ki.wVk, modifiers[i].ki.wScan, KEYEVENTF_KEYUP));
    Send(inputs);
}

bool native::SetClipboardText(const std::string& text)
{
    const std::wstring wide = Wide(text);
    // The clipboard takes only movable global memory, and CF_UNICODETEXT must end with a zero,
    // hence the one extra character.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
    if (memory == nullptr)
        return false;
    auto* p = static_cast<wchar_t*>(GlobalLock(memory));
    std::copy(wide.begin(), wide.end(), p);
    p[wide.size()] = L'\0';
    GlobalUnlock(memory);
    // This fails while another window has the clipboard open. The block is still ours then, so it
    // is freed before returning.
    if (!OpenClipboard(nullptr))
    {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    // On success the system owns the block and it must not be freed or written any more; only a
    // failed call leaves it to the code below.
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!set)
        GlobalFree(memory);
    return set;
}

// The values go to the edit control unchanged, so its conventions apply: 0 and -1 select the whole
// text, and an anchor of -1 removes the selection.
void native::SetSelection(void* hEdit, int anchor, int cursor)
{
    SendMessageW(H(hEdit), EM_SETSEL, static_cast<WPARAM>(anchor), static_cast<LPARAM>(cursor));
}

void native::GetSelection(void* hEdit, int& start, int& end)
{
    DWORD s = 0;
    DWORD e = 0;
    // The positions are fetched through pointers because the return value of EM_GETSEL has just 16
    // bits for each, too few for long texts.
    SendMessageW(H(hEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
}

void native::RectInParent(void* hWnd, int& left, int& top, int& right, int& bottom)
{
    RECT rc{};
    GetWindowRect(H(hWnd), &rc);
    // For a popup GetParent would return its owner, which is not its coordinate space. The style
    // check leaves such a window without a parent here, and its rectangle stays in screen
    // coordinates.
    HWND parent =
        (GetWindowLongW(H(hWnd), GWL_STYLE) & WS_CHILD) != 0 ? GetParent(H(hWnd)) : nullptr;
    if (parent != nullptr)
        MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    const unsigned dpi = Dpi(hWnd);
    left = ToLogical(rc.left, dpi);
    top = ToLogical(rc.top, dpi);
    right = ToLogical(rc.right, dpi);
    bottom = ToLogical(rc.bottom, dpi);
}

// Takes the window's own dpi where the platform offers it, else that of the screen, else 96. The
// result is never zero, which ToLogical relies on when it divides by it. A null window goes
// straight to the screen's value.
unsigned native::Dpi(void* hWnd)
{
    using DpiForWindow = UINT(WINAPI*)(HWND);
    // Looked up once at run time, because an older user32.dll without this export would keep a
    // program that links to it from starting.
    static const auto pfn = reinterpret_cast<DpiForWindow>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    const UINT dpi = pfn != nullptr && hWnd != nullptr ? pfn(H(hWnd)) : 0;
    if (dpi != 0)
        return dpi;
    HDC screen = GetDC(nullptr);
    const int system = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return system > 0 ? static_cast<unsigned>(system) : 96;
}

// Rounds to the nearest unit, with halves going up for negative values too: at 144 dpi 15 gives
// 10, and at 192 dpi 1 gives 1 while -1 gives 0.
int native::ToLogical(int v, unsigned dpi)
{
    return dpi == 96 ? v : static_cast<int>(std::floor(v * (96.0 / dpi) + 0.5));
}

// The rectangle is passed on in device pixels, without conversion. The message is sent, not
// posted, so the local rectangle stays valid while the window handles it. Both halves of wParam
// carry the same dpi, one for each axis.
bool native::SendDpiChange(void* hWnd, unsigned dpi, int left, int top, int right, int bottom)
{
    constexpr UINT kWmDpiChanged = 0x02E0;
    RECT suggested{left, top, right, bottom};
    SendMessageW(H(hWnd), kWmDpiChanged, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&suggested));
    Pump(0);
    return true;
}

// The counterpart of ToLogical. At 144 dpi a logical 1 becomes 2, which converts back to 1; the
// other way round is not exact, as device 1 gives logical 1 and then device 2.
int native::ToDevice(int v, unsigned dpi)
{
    return dpi == 96 ? v : static_cast<int>(std::floor(v * (dpi / 96.0) + 0.5));
}

Pixels native::GrabClient(void* hWnd)
{
    if (hWnd == nullptr)
        return {};
    // The window and its children finish their paints, then the screen shows them.
    RedrawWindow(H(hWnd), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Pump(0);
    return CopyClientFromScreen(hWnd);
}

// Reads from the screen, so anything that covers the window appears in the result. A null window
// or an empty client area, as of a minimized window, gives empty Pixels.
Pixels native::CopyClientFromScreen(void* hWnd)
{
    Pixels pixels;
    RECT rc{};
    if (hWnd == nullptr || !GetClientRect(H(hWnd), &rc) || rc.right <= 0 || rc.bottom <= 0)
        return pixels;
    // GDI batches drawing calls per thread; flushing makes this thread's earlier drawing take
    // effect before it is copied.
    GdiFlush();
    POINT origin{0, 0};
    ClientToScreen(H(hWnd), &origin);
    pixels.cx = rc.right;
    pixels.cy = rc.bottom;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = pixels.cx;
    // The negative height asks for rows from top to bottom, so the first word of the bits is the
    // top left pixel.
    bi.bmiHeader.biHeight = -pixels.cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, pixels.cx, pixels.cy, screen, origin.x, origin.y, SRCCOPY);
    // The bits are read directly below, behind GDI's back, so the batched BitBlt has to be
    // finished first.
    GdiFlush();
    const auto* words = static_cast<const std::uint32_t*>(bits);
    // Rows of 32-bit pixels need no padding, so the image is one run of cx * cy words.
    pixels.rgb.assign(words, words + static_cast<std::size_t>(pixels.cx) * pixels.cy);
    // BitBlt leaves nothing meaningful in the top byte. Clearing it makes each pixel plain
    // 0xRRGGBB, so that equal colours compare equal.
    for (std::uint32_t& p : pixels.rgb)
        p &= 0xFFFFFF;
    // A bitmap cannot be deleted properly while it is selected into a context, so the previous one
    // goes back first.
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Converts in two passes, the first to measure and the second to fill. The length is passed
// explicitly, so zeros inside the text survive and no terminator is counted. Empty text returns
// early because the platform function rejects a length of zero.
std::wstring native::Wide(const std::string& text)
{
    if (text.empty())
        return {};
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring result(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), n);
    return result;
}

std::string native::Utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), n,
                        nullptr, nullptr);
    return result;
}

namespace
{
// The name of the window's client object (CHILDID_SELF) or of one of its children. A child
// must answer S_OK; the object itself may answer S_FALSE, which names it with nothing.
bool ReadAccessibleName(void* hWnd, long child, std::string& name)
{
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // RPC_E_CHANGED_MODE means that COM already runs on this thread in another threading mode,
    // which serves here just as well.
    if (FAILED(init) && init != RPC_E_CHANGED_MODE)
        return false;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(H(hWnd), static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible, reinterpret_cast<void**>(&object))) ||
        object == nullptr)
        return false;
    VARIANT item;
    VariantInit(&item);
    item.vt = VT_I4;
    item.lVal = child;
    BSTR text = nullptr;
    const HRESULT hr = object->get_accName(item, &text);
    object->Release();
    // The length comes from the string's own prefix, not from a search for a zero. A null text
    // gives an empty name, and name is set even when the result below is false.
    name = text != nullptr ? native::Utf8(std::wstring(text, SysStringLen(text))) : std::string();
    SysFreeString(text);
    return child == CHILDID_SELF ? SUCCEEDED(hr) : hr == S_OK;
}
} // namespace

bool native::AccessibleName(void* hWnd, std::string& name)
{
    return ReadAccessibleName(hWnd, CHILDID_SELF, name);
}

// A child of 0 equals CHILDID_SELF and so gets the looser test that is meant for the object
// itself.
bool native::AccessibleChildName(void* hWnd, long child, std::string& name)
{
    return ReadAccessibleName(hWnd, child, name);
}

bool native::HasAlertRole(void* hWnd)
{
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(init) && init != RPC_E_CHANGED_MODE)
        return false;
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(H(hWnd), static_cast<DWORD>(OBJID_CLIENT),
                                          IID_IAccessible, reinterpret_cast<void**>(&object))) ||
        object == nullptr)
        return false;
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    VARIANT role;
    VariantInit(&role);
    // The variant's type is checked before lVal is read, because a role may also be given in
    // another form.
    const bool alert = SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4 &&
                       role.lVal == ROLE_SYSTEM_ALERT;
    object->Release();
    return alert;
}

namespace
{
HWINEVENTHOOK g_hook = nullptr;
std::vector<native::WinEvent> g_winEvents;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND hWnd, LONG idObject, LONG idChild, DWORD,
                         DWORD)
{
    // The hook covers the whole numeric range between the two events, so many others arrive here
    // as well. Only name changes and alerts of a client object are kept.
    if (idObject == OBJID_CLIENT &&
        (event == EVENT_OBJECT_NAMECHANGE || event == EVENT_SYSTEM_ALERT))
        g_winEvents.push_back({static_cast<unsigned>(event), hWnd, idChild});
}
} // namespace

// Starts a fresh log. If the hook is already set it is kept, so repeated calls do not record
// events twice.
bool native::StartWinEvents()
{
    g_winEvents.clear();
    // Events raised out of context reach this thread through its message loop, so the log grows
    // only while the thread pumps. The filter takes this process with any of its threads.
    if (g_hook == nullptr)
        g_hook = SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_OBJECT_NAMECHANGE, nullptr, &OnWinEvent,
                                 GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    return g_hook != nullptr;
}

// Leaves the log as it is, so events already recorded can still be taken afterwards.
void native::StopWinEvents()
{
    if (g_hook != nullptr)
        UnhookWinEvent(g_hook);
    g_hook = nullptr;
}

bool native::WinEventsHooked()
{
    return g_hook != nullptr;
}

// The swap empties the log, so each event is handed out once. Nothing is pumped here: call Pump
// first if events may still be on their way.
std::vector<native::WinEvent> native::TakeWinEvents()
{
    std::vector<WinEvent> events;
    events.swap(g_winEvents);
    return events;
}

std::string native::Text(void* hWnd)
{
    // By message, not GetWindowText, which reads no control of another process.
    const LRESULT length = SendMessageW(H(hWnd), WM_GETTEXTLENGTH, 0, 0);
    // One more than the length, for the zero that WM_GETTEXT writes.
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(H(hWnd), WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    // The reported length may be larger than the real text, so the count of characters actually
    // copied decides the size.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return Utf8(text);
}

bool native::IsActive(void* hWnd)
{
    HWND root = GetAncestor(H(hWnd), GA_ROOT);
    return root != nullptr && GetForegroundWindow() == root;
}

bool native::WriteBmp(const Pixels& pixels, const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    // Creates only the last directory of the path; its parents must exist. The result is ignored,
    // since a directory that is already there counts as a failure and the open below shows whether
    // the path works.
    if (slash != std::string::npos)
        CreateDirectoryW(Wide(path.substr(0, slash)).c_str(), nullptr);
    std::FILE* file = _wfopen(Wide(path).c_str(), L"wb");
    if (file == nullptr)
        return false;
    // Rows of a BMP are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes, and (15 + 3)
    // & ~3 gives 16.
    const int stride = (pixels.cx * 3 + 3) & ~3;
    const std::uint32_t imageSize = static_cast<std::uint32_t>(stride) * pixels.cy;
    BITMAPFILEHEADER fh{};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    fh.bfSize = fh.bfOffBits + imageSize;
    BITMAPINFOHEADER ih{};
    ih.biSize = sizeof(ih);
    ih.biWidth = pixels.cx;
    // Negative for rows from top to bottom, matching the order in which the loop writes them.
    ih.biHeight = -pixels.cy;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    ih.biSizeImage = imageSize;
    bool ok =
        std::fwrite(&fh, sizeof(fh), 1, file) == 1 && std::fwrite(&ih, sizeof(ih), 1, file) == 1;
    // Reused for each row. The loop writes just the pixel bytes, so the padding at the end stays
    // zero.
    std::vector<unsigned char> row(static_cast<std::size_t>(stride), 0);
    for (int y = 0; ok && y < pixels.cy; ++y)
    {
        for (int x = 0; x < pixels.cx; ++x)
        {
            const std::uint32_t p = pixels.At(x, y);
            // The file wants blue, green, red, while the pixel holds blue in its lowest byte.
            row[static_cast<std::size_t>(x) * 3] = static_cast<unsigned char>(p & 0xFF);
            row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<unsigned char>((p >> 8) & 0xFF);
            row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<unsigned char>((p >> 16) & 0xFF);
        }
        ok = std::fwrite(row.data(), row.size(), 1, file) == 1;
    }
    // fclose comes first in the expression so that the file is closed even after a failed write.
    // Its result counts too, because buffered data may fail to reach the disk only then.
    return std::fclose(file) == 0 && ok;
}

namespace
{
// The context is not owned: it has to stay valid until the call has run or has been cancelled.
struct Pending
{
    void (*fn)(void*);
    void* context;
};
std::vector<std::pair<UINT_PTR, Pending>>& PendingCalls()
{
    static std::vector<std::pair<UINT_PTR, Pending>> calls;
    return calls;
}

void CALLBACK OnPendingTimer(HWND, UINT, UINT_PTR nID, DWORD)
{
    // A timer of SetTimer repeats until it is killed; this makes it fire once.
    KillTimer(nullptr, nID);
    auto& calls = PendingCalls();
    // A timer message may already be queued when Cancel removes its entry. No entry is found then,
    // and nothing is called.
    for (auto it = calls.begin(); it != calls.end(); ++it)
    {
        if (it->first == nID)
        {
            // The entry is copied and erased before the call, because fn may itself use After or
            // Cancel, or pump messages that do, and so change the list under the iterator.
            const Pending call = it->second;
            calls.erase(it);
            call.fn(call.context);
            return;
        }
    }
}
} // namespace

// Runs fn once, on this thread, after at least ms milliseconds and not before the thread pumps
// messages, which includes the loop of a modal dialog or menu. Returns the id for Cancel, or 0
// when no timer could be made and fn will not run.
unsigned native::After(int ms, void (*fn)(void*), void* context)
{
    // With a null window the system ignores the id passed in and returns a new one, which serves
    // as the key in the list.
    const UINT_PTR nID = SetTimer(nullptr, 0, static_cast<UINT>(ms), &OnPendingTimer);
    if (nID != 0)
        PendingCalls().emplace_back(nID, Pending{fn, context});
    return static_cast<unsigned>(nID);
}

// Must run on the thread that called After, as a timer without a window belongs to its thread. For
// a call that has already run no entry is left to remove.
void native::Cancel(unsigned nTimer)
{
    KillTimer(nullptr, nTimer);
    auto& calls = PendingCalls();
    for (auto it = calls.begin(); it != calls.end(); ++it)
        if (it->first == nTimer)
        {
            calls.erase(it);
            return;
        }
}

// Unlike GrabClient it neither forces a paint nor pumps, so areas that still wait for repainting
// are copied as they are.
Pixels native::GrabClientAsShown(void* hWnd)
{
    Pixels pixels;
    RECT rc{};
    if (hWnd == nullptr || !GetClientRect(H(hWnd), &rc) || rc.right <= 0 || rc.bottom <= 0)
        return pixels;
    // The window's own context reads the surface its paints went to, whether or not the
    // screen has been brought up to date with it yet.
    GdiFlush();
    pixels.cx = rc.right;
    pixels.cy = rc.bottom;
    HDC window = GetDC(H(hWnd));
    HDC memory = CreateCompatibleDC(window);
    BITMAPINFO bi{};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = pixels.cx;
    bi.bmiHeader.biHeight = -pixels.cy;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    // The source starts at 0, 0 because this context is relative to the client area, not to the
    // screen.
    BitBlt(memory, 0, 0, pixels.cx, pixels.cy, window, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* words = static_cast<const std::uint32_t*>(bits);
    pixels.rgb.assign(words, words + static_cast<std::size_t>(pixels.cx) * pixels.cy);
    for (std::uint32_t& p : pixels.rgb)
        p &= 0xFFFFFF;
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(H(hWnd), window);
    return pixels;
}

void native::MovePointer(void* hWnd, int x, int y)
{
    const unsigned dpi = Dpi(hWnd);
    POINT at{ToDevice(x, dpi), ToDevice(y, dpi)};
    ClientToScreen(H(hWnd), &at);
    SetCursorPos(at.x, at.y);
    // A move of nothing where the pointer now is: the platform's input reports it as a move.
    std::vector<INPUT> inputs(1);
    inputs[0].type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE;
    Send(inputs);
}

// Wine's ntdll exports this function and that of Windows does not, so its presence tells the two
// apart.
bool native::IsWine()
{
    HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Unlike Press it does not pump, so the key waits in the queue for whichever loop reads next, such
// as a modal one entered afterwards.
void native::QueueKey(int vk, bool extended)
{
    const DWORD flags = extended ? KEYEVENTF_EXTENDEDKEY : 0;
    const auto key = static_cast<WORD>(vk);
    const auto scan = static_cast<WORD>(MapVirtualKeyW(static_cast<UINT>(vk), MAPVK_VK_TO_VSC));
    INPUT inputs[] = {KeyInput(key, scan, flags), KeyInput(key, scan, flags | KEYEVENTF_KEYUP)};
    SendInput(2, inputs, sizeof(INPUT));
}

void native::EndMenuMode()
{
    EndMenu();
}

bool native::InMenuMode(void* hWnd)
{
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is filled in first.
    info.cbSize = sizeof(info);
    const DWORD thread = GetWindowThreadProcessId(H(hWnd), nullptr);
    if (!GetGUIThreadInfo(thread, &info))
        return false;
    return (info.flags & GUI_INMENUMODE) != 0;
}

// The primary monitor's area without the taskbar. No window is involved, so the screen's dpi is
// used for the conversion.
void native::WorkArea(int& left, int& top, int& right, int& bottom)
{
    RECT rc{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rc, 0);
    const unsigned dpi = Dpi(nullptr);
    left = ToLogical(rc.left, dpi);
    top = ToLogical(rc.top, dpi);
    right = ToLogical(rc.right, dpi);
    bottom = ToLogical(rc.bottom, dpi);
}

// nPosition counts the items of the bar from 0. A click that opens a popup enters the platform's
// menu loop inside the pump, so for a window of this thread the call returns only when the menu
// has closed; steps to be done while it is open can be scheduled beforehand with After.
bool native::ClickMenuBarItem(void* hWnd, int nPosition)
{
    HWND root = GetAncestor(H(hWnd), GA_ROOT);
    RECT rc{};
    if (root == nullptr || GetMenu(root) == nullptr ||
        !GetMenuItemRect(root, GetMenu(root), static_cast<UINT>(nPosition), &rc))
        return false;
    if (GetForegroundWindow() != root)
        SetForegroundWindow(root);
    // GetMenuItemRect gives screen coordinates in device pixels, so neither ToDevice nor
    // ClientToScreen is applied.
    const POINT centre{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    ClickAtScreen(centre);
    return true;
}

// Unlike ClickMenuBarItem it looks up no root: hWnd itself must carry the menu. True means that
// the command was available and the message was posted, not that the window acted on it.
bool native::ChooseMenuCommand(void* hWnd, unsigned nID, bool system)
{
    // FALSE fetches the window's current system menu; TRUE would reset it to the default one.
    HMENU hMenu = system ? GetSystemMenu(H(hWnd), FALSE) : GetMenu(H(hWnd));
    if (hMenu == nullptr)
        return false;
    const UINT state = GetMenuState(hMenu, nID, MF_BYCOMMAND);
    // The state is -1 when the menu has no such command. Greyed and disabled items are refused
    // because a user could not choose them either.
    if (state == static_cast<UINT>(-1) || (state & (MF_GRAYED | MF_DISABLED | MF_POPUP)) != 0)
        return false;
    // What the platform's menu loop posts for the chosen item.
    if (system)
        PostMessageW(H(hWnd), WM_SYSCOMMAND, nID, 0);
    else
        PostMessageW(H(hWnd), WM_COMMAND, MAKEWPARAM(nID, 0), 0);
    Pump(0);
    return true;
}

// Returns -1 without a menu or the command, else the check state and the radio style combined: a
// checked radio item gives 0x8 | 0x200 = 0x208, an unchecked plain one 0.
unsigned native::MenuCommandCheck(void* hWnd, unsigned nID)
{
    HMENU hMenu = GetMenu(H(hWnd));
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE;
    if (hMenu == nullptr || !GetMenuItemInfoW(hMenu, nID, FALSE, &info))
        return static_cast<unsigned>(-1);
    return ((info.fState & MFS_CHECKED) != 0 ? MF_CHECKED : 0u) | (info.fType & MFT_RADIOCHECK);
}

// Adds up the time of all the process's threads, so it can grow faster than the clock. The
// difference of two readings gives the cost of what ran between them.
double native::ProcessorSeconds()
{
    FILETIME created{}, ended{}, kernel{}, user{};
    if (!GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user))
        return 0.0;
    const auto seconds = [](const FILETIME& t)
    {
        // Joins the two 32-bit halves into one count: a high half of 0 and a low half of
        // 25,000,000 make 2.5 seconds.
        const ULONGLONG ticks = (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
        return static_cast<double>(ticks) / 1e7; // in 100 ns
    };
    return seconds(kernel) + seconds(user);
}

void native::ReadBox(void* hBox, std::string& text, std::string& caption,
                     std::vector<std::pair<std::string, int>>& buttons)
{
    HWND box = static_cast<HWND>(hBox);
    text = Text(GetDlgItem(box, 0xFFFF));
    caption = Text(box);
    buttons.clear();
    // Goes through the direct children in their z-order, which is therefore the order of the
    // buttons in the list. Hidden buttons are left out, as a user could not press them.
    for (HWND child = GetWindow(box, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
    {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (lstrcmpiW(name, L"Button") == 0 && IsWindowVisible(child))
            buttons.emplace_back(Text(child), GetDlgCtrlID(child));
    }
}

void* native::DlgItem(void* hDlg, int nId)
{
    return GetDlgItem(static_cast<HWND>(hDlg), nId);
}

// A null path cancels the dialog. The clicks are sent, not posted, so the button has handled its
// click by the time this returns.
void native::AnswerFileDialog(void* hDialog, const std::string* pPath)
{
    HWND dialog = static_cast<HWND>(hDialog);
    if (pPath == nullptr)
    {
        SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        return;
    }
    // cmb13 and edt1 of the platform's file dialog template.
    HWND name = GetDlgItem(dialog, 0x47C);
    // The dialog has one or the other of the two name fields, depending on its style, so a missing
    // or hidden first one leads to the second.
    if (name == nullptr || !IsWindowVisible(name))
        name = GetDlgItem(dialog, 0x480);
    SetWindowTextW(name, Wide(*pPath).c_str());
    SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
}

void native::AnswerPrintDialog(void* hDialog, const std::string* pPath)
{
    HWND dialog = static_cast<HWND>(hDialog);
    if (pPath == nullptr)
    {
        SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
        return;
    }
    // The printer chosen in the dialog's list (cmb4 of the platform's print dialog template),
    // else the default one the dialog offers.
    std::wstring printer;
    if (HWND list = GetDlgItem(dialog, 0x473))
    {
        wchar_t name[256] = {};
        GetWindowTextW(list, name, 256);
        printer = name;
    }
    if (printer.empty())
        printer = DefaultPrinter();
    // The output has to be set before OK is clicked, since printing can begin as soon as the
    // dialog is accepted.
    SetPrinterOutput(printer, Wide(*pPath));
    SendMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
}

// False for a handle whose window has been destroyed as well as for one that exists but is hidden.
bool native::IsOpenWindow(void* hWnd)
{
    return IsWindow(static_cast<HWND>(hWnd)) && IsWindowVisible(static_cast<HWND>(hWnd));
}

// Posts its messages instead of sending them, so it returns before anything closes and can be
// called from within the dialog's own message loop.
void native::CancelDialog(void* hDialog)
{
    HWND dialog = static_cast<HWND>(hDialog);
    struct Search
    {
        HWND owner;
        std::vector<HWND> owned;
    } search{dialog, {}};
    // Finds top-level windows of the calling thread alone, so the dialog must run on that thread.
    // The owned windows are collected first and get their messages after the enumeration has
    // ended.
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hWnd, LPARAM lParam)
        {
            auto* pSearch = reinterpret_cast<Search*>(lParam);
            if (GetWindow(hWnd, GW_OWNER) == pSearch->owner && IsWindowVisible(hWnd))
                pSearch->owned.push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    // A question of the dialog's own (replace the file?) is answered No, a warning closed.
    for (HWND owned : search.owned)
    {
        PostMessageW(owned, WM_COMMAND, MAKEWPARAM(IDNO, BN_CLICKED), 0);
        PostMessageW(owned, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }
    // Posted last: messages posted to one thread are taken in order, so the owned boxes get their
    // answers before the dialog gets its Cancel.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}
