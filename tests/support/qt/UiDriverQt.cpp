// The test driver's primitives on the Qt back end: Qt's own test input (QTest), which goes
// through the window system's event path, so modal blocking and disabled widgets apply as for a
// user.
#include "DriverPrimitives.h"
#include "UiDriver.h"

#include "CMenu.h"
#include "QtBridge.h"
#include "TestSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <map>

#include <sys/resource.h>

const char* BackEndName()
{
    return "qt";
}

bool IsWin32BackEnd()
{
    return false;
}

void* driver::PlatformWindow(const CWnd& wnd)
{
    return GetQtWidget(&wnd);
}

void driver::Pump(int ms)
{
    if (ms <= 0)
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // A nested loop, not qWait's polling, so that timers fire on time and nothing is spun.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

namespace
{
// The pending calls of After, each bound to an object of its own: deleting it drops the call.
std::map<unsigned, QObject*>& PendingCalls()
{
    static std::map<unsigned, QObject*> calls;
    return calls;
}
} // namespace

unsigned driver::After(int ms, void (*fn)(void*), void* context)
{
    static unsigned nLast = 0;
    const unsigned nTimer = ++nLast == 0 ? ++nLast : nLast;
    auto* owner = new QObject;
    PendingCalls().emplace(nTimer, owner);
    QTimer::singleShot(ms, owner,
                       [nTimer, fn, context]
                       {
                           const auto it = PendingCalls().find(nTimer);
                           if (it == PendingCalls().end())
                               return;
                           // Not deleted here: Qt is still delivering the call of its timer.
                           it->second->deleteLater();
                           PendingCalls().erase(it);
                           fn(context);
                       });
    return nTimer;
}

void driver::Cancel(unsigned nTimer)
{
    const auto it = PendingCalls().find(nTimer);
    if (it == PendingCalls().end())
        return;
    delete it->second;
    PendingCalls().erase(it);
}

bool driver::IsExposed(const CWnd& dlg)
{
    QWidget* top = GetQtTopLevel(&dlg);
    return top != nullptr && top->windowHandle() != nullptr && top->windowHandle()->isExposed();
}

bool driver::Activate(const CWnd& topLevel)
{
    QWidget* top = GetQtTopLevel(&topLevel);
    if (top == nullptr)
        return false;
    // A desktop's window manager activates a new window; a bare X server has none.
    if (top->isActiveWindow())
        return true;
    top->activateWindow();
    return QTest::qWaitForWindowActive(top, 2000);
}

void driver::Focus(const CWnd& wnd)
{
    const_cast<CWnd&>(wnd).SetFocus();
}

namespace
{
Qt::Key QtKey(driver::KeyCode key)
{
    switch (key)
    {
    case driver::KeyCode::Enter:
        return Qt::Key_Return;
    case driver::KeyCode::Escape:
        return Qt::Key_Escape;
    case driver::KeyCode::Tab:
        return Qt::Key_Tab;
    case driver::KeyCode::Backspace:
        return Qt::Key_Backspace;
    case driver::KeyCode::Delete:
        return Qt::Key_Delete;
    case driver::KeyCode::Left:
        return Qt::Key_Left;
    case driver::KeyCode::Right:
        return Qt::Key_Right;
    case driver::KeyCode::Home:
        return Qt::Key_Home;
    case driver::KeyCode::End:
        return Qt::Key_End;
    case driver::KeyCode::Up:
        return Qt::Key_Up;
    case driver::KeyCode::Down:
        return Qt::Key_Down;
    case driver::KeyCode::Space:
        return Qt::Key_Space;
    case driver::KeyCode::KeypadEnter:
        return Qt::Key_Enter;
    case driver::KeyCode::F1:
        return Qt::Key_F1;
    case driver::KeyCode::F4:
        return Qt::Key_F4;
    case driver::KeyCode::F10:
        return Qt::Key_F10;
    case driver::KeyCode::Alt:
        return Qt::Key_Alt;
    case driver::KeyCode::KeypadDecimal:
    case driver::KeyCode::Letter:
        break;
    }
    return Qt::Key_unknown;
}
} // namespace

void driver::Press(const CWnd& focused, const Stroke& stroke)
{
    QWidget* widget = GetQtWidget(&focused);
    if (widget == nullptr)
        return;
    Qt::KeyboardModifiers modifiers;
    if (stroke.ctrl)
        modifiers |= Qt::ControlModifier;
    if (stroke.shift)
        modifiers |= Qt::ShiftModifier;
    if (stroke.alt)
        modifiers |= Qt::AltModifier;
    switch (stroke.key)
    {
    case KeyCode::Letter:
        QTest::keyClick(widget, stroke.letter, modifiers);
        break;
    case KeyCode::KeypadDecimal:
        QTest::keyClick(widget, '.', modifiers | Qt::KeypadModifier);
        break;
    case KeyCode::KeypadEnter:
        QTest::keyClick(widget, Qt::Key_Enter, modifiers | Qt::KeypadModifier);
        break;
    case KeyCode::Tab:
        // Qt's keyboard gives Shift+Tab as a key of its own.
        QTest::keyClick(widget, stroke.shift ? Qt::Key_Backtab : Qt::Key_Tab, modifiers);
        break;
    case KeyCode::Alt:
        // As the window system gives it: the press carries its own modifier, the release none.
        QTest::keyPress(widget, Qt::Key_Alt, modifiers | Qt::AltModifier);
        QTest::keyRelease(widget, Qt::Key_Alt, modifiers);
        break;
    default:
        QTest::keyClick(widget, QtKey(stroke.key), modifiers);
        break;
    }
    ProcessEvents();
}

namespace
{
void TypeInto(QWidget* widget, const std::string& text)
{
    for (const char32_t c : QString::fromUtf8(text).toUcs4())
    {
        if (c < 0x80)
        {
            QTest::keyClick(widget, static_cast<char>(c));
            continue;
        }
        // A character beyond ASCII (U+066B, a user's decimal separator) as a keyboard of
        // its script gives it: its own text, and its upper case as the key code.
        const QString character = QString::fromUcs4(&c, 1);
        QTest::sendKeyEvent(QTest::Click, widget,
                            static_cast<Qt::Key>(character.toUpper().toUcs4().value(0)), character,
                            Qt::NoModifier);
    }
}
} // namespace

void driver::Type(const CWnd& focused, const std::string& text)
{
    if (QWidget* widget = GetQtWidget(&focused))
        TypeInto(widget, text);
    ProcessEvents();
}

void driver::ClickAt(const CWnd& wnd, int x, int y)
{
    if (QWidget* widget = GetQtWidget(&wnd))
        ClickAsTheUser(widget, QPoint(x, y));
    ProcessEvents();
}

void driver::DoubleClickAt(const CWnd& wnd, int x, int y)
{
    if (QWidget* widget = GetQtWidget(&wnd))
    {
        QWidget* top = widget->window();
        QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {},
                           widget->mapTo(top, QPoint(x, y)));
    }
    ProcessEvents();
}

