/*
 * Tests how ProgressDisplay draws the conversion bar "pb" and the percent text "pbpos" through
 * skin elements bound to a plain widget. A table of cases drives showProgress, varying whether a
 * conversion runs, the format index and the value. For each case it checks the bar's drawn width,
 * its position, the percent text and its visibility, that both elements are redrawn last, and that
 * MainState's defined rectangle stays unchanged. A second test calls showJobProgress once per
 * value in a tight loop and checks that drawing is throttled while the last value still arrives.
 */
#include "doubles/calllog.h"
#include "widgets/scriptedskin.h"
#include "core/mainstate.h"
#include "main/progressdisplay.h"
#include "main/skinbinding.h"
#include "settings/outputformattarget.h"

#include <QElapsedTimer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace kdo;

// Only records the selected index; the other overrides do nothing, so the format index is all the
// display can read from it.
struct FixedFormat final : OutputFormatTarget {
    int index = 0;
    void selectOutputFormat(int i) override { index = i; }
    int selectedOutputFormat() const override { return index; }
    void checkSizeRadio(bool) override {}
    void applyOutputFormat() override {}
};

struct ProgressCase {
    bool converting;
    int format;
    int value;
    int barWidth;
    // barWidth is the expected width in pixels from the rectangle's left edge, 26.
    const char* percentText; // nullptr: the text is not written
    bool percentShown;
};

class ShowProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(ShowProgress, DrawsTheBarAndThePercent)
{
    const ProgressCase c = GetParam();
    test::CallLog log;
    test::ScriptedSkin skin{log};
    QWidget window;
    skin.addElement("ipod", "pb", {26, 417, 377, 429});
    skin.addElement("ipod", "pbpos", {277, 398, 377, 412}).setText("untouched");
    skin.applySection(&window, "ipod");
    BoundSkinElements elements;
    elements.bind(skin, &window);
    MainState state;
    state.progressBarRect = {26, 417, 377, 429};
    state.converting = c.converting;
    FixedFormat format;
    format.index = c.format;
    ProgressDisplay display(state, elements, format);

    display.showProgress(c.value);

    // The full width is 377 - 26 = 351 and the value is clamped to 0..10000, then rounded: 5000
    // gives 175.5, drawn as 176; 2500 gives 87.75, drawn as 88; 99 gives 3; 12000 is clamped and
    // gives 351.
    EXPECT_EQ(skin.element(&window, "pb")->getRect(), (SkinRect{26, 417, 26 + c.barWidth, 429}));
    EXPECT_EQ(log.matching("pb.").last(), "pb.redraw");
    // With no conversion running, the bar's position is 0 whatever the value.
    EXPECT_EQ(skin.element(&window, "pb")->getPosition(), c.converting ? std::clamp(c.value, 0, 10000) : 0)
        << "the position carries the value drawn";
    auto* pbpos = skin.element(&window, "pbpos");
    EXPECT_EQ(pbpos->text(), c.percentText ? c.percentText : "untouched");
    EXPECT_EQ(pbpos->isVisible(), c.percentShown);
    EXPECT_EQ(log.matching("pbpos.").last(), "pbpos.redraw");
    EXPECT_EQ(state.progressBarRect, (SkinRect{26, 417, 377, 429})) << "the defined rectangle is kept";
}

// Percent text hides at 0% (values 99 and -50) and with no conversion running; formats 9 and 11
// leave the text untouched and hidden, while formats 7 and -1 show it.
INSTANTIATE_TEST_SUITE_P(
    Table, ShowProgress,
    ::testing::Values(ProgressCase{true, 0, 5000, 176, "50%", true}, ProgressCase{true, 0, 99, 3, "0%", false},
                      ProgressCase{true, 0, 12000, 351, "100%", true}, ProgressCase{true, 0, 10000, 351, "100%", true},
                      ProgressCase{true, 7, 100, 4, "1%", true}, ProgressCase{true, -1, 2500, 88, "25%", true},
                      ProgressCase{true, 0, -50, 0, "0%", false}, ProgressCase{false, 0, 5000, 0, "0%", false},
                      ProgressCase{false, 9, 10000, 0, nullptr, false},
                      ProgressCase{true, 9, 5000, 176, nullptr, false},
                      ProgressCase{true, 11, 10000, 351, nullptr, false}));

// A job reports its position once a frame; the bar and percent are drawn at most every 40 ms, and
// the last value held back still reaches the bar.
TEST(ShowJobProgress, DrawsAtMostOncePerIntervalAndKeepsTheLastValue)
{
    test::CallLog log;
    test::ScriptedSkin skin{log};
    QWidget window;
    skin.addElement("ipod", "pb", {26, 417, 377, 429});
    skin.addElement("ipod", "pbpos", {277, 398, 377, 412});
    skin.applySection(&window, "ipod");
    BoundSkinElements elements;
    elements.bind(skin, &window);
    MainState state;
    state.progressBarRect = {26, 417, 377, 429};
    state.converting = true;
    FixedFormat format;
    ProgressDisplay display(state, elements, format);
    log.clear();

    QElapsedTimer clock;
    clock.start();
    // Values arrive far faster than the interval, so most of them must be held back.
    for (int value = 1; value <= 5000; ++value)
        display.showJobProgress(value);
    const qint64 elapsed = clock.elapsed();

    const auto draws = log.matching("pb.redraw").size();
    EXPECT_GE(draws, 1);
    // One draw per elapsed interval, plus one for the first value and one for the trailing
    // held-back value.
    EXPECT_LE(draws, elapsed / ProgressDisplay::kJobInterval + 2) << "after " << elapsed << " ms";
    // qWaitFor runs the event loop, so the deferred draw of 5000 (176 pixels) can happen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return skin.element(&window, "pb")->getRect().right == 26 + 176; }, 2000))
        << "the last value is drawn once the interval has passed";
    EXPECT_EQ(skin.element(&window, "pbpos")->text(), "50%");

    log.clear();
    // A value of 0 is drawn at once, even with the interval not yet passed.
    display.showJobProgress(0);
    EXPECT_EQ(skin.element(&window, "pb")->getRect().right, 26) << "0 is drawn at once";
}

} // namespace
