/*
 * Checks that every road into the preview reaches the same commands: skin clicks, skin mouse
 * actions on the bar, the list menu's items, a double click in the list, the engine's playing and
 * completion events, a conversion and the window's close. Each test builds the whole main window
 * over scripted services, adds two 100-second jobs through the scripted file dialog, and clears
 * the call log. Assertions then read the job list's status column, the shared state and the engine
 * calls the log recorded.
 */
#include "widgets/scriptedservices.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainmenus.h"
#include "main/tfm_main.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

// The whole main window over the scripted engine, skin and dialogs, with two 100-second jobs: the
// preview's roads from skin clicks, skin mouse actions, menu items, the list, the engine's events,
// the conversion and the close.
class PreviewWiring : public ::testing::Test, protected test::ScriptedServices {
protected:
    std::unique_ptr<Tfm_main> window;

    void SetUp() override
    {
        addBoundSkinElements();
        window = std::make_unique<Tfm_main>(services());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        const QStringList paths{"/m/a.avi", "/m/b.avi"};
        for (const QString& p : paths)
            videoEdit.durations[p] = 100;
        dialogs.fileSelections << paths;
        window->jobList().addFiles();
        // Clearing here keeps the calls made while adding the files out of every test's
        // expectations.
        log.clear();
    }

    test::ScriptedSkinElement& bar() { return *skin.element(window.get(), "bar"); }
    QString status(int row) const { return window->jobList().LV()->topLevelItem(row)->text(3); }
    // Keeps only the four playback commands, in the order logged, so a test can compare a sequence
    // while clip loading and other engine calls are ignored.
    QStringList playbackCalls() const
    {
        QStringList out;
        for (const QString& c : log.calls)
            if (c == "Play" || c == "PausePlay" || c == "ResumePlay" || c == "StopPlay")
                out << c;
        return out;
    }
    // Emits the skin's click signal directly, as a click on the named element would.
    void click(const char* element) { emit skin.OnClick(QString::fromLatin1(element)); }
    void menu(const char* handler)
    {
        MainMenus::item(window->menus().PopupMenu1(), QString::fromLatin1(handler))->trigger();
    }
};

TEST_F(PreviewWiring, SkinElementsAndMenuItemsReachTheirPreviewCommands)
{
    struct Road {
        bool menu; // skin element names, or the list menu's handler names
        const char* play;
        const char* pause;
        const char* stop;
    };
    // The two skin roads share play and pause and differ only in the stop element, so each stop
    // name is traced to tell a failing road apart.
    for (const Road road : {Road{false, "play", "pause", "timestop"}, Road{false, "play", "pause", "playstop"},
                            Road{true, "Play1Click", "Pause1Click", "Stop2Click"}}) {
        SCOPED_TRACE(road.stop);
        const auto run = [&](const char* name) { road.menu ? menu(name) : click(name); };
        // Cleared per road so each road's sequence is Play, PausePlay, StopPlay on its own.
        log.clear();
        run(road.play);
        EXPECT_EQ(status(0), "Playing");
        EXPECT_TRUE(window->VideoEdit1()->isVisible());
        run(road.pause);
        EXPECT_EQ(status(0), "Pause");
        run(road.stop);
        EXPECT_EQ(status(0), "Ready");
        EXPECT_FALSE(window->VideoEdit1()->isVisible());
        EXPECT_EQ(playbackCalls(), (QStringList{"Play", "PausePlay", "StopPlay"}));
    }
}

TEST_F(PreviewWiring, TrimAndStepElementsAndMenuItemsTakeTheSliderPosition)
{
    // The begin and end marks take the bar position: 2500 on the bar sets beginTime 25, and 7500
    // sets endTime 75.
    bar().setPosition(2500);
    click("begin");
    EXPECT_EQ(window->state().jobTable[0].beginTime, 25);
    bar().setPosition(7500);
    // The list menu's Stop1Click handler sets the end mark and Converter1Click sets the begin
    // mark, as the expectations show.
    menu("Stop1Click");
    EXPECT_EQ(window->state().jobTable[0].endTime, 75);
    bar().setPosition(5000);
    menu("Converter1Click");
    EXPECT_EQ(window->state().jobTable[0].beginTime, 50);
    click("end");
    EXPECT_EQ(window->state().jobTable[0].endTime, 50);

    // From 0, "barup" steps the bar to 140 and "bardown" steps it back to 0.
    bar().setPosition(0);
    click("barup");
    EXPECT_EQ(bar().getPosition(), 140);
    click("bardown");
    EXPECT_EQ(bar().getPosition(), 0);
}

TEST_F(PreviewWiring, SkinMouseActionsAndPlayingEventsDriveTheSlider)
{
    click("play");
    emit videoEdit.OnPlaying(30.0);
    EXPECT_EQ(bar().getPosition(), 3000);

    // While the bar is held, the engine's next playing event at 31 s leaves the bar at the dragged
    // 6000.
    emit skin.OnMouseDown("bar", 1, 0, 0);
    bar().setPosition(6000);
    emit skin.OnScrollTrack("bar", 6000);
    // Frame 1500 at 60 s is 25 frames a second.
    EXPECT_EQ(skin.element(window.get(), "time")->text(), "00:01:00.000 \u00b7 frame 1500");
    emit videoEdit.OnPlaying(31.0);
    EXPECT_EQ(bar().getPosition(), 6000);
    log.clear();
    // Releasing stops the playback and starts it again, with the clip reloaded from the dragged 60
    // s.
    emit skin.OnMouseUp("bar", 1, 0, 0);
    EXPECT_EQ(playbackCalls(), (QStringList{"StopPlay", "Play"}));
    EXPECT_TRUE(log.calls.contains("AddVideoClip(/m/a.avi,60,100,0)"));
}

TEST_F(PreviewWiring, ThePlaybacksCompletionEndsThePreview)
{
    click("play");
    log.clear();
    // Completion is handled like a stop: one StopPlay, the preview flag cleared, the row back to
    // Ready and the video hidden.
    emit videoEdit.OnComplete();
    EXPECT_EQ(playbackCalls(), QStringList{"StopPlay"});
    EXPECT_FALSE(window->state().previewActive);
    EXPECT_EQ(status(0), "Ready");
    EXPECT_FALSE(window->VideoEdit1()->isVisible());
}

TEST_F(PreviewWiring, ADoubleClickOnTheListPlaysTheRow)
{
    JobListView* lv = window->jobList().LV();
    const QPoint row1 = lv->visualItemRect(lv->topLevelItem(1)).center();
    // The single click selects the second row first, so the double click plays that row and not
    // the first one.
    QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, row1);
    QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, row1);
    EXPECT_EQ(playbackCalls(), QStringList{"Play"});
    EXPECT_EQ(status(1), "Playing");
}

TEST_F(PreviewWiring, AConversionAndTheCloseStopARunningPreview)
{
    click("play");
    log.clear();
    // The batch stops the preview first, then refuses to start without an output folder.
    window->state().settings.outputFolder.clear();
    click("convert");
    // Only the first playback call is checked; value() returns an empty string on an empty log, so
    // the test fails instead of crashing.
    EXPECT_EQ(playbackCalls().value(0), "StopPlay");
    EXPECT_FALSE(window->state().previewActive);

    click("play");
    log.clear();
    // Closing the main window with the preview running stops it once.
    window->close();
    EXPECT_EQ(playbackCalls(), QStringList{"StopPlay"});
    EXPECT_FALSE(window->state().previewActive);
}

} // namespace
