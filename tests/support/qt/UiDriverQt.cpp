// The test driver on the Qt back end: Qt's own test input (QTest), which goes through the
// window system's event path, so modal blocking and disabled widgets apply as for a user.
#include "UiDriver.h"

#include "CMenu.h"
#include "QtBridge.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>

const char* BackEndName()
{
    return "qt";
}

bool IsWin32BackEnd()
{
    return false;
}

void ProcessEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool WaitFor(const std::function<bool()>& cond, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!cond())
    {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qSleep(1);
    }
    return true;
}

void RunEventLoopFor(int ms)
{
    // A nested loop, not qWait's polling, so that timers fire on time and nothing is spun.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

INT_PTR RunModal(CDialog& dlg, const std::function<void()>& drive)
{
    QTimer::singleShot(0,
                       [&dlg, drive]
                       {
                           QWidget* top = GetQtTopLevel(&dlg);
                           if (top != nullptr)
                               (void)QTest::qWaitForWindowExposed(top);
                           drive();
                           // Bound to the dialog's window, the safety net goes with it and
                           // never fires into a later test.
                           if (QWidget* still = GetQtTopLevel(&dlg))
                               QTimer::singleShot(3000, still,
                                                  [&dlg]
                                                  {
                                                      if (dlg.m_hWnd != nullptr)
                                                          dlg.EndDialog(-2);
                                                  });
                       });
    return dlg.DoModal();
}

bool OpenModeless(CDialog& dlg)
{
    if (!dlg.CreateModeless())
        return false;
    QWidget* top = GetQtTopLevel(&dlg);
    if (top == nullptr || !QTest::qWaitForWindowExposed(top))
        return false;
    // A desktop's window manager activates a new window; a bare X server has none.
    if (!top->isActiveWindow())
    {
        top->activateWindow();
        (void)QTest::qWaitForWindowActive(top, 2000);
    }
    ProcessEvents();
    return true;
}

void Click(const CWnd& wnd)
{
    if (QWidget* widget = GetQtWidget(&wnd))
        ClickAsTheUser(widget);
    ProcessEvents();
}

namespace
{
QWidget* Focused(const CWnd& wnd)
{
    const_cast<CWnd&>(wnd).SetFocus();
    return GetQtWidget(&wnd);
}
} // namespace

void TypeKeys(const CWnd& wnd, const std::string& text)
{
    if (QWidget* widget = Focused(wnd))
        QTest::keyClicks(widget, QString::fromUtf8(text));
    ProcessEvents();
}

void PressKey(const CWnd& wnd, Key key)
{
    QWidget* widget = Focused(wnd);
    if (widget == nullptr)
        return;
    switch (key)
    {
    case Key::Enter:
        QTest::keyClick(widget, Qt::Key_Return);
        break;
    case Key::Escape:
        QTest::keyClick(widget, Qt::Key_Escape);
        break;
    case Key::Tab:
        QTest::keyClick(widget, Qt::Key_Tab);
        break;
    case Key::Backspace:
        QTest::keyClick(widget, Qt::Key_Backspace);
        break;
    case Key::Delete:
        QTest::keyClick(widget, Qt::Key_Delete);
        break;
    case Key::Left:
        QTest::keyClick(widget, Qt::Key_Left);
        break;
    case Key::Right:
        QTest::keyClick(widget, Qt::Key_Right);
        break;
    case Key::Home:
        QTest::keyClick(widget, Qt::Key_Home);
        break;
    case Key::End:
        QTest::keyClick(widget, Qt::Key_End);
        break;
    case Key::SelectAll:
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        break;
    case Key::Undo:
        QTest::keyClick(widget, Qt::Key_Z, Qt::ControlModifier);
        break;
    }
    ProcessEvents();
}

void Paste(const CWnd& wnd, const std::string& text)
{
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    if (QWidget* widget = Focused(wnd))
        QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    ProcessEvents();
}

void SetEditSelection(const CWnd& edit, EditSelection selection)
{
    if (auto* line = qobject_cast<QLineEdit*>(GetQtWidget(&edit)))
    {
        if (selection.anchor == selection.cursor)
            line->setCursorPosition(selection.cursor);
        else
            line->setSelection(selection.anchor, selection.cursor - selection.anchor);
    }
}

EditSelection GetEditSelection(const CWnd& edit)
{
    auto* line = qobject_cast<QLineEdit*>(GetQtWidget(&edit));
    if (line == nullptr)
        return {};
    const int cursor = line->cursorPosition();
    if (!line->hasSelectedText())
        return {cursor, cursor};
    const int start = line->selectionStart();
    const int end = start + static_cast<int>(line->selectedText().size());
    return {cursor == start ? end : start, cursor};
}

bool HasSelectionDirection()
{
    return true;
}

std::string ShownText(const CWnd& wnd)
{
    QWidget* widget = GetQtWidget(&wnd);
    if (widget == nullptr)
        return {};
    if (QWidget* top = GetQtTopLevel(&wnd); top != nullptr && GetHwndOfWidget(top) == wnd.m_hWnd)
        return top->windowTitle().toStdString();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text().toStdString();
    if (DrawsMnemonic(wnd))
    {
        CString text;
        wnd.GetWindowText(text);
        return WithoutMnemonicMark(text);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().toStdString();
    return widget->windowTitle().toStdString();
}

CRect RectInParent(const CWnd& wnd)
{
    QWidget* widget = GetQtWidget(&wnd);
    if (widget == nullptr)
        return CRect(0, 0, 0, 0);
    // A dialog's widget is its client area inside its top level; the frame is the top level's.
    QWidget* top = GetQtTopLevel(&wnd);
    const bool bTopLevel = top != nullptr && GetHwndOfWidget(top) == wnd.m_hWnd;
    const QRect r = bTopLevel            ? top->frameGeometry()
                    : widget->isWindow() ? widget->frameGeometry()
                                         : widget->geometry();
    return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

std::optional<std::string> AccessibleName(const CWnd& wnd)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(GetQtWidget(&wnd));
    if (face == nullptr)
        return std::string();
    return face->text(QAccessible::Name).toStdString();
}

Pixels Grab(const CWnd& wnd)
{
    const QImage image = GrabImage(wnd);
    Pixels pixels;
    pixels.cx = image.width();
    pixels.cy = image.height();
    pixels.rgb.reserve(static_cast<std::size_t>(pixels.cx) * pixels.cy);
    for (int y = 0; y < pixels.cy; ++y)
        for (int x = 0; x < pixels.cx; ++x)
            pixels.rgb.push_back(image.pixel(x, y) & 0xFFFFFF);
    return pixels;
}

void SaveScreenshot(const Pixels& pixels, const char* name)
{
    QImage image(pixels.cx, pixels.cy, QImage::Format_RGB32);
    for (int y = 0; y < pixels.cy; ++y)
        for (int x = 0; x < pixels.cx; ++x)
            image.setPixel(x, y, 0xFF000000u | pixels.At(x, y));
    SaveScreenshot(image, name);
}

double PictureScale(const CWnd& wnd)
{
    QWidget* widget = GetQtWidget(&wnd);
    return widget != nullptr ? widget->devicePixelRatioF() : 1.0;
}

bool ChangeWindowDpi(const CWnd&, unsigned, const CRect&)
{
    return false;
}

Pixels GrabShown(const CWnd& wnd)
{
    const QImage image = GrabScreen(wnd);
    Pixels pixels;
    pixels.cx = image.width();
    pixels.cy = image.height();
    pixels.rgb.reserve(static_cast<std::size_t>(pixels.cx) * pixels.cy);
    for (int y = 0; y < pixels.cy; ++y)
        for (int x = 0; x < pixels.cx; ++x)
            pixels.rgb.push_back(image.pixel(x, y) & 0xFFFFFF);
    return pixels;
}

void MovePointer(const CWnd& wnd, CPoint point)
{
    QWidget* widget = GetQtWidget(&wnd);
    if (widget == nullptr)
        return;
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(point.x, point.y));
    // The window system's own pointer goes there too: on a real X server its enter and leave
    // events follow where it is, not the test's simulated moves.
    QCursor::setPos(top->mapToGlobal(at));
    QTest::mouseMove(top->windowHandle(), at);
}

bool RunsUnderWine()
{
    return false;
}

void PressOtherKey(const CWnd& wnd, OtherKey key)
{
    QWidget* widget = Focused(wnd);
    if (widget == nullptr)
        return;
    switch (key)
    {
    case OtherKey::Space:
        QTest::keyClick(widget, Qt::Key_Space);
        break;
    case OtherKey::KeypadEnter:
        QTest::keyClick(widget, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    case OtherKey::KeypadDecimal:
        QTest::keyClick(widget, '.', Qt::KeypadModifier);
        break;
    case OtherKey::ShiftTab:
        QTest::keyClick(widget, Qt::Key_Backtab, Qt::ShiftModifier);
        break;
    case OtherKey::Up:
        QTest::keyClick(widget, Qt::Key_Up);
        break;
    case OtherKey::Down:
        QTest::keyClick(widget, Qt::Key_Down);
        break;
    case OtherKey::F1:
        QTest::keyClick(widget, Qt::Key_F1);
        break;
    case OtherKey::F10:
        QTest::keyClick(widget, Qt::Key_F10);
        break;
    case OtherKey::Alt:
        // As the window system gives it: the press carries its own modifier, the release none.
        QTest::keyPress(widget, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(widget, Qt::Key_Alt, Qt::NoModifier);
        break;
    }
    ProcessEvents();
}

void PressAltLetter(const CWnd& wnd, char letter)
{
    QWidget* widget = Focused(wnd);
    if (widget == nullptr)
        return;
    QTest::keyClick(widget, letter, Qt::AltModifier);
    ProcessEvents();
}

void LeaveMenuBar(const CWnd& topLevel)
{
    QWidget* top = GetQtTopLevel(&topLevel);
    auto* bar = top != nullptr ? top->findChild<QMenuBar*>() : nullptr;
    if (bar != nullptr)
        QTest::keyClick(bar, Qt::Key_Escape);
    ProcessEvents();
}

bool MenuBarHighlighted(const CWnd& topLevel)
{
    QWidget* top = GetQtTopLevel(&topLevel);
    auto* bar = top != nullptr ? top->findChild<QMenuBar*>() : nullptr;
    return bar != nullptr && bar->activeAction() != nullptr;
}

void RequestClose(const CWnd& topLevel)
{
    // What Qt does for the window manager's close request.
    if (QWidget* top = GetQtTopLevel(&topLevel))
        top->close();
    ProcessEvents();
}

CRect ScreenWorkArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return CRect(0, 0, 0, 0);
    const QRect r = screen->availableGeometry();
    return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

void ChooseMenuBarItem(const CWnd& topLevel, int nPosition)
{
    QWidget* top = GetQtTopLevel(&topLevel);
    auto* bar = top != nullptr ? top->findChild<QMenuBar*>() : nullptr;
    if (bar == nullptr || nPosition < 0 || nPosition >= bar->actions().size())
        return;
    QAction* action = bar->actions().at(nPosition);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
    ProcessEvents();
}

std::shared_ptr<void> RunLater(int ms, std::function<void()> fn)
{
    // The timer is bound to the context object: deleting it drops a call not yet made.
    auto* context = new QObject;
    QTimer::singleShot(ms, context, std::move(fn));
    return std::shared_ptr<void>(context, [](void* p) { delete static_cast<QObject*>(p); });
}

// --- The window tests' menus, processor time and platform ---

bool ChooseMenuItem(const CWnd& wnd, UINT nID)
{
    QWidget* top = GetQtTopLevel(&wnd);
    CMenu* pMenu = wnd.GetMenu();
    auto* bar = top != nullptr ? top->findChild<QMenuBar*>() : nullptr;
    if (pMenu == nullptr || bar == nullptr)
        return false;
    // The bar shows the menu's items in their order, separators among them.
    const std::vector<CMenu::Item>& items = pMenu->Items();
    const QList<QAction*> actions = bar->actions();
    for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(actions.size()); ++i)
    {
        if ((items[i].nFlags & MF_SEPARATOR) != 0 || items[i].nID != nID)
            continue;
        QAction* action = actions[static_cast<qsizetype>(i)];
        if (!action->isEnabled() || !action->isVisible())
            return false;
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        ProcessEvents();
        return true;
    }
    // An item of a drop-down: its title on the bar opens it, a click on the item chooses.
    for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(actions.size()); ++i)
    {
        const CMenu* pPopup = items[i].pPopup.get();
        QMenu* popup = actions[static_cast<qsizetype>(i)]->menu();
        if (pPopup == nullptr || popup == nullptr)
            continue;
        const std::vector<CMenu::Item>& inner = pPopup->Items();
        const QList<QAction*> innerActions = popup->actions();
        for (std::size_t j = 0;
             j < inner.size() && j < static_cast<std::size_t>(innerActions.size()); ++j)
        {
            if ((inner[j].nFlags & MF_SEPARATOR) != 0 || inner[j].nID != nID)
                continue;
            QAction* action = innerActions[static_cast<qsizetype>(j)];
            if (!action->isEnabled() || !popup->isEnabled())
                return false;
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(actions[static_cast<qsizetype>(i)]).center());
            if (!WaitFor([&] { return popup->isVisible(); }, 2000))
                return false;
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
            ProcessEvents();
            return true;
        }
    }
    return false;
}

