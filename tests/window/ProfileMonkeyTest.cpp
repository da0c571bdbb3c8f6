// A monkey at the real window: thousands of random clicks, keys, pastes, language switches,
// activation changes, About boxes, minimisations and reopenings per seed, with every rule of
// the window's state checked after each one. The seeds are fixed so that a run repeats; a
// failure names the seed and the event, and the events that led to it.
//
// Bound to the Qt back end: the monkey clicks and double-clicks at random points inside the
// controls, extends selections with Shift, picks the language from Qt's menu bar, sends
// activation events and finds the About box as Qt's active modal widget; the test driver gives
// none of these, and the shared window tests cover each action on both back ends.

#include "CheckedProfileWindow.h"

#include <QClipboard>
#include <QDialog>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>
#include <unistd.h>

// Declared weak, so the program also links without a sanitizer runtime. The address is then null,
// which is why InstallCrashReport tests it before the call.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace
{
// Per seed: the ten seeds at the end make 100,000 events in a full run.
constexpr int kEvents = 10000;

// A shorter or longer run on request, for exploring by hand.
int EventCount()
{
    // atoi gives 0 for text that does not begin with a number, so an unset variable, "abc", "0"
    // and "-5" all lead to kEvents, while "500" gives 500 events.
    const char* text = std::getenv("WEGBILD_MONKEY_EVENTS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : kEvents;
}

// With WEGBILD_MONKEY_REST_MS=N, the event loop runs N ms after every event, timers firing by
// themselves, and the window must then be at rest: for a further 100 ms no window paints but
// the blinking legend.
int RestMs()
{
    // Zero, the result for an unset, unreadable or negative value, switches the waiting and the
    // rest check off in the test loop.
    const char* text = std::getenv("WEGBILD_MONKEY_REST_MS");
    return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 0;
}

// Where the run is, kept formatted so that a crash handler only has to write it out.
char g_whereText[160] = "monkey: not started\n";

// Called from a signal handler and from the sanitizer's death callback, so it must neither
// allocate nor use stdio, whose locks or heap may be in a broken state by then. That is why the
// text is formatted beforehand and goes out with a bare write.
void WriteWhere()
{
    // There is nothing left to do if the write fails in a dying process. The variable only takes
    // up the result, which some C libraries warn about when it is ignored.
    const ssize_t written = write(STDERR_FILENO, g_whereText, std::strlen(g_whereText));
    (void)written;
}

// The handlers found at installation, indexed by signal number. A signal added to the list in
// InstallCrashReport must have a number below 32.
struct sigaction g_previous[32];

// Writes the position, then hands the signal on to whatever handled it before, so that a
// sanitizer's or a debugger's own report still appears.
void OnFatalSignal(int signal, siginfo_t* info, void* context)
{
    WriteWhere();
    const struct sigaction& previous = g_previous[signal];
    // A three-argument handler is called directly with the original info and context, which keeps
    // the fault address and registers for its report.
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr)
    {
        previous.sa_sigaction(signal, info, context);
        return;
    }
    // A plain handler or the default action is put back and the signal raised again. The signal is
    // blocked while this handler runs, so it is delivered on return, and with the default action
    // the process ends with the right signal status.
    sigaction(signal, &previous, nullptr);
    raise(signal);
}

// Crashes and sanitizer findings end the process; both say where the monkey was first.
void InstallCrashReport()
{
    // SetUp comes here once per seed. A second installation would save OnFatalSignal as its own
    // predecessor, and a crash would then call itself without end.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
    {
        struct sigaction action = {};
        action.sa_sigaction = OnFatalSignal;
        // SA_SIGINFO selects the three-argument form of the handler. SA_RESETHAND puts the default
        // action back on entry, so a further crash inside the handler ends the process instead of
        // looping.
        action.sa_flags = SA_SIGINFO | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, &g_previous[signal]);
    }
    if (__sanitizer_set_death_callback != nullptr)
        __sanitizer_set_death_callback(WriteWhere);
}

