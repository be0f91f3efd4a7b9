#include "main/joblistview.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>

namespace kdo {

JobListView::JobListView(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("LV"));
    setColumnCount(4);
    setHeaderLabels({QStringLiteral("File Name"), QStringLiteral("Begin time - End time"), QStringLiteral("Time"),
                     QStringLiteral("Status")});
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
    QTreeWidget::drawRow(painter, option, index);
    // Grid lines under the row and after each column.
    painter->save();
    painter->setPen(palette().color(QPalette::Midlight));
    const QRect r = option.rect;
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    int x = -header()->offset();
    for (int column = 0; column < columnCount(); ++column) {
        x += columnWidth(column);
        painter->drawLine(x - 1, r.top(), x - 1, r.bottom());
    }
    painter->restore();
}

} // namespace kdo
