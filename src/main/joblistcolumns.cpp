#include "main/joblistcolumns.h"

#include "main/joblist.h"
#include "core/jobstatus.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QResizeEvent>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace kdo {

namespace {

constexpr int kNameColumn = 0;
constexpr JobStatus kStatuses[] = {JobStatus::Ready,      JobStatus::Playing,     JobStatus::Pause,
                                   JobStatus::Converting, JobStatus::Finish,      JobStatus::Failed,
                                   JobStatus::Missing,    JobStatus::Interrupted, JobStatus::Stopped};

// The status texts as the list shows them, in the user's language, a converting job's at its
// widest, and a stopping one's.
QStringList statusTexts()
{
    QStringList texts;
    for (JobStatus status : kStatuses)
        texts << QCoreApplication::translate("kdo::JobList", jobStatusKey(status).toLatin1().constData());
    texts << JobList::convertingText(100) << JobList::stoppingText();
    return texts;
}

} // namespace

JobListColumns::JobListColumns(QTreeWidget& list)
    : QObject(&list)
    , m_list(list)
    , m_viewport(list.viewport())
{
    m_viewport->installEventFilter(this);
}

void JobListColumns::fitAndFollow()
{
    const QString time = QStringLiteral("00:00:00");
    const int span = fittedWidth(1, {time + QStringLiteral(" - ") + time});
    const int length = fittedWidth(2, {time});
    const int status = fittedWidth(3, statusTexts());
    m_list.setColumnWidth(1, span);
    m_list.setColumnWidth(2, length);
    m_list.setColumnWidth(3, status);
    fillNameColumn();
    m_following = true;
}

QList<int> JobListColumns::widths() const
{
    QList<int> widths;
    for (int column = 0; column < m_list.columnCount(); ++column)
        widths << m_list.columnWidth(column);
    return widths;
}

void JobListColumns::restore(const QList<int>& widths)
{
    if (widths.size() != m_list.columnCount())
        return;
    for (int column = 0; column < m_list.columnCount(); ++column)
        m_list.setColumnWidth(column, widths[column]);
}

// The widest of the column's title and sample texts with the cell's margins on both sides.
int JobListColumns::fittedWidth(int column, const QStringList& samples) const
{
    const int margin = m_list.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, m_list.header());
    int widest = m_list.header()->fontMetrics().horizontalAdvance(m_list.headerItem()->text(column)) + 4 * margin;
    for (const QString& sample : samples)
        widest = std::max(widest, m_list.fontMetrics().horizontalAdvance(sample) + 4 * margin);
    return widest;
}

// The name column takes what the other columns leave of the list's visible width, so a list that was
// too narrow for them all (a scroll bar) fits again as soon as it has grown enough.
bool JobListColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && watched == m_viewport && m_following) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width() && resize->oldSize().width() > 0)
            fillNameColumn();
    }
    return QObject::eventFilter(watched, event);
}

void JobListColumns::fillNameColumn()
{
    int others = 0;
    for (int column = 0; column < m_list.columnCount(); ++column)
        if (column != kNameColumn)
            others += m_list.columnWidth(column);
    m_list.setColumnWidth(kNameColumn, std::max(kMinimumNameWidth, m_list.viewport()->width() - others));
}

} // namespace kdo