// Texts that a user may type or paste: numbers, both separators, signs, letters, blanks,
// exponents, names of special values and characters beyond ASCII.
class CTextSource
{
public:
    // Keeps a reference, not a copy: the draws advance the caller's generator, which must outlive
    // this object.
    explicit CTextSource(std::mt19937& rng) : m_rng(rng) {}

    // Gives 0 to n - 1; n must be above zero, since the remainder by zero is undefined. A raw
    // value of 1234567 with n = 1000 gives 567. Every call uses up one number, so a draw added,
    // removed or moved anywhere changes all later events of a seed.
    int Pick(int n) { return static_cast<int>(m_rng() % static_cast<unsigned>(n)); }
    bool OneIn(int n) { return Pick(n) == 0; }

    // Short texts as typed, one key per character (characters of the basic plane only,
    // since a typed key carries one UTF-16 unit).
    QString Typed()
    {
        static const char* const kWords[] = {"1e999", "nan",   "inf", "-0",    "0x1A", "1,5", "2.5",
                                             "00000", "99999", "+3",  "1 000", "0,",   ",0",  ".5"};
        // One text in four is a whole word from the table; the others are put together character
        // by character.
        if (OneIn(4))
            return QString::fromUtf8(kWords[Pick(std::size(kWords))]);
        QString text;
        // Usually 1 to 4 characters; one time in 16 it is 6 to 25, longer than a sensible door
        // value.
        const int length = OneIn(16) ? 6 + Pick(20) : 1 + Pick(4);
        for (int i = 0; i < length; ++i)
            text += TypedCharacter();
        return text;
    }

    // Texts as pasted: anything typed, long runs of digits or of anything, several lines.
    QString Pasted()
    {
        // Eight equally likely kinds; the default stands for 7 alone.
        switch (Pick(8))
        {
        case 0:
            return Digits(1 + Pick(8));
        case 1:
            // 6 to 405 digits. From 310 digits on, a number without leading zeros is beyond the
            // range of a double.
            return Digits(6 + Pick(400));
        case 2:
            return Mixed(300);
        case 3:
            return Typed() + "\n" + Typed();
        case 4:
            // The emoji takes two UTF-16 units, which TypeKeys would send as two separate keys, so
            // such a character occurs in pasted text only.
            return QString::fromUtf8("\xF0\x9F\x98\x80 42 \xE2\x80\x8B 7"); // emoji, ZWSP
        case 5:
            return QString();
        case 6:
            // The second run may have no digits, so texts such as "12," with nothing after the
            // separator occur too.
            return Digits(1 + Pick(3)) + QChar(Pick(2) != 0 ? ',' : '.') + Digits(Pick(3));
        default:
            return Typed();
        }
    }

    // Leading zeros are possible, and n = 0 gives an empty text.
    QString Digits(int n)
    {
        QString text;
        for (int i = 0; i < n; ++i)
            text += QChar('0' + Pick(10));
        return text;
    }

private:
    // Out of ten characters, six on average are digits, one is a comma, one a point and two come
    // from the table, so that many texts are close to a number without being one.
    QChar TypedCharacter()
    {
        // Besides letters and signs the table holds the true minus sign (U+2212) and digits of
        // other scripts (Arabic-Indic 3, Devanagari 1, full-width 1), which Unicode counts as
        // digits although they are not '0' to '9'. Each entry must fit into one UTF-16 unit.
        static const char16_t kOthers[] = {u'a',      u'e',      u'E',      u'z',      u'X',
                                           u'-',      u'+',      u' ',      u'\u2212', u'\u00e4',
                                           u'\u00df', u'\u20ac', u'\u00b5', u'\u0663', u'\u0967',
                                           u'\uff11', u'%',      u'/',      u'\''};
        switch (Pick(10))
        {
        case 0:
            return QChar(',');
        case 1:
            return QChar('.');
        case 2:
        case 3:
            return QChar(kOthers[Pick(std::size(kOthers))]);
        default:
            return QChar('0' + Pick(10));
        }
    }

