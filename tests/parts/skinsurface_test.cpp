// The skin surface: mouse actions named by element, the facets read back, painting beneath the
// window's controls.
#include "engine/skin/surfaceskin.h"

#include <QFile>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>

namespace kdo {
namespace {

// Layout used by the tests. "play" spans x 10 to 39 and y 10 to 29. "Play" differs from it only in
// case. "over" is declared later and covers play's top-left corner. "deco" is a panel and
// "hidden1" is hidden. "second" has its own "play" at 100, 60 and no slider.
constexpr const char* kFixture = "kdoskin 1\n"
                                 "section main 200 100 fill=#ffffff\n"
                                 "  button play    10 10 30 20 fill=#00ff00\n"
                                 "  button Play    50 10 30 20 fill=#ffff00 hoverfill=#0000ff pressfill=#ff00ff "
                                 "tip=\"Play it\"\n"
                                 "  button other   90 10 30 20\n"
                                 "  panel  deco   130 10 30 20 fill=#000000\n"
                                 "  button hidden1 170 10 20 20 hidden\n"
                                 "  button over    10 10 10 10\n"
                                 "  slider bar     10 50 110 14\n"
                                 "  text   caption 130 50 60 14 text=\"hello\"\n"
                                 "  progress pb    10 80 100 10 fill=#ff0000\n"
                                 "end\n"
                                 "section second 200 100\n"
                                 "  button play 100 60 20 20\n"
                                 "end\n";

class SkinSurfaceTest : public ::testing::Test {
protected:
    // The window is sized to the section. The surface is looked up by its object name
    // "SkinSurface" after applySection.
    void SetUp() override
    {
        const QString path = m_dir.filePath("skin.dll");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kFixture);
        file.close();
        m_window.resize(200, 100);
        m_skin.loadSkinFile(path);
        m_skin.applySection(&m_window, "main");
        m_surface = m_window.findChild<QWidget*>("SkinSurface");
        ASSERT_NE(m_surface, nullptr);
        // Signals are connected after the section is applied, so the log starts empty. Each entry
        // records the element name and the button as an int: Qt::LeftButton is 1 and
        // Qt::RightButton is 2.
        QObject::connect(&m_skin, &Skin::OnClick, [this](const QString& s) { m_log << "click:" + s; });
        QObject::connect(&m_skin, &Skin::OnMouseDown,
                         [this](const QString& s, int b, int, int) { m_log << QString("down:%1:%2").arg(s).arg(b); });
        QObject::connect(&m_skin, &Skin::OnMouseUp,
                         [this](const QString& s, int b, int, int) { m_log << QString("up:%1:%2").arg(s).arg(b); });
        QObject::connect(&m_skin, &Skin::OnScrollTrack,
                         [this](const QString& s, int p) { m_log << QString("track:%1:%2").arg(s).arg(p); });
    }

    // Valid only while a section is applied, since windowRoot is dereferenced. Returns null for an
    // unknown or wrongly cased name.
    SkinElement* element(const char* name) { return m_skin.windowRoot(&m_window)->findElement(name); }

