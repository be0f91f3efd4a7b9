// The preview in a window of its own, over the whole main window with the scripted engine, skin and
// dialogs: opened by its key and its menu item, maximised, another view of the one player (its
// controls, slider and marks move with the pane's), and the frame-step keys.
#include "widgets/scriptedservices.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainmenus.h"
#include "main/previewplayer.h"
#include "main/filmstripview.h"
#include "main/previewwindow.h"
#include "main/tfm_main.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

class PreviewWindowTest : public ::testing::Test, protected test::ScriptedServices {
protected:
    std::unique_ptr<Tfm_main> window;

    void SetUp() override
    {
        addBoundSkinElements();
        window = std::make_unique<Tfm_main>(services());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        videoEdit.durations["/m/counted.avi"] = 10;
        dialogs.fileSelections << QStringList{"/m/counted.avi"};
        window->jobList().addFiles();
        log.clear();
    }

    // The window's key acts while the main window is the active one.
    PreviewWindow* openByKey()
    {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            return nullptr;
        QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
        return window->previewWindow();
    }
    QPushButton* button(PreviewWindow* w, const char* name) { return w->findChild<QPushButton*>(name); }
    test::ScriptedSkinElement& bar() { return *skin.element(window.get(), "bar"); }
    QString status() const { return window->jobList().LV()->topLevelItem(0)->text(3); }
};

TEST_F(PreviewWindowTest, CtrlPAndTheMenuItemOpenOneWindowThatCanBeMaximised)
{
    PreviewWindow* preview = openByKey();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    EXPECT_TRUE(preview->isWindow());
    EXPECT_EQ(preview->windowTitle(), "Preview of counted.avi");
    // The engine's second view of the one preview sits in the window.
    EXPECT_NE(preview->findChild<QWidget*>("PreviewView"), nullptr);
    EXPECT_GE(preview->width(), 640);
    preview->showMaximized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->isMaximized(); }, 2000));

    preview->close();
    MainMenus::item(window->menus().PopupMenu1(), "PreviewWindow1Click")->trigger();
    EXPECT_EQ(window->previewWindow(), preview);
    EXPECT_TRUE(preview->isVisible());
}

// The window is a view: its commands reach the one player, and what the player shows it shows.
TEST_F(PreviewWindowTest, ItsControlsDriveTheOnePlayerAndFollowIt)
{
    PreviewWindow* preview = openByKey();
    ASSERT_NE(preview, nullptr);
    button(preview, "PreviewPlay")->click();
    EXPECT_EQ(log.calls.filter("Play").size(), 1);
    EXPECT_EQ(status(), "Playing");
    emit videoEdit.OnPlaying(2.5);
    EXPECT_EQ(bar().getPosition(), 2500);
    EXPECT_EQ(preview->positionSlider()->value(), 2500);
    EXPECT_EQ(preview->timeLabel()->text(), QString::fromUtf8("00:00:02.500 \u00b7 frame 62"));

    button(preview, "PreviewPause")->click();
    EXPECT_EQ(status(), "Pause");
    button(preview, "PreviewBegin")->click();
    EXPECT_EQ(window->state().jobTable[0].beginMs, 2500);
    EXPECT_EQ(preview->marksLabel()->text(),
              QString::fromUtf8("Begin time 00:00:02.500 \u00b7 frame 62, end time 00:00:09.960 \u00b7 frame 249"));
    EXPECT_EQ(window->jobList().LV()->topLevelItem(0)->text(1), "00:00:02.500 - 00:00:10");

    // Dragging the window's slider holds the playback and shows the dragged time everywhere.
    QSlider* slider = preview->positionSlider();
    slider->setSliderDown(true);
    slider->setSliderPosition(7000);
    EXPECT_EQ(bar().getPosition(), 7000);
    EXPECT_EQ(skin.element(window.get(), "time")->text(), QString::fromUtf8("00:00:07.000 \u00b7 frame 175"));
    log.clear();
    slider->setSliderDown(false);
    EXPECT_EQ(log.calls.filter("StopPlay").size(), 1);
    EXPECT_TRUE(log.calls.contains("AddVideoClip(/m/counted.avi,7,10,0)"));
    button(preview, "PreviewEnd")->click();
    EXPECT_EQ(window->state().jobTable[0].endMs, 7040) << "the frame at 7 s is the last one kept";

    button(preview, "PreviewStop")->click();
    EXPECT_EQ(status(), "Ready");
    EXPECT_EQ(preview->positionSlider()->value(), 0);
}

