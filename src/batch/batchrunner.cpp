#include "batch/batchrunner.h"

#include "batch/batchreport.h"
#include "batch/batchworker.h"
#include "main/intakerules.h"
#include "platform/filenames.h"
#include "settings/outputformats.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

// The updating line is drawn at most this often.
constexpr qint64 kDrawInterval = 250;
// The time left is shown once the batch has run this long.
constexpr qint64 kEstimateAfter = 3000;

double spanSeconds(double sourceSeconds, const std::optional<double>& begin, const std::optional<double>& end)
{
    const double last = end ? std::min(*end, sourceSeconds) : sourceSeconds;
    return std::max(0.0, last - begin.value_or(0.0));
}

} // namespace

BatchRunner::BatchRunner(const BatchSettings& settings, int workers, BatchReport& report, JobLog log)
    : m_settings(settings)
    , m_report(report)
{
    qRegisterMetaType<kdo::BatchJob>();
    qRegisterMetaType<kdo::BatchJobOutcome>();
    for (int i = 0; i < workers; ++i) {
        auto worker = std::make_unique<Worker>();
        worker->thread = new QThread(this);
        worker->worker = std::make_unique<BatchWorker>(m_settings, BatchWorker::ReaderFactory{}, log);
        worker->worker->moveToThread(worker->thread);
        Worker* place = worker.get();
        connect(worker->worker.get(), &BatchWorker::finished, this,
                [this, place](const BatchJobOutcome& outcome) { jobFinished(*place, outcome); });
        connect(worker->worker.get(), &BatchWorker::progressed, this, &BatchRunner::jobProgressed);
        connect(worker->worker.get(), &BatchWorker::warned, this,
                [this](const QString& text) { m_report.warning(text); });
        worker->thread->start();
        m_workers.push_back(std::move(worker));
    }
}

BatchRunner::~BatchRunner()
{
    for (const auto& worker : m_workers) {
        BatchWorker* w = worker->worker.get();
        QMetaObject::invokeMethod(
            w, [w] { w->shutdown(); }, Qt::BlockingQueuedConnection);
        worker->thread->quit();
        worker->thread->wait();
    }
}

void BatchRunner::run(const Plan& plan, const std::vector<BatchSource>& sources)
{
    m_plan = plan;
    m_pending.assign(sources.begin(), sources.end());
    for (const BatchSource& source : sources)
        m_totalWeight += spanSeconds(source.seconds, plan.begin, plan.end);
    m_clock.start();
    m_lastDrawn.start();
    QEventLoop loop;
    m_loop = &loop;
    for (const auto& worker : m_workers)
        startNext(*worker);
    if (!idle())
        loop.exec();
    m_loop = nullptr;
    m_report.finish();
}

void BatchRunner::stop()
{
    if (m_stopping)
        return;
    m_stopping = true;
    m_pending.clear();
    for (const auto& worker : m_workers) {
        BatchWorker* w = worker->worker.get();
        QMetaObject::invokeMethod(
            w, [w] { w->stop(); }, Qt::QueuedConnection);
    }
    if (m_loop && idle())
        m_loop->quit();
}

bool BatchRunner::idle() const
{
    return std::none_of(m_workers.begin(), m_workers.end(), [](const auto& worker) { return worker->busy; });
}

// Skipped sources and those without a free name end here; the next one with a name goes to the worker.
void BatchRunner::startNext(Worker& worker)
{
    const QString ext = QString::fromLatin1(outputFormatInfo(m_settings.format)->extension);
    while (!m_stopping && !m_pending.empty()) {
        const BatchSource source = m_pending.front();
        m_pending.pop_front();
        const QString caption = fileCaption(QFileInfo(source.path).fileName());
        Running running{BatchJob{int(m_jobs.size()), source.path, {}, m_plan.begin, m_plan.end},
                        spanSeconds(source.seconds, m_plan.begin, m_plan.end), 0};
        m_jobs.push_back(running);
        BatchJobOutcome outcome;
        outcome.id = running.job.id;
        const QString plain = m_plan.outputFolder + caption + ext;
        if (m_plan.skipExisting && fileExists(plain)) {
            outcome.status = BatchJobOutcome::Status::Skipped;
            outcome.reason = QStringLiteral("Its output is already in the output folder.");
            endJob(outcome);
            continue;
        }
        m_jobs.back().job.output = m_reservation.reserve(m_plan.outputFolder, caption, ext);
        if (m_jobs.back().job.output.isEmpty()) {
            outcome.kind = FailureKind::NoFreeName;
            outcome.reason = QStringLiteral("No free output file name is left in the output folder.");
            endJob(outcome);
            continue;
        }
        worker.busy = true;
        BatchWorker* w = worker.worker.get();
        const BatchJob job = m_jobs.back().job;
        QMetaObject::invokeMethod(
            w, [w, job] { w->convert(job); }, Qt::QueuedConnection);
        return;
    }
    if (m_loop && idle())
        m_loop->quit();
}

void BatchRunner::jobFinished(Worker& worker, const BatchJobOutcome& outcome)
{
    worker.busy = false;
    endJob(outcome);
    startNext(worker);
}

void BatchRunner::endJob(const BatchJobOutcome& outcome)
{
    Running& running = m_jobs[std::size_t(outcome.id)];
    m_reservation.release(running.job.output);
    const QString output = fileExists(running.job.output) ? running.job.output : QString();
    ++m_finished;
    if (outcome.status == BatchJobOutcome::Status::Failed)
        ++m_failed;
    running.fraction = 0;
    m_doneWeight += running.weight;
    m_report.jobEnded(running.job.source, output, outcome);
    showProgress(true);
}

void BatchRunner::jobProgressed(int jobId, double fraction)
{
    if (jobId >= 0 && std::size_t(jobId) < m_jobs.size())
        m_jobs[std::size_t(jobId)].fraction = fraction;
    showProgress(false);
}

void BatchRunner::showProgress(bool now)
{
    if (!now && m_lastDrawn.elapsed() < kDrawInterval)
        return;
    m_lastDrawn.restart();
    double done = m_doneWeight;
    for (const Running& running : m_jobs)
        done += running.weight * running.fraction;
    const double share = m_totalWeight > 0 ? std::clamp(done / m_totalWeight, 0.0, 1.0) : 0.0;
    std::optional<int> left;
    const qint64 elapsed = m_clock.elapsed();
    if (elapsed >= kEstimateAfter && share > 0 && share < 1)
        left = int(std::ceil(double(elapsed) / 1000 * (1 - share) / share));
    const int total = int(m_jobs.size() + m_pending.size());
    m_report.progress(m_finished, total, int(share * 100), left);
}

} // namespace kdo