    QTemporaryDir m_dir;
    QWidget m_window;
    SurfaceSkin m_skin;
    QWidget* m_surface = nullptr;
    QStringList m_log;
};

// A press and a release in surface coordinates, the button used, and the exact log expected.
struct PressRelease {
    const char* name;
    QPoint press;
    QPoint release;
    Qt::MouseButton button;
    QStringList log;
};

void PrintTo(const PressRelease& c, std::ostream* os)
{
    *os << c.name;
}

// Edges are exclusive: play spans x 10 to 39, so x = 40 hits the background, and y = 30 likewise.
// The background reports an empty name and no click. A release over another element still reports
// the pressed element and gives no click. The right button gives no click.
const PressRelease kPresses[] = {
    {"SameElement", {20, 15}, {35, 25}, Qt::LeftButton, {"down:play:1", "up:play:1", "click:play"}},
    {"TwinDifferingInCase", {60, 15}, {60, 15}, Qt::LeftButton, {"down:Play:1", "up:Play:1", "click:Play"}},
    {"Background", {5, 95}, {5, 95}, Qt::LeftButton, {"down::1", "up::1"}},
    {"PressOnOneReleaseOnAnother", {20, 15}, {100, 15}, Qt::LeftButton, {"down:play:1", "up:play:1"}},
    {"RightEdgeIsOutside", {40, 15}, {40, 15}, Qt::LeftButton, {"down::1", "up::1"}},
    {"BottomEdgeIsOutside", {20, 30}, {20, 30}, Qt::LeftButton, {"down::1", "up::1"}},
    {"DecorationIsNotNamed", {140, 15}, {140, 15}, Qt::LeftButton, {"down::1", "up::1"}},
    {"HiddenElementIsNotNamed", {175, 15}, {175, 15}, Qt::LeftButton, {"down::1", "up::1"}},
    {"TopmostOfOverlapping", {12, 12}, {12, 12}, Qt::LeftButton, {"down:over:1", "up:over:1", "click:over"}},
    {"RightButtonIsNoClick", {20, 15}, {20, 15}, Qt::RightButton, {"down:play:2", "up:play:2"}},
    {"TextElementIsNamed", {150, 55}, {150, 55}, Qt::LeftButton, {"down:caption:1", "up:caption:1", "click:caption"}},
};

class SkinPresses : public SkinSurfaceTest, public ::testing::WithParamInterface<PressRelease> {};

TEST_P(SkinPresses, ReportElementNames)
{
    const PressRelease& c = GetParam();
    QTest::mousePress(m_surface, c.button, {}, c.press);
    QTest::mouseRelease(m_surface, c.button, {}, c.release);
    EXPECT_EQ(m_log, c.log);
}

INSTANTIATE_TEST_SUITE_P(Table, SkinPresses, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

// The bar spans x 10 to 119. A press at 65 gives (65 − 10) / 110 × 10000 = 5000, and moves past
// either end clamp to 0 and 10000. The release at y 90 is off the bar, yet still reports "bar"
// because the press owns it.
TEST_F(SkinSurfaceTest, SliderDragTracksToBothEndsAndReleasesOnTheSlider)
{
    QTest::mousePress(m_surface, Qt::LeftButton, {}, {65, 57});
    QTest::mouseMove(m_surface, {0, 57});
    QTest::mouseMove(m_surface, {199, 57});
    QTest::mouseRelease(m_surface, Qt::LeftButton, {}, {199, 90});
    EXPECT_EQ(m_log, QStringList({"down:bar:1", "track:bar:5000", "track:bar:0", "track:bar:10000", "up:bar:1"}));
    EXPECT_EQ(element("bar")->getPosition(), 10000);
    m_log.clear();
    QTest::mouseMove(m_surface, {20, 57}); // no button held: no drag
    EXPECT_TRUE(m_log.isEmpty());
}

TEST_F(SkinSurfaceTest, FacetsReadBack)
{
    SkinElement* root = m_skin.windowRoot(&m_window);
    // The root is named after its section.
    EXPECT_EQ(root->elementName(), "main");
    // findElement matches case exactly.
    EXPECT_EQ(root->findElement("PLAY"), nullptr);
    EXPECT_EQ(root->findElement("deco")->elementName(), "deco");
    SkinElement* play = element("play");
    // Looked up from an element rather than the root, "Play" is not found.
    EXPECT_EQ(play->findElement("Play"), nullptr);
    EXPECT_NE(play, element("Play"));

    SkinElement* caption = element("caption");
    EXPECT_EQ(caption->text(), "hello");
    caption->setText("00:01:02");
    EXPECT_EQ(caption->text(), "00:01:02");

    SkinElement* pb = element("pb");
    EXPECT_EQ(pb->getRect(), (SkinRect{10, 80, 110, 90}));
    // A rectangle of zero width, left = right = 10, is accepted and read back unchanged.
    pb->setRect({10, 80, 10, 90});
    EXPECT_EQ(pb->getRect(), (SkinRect{10, 80, 10, 90}));

    EXPECT_FALSE(element("hidden1")->isVisible());
    element("hidden1")->setVisible(true);
    EXPECT_TRUE(element("hidden1")->isVisible());

    SkinElement* bar = element("bar");
    // setPosition clamps to 0 to 10000: −5 reads back as 0 and 20000 as 10000.
    for (const auto& [set, got] : {std::pair{2731, 2731}, {-5, 0}, {20000, 10000}, {0, 0}}) {
        bar->setPosition(set);
        EXPECT_EQ(bar->getPosition(), got) << set;
    }
}

TEST_F(SkinSurfaceTest, MovedElementsAreHitWhereTheyNowAre)
{
    // Hit testing follows the new rectangle and the visibility: (150, 74) now lies in "other", and
    // hidden "play" no longer answers at (30, 15).
    element("other")->setRect({130, 70, 190, 78});
    element("play")->setVisible(false);
    QTest::mouseClick(m_surface, Qt::LeftButton, {}, {150, 74});
    QTest::mouseClick(m_surface, Qt::LeftButton, {}, {30, 15});
    EXPECT_EQ(m_log.filter("click:"), QStringList({"click:other"}));
}

TEST_F(SkinSurfaceTest, PaintsElementsAndBackground)
{
    const QImage shown = m_window.grab().toImage();
    // grab() renders the window without showing it. (30, 20) lies in green "play", (100, 85) in
    // red "pb", and (195, 95) on the white background.
    EXPECT_EQ(shown.pixelColor(30, 20), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(100, 85), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(195, 95), QColor(Qt::white));
    const QImage withText = m_window.grab(QRect(130, 50, 60, 14)).toImage();
    element("caption")->setText("");
    const QImage blank = m_window.grab(QRect(130, 50, 60, 14)).toImage();
    // The caption with and without text must differ, so the text is drawn.
    EXPECT_NE(withText, blank);
    element("pb")->setRect({10, 80, 50, 90});
    // After "pb" shrinks to right = 50, (100, 85) shows the background again.
    EXPECT_EQ(m_window.grab().toImage().pixelColor(100, 85), QColor(Qt::white));
}

TEST_F(SkinSurfaceTest, ButtonsShowHoverAndPressedLooksAndTheirTip)
{
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    // (65, 20) lies inside "Play" (x 50 to 79), which has distinct normal, hover and pressed
    // fills.
    const QPoint play(65, 20);
    auto colourAtPlay = [&] { return m_window.grab().toImage().pixelColor(play); };
    EXPECT_EQ(colourAtPlay(), QColor(Qt::yellow));
    QTest::mouseMove(m_surface, play);
    EXPECT_EQ(colourAtPlay(), QColor(Qt::blue));
    QTest::mousePress(m_surface, Qt::LeftButton, {}, play);
    EXPECT_EQ(colourAtPlay(), QColor(Qt::magenta));
    // Pressed but off the button, so the normal fill is shown.
    QTest::mouseMove(m_surface, {100, 20}); // held, but off the button
    EXPECT_EQ(colourAtPlay(), QColor(Qt::yellow));
    QTest::mouseRelease(m_surface, Qt::LeftButton, {}, play);
    EXPECT_EQ(colourAtPlay(), QColor(Qt::blue));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(m_surface, &leave);
    // A Leave event clears the hover look.
    EXPECT_EQ(colourAtPlay(), QColor(Qt::yellow));

    QHelpEvent help(QEvent::ToolTip, play, m_surface->mapToGlobal(play));
    QCoreApplication::sendEvent(m_surface, &help);
    EXPECT_EQ(QToolTip::text(), "Play it");
    QHelpEvent none(QEvent::ToolTip, QPoint(5, 95), m_surface->mapToGlobal(QPoint(5, 95)));
    QCoreApplication::sendEvent(m_surface, &none);
    // A tooltip request over the background, which has no tip, must hide the tip within 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST_F(SkinSurfaceTest, ADisabledButtonIsGreyedWithoutHoverOrPressedLookAndStillReportsItsClick)
{
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    const QPoint play(65, 20);
    auto colourAtPlay = [&] { return m_window.grab().toImage().pixelColor(play); };
    SkinElement* button = element("Play");
    ASSERT_TRUE(button->isEnabled());
    button->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());

    const QColor greyed = colourAtPlay();
    // Near-grey means the channel differences sum to 3 or less.
    EXPECT_LE(std::abs(greyed.red() - greyed.green()) + std::abs(greyed.green() - greyed.blue()), 3)
        << greyed.name().toStdString();
    EXPECT_GT(greyed.lightness(), QColor(Qt::yellow).lightness()); // faded over the white background
    QTest::mouseMove(m_surface, play);
    // Hovering and pressing a disabled button leave its look unchanged.
    EXPECT_EQ(colourAtPlay(), greyed);
    QTest::mousePress(m_surface, Qt::LeftButton, {}, play);
    EXPECT_EQ(colourAtPlay(), greyed);
    QTest::mouseRelease(m_surface, Qt::LeftButton, {}, play);
    // Disabled buttons still report down, up and click.
    EXPECT_EQ(m_log, (QStringList{"down:Play:1", "up:Play:1", "click:Play"}));

    button->setEnabled(true);
    // The earlier mouseMove left the pointer over the button, so re-enabling it shows the hover
    // fill.
    EXPECT_EQ(colourAtPlay(), QColor(Qt::blue)); // the pointer is still over it
}

// Records the areas the surface repaints.
class PaintSpy : public QObject {
public:
    // The union of every region the watched widget was asked to paint.
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        // Returns false so the event still reaches the widget and is painted.
        return false;
    }
};

TEST_F(SkinSurfaceTest, ShrinkingTheBarRepaintsTheAreaItLeft)
{
    PaintSpy spy;
    m_surface->installEventFilter(&spy);
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    QCoreApplication::processEvents();
    // Cleared after the first show's paints are processed, so only the repaint caused by setRect
    // is measured.
    spy.painted = QRegion();
    element("pb")->setRect({10, 80, 30, 90});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.painted.isEmpty(); }));
    // The bar shrinks from x 10–110 to 10–30, so the uncovered strip is x 30 to 110 at y 80 to 90:
    // QRegion(30, 80, 80, 10).
    EXPECT_TRUE((QRegion(30, 80, 80, 10) - spy.painted).isEmpty());
}

