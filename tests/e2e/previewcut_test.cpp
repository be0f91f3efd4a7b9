// A cut judged in the preview's own window, with the real engine and skin: a source whose frames
// show their number in their brightness is stepped frame by frame to 2.4 s, the begin is set there,
// and both roads (the engine's AVI, the file server's MPEG-1) make an output whose first frame is
// the frame at 2.4 s.
#include "main/conversiondriver.h"
#include "main/joblist.h"
#include "main/outputformatpanel.h"
#include "main/previewplayer.h"
#include "main/previewwindow.h"
#include "main/tfm_main.h"
#include "core/trimmarks.h"
#include "support/media.h"
#include "widgets/realservices.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kdo;

// 10 frames a second, frame n at the luma 16 + 6n: neighbouring frames are told apart through any
// encoder's rounding. Shown as RGB, or decoded to grey, that is 6n * 255 / 219.
constexpr int kFrameAt2400 = 24;
int greyOfFrame(int n)
{
    return qRound(6 * n * 255 / 219.0);
}

class PreviewCut : public ::testing::Test, protected test::RealServices {
protected:
    static void SetUpTestSuite()
    {
        s_media = new QTemporaryDir;
        ASSERT_TRUE(
            test::runFfmpeg({"-f", "lavfi", "-i", "color=c=black:s=320x240:r=10:d=3.5,geq=lum=16+6*N:cb=128:cr=128",
                             "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=44100:d=3.5", "-c:v", "mpeg4", "-q:v",
                             "2", "-c:a", "aac", s_media->filePath("counted.mp4")}));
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
        dialogs.fileSelections << QStringList{s_media->filePath("counted.mp4")};
        emit skin.OnClick("addfile");
        ASSERT_EQ(window->jobList().rowCount(), 1);
    }

    static int middleGrey(const QImage& picture)
    {
        return qRed(picture.pixel(picture.width() / 2, picture.height() / 2));
    }
    // The grey of the middle of each frame of `path`'s picture, in order.
    std::vector<int> middleGreys(const QString& path)
    {
        const QString raw = home.filePath("middle.gray");
        std::vector<int> greys;
        if (!test::runFfmpeg({"-i", path, "-map", "0:v:0", "-vf", "crop=iw/4:ih/4,scale=1:1", "-pix_fmt", "gray", "-f",
                              "rawvideo", raw}))
            return greys;
        QFile file(raw);
        if (!file.open(QIODevice::ReadOnly))
            return greys;
        for (const char byte : file.readAll())
            greys.push_back(static_cast<unsigned char>(byte));
        return greys;
    }
    void convertTo(int format)
    {
        window->formatPanel().selectOutputFormat(format);
        window->formatPanel().applyOutputFormat();
        // "Convert" returns at once; the batch ends later on the jobs' threads.
        bool ended = false;
        const auto connection = QObject::connect(&window->conversionDriver(), &ConversionDriver::batchEnded,
                                                 [&ended] { ended = true; });
        dialogs.answers = {Dialogs::Button::Yes}; // a row converted before converts again
        emit skin.OnClick("convert");
        EXPECT_TRUE(QTest::qWaitFor([&ended] { return ended; }, 60000));
        QObject::disconnect(connection);
    }

    QString output(const QString& extension) const { return home.filePath("out/counted" + extension); }
};

QTemporaryDir* PreviewCut::s_media = nullptr;