bool ChooseSystemMenuItem(const CWnd& wnd, UINT nID)
{
    QWidget* top = GetQtTopLevel(&wnd);
    if (top == nullptr)
        return false;
    // The menu opens for the active window, as the user's Alt+Space does.
    if (!top->isActiveWindow())
    {
        top->activateWindow();
        (void)QTest::qWaitForWindowActive(top, 2000);
    }
    bool bLooked = false;
    bool bChosen = false;
    // Alt+Space opens the menu in a loop of its own; the item is clicked from within it.
    const auto pick = RunLater(
        50,
        [&]
        {
            bLooked = true;
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* action : menu->actions())
            {
                if (action->isSeparator() || action->data().toUInt() != nID)
                    continue;
                if (!action->isEnabled())
                    break;
                bChosen = true;
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
            menu->close();
        });
    QTest::keyClick(top, Qt::Key_Space, Qt::AltModifier);
    (void)WaitFor([&] { return bLooked; }, 2000);
    ProcessEvents();
    return bChosen;
}

double ProcessorSeconds()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return 0.0;
    const auto seconds = [](const timeval& t)
    { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

namespace
{
std::vector<AccessibleEvent>* g_pRecorded = nullptr;
QAccessible::UpdateHandler g_previousHandler = nullptr;

void RecordAccessibleEvent(QAccessibleEvent* event)
{
    if (g_pRecorded != nullptr)
    {
        QAccessibleInterface* face = event->accessibleInterface();
        // A row has no object of its own: it is told by its list and its place there.
        QAccessibleInterface* owner =
            face != nullptr && face->object() == nullptr ? face->parent() : nullptr;
        const void* source = owner != nullptr ? owner->object() : event->object();
        const int nRow = owner != nullptr ? owner->indexOfChild(face) : -1;
        if (event->type() == QAccessible::NameChanged)
            g_pRecorded->push_back({AccessibleEventKind::NameChanged, source, nRow});
        else if (event->type() == QAccessible::Alert)
            g_pRecorded->push_back({AccessibleEventKind::Alert, source, nRow});
    }
    if (g_previousHandler != nullptr)
        g_previousHandler(event);
}
} // namespace

bool AccessibleEvent::IsOf(const CWnd& wnd) const
{
    return nRow < 0 && source == GetQtWidget(&wnd);
}

AccessibleEventRecorder::AccessibleEventRecorder()
{
    static std::vector<AccessibleEvent> recorded;
    recorded.clear();
    g_pRecorded = &recorded;
    g_previousHandler = QAccessible::installUpdateHandler(&RecordAccessibleEvent);
}

AccessibleEventRecorder::~AccessibleEventRecorder()
{
    QAccessible::installUpdateHandler(g_previousHandler);
    g_pRecorded = nullptr;
}

bool AccessibleEventRecorder::Supported() const
{
    // Qt tells its events only while a screen reader listens on the platform's bus, which a
    // test program has not (the AT-SPI test, ProfileAtspiTest.py, hears them there).
    return QAccessible::isActive();
}

std::vector<AccessibleEvent> AccessibleEventRecorder::Take()
{
    ProcessEvents();
    std::vector<AccessibleEvent> events;
    if (g_pRecorded != nullptr)
        events.swap(*g_pRecorded);
    return events;
}

bool IsAccessibleAlert(const CWnd& wnd)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(GetQtWidget(&wnd));
    return face != nullptr && face->role() == QAccessible::AlertMessage;
}

std::optional<std::string> AccessibleRowName(const CWnd& list, int nRow)
{
    // Read from the row itself, as Qt's interface of a row reads it: Qt keeps the interfaces of
    // a list's rows in step with its rows only while assistive technology listens.
    auto* widget = qobject_cast<QListWidget*>(GetQtWidget(&list));
    QListWidgetItem* item = widget != nullptr ? widget->item(nRow) : nullptr;
    if (item == nullptr)
        return std::nullopt;
    const QVariant name = item->data(Qt::AccessibleTextRole);
    return (name.isValid() ? name.toString() : item->text()).toStdString();
}
