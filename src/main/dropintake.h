#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QMimeData;
class QWidget;

namespace kdo {

struct MainState;

// Files and folders dropped on the main window (the job list and every other control pass their
// drops up to it) go to the job list's intake. While a batch runs a drag is refused, so no drop
// cursor shows. GUI thread only.
class DropIntake final : public QObject {
    Q_OBJECT
public:
    using Intake = std::function<void(const QStringList& paths)>;

    // Watches `window`, which then accepts drops; `state` must outlive this object.
    DropIntake(QWidget* window, const MainState& state, Intake intake);

    // The local paths among the dragged URLs, in their order.
    static QStringList localPaths(const QMimeData* data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool accepts(const QMimeData* data) const;

    const MainState& m_state;
    Intake m_intake;
};

} // namespace kdo
