/*
 * Drives PreviewPlayer against the real job list, format panel and progress display, with a
 * scripted engine, dialogs and skin that all record their calls as text in one CallLog. Rig builds
 * that setup from a list of source durations. Each test calls player commands or emits engine
 * signals, then compares the logged engine calls, the skin element texts and slider, the MainState
 * fields and the list cells with expected values. Across these tests a slider position of 0 to
 * 10000 covers the whole source, so a position is duration × slider / 10000 seconds, and times are
 * compared through frameTimeText at 25 frames per second.
 */
#include "doubles/calllog.h"
#include "doubles/scripteddialogs.h"
#include "widgets/scriptedpreviewedit.h"
#include "widgets/scriptedskin.h"
#include "main/joblist.h"
#include "main/frametimes.h"
#include "main/joblistview.h"
#include "core/mainstate.h"
#include "main/outputformatpanel.h"
#include "main/previewplayer.h"
#include "main/progressdisplay.h"
#include "main/skinbinding.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

// What the preview shows of a time of the scripted engine's sources (25 frames per second).
QString shown(qint64 ms)
{
    // Expected texts go through the same formatting at the same rate, so tests state milliseconds
    // rather than literal strings, e.g. shown(149960) for the frame that starts 40 ms before 150
    // s.
    return frameTimeText(ms, 25);
}

// The preview player on a plain window with the real job list, format panel and progress display,
// a scripted engine and skin, and one row per given duration ("/m/clip<i>.avi"), row 0 selected.
struct Rig {
    // Declared first so it is destroyed last, after the settings ini kept inside it.
    QTemporaryDir temp;
    // Shared by engine, dialogs and skin, so one ordered list interleaves all their calls;
    // engineCalls and isSkinCall split it again.
    test::CallLog log;
    test::ScriptedPreviewEdit engine{log};
    test::ScriptedDialogs dialogs{log};
    test::ScriptedSkin skin{log};
    QWidget window;
    MainState state;
    BoundSkinElements elements;
    // Runs each handler body directly, with nothing around it.
    HandlerGuard guard = [](const std::function<void()>& body) { body(); };
    // Member order matters here: list, panel, progress and surface take references to members
    // declared above them, which are constructed first.
    JobList list{&window, state,
                 JobList::Services{engine, dialogs, [](const QString&, const QString&) { return QString(); }, elements,
                                   [] {}, guard}};
    OutputFormatPanel panel{&window, state.settings, guard};
    ProgressDisplay progress{state, elements, panel};
    // The engine supplies the preview widget; the constructor reparents it into the window.
    QWidget* surface = engine.previewSurface();
    // Built in the constructor body, after the skin section is applied and the elements are bound.
    std::unique_ptr<PreviewPlayer> player;

    explicit Rig(const QList<int>& durations)
    {
        window.setObjectName("fm_main");
        window.resize(702, 444);
        // Every bound element name gets the same rectangle in the section, so element() finds one
        // for each name in kNames.
        for (const char* name : BoundSkinElements::kNames)
            skin.addElement("ipod", name, {26, 417, 377, 429});
        skin.applySection(&window, "ipod");
        elements.bind(skin, &window);
        // Settings writes during a test go to an ini inside the temporary folder.
        state.settings.settingsIni = std::make_unique<IniFile>(temp.filePath("settings.ini"));
        surface->setParent(&window);
        // Hidden at the start so tests can tell that play showed it and stopPreview hid it again.
        surface->hide();
        player = std::make_unique<PreviewPlayer>(&window, state,
                                                 PreviewPlayer::Services{engine, surface, list, elements, panel,
                                                                         progress, guard});
        QStringList paths;
        // Duration i becomes /m/clip<i>.avi with that many seconds in the scripted engine, e.g.
        // {30, 200} gives clip0 of 30 s and clip1 of 200 s.
        for (int i = 0; i < durations.size(); ++i) {
            paths << QStringLiteral("/m/clip%1.avi").arg(i);
            engine.durations[paths.last()] = durations[i];
        }
        // addFiles takes the queued selection as the chosen files; with no durations it is not
        // called, so the list stays empty for the refusal tests.
        if (!paths.isEmpty()) {
            dialogs.fileSelections << paths;
            list.addFiles();
        }
        // Drops the calls made while building, so each test sees only those of its own steps.
        log.clear();
    }

    test::ScriptedSkinElement& element(const char* name) { return *skin.element(&window, name); }
    QString text(const char* name) { return element(name).text(); }
    // The slider position, 0 to 10000 over the source.
    int slider() { return element("bar").getPosition(); }
    void setSlider(int position)
    {
        // Moves the slider as the user would, then clears the log so this move's own skin call is
        // not counted.
        element("bar").setPosition(position);
        log.clear();
    }
    // Column 1 holds the begin-end span, column 2 the length, column 3 the status text such as
    // Ready, Playing or Pause.
    QString cell(int row, int column) const { return list.LV()->topLevelItem(row)->text(column); }
    QString status(int row) const { return cell(row, 3); }
    // The calls made on the engine, without those on skin elements ("bar.setPosition(0)").
    QStringList engineCalls() const
    {
        QStringList out;
        // Keeps every call that is not a skin call, in the order logged.
        for (const QString& c : log.calls)
            if (!isSkinCall(c))
                out << c;
        return out;
    }
    static bool isSkinCall(const QString& call)
    {
        // A skin call starts with an element name and a dot; any other call counts as an engine
        // call.
        for (const char* name : BoundSkinElements::kNames)
            if (call.startsWith(QLatin1String(name) + QLatin1Char('.')))
                return true;
        return false;
    }
    // The engine calls of a preview of `path` from `start` to `duration`.
    static QStringList previewCalls(const QString& path, double start, double duration)
    {
        // Numbers go through QString::arg(double), so 50.0 reads as 50 and 2.333 as 2.333;
        // pausedPreviewCalls rewrites indexes 3 to 5 of this list, so its order is relied on.
        return {"VideoSampleSize=24",
                "AspectRatio=1",
                "ClearClips",
                QStringLiteral("AddVideoClip(%1,%2,%3,0)").arg(path).arg(start).arg(duration),
                QStringLiteral("AddAudioClip(%1,%2,%3)").arg(path).arg(start).arg(duration),
                "Play"};
    }
};

