// The whole main window with the real engine and skin: a generated clip previewed by a double-click
// on its row, watched in the preview surface, held, dragged and released, paused, played out to its
// end, trimmed with the begin and end commands and converted to exactly that span.
#include "widgets/realservices.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/outputformatpanel.h"
#include "main/tfm_main.h"
#include "widgets/batchwait.h"
#include "support/media.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kdo;

constexpr int kSeconds = 20;

class Preview : public ::testing::Test, protected test::RealServices {
protected:
    static void SetUpTestSuite()
    {
        s_media = new QTemporaryDir;
        // A red picture, so a painted frame is told from the surface's black at a glance.
        ASSERT_TRUE(
            test::runFfmpeg({"-f", "lavfi", "-i", QStringLiteral("color=c=red:s=320x240:r=25:d=%1").arg(kSeconds), "-f",
                             "lavfi", "-i", QStringLiteral("sine=frequency=440:sample_rate=44100:d=%1").arg(kSeconds),
                             "-c:v", "mpeg4", "-c:a", "libmp3lame", s_media->filePath("red.avi")}));
    }
    static void TearDownTestSuite()
    {
        delete s_media;
        s_media = nullptr;
    }
    static QTemporaryDir* s_media;

    std::unique_ptr<Tfm_main> window;

    void SetUp() override
    {
        window = std::make_unique<Tfm_main>(services());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->state().settings.outputFolder = home.filePath("out");
        dialogs.fileSelections << QStringList{s_media->filePath("red.avi")};
        emit skin.OnClick("addfile");
        ASSERT_EQ(window->jobList().rowCount(), 1);
    }

    SkinElement& bar() const { return window->skinElements().bar(); }
    QString time() const { return window->skinElements().time().text(); }
    QString status() const { return window->jobList().LV()->topLevelItem(0)->text(3); }
    void doubleClickRow()
    {
        JobListView* lv = window->jobList().LV();
        const QPoint row = lv->visualItemRect(lv->topLevelItem(0)).center();
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, row);
    }
    bool surfaceShowsRed() const
    {
        const QImage shot = window->VideoEdit1()->grab().toImage();
        const QColor c = shot.pixelColor(shot.width() / 2, shot.height() / 2);
        return c.red() > 200 && c.green() < 60 && c.blue() < 60;
    }
    // Releases the held slider at `position`, as a drag on the skin ends.
    void dragBarTo(int position)
    {
        emit skin.OnMouseDown("bar", 1, 0, 0);
        bar().setPosition(position);
        emit skin.OnScrollTrack("bar", position);
        emit skin.OnMouseUp("bar", 1, 0, 0);
    }
};

QTemporaryDir* Preview::s_media = nullptr;

TEST_F(Preview, ADoubleClickShowsFramesThatFollowTheSliderThroughHoldPauseAndRelease)
{
    doubleClickRow();
    EXPECT_EQ(status(), "Playing");
    ASSERT_TRUE(QTest::qWaitFor([this] { return bar().getPosition() > 0; }, 5000)) << "no playing events";
    ASSERT_TRUE(QTest::qWaitFor([this] { return surfaceShowsRed(); }, 5000)) << "no frame painted";

    // Held: the playback no longer moves the slider; the drag shows its time.
    emit skin.OnMouseDown("bar", 1, 0, 0);
    bar().setPosition(5000);
    emit skin.OnScrollTrack("bar", 5000);
    EXPECT_EQ(time(), "00:00:10.020 \u00b7 frame 250");
    QTest::qWait(500);
    EXPECT_EQ(bar().getPosition(), 5000);

    // Released: playback restarts at 10 s and moves the slider on from there.
    emit skin.OnMouseUp("bar", 1, 0, 0);
    ASSERT_TRUE(QTest::qWaitFor([this] { return bar().getPosition() > 5000; }, 5000));
    EXPECT_GE(time(), QStringLiteral("00:00:10"));

    emit skin.OnClick("pause");
    EXPECT_EQ(status(), "Pause");
    QTest::qWait(300);
    const int paused = bar().getPosition();
    QTest::qWait(1200);
    EXPECT_EQ(bar().getPosition(), paused) << "playing events while paused";
    emit skin.OnClick("pause");
    EXPECT_EQ(status(), "Playing");
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar().getPosition() > paused; }, 5000));

    emit skin.OnClick("timestop");
    EXPECT_EQ(status(), "Ready");
    EXPECT_FALSE(window->VideoEdit1()->isVisible());
    EXPECT_EQ(bar().getPosition(), 0);
}

TEST_F(Preview, APreviewThatPlaysOutEndsByItself)
{
    doubleClickRow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return bar().getPosition() > 0; }, 5000));
    dragBarTo(9500); // one second before the end
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->state().previewActive; }, 10000)) << "no completion";
    EXPECT_EQ(status(), "Ready");
    EXPECT_FALSE(window->VideoEdit1()->isVisible());
}

TEST_F(Preview, BeginAndEndSetFromTheSliderAreTheSpanThatIsConverted)
{
    bar().setPosition(2500);
    emit skin.OnClick("begin");
    bar().setPosition(7000);
    emit skin.OnClick("barup"); // 14 s + 1.4 s
    emit skin.OnClick("end");
    EXPECT_EQ(window->state().jobTable[0].beginTime, 5);
    EXPECT_EQ(window->state().jobTable[0].endTime, 15);
    // The clip is 20.04 s long; the end keeps the frame on screen at 15.43 s, which ends at 15.44 s.
    EXPECT_EQ(window->jobList().LV()->topLevelItem(0)->text(1), "00:00:05.010 - 00:00:15.440");
    EXPECT_EQ(window->jobList().LV()->topLevelItem(0)->text(2), "00:00:10.430");

    // A running preview is stopped by the batch.
    doubleClickRow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return bar().getPosition() > 0; }, 5000));
    window->formatPanel().selectOutputFormat(0);
    window->formatPanel().applyOutputFormat();
    ASSERT_TRUE(test::runBatchToEnd(
        window->conversionDriver(), [this] { emit skin.OnClick("convert"); }, 120000));
    EXPECT_FALSE(window->state().previewActive);
    EXPECT_EQ(status(), "Finish");

    const QStringList outputs = QDir(home.filePath("out")).entryList(QDir::Files);
    ASSERT_EQ(outputs.size(), 1);
    const test::Probed probed = test::probe(QDir(home.filePath("out")).filePath(outputs.first()));
    ASSERT_TRUE(probed.ok);
    EXPECT_NEAR(probed.duration, 10.0, 0.5);
}

} // namespace