TEST_F(SkinSurfaceTest, SurfaceLiesBeneathControlsAndFillsTheWindow)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(20, 20, 50, 14);
    window.resize(200, 100);
    // The line edit exists before the section is applied, yet childAt still finds it at (30, 25),
    // so the surface lies beneath existing controls.
    m_skin.applySection(&window, "main");
    EXPECT_EQ(window.childAt(30, 25), edit);
    window.show();
    window.resize(300, 160);
    // After the window is resized, the surface covers the whole 300 x 160 window.
    EXPECT_EQ(window.findChild<QWidget*>("SkinSurface")->geometry(), QRect(0, 0, 300, 160));
}

TEST_F(SkinSurfaceTest, AHandlerMayApplyAnotherSectionMidPress)
{
    // Qt calls slots in the order they were connected, so the log records "down:bar:1" before this
    // handler replaces the section.
    QObject::connect(&m_skin, &Skin::OnMouseDown, [this] { m_skin.applySection(&m_window, "second"); });
    QTest::mousePress(m_surface, Qt::LeftButton, {}, {65, 57}); // on the slider of the first section
    QTest::mouseMove(m_surface, {100, 57});
    QTest::mouseRelease(m_surface, Qt::LeftButton, {}, {110, 70});
    // After the switch, the drag produces no track. The release at (110, 70), inside the second
    // section's "play", reports an empty name and no click, because the press does not carry over
    // to the new section.
    EXPECT_EQ(m_log, QStringList({"down:bar:1", "up::1"}));
    EXPECT_EQ(m_skin.windowRoot(&m_window)->elementName(), "second");
    EXPECT_EQ(element("bar"), nullptr);
}

} // namespace
} // namespace kdo
