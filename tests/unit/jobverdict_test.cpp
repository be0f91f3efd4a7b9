// The one verdict on a job's outcome both front ends show, and the batch command's record of it.
#include "batch/batchjobs.h"
#include "jobs/jobverdict.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

// A row pairs a job outcome with whether its output file exists. It gives the verdict judgeOutcome
// must reach and the status batchOutcome must record.
struct VerdictCase {
    const char* name;
    JobOutcome outcome;
    bool fileThere;
    JobStatus status;
    FailureKind kind;
    BatchJobOutcome::Status batchStatus; // not stopped by the batch
};

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, TheStatusFollowsTheOutcomeAndTheFileOnDisk)
{
    const VerdictCase& c = GetParam();
    // A fresh temporary folder per row, so the output exists only when the row writes it; the
    // folder is removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString output = dir.filePath("clip.mp4");
    if (c.fileThere) {
        QFile file(output);
        // If the file cannot be created the row stops here, rather than being judged as if the
        // output were missing.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("made");
    }
    const JobVerdict verdict = judgeOutcome(c.outcome, output);
    EXPECT_EQ(verdict.status, c.status);
    EXPECT_EQ(verdict.kind, c.kind);

    // Id 7 must be echoed back; the last argument says whether a batch stop reached the job, false
    // here.
    const BatchJobOutcome said = batchOutcome(7, c.outcome, output, false);
    EXPECT_EQ(said.id, 7);
    EXPECT_EQ(said.status, c.batchStatus);
    // The failure kind travels into the batch record only when the status is Failed; otherwise it
    // is None, as KeptShorter shows with status Converted.
    EXPECT_EQ(said.kind, said.status == BatchJobOutcome::Status::Failed ? c.kind : FailureKind::None);
    // A reason text is present exactly when the job failed.
    EXPECT_EQ(said.reason.isEmpty(), said.status != BatchJobOutcome::Status::Failed);
    // A job a stop reached is stopped in the batch's records, whatever it made.
    EXPECT_EQ(batchOutcome(7, c.outcome, output, true).status, BatchJobOutcome::Status::Stopped);
}

// The outcomes fill kind, message and a flag, plus 2.5 for kKeptShorter; only kDiskFull carries a
// message.
const JobOutcome kMade{FailureKind::None, {}, false};
const JobOutcome kKeptShorter{FailureKind::None, {}, true, 2.5};
const JobOutcome kStoppedBeforeAFile{FailureKind::Stopped, {}, true};
const JobOutcome kDiskFull{FailureKind::DiskFull, "write the output: No space left on device", false};
const JobOutcome kStalled{FailureKind::Stalled, {}, false};

// An outcome without failure still fails with OutputMissing when no file is on disk. kKeptShorter
// with its file reads Stopped in the verdict yet Converted in the batch. kStoppedBeforeAFile reads
// Interrupted with kind Stopped.
INSTANTIATE_TEST_SUITE_P(Table, Verdict,
                         ::testing::Values(VerdictCase{"Made", kMade, true, JobStatus::Finish, FailureKind::None,
                                                       BatchJobOutcome::Status::Converted},
                                           VerdictCase{"MadeButMissing", kMade, false, JobStatus::Failed,
                                                       FailureKind::OutputMissing, BatchJobOutcome::Status::Failed},
                                           VerdictCase{"KeptShorter", kKeptShorter, true, JobStatus::Stopped,
                                                       FailureKind::None, BatchJobOutcome::Status::Converted},
                                           VerdictCase{"KeptShorterButMissing", kKeptShorter, false, JobStatus::Failed,
                                                       FailureKind::OutputMissing, BatchJobOutcome::Status::Failed},
                                           VerdictCase{"StoppedBeforeAFile", kStoppedBeforeAFile, false,
                                                       JobStatus::Interrupted, FailureKind::Stopped,
                                                       BatchJobOutcome::Status::Failed},
                                           VerdictCase{"Failed", kDiskFull, false, JobStatus::Failed,
                                                       FailureKind::DiskFull, BatchJobOutcome::Status::Failed},
                                           // A failed job's stray file does not make it a success.
                                           VerdictCase{"FailedWithAFileLeft", kDiskFull, true, JobStatus::Failed,
                                                       FailureKind::DiskFull, BatchJobOutcome::Status::Failed},
                                           VerdictCase{"Stalled", kStalled, false, JobStatus::Failed,
                                                       FailureKind::Stalled, BatchJobOutcome::Status::Failed}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