TEST(PreviewPlayerTest, PlayLoadsTheSelectedRowFromTheSliderToTheEndOfTheSource)
{
    struct Case {
        int duration;
        int slider;
        // Expected clip start in seconds.
        double start;
    };
    // A slider at its end starts at the very end; between, at the slider's millisecond.
    for (const Case c :
         {Case{100, 5000, 50}, Case{100, 10000, 100}, Case{100, 0, 0}, Case{7, 3333, 2.333}, Case{7, 5000, 3.5}}) {
        SCOPED_TRACE(QStringLiteral("%1 s at %2").arg(c.duration).arg(c.slider).toStdString());
        // Row 1 is the one played, so the 30 s row 0 checks that the selection, not the first row,
        // is loaded.
        Rig rig({30, c.duration});
        rig.list.selectRow(1);
        rig.setSlider(c.slider);
        rig.player->play();

        // Start is duration × slider / 10000: 100 s at 5000 gives 50, 7 s at 3333 gives 2.3331,
        // sent as 2.333. The third argument is the whole source duration in every case, not the
        // time left.
        EXPECT_EQ(rig.engineCalls(), Rig::previewCalls("/m/clip1.avi", c.start, c.duration));
        EXPECT_TRUE(rig.state.previewActive);
        EXPECT_TRUE(rig.player->sliderFollowsPlayback());
        EXPECT_EQ(rig.state.previewRow, 1);
        // The start kept in milliseconds: 2333 for 7 s at 3333.
        EXPECT_EQ(rig.player->startMs(), std::llround(c.start * 1000));
        // The progress value takes the slider position at play.
        EXPECT_EQ(rig.state.progressValue, c.slider);
        EXPECT_FALSE(rig.surface->isHidden());
        EXPECT_EQ(rig.status(0), "Ready");
        EXPECT_EQ(rig.status(1), "Playing");
        // Only the playing row is highlighted; the other row is drawn plain white.
        EXPECT_EQ(rig.list.LVCustomDrawItem(1), JobList::kHighlightColour);
        EXPECT_EQ(rig.list.LVCustomDrawItem(0), QColor(Qt::white));
    }
}

TEST(PreviewPlayerTest, PlayWithoutASelectionPlaysRowZero)
{
    Rig rig({30, 40});
    // With nothing selected, play selects row 0 itself before loading it.
    rig.list.LV()->clearSelection();
    rig.player->play();
    EXPECT_EQ(rig.list.selectedRow(), 0);
    EXPECT_EQ(rig.state.previewRow, 0);
    EXPECT_EQ(rig.engineCalls(), Rig::previewCalls("/m/clip0.avi", 0, 30));
}

TEST(PreviewPlayerTest, PlayIsRefusedOnAnEmptyListDuringAConversionAndWhilePlaying)
{
    // An empty list has no row to play, so nothing at all is logged, not even a skin call.
    Rig empty({});
    empty.player->play();
    EXPECT_TRUE(empty.log.calls.isEmpty());
    EXPECT_FALSE(empty.state.previewActive);

    Rig converting({30});
    // Refused while converting, the surface also stays hidden.
    converting.state.converting = true;
    converting.player->play();
    EXPECT_TRUE(converting.log.calls.isEmpty());
    EXPECT_FALSE(converting.state.previewActive);
    EXPECT_TRUE(converting.surface->isHidden());

    Rig playing({30});
    playing.player->play();
    playing.log.clear();
    // A second play while the first preview runs sends nothing more to the engine.
    playing.player->play();
    EXPECT_TRUE(playing.log.calls.isEmpty());
}

TEST(PreviewPlayerTest, PlayingEventsMoveTheSliderAndTimeFromTheStartPosition)
{
    struct Case {
        double iCurrent;
        int slider;
        qint64 time;
    };
    Rig rig({100});
    // The preview starts at 50 s of the 100 s source.
    rig.setSlider(5000);
    rig.player->play();
    // The slider follows to its own resolution; the time shows the milliseconds and the frame.
    for (const Case c :
         {Case{10.7, 6070, 60700}, Case{0.99, 5099, 50990}, Case{49.9, 9990, 99900}, Case{std::nan(""), 5000, 50000}}) {
        SCOPED_TRACE(c.iCurrent);
        // iCurrent counts seconds from the preview start: 50 + 10.7 = 60.7 s is slider 6070 and
        // 60700 ms, 49.9 gives 99.9 s and slider 9990, and NaN leaves the position at the start,
        // 5000.
        emit rig.engine.OnPlaying(c.iCurrent);
        EXPECT_EQ(rig.slider(), c.slider);
        EXPECT_EQ(rig.state.progressValue, c.slider);
        EXPECT_EQ(rig.text("time"), shown(c.time));
    }
    // Both the slider and the time element are redrawn after an update.
    EXPECT_TRUE(rig.log.calls.contains("bar.redraw"));
    EXPECT_TRUE(rig.log.calls.contains("time.redraw"));

    // Without a preview, playing events are dropped.
    rig.player->stopPreview();
    rig.log.clear();
    emit rig.engine.OnPlaying(20.0);
    EXPECT_TRUE(rig.log.calls.isEmpty());
}

