// The window driver for a Windows process: starts the program, finds its dialog, and drives
// it with the messages a user's input would produce, posted into the program's own queue, so
// that its message loop and dialog manager handle them; reads through the messages the
// platform carries across processes; grabs pixels from the screen.
#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>

#include "NativeInput.h"
#include "WindowDriver.h"

#include <chrono>
#include <thread>

namespace
{
using native::Utf8;
using native::Wide;

// Carries one EnumWindows pass through its LPARAM: pid and exclude go in, and found comes back,
// still null when nothing matched.
struct Search
{
    DWORD pid;
    HWND exclude;
    HWND found;
};

BOOL CALLBACK FindDialog(HWND hWnd, LPARAM lParam)
{
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    // Sixteen characters hold "#32770" and its terminator; a longer class name is cut to 15
    // characters and still cannot match.
    wchar_t className[16] = {};
    GetClassNameW(hWnd, className, 16);
    // #32770 is the system's class for dialogs. The visibility test passes over a dialog that
    // exists but is not shown yet, so Open keeps polling for it.
    if (pid == search->pid && hWnd != search->exclude && IsWindowVisible(hWnd) &&
        lstrcmpW(className, L"#32770") == 0)
    {
        search->found = hWnd;
        // FALSE ends the enumeration, so a later match cannot overwrite this one.
        return FALSE;
    }
    return TRUE;
}

class WindowsDriver final : public WindowDriver
{
public:
    explicit WindowsDriver(std::string program) : m_program(std::move(program)) {}

    ~WindowsDriver() override
    {
        // The handle is null when Open never ran or failed, and then there is nothing to end or
        // close.
        if (m_process.hProcess == nullptr)
            return;
        // A wait of 0 ms only polls; a process handle becomes signalled once its process has
        // ended.
        if (WaitForSingleObject(m_process.hProcess, 0) != WAIT_OBJECT_0)
        {
            TerminateProcess(m_process.hProcess, 1);
            // TerminateProcess returns before the process is gone, so its end is awaited, for 5
            // seconds at most.
            WaitForSingleObject(m_process.hProcess, 5000);
        }
        CloseHandle(m_process.hThread);
        CloseHandle(m_process.hProcess);
    }

