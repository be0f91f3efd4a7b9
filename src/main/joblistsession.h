#pragma once

#include "core/jobliststore.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

namespace kdo {

class Dialogs;
class JobList;
struct MainState;

// Keeps the job list across sessions: every change of the rows, their marks or their statuses is
// written to the job-list file, coalesced so that a long intake writes a few times rather than once
// per row; the first show offers to bring the rows back. Restored rows keep their marks and
// statuses, except that a row that was converting when the program ended comes back
// "Interrupted" and a row whose source is gone or has another size comes back "Missing". GUI
// thread only.
class JobListSession final : public QObject {
    Q_OBJECT
public:
    // The longest a change waits before it is written.
    static constexpr int kSaveDelayMs = 500;

    // `jobList`, `state` and `dialogs` must outlive the session.
    JobListSession(QObject* parent, JobList& jobList, MainState& state, Dialogs& dialogs, const QString& filePath);

    // At the first show: a file with rows asks whether to restore them (No discards the file); a
    // file that cannot be read is kept aside and the user is told so once.
    void restoreAtStart();
    // Runs `intake` now, or, while the restore question is open, once it is answered and the rows
    // are back: files handed over meanwhile follow the restored rows, in the order they came.
    void afterRestore(std::function<void()> intake);
    // Writes what has not been written yet and keeps the file as it now is for the rest of the
    // session: a batch that the close stops must not overwrite its rows' "Converting".
    void saveAtClose();
    // Writes the list now.
    void saveNow();

    const JobListStore& store() const { return m_store; }

private:
    void restore(const std::vector<StoredJob>& saved);
    JobStatus restoredStatus(const StoredJob& saved) const;
    void scheduleSave();
    std::vector<StoredJob> currentJobs();
    qint64 sourceSize(const QString& path);

    JobList& m_jobList;
    MainState& m_state;
    Dialogs& m_dialogs;
    JobListStore m_store;
    QTimer m_saveTimer;
    bool m_closed = false;
    bool m_writeFailed = false;
    bool m_asking = false;
    std::vector<std::function<void()>> m_waitingIntakes;
    // The size of each source when its row was made, so a later replacement shows.
    QHash<QString, qint64> m_sourceSizes;
};

} // namespace kdo