TEST(PreviewPlayerTest, PauseTogglesAndPlayResumesAPausedPreview)
{
    Rig rig({100});
    rig.player->play();
    rig.log.clear();

    rig.player->pause();
    EXPECT_EQ(rig.status(0), "Pause");
    EXPECT_TRUE(rig.player->paused());
    rig.player->pause();
    EXPECT_EQ(rig.status(0), "Playing");
    EXPECT_FALSE(rig.player->paused());
    EXPECT_EQ(rig.engineCalls(), (QStringList{"PausePlay", "ResumePlay"}));

    // A paused preview resumes with ResumePlay alone, not a fresh load.
    rig.player->pause();
    rig.log.clear();
    rig.player->play();
    EXPECT_EQ(rig.engineCalls(), QStringList{"ResumePlay"});
    EXPECT_EQ(rig.status(0), "Playing");
    EXPECT_FALSE(rig.player->paused());
    EXPECT_TRUE(rig.state.previewActive);
}

TEST(PreviewPlayerTest, PauseWithoutAPreviewStillTogglesAndSkipsARowThatIsGone)
{
    Rig rig({100});
    // With no preview the engine still receives PausePlay and row 0 shows Pause.
    rig.player->pause();
    EXPECT_EQ(rig.engineCalls(), QStringList{"PausePlay"});
    EXPECT_EQ(rig.status(0), "Pause");
    EXPECT_TRUE(rig.player->paused());

    // A fresh preview after that stray pause pauses on the first pause.
    rig.player->play();
    rig.log.clear();
    rig.player->pause();
    EXPECT_EQ(rig.engineCalls(), QStringList{"PausePlay"});

    // On an empty list the toggle still reaches the engine both ways, with no row to write a
    // status to.
    Rig empty({});
    empty.player->pause();
    empty.player->pause();
    EXPECT_EQ(empty.engineCalls(), (QStringList{"PausePlay", "ResumePlay"}));
    EXPECT_FALSE(empty.player->paused());
}

TEST(PreviewPlayerTest, StopPreviewUnloadsAndResetsTheSliderButKeepsTheProgressValue)
{
    Rig rig({100});
    rig.setSlider(5000);
    rig.player->play();
    // At 50 + 10.7 s the progress value becomes 6070, which stopPreview leaves in place.
    emit rig.engine.OnPlaying(10.7);
    rig.player->pause();
    rig.log.clear();

    rig.player->stopPreview();
    EXPECT_EQ(rig.engineCalls(), QStringList{"StopPlay"});
    EXPECT_TRUE(rig.surface->isHidden());
    EXPECT_EQ(rig.status(0), "Ready");
    EXPECT_FALSE(rig.state.previewActive);
    EXPECT_FALSE(rig.player->sliderFollowsPlayback());
    EXPECT_FALSE(rig.player->paused());
    EXPECT_EQ(rig.slider(), 0);
    EXPECT_EQ(rig.text("time"), shown(0));
    EXPECT_EQ(rig.state.progressValue, 6070);
    // After the stop row 0 has no custom colour at all, neither highlight nor white.
    EXPECT_FALSE(rig.list.LVCustomDrawItem(0).has_value());

    // The first pause after a stop pauses.
    rig.player->play();
    rig.log.clear();
    rig.player->pause();
    EXPECT_EQ(rig.engineCalls(), QStringList{"PausePlay"});
}

TEST(PreviewPlayerTest, CommandsDuringAConversionChangeNothing)
{
    Rig rig({100, 200});
    rig.setSlider(5000);
    rig.player->play();
    rig.state.converting = true;
    rig.log.clear();
    const MainState& s = rig.state;
    // Captures every visible result of a command: the span, length and status cells, the three
    // time texts, the slider and the preview flags with row 0's trim times.
    const auto snapshot = [&] {
        return QStringList{rig.cell(0, 1),   rig.cell(0, 2),        rig.status(0),      rig.status(1),
                           rig.text("time"), rig.text("begintime"), rig.text("endtime")}
            << QString::number(rig.slider())
            << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(s.previewActive)
                   .arg(rig.player->paused())
                   .arg(rig.player->sliderFollowsPlayback())
                   .arg(s.jobTable[0].beginTime)
                   .arg(s.jobTable[0].endTime);
    };
    const QStringList before = snapshot();

    // Each of the five commands is called in turn through a member pointer on the same converting
    // player.
    for (void (PreviewPlayer::*command)() : {&PreviewPlayer::play, &PreviewPlayer::pause, &PreviewPlayer::stopPreview,
                                             &PreviewPlayer::setBegin, &PreviewPlayer::setEnd})
        (rig.player.get()->*command)();

    // On failure the stray calls are printed joined by spaces.
    EXPECT_TRUE(rig.log.calls.isEmpty()) << rig.log.calls.join(' ').toStdString();
    EXPECT_EQ(snapshot(), before);
}