TEST_F(PreviewWindowTest, ArrowKeysStepFramesAndShiftArrowsSecondsWhereverTheFocusIs)
{
    videoEdit.frameRates["/m/counted.avi"] = 25;
    PreviewWindow* preview = openByKey();
    ASSERT_NE(preview, nullptr);
    preview->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    preview->positionSlider()->setFocus();
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(preview->positionSlider(), Qt::Key_Right);
    QTest::keyClick(button(preview, "PreviewBegin"), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(preview, Qt::Key_Left);
    EXPECT_EQ(window->previewPlayer().positionMs(), 1080);
    EXPECT_EQ(log.calls.filter("PlayPaused").size(), 5);
    EXPECT_TRUE(log.calls.contains("AddVideoClip(/m/counted.avi,1.08,10,0)"));
    EXPECT_EQ(status(), "Pause");
    EXPECT_EQ(preview->positionSlider()->value(), 1080);
    EXPECT_EQ(bar().getPosition(), 1080);
}

// Cutting by eye: steps show frames without loading a playback, the position and both marks read
// to the millisecond with their frames, and "Set End" keeps the frame on screen as the last one.
TEST_F(PreviewWindowTest, StepsShowFramesWhoseTimesTheMarksReadAndSetEndKeepsTheFrameOnScreen)
{
    videoEdit.frameRates["/m/counted.avi"] = 25;
    videoEdit.showsFrames = true;
    PreviewWindow* preview = openByKey();
    ASSERT_NE(preview, nullptr);
    for (int i = 0; i < 37; ++i)
        QTest::keyClick(preview, Qt::Key_Right);
    EXPECT_TRUE(log.calls.filter("PlayPaused").isEmpty());
    EXPECT_TRUE(log.calls.contains("ShowFrame(/m/counted.avi,1.48)"));
    EXPECT_EQ(window->previewPlayer().positionMs(), 1480);
    EXPECT_EQ(preview->timeLabel()->text(), QString::fromUtf8("00:00:01.480 \u00b7 frame 37"));
    EXPECT_EQ(status(), "Pause");

    button(preview, "PreviewEnd")->click();
    const Timerec& job = window->state().jobTable[0];
    EXPECT_EQ(job.endMs, 1520) << "the end is the end of the frame on screen";
    EXPECT_EQ(preview->marksLabel()->text(),
              QString::fromUtf8("Begin time 00:00:00.000 \u00b7 frame 0, end time 00:00:01.480 \u00b7 frame 37"));
    EXPECT_EQ(skin.element(window.get(), "endtime")->text(), QString::fromUtf8("00:00:01.480 \u00b7 frame 37"));
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(preview, Qt::Key_Left);
    button(preview, "PreviewBegin")->click();
    EXPECT_EQ(job.beginMs, 1000);
    EXPECT_EQ(skin.element(window.get(), "begintime")->text(), QString::fromUtf8("00:00:01.000 \u00b7 frame 25"));
    // The list shows the cut to the millisecond where it is not on a whole second.
    EXPECT_EQ(window->jobList().LV()->topLevelItem(0)->text(1), "00:00:01 - 00:00:01.520");
    EXPECT_EQ(window->jobList().LV()->topLevelItem(0)->text(2), "00:00:00.520");

    // Play goes on from the frame shown.
    log.clear();
    button(preview, "PreviewPlay")->click();
    EXPECT_TRUE(log.calls.contains("AddVideoClip(/m/counted.avi,1,10,0)")) << log.calls.join(", ").toStdString();
    EXPECT_EQ(log.calls.filter(QRegularExpression("^Play$")).size(), 1);
    EXPECT_EQ(status(), "Playing");
}

// A click on the filmstrip goes to the frame under it.
TEST_F(PreviewWindowTest, AClickOnTheFilmstripGoesThere)
{
    videoEdit.showsFrames = true;
    PreviewWindow* preview = openByKey();
    ASSERT_NE(preview, nullptr);
    FilmstripView* strip = preview->filmstrip();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview));
    const int x = strip->placeOf(6000);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(x, 10));
    EXPECT_NEAR(double(window->previewPlayer().positionMs()), 6000.0, 10000.0 / strip->width() + 40);
    EXPECT_EQ(log.calls.filter("ShowFrame(").size(), 1);
}

} // namespace
