// Buttons on Qt: push buttons, radio buttons, check boxes and group boxes, their widgets,
// their default processing and their creation.
#include "Widgets.h"

#include <QFontMetrics>
#include <QPainter>

namespace
{
// Buttons of the automatic radio kind clear the other automatic radio buttons of their group:
// the controls from the last one with WS_GROUP up to the next one with WS_GROUP.
void ClearRadioGroup(WndCore* core)
{
    WndCore* dialog = core->parent;
    // A button without a parent has no siblings to clear.
    if (dialog == nullptr)
        return;
    auto& siblings = dialog->children;
    auto it = std::find(siblings.begin(), siblings.end(), core);
    if (it == siblings.end())
        return;
    // The walk goes back to the nearest control with WS_GROUP, or to the first child when none has
    // it. With siblings A (WS_GROUP), B, C, D (WS_GROUP) and a click on C, it stops at A; the loop
    // below then clears A and B and ends at D.
    auto first = it;
    while (first != siblings.begin() && ((*first)->style & WS_GROUP) == 0)
        --first;
    for (auto other = first; other != siblings.end(); ++other)
    {
        // The first control usually carries WS_GROUP itself, so the flag ends the group only on a
        // later one.
        if (other != first && ((*other)->style & WS_GROUP) != 0)
            break;
        // Other kinds of control and plain BS_RADIOBUTTON buttons in the group keep their state.
        // BM_SETCHECK ends in setChecked, which emits no clicked signal, so the cleared buttons
        // send no BN_CLICKED.
        if (*other != core && (*other)->kind == WndKind::Button &&
            ((*other)->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
            tk::Dispatch(*other, BM_SETCHECK, BST_UNCHECKED, 0);
    }
}
} // namespace

// Qt calls this during a click, before it emits clicked, so the group is already settled when the
// parent gets BN_CLICKED. A BS_RADIOBUTTON keeps its state here: its click is still reported, and
// checking it is left to the program.
void tk::RadioButtonWidget::nextCheckState()
{
    WndCore* core = tk::CoreOfWidget(this);
    if (core == nullptr || (core->style & BS_TYPEMASK) != BS_AUTORADIOBUTTON)
        return;
    setChecked(true);
    ClearRadioGroup(core);
}

void tk::CheckBoxWidget::nextCheckState()
{
    WndCore* core = tk::CoreOfWidget(this);
    // Only the automatic kind toggles by itself; a BS_CHECKBOX click changes nothing but is still
    // reported.
    if (core != nullptr && (core->style & BS_TYPEMASK) == BS_AUTOCHECKBOX)
        QCheckBox::nextCheckState();
}

void tk::GroupBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    // The top line runs through the middle of the caption.
    const int top = metrics.height() / 2;
    // drawRect covers one pixel more than the width and height it is given, hence the reductions.
    // For a 100 by 50 box with top 8, the dark frame covers columns 0 to 98 and rows 8 to 48, and
    // the light one, shifted by one, ends at column 99 and row 49, the last pixels of the widget.
    const QRect frame(0, top, width() - 1, height() - top - 1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));

    // The title holds the caption without its mnemonic mark, so that Qt takes no shortcut of
    // its own for it; the letter is underlined from the window's text.
    const QString caption = title();
    if (caption.isEmpty())
        return;
    const WndCore* core = tk::CoreOfWidget(this);
    const QString marked = core != nullptr ? QString::fromStdString(core->text) : caption;
    // The width is measured without the mark, since the mark takes no room when drawn: a caption
    // 40 pixels wide gets a rectangle of 44.
    const QRect captionRect(6, 0, metrics.horizontalAdvance(caption) + 4, metrics.height());
    // Wipes the top line behind the caption, so it must come after the frame and before the text.
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic, marked);
}