TEST(PreviewPlayerTest, SetBeginAndSetEndWriteTheRowTheColumnsAndTheSkin)
{
    struct Case {
        int beginSlider;
        int endSlider;
        int begin;
        int end;
        const char* span;
        const char* time;
    };
    // Set end first so that a begin after the end is stored as it is. The end is the end of the frame
    // at the slider's time, which is in the output.
    for (const Case c : {Case{2500, 7500, 50, 150, "00:00:50 - 00:02:30.040", "00:01:40.040"},
                         Case{7500, 2500, 150, 50, "00:02:30 - 00:00:50.040", "00:00:00"},
                         Case{5000, 5000, 100, 100, "00:01:40 - 00:01:40.040", "00:00:00.040"}}) {
        SCOPED_TRACE(c.span);
        // Row 1 is 200 s, so slider 2500 is 50 s and 7500 is 150 s; the 30 s row 0 must stay
        // untouched.
        Rig rig({30, 200});
        rig.list.selectRow(1);
        rig.setSlider(c.endSlider);
        rig.player->setEnd();
        rig.setSlider(c.beginSlider);
        rig.player->setBegin();

        EXPECT_EQ(rig.state.jobTable[1].beginTime, c.begin);
        EXPECT_EQ(rig.state.jobTable[1].endTime, c.end);
        EXPECT_TRUE(rig.state.jobTable[1].beginSet);
        EXPECT_TRUE(rig.state.jobTable[1].endSet);
        EXPECT_FALSE(rig.state.jobTable[0].beginSet || rig.state.jobTable[0].endSet);
        EXPECT_EQ(rig.cell(1, 1), c.span);
        // The length is the end plus one 40 ms frame minus the begin: 150.04 - 50 = 100.04 s. A
        // begin after the end gives 00:00:00, and equal marks give one frame.
        EXPECT_EQ(rig.cell(1, 2), c.time);
        EXPECT_EQ(rig.text("begintime"), shown(c.begin * 1000));
        EXPECT_EQ(rig.text("endtime"), shown(c.end * 1000)) << "the last frame kept";
        // The progress value follows the last slider move, the begin's.
        EXPECT_EQ(rig.state.progressValue, c.beginSlider);
        EXPECT_EQ(rig.cell(0, 1), "00:00:00 - 00:00:30");
    }
}

TEST(PreviewPlayerTest, TrimPointsGoToThePreviewedRowWhilePreviewingAndNeedARowOtherwise)
{
    Rig rig({100, 200});
    // The preview plays row 0, and row 1 is selected only afterwards.
    rig.player->play();
    rig.list.selectRow(1);
    rig.setSlider(2500);
    // Slider 2500 of the 100 s source is 25 s, written to the previewed row 0 and not to the
    // selected row 1.
    rig.player->setBegin();
    EXPECT_EQ(rig.state.jobTable[0].beginTime, 25);
    EXPECT_EQ(rig.state.jobTable[1].beginTime, 0);
    // Only the mark that was set counts as the user's; the other stays the source's real end.
    EXPECT_TRUE(rig.state.jobTable[0].beginSet);
    EXPECT_FALSE(rig.state.jobTable[0].endSet);
    EXPECT_FALSE(rig.state.jobTable[1].beginSet);

    // Stopped and with no selection, setEnd has no row and changes neither end time nor flag.
    rig.player->stopPreview();
    rig.list.LV()->clearSelection();
    rig.setSlider(5000);
    rig.player->setEnd();
    EXPECT_EQ(rig.state.jobTable[0].endTime, 100);
    EXPECT_EQ(rig.state.jobTable[1].endTime, 200);
    EXPECT_FALSE(rig.state.jobTable[0].endSet);
    EXPECT_FALSE(rig.state.jobTable[1].endSet);
    EXPECT_TRUE(rig.log.calls.isEmpty());
}

TEST(PreviewPlayerTest, StepsMoveByOnePointFourSecondsWhenIdleWithinTheBounds)
{
    struct Case {
        int duration;
        int slider;
        bool forward;
        QList<int> sliders; // after each step
        QStringList times;
    };
    // The 300000 s source overflows a 32-bit product of duration and slider.
    for (const Case& c :
         {Case{100, 0, true, {140, 280}, {shown(1400), shown(2800)}}, Case{100, 50, false, {0}, {shown(0)}},
          Case{100, 9950, true, {10000}, {shown(100000)}}, Case{300000, 10000, true, {10000}, {shown(300000000)}},
          Case{300000, 10000, false, {9999}, {shown(299998600)}}}) {
        SCOPED_TRACE(QStringLiteral("%1 s at %2").arg(c.duration).arg(c.slider).toStdString());
        Rig rig({c.duration});
        rig.setSlider(c.slider);
        // 100 s at 0 steps to 1.4 s then 2.8 s, sliders 140 and 280; 50 back clamps at 0; 9950
        // forward clamps at 10000. For 300000 s, 10000 back is 299998.6 s, giving slider 9999
        // because the fraction is dropped.
        for (int i = 0; i < c.sliders.size(); ++i) {
            c.forward ? rig.player->stepForward() : rig.player->stepBack();
            EXPECT_EQ(rig.slider(), c.sliders[i]);
            EXPECT_EQ(rig.state.progressValue, c.sliders[i]);
            EXPECT_EQ(rig.text("time"), c.times[i]);
        }
        // Idle steps only move the slider and time; no preview is loaded.
        EXPECT_TRUE(rig.engineCalls().isEmpty());
        EXPECT_FALSE(rig.state.previewActive);
    }
}

