// A dialog window on Qt: its frame, its client area with the controls of its template, and its
// modal run.
#include "CDialog.h"
#include "CRect.h"
#include "CWinApp.h"
#include "Resources.h"
#include "Widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

// Builds the window in a fixed order: core, frame, client area, font, system menu, controls. It
// then sends WM_INITDIALOG, places the frame and shows it only if it is modeless; a modal one is
// shown by RunModalLoop. Returns nullptr when there is no QApplication, or when the window did not
// survive WM_INITDIALOG.
HWND tk::CreateDialogWindow(const DialogTemplate& dialogTemplate, HWND hOwner, bool bModal,
                            CWnd* pDialog)
{
    if (qApp == nullptr)
        return nullptr;
    const DialogTemplate* t = &dialogTemplate;
    WndCore* owner = hOwner;
    WndCore* core = CreateWindowCore(WndKind::Dialog, nullptr);
    DialogRecord& dialog = Part<DialogRecord>(core);
    core->owner = owner;
    // WS_VISIBLE is held back until the frame is really shown, either at the end of this function
    // or in RunModalLoop.
    core->style = t->style & ~WS_VISIBLE;
    core->exStyle = t->exStyle;
    core->text = t->caption != nullptr ? t->caption : "";
    dialog.bModal = bModal;
    core->pWnd = pDialog;
    // The handle must be in place before the first message, since the WM_INITDIALOG handler may
    // already work through m_hWnd.
    pDialog->m_hWnd = core;

    auto* frame = new tk::DialogFrameWidget(owner != nullptr ? owner->frame.data() : nullptr);
    core->frame = frame;
    // Frame and client area both lead to the same core, so the event handlers of either can find
    // it with CoreOfWidget.
    SetWidgetCore(frame, core);
    // CustomizeWindowHint drops Qt's default title bar buttons; only those that the template's
    // styles ask for are added back.
    Qt::WindowFlags flags = (owner != nullptr ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                            Qt::WindowTitleHint;
    if ((t->style & WS_SYSMENU) != 0)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if ((t->style & WS_MINIMIZEBOX) != 0)
        flags |= Qt::WindowMinimizeButtonHint;
    if ((t->style & WS_MAXIMIZEBOX) != 0)
        flags |= Qt::WindowMaximizeButtonHint;
    frame->setWindowFlags(flags);
    frame->setWindowTitle(QString::fromStdString(core->text));
    frame->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Added to the layout before the client area, the bar sits above it and takes nothing from the
    // client height the template asks for.
    if (const MenuTemplate* menu = t->menuId != 0 ? FindMenuResource(t->menuId) : nullptr)
        AddMenuBar(core, layout, *menu);
    auto* client = new tk::ClientWidget(frame);
    core->widget = client;
    SetWidgetCore(client, core);
    WatchKeys(client);
    layout->addWidget(client);
    const QSize clientSize(DialogUnitsToPixelsX(t->cx), DialogUnitsToPixelsY(t->cy));
    if ((t->style & WS_THICKFRAME) != 0)
        client->resize(clientSize);
    else
    {
        // The fixed client and the layout's constraint give the frame equal minimum and maximum
        // sizes, which changeEvent takes as the sign of a window that cannot grow.
        client->setFixedSize(clientSize);
        layout->setSizeConstraint(QLayout::SetFixedSize);
    }

    LOGFONT lf{};
    const bool bOwnFont = (t->style & DS_SETFONT) != 0 && t->fontFace != nullptr;
    // Points become pixels at 96 per inch, negative to ask for character height rather than cell
    // height: 8 points give MulDiv(8, 96, 72) = 11, so lfHeight is -11.
    lf.lfHeight = -MulDiv(bOwnFont ? t->pointSize : 8, 96, 72);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    // The structure starts zeroed and at most LF_FACESIZE - 1 characters are copied, so a face
    // name that is too long is cut but still terminated.
    std::strncpy(lf.lfFaceName, bOwnFont ? t->fontFace : "MS Sans Serif", LF_FACESIZE - 1);
    dialog.hOwnedFont = CreateFontIndirect(&lf);
    core->hFont = dialog.hOwnedFont;
    if (GdiObject* font = CheckObject(dialog.hOwnedFont, OBJ_FONT))
        client->setFont(font->font);

    if ((t->style & WS_SYSMENU) != 0)
    {
        dialog.pSysMenu = std::make_unique<CMenu>();
        ResetSystemMenu(core);
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Space), frame);
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, frame, [core] { ShowSystemMenu(core); });
    }

    // Qt's own focus chain follows the template too; Tab itself goes through
    // focusNextPrevChild, which reads the tab stops as they are at the time.
    QWidget* previous = nullptr;
    for (const DialogItemTemplate& item : t->items)
    {
        WndCore* child = CreateControl(core, item);
        if (previous != nullptr)
            QWidget::setTabOrder(previous, child->widget);
        previous = child->widget;
    }
    WndCore* firstTab = NextTabStop(core, nullptr, true);
    // Group boxes go beneath their siblings, so that they neither cover the controls they surround
    // nor take their mouse clicks. Only Qt's stacking changes, not the order of core->children.
    for (WndCore* child : core->children)
    {
        if (IsGroupBox(child))
            child->widget->lower();
    }

    HoldWindows hold;
    // The handler is told which control would get the focus. A result of 0 means that it has set
    // the focus itself; DialogProc's own answer, TRUE, leaves that to the code below.
    const LRESULT focusDefault =
        Dispatch(core, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstTab), 0);
    // The handler may have destroyed the window, so this test comes before any further use of
    // core.
    if (!IsLiveWindow(core))
        return nullptr;
    // The tab stop is looked up afresh, because the handler may have changed the controls since
    // firstTab was found.
    if (focusDefault != 0)
        FocusFromKeyboard(NextTabStop(core, nullptr, true), Qt::TabFocusReason);
    // Placing waits until after WM_INITDIALOG, so that the size it centres includes what the
    // handler changed.
    PlaceDialog(core, *t);
    // A handler that already called EndDialog has set bEnded, and its window is then never shown.
    if (!bModal && (t->style & WS_VISIBLE) != 0 && !dialog.bEnded)
    {
        core->style |= WS_VISIBLE;
        frame->show();
    }
    return core;
}

