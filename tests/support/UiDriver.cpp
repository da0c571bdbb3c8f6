// The test driver's functions as every back end has them, composed of the back end's
// primitives (DriverPrimitives.h).
#include "UiDriver.h"

#include "Diagnostics.h"
#include "DriverPrimitives.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <variant>

using driver::KeyCode;
using driver::Stroke;

void ProcessEvents()
{
    driver::Pump(0);
}

bool WaitFor(const std::function<bool()>& cond, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!cond())
    {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        driver::Pump(10);
    }
    return true;
}

void RunEventLoopFor(int ms)
{
    driver::Pump(ms);
}

namespace
{
struct ModalRun
{
    CDialog* pDlg = nullptr;
    std::function<void()> drive;
    unsigned nTimer = 0; // the pending call of this run, 0 for none
    int nTries = 0;
};

void EndIfOpen(void* context)
{
    auto* run = static_cast<ModalRun*>(context);
    run->nTimer = 0;
    if (run->pDlg->m_hWnd != nullptr)
        run->pDlg->EndDialog(-2);
}

void DriveOnceShown(void* context)
{
    auto* run = static_cast<ModalRun*>(context);
    run->nTimer = 0;
    // The modal loop shows the dialog once its queue first runs empty, the window system
    // exposes it a little later.
    if (!driver::IsExposed(*run->pDlg) && ++run->nTries < 250)
    {
        run->nTimer = driver::After(20, &DriveOnceShown, context);
        return;
    }
    driver::Pump(0);
    run->drive();
    if (run->pDlg->m_hWnd != nullptr)
        run->nTimer = driver::After(3000, &EndIfOpen, context);
}
} // namespace

INT_PTR RunModal(CDialog& dlg, const std::function<void()>& drive)
{
    ModalRun run{&dlg, drive};
    run.nTimer = driver::After(0, &DriveOnceShown, &run);
    const INT_PTR result = dlg.DoModal();
    // Cancelled here, the safety net never fires into a later test.
    if (run.nTimer != 0)
        driver::Cancel(run.nTimer);
    return result;
}

bool OpenModeless(CDialog& dlg)
{
    if (!dlg.CreateModeless() || driver::PlatformWindow(dlg) == nullptr)
        return false;
    if (!WaitFor([&] { return driver::IsExposed(dlg); }))
        return false;
    const bool bActive = driver::Activate(dlg);
    ProcessEvents();
    return bActive;
}