TEST(PreviewPlayerTest, StepsWhilePreviewingMoveThirtySecondsAndRestartThePreviewThere)
{
    struct Case {
        int slider;
        bool forward;
        int newSlider;
        int start;
        const char* time;
    };
    // Each step is 30 s on the 100 s source: 90 s forward clamps at 100 s (slider 10000), 10 s
    // back clamps at 0, 50 s forward gives 80 s. The preview restarts there with the whole 100 s
    // as length.
    for (const Case c : {Case{9000, true, 10000, 100, "00:01:40.000"}, Case{1000, false, 0, 0, "00:00:00.000"},
                         Case{5000, true, 8000, 80, "00:01:20.000"}}) {
        SCOPED_TRACE(c.slider);
        Rig rig({100});
        rig.setSlider(c.slider);
        rig.player->play();
        // Paused first, so the restart is seen to clear the paused state.
        rig.player->pause();
        rig.log.clear();
        QElapsedTimer clock;
        clock.start();
        c.forward ? rig.player->stepForward() : rig.player->stepBack();
        // The step takes at least 100 ms of wall time before it returns.
        EXPECT_GE(clock.elapsed(), 100);

        EXPECT_EQ(rig.engineCalls(), QStringList{"StopPlay"} + Rig::previewCalls("/m/clip0.avi", c.start, 100));
        EXPECT_EQ(rig.slider(), c.newSlider);
        // Only the leading clock part of the time text is compared.
        EXPECT_TRUE(rig.text("time").startsWith(c.time)) << rig.text("time").toStdString();
        EXPECT_EQ(rig.status(0), "Playing");
        EXPECT_TRUE(rig.state.previewActive);
        EXPECT_TRUE(rig.player->sliderFollowsPlayback());
        // The restarted preview is not paused: its first pause pauses.
        EXPECT_FALSE(rig.player->paused());
        EXPECT_FALSE(rig.surface->isHidden());
    }
}

TEST(PreviewPlayerTest, StepsNeedASelectedRowAndDuringAConversionShowTheirValueOnTheProgressBar)
{
    Rig empty({});
    empty.player->stepForward();
    EXPECT_TRUE(empty.log.calls.isEmpty());

    Rig unselected({100});
    unselected.list.LV()->clearSelection();
    unselected.log.clear();
    unselected.player->stepBack();
    unselected.player->stepForward();
    EXPECT_TRUE(unselected.log.calls.isEmpty());

    Rig converting({100});
    // The progress bar rectangle the stepped value is drawn in during the conversion.
    converting.state.progressBarRect = {26, 417, 26, 429};
    converting.state.converting = true;
    converting.setSlider(5000);
    converting.player->stepForward();
    // 5000 plus 1.4 s of 100 s is 5140; the slider moves and the progress bar's right edge is
    // drawn from that value, with no engine call.
    EXPECT_EQ(converting.slider(), 5140);
    EXPECT_EQ(converting.element("pb").getRect().right, 26 + 180);
    EXPECT_TRUE(converting.engineCalls().isEmpty());
}

TEST(PreviewPlayerTest, HoldingTheSliderStopsFollowingDraggingShowsTheTimeAndReleasingRestarts)
{
    Rig rig({100});
    rig.player->play();
    // 5 s into the preview from 0 is slider 500.
    emit rig.engine.OnPlaying(5.0);
    EXPECT_EQ(rig.slider(), 500);

    rig.player->Skin1MouseDown("bar");
    EXPECT_FALSE(rig.player->sliderFollowsPlayback());
    rig.setSlider(3000); // the skin moves its slider under the mouse
    rig.player->Skin1ScrollTrack("bar");
    EXPECT_EQ(rig.text("time"), shown(30000));
    EXPECT_EQ(rig.state.progressValue, 3000);
    // While the bar is held, playback events move neither the slider nor the time.
    emit rig.engine.OnPlaying(6.0);
    EXPECT_EQ(rig.slider(), 3000);
    EXPECT_EQ(rig.text("time"), shown(30000));
    rig.log.clear();

    rig.player->Skin1MouseUp("bar");
    // The release reloads from the dragged position, 3000 of 100 s = 30 s.
    EXPECT_EQ(rig.engineCalls(), QStringList{"StopPlay"} + Rig::previewCalls("/m/clip0.avi", 30, 100));
    EXPECT_TRUE(rig.player->sliderFollowsPlayback());
    EXPECT_FALSE(rig.surface->isHidden());
    emit rig.engine.OnPlaying(1.0);
    // The reloaded preview started at 30 s, so 1 s into it is 31 s and slider 3100.
    EXPECT_EQ(rig.slider(), 3100);
    EXPECT_EQ(rig.text("time"), shown(31000));

    // Other elements, and a drag while playback moves the slider, change nothing.
    rig.log.clear();
    rig.player->Skin1MouseUp("play");
    rig.player->Skin1ScrollTrack("bar");
    rig.player->Skin1MouseDown("play");
    EXPECT_TRUE(rig.engineCalls().isEmpty());
    EXPECT_TRUE(rig.player->sliderFollowsPlayback());
    EXPECT_EQ(rig.text("time"), shown(31000));
}

