// Anchored skin elements follow a window larger than their section, edge by edge; a section
// without anchors keeps every element where the file puts it.
#include "engine/skin/surfaceskin.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace kdo {
namespace {

constexpr const char* kAnchored = "kdoskin 1\n"
                                  "style mover anchor=1,0,1,0\n"
                                  "section main 200 100\n"
                                  "  panel  still     10 10 20 20\n"
                                  "  panel  wide      10 40 20 20 anchor=0,0,1,0\n"
                                  "  button right     170 10 20 20 style=mover\n"
                                  "  panel  column    10 70 80 20 anchor=0,0,0.4,1\n"
                                  "  button centred   90 40 20 20 anchor=0.5,0.5,0.5,0.5\n"
                                  "  progress pb      100 70 90 20 anchor=0.4,1,1,1\n"
                                  "end\n"
                                  "section fixed 200 100\n"
                                  "  button right 170 10 20 20\n"
                                  "end\n";

class SkinAnchors : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = m_dir.filePath("skin.dll");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kAnchored);
        file.close();
        m_window.resize(200, 100);
        m_skin.loadSkinFile(path);
        QObject::connect(&m_skin, &Skin::OnClick, [this](const QString& s) { m_clicks << s; });
    }
    void apply(const char* section) { m_skin.applySection(&m_window, section); }
    SkinRect rectOf(const char* name) { return m_skin.windowRoot(&m_window)->findElement(name)->getRect(); }

    QTemporaryDir m_dir;
    QWidget m_window;
    SurfaceSkin m_skin;
    QStringList m_clicks;
};

struct AnchoredCase {
    const char* element;
    SkinRect atSkinSize;
    SkinRect grownBy100x50;
};

TEST_F(SkinAnchors, EachEdgeMovesByItsShareOfTheGrowth)
{
    apply("main");
    const SkinSizing sizing = m_skin.sizing(&m_window);
    EXPECT_TRUE(sizing.resizable);
    EXPECT_EQ(sizing.width, 200);
    EXPECT_EQ(sizing.height, 100);

    const AnchoredCase cases[] = {
        {"still", {10, 10, 30, 30}, {10, 10, 30, 30}},      {"wide", {10, 40, 30, 60}, {10, 40, 130, 60}},
        {"right", {170, 10, 190, 30}, {270, 10, 290, 30}},  // anchors from a style
        {"column", {10, 70, 90, 90}, {10, 70, 130, 140}},   // 40 % of the width, all the height
        {"centred", {90, 40, 110, 60}, {140, 65, 160, 85}}, // half of each, size kept
        {"pb", {100, 70, 190, 90}, {140, 120, 290, 140}},   // the column's right part, at the bottom
    };
    for (const AnchoredCase& c : cases)
        EXPECT_EQ(rectOf(c.element), c.atSkinSize) << c.element;
    m_window.resize(300, 150);
    for (const AnchoredCase& c : cases) {
        EXPECT_EQ(rectOf(c.element), c.grownBy100x50) << c.element;
        EXPECT_EQ(m_skin.windowRoot(&m_window)->findElement(c.element)->layoutRect(), c.grownBy100x50) << c.element;
    }
    // Smaller than the section is no growth at all.
    m_window.resize(150, 80);
    for (const AnchoredCase& c : cases)
        EXPECT_EQ(rectOf(c.element), c.atSkinSize) << c.element;
}

TEST_F(SkinAnchors, ASectionWithoutAnchorsIsFixedAndKeepsItsElementsInPlace)
{
    apply("fixed");
    EXPECT_FALSE(m_skin.sizing(&m_window).resizable);
    m_window.resize(400, 300);
    EXPECT_EQ(rectOf("right"), (SkinRect{170, 10, 190, 30}));
}

// The program moves the progress bar's right edge; the bar keeps that place relative to its
// anchors while the window goes on growing, and its layout rectangle stays the full bar.
TEST_F(SkinAnchors, AnElementTheProgramMovedGoesOnFollowingTheWindow)
{
    apply("main");
    m_window.resize(300, 150);
    SkinElement* pb = m_skin.windowRoot(&m_window)->findElement("pb");
    pb->setRect(SkinRect{140, 120, 215, 140});
    EXPECT_EQ(pb->getRect(), (SkinRect{140, 120, 215, 140}));
    m_window.resize(400, 150);
    EXPECT_EQ(pb->getRect(), (SkinRect{180, 120, 315, 140})) << "left by 40, right by 100";
    EXPECT_EQ(pb->layoutRect(), (SkinRect{180, 120, 390, 140}));
}

// Mouse and keyboard find a moved button at its new place.
TEST_F(SkinAnchors, AMovedButtonIsClickedAndFocusedWhereItIsNow)
{
    apply("main");
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    m_window.resize(300, 150);
    QWidget* surface = m_window.findChild<QWidget*>("SkinSurface");
    ASSERT_NE(surface, nullptr);
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(180, 20));
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(280, 20));
    EXPECT_EQ(m_clicks, QStringList{"right"});
    QWidget* control = m_skin.windowRoot(&m_window)->findElement("right")->keyboardWidget();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), QRect(270, 10, 20, 20));
}

} // namespace
} // namespace kdo
