#pragma once

#include <QColor>
#include <QPersistentModelIndex>
#include <QTreeWidget>

#include <functional>
#include <optional>

namespace kdo {

// The job list control LV: a read-only report of rows with four columns, whole-row and multiple
// selection, grid lines, no sorting, no border. It tells of mouse presses and completed clicks
// anywhere in the list (below the last row too) and asks for each row's background before
// painting it. Rows are as tall as the font needs; a cell or column title cut off by its column
// shows its whole text as a tool tip. Only the list in focus has a current cell (screen readers take
// it for the focused one); the list keeps its place for when the focus comes back. GUI thread only.
class JobListView final : public QTreeWidget {
    Q_OBJECT
public:
    explicit JobListView(QWidget* parent);

    // The background of a row; nullopt leaves the list's own.
    void setRowBackground(std::function<std::optional<QColor>(int row)> rowBackground);

signals:
    void listPressed();
    // A left-button click, after the list has updated its selection.
    void listClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void putPlaceAside();

    std::function<std::optional<QColor>(int row)> m_rowBackground;
    QPersistentModelIndex m_place; // the current cell while the list is out of focus
};

} // namespace kdo
