// List boxes on Qt: the list widget, its rows, its default processing and its creation.
#include "Widgets.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cstring>

namespace
{
// The rows of a list that takes no selection: the list has no caret to show, so the row the
// keyboard is on is drawn like any other.
class NoCaretRowDelegate final : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->state &= ~QStyle::State_HasFocus;
    }
};

int InsertRow(WndCore* core, tk::ListBoxWidget* list, int index, const std::string& text)
{
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    // A row's text starts at the row's top, as text drawn into a rectangle does: centred, the
    // style's text line, a little taller than the row, would lose its top pixel row.
    item->setTextAlignment(Qt::AlignTop |
                           ((core->exStyle & WS_EX_RIGHT) != 0 ? Qt::AlignRight : Qt::AlignLeft));
    item->setSizeHint(QSize(0, list->RowHeight()));
    item->setFlags((core->style & LBS_NOSEL) != 0 ? Qt::ItemIsEnabled
                                                  : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    list->insertItem(index, item);
    return index;
}
} // namespace

tk::ListBoxWidget::ListBoxWidget(QWidget* parent) : QListWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
}

int tk::ListBoxWidget::RowHeight() const
{
    return QFontMetrics(font()).height();
}

void tk::ListBoxWidget::focusInEvent(QFocusEvent* event)
{
    if (!currentIndex().isValid() && m_nFocusRow >= 0 && m_nFocusRow < count())
        selectionModel()->setCurrentIndex(model()->index(m_nFocusRow, 0),
                                          QItemSelectionModel::NoUpdate);
    QListWidget::focusInEvent(event);
    // As the platform's focus cues: shown once the keyboard brought the focus, not for a click.
    const Qt::FocusReason reason = event->reason();
    m_bKeyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                       reason == Qt::ShortcutFocusReason;
    viewport()->update();
}

void tk::ListBoxWidget::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (!hasFocus() || !m_bKeyboardFocus)
        return;
    // Its rows cannot be chosen, so the focus shows as a dotted frame inside the border.
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

void tk::ListBoxWidget::focusOutEvent(QFocusEvent* event)
{
    QListWidget::focusOutEvent(event);
    m_nFocusRow = currentRow();
    selectionModel()->clearCurrentIndex();
    m_bKeyboardFocus = false;
    viewport()->update();
}

std::optional<LRESULT> tk::ListBoxProc(WndCore* core, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* list = static_cast<tk::ListBoxWidget*>(core->widget.data());
    if (list == nullptr)
        return std::nullopt;
    const int count = list->count();
    const auto index = static_cast<LONG_PTR>(wParam);
    // The list lays out its rows from the event loop; a full redraw of its dialog lays them
    // out first.
    if (message == LB_ADDSTRING || message == LB_INSERTSTRING || message == LB_DELETESTRING ||
        message == LB_RESETCONTENT)
        tk::NoteRowsChanged(core);
    switch (message)
    {
    case LB_ADDSTRING:
    {
        if (lParam == 0)
            return LB_ERR;
        const std::string text = tk::TextOfParam(lParam);
        int at = count;
        if ((core->style & LBS_SORT) != 0)
        {
            const QString key = QString::fromStdString(text);
            at = 0;
            while (at < count && list->item(at)->text().compare(key, Qt::CaseInsensitive) <= 0)
                ++at;
        }
        return InsertRow(core, list, at, text);
    }
    case LB_INSERTSTRING:
        if (lParam == 0 || index > count || index < -1)
            return LB_ERR;
        return InsertRow(core, list, index < 0 ? count : static_cast<int>(index),
                         tk::TextOfParam(lParam));
    case LB_DELETESTRING:
        if (index < 0 || index >= count)
            return LB_ERR;
        delete list->takeItem(static_cast<int>(index));
        return list->count();
    case LB_RESETCONTENT:
        list->clear();
        return 0;
    case LB_GETCOUNT:
        return count;
    case LB_GETTEXTLEN:
        if (index < 0 || index >= count)
            return LB_ERR;
        return static_cast<LRESULT>(tk::ToUtf8(list->item(static_cast<int>(index))->text()).size());
    case LB_GETTEXT:
    {
        if (index < 0 || index >= count || lParam == 0)
            return LB_ERR;
        // The caller's buffer holds at least LB_GETTEXTLEN + 1 bytes, as the message requires.
        const std::string text = tk::ToUtf8(list->item(static_cast<int>(index))->text());
        std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        return static_cast<LRESULT>(text.size());
    }
    default:
        return std::nullopt;
    }
}

QWidget* tk::CreateListBoxWidget(WndCore* core, QWidget* client)
{
    auto* list = new tk::ListBoxWidget(client);
    list->setSelectionMode((core->style & LBS_NOSEL) != 0 ? QAbstractItemView::NoSelection
                                                          : QAbstractItemView::SingleSelection);
    if ((core->style & LBS_NOSEL) != 0)
        list->setItemDelegate(new NoCaretRowDelegate(list));
    list->setFrameShape((core->style & WS_BORDER) != 0 ? QFrame::Box : QFrame::NoFrame);
    list->setFrameShadow(QFrame::Plain);
    list->setAutoFillBackground(true);
    return list;
}

const tk::KindTraits tk::kListBoxKind{
    .pfnCreateWidget = [](WndCore* core, QWidget* client, Qt::FocusPolicy&)
    { return CreateListBoxWidget(core, client); },
    .pfnInitWidget = nullptr,
    .pfnInitContent = nullptr,
    .pfnProc = &ListBoxProc,
    .pfnStyleChanged = nullptr,
    .bPaintsItself = true,
    .bTopLevel = false,
    .pfnMnemonic = nullptr,
    .pfnPreviewKey = nullptr,
    .bPaintsOwnFace = false};