TEST(PreviewPlayerTest, DraggingWhenIdleShowsTheTimeOfTheSelectedRowAndReleaseStartsNothing)
{
    Rig rig({200});
    rig.player->Skin1MouseDown("bar");
    rig.setSlider(10000);
    // 200 s at slider 10000 is 200000 ms.
    rig.player->Skin1ScrollTrack("bar");
    EXPECT_EQ(rig.text("time"), shown(200000));
    // Released while idle, no preview starts.
    rig.player->Skin1MouseUp("bar");
    EXPECT_TRUE(rig.engineCalls().isEmpty());

    rig.list.LV()->clearSelection();
    rig.setSlider(5000);
    rig.player->Skin1ScrollTrack("bar");
    // Without a selection the time keeps its last text.
    EXPECT_EQ(rig.text("time"), shown(200000));
}

// A failed, missing or interrupted row keeps its status and reason through a preview, so that the
// batch of failed and interrupted rows still takes it and a missing one is still never converted.
TEST(PreviewPlayerTest, PreviewLeavesAFailedMissingOrInterruptedRowAsItWas)
{
    for (const JobStatus kept : {JobStatus::Failed, JobStatus::Missing, JobStatus::Interrupted}) {
        SCOPED_TRACE(jobStatusKey(kept).toStdString());
        Rig rig({100, 200});
        // The reason given is kept as the row's status tooltip.
        rig.list.setStatus(0, kept, "why it failed");
        rig.list.setStatus(1, JobStatus::Finish);
        // Row 0 is selected by default, so it is the one played.
        rig.player->play();
        EXPECT_EQ(rig.status(0), "Playing");
        rig.player->stopPreview();
        EXPECT_EQ(rig.list.status(0), kept);
        EXPECT_EQ(rig.list.statusToolTip(0), "why it failed");
        // Ended by a preview of another row.
        rig.list.selectRow(0);
        rig.player->play();
        rig.list.selectRow(1);
        // Pressing and releasing the bar with row 1 selected ends row 0's preview and starts row
        // 1's.
        rig.player->Skin1MouseDown("bar");
        rig.player->Skin1MouseUp("bar");
        EXPECT_EQ(rig.list.status(0), kept);
        EXPECT_EQ(rig.status(1), "Playing");
        rig.player->stopPreview();
        EXPECT_EQ(rig.status(1), "Ready"); // a finished row is ready again, as before
    }
}

TEST(PreviewPlayerTest, ReleasingOnAnotherSelectedRowPlaysItAndTheOldRowIsReadyAgain)
{
    Rig rig({100, 200});
    rig.player->play();
    rig.player->pause();
    rig.list.selectRow(1);
    rig.player->Skin1MouseDown("bar");
    rig.setSlider(5000);
    // Slider 5000 of the 200 s row 1 is 100 s; the new preview starts unpaused although the old
    // one was paused.
    rig.player->Skin1MouseUp("bar");

    EXPECT_EQ(rig.engineCalls(), QStringList{"StopPlay"} + Rig::previewCalls("/m/clip1.avi", 100, 200));
    EXPECT_EQ(rig.status(0), "Ready");
    EXPECT_EQ(rig.status(1), "Playing");
    EXPECT_EQ(rig.state.previewRow, 1);
    EXPECT_FALSE(rig.player->paused());
}

TEST(PreviewPlayerTest, AListClearedDuringAPreviewLeavesNoRowToWriteAndReleaseHidesTheSurface)
{
    Rig rig({100, 200});
    rig.list.selectRow(1);
    rig.player->play();
    // Only the view's rows are cleared; jobTable still has both entries.
    rig.list.LV()->clear();
    rig.log.clear();

    rig.player->pause();
    rig.player->setBegin();
    rig.player->stepForward();
    // Of the three commands only the pause reaches the engine, and row 1's begin is not written.
    EXPECT_EQ(rig.engineCalls(), QStringList{"PausePlay"});
    EXPECT_EQ(rig.state.jobTable[1].beginTime, 0);

    rig.player->Skin1MouseDown("bar");
    // The release finds no row to play, so the preview ends and the surface is hidden.
    rig.player->Skin1MouseUp("bar");
    EXPECT_FALSE(rig.state.previewActive);
    EXPECT_TRUE(rig.surface->isHidden());
    rig.player->stopPreview();
    EXPECT_EQ(rig.slider(), 0);
}

TEST(PreviewPlayerTest, SkinPressesCloseTheFormatListAndTheFormatElementOpensIt)
{
    Rig rig({100});
    QListWidget* list = rig.panel.cb_format();
    // Starts hidden so the first format press is seen to open it.
    rig.panel.hideFormatList();

    rig.player->Skin1MouseDown("format");
    EXPECT_FALSE(list->isHidden());
    EXPECT_EQ(list->geometry().topLeft(), QPoint(387, 191));
    EXPECT_EQ(list->width(), 229);
    // A second press on format keeps the list open rather than toggling it.
    rig.player->Skin1MouseDown("format");
    EXPECT_FALSE(list->isHidden());
    // A press on any other element closes the list, including the bar right after reopening it.
    rig.player->Skin1MouseDown("play");
    EXPECT_TRUE(list->isHidden());
    rig.player->Skin1MouseDown("format");
    rig.player->Skin1MouseDown("bar");
    EXPECT_TRUE(list->isHidden());
}

