/*
 * A flat, read-only, four-column job report. A private delegate sets each row's height and shows a
 * tool tip with the whole text of a cell its column cuts off; the header's event filter does the
 * same for column titles. drawRow paints the caller's per-row background first, then the standard
 * row, then the grid lines. The current cell exists only while the list has focus: putPlaceAside
 * parks it in m_place, and focusInEvent restores it. A press emits listPressed before Qt handles
 * it, and a left release emits listClicked after the selection has changed.
 */
#include "main/joblistview.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>

namespace kdo {

namespace {

// Shows `text` as a tool tip when it is wider than `room`; otherwise hides any tool tip.
void showToolTipWhenCut(const QHelpEvent* event, const QString& text, const QFontMetrics& metrics, int room,
                        QWidget* owner)
{
    if (metrics.horizontalAdvance(text) > room)
        QToolTip::showText(event->globalPos(), text, owner);
    else
        QToolTip::hideText();
}

// Rows as tall as the font needs with the grid line drawn under them, and the whole text of a cut
// cell (or the cell's own tool tip) as its tool tip.
class JobRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Reserves the text, one grid pixel and a gap above and below; a 16-pixel font gives at
        // least 16 + 1 + 2 = 19.
        size.setHeight(std::max(size.height(), option.fontMetrics.height() + kGridLineWidth + 2 * kTextGap));
        return size;
    }

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override
    {
        if (event->type() != QEvent::ToolTip || !index.isValid())
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        // A cell with a tool tip of its own (a failed job's reason) always shows it.
        const QString tip = index.data(Qt::ToolTipRole).toString();
        // The cell's own tool tip wins over the cut-text check, even when its text fits.
        if (!tip.isEmpty()) {
            QToolTip::showText(event->globalPos(), tip, view->viewport());
            return true;
        }
        QStyleOptionViewItem cell = option;
        // Fills the copy with this index's text and font so subElementRect measures the real text
        // area, not counting any icon.
        initStyleOption(&cell, index);
        const QStyle* style = view->style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
        // The room is the text rect less a margin on each side: a 100-pixel rect with a margin of
        // 3 leaves 94.
        showToolTipWhenCut(event, cell.text, cell.fontMetrics, textRect.width() - 2 * margin, view->viewport());
        return true;
    }

private:
    static constexpr int kGridLineWidth = 1;
    static constexpr int kTextGap = 1; // above and below the text
};

} // namespace

JobListView::JobListView(QWidget* parent)
    : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("LV"));
    setColumnCount(4);
    setHeaderLabels({tr("File Name"), tr("Begin time - End time"), tr("Time"), tr("Status")});
    const int widths[] = {105, 112, 58, 70};
    for (int column = 0; column < 4; ++column)
        setColumnWidth(column, widths[column]);
    header()->setSectionsClickable(false);
    header()->setSectionsMovable(false);
    header()->setStretchLastSection(false);
    setSortingEnabled(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFrameShape(QFrame::NoFrame);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setItemDelegate(new JobRowDelegate(this));
    // Tool tip events for titles arrive at the header's viewport, not at the header itself.
    header()->viewport()->installEventFilter(this);
}

// A column title cut by its width shows its whole text as a tool tip.
bool JobListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != header()->viewport() || event->type() != QEvent::ToolTip)
        return QTreeWidget::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int column = header()->logicalIndexAt(help->pos());
    // A point past the last section is not handled, so the header's own handling runs.
    if (column < 0)
        return false;
    const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    showToolTipWhenCut(help, headerItem()->text(column), header()->fontMetrics(),
                       header()->sectionSize(column) - 2 * margin, header()->viewport());
    return true;
}

void JobListView::setRowBackground(std::function<std::optional<QColor>(int row)> rowBackground)
{
    m_rowBackground = std::move(rowBackground);
    viewport()->update();
}

void JobListView::mousePressEvent(QMouseEvent* event)
{
    emit listPressed();
    QTreeWidget::mousePressEvent(event);
}

void JobListView::mouseReleaseEvent(QMouseEvent* event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        emit listClicked();
}

void JobListView::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (m_rowBackground) {
        if (const std::optional<QColor> colour = m_rowBackground(index.row()))
            painter->fillRect(option.rect, *colour);
    }
    // The base draws selection and text after the fill, so they stay on top of the custom
    // background.
    QTreeWidget::drawRow(painter, option, index);
    // Grid lines under the row and after each column.
    painter->save();
    painter->setPen(palette().color(QPalette::Midlight));
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    // Starting at minus the scroll offset keeps the lines on the column edges: with offset 20, the
    // first line lands at 105 - 20 - 1 = 84.
    int x = -header()->offset();
    for (int column = 0; column < columnCount(); ++column) {
        x += columnWidth(column);
        // Drawing at x - 1 keeps the line on the column's last pixel, inside its width.
        painter->drawLine(x - 1, r.top(), x - 1, r.bottom());
    }
    painter->restore();
}

void JobListView::focusInEvent(QFocusEvent* event)
{
    // Restores the parked place only if nothing became current meanwhile; NoUpdate leaves the
    // selection as it is.
    if (m_place.isValid() && !currentIndex().isValid())
        selectionModel()->setCurrentIndex(m_place, QItemSelectionModel::NoUpdate);
    // Always drops the parked place, so a later focus-out parks a fresh one.
    m_place = QPersistentModelIndex();
    QTreeWidget::focusInEvent(event);
}

void JobListView::focusOutEvent(QFocusEvent* event)
{
    QTreeWidget::focusOutEvent(event);
    // Runs after the base handler, so the current cell is cleared after Qt has finished its own
    // focus-out work.
    putPlaceAside();
}

void JobListView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeWidget::currentChanged(current, previous);
    // A cell made current from code while unfocused is parked at once; clearing the current index
    // calls this with an invalid index, so it does not loop.
    if (current.isValid() && !hasFocus())
        putPlaceAside();
}

void JobListView::putPlaceAside()
{
    if (!currentIndex().isValid())
        return;
    m_place = QPersistentModelIndex(currentIndex());
    // NoUpdate clears only the current index and keeps the selected rows.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

} // namespace kdo