std::optional<LRESULT> tk::ButtonProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* button = qobject_cast<QAbstractButton*>(core->widget.data());
    auto* group = qobject_cast<QGroupBox*>(core->widget.data());
    switch (message)
    {
    case WM_SETTEXT:
        // The stored text keeps its mnemonic mark, which the group box's painting reads back.
        core->text = tk::TextOfParam(lParam);
        if (button != nullptr)
            button->setText(QString::fromStdString(core->text));
        if (group != nullptr)
            group->setTitle(tk::WithoutMnemonic(QString::fromStdString(core->text)));
        return TRUE;
    case BM_SETCHECK:
        if (button != nullptr && button->isCheckable())
            button->setChecked(wParam != 0);
        // Runs for a clear as well as a set, so also for each button that ClearRadioGroup
        // unchecks.
        if (qobject_cast<QRadioButton*>(button) != nullptr)
            tk::KeepRadioGroupTabStop(core);
        return 0;
    case BM_GETCHECK:
        return button != nullptr && button->isCheckable() && button->isChecked() ? BST_CHECKED
                                                                                 : BST_UNCHECKED;
    case BM_CLICK:
        if (button != nullptr && button->isEnabled())
            button->click();
        return 0;
    default:
        return std::nullopt;
    }
}

QWidget* tk::CreateButtonWidget(WndCore* core, QWidget* client, Qt::FocusPolicy& clickFocus)
{
    const QString text = QString::fromStdString(core->text);
    const DWORD type = core->style & BS_TYPEMASK;
    QAbstractButton* button = nullptr;
    if (type == BS_GROUPBOX)
    {
        auto* group = new tk::GroupBoxWidget(client);
        group->setTitle(tk::WithoutMnemonic(text));
        // Clicks inside the frame must reach the controls there, which are siblings of the box and
        // not its children.
        group->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        // The box paints only its frame and caption; the area inside comes from this fill.
        group->setAutoFillBackground(true);
        clickFocus = Qt::NoFocus;
        return group;
    }
    if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)
    {
        auto* radio = new tk::RadioButtonWidget(client);
        // Qt's own exclusion would span all radio buttons of the same parent, across WS_GROUP
        // borders, and would refuse to uncheck the checked one, which ClearRadioGroup relies on.
        radio->setAutoExclusive(false);
        button = radio;
    }
    else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX)
    {
        button = new tk::CheckBoxWidget(client);
    }
    else
    {
        auto* push = new tk::PushButtonWidget(client);
        // Otherwise Qt could make a button in a dialog the default when it gets the focus; here
        // the style alone decides.
        push->setAutoDefault(false);
        push->setDefault(type == BS_DEFPUSHBUTTON);
        button = push;
    }
    button->setText(text);
    button->setAutoFillBackground(true);
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [button]
                     {
                         // The core is looked up at each click, not captured, so a widget that has
                         // none any more notifies nobody.
                         if (WndCore* c = CoreOfWidget(button))
                             NotifyParent(c, BN_CLICKED);
                     });
    return button;
}

namespace
{
void ButtonStyleChanged(WndCore* core)
{
    if (auto* push = qobject_cast<QPushButton*>(core->widget.data()))
        push->setDefault((core->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
}

// A group box's letter leads to the control it frames, as a caption's does.
tk::Mnemonic ButtonMnemonic(const WndCore* core)
{
    return tk::IsGroupBox(core) ? tk::Mnemonic::Label : tk::Mnemonic::Own;
}

DWORD ButtonType(const WndCore* core)
{
    // The low style bits mean other things for other kinds of window. Zero would not do as the
    // answer for them, because it is BS_PUSHBUTTON; all bits set matches no button type.
    return core->kind == WndKind::Button ? core->style & BS_TYPEMASK : ~DWORD{0};
}
} // namespace

bool tk::IsRadioButton(const WndCore* core)
{
    const DWORD type = ButtonType(core);
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool tk::IsGroupBox(const WndCore* core)
{
    return ButtonType(core) == BS_GROUPBOX;
}

bool tk::IsPushButton(const WndCore* core)
{
    const DWORD type = ButtonType(core);
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

bool tk::IsDefaultPushButton(const WndCore* core)
{
    return ButtonType(core) == BS_DEFPUSHBUTTON;
}

const tk::KindTraits tk::kButtonKind{.pfnCreateWidget = &CreateButtonWidget,
                                     .pfnInitWidget = nullptr,
                                     .pfnInitContent = nullptr,
                                     .pfnProc = &ButtonProc,
                                     .pfnStyleChanged = &ButtonStyleChanged,
                                     .bPaintsItself = true,
                                     .bTopLevel = false,
                                     .pfnMnemonic = &ButtonMnemonic,
                                     .pfnPreviewKey = nullptr,
                                     .bPaintsOwnFace = false};
