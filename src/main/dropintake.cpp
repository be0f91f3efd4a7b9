/*
 * Lets the main window take dragged files. An event filter on the window accepts a drag only while
 * no batch runs and the drag holds at least one local path. On a drop it hands those paths, in
 * their order, to the intake callback through a queued call.
 */
#include "main/dropintake.h"

#include "core/mainstate.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace kdo {

DropIntake::DropIntake(QWidget* window, const MainState& state, Intake intake)
    : QObject(window)
    , m_state(state)
    , m_intake(std::move(intake))
{
    // Without this the window gets no drag events for the filter to see.
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

QStringList DropIntake::localPaths(const QMimeData* data)
{
    QStringList paths;
    // Null data, or data without URLs, gives an empty list, which accepts treats as a refusal.
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    return paths;
}

bool DropIntake::accepts(const QMimeData* data) const
{
    return !m_state.converting && !localPaths(data).isEmpty();
}

bool DropIntake::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // One cast serves both cases, because a drag-enter event is a drag-move event. Returning
        // true keeps the event from the window's own handlers.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (accepts(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (!accepts(drop->mimeData())) {
            drop->ignore();
            return true;
        }
        const QStringList paths = localPaths(drop->mimeData());
        drop->acceptProposedAction();
        // The intake may ask questions; the file manager that dragged waits until the drop returns.
        QMetaObject::invokeMethod(
            this, [this, paths] { m_intake(paths); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace kdo
