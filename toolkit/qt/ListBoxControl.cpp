// List boxes on Qt: the list widget, its rows, its default processing and its creation.
#include "Widgets.h"

#include "DialogTemplate.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cstring>

namespace
{
// A row's text drawn as the platform's list box draws it: a tab jumps to the next tab stop
// of a list with LBS_USETABSTOPS, and a list that takes no selection has no caret to show,
// so the row the keyboard is on is drawn like any other.
class RowDelegate final : public QStyledItemDelegate
{
public:
    RowDelegate(QObject* parent, bool bNoCaret) : QStyledItemDelegate(parent), m_bNoCaret(bNoCaret)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const auto* list = qobject_cast<const QListWidget*>(parent());
        WndCore* core = list != nullptr ? tk::CoreOfWidget(list) : nullptr;
        const QString text = index.data(Qt::DisplayRole).toString();
        if (core == nullptr || (core->style & LBS_USETABSTOPS) == 0 || !text.contains(u'\t'))
        {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem face(option);
        initStyleOption(&face, index);
        face.text.clear();
        QStyle* style = list->style();
        style->drawControl(QStyle::CE_ItemViewItem, &face, painter, list);

        const auto* part = tk::PartIf<tk::ListBoxRecord>(core);
        const std::vector<int> noStops;
        const std::vector<int>& stops = part != nullptr ? part->tabStops : noStops;
        const QFontMetrics metrics(face.font);
        const bool bSelected = (face.state & QStyle::State_Selected) != 0;
        painter->save();
        painter->setFont(face.font);
        painter->setPen(face.palette.color(bSelected ? QPalette::HighlightedText : QPalette::Text));
        const int left =
            face.rect.left() + style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
        int x = 0;
        const QStringList cells = text.split(u'\t');
        for (qsizetype i = 0; i < cells.size(); ++i)
        {
            if (i > 0)
                x = NextStop(stops, x, metrics.averageCharWidth());
            const QRect cell(left + x, face.rect.top(), face.rect.right() - left - x + 1,
                             face.rect.height());
            painter->drawText(cell, Qt::AlignTop | Qt::AlignLeft | Qt::TextSingleLine, cells[i]);
            x += metrics.horizontalAdvance(cells[i]);
        }
        painter->restore();
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (m_bNoCaret)
            option->state &= ~QStyle::State_HasFocus;
    }

private:
    // The first stop beyond x (pixels from the row's start). One stop repeats at its
    // distance, none gives one every 32 units; past the last of several, a character's room.
    static int NextStop(const std::vector<int>& stops, int x, int charWidth)
    {
        if (stops.size() <= 1)
        {
            const int step = std::max(1, DialogUnitsToPixelsX(stops.empty() ? 32 : stops[0]));
            return (x / step + 1) * step;
        }
        for (int stop : stops)
        {
            const int px = DialogUnitsToPixelsX(stop);
            if (px > x)
                return px;
        }
        return x + std::max(1, charWidth);
    }

    bool m_bNoCaret;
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
    case LB_GETCURSEL:
    {
        if ((core->style & LBS_NOSEL) != 0)
            return LB_ERR;
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? LB_ERR : list->row(selected.front());
    }
    case LB_SETCURSEL:
    {
        if ((core->style & LBS_NOSEL) != 0)
            return LB_ERR;
        auto* part = tk::PartIf<tk::ListBoxRecord>(core);
        if (part != nullptr)
            part->bSettingSelection = true;
        const bool bValid = index >= 0 && index < count;
        if (bValid)
        {
            list->setCurrentRow(static_cast<int>(index), QItemSelectionModel::ClearAndSelect);
            list->scrollToItem(list->item(static_cast<int>(index)));
        }
        else if (index == -1)
            list->clearSelection();
        if (part != nullptr)
            part->bSettingSelection = false;
        return bValid ? index : LB_ERR;
    }
    case LB_SETTABSTOPS:
    {
        auto* part = tk::PartIf<tk::ListBoxRecord>(core);
        if (part == nullptr)
            return FALSE;
        const auto* stops = reinterpret_cast<const int*>(lParam);
        const auto n = static_cast<std::size_t>(wParam);
        part->tabStops.assign(stops, stops + (stops != nullptr ? n : 0));
        list->viewport()->update();
        return TRUE;
    }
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
    list->setItemDelegate(new RowDelegate(list, (core->style & LBS_NOSEL) != 0));
    if ((core->style & LBS_NOTIFY) != 0 && (core->style & LBS_NOSEL) == 0)
    {
        // As the platform's list box: the user's changes of the selection are told, the
        // program's (LB_SETCURSEL) are not.
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                         [list]
                         {
                             WndCore* c = tk::CoreOfWidget(list);
                             const auto* part =
                                 c != nullptr ? tk::PartIf<tk::ListBoxRecord>(c) : nullptr;
                             if (part != nullptr && !part->bSettingSelection)
                                 tk::NotifyParent(c, LBN_SELCHANGE);
                         });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [list]
                         {
                             if (WndCore* c = tk::CoreOfWidget(list))
                                 tk::NotifyParent(c, LBN_DBLCLK);
                         });
    }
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
