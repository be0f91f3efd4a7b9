#pragma once

#include "batch/batchcounts.h"
#include "batch/batchjob.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <optional>

namespace kdo {

class ActivityLog;
class RecordsFile;

// What the batch command says: refusals, warnings and one line per finished job on standard
// error, on a terminal also one updating progress line, and with --json one JSON object per input
// (refused or ended) on standard output and a summary object at the end; with --json-file the same
// objects are appended to that file. --quiet keeps only refusals, warnings and failures. Thread of
// the runner. Everything it says, and every job's outcome even under --quiet, also goes to the
// activity log.
class BatchReport {
public:
    struct Streams {
        std::FILE* out;
        std::FILE* err;
        bool terminal;                  // standard error is a terminal
        RecordsFile* records = nullptr; // --json-file; null: none
    };
    BatchReport(Streams streams, bool quiet, bool json, ActivityLog& log);

    // `retry`: this machine could not read the source; another may.
    void refused(const QString& path, const QString& reason, bool retry = false);
    void warning(const QString& text);
    // `output` is the job's file (or for a skipped job the file already there) when it exists, else empty.
    void jobEnded(const QString& source, const QString& output, const BatchJobOutcome& outcome);
    // Under --json the summary object: the counts of every status, the inputs and the batch's seconds.
    void summary(double seconds);
    // The inputs reported so far, by status.
    const BatchCounts& counts() const { return m_counts; }
    // Some record could not be written where it was to go (standard output gone, a full disk).
    bool recordsLost() const { return m_outputLost || m_fileLost; }
    // The updating line; drawn on a terminal only, not under --quiet.
    void progress(int finished, int total, int percent, std::optional<int> secondsLeft);
    // Clears the updating line at the end.
    void finish();

    // "3/40 files · 41 % · about 2 min left"; the time is left out while unknown. Any thread.
    static QString progressText(int finished, int total, int percent, std::optional<int> secondsLeft);
    // The JSON object of a finished job, on one line. A name that is not valid UTF-8 shows its
    // other bytes as U+FFFD and is given whole, percent-encoded, in "sourceBytes" or
    // "outputBytes" beside it. "retry" says whether the source is to be sent again: after a
    // failure, a stop, or a refusal for a reason of this machine. Any thread.
    static QByteArray jsonLine(const QString& source, const QString& output, const BatchJobOutcome& outcome);
    // Whether a source whose last record ended so is still to be converted. Any thread.
    static bool pending(BatchJobOutcome::Status status, bool retry);
    // The summary object on one line. Any thread.
    static QByteArray summaryLine(const BatchCounts& counts, double seconds);
    // "converted", "failed", "stopped", "skipped" or "refused". Any thread.
    static QString statusName(BatchJobOutcome::Status status);
    // The line that tells how a job ended ("converted a.avi -> a.mp3 (1.2 s)"). Any thread.
    static QString outcomeLine(const QString& source, const QString& output, const BatchJobOutcome& outcome);

private:
    void record(const QByteArray& line);
    void say(const QString& line);
    void show(const QString& line);
    void clearProgress();

    Streams m_streams;
    bool m_quiet;
    bool m_json;
    bool m_progressShown = false;
    bool m_outputLost = false; // standard output failed
    bool m_fileLost = false;   // the --json-file failed
    BatchCounts m_counts;
    ActivityLog& m_log;
};

} // namespace kdo