TEST(PreviewPlayerTest, DoubleClickPlaysTheClickedRowFromTheSliderOrFromTheStartAfterAPreview)
{
    Rig rig({100, 200});
    // Row 1 has trims of 20 s and 150 s, shown in the begin and end displays once it is loaded.
    rig.state.jobTable[1].beginTime = 20;
    rig.state.jobTable[1].endTime = 150;
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    JobListView* lv = rig.list.LV();
    const QPoint row1 = lv->visualItemRect(lv->topLevelItem(1)).center();
    // As the window system delivers it: a click, then the second press as a double-click.
    const auto doubleClick = [lv](QPoint point) {
        // The plain click comes first, as in real input, so the double-click lands on a selected
        // row.
        QTest::mouseClick(lv->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(lv->viewport(), Qt::LeftButton, {}, point);
    };

    // Idle: from the slider's position.
    rig.setSlider(5000);
    // Idle at slider 5000 of the 200 s row 1 is 100 s; the frame rate is probed before the load,
    // and the end display is 150 s less one 40 ms frame.
    doubleClick(row1);
    EXPECT_EQ(rig.engineCalls(),
              QStringList{"GetFrameRate(/m/clip1.avi)"} + Rig::previewCalls("/m/clip1.avi", 100, 200));
    EXPECT_EQ(rig.text("time"), shown(100000));
    EXPECT_EQ(rig.text("begintime"), shown(20000));
    EXPECT_EQ(rig.text("endtime"), shown(149960)) << "the last frame before the end";

    // Previewing: the preview stops, the slider goes back to 0, and the row plays from its start.
    emit rig.engine.OnPlaying(10.0);
    rig.log.clear();
    const QPoint row0 = lv->visualItemRect(lv->topLevelItem(0)).center();
    // Row 0 loads from 0 with its whole 100 s, and row 1 goes back to Ready.
    doubleClick(row0);
    EXPECT_EQ(rig.engineCalls(), QStringList{"StopPlay"} + Rig::previewCalls("/m/clip0.avi", 0, 100));
    EXPECT_EQ(rig.status(1), "Ready");
    EXPECT_EQ(rig.status(0), "Playing");
    EXPECT_EQ(rig.text("time"), shown(0));
}

TEST(PreviewPlayerTest, DoubleClickWithoutASelectionShowsTheLastRowAndPlaysNothing)
{
    Rig rig({100, 200});
    rig.state.jobTable[1].endTime = 150;
    rig.list.LV()->clearSelection();
    rig.setSlider(5000);
    // With nothing selected the last row is selected and shown, but only its frame rate is probed;
    // no preview loads.
    rig.player->LVDblClick();
    EXPECT_EQ(rig.list.selectedRow(), 1);
    EXPECT_EQ(rig.text("time"), shown(100000));
    EXPECT_EQ(rig.text("endtime"), shown(149960));
    EXPECT_EQ(rig.engineCalls(), QStringList{"GetFrameRate(/m/clip1.avi)"});

    Rig empty({});
    empty.player->LVDblClick();
    EXPECT_TRUE(empty.log.calls.isEmpty());
}

} // namespace