    // Exactly n characters from the same mixture as typed text.
    QString Mixed(int n)
    {
        QString text;
        for (int i = 0; i < n; ++i)
            text += TypedCharacter();
        return text;
    }

    std::mt19937& m_rng;
};

// One run of the monkey: the seed fixes the random numbers, the locale the user's decimal
// separator and start language. googletest finds PrintTo through the type; without it, it would
// print the raw bytes, among them a pointer that differs between runs.
struct MonkeyCase
{
    unsigned seed;
    const char* userLocale;
    friend void PrintTo(const MonkeyCase& c, std::ostream* os)
    {
        *os << c.seed << " " << c.userLocale;
    }
};

// Each event method carries out one action and returns a description for the failure report. As
// they return a string, they cannot use the ASSERT macros, which need a void function; what they
// find wrong goes into m_problems, and the test loop reads it after the event.
class ProfileMonkey : public CheckedProfileWindow, public testing::WithParamInterface<MonkeyCase>
{
protected:
    void SetUp() override { InstallCrashReport(); }

    void TearDown() override
    {
        // Set before the base class closes the window, so that a crash in there is not blamed on
        // the last event.
        std::snprintf(g_whereText, sizeof g_whereText, "monkey: seed %u, tearing down\n",
                      GetParam().seed);
        CheckedProfileWindow::TearDown();
    }

    // One random event; returns what it did.
    std::string RunEvent(CTextSource& src)
    {
        // The limits are running totals out of 1000 and must stay in rising order: a roll of 559
        // still types, 560 is an editing key. The share of an action is the distance to the limit
        // before it, so typing has 300 of 1000.
        const int roll = src.Pick(1000);
        if (roll < 260)
            return ClickAnything(src);
        if (roll < 560)
            return TypeIntoField(src);
        if (roll < 700)
            return EditingKey(src);
        if (roll < 800)
            return Paste(src);
        if (roll < 840)
            return SwitchLanguage(src);
        if (roll < 890)
            return ChangeActivation(src);
        if (roll < 900)
            return OpenAbout(src);
        if (roll < 915)
            return ToggleMinimised();
        if (roll < 940)
            return MoveFocus(src);
        if (roll < 960)
            return FireTimer(src);
        if (roll < 985)
            return Hover(src);
        if (roll < 997)
            return Redraw();
        // The last 3 of 1000: about 30 reopenings in a run of 10,000 events.
        return CloseAndReopen(src);
    }

    std::string ClickAnything(CTextSource& src)
    {
        // The first sixteen entries must stay the radio buttons, because Pick(16) below draws from
        // them alone. With 46 entries in all, a click goes to a radio button in about two of three
        // cases (1/2 + 1/2 * 16/46).
        static constexpr int kTargets[] = {
            IDC_RGE1, IDC_RG2, IDC_RG3, IDC_RG4, IDC_RG5, IDC_RG6, IDC_VLM1, IDC_VLM2, IDC_PKS1,
            IDC_PKS2, IDC_PKS3, IDC_HORIZONTAL, IDC_VERTICAL, IDC_SINGLE_LEAF, IDC_OPPOSING_LEAVES,
            IDC_TELESCOPIC,
            // every other control with an ID, the closing button aside
            IDC_LEAF_MASS, IDC_SECOND_LEAF_MASS, IDC_TRAVEL, IDC_STATIC_FRICTION,
            IDC_ROLLING_FRICTION, IDC_PINION_DIAMETER, IDC_DESIGNATED_TIME, IDC_MAX_TORQUE,
            IDC_SPEED_LIST, IDC_BRAKE_LIST, IDC_BRAKE_UP_LIST, IDC_ENERGY_LIST, IDC_TIME_LIST,
            IDC_CANNOT_MOVE, IDC_SAFETY_EDGE, IDC_LEGEND_DESIGNATED, IDC_LEGEND_EN953,
            IDC_LEGEND_MAXIMUM, IDC_TIME_LABEL_EN953, IDC_SPEED_LABEL_MAXIMUM,
            IDC_NUMBER_DESIGNATED, IDC_BRAKE_CAPTION, IDC_FIRST_LEAF_CAPTION, IDC_SECOND_LEAF_UNIT,
            IDC_RG_GROUP, IDC_DOOR_DATA_GROUP, IDC_SPEED_AXIS_CAPTION, IDC_SPEED_UNITS,
            IDC_BRAKE_UP_UNITS, IDC_TRAVEL_CAPTION};
        // The radio buttons come up more often: they change the most.
        const int id =
            src.OneIn(2) ? kTargets[src.Pick(16)] : kTargets[src.Pick(std::size(kTargets))];
        QWidget* w = Widget(id);
        // Seven clicks in ten go to the centre. A control without width or height must go there
        // too, since Pick(0) would divide by zero.
        const bool centre = src.Pick(10) < 7 || w->width() < 2 || w->height() < 2;
        const QPoint at =
            centre ? w->rect().center() : QPoint(src.Pick(w->width()), src.Pick(w->height()));
        const bool twice = src.OneIn(12);
        if (twice)
            QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
        else
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
        // Lets posted events, such as pending paints, run now, so that the checks after the event
        // see their result.
        QApplication::processEvents();
        return (twice ? "double-click " : "click ") + std::to_string(id);
    }

