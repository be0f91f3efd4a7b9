#include "main/joblistsession.h"

#include "core/jobstatus.h"
#include "main/joblist.h"
#include "core/mainstate.h"
#include "platform/dialogs.h"
#include "platform/filenames.h"

#include <QCoreApplication>
#include <QtDebug>

namespace kdo {

namespace {

QString restoreQuestion(std::size_t rows)
{
    return QCoreApplication::translate("kdo::JobListSession", "Restore the %n file(s) of your last session?", nullptr,
                                       int(rows));
}

QString damagedNotice(const QString& keptAs)
{
    return keptAs.isEmpty()
             ? QCoreApplication::translate("kdo::JobListSession",
                                           "The file list of your last session could not be read.")
             : QCoreApplication::translate("kdo::JobListSession",
                                           "The file list of your last session could not be read; it was kept as %1.")
                   .arg(keptAs);
}

} // namespace

JobListSession::JobListSession(QObject* parent, JobList& jobList, MainState& state, Dialogs& dialogs,
                               const QString& filePath)
    : QObject(parent)
    , m_jobList(jobList)
    , m_state(state)
    , m_dialogs(dialogs)
    , m_store(filePath)
{
    // The timer is not restarted by later changes, so a stream of changes is written every
    // kSaveDelayMs rather than only after it ends.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelayMs);
    connect(&m_saveTimer, &QTimer::timeout, this, &JobListSession::saveNow);
    connect(&m_jobList, &JobList::jobsChanged, this, &JobListSession::scheduleSave);
}

void JobListSession::restoreAtStart()
{
    const JobListStore::ReadResult saved = m_store.read();
    if (saved.damaged) {
        m_dialogs.messageBox(Dialogs::Icon::Information, tr("Information"), damagedNotice(saved.keptAs),
                             int(Dialogs::Button::Ok), Dialogs::Button::Ok);
        return;
    }
    if (saved.jobs.empty())
        return;
    m_asking = true;
    const Dialogs::Button answer = m_dialogs.messageBox(Dialogs::Icon::Question, tr("Confirm"),
                                                        restoreQuestion(saved.jobs.size()),
                                                        Dialogs::Button::Yes | Dialogs::Button::No,
                                                        Dialogs::Button::Yes);
    if (answer == Dialogs::Button::Yes)
        restore(saved.jobs);
    else
        m_store.discard();
    m_asking = false;
    // An intake may hand over more meanwhile; those wait behind the ones already waiting.
    while (!m_waitingIntakes.empty()) {
        const std::function<void()> intake = m_waitingIntakes.front();
        m_waitingIntakes.erase(m_waitingIntakes.begin());
        intake();
    }
}

void JobListSession::afterRestore(std::function<void()> intake)
{
    if (m_asking || !m_waitingIntakes.empty())
        m_waitingIntakes.push_back(std::move(intake));
    else
        intake();
}

// Rows are appended after any the list already has, up to its limit.
void JobListSession::restore(const std::vector<StoredJob>& saved)
{
    for (const StoredJob& stored : saved) {
        if (m_jobList.rowCount() >= kJobRowLimit)
            break;
        m_sourceSizes.insert(stored.job.sourcePath, stored.sourceSize);
        Timerec job = stored.job;
        job.status = restoredStatus(stored);
        m_jobList.restoreRow(job);
    }
    if (m_jobList.rowCount() == 0)
        return;
    m_jobList.selectRow(0);
    m_jobList.LVClick();
}

// A source that came back with its old size is usable again. Looked at by its name's bytes, which
// need not be UTF-8.
JobStatus JobListSession::restoredStatus(const StoredJob& saved) const
{
    const FileStatus source = fileStatus(saved.job.sourcePath);
    if (!source.isFile || source.size != saved.sourceSize)
        return JobStatus::Missing;
    switch (saved.job.status) {
    case JobStatus::Converting:
        return JobStatus::Interrupted;
    case JobStatus::Missing:
        return JobStatus::Ready;
    default:
        return saved.job.status;
    }
}

void JobListSession::scheduleSave()
{
    if (!m_closed && !m_saveTimer.isActive())
        m_saveTimer.start();
}

void JobListSession::saveAtClose()
{
    if (m_closed)
        return;
    saveNow();
    m_closed = true;
}

// A failed write is reported once in the log; the list itself stays usable.
void JobListSession::saveNow()
{
    m_saveTimer.stop();
    if (m_closed)
        return;
    if (m_store.write(currentJobs()) || m_writeFailed)
        return;
    m_writeFailed = true;
    qWarning("cannot write the job list to %s", qUtf8Printable(m_store.filePath()));
}

std::vector<StoredJob> JobListSession::currentJobs()
{
    std::vector<StoredJob> jobs;
    QHash<QString, qint64> sizes;
    for (int row = 0; row < m_jobList.rowCount(); ++row) {
        const Timerec& job = m_state.jobTable[std::size_t(row)];
        const qint64 size = sourceSize(job.sourcePath);
        sizes.insert(job.sourcePath, size);
        jobs.push_back(StoredJob{job, size});
    }
    // Sources no longer listed are forgotten, so a source added again is measured again.
    m_sourceSizes = std::move(sizes);
    return jobs;
}

qint64 JobListSession::sourceSize(const QString& path)
{
    const auto known = m_sourceSizes.constFind(path);
    if (known != m_sourceSizes.constEnd())
        return *known;
    const FileStatus status = fileStatus(path);
    return status.isFile ? status.size : 0;
}

} // namespace kdo
