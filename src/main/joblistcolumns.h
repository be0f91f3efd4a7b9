#pragma once

#include <QList>
#include <QObject>

class QTreeWidget;
class QWidget;

namespace kdo {

// The job list's column widths in a window that grows: the times and the status fit their longest
// texts, the file name takes the rest of the list's width whenever the list changes width, and the
// widths the user left come back at the next start. GUI thread only.
class JobListColumns final : public QObject {
    Q_OBJECT
public:
    // The file name never gets narrower than this when the list shrinks.
    static constexpr int kMinimumNameWidth = 80;

    // Watches `list`, which owns this object.
    explicit JobListColumns(QTreeWidget& list);

    // Fits the columns to their titles and texts at the list's present width, and from then on lets
    // the file name column follow the list's width.
    void fitAndFollow();
    QList<int> widths() const;
    // Widths kept from an earlier run; a list of another column count is ignored.
    void restore(const QList<int>& widths);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int fittedWidth(int column, const QStringList& samples) const;
    void fillNameColumn();

    QTreeWidget& m_list;
    // Kept, not asked of the list: its events arrive while the list is being destroyed too.
    QWidget* m_viewport;
    bool m_following = false;
};

} // namespace kdo