    // One key per character; a character beyond ASCII comes as a key that Qt has no code for,
    // the way a keyboard layout or an input method delivers it.
    static void TypeKeys(QWidget* w, const QString& text)
    {
        for (QChar ch : text)
        {
            // Printable ASCII only. An "ä" (U+00E4) goes the other way, with its text attached to
            // an unknown key.
            if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f)
                QTest::keyClick(w, static_cast<char>(ch.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    // A number field that the user can reach: shown.
    int AnyField(CTextSource& src)
    {
        // Draws again until a shown field comes up, so at least one number field must be visible
        // or the loop does not end.
        for (;;)
        {
            const int id = kNumberFields[src.Pick(std::size(kNumberFields))];
            if (Visible(id))
                return id;
        }
    }

    // Sets the cursor or a selection with keys, as a user does. What follows then replaces the
    // selected text or is inserted at the cursor. The end is twice as likely as each other place,
    // as the default covers two of the six values.
    std::string PlaceCursor(CTextSource& src, QWidget* w)
    {
        switch (src.Pick(6))
        {
        case 0:
            QTest::keyClick(w, Qt::Key_Home);
            return " at home";
        case 1:
            QTest::keyClick(w, Qt::Key_Left);
            return " one left";
        case 2:
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            return " over all";
        case 3:
            QTest::keyClick(w, Qt::Key_Home, Qt::ShiftModifier);
            return " over the start";
        default:
            QTest::keyClick(w, Qt::Key_End);
            return " at the end";
        }
    }

    // Gives a shown field the focus, places the cursor, then sends the text key by key, so the
    // field's checks run on every intermediate state and not just on the finished text.
    std::string TypeIntoField(CTextSource& src)
    {
        const int id = AnyField(src);
        QWidget* w = Widget(id);
        w->setFocus();
        const std::string where = PlaceCursor(src, w);
        const QString text = src.Typed();
        TypeKeys(w, text);
        QApplication::processEvents();
        return "type \"" + text.toStdString() + "\" into " + std::to_string(id) + where;
    }

    // Sends one editing key, sometimes repeatedly, to a field as it stands, with the cursor,
    // selection and undo history that earlier events left there.
    std::string EditingKey(CTextSource& src)
    {
        struct Key
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        // The pasting keys insert whatever the clipboard holds from an earlier event, since
        // nothing is put there first.
        static const Key kKeys[] = {
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
            {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_Y, Qt::ControlModifier, "Ctrl+Y"},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
            {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
            {Qt::Key_Delete, Qt::ShiftModifier, "Shift+Delete"},
            {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
            {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
        };
        const int id = AnyField(src);
        QWidget* w = Widget(id);
        w->setFocus();
        const Key& k = kKeys[src.Pick(std::size(kKeys))];
        // Three times in four a single press, otherwise 2 to 5, enough to delete or undo several
        // steps.
        const int times = src.OneIn(4) ? 2 + src.Pick(4) : 1;
        for (int i = 0; i < times; ++i)
            QTest::keyClick(w, k.key, k.modifiers);
        QApplication::processEvents();
        return std::string(k.name) + " x" + std::to_string(times) + " in " + std::to_string(id);
    }

    std::string Paste(CTextSource& src)
    {
        const int id = AnyField(src);
        QWidget* w = Widget(id);
        w->setFocus();
        const std::string where = PlaceCursor(src, w);
        const QString text = src.Pasted();
        // The clipboard must be filled before the key is sent. The text stays there for later
        // Ctrl+V and Shift+Insert events.
        QApplication::clipboard()->setText(text);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        QApplication::processEvents();
        // Keeps the report readable: a paste of 400 digits appears as its first 30, followed by
        // the count of 400.
        const std::string shown = text.size() > 30
                                      ? text.left(30).toStdString() + "... (" +
                                            std::to_string(text.size()) + " characters)"
                                      : text.toStdString();
        return "paste \"" + shown + "\" into " + std::to_string(id) + where;
    }

    // Chooses a language by one of three ways that must all have the same effect. The choice may
    // be the language already shown, which must then stay.
    std::string SwitchLanguage(CTextSource& src)
    {
        const bool german = src.OneIn(2);
        // Noted before the switch; after every event the test loop compares it with the language
        // of the window.
        m_expectedLanguage = german ? UiLanguage::German : UiLanguage::English;
        std::string how;
        switch (src.Pick(3))
        {
        case 0:
            german ? m_pDlg->OnLanguageGerman() : m_pDlg->OnLanguageEnglish();
            how = "handler";
            break;
        case 1:
            m_pDlg->SendMessage(WM_COMMAND, german ? ID_LANGUAGE_GERMAN : ID_LANGUAGE_ENGLISH, 0);
            how = "command";
            break;
        default:
        {
            how = "menu";
            QMenuBar* bar = GetQtTopLevel(m_pDlg.get())->findChild<QMenuBar*>();
            const QString name = german ? "Deutsch" : "English";
            bool triggered = false;
            // Without a menu bar the loop runs over an empty list, and the problem below is
            // recorded instead of a null pointer being used.
            for (QAction* action : bar != nullptr ? bar->actions() : QList<QAction*>())
            {
                // The text of an action marks its access key with '&', so "&Deutsch" has to lose
                // it before the comparison. The outer QString makes a copy, which remove may
                // change.
                if (QString(action->text()).remove(u'&') == name)
                {
                    action->trigger();
                    triggered = true;
                }
            }
            if (!triggered)
                m_problems.push_back("no menu item " + name.toStdString());
        }
        }
        QApplication::processEvents();
        return std::string(german ? "German" : "English") + " by " + how;
    }

    // Half of the events send the Windows message straight to the dialog, the other half a Qt
    // event to the top-level widget, so both entrances are used. The states come in any order,
    // even twice in a row.
    std::string ChangeActivation(CTextSource& src)
    {
        if (src.OneIn(2))
        {
            static const UINT kStates[] = {WA_INACTIVE, WA_ACTIVE, WA_CLICKACTIVE};
            const UINT state = kStates[src.Pick(3)];
            m_pDlg->SendMessage(WM_ACTIVATE, state, 0);
            return "WM_ACTIVATE " + std::to_string(state);
        }
        const bool active = src.OneIn(2);
        // sendEvent delivers at once and does not take ownership, so the event may live on the
        // stack; postEvent would need one from the heap.
        QEvent event(active ? QEvent::WindowActivate : QEvent::WindowDeactivate);
        QApplication::sendEvent(GetQtTopLevel(m_pDlg.get()), &event);
        QApplication::processEvents();
        return active ? "window activated" : "window deactivated";
    }

    // The box may run an event loop of its own inside SendMessage, which then returns only after
    // closing. The closing is therefore arranged beforehand by a timer, which runs in that inner
    // loop.
    std::string OpenAbout(CTextSource& src)
    {
        const int how = src.Pick(4);
        QWidget* main = GetQtTopLevel(m_pDlg.get());
        bool closed = false;
        int waits = 0;
        // The About box: modal to the window when it has an owner, else (a window opened
        // without a modal run of its own gives it none) a top-level window of its own.
        const auto aboutBox = [main]() -> QWidget*
        {
            if (QWidget* modal = QApplication::activeModalWidget())
                return modal;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top != main && top->isVisible() && qobject_cast<QDialog*>(top) != nullptr)
                    return top;
            return nullptr;
        };
        // Looks for the box and, if it is not up yet, calls itself again through a timer. It must
        // be a named std::function for that, and it works on the local variables by reference.
        std::function<void()> closeAbout = [&]
        {
            QWidget* modal = aboutBox();
            if (modal == nullptr || modal == main)
            {
                // At most 500 looks, 1 ms or more apart, so a box that never appears ends the
                // search instead of keeping it going for good.
                if (++waits < 500)
                    QTimer::singleShot(1, closeAbout);
                return;
            }
            closed = true;
            switch (how)
            {
            case 0:
                QTest::keyClick(modal, Qt::Key_Escape);
                break;
            case 1:
                QTest::keyClick(modal, Qt::Key_Return);
                break;
            case 2:
                // A box without a push button gets Escape instead, so that it does not stay open
                // and hold up the run.
                if (QPushButton* ok = modal->findChild<QPushButton*>())
                    QTest::mouseClick(ok, Qt::LeftButton);
                else
                    QTest::keyClick(modal, Qt::Key_Escape);
                break;
            default:
                modal->close();
                break;
            }
        };
        // Must come before the SendMessage below: a timer started after it would be too late for a
        // box that blocks there.
        QTimer::singleShot(0, closeAbout);
        m_pDlg->SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX, 0);
        QApplication::processEvents();
        if (!closed)
            m_problems.push_back("the About box did not open or not close");
        return "About box, closed by way " + std::to_string(how);
    }

    // Turns the present state round and checks the result. The window stays minimised for the
    // events that follow, until this method runs again, so the other actions also meet a minimised
    // window.
    std::string ToggleMinimised()
    {
        const bool minimise = !m_pDlg->IsIconic();
        m_pDlg->ShowWindow(minimise ? SW_MINIMIZE : SW_RESTORE);
        QApplication::processEvents();
        // IsIconic returns a BOOL, in which any value but zero means true; it is made a bool
        // before it is compared with one.
        if ((m_pDlg->IsIconic() != FALSE) != minimise)
            m_problems.push_back(minimise ? "not minimised" : "not restored");
        return minimise ? "minimise" : "restore";
    }

    // The key goes to the drawn field itself, whether or not it has the focus at that moment.
    std::string MoveFocus(CTextSource& src)
    {
        const int id = AnyField(src);
        const bool back = src.OneIn(2);
        QTest::keyClick(Widget(id), Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
        QApplication::processEvents();
        return std::string(back ? "Shift+Tab" : "Tab") + " from " + std::to_string(id);
    }

    std::string FireTimer(CTextSource& src)
    {
        if (src.OneIn(2))
        {
            // Sent directly, the timer message comes at any point between the other events,
            // without waiting and whether or not such a timer is running.
            m_pDlg->SendMessage(WM_TIMER, 17, 0);
            return "redraw timer";
        }
        static constexpr int kLabels[] = {IDC_LEGEND_DESIGNATED, IDC_CANNOT_MOVE, IDC_SAFETY_EDGE,
                                          IDC_TIME_LABEL_MAXIMUM};
        const int id = kLabels[src.Pick(std::size(kLabels))];
        Item(id).SendMessage(WM_TIMER, 1, 0);
        QApplication::processEvents();
        return "blink timer of " + std::to_string(id);
    }

    std::string Hover(CTextSource& src)
    {
        static constexpr int kLabels[] = {
            IDC_LEGEND_DESIGNATED, IDC_LEGEND_MAXIMUM, IDC_CANNOT_MOVE,           IDC_SAFETY_EDGE,
            IDC_TIME_LABEL_EN953,  IDC_NUMBER_MAXIMUM, IDC_SPEED_LABEL_DESIGNATED};
        const int id = kLabels[src.Pick(std::size(kLabels))];
        QWidget* w = Widget(id);
        QTest::mouseMove(w, w->rect().center());
        // Half of the time the pointer moves on to the dialog and so leaves the label; otherwise
        // it stays there, and the next event begins with the label under the pointer.
        if (src.OneIn(2))
            QTest::mouseMove(GetQtWidget(m_pDlg.get()), QPoint(5, 5));
        QApplication::processEvents();
        return "hover over " + std::to_string(id);
    }

    std::string Redraw()
    {
        // RDW_UPDATENOW paints before the call returns, so no event processing is needed after it.
        m_pDlg->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        return "redraw";
    }

    // Closes the window in one of three ways, checks that it asked about changes only when there
    // were some and left no drawing objects behind, then opens a new one for the same user. Later
    // events start from a fresh door but from the same random sequence.
    std::string CloseAndReopen(CTextSource& src)
    {
        std::string how;
        // The window is restored first, so that the closing click or key meets a shown window.
        if (m_pDlg->IsIconic())
            ToggleMinimised();
        // A changed door is given up when the window asks.
        const bool bAsks = m_pDlg->IsModified();
        // The answer has to be ready before the closing key, because the question comes up while
        // that key is being handled.
        if (bAsks)
            AnswerMessageBox(IDNO);
        switch (src.Pick(3))
        {
        case 0:
            QTest::mouseClick(Widget(IDOK), Qt::LeftButton);
            how = "the close button";
            break;
        case 1:
        {
            const int id = AnyField(src);
            QTest::keyClick(Widget(id), Qt::Key_Return);
            how = "Enter in " + std::to_string(id);
            break;
        }
        default:
            QTest::keyClick(GetQtTopLevel(m_pDlg.get()), Qt::Key_Escape);
            how = "Escape";
            break;
        }
        QApplication::processEvents();
        // Exactly one message box for a changed door and none for an unchanged one: a missing
        // question is as wrong as a needless one.
        if (TakeShownMessageBoxes().size() != (bAsks ? 1u : 0u))
            m_problems.push_back(std::string(bAsks ? "no question" : "a question") +
                                 " about unsaved changes after " + how);
        if (m_pDlg->IsWindowVisible())
            m_problems.push_back("still open after " + how);
        // The order matters: the window is destroyed, then its object, then queued events run, and
        // only then are the drawing objects counted. Counting earlier would include objects still
        // in use.
        m_pDlg->DestroyWindow();
        m_pDlg.reset();
        QApplication::processEvents();
        // The count must be back at its value from before the opening: 12 before and 15 now means
        // that 3 were left behind.
        if (GetLiveGdiObjectCount() != m_nObjectsBeforeOpen)
            m_problems.push_back("closing left " +
                                 std::to_string(GetLiveGdiObjectCount() - m_nObjectsBeforeOpen) +
                                 " drawing objects behind");
        OpenChecked(GetParam().userLocale);
        // The new window starts in the user's language, whatever was chosen in the old one, so the
        // expectation has to be set anew.
        m_expectedLanguage = StartLanguage();
        return "close by " + how + " and reopen";
    }

    // Derives the language from the decimal separator: a comma, as for de_DE, means German,
    // anything else English. Both callers open the window first.
    UiLanguage StartLanguage() const
    {
        return m_chSeparator == ',' ? UiLanguage::German : UiLanguage::English;
    }

    // The language the window must show after the current event; changed by SwitchLanguage and by
    // each opening.
    UiLanguage m_expectedLanguage = UiLanguage::German;
    std::vector<std::string> m_problems; // found by an event itself
};

TEST_P(ProfileMonkey, EveryEventLeavesTheWindowAsSpecified)
{
    const MonkeyCase& c = GetParam();
    std::snprintf(g_whereText, sizeof g_whereText, "monkey: seed %u, opening\n", c.seed);
    OpenChecked(c.userLocale);
    m_expectedLanguage = StartLanguage();
    // A fault present at the start ends the test here, so that it is not put down to the first
    // event.
    ASSERT_EQ(Violations(), std::vector<std::string>{}) << "right after opening";

    // One generator serves the whole run, so event 500 depends on all draws before it. To see it
    // again, the run has to start from event 0 with the same seed.
    std::mt19937 rng(c.seed);
    CTextSource src(rng);
    std::deque<std::string> recent;
    const int events = EventCount();
    for (int event = 0; event < events; ++event)
    {
        // Written before the event, since afterwards would be too late for a crash inside it.
        std::snprintf(g_whereText, sizeof g_whereText,
                      "monkey: seed %u, event %d (the process died there)\n", c.seed, event);
        std::string what = RunEvent(src);
        recent.push_back(what);
        // Keeps the last 25 descriptions, the current event included, so a long run does not pile
        // up text.
        if (recent.size() > 25)
            recent.pop_front();

        std::vector<std::string> broken = Violations();
        // m_problems is never cleared; it need not be, as the test ends at the first event that
        // adds to it.
        broken.insert(broken.end(), m_problems.begin(), m_problems.end());
        if (RestMs() > 0)
        {
            // qWait runs the event loop while it waits, so timers and queued paints get their turn
            // before the counting starts.
            QTest::qWait(RestMs());
            HWND legend = Item(IDC_LEGEND_DESIGNATED).m_hWnd;
            const long all = GetPaintMessageCount(nullptr);
            const long blink = GetPaintMessageCount(legend);
            QTest::qWait(100);
            // Paints of all windows in the 100 ms less those of the blinking legend. If the total
            // goes from 40 to 47 and the legend from 12 to 19, the result is 0; one paint of a
            // list would make it 1.
            const long others =
                (GetPaintMessageCount(nullptr) - all) - (GetPaintMessageCount(legend) - blink);
            if (others != 0)
                broken.push_back("not at rest: " + std::to_string(others) +
                                 " paints of other windows in 100 ms");
        }
        if (m_pDlg->Language() != m_expectedLanguage)
            broken.push_back("language " + std::to_string(static_cast<int>(m_pDlg->Language())));
        // The first broken event ends the run, because later findings could be mere consequences
        // of it. FAIL returns from the test body, and TearDown still closes the window.
        if (!broken.empty())
        {
            std::ostringstream report;
            report << "seed " << c.seed << ", event " << event << " (" << what << "):\n";
            for (const std::string& b : broken)
                report << "  " << b << "\n";
            report << "events up to it:\n";
            for (const std::string& r : recent)
                report << "  " << r << "\n";
            FAIL() << report.str();
        }
    }
}

// Fixed seeds, half for a German user (decimal comma), half for an English one.
INSTANTIATE_TEST_SUITE_P(
    Seeds, ProfileMonkey,
    testing::Values(MonkeyCase{1, "de_DE.UTF-8"}, MonkeyCase{2, "en_US.UTF-8"},
                    MonkeyCase{17, "de_DE.UTF-8"}, MonkeyCase{42, "en_US.UTF-8"},
                    MonkeyCase{271, "de_DE.UTF-8"}, MonkeyCase{314, "en_US.UTF-8"},
                    MonkeyCase{4711, "de_DE.UTF-8"}, MonkeyCase{8191, "en_US.UTF-8"},
                    MonkeyCase{65537, "de_DE.UTF-8"}, MonkeyCase{999983, "en_US.UTF-8"}),
    [](const auto& info)
    {
        // googletest allows only letters, digits and underscores in these names, and each must be
        // unique, so a seed may occur once per language. The first letter of the locale decides:
        // seed 17 with "de_DE.UTF-8" becomes "Seed17German".
        return "Seed" + std::to_string(info.param.seed) +
               (info.param.userLocale[0] == 'd' ? "German" : "English");
    });
} // namespace