void DropFiles(const CWnd& wnd, const std::vector<std::string>& paths)
{
    QWidget* widget = GetQtWidget(&wnd);
    if (widget == nullptr)
        return;
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls << QUrl::fromLocalFile(QString::fromStdString(path));
    data.setUrls(urls);
    // Qt hands a drag event up to the widget that accepts drops, as the window system's drag
    // does.
    const QPointF at = QRectF(widget->rect()).center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    if (enter.isAccepted())
    {
        QDropEvent drop(at, enter.dropAction(), &data, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &drop);
    }
    else
    {
        QDragLeaveEvent leave;
        QApplication::sendEvent(widget, &leave);
    }
    ProcessEvents();
}

void driver::SetClipboard(const std::string& text)
{
    QApplication::clipboard()->setText(QString::fromUtf8(text));
}

std::string driver::Text(const CWnd& wnd)
{
    QWidget* widget = GetQtWidget(&wnd);
    if (widget == nullptr)
        return {};
    if (QWidget* top = GetQtTopLevel(&wnd); top != nullptr && GetHwndOfWidget(top) == wnd.m_hWnd)
        return top->windowTitle().toStdString();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text().toStdString();
    // An edit of several lines shows its line ends, which the platform's text writes "\r\n".
    if (auto* lines = qobject_cast<QPlainTextEdit*>(widget))
        return lines->toPlainText().replace(u'\n', QStringLiteral("\r\n")).toStdString();
    // Qt holds some of these without the mark (a group box's title): the toolkit's text is
    // the one drawn with its mnemonic.
    if (DrawsMnemonic(wnd))
    {
        CString text;
        wnd.GetWindowText(text);
        return text;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text().toStdString();
    return widget->windowTitle().toStdString();
}

Pixels driver::GrabPixels(const CWnd& wnd, bool paintFirst)
{
    const QImage image = paintFirst ? GrabImage(wnd) : GrabScreen(wnd);
    Pixels pixels;
    pixels.cx = image.width();
    pixels.cy = image.height();
    pixels.rgb.reserve(static_cast<std::size_t>(pixels.cx) * pixels.cy);
    for (int y = 0; y < pixels.cy; ++y)
        for (int x = 0; x < pixels.cx; ++x)
            pixels.rgb.push_back(image.pixel(x, y) & 0xFFFFFF);
    return pixels;
}

void driver::WritePicture(const Pixels& pixels, const std::string& path)
{
    QImage image(pixels.cx, pixels.cy, QImage::Format_RGB32);
    for (int y = 0; y < pixels.cy; ++y)
        for (int x = 0; x < pixels.cx; ++x)
            image.setPixel(x, y, 0xFF000000u | pixels.At(x, y));
    const QString file = QString::fromStdString(path) + QStringLiteral(".png");
    QDir().mkpath(QFileInfo(file).path());
    image.save(file);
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

double PictureScale(const CWnd& wnd)
{
    QWidget* widget = GetQtWidget(&wnd);
    return widget != nullptr ? widget->devicePixelRatioF() : 1.0;
}

bool ChangeWindowDpi(const CWnd&, unsigned, const CRect&)
{
    return false;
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

void PressMenuKey(const CWnd& topLevel, MenuKey key)
{
    // An open drop-down has the keyboard; else the bar in its keyboard mode, else the focus.
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr)
    {
        QWidget* top = GetQtTopLevel(&topLevel);
        auto* bar = top != nullptr ? top->findChild<QMenuBar*>() : nullptr;
        target = bar != nullptr && bar->hasFocus() ? bar : QApplication::focusWidget();
    }
    if (target == nullptr)
        return;
    static constexpr Qt::Key kKeys[] = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left,
                                        Qt::Key_Right, Qt::Key_Return, Qt::Key_Escape};
    QTest::keyClick(target, kKeys[static_cast<int>(key)]);
    ProcessEvents();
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

UINT MenuItemShownCheck(const CWnd& wnd, UINT nID)
{
    QWidget* top = GetQtTopLevel(&wnd);
    CMenu* pMenu = wnd.GetMenu();
    auto* bar = top != nullptr ? top->findChild<QMenuBar*>() : nullptr;
    if (pMenu == nullptr || bar == nullptr)
        return static_cast<UINT>(-1);
    // The bar and its drop-downs show the menu's items in their order.
    const auto stateOf = [](const QAction* action)
    {
        const bool radio = action->actionGroup() != nullptr && action->actionGroup()->isExclusive();
        return (action->isChecked() ? MF_CHECKED : 0u) | (radio ? MFT_RADIOCHECK : 0u);
    };
    const std::vector<CMenu::Item>& items = pMenu->Items();
    const QList<QAction*> actions = bar->actions();
    for (std::size_t i = 0; i < items.size() && i < static_cast<std::size_t>(actions.size()); ++i)
    {
        const QAction* outer = actions[static_cast<qsizetype>(i)];
        if (items[i].pPopup == nullptr || outer->menu() == nullptr)
        {
            if ((items[i].nFlags & MF_SEPARATOR) == 0 && items[i].nID == nID)
                return stateOf(outer);
            continue;
        }
        const std::vector<CMenu::Item>& inner = items[i].pPopup->Items();
        const QList<QAction*> innerActions = outer->menu()->actions();
        for (std::size_t j = 0;
             j < inner.size() && j < static_cast<std::size_t>(innerActions.size()); ++j)
            if ((inner[j].nFlags & MF_SEPARATOR) == 0 && inner[j].nID == nID)
                return stateOf(innerActions[static_cast<qsizetype>(j)]);
    }
    return static_cast<UINT>(-1);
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
std::vector<driver::AccessibleNews>* g_pRecorded = nullptr;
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
            g_pRecorded->push_back({false, source, nRow});
        else if (event->type() == QAccessible::Alert)
            g_pRecorded->push_back({true, source, nRow});
    }
    if (g_previousHandler != nullptr)
        g_previousHandler(event);
}
} // namespace