// Shows the dialog and returns once it has ended; the result stays in the record's nResult. A
// dialog that ended during WM_INITDIALOG skips the run, and only the owner's activation is left to
// do.
void tk::RunModalLoop(HWND hDlg)
{
    WndCore* core = hDlg;
    if (!IsLiveWindow(core))
        return;
    WndCore* owner = core->owner;
    auto* part = PartIf<DialogRecord>(core);
    if (part != nullptr && !part->bEnded && core->frame)
    {
        ModalStack().push_back(core);
        core->style |= WS_VISIBLE;
        if (owner != nullptr)
        {
            core->frame->setModal(true);
            core->frame->exec();
        }
        else
        {
            // Without an owner there is no window to keep the user from, so the window system
            // sees a normal top-level window rather than one modal to the whole application.
            QPointer<QDialog> frame = core->frame.data();
            // The loop also quits on destroyed, as a frame deleted during the run might never emit
            // finished.
            QEventLoop loop;
            QObject::connect(frame, &QDialog::finished, &loop, &QEventLoop::quit);
            QObject::connect(frame, &QObject::destroyed, &loop, &QEventLoop::quit);
            frame->show();
            // As a modal run would: the new window takes the keyboard, also where no window
            // manager hands it over.
            if (frame)
                frame->activateWindow();
            // Showing and activating already send messages, whose handlers may end or destroy the
            // dialog. A finished signal emitted before exec is lost on the loop, which would then
            // wait for good; hence the test.
            if (frame && frame->isVisible())
                loop.exec(QEventLoop::DialogExec);
        }
        auto& stack = ModalStack();
        // Removed by value rather than popped, so entries of other runs stay whatever the order
        // they end in. The pointer is only compared, as the window may be gone by now.
        stack.erase(std::remove(stack.begin(), stack.end(), core), stack.end());
    }
    // The owner takes the activation back, as it would from the window manager.
    if (owner != nullptr && IsLiveWindow(owner) && owner->frame && owner->frame->isVisible())
        owner->frame->activateWindow();
}

// Ends the dialog without destroying it. The flag and the result are stored first, so they hold
// even if the frame is not yet visible; for a visible frame, done() then hides it and emits
// finished, which ends the modal run.
void tk::EndDialog(HWND hDlg, int nResult)
{
    if (!IsLiveWindow(hDlg))
        return;
    WndCore* core = hDlg;
    if (auto* part = PartIf<DialogRecord>(core))
    {
        part->bEnded = true;
        part->nResult = nResult;
    }
    if (core->frame && core->frame->isVisible())
        core->frame->QDialog::done(nResult);
    core->style &= ~WS_VISIBLE;
}

void tk::ClientWidget::paintEvent(QPaintEvent* event)
{
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::PaintDialog(core, event->region());
    else
        FillBackground(this, event->region());
}

tk::DialogFrameWidget::DialogFrameWidget(QWidget* parent) : QDialog(parent) {}