    bool Open() override
    {
        // With no application name given, the program is parsed from the command line, and the
        // quotes keep a path with spaces whole. CreateProcessW may write to this buffer, hence a
        // mutable string.
        std::wstring commandLine = L"\"" + Wide(m_program) + L"\"";
        STARTUPINFOW si{};
        si.cb = sizeof(si);
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &si, &m_process))
        {
            // Keeps the rule that a null hProcess means no process, which the destructor, IsOpen
            // and WaitClosed test.
            m_process = PROCESS_INFORMATION{};
            return false;
        }
        WaitForInputIdle(m_process.hProcess, 20000);
        // An idle process need not have shown its dialog yet, so this looks up to 200 times, 100
        // ms apart: about 20 seconds.
        for (int i = 0; i < 200 && m_hMain == nullptr; ++i)
        {
            m_hMain = FindWindowOfProcess(nullptr);
            if (m_hMain == nullptr)
                Sleep(100);
        }
        RunFor(500); // the start-up's deferred redraw
        // On FALSE the process may still be running; its handles stay held and the destructor ends
        // it.
        return m_hMain != nullptr;
    }

    bool IsOpen() override
    {
        // Both must live: the process can outlast its dialog, and m_hMain is not cleared when the
        // dialog goes.
        return m_process.hProcess != nullptr &&
               WaitForSingleObject(m_process.hProcess, 0) != WAIT_OBJECT_0 && IsWindow(m_hMain);
    }

    bool WaitClosed(int ms) override
    {
        // A negative ms converts to a huge DWORD, and -1 becomes INFINITE.
        return m_process.hProcess != nullptr &&
               WaitForSingleObject(m_process.hProcess, static_cast<DWORD>(ms)) == WAIT_OBJECT_0;
    }

    std::string Text(int id) override { return TextOf(Item(id)); }

    bool IsChecked(int id) override
    {
        return SendMessageW(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    std::vector<std::string> Rows(int id) override
    {
        HWND list = Item(id);
        std::vector<std::string> rows;
        const LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i)
        {
            const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
            // LB_GETTEXTLEN leaves out the terminator that LB_GETTEXT writes, so a row of 5
            // characters gets 6. An error, which is negative, still leaves room for one.
            std::wstring row(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
            const LRESULT copied = SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i),
                                                reinterpret_cast<LPARAM>(row.data()));
            // Drops the terminator. A failed read gives an empty row, so later rows keep their
            // indexes.
            row.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
            rows.push_back(Utf8(row));
        }
        return rows;
    }

    bool IsEnabled(int id) override { return IsWindowEnabled(Item(id)) != FALSE; }

    bool IsReadOnly(int id) override
    {
        return (GetWindowLongW(Item(id), GWL_STYLE) & ES_READONLY) != 0;
    }

    bool IsShown(int id) override { return IsWindowVisible(Item(id)) != FALSE; }

    void Click(int id) override
    {
        // Posted, because a sent click that opens a modal dialog would not return until that
        // dialog closed.
        PostMessageW(Item(id), BM_CLICK, 0, 0);
        RunFor(300);
    }

    void Type(int id, const std::string& text, bool bReplace) override
    {
        HWND edit = Item(id);
        // The selection is sent, so it is in place before the first posted character is handled.
        Select(edit, bReplace);
        for (wchar_t c : Wide(text))
            PostMessageW(edit, WM_CHAR, c, 1);
        RunFor(300);
    }

    void Press(int id, Key key) override
    {
        // Any key other than Enter goes out as Escape.
        const WPARAM vk = key == Key::Enter ? VK_RETURN : VK_ESCAPE;
        PostMessageW(Item(id), WM_KEYDOWN, vk, 1);
        // A key-up has bits 30 and 31 of lParam set; the low word is the repeat count, 1.
        PostMessageW(Item(id), WM_KEYUP, vk, 0xC0000001);
        RunFor(300);
    }

    void MenuCommand(unsigned nCommand) override
    {
        // A zero high word and a zero lParam mark the command as coming from a menu, not a
        // control.
        PostMessageW(m_hMain, WM_COMMAND, MAKEWPARAM(nCommand, 0), 0);
        RunFor(500);
    }

    void SystemCommand(unsigned nCommand) override
    {
        PostMessageW(m_hMain, WM_SYSCOMMAND, nCommand, 0);
        RunFor(500);
    }

    std::string SecondWindowCaption() override
    {
        // Excluding the main dialog leaves any other visible dialog of the process.
        HWND second = FindWindowOfProcess(m_hMain);
        return second != nullptr ? TextOf(second) : std::string();
    }

    void CloseSecondWindow() override
    {
        if (HWND second = FindWindowOfProcess(m_hMain))
            PostMessageW(GetDlgItem(second, IDOK), BM_CLICK, 0, 0);
        RunFor(500);
    }

    void RunFor(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    Pixels Grab(int id) override
    {
        HWND hWnd = id == 0 ? m_hMain : Item(id);
        return native::CopyClientFromScreen(hWnd);
    }

    double CpuSeconds() override
    {
        FILETIME created, exited, kernel, user;
        if (!GetProcessTimes(m_process.hProcess, &created, &exited, &kernel, &user))
            return 0;
        auto seconds = [](const FILETIME& t)
        {
            // FILETIME counts 100 ns units in two 32-bit halves; joined and divided by 1e7 they
            // give seconds, so 25,000,000 becomes 2.5.
            return static_cast<double>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) |
                                       t.dwLowDateTime) /
                   1e7;
        };
        return seconds(kernel) + seconds(user);
    }

    std::string UserLanguage() override
    {
        wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
        if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0)
            return {};
        // Keeps the first two letters of the locale name: "de-DE" gives "de".
        return Utf8(std::wstring(name)).substr(0, 2);
    }

private:
    std::string m_program;
    PROCESS_INFORMATION m_process{};
    HWND m_hMain = nullptr;

    // A replacement selects the whole text; else the caret goes to its end.
    static void Select(HWND edit, bool bReplace)
    {
        // With 5 characters in the field, a replacement selects 0 to 5, while appending selects 5
        // to 5, an empty range at the end.
        const auto length = static_cast<WPARAM>(SendMessageW(edit, WM_GETTEXTLENGTH, 0, 0));
        SendMessageW(edit, EM_SETSEL, bReplace ? 0 : length, static_cast<LPARAM>(length));
    }

    // ID 0 stands for the main dialog itself.
    HWND Item(int id) const { return id == 0 ? m_hMain : GetDlgItem(m_hMain, id); }

    HWND FindWindowOfProcess(HWND exclude) const
    {
        Search search{m_process.dwProcessId, exclude, nullptr};
        EnumWindows(&FindDialog, reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    static std::string TextOf(HWND hWnd) { return hWnd != nullptr ? native::Text(hWnd) : ""; }
};
} // namespace

std::unique_ptr<WindowDriver> MakeWindowsDriver(const std::string& program)
{
    // Nothing is started here; the process begins with Open.
    return std::make_unique<WindowsDriver>(program);
}