void driver::StartAccessibleEvents()
{
    static std::vector<driver::AccessibleNews> recorded;
    recorded.clear();
    g_pRecorded = &recorded;
    g_previousHandler = QAccessible::installUpdateHandler(&RecordAccessibleEvent);
}

void driver::StopAccessibleEvents()
{
    QAccessible::installUpdateHandler(g_previousHandler);
    g_pRecorded = nullptr;
}

bool driver::AccessibleEventsTold()
{
    // Qt tells its events only while a screen reader listens on the platform's bus, which a
    // test program has not (the AT-SPI test, ProfileAtspiTest.py, hears them there).
    return QAccessible::isActive();
}

std::vector<driver::AccessibleNews> driver::TakeAccessibleEvents()
{
    std::vector<AccessibleNews> events;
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

// --- The platform's message boxes and file dialogs: Qt's own widgets, answered through them

namespace
{
int BoxButtonId(QMessageBox::StandardButton button)
{
    switch (button)
    {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        return IDOK;
    }
}
} // namespace

void driver::ReadMessageBox(void* pBox, std::string& text, std::string& caption,
                            std::vector<BoxButton>& buttons)
{
    auto* box = static_cast<QMessageBox*>(pBox);
    text = box->text().toStdString();
    caption = box->windowTitle().toStdString();
    buttons.clear();
    // The order the box shows them in, left to right.
    QList<QAbstractButton*> shown = box->buttons();
    std::sort(shown.begin(), shown.end(),
              [](QAbstractButton* a, QAbstractButton* b)
              { return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x(); });
    for (QAbstractButton* button : shown)
        buttons.push_back({button->text().toStdString(), BoxButtonId(box->standardButton(button))});
}

void driver::PressBoxButton(void* pBox, int nId)
{
    auto* box = static_cast<QMessageBox*>(pBox);
    for (QAbstractButton* button : box->buttons())
    {
        if (BoxButtonId(box->standardButton(button)) == nId)
        {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
}

void driver::PressInBox(void* pBox, const Stroke& stroke)
{
    auto* box = static_cast<QWidget*>(pBox);
    // A mnemonic is a shortcut of the active window: the box is active once it runs.
    if (QApplication::activeWindow() != box)
    {
        box->activateWindow();
        (void)QTest::qWaitForWindowActive(box, 2000);
    }
    QWidget* focused = box->focusWidget() != nullptr ? box->focusWidget() : box;
    Qt::KeyboardModifiers modifiers;
    if (stroke.alt)
        modifiers |= Qt::AltModifier;
    if (stroke.shift)
        modifiers |= Qt::ShiftModifier;
    if (stroke.key == KeyCode::Letter)
        QTest::keyClick(focused, stroke.letter, modifiers);
    else
        QTest::keyClick(focused, QtKey(stroke.key), modifiers);
}

std::string driver::FileDialogCaption(void* pDialog)
{
    return static_cast<QWidget*>(pDialog)->windowTitle().toStdString();
}

void driver::AnswerFileDialogWith(void* pDialog, const std::string* pPath)
{
    auto* dialog = static_cast<QFileDialog*>(pDialog);
    if (pPath == nullptr)
    {
        QWidget* focused = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
        QTest::keyClick(focused, Qt::Key_Escape);
        return;
    }
    // The name field of Qt's own dialog; a native one has none to type into.
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (name == nullptr)
    {
        dialog->selectFile(QString::fromStdString(*pPath));
        QMetaObject::invokeMethod(dialog, "accept");
        return;
    }
    // The user goes to the folder, then types the name: typed with its folder, the name field
    // would go into each folder as its separator is typed.
    const QFileInfo file(QString::fromStdString(*pPath));
    dialog->setDirectory(file.absolutePath());
    QCoreApplication::processEvents();
    name->setFocus(Qt::OtherFocusReason);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    TypeInto(name, file.fileName().toStdString());
    QTest::keyClick(name, Qt::Key_Return);
}

namespace
{
// Chooses Qt's own PDF printer, the last of the dialog's printers, and types the path into its
// file field as the user does.
void PrintToFile(QDialog* dialog, const std::string& path)
{
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (printers == nullptr || name == nullptr)
        return;
    if (printers->count() > 0 && printers->currentIndex() != printers->count() - 1)
    {
        printers->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(printers, Qt::Key_End);
        QCoreApplication::processEvents();
    }
    name->setFocus(Qt::OtherFocusReason);
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    TypeInto(name, path);
}

QAbstractButton* ButtonOfRole(QDialog* dialog, QDialogButtonBox::ButtonRole role)
{
    for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
    {
        for (QAbstractButton* button : box->buttons())
        {
            if (box->buttonRole(button) == role && button->isVisible())
                return button;
        }
    }
    return nullptr;
}
} // namespace

void driver::AnswerPrintDialogWith(void* pDialog, bool bPreview, const std::string* pPath)
{
    auto* dialog = static_cast<QDialog*>(pDialog);
    if (pPath == nullptr)
    {
        QWidget* focused = dialog->focusWidget() != nullptr ? dialog->focusWidget() : dialog;
        QTest::keyClick(focused, Qt::Key_Escape);
        return;
    }
    if (bPreview)
    {
        // The tool button of the preview's Print, found by its text in the language Qt speaks;
        // its print dialog opens inside the click, announced to the driver as any print dialog.
        const QString print = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        QPointer<QDialog> guard(dialog);
        bool bPressed = false;
        for (QToolButton* button : dialog->findChildren<QToolButton*>())
        {
            if (!bPressed && button->defaultAction() != nullptr &&
                button->defaultAction()->text() == print)
            {
                QTest::mouseClick(button, Qt::LeftButton);
                bPressed = true;
            }
        }
        // A print dialog cancelled leaves the preview open, which no answer could reach: the
        // user closes it then.
        if (guard && guard->isVisible())
            QTest::keyClick(guard->focusWidget() != nullptr ? guard->focusWidget() : guard.data(),
                            Qt::Key_Escape);
        return;
    }
    PrintToFile(dialog, *pPath);
    if (QAbstractButton* button = ButtonOfRole(dialog, QDialogButtonBox::AcceptRole))
        QTest::mouseClick(button, Qt::LeftButton);
}

bool driver::StillOpen(void* pDialog)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
    {
        if (widget == pDialog)
            return widget->isVisible();
    }
    return false;
}

void driver::ForceClose(void* pDialog)
{
    // What the dialog opened over itself (a warning of Qt's file dialog) goes first.
    for (int i = 0; i < 5 && StillOpen(pDialog); ++i)
    {
        if (QWidget* modal = QApplication::activeModalWidget())
            QMetaObject::invokeMethod(modal, "reject");
        else
            QMetaObject::invokeMethod(static_cast<QWidget*>(pDialog), "reject");
        QCoreApplication::processEvents();
    }
}