namespace {

// The engine calls of a preview of `path` loaded paused at `start` seconds, `length` long.
QStringList pausedPreviewCalls(const QString& path, double start, double length)
{
    // Starts from the playing sequence with zero times, then replaces the clip calls and the final
    // Play by index, relying on previewCalls' order.
    QStringList calls = Rig::previewCalls(path, 0, 0);
    calls[3] = QStringLiteral("AddVideoClip(%1,%2,%3,0)").arg(path).arg(start).arg(length);
    calls[4] = QStringLiteral("AddAudioClip(%1,%2,%3)").arg(path).arg(start).arg(length);
    calls[5] = "PlayPaused";
    return calls;
}

// The mark goes where the user sees it: at 2.8 s the time reads 00:00:02.800 on frame 70, and so do
// the begin display and the list, and the record keeps 2.8 s for the conversion.
TEST(PreviewPlayerTest, AMarkSetAtTwoPointEightSecondsReadsAsTheTimeShownAndKeepsItsMilliseconds)
{
    Rig rig({100});
    // Two idle steps of 1.4 s reach 2.8 s, slider 280 of the 100 s source.
    rig.player->stepForward();
    rig.player->stepForward();
    EXPECT_EQ(rig.slider(), 280);
    EXPECT_EQ(rig.text("time"), shown(2800));
    rig.player->setBegin();
    const Timerec& job = rig.state.jobTable[0];
    EXPECT_EQ(job.beginMs, 2800);
    // beginTime keeps whole seconds only, so 2.8 s reads 2 while beginMs keeps 2800.
    EXPECT_EQ(job.beginTime, 2);
    EXPECT_EQ(rig.text("begintime"), shown(2800));
    EXPECT_EQ(rig.cell(0, 1), "00:00:02.800 - 00:01:40");
    // Length is 100 - 2.8 = 97.2 s.
    EXPECT_EQ(rig.cell(0, 2), "00:01:37.200");
}

// Left and Right step one frame at the source's own rate and leave the preview paused on that
// frame; the mark takes the time of the frame the engine shows, not the time asked for.
TEST(PreviewPlayerTest, FrameStepsShowTheNeighbouringFramePausedAndMarksTakeItsTime)
{
    Rig rig({10, 20});
    // At 25 fps one frame is 40 ms; on a 10 s source one slider step is 1 ms, so slider 2400 is
    // 2.4 s.
    rig.engine.frameRates["/m/clip0.avi"] = 25;
    rig.setSlider(2400);
    // One frame forward is 2.44 s, loaded paused with the whole 10 s as length.
    rig.player->stepFrames(1);
    EXPECT_EQ(rig.engineCalls(), pausedPreviewCalls("/m/clip0.avi", 2.44, 10)) << "the rate was probed at the click";
    EXPECT_TRUE(rig.state.previewActive);
    EXPECT_TRUE(rig.player->paused());
    EXPECT_EQ(rig.status(0), "Pause");
    EXPECT_EQ(rig.slider(), 2440);
    EXPECT_EQ(rig.player->positionMs(), 2440);

    rig.log.clear();
    rig.player->stepFrames(-1);
    EXPECT_EQ(rig.engineCalls(), QStringList{"StopPlay"} + pausedPreviewCalls("/m/clip0.avi", 2.4, 10));
    // A shown frame 0 s after the start leaves the position at 2400.
    emit rig.engine.OnFrameShown(0.0);
    rig.player->setBegin();
    EXPECT_EQ(rig.state.jobTable[0].beginMs, 2400);
    EXPECT_EQ(rig.cell(0, 1), "00:00:02.400 - 00:00:10");

    // The engine showed the frame nearest to the time asked for: that frame's time is the mark.
    rig.player->stepSeconds(5);
    emit rig.engine.OnFrameShown(0.02);
    EXPECT_EQ(rig.player->positionMs(), 7420);
    EXPECT_EQ(rig.text("time"), shown(7420));
    rig.player->setEnd();
    // 7420 plus one 40 ms frame is 7440, and the length is 7440 - 2400 = 5040 ms.
    EXPECT_EQ(rig.state.jobTable[0].endMs, 7440) << "the end of the frame on screen";
    EXPECT_EQ(rig.cell(0, 2), "00:00:05.040");
    // The frame rate was probed once.
    EXPECT_TRUE(rig.log.calls.filter("GetFrameRate").isEmpty());
}

TEST(PreviewPlayerTest, StepsStayBetweenTheFirstAndTheLastFrameAndSecondStepsKeepPlaying)
{
    struct Case {
        int slider;
        int frames;
        int seconds;
        qint64 at;
    };
    // 10 s at 25 fps: the last frame starts at 9.96 s.
    for (const Case c : {Case{0, -1, 0, 0}, Case{10000, 1, 0, 9960}, Case{9900, 0, 1, 9960}, Case{300, 0, -1, 0}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.slider).arg(c.frames).arg(c.seconds).toStdString());
        // At 0 a frame back stays at 0; at 10000 a frame forward and at 9900 a second forward both
        // stop at the last frame, 9960; at 300 a second back stops at 0.
        Rig rig({10});
        rig.setSlider(c.slider);
        // A zero frame count means the case steps by seconds instead.
        c.frames ? rig.player->stepFrames(c.frames) : rig.player->stepSeconds(c.seconds);
        EXPECT_EQ(rig.player->positionMs(), c.at);
    }

    Rig playing({10});
    playing.player->play();
    playing.log.clear();
    // Shift+Right is one second forward; a playing preview reloads and goes on playing, ending
    // with Play.
    playing.player->stepKey(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(playing.engineCalls().last(), "Play");
    EXPECT_EQ(playing.status(0), "Playing");
    EXPECT_EQ(playing.player->positionMs(), 1000);
    // Plain Left is one frame back, 1000 - 40 = 960, and leaves the preview paused.
    playing.player->stepKey(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(playing.engineCalls().last(), "PlayPaused");
    EXPECT_EQ(playing.player->positionMs(), 960);
    EXPECT_TRUE(playing.player->paused());
}

TEST(PreviewPlayerTest, FrameStepKeysActInThePaneWithTheFocusAndAreRefusedWithoutAPreviewToShow)
{
    Rig rig({10});
    rig.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&rig.window));
    rig.surface->show();
    // Click focus lets the surface take the keys once clicked; here the test sends them to it
    // directly.
    EXPECT_EQ(rig.surface->focusPolicy(), Qt::ClickFocus);
    // 0 → 40 → 80 → 1080 → 1040 ms, each press a paused load, so PlayPaused appears four times
    // even for the Shift step from a paused preview.
    QTest::keyClick(rig.surface, Qt::Key_Right);
    QTest::keyClick(rig.surface, Qt::Key_Right);
    QTest::keyClick(rig.surface, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(rig.surface, Qt::Key_Left);
    EXPECT_EQ(rig.player->positionMs(), 1040);
    EXPECT_EQ(rig.log.calls.filter("PlayPaused").size(), 4);
    // Other keys are not the player's.
    rig.log.clear();
    // stepKey returns false for keys it does not handle, and logs nothing for them.
    EXPECT_FALSE(rig.player->stepKey(Qt::Key_Up, Qt::NoModifier));
    EXPECT_FALSE(rig.player->stepKey(Qt::Key_Right, Qt::ControlModifier));
    EXPECT_TRUE(rig.log.calls.isEmpty());

    Rig converting({10});
    converting.state.converting = true;
    // While converting, neither frame nor second steps load anything.
    converting.player->stepFrames(1);
    converting.player->stepSeconds(1);
    EXPECT_TRUE(converting.log.calls.isEmpty());
    Rig empty({});
    // An empty list has no source to step through.
    empty.player->stepFrames(1);
    EXPECT_TRUE(empty.log.calls.isEmpty());
}

} // namespace