// Does not call the base class, which would hide the dialog. The request becomes an IDCANCEL
// command, and the window stays open until its handler calls EndDialog; accept does the same with
// IDOK.
void tk::DialogFrameWidget::reject()
{
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

void tk::DialogFrameWidget::accept()
{
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

bool tk::DialogFrameWidget::event(QEvent* event)
{
    WndCore* core = tk::CoreOfWidget(this);
    if (core != nullptr &&
        (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
    {
        const UINT state = event->type() == QEvent::WindowActivate ? WA_ACTIVE : WA_INACTIVE;
        // The low word carries the new state, the high word whether the window is minimised. Qt's
        // own handling follows afterwards.
        tk::Dispatch(core, WM_ACTIVATE, MAKEWPARAM(state, isMinimized() ? 1 : 0), 0);
    }
    return QDialog::event(event);
}

void tk::DialogFrameWidget::keyPressEvent(QKeyEvent* event)
{
    WndCore* core = tk::CoreOfWidget(this);
    // Shift and the keypad flag are left out of the mask, so Enter on the keypad still counts as
    // plain.
    const bool bPlain =
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
    if (core == nullptr || !bPlain)
    {
        QDialog::keyPressEvent(event);
        return;
    }
    tk::HoldWindows hold;
    switch (event->key())
    {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    {
        event->accept();
        // The focused push button comes first, then the first default push button among the
        // children, and IDOK only if there is neither. With the focus in an edit and a default
        // button of id 5, Return sends command 5.
        WndCore* target = nullptr;
        if (WndCore* focus = tk::CoreOfWidget(QApplication::focusWidget());
            focus != nullptr && tk::IsPushButton(focus))
            target = focus;
        for (WndCore* child : core->children)
        {
            if (target == nullptr && tk::IsDefaultPushButton(child))
                target = child;
        }
        if (target == nullptr)
        {
            tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
        // A hidden or disabled target swallows the key; there is no falling back to IDOK.
        if (target->widget && target->widget->isVisible() && target->widget->isEnabled())
            tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(target->id), BN_CLICKED),
                         reinterpret_cast<LPARAM>(target));
        return;
    }
    case Qt::Key_Escape:
        event->accept();
        tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void tk::DialogFrameWidget::closeEvent(QCloseEvent* event)
{
    WndCore* core = tk::CoreOfWidget(this);
    if (core == nullptr)
    {
        event->accept();
        return;
    }
    // The close box is a system command; the dialog decides whether it closes.
    event->ignore();
    tk::Dispatch(core, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void tk::DialogFrameWidget::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::Dispatch(core, WM_SHOWWINDOW, TRUE, 0);
}

void tk::DialogFrameWidget::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (WndCore* core = tk::CoreOfWidget(this))
        tk::Dispatch(core, WM_SHOWWINDOW, FALSE, 0);
}

void tk::DialogFrameWidget::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // A window of fixed size has no larger state: the window system's maximise or full
    // screen, offered or not, would only set the same window in an empty screen.
    const Qt::WindowStates larger = Qt::WindowMaximized | Qt::WindowFullScreen;
    if ((windowState() & larger) != 0 && minimumSize() == maximumSize())
    {
        // This sends a new state change without the larger states, and that one goes on to the
        // minimise check below.
        setWindowState(windowState() & ~larger);
        return;
    }
    // Minimised, the window paints its icon, restored its client area: either change makes
    // the whole client area invalid, as the window manager would, since Qt may otherwise show
    // the kept picture of the other state without painting.
    WndCore* core = tk::CoreOfWidget(this);
    const bool bWasMinimised = (change->oldState() & Qt::WindowMinimized) != 0;
    if (core != nullptr && bWasMinimised != isMinimized())
        tk::Invalidate(core, true);
}

// The dialog's default answers to messages. An empty result passes the message on to the common
// handling; a value ends it here.
std::optional<LRESULT> tk::DialogProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETTEXT:
        return std::nullopt; // the common part stores it; the title follows below
    case WM_ERASEBKGND:
    {
        // Without a client widget the rectangle stays empty and nothing is filled.
        CRect rc;
        if (core->widget)
            rc.SetRect(0, 0, core->widget->width(), core->widget->height());
        FillRect(reinterpret_cast<HDC>(wParam), &rc, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    // Closing becomes the same IDCANCEL command as Escape, so one handler decides for both.
    case WM_CLOSE:
        tk::Dispatch(core, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case WM_INITDIALOG:
        return TRUE;
    // wParam is taken as a control's handle only when lParam is not 0, and the focus moves only to
    // a live direct child of this dialog.
    case WM_NEXTDLGCTL:
        if (lParam != 0)
            if (WndCore* control = reinterpret_cast<WndCore*>(wParam);
                IsLiveWindow(control) && control->parent == core)
                FocusFromKeyboard(control, Qt::TabFocusReason);
        return 0;
    // The text background and the returned brush share one colour, so no box shows behind a
    // label's text.
    case WM_CTLCOLORSTATIC:
    {
        HDC hdc = reinterpret_cast<HDC>(wParam);
        ::SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        ::SetBkColor(hdc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    default:
        return std::nullopt;
    }
}

// There is no function to create the widget, because CreateDialogWindow makes the frame and the
// client area itself.
const tk::KindTraits tk::kDialogKind{.pfnCreateWidget = nullptr,
                                     .pfnInitWidget = nullptr,
                                     .pfnInitContent = nullptr,
                                     .pfnProc = &DialogProc,
                                     .pfnStyleChanged = nullptr,
                                     .bPaintsItself = false,
                                     .bTopLevel = true,
                                     .pfnMnemonic = nullptr,
                                     .pfnPreviewKey = nullptr,
                                     .bPaintsOwnFace = false};