void Click(const CWnd& wnd)
{
    if (driver::PlatformWindow(wnd) == nullptr)
        return;
    CRect rc;
    wnd.GetClientRect(&rc);
    driver::ClickAt(wnd, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

void DoubleClick(const CWnd& wnd, CPoint point)
{
    driver::DoubleClickAt(wnd, point.x, point.y);
}

void TypeKeys(const CWnd& wnd, const std::string& text)
{
    driver::Focus(wnd);
    driver::Type(wnd, text);
}

namespace
{
void FocusAndPress(const CWnd& wnd, const Stroke& stroke)
{
    driver::Focus(wnd);
    driver::Press(wnd, stroke);
}
} // namespace

void PressKey(const CWnd& wnd, Key key)
{
    switch (key)
    {
    case Key::Enter:
        return FocusAndPress(wnd, {KeyCode::Enter});
    case Key::Escape:
        return FocusAndPress(wnd, {KeyCode::Escape});
    case Key::Tab:
        return FocusAndPress(wnd, {KeyCode::Tab});
    case Key::Backspace:
        return FocusAndPress(wnd, {KeyCode::Backspace});
    case Key::Delete:
        return FocusAndPress(wnd, {KeyCode::Delete});
    case Key::Left:
        return FocusAndPress(wnd, {KeyCode::Left});
    case Key::Right:
        return FocusAndPress(wnd, {KeyCode::Right});
    case Key::Home:
        return FocusAndPress(wnd, {KeyCode::Home});
    case Key::End:
        return FocusAndPress(wnd, {KeyCode::End});
    case Key::SelectAll:
        FocusAndPress(wnd, {KeyCode::Letter, 'a', true});
        // Windows' edit control selects its whole text on Ctrl+A; wine's ignores the key, so
        // the driver does there what Windows' edit does.
        if (RunsUnderWine())
            SetEditSelection(wnd, {0, -1});
        return;
    case Key::Undo:
        return FocusAndPress(wnd, {KeyCode::Letter, 'z', true});
    }
}

void PressOtherKey(const CWnd& wnd, OtherKey key)
{
    switch (key)
    {
    case OtherKey::Space:
        return FocusAndPress(wnd, {KeyCode::Space});
    case OtherKey::KeypadEnter:
        return FocusAndPress(wnd, {KeyCode::KeypadEnter});
    case OtherKey::KeypadDecimal:
        return FocusAndPress(wnd, {KeyCode::KeypadDecimal});
    case OtherKey::ShiftTab:
        return FocusAndPress(wnd, {KeyCode::Tab, '\0', false, true});
    case OtherKey::Up:
        return FocusAndPress(wnd, {KeyCode::Up});
    case OtherKey::Down:
        return FocusAndPress(wnd, {KeyCode::Down});
    case OtherKey::F1:
        return FocusAndPress(wnd, {KeyCode::F1});
    case OtherKey::F10:
        return FocusAndPress(wnd, {KeyCode::F10});
    case OtherKey::Alt:
        return FocusAndPress(wnd, {KeyCode::Alt});
    }
}

void PressAltLetter(const CWnd& wnd, char letter)
{
    FocusAndPress(wnd, {KeyCode::Letter, letter, false, false, true});
}

void PressCtrlLetter(const CWnd& wnd, char letter, bool bShift)
{
    FocusAndPress(wnd, {KeyCode::Letter, letter, true, bShift, false});
}

void Paste(const CWnd& wnd, const std::string& text)
{
    driver::SetClipboard(text);
    FocusAndPress(wnd, {KeyCode::Letter, 'v', true});
}

std::string ShownText(const CWnd& wnd)
{
    const std::string text = driver::Text(wnd);
    return DrawsMnemonic(wnd) ? WithoutMnemonicMark(text) : text;
}

Pixels Grab(const CWnd& wnd)
{
    return driver::GrabPixels(wnd, true);
}

Pixels GrabShown(const CWnd& wnd)
{
    return driver::GrabPixels(wnd, false);
}

void SaveScreenshot(const Pixels& pixels, const char* name)
{
    driver::WritePicture(pixels, std::string(WEGBILD_SCREENSHOT_DIR) + "/" + name);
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
    call->nTimer = driver::After(ms, &CallLater, call);
    return std::shared_ptr<void>(call,
                                 [](void* p)
                                 {
                                     auto* c = static_cast<LaterCall*>(p);
                                     if (c->nTimer != 0)
                                         driver::Cancel(c->nTimer);
                                     delete c;
                                 });
}

bool AccessibleEvent::IsOf(const CWnd& wnd) const
{
    return nRow < 0 && source != nullptr && source == driver::PlatformWindow(wnd);
}

AccessibleEventRecorder::AccessibleEventRecorder()
{
    driver::StartAccessibleEvents();
}

AccessibleEventRecorder::~AccessibleEventRecorder()
{
    driver::StopAccessibleEvents();
}

bool AccessibleEventRecorder::Supported() const
{
    return driver::AccessibleEventsTold();
}

std::vector<AccessibleEvent> AccessibleEventRecorder::Take()
{
    ProcessEvents();
    std::vector<AccessibleEvent> events;
    for (const driver::AccessibleNews& news : driver::TakeAccessibleEvents())
        events.push_back(
            {news.alert ? AccessibleEventKind::Alert : AccessibleEventKind::NameChanged,
             news.source, news.nRow});
    return events;
}

// --- The platform's message boxes, file dialogs and print dialogs

namespace
{
struct KeysAnswer
{
    std::vector<Key> keys;
};
struct AltLetterAnswer
{
    char letter;
};
using BoxAnswer = std::variant<int, KeysAnswer, AltLetterAnswer>;

struct DialogAnswers
{
    bool bWatching = false;
    std::deque<BoxAnswer> boxes;
    std::deque<std::optional<std::string>> files;
    std::deque<std::optional<std::string>> prints;
    std::vector<ShownMessageBox> shownBoxes;
    std::vector<ShownFileDialog> shownFiles;
    std::vector<ShownPrintDialog> shownPrints;
    unsigned nShown = 0; // boxes and dialogs shown so far
};

DialogAnswers& Answers()
{
    static DialogAnswers answers;
    return answers;
}

// An answer that left its box or dialog open (a key it ignores, a file name it refuses) must
// not hang the test: what is still open a while later is cancelled.
// Only the last one shown is closed: a later box may take the address of an earlier one.
// The driver owns each pending check, so that one still waiting when the program ends is
// cancelled and freed (CancelDialogChecks), not left behind in a timer.
struct Leftover
{
    void* pDialog;
    unsigned nSerial;
    int nTries = 0;
    unsigned nTimer = 0;
};

std::map<std::uintptr_t, Leftover>& Leftovers()
{
    static std::map<std::uintptr_t, Leftover> leftovers;
    return leftovers;
}

void CloseIfLeft(void* pContext)
{
    const auto it = Leftovers().find(reinterpret_cast<std::uintptr_t>(pContext));
    if (it == Leftovers().end())
        return;
    Leftover& left = it->second;
    if (left.nSerial == Answers().nShown && driver::StillOpen(left.pDialog) && left.nTries++ < 3)
    {
        driver::ForceClose(left.pDialog);
        left.nTimer = driver::After(1000, &CloseIfLeft, pContext);
        return;
    }
    Leftovers().erase(it);
}

void CloseLaterIfLeft(void* pDialog)
{
    static std::uintptr_t s_nLast = 0;
    const std::uintptr_t nKey = ++s_nLast;
    Leftover& left = Leftovers()[nKey];
    left = Leftover{pDialog, Answers().nShown};
    left.nTimer = driver::After(3000, &CloseIfLeft, reinterpret_cast<void*>(nKey));
}

Stroke StrokeOf(Key key)
{
    switch (key)
    {
    case Key::Enter:
        return {KeyCode::Enter};
    case Key::Escape:
        return {KeyCode::Escape};
    case Key::Tab:
        return {KeyCode::Tab};
    default:
        return {KeyCode::Escape};
    }
}

// The button that Escape or the close button would give, pressed where a box lacks the one
// asked for: a test that forgot an answer, or gave a wrong one, ends instead of hanging.
int FallbackButton(const std::vector<driver::BoxButton>& buttons)
{
    for (int nId : {IDCANCEL, IDNO, IDOK})
    {
        for (const driver::BoxButton& button : buttons)
        {
            if (button.nId == nId)
                return nId;
        }
    }
    return buttons.empty() ? IDCANCEL : buttons.front().nId;
}

void OnDialogShown(const PlatformDialogShown& shown, void*)
{
    DialogAnswers& answers = Answers();
    ++answers.nShown;
    if (shown.bFileDialog)
    {
        answers.shownFiles.push_back(
            ShownFileDialog{shown.bOpen, driver::FileDialogCaption(shown.pPlatformDialog),
                            shown.strFileName, shown.strFilter});
        std::optional<std::string> path;
        if (!answers.files.empty())
        {
            path = answers.files.front();
            answers.files.pop_front();
        }
        // Set first: the answer may open the dialog's own warning, whose loop runs inside it.
        CloseLaterIfLeft(shown.pPlatformDialog);
        driver::AnswerFileDialogWith(shown.pPlatformDialog, path ? &*path : nullptr);
        return;
    }
    if (shown.bPrintDialog)
    {
        answers.shownPrints.push_back(ShownPrintDialog{shown.bPreview});
        std::optional<std::string> path;
        if (!answers.prints.empty())
        {
            path = answers.prints.front();
            answers.prints.pop_front();
        }
        // The preview's Print opens the print dialog inside the preview's loop: the check for
        // the preview is set first, and the dialog's own check supersedes it while it runs.
        CloseLaterIfLeft(shown.pPlatformDialog);
        driver::AnswerPrintDialogWith(shown.pPlatformDialog, shown.bPreview,
                                      path ? &*path : nullptr);
        return;
    }
    ShownMessageBox box;
    box.type = shown.nType;
    std::vector<driver::BoxButton> buttons;
    driver::ReadMessageBox(shown.pPlatformDialog, box.text, box.caption, buttons);
    for (const driver::BoxButton& button : buttons)
        box.buttons.push_back(button.text);
    answers.shownBoxes.push_back(box);

    CloseLaterIfLeft(shown.pPlatformDialog);
    BoxAnswer answer = IDCANCEL;
    if (!answers.boxes.empty())
    {
        answer = answers.boxes.front();
        answers.boxes.pop_front();
    }
    if (const int* pButton = std::get_if<int>(&answer))
    {
        int nButton = FallbackButton(buttons);
        for (const driver::BoxButton& button : buttons)
        {
            if (button.nId == *pButton)
                nButton = *pButton;
        }
        driver::PressBoxButton(shown.pPlatformDialog, nButton);
    }
    else if (const auto* pKeys = std::get_if<KeysAnswer>(&answer))
    {
        for (Key key : pKeys->keys)
            driver::PressInBox(shown.pPlatformDialog, StrokeOf(key));
    }
    else if (const auto* pLetter = std::get_if<AltLetterAnswer>(&answer))
    {
        Stroke stroke{KeyCode::Letter, pLetter->letter};
        stroke.alt = true;
        driver::PressInBox(shown.pPlatformDialog, stroke);
    }
}

void Watch()
{
    DialogAnswers& answers = Answers();
    if (!answers.bWatching)
    {
        SetPlatformDialogWatcher(&OnDialogShown, nullptr);
        answers.bWatching = true;
    }
}

// Every test program watches from its first box on, so that none can hang it.
const bool g_bWatchingFromStart = []
{
    Watch();
    return true;
}();
} // namespace

void AnswerMessageBox(int nButton)
{
    Watch();
    Answers().boxes.emplace_back(nButton);
}

void AnswerMessageBoxWithKeys(std::vector<Key> keys)
{
    Watch();
    Answers().boxes.emplace_back(KeysAnswer{std::move(keys)});
}

void AnswerMessageBoxWithAltLetter(char letter)
{
    Watch();
    Answers().boxes.emplace_back(AltLetterAnswer{letter});
}

void AnswerFileDialog(std::optional<std::string> path)
{
    Watch();
    Answers().files.push_back(std::move(path));
}

void AnswerPrintDialog(std::optional<std::string> path)
{
    Watch();
    Answers().prints.push_back(std::move(path));
}

std::vector<ShownMessageBox> TakeShownMessageBoxes()
{
    return std::exchange(Answers().shownBoxes, {});
}

std::vector<ShownFileDialog> TakeShownFileDialogs()
{
    return std::exchange(Answers().shownFiles, {});
}

std::vector<ShownPrintDialog> TakeShownPrintDialogs()
{
    return std::exchange(Answers().shownPrints, {});
}

void ClearDialogAnswers()
{
    Answers().boxes.clear();
    Answers().files.clear();
    Answers().prints.clear();
}

void CancelDialogChecks()
{
    for (const auto& [nKey, left] : Leftovers())
        driver::Cancel(left.nTimer);
    Leftovers().clear();
}
