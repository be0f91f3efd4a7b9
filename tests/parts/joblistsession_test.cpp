// The job list kept across sessions, through the real main window with scripted services: rows,
// marks and statuses written as they change and offered back at the next start; rows whose source
// vanished or was replaced; a damaged job-list file; and the batch of failed and interrupted rows.
#include "main/conversiondriver.h"
#include "main/joblist.h"
#include "main/joblistsession.h"
#include "main/joblistview.h"
#include "main/mainmenus.h"
#include "main/tfm_main.h"
#include "platform/filenames.h"
#include "platform/paths.h"
#include "widgets/batchwait.h"
#include "widgets/windowfixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Lets googletest print a QString in a failed assertion as quoted UTF-8 text instead of raw object
// bytes; googletest finds PrintTo by argument-dependent lookup, so this overload stays outside the
// anonymous namespace below.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

// Each test drives one or more starts of the real main window against the fixture's scripted
// services, so the saved list, the recorded calls and the dialog answers carry from one start to
// the next.
class JobListKept : public test::WindowFixture {
protected:
    QTemporaryDir sources;

    void SetUp() override { addBoundSkinElements(); }

    // A new start of the program: a new window, shown; the previous one is gone without a close,
    // as after a crash, unless the test closed it.
    void start()
    {
        // The old window is destroyed before the new one is built, so no two windows exist at once
        // and the new one reads whatever the old one had written by then.
        window.reset();
        window = std::make_unique<Tfm_main>(services());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Set after the first show, which loads the settings, so the loaded value does not replace
        // it.
        window->state().settings.outputFolder = sources.filePath("out");
    }
    JobList& jobs() { return window->jobList(); }
    QString source(const QString& name) const { return sources.filePath(name); }
    // Real files in `sources`, since a restore compares each source's size with the saved one.
    void addJobs(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names) {
            QFile file(source(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            // Each file gets a distinct size, 1000 bytes plus its index in this call: the third
            // name gets 1002 bytes, so appending four bytes later makes it 1006, which no longer
            // matches.
            file.write(QByteArray(1000 + int(paths.size()), 'x'));
            paths << source(name);
        }
        WindowFixture::addJobs(paths, 30.6);
        ASSERT_EQ(jobs().rowCount(), names.size());
    }
    void setMarks(int row, int begin, int end)
    {
        // Writes the marks straight into the job table, bypassing the editors, so showTrimTimes is
        // needed to bring the row's span text up to date.
        Timerec& job = window->state().jobTable[std::size_t(row)];
        job.beginTime = begin;
        job.beginSet = true;
        job.endTime = end;
        job.endSet = true;
        jobs().showTrimTimes(row);
    }
    // Column texts from top to bottom; the tests read column 0 as the name, 1 as the trim span, 2
    // as the length and 3 as the status.
    QStringList column(int c) const
    {
        QStringList texts;
        for (int row = 0; row < window->jobList().rowCount(); ++row)
            texts << window->jobList().LV()->topLevelItem(row)->text(c);
        return texts;
    }
    // Waits, a few seconds at most, for the coalesced write to leave `rows` rows in the file, the
    // last with the trim begin `lastBegin` and the first with the saved status `firstStatus`.
    static bool savedAs(std::size_t rows, int lastBegin, const QString& firstStatus)
    {
        // qWaitFor keeps processing events, so the window's pending write can run, and re-reads
        // the file until the lambda holds or 5000 ms pass; a missing, undecodable or still earlier
        // file simply keeps it waiting.
        return QTest::qWaitFor(
            [&] {
            QFile file(jobListFilePath());
            std::vector<StoredJob> saved;
            return file.open(QIODevice::ReadOnly) && JobListStore::decode(file.readAll(), saved) && saved.size() == rows
                && saved.back().job.beginTime == lastBegin && jobStatusKey(saved.front().job.status) == firstStatus;
            },
            5000);
    }
    QStringList messages() const { return log.matching("messageBox"); }
    void completeEachJob()
    {
        // Each conversion request completes from a zero-delay timer, so OnComplete arrives once
        // onConvert has returned and the event loop runs, not re-entrantly inside the request.
        videoEdit.onConvert = [this] { QTimer::singleShot(0, &videoEdit, [this] { emit videoEdit.OnComplete(); }); };
    }
};

// Row 2 gets a begin mark only, row 1 a failure reason, and rows 0, 1, 2 and 4 a status, so the
// restore has to round-trip each field on its own.
TEST_F(JobListKept, RowsMarksAndStatusesComeBackInOrderAfterYes)
{
    start();
    addJobs({"a.avi", "b.mp4", "c.mpg", "d.wmv", "e.avi"});
    setMarks(1, 5, 20);
    window->state().jobTable[2].beginTime = 3;
    window->state().jobTable[2].beginSet = true;
    jobs().showTrimTimes(2);
    window->state().jobTable[1].failureReason = "the source ends early";
    jobs().setStatus(0, JobStatus::Finish);
    jobs().setStatus(1, JobStatus::Failed);
    jobs().setStatus(2, JobStatus::Converting);
    jobs().setStatus(4, JobStatus::Stopped);
    const JobTable before = window->state().jobTable;
    const QStringList spans = column(1);
    const QStringList lengths = column(2);
    window->close();

    log.clear();
    dialogs.answers = {Dialogs::Button::Yes};
    start();
    EXPECT_EQ(messages(), QStringList{"messageBox(Confirm|Restore the 5 files of your last session?)"});
    EXPECT_EQ(dialogs.lastButtons, Dialogs::Button::Yes | Dialogs::Button::No);
    ASSERT_EQ(jobs().rowCount(), 5);
    EXPECT_EQ(column(0), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(column(1), spans);
    EXPECT_EQ(column(1)[1], "00:00:05 - 00:00:20");
    EXPECT_EQ(column(2), lengths);
    // A row saved as Converting comes back Interrupted, since no conversion survives the restart;
    // row 3, whose status was never set, comes back Ready.
    EXPECT_EQ(column(3), (QStringList{"Finish", "Failed", "Interrupted", "Ready", "Stopped"}));
    EXPECT_EQ(jobs().statusToolTip(1), "the source ends early") << "a failed row still says why";
    EXPECT_EQ(jobs().LV()->topLevelItem(1)->data(3, Qt::AccessibleDescriptionRole).toString(), "the source ends early");
    for (int row = 0; row < 5; ++row) {
        const Timerec& was = before[std::size_t(row)];
        const Timerec& is = window->state().jobTable[std::size_t(row)];
        EXPECT_EQ(is.sourcePath, was.sourcePath) << row;
        EXPECT_EQ(is.duration, 30) << row;
        EXPECT_EQ(is.beginTime, was.beginTime) << row;
        EXPECT_EQ(is.endTime, was.endTime) << row;
        EXPECT_EQ(is.beginSet, was.beginSet) << row;
        EXPECT_EQ(is.endSet, was.endSet) << row;
        EXPECT_EQ(is.failureReason, was.failureReason) << row;
    }
    // Row 2 had only its begin set, so its end flag must stay false rather than be filled in from
    // the length.
    EXPECT_TRUE(window->state().jobTable[2].beginSet);
    EXPECT_FALSE(window->state().jobTable[2].endSet);
    EXPECT_EQ(jobs().selectedRow(), 0);
}

// Answering No both leaves the list empty and deletes the saved file, so the third start finds
// nothing to offer.
TEST_F(JobListKept, NoStartsEmptyAndDiscardsTheSavedList)
{
    start();
    addJobs({"a.avi"});
    window->close();
    dialogs.answers = {Dialogs::Button::No};
    start();
    EXPECT_EQ(messages().value(0), "messageBox(Confirm|Restore the 1 file of your last session?)");
    EXPECT_EQ(jobs().rowCount(), 0);
    EXPECT_FALSE(QFile::exists(jobListFilePath()));
    log.clear();
    start();
    EXPECT_TRUE(messages().isEmpty());
}

// Without a close, as after a crash or a kill: what was written while the program ran comes back.
// A second start of the program hands its files over while the question waits for its answer.
TEST_F(JobListKept, FilesHandedOverWhileTheQuestionIsOpenFollowTheRestoredRowsInOrder)
{
    // Runs the same scenario once with Yes and once with No to the restore question.
    for (const Dialogs::Button answer : {Dialogs::Button::Yes, Dialogs::Button::No}) {
        // No to any list left by the previous round, so each round begins with an empty window.
        dialogs.answers = {Dialogs::Button::No};
        start();
        addJobs({"a.avi", "b.mp4"});
        window->close();
        for (const char* name : {"c.mpg", "d.wmv", "e.avi"}) {
            QFile file(source(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            videoEdit.durations[source(name)] = 10;
        }

        dialogs.answers = {answer};
        dialogs.whileModal = [this] {
            // Cleared first so the handover runs once, even if opening the files shows another
            // modal window.
            dialogs.whileModal = nullptr;
            window->openPaths({source("c.mpg"), source("d.wmv")});
            window->openPaths({source("e.avi")});
            EXPECT_EQ(jobs().rowCount(), 0) << "nothing is taken while the question is open";
        };
        start();
        // Yes puts the two restored rows first and the handed-over files after them in the order
        // given; No keeps only the handed-over files.
        const QStringList expected = answer == Dialogs::Button::Yes ? QStringList{"a", "b", "c", "d", "e"}
                                                                    : QStringList{"c", "d", "e"};
        EXPECT_EQ(column(0), expected);
    }
}

// A list that an earlier version kept in its versioned data folder comes back at the first start
// of this one, and from the new folder at every start after.
TEST_F(JobListKept, TheListOfTheVersionedFolderComesBackAtThisStartAndTheNext)
{
    start();
    addJobs({"a.avi", "b.mp4"});
    window->close();
    // A sibling of the current data folder, with the name as it stands; the saved list is moved
    // there so only that folder holds it.
    const QString versioned = QFileInfo(jobListFilePath()).dir().filePath("../KIV Dezud Oriduzaze V1.00");
    ASSERT_TRUE(QDir().mkpath(versioned));
    ASSERT_TRUE(QFile::rename(jobListFilePath(), versioned + "/joblist.json"));

    // The first run reads the list from the versioned folder, the second from the current folder
    // it was moved into.
    for (int run = 0; run < 2; ++run) {
        log.clear();
        dialogs.answers = {Dialogs::Button::Yes};
        start();
        EXPECT_EQ(messages(), QStringList{"messageBox(Confirm|Restore the 2 files of your last session?)"}) << run;
        EXPECT_EQ(column(0), (QStringList{"a", "b"})) << run;
        window->close();
    }
    EXPECT_FALSE(QFileInfo::exists(versioned));
}

TEST_F(JobListKept, ChangesAreWrittenWhileTheProgramRunsWithoutAClose)
{
    start();
    addJobs({"a.avi", "b.avi", "c.avi"});
    jobs().selectRow(1);
    jobs().removeJobs();
    setMarks(1, 2, 9);
    jobs().setStatus(0, JobStatus::Converting);
    // Two rows, the last (c.avi) with begin 2 and the first (a.avi) Converting: every change, not
    // just the first, reached the file before the unclosed restart.
    ASSERT_TRUE(savedAs(2, 2, "Converting"));

    dialogs.answers = {Dialogs::Button::Yes};
    start();
    EXPECT_EQ(column(0), (QStringList{"a", "c"}));
    // a.avi was never marked, so its span runs from zero to its full 30.6-second length.
    EXPECT_EQ(column(1), (QStringList{"00:00:00 - 00:00:30.600", "00:00:02 - 00:00:09"}));
    EXPECT_EQ(column(3), (QStringList{"Interrupted", "Ready"}));
}

TEST_F(JobListKept, AVanishedOrResizedSourceComesBackMissingAndConvertSkipsIt)
{
    start();
    addJobs({"gone.avi", "kept.avi", "grown.avi", "back.avi"});
    jobs().setStatus(1, JobStatus::Finish);
    window->close();
    // gone.avi vanishes and grown.avi grows from 1002 to 1006 bytes, so neither matches its saved
    // size.
    ASSERT_TRUE(QFile::remove(source("gone.avi")));
    QFile grown(source("grown.avi"));
    ASSERT_TRUE(grown.open(QIODevice::Append));
    grown.write("more");
    grown.close();

    dialogs.answers = {Dialogs::Button::Yes};
    start();
    EXPECT_EQ(column(3), (QStringList{"Missing", "Finish", "Missing", "Ready"}));

    completeEachJob();
    log.clear();
    dialogs.answers = {Dialogs::Button::Yes}; // the finished row converts again
    // runBatchToEnd starts the batch through the lambda and waits until the conversion driver
    // finishes it.
    ASSERT_TRUE(test::runBatchToEnd(window->conversionDriver(), [this] { window->convertWithEngine(); }));
    const QStringList converted = log.matching("AddVideoClip");
    // Only two clips reach the engine: the Missing rows are skipped and the finished kept.avi
    // converts again.
    ASSERT_EQ(converted.size(), 2);
    EXPECT_TRUE(converted[0].contains("kept.avi"));
    EXPECT_TRUE(converted[1].contains("back.avi"));
    EXPECT_EQ(column(3), (QStringList{"Missing", "Finish", "Missing", "Finish"}));

    // A missing row stays missing across restarts; a source that is back as it was is usable again.
    window->close();
    QFile back(source("gone.avi"));
    ASSERT_TRUE(back.open(QIODevice::WriteOnly));
    // 1000 bytes is gone.avi's original size as the first file of its addJobs call, so its row is
    // usable again; grown.avi still differs and stays Missing.
    back.write(QByteArray(1000, 'x'));
    back.close();
    dialogs.answers = {Dialogs::Button::Yes};
    start();
    EXPECT_EQ(column(3), (QStringList{"Ready", "Finish", "Missing", "Finish"}));
}

// A source whose name is not UTF-8 (an old disk's, a camera's) comes back as the very same file at
// the next start, not as a missing one.
TEST_F(JobListKept, ASourceNamedInBytesThatAreNotUtf8ComesBackAsItself)
{
    start();
    // Built from raw bytes: the folder's encoded name plus a name holding bytes 0xE9 and 0xFF,
    // which are not valid UTF-8.
    const QString path = fileNameFromBytes(QFile::encodeName(sources.path()) + "/caf\xe9 \xff.avi");
    {
        // Created through the POSIX calls on the exact bytes so no text conversion touches the
        // name; O_EXCL makes the call fail rather than reuse an existing file.
        const int fd = ::open(fileNameBytes(path).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0);
        const QByteArray content(1000, 'x');
        EXPECT_EQ(::write(fd, content.constData(), size_t(content.size())), content.size());
        ::close(fd);
    }
    videoEdit.durations[path] = 30.6;
    dialogs.fileSelections << QStringList{path};
    jobs().addFiles();
    ASSERT_EQ(jobs().rowCount(), 1);
    window->close();

    dialogs.answers = {Dialogs::Button::Yes};
    start();
    EXPECT_EQ(column(3), QStringList{"Ready"});
    EXPECT_EQ(fileNameBytes(window->state().jobTable[0].sourcePath), fileNameBytes(path));
}

// Every case writes one damaged file, starts, and expects one Information message, no rows, the
// file renamed with .bad appended and kept byte for byte, then silence at the following start.
TEST_F(JobListKept, ADamagedFileIsKeptAsideAndTheListStartsEmpty)
{
    QByteArray good;
    {
        std::vector<StoredJob> one(1);
        one[0].job = Timerec{0, 30, 30, source("a.avi"), false, false, {}, JobStatus::Ready, FailureKind::None, {}};
        good = JobListStore::encode(one);
    }
    QByteArray tooMany = good;
    {
        // One row over kJobRowLimit, each with a source path, so the only damage is the count.
        std::vector<StoredJob> many(kJobRowLimit + 1);
        for (StoredJob& s : many)
            s.job.sourcePath = "/m/a.avi";
        tooMany = JobListStore::encode(many);
    }
    QByteArray otherVersion = good;
    // The replacements match the exact spacing that encode writes; the ASSERT_NE checks below fail
    // if a pattern no longer matches, which would leave the good file in place of a damaged one.
    otherVersion.replace("\"version\": 1", "\"version\": 2");
    QByteArray negativeMark = good;
    negativeMark.replace("\"begin\": 0", "\"begin\": -4");
    // Numbers beyond any integer: converting them unchecked is undefined behaviour.
    QByteArray hugeMark = good;
    hugeMark.replace("\"begin\": 0", "\"begin\": 1e300");
    // The size is replaced by pattern rather than by literal, since its value, possibly negative,
    // is not written out here.
    const QByteArray hugeSize = QString::fromUtf8(good)
                                    .replace(QRegularExpression("\"size\": -?\\d+"), "\"size\": -1e300")
                                    .toUtf8();
    QByteArray noSource = good;
    noSource.replace("\"source\"", "\"src\"");
    const std::pair<const char*, QByteArray> cases[] = {
        {"not JSON", QByteArray("\x01\x02garbage", 9)},
        {"cut off", good.left(good.size() / 2)},
        {"empty", QByteArray()},
        {"another version", otherVersion},
        {"a negative mark", negativeMark},
        {"a mark of 1e300", hugeMark},
        {"a size of -1e300", hugeSize},
        {"a row without its source", noSource},
        {"more rows than the list takes", tooMany},
    };
    ASSERT_NE(otherVersion, good);
    ASSERT_NE(negativeMark, good);
    ASSERT_NE(hugeMark, good);
    ASSERT_NE(hugeSize, good);
    ASSERT_NE(noSource, good);
    for (const auto& [what, content] : cases) {
        const QString path = jobListFilePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();

        log.clear();
        start();
        // No answer is scripted: the message is informational and names the kept file's full path.
        EXPECT_EQ(messages(), QStringList{"messageBox(Information|The file list of your last session could not be "
                                          "read; it was kept as "
                                          + path + ".bad.)"})
            << what;
        EXPECT_EQ(jobs().rowCount(), 0) << what;
        QFile bad(path + ".bad");
        ASSERT_TRUE(bad.open(QIODevice::ReadOnly)) << what;
        EXPECT_EQ(bad.readAll(), content) << what;
        EXPECT_FALSE(QFile::exists(path)) << what;

        // Said once: the next start finds no list and says nothing.
        log.clear();
        start();
        EXPECT_TRUE(messages().isEmpty()) << what;
    }
}

TEST_F(JobListKept, APipeInPlaceOfTheFileIsNeverOpened)
{
    const QString path = jobListFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A FIFO at the list's path: opening it for reading would wait for a writer, so start()
    // returning at all is part of the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    start();
    EXPECT_EQ(messages().size(), 1);
    EXPECT_EQ(jobs().rowCount(), 0);
    EXPECT_TRUE(QFileInfo(path + ".bad").exists());
}

TEST_F(JobListKept, ConvertFailedAndInterruptedRunsOnlyThoseRowsAndIsOfferedOnlyWhileThereAreSome)
{
    start();
    addJobs({"ready.avi", "failed.avi", "stopped.avi", "done.avi", "gone.avi", "cut.avi"});
    jobs().setStatus(1, JobStatus::Failed);
    jobs().setStatus(2, JobStatus::Converting);
    jobs().setStatus(3, JobStatus::Finish);
    jobs().setStatus(5, JobStatus::Stopped);
    window->close();
    // gone.avi is deleted so its row comes back Missing, a status the batch must leave alone.
    QFile::remove(source("gone.avi"));
    dialogs.answers = {Dialogs::Button::Yes};
    start();
    ASSERT_EQ(column(3), (QStringList{"Ready", "Failed", "Interrupted", "Finish", "Missing", "Stopped"}));

    for (QMenu* menu : {window->menus().PopupMenu1(), window->menus().PopupMenu_file()}) {
        // The menus set the item's enabled state when about to show, so the signal is emitted by
        // hand before each check.
        emit menu->aboutToShow();
        EXPECT_TRUE(MainMenus::item(menu, "ConvertFailed1Click")->isEnabled());
    }
    completeEachJob();
    log.clear();
    ASSERT_TRUE(test::runBatchToEnd(window->conversionDriver(), [this] {
        MainMenus::item(window->menus().PopupMenu_file(), "ConvertFailed1Click")->trigger();
    }));
    const QStringList converted = log.matching("AddVideoClip");
    // Three clips in row order, failed, stopped and cut; the Ready, Finish and Missing rows are
    // not touched.
    ASSERT_EQ(converted.size(), 3);
    EXPECT_TRUE(converted[0].contains("failed.avi"));
    EXPECT_TRUE(converted[1].contains("stopped.avi"));
    EXPECT_TRUE(converted[2].contains("cut.avi"));
    EXPECT_EQ(column(3), (QStringList{"Ready", "Finish", "Finish", "Finish", "Missing", "Finish"}));

    // None left: the item is disabled, and the command alone starts nothing.
    emit window->menus().PopupMenu1()->aboutToShow();
    EXPECT_FALSE(MainMenus::item(window->menus().PopupMenu1(), "ConvertFailed1Click")->isEnabled());
    log.clear();
    // Called directly, not through the disabled item, to show the command checks for rows itself.
    window->convertFailedAndInterrupted();
    EXPECT_TRUE(log.matching("AddVideoClip").isEmpty());
    EXPECT_TRUE(log.matching("openPath").isEmpty());

    // A job that fails again is offered again.
    videoEdit.jobSucceeds = false;
    dialogs.answers = {Dialogs::Button::Yes}; // the finished rows convert again
    // With every job failing, each of the five rows that has a source ends Failed, the Ready and
    // Finish ones included.
    ASSERT_TRUE(test::runBatchToEnd(window->conversionDriver(), [this] { window->convertWithEngine(); }));
    EXPECT_EQ(column(3), (QStringList{"Failed", "Failed", "Failed", "Failed", "Missing", "Failed"}));
    EXPECT_TRUE(window->hasFailedOrInterruptedJobs());
}

} // namespace