TEST_F(PreviewCut, FrameStepsInThePreviewWindowSetABeginThatBothRoadsCutAt)
{
    window->showPreviewWindow();
    PreviewWindow* preview = window->previewWindow();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    QWidget* view = preview->findChild<QWidget*>("PreviewView");
    ASSERT_NE(view, nullptr);

    // 2.3 s on the slider, then two frames on and one back: the frame at 2.4 s.
    const qint64 length = lengthMs(window->state().jobTable[0]);
    window->skinElements().bar().setPosition(msToSlider(2300, length));
    PreviewPlayer& player = window->previewPlayer();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left})
        QTest::keyClick(preview, key);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return std::abs(middleGrey(view->grab().toImage()) - greyOfFrame(kFrameAt2400)) <= 2; },
                        5000))
        << "shown: " << middleGrey(view->grab().toImage());
    EXPECT_EQ(middleGrey(window->VideoEdit1()->grab().toImage()), middleGrey(view->grab().toImage()))
        << "the pane shows the same frame";
    EXPECT_EQ(player.positionMs(), 2400);
    EXPECT_TRUE(player.paused());
    EXPECT_EQ(preview->timeLabel()->text(), "00:00:02.400 \u00b7 frame 24");

    // The frame on screen at 3.2 s is the output's last: the end mark is its end.
    emit skin.OnClick("begin");
    window->skinElements().bar().setPosition(msToSlider(3200, length));
    emit skin.OnClick("end");
    const Timerec& job = window->state().jobTable[0];
    EXPECT_EQ(job.beginMs, 2400);
    EXPECT_EQ(job.endMs, 3300);
    EXPECT_EQ(job.beginTime, 2);

    for (const auto& [format, extension] :
         {std::pair{0, QStringLiteral(".avi")}, std::pair{1, QStringLiteral(".mpg")}}) {
        SCOPED_TRACE(extension.toStdString());
        convertTo(format);
        ASSERT_TRUE(QFile::exists(output(extension)));
        const std::vector<int> greys = middleGreys(output(extension));
        ASSERT_FALSE(greys.empty());
        EXPECT_NEAR(greys.front(), greyOfFrame(kFrameAt2400), 2);
        EXPECT_NEAR(test::decodeFully(output(extension)).seconds, 0.9, 0.12);
    }
}

// The preview window is another view of the one preview: opened while the pane stands on a frame,
// it opens on that frame at that time, never black at 00:00:00.
TEST_F(PreviewCut, TheWindowOpensOnThePanesFrame)
{
    // Opened once before anything played, and closed.
    window->showPreviewWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->previewWindow()));
    window->previewWindow()->close();

    const qint64 length = lengthMs(window->state().jobTable[0]);
    window->skinElements().bar().setPosition(msToSlider(1500, length));
    QWidget* pane = window->VideoEdit1();
    QTest::keyClick(pane, Qt::Key_Right);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return std::abs(middleGrey(pane->grab().toImage()) - greyOfFrame(16)) <= 2; }, 5000))
        << "shown: " << middleGrey(pane->grab().toImage());

    window->showPreviewWindow();
    PreviewWindow* preview = window->previewWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    QWidget* view = preview->findChild<QWidget*>("PreviewView");
    ASSERT_NE(view, nullptr);
    EXPECT_NEAR(middleGrey(view->grab().toImage()), greyOfFrame(16), 2);
    EXPECT_EQ(preview->timeLabel()->text(), "00:00:01.600 \u00b7 frame 16");
    EXPECT_EQ(window->previewPlayer().positionMs(), 1600);
}

// A camcorder's 1080i clip with one key frame in its 6 s: a step of a second lands on the frame
// a second on, decoded from the key frame before it, and the window shows it.
TEST_F(PreviewCut, ASecondsStepLandsOnALongGroupOfPictures)
{
    const QString clip = s_media->filePath("longgop.mts");
    ASSERT_TRUE(test::runFfmpeg({"-f", "lavfi", "-i", "testsrc2=s=1920x1080:r=25:d=6", "-vf", "setfield=tff", "-c:v",
                                 "libx264", "-preset", "ultrafast", "-flags", "+ildct+ilme", "-x264opts",
                                 "keyint=300:min-keyint=300:scenecut=0", "-pix_fmt", "yuv420p", clip}));
    dialogs.fileSelections << QStringList{clip};
    emit skin.OnClick("addfile");
    ASSERT_EQ(window->jobList().rowCount(), 2);
    window->jobList().selectRow(1);
    window->showPreviewWindow();
    PreviewWindow* preview = window->previewWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    QWidget* view = preview->findChild<QWidget*>("PreviewView");
    ASSERT_NE(view, nullptr);
    const auto lit = [view] {
        const QImage picture = view->grab().toImage();
        int bright = 0;
        for (int y = 0; y < picture.height(); y += 8)
            for (int x = 0; x < picture.width(); x += 8)
                bright += qGray(picture.pixel(x, y)) > 40;
        return bright > 100;
    };
    PreviewPlayer& player = window->previewPlayer();
    for (const qint64 expected : {1000, 2000}) {
        SCOPED_TRACE(expected);
        QTest::keyClick(preview, Qt::Key_Right, Qt::ShiftModifier);
        EXPECT_EQ(player.positionMs(), expected);
        EXPECT_TRUE(QTest::qWaitFor(lit, 10000)) << "the window stays black";
    }
    EXPECT_EQ(preview->timeLabel()->text(), "00:00:02.000 \u00b7 frame 50");
}

} // namespace
