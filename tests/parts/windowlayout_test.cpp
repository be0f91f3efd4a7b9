// The main window with the shipped skin grows: the list and the preview take the room, nothing
// overlaps at any size, and the size and column widths come back at the next start. The same skin
// without its anchors keeps the window at its fixed size with the controls at their places.
#include "widgets/scriptedservices.h"
#include "engine/skin/surfaceskin.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainmenus.h"
#include "main/outputformatpanel.h"
#include "main/progressdisplay.h"
#include "main/tfm_main.h"
#include "main/windowlayout.h"
#include "platform/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kdo;

// The real skin component, reading `path` whichever file the window asks for.
class RedirectedSkin final : public Skin {
public:
    explicit RedirectedSkin(QString path)
        : m_path(std::move(path))
    {
        connect(&m_skin, &Skin::OnClick, this, &Skin::OnClick);
    }
    void loadSkinFile(const QString&) override { m_skin.loadSkinFile(m_path); }
    void attachWindow(QWidget* window) override { m_skin.attachWindow(window); }
    void applySection(QWidget* window, const QString& section) override { m_skin.applySection(window, section); }
    SkinElement* windowRoot(QWidget* window) override { return m_skin.windowRoot(window); }
    SkinSizing sizing(QWidget* window) override { return m_skin.sizing(window); }

private:
    QString m_path;
    SurfaceSkin m_skin;
};

QRect toQRect(const SkinRect& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

class WindowLayoutTest : public ::testing::Test, protected test::ScriptedServices {
protected:
    std::unique_ptr<RedirectedSkin> realSkin;
    std::unique_ptr<Tfm_main> window;

    void useSkin(const QString& path) { realSkin = std::make_unique<RedirectedSkin>(path); }
    void start()
    {
        if (!realSkin)
            useSkin(dataFolder() + "/vi3duz.dll");
        window = std::make_unique<Tfm_main>(MainServices{videoEdit, write, dialogs, *realSkin, activityLog});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    SkinElement* element(const char* name) { return realSkin->windowRoot(window.get())->findElement(name); }
    JobListView& list() { return *window->jobList().LV(); }

    // Every ordinary control and every visible element a click can name, with its place now.
    QList<std::pair<QString, QRect>> clickableAreas()
    {
        QList<std::pair<QString, QRect>> areas;
        for (const char* name : {"LV", "VideoEdit1", "ed_format", "rb_original", "rb_custom", "ed_width", "ed_height"})
            areas.append({name, window->findChild<QWidget*>(name)->geometry()});
        const QStringList elements = {"play",    "pause",     "addfile",  "timestop", "addfolder", "remove",  "clear",
                                      "begin",   "end",       "convert",  "stop",     "playstop",  "bardown", "barup",
                                      "website", "file",      "settings", "set",      "help",      "format",  "bar",
                                      "time",    "begintime", "endtime",  "pbpos",    "batchinfo", "pb"};
        for (const QString& name : elements)
            areas.append({name, toQRect(realSkin->windowRoot(window.get())->findElement(name)->layoutRect())});
        return areas;
    }
};

TEST(WindowLayoutOpening, ShowsTheDefaultPreviewWiderThan480OnA1280x800ScreenAndFitsSmallerOnes)
{
    const SkinSizing skin{702, 444, true};
    const QSize onLaptop = WindowLayout::openingSize(skin, QRect(0, 0, 1280, 800));
    EXPECT_EQ(onLaptop, QSize(1120, 700));
    // The preview ("screen", 251 wide) gets 60 % of the growth.
    EXPECT_GE(251 - 4 + int(0.6 * (onLaptop.width() - 702) + 0.5), 480);
    EXPECT_EQ(WindowLayout::openingSize(skin, QRect(0, 0, 1024, 600)), QSize(1008, 540));
    EXPECT_EQ(WindowLayout::openingSize(skin, QRect(0, 0, 640, 480)), QSize(702, 444)) << "never below the skin";
}

TEST_F(WindowLayoutTest, TheShippedSkinGrowsTheListAndPreviewAndNothingOverlapsAtAnySize)
{
    start();
    EXPECT_EQ(window->minimumSize(), QSize(702, 444));
    EXPECT_GT(window->maximumWidth(), 4000);
    const QSize sizes[] = {{702, 444}, {1120, 700}, {1280, 800}, {1920, 1080}};
    for (const QSize& size : sizes) {
        window->resize(size);
        QCoreApplication::processEvents();
        const QString at = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        const auto areas = clickableAreas();
        for (qsizetype i = 0; i < areas.size(); ++i) {
            EXPECT_TRUE(window->rect().contains(areas[i].second))
                << areas[i].first.toStdString() << " at " << at.toStdString();
            for (qsizetype j = i + 1; j < areas.size(); ++j)
                EXPECT_FALSE(areas[i].second.intersects(areas[j].second))
                    << areas[i].first.toStdString() << " and " << areas[j].first.toStdString() << " at "
                    << at.toStdString();
        }
        // The controls lie inside the frames painted for them.
        EXPECT_TRUE(toQRect(element("listframe")->getRect()).contains(list().geometry())) << at.toStdString();
        EXPECT_TRUE(toQRect(element("screen")->getRect()).contains(window->VideoEdit1()->geometry()))
            << at.toStdString();
        EXPECT_EQ(window->state().progressBarRect, element("pb")->layoutRect()) << at.toStdString();
    }
    window->resize(1280, 800);
    EXPECT_GE(window->VideoEdit1()->width(), 480);
    EXPECT_GE(window->VideoEdit1()->height(), 121 + 356);
    EXPECT_GE(list().width(), 348 + 230);
    EXPECT_GE(list().height(), 232 + 356);
    // The name column took what the list gained; the others fit their longest texts.
    const QFontMetrics metrics = list().fontMetrics();
    EXPECT_GE(list().columnWidth(1), metrics.horizontalAdvance("00:00:00 - 00:00:00"));
    EXPECT_GE(list().columnWidth(1), list().header()->fontMetrics().horizontalAdvance("Begin time - End time"));
    EXPECT_GE(list().columnWidth(3), metrics.horizontalAdvance("Interrupted"));
    EXPECT_GE(list().columnWidth(3), metrics.horizontalAdvance("Converting 100%"));
    EXPECT_GE(list().columnWidth(0), 250);
    EXPECT_EQ(list().columnWidth(0) + list().columnWidth(1) + list().columnWidth(2) + list().columnWidth(3),
              list().viewport()->width());
}

// Maximised and full screen (F11, again to leave it) the window fills the screen and the list and
// the preview follow.
TEST_F(WindowLayoutTest, MaximisedAndFullScreenFillTheScreenWithTheListAndPreviewFollowing)
{
    start();
    window->resize(702, 444);
    const QSize screen = window->screen()->geometry().size();
    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() != QSize(702, 444); }));
    EXPECT_EQ(list().width(), 348 + int(0.4 * (window->width() - 702) + 0.5));
    EXPECT_TRUE(toQRect(element("screen")->getRect()).contains(window->VideoEdit1()->geometry()));

    window->showNormal();
    window->resize(702, 444);
    QTest::keyClick(window.get(), Qt::Key_F11);
    EXPECT_TRUE(window->isFullScreen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == screen; }));
    EXPECT_EQ(window->VideoEdit1()->width(),
              247 + (element("screen")->getRect().right - 636) - (element("screen")->getRect().left - 385));
    QTest::keyClick(window.get(), Qt::Key_F11);
    EXPECT_FALSE(window->isFullScreen());
}

// The progress bar keeps its share when the window changes size during a batch, and the format
// list and the "file" and "help" menus open below their buttons wherever those are.
TEST_F(WindowLayoutTest, TheProgressBarAndTheFormatListFollowTheWindow)
{
    start();
    window->resize(702, 444);
    window->state().converting = true;
    window->progressDisplay().showProgress(5000);
    const SkinRect half = element("pb")->getRect();
    EXPECT_EQ(half.right - half.left, 176) << "half of 351, rounded";
    window->resize(1202, 444);
    const SkinRect grown = element("pb")->getRect();
    EXPECT_EQ(grown.right - grown.left, 276) << "half of 351 + 200";
    window->state().converting = false;

    emit realSkin->OnMouseDown("format", 1, 0, 0);
    QListWidget* formats = window->formatPanel().cb_format();
    ASSERT_TRUE(formats->isVisible());
    EXPECT_EQ(formats->geometry().topLeft(),
              window->formatPanel().ed_format()->geometry().bottomLeft() + QPoint(-5, 3));
    formats->hide();

    // A menu that would reach past the screen's edge is moved back onto it.
    window->setGeometry(QRect(QPoint(0, 0), QSize(760, 444)));
    const int screenRight = window->screen()->geometry().right();
    for (const auto& [button, menu] :
         {std::pair{"file", window->menus().PopupMenu_file()}, std::pair{"help", window->menus().PopupMenu_help()}}) {
        emit realSkin->OnClick(button);
        ASSERT_TRUE(menu->isVisible()) << button;
        const int under = window->frameGeometry().left() + element(button)->getRect().left;
        EXPECT_EQ(menu->pos().x(), std::min(under, screenRight + 1 - menu->width())) << button;
        EXPECT_EQ(element(button)->getRect().left, QString(button) == "file" ? 366 + 32 : 516 + 44) << "moved";
        menu->hide();
    }
}

TEST_F(WindowLayoutTest, SizeAndColumnWidthsComeBackAtTheNextStart)
{
    start();
    // Within the test screen (800 x 600), which a restored geometry is kept inside.
    window->resize(760, 560);
    list().setColumnWidth(1, 150);
    list().setColumnWidth(3, 95);
    const QList<int> widths = {list().columnWidth(0), 150, list().columnWidth(2), 95};
    window->close();
    window.reset();

    start();
    EXPECT_EQ(window->size(), QSize(760, 560));
    EXPECT_EQ((QList<int>{list().columnWidth(0), list().columnWidth(1), list().columnWidth(2), list().columnWidth(3)}),
              widths);
    EXPECT_TRUE(QFile::exists(config.filePath("state/kivdezud/window.ini")));
    QFile settings(settingsFilePath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("geometry")) << "the settings file holds no window state";
}

// Maximised or full screen when closed, so again at the next start; a size kept from a larger screen
// shrinks to this one's free area. F11 and the desktop's own full-screen keys toggle full screen.
TEST_F(WindowLayoutTest, MaximisedAndFullScreenComeBackAndAKeptSizeFitsTheScreen)
{
    start();
    auto* keys = window->findChild<QShortcut*>("fullScreenKeys");
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(keys->keys().contains(QKeySequence(Qt::Key_F11)));
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::FullScreen))
        EXPECT_TRUE(keys->keys().contains(key)) << key.toString().toStdString();

    for (const auto state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        window->setWindowState(state);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->windowState() & state; }));
        window->close();
        window.reset();
        start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowState() & state; })) << int(state);
        window->setWindowState(Qt::WindowNoState);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->windowState() == Qt::WindowNoState; }));
    }

    window->resize(1500, 1100);
    window->close();
    window.reset();
    start();
    const QRect available = window->screen()->availableGeometry();
    EXPECT_LE(window->width(), available.width() - 16);
    EXPECT_LE(window->height(), available.height() - 60);
}

// A kept state that is damaged (not a geometry, widths that are no numbers) is passed over: the
// window opens as at a first start.
TEST_F(WindowLayoutTest, ADamagedKeptStateOpensAsAtAFirstStart)
{
    const QString path = config.filePath("state/kivdezud/window.ini");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[window]\ngeometry=@ByteArray(garbage)\n[joblist]\ncolumns=100, x, 50, 60\n");
    file.close();
    start();
    const QRect available = window->screen()->availableGeometry();
    EXPECT_EQ(window->size(), WindowLayout::openingSize(SkinSizing{702, 444, true}, available));
    EXPECT_NE(list().columnWidth(0), 100);
    EXPECT_GE(list().columnWidth(1), list().fontMetrics().horizontalAdvance("00:00:00 - 00:00:00"));
}

TEST_F(WindowLayoutTest, TheSkinWithoutAnchorsKeepsTheFixedWindowAndThePlaces)
{
    QFile shipped(dataFolder() + "/vi3duz.dll");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(shipped.readAll());
    text.remove(QRegularExpression(" anchor=[0-9.,]+"));
    const QString path = config.filePath("fixed.dll");
    QFile fixed(path);
    ASSERT_TRUE(fixed.open(QIODevice::WriteOnly));
    fixed.write(text.toUtf8());
    fixed.close();
    useSkin(path);

    start();
    EXPECT_EQ(window->size(), QSize(702, 444));
    EXPECT_EQ(window->minimumSize(), QSize(702, 444));
    EXPECT_EQ(window->maximumSize(), QSize(702, 444));
    window->resize(1000, 700);
    EXPECT_EQ(window->size(), QSize(702, 444));
    EXPECT_EQ(list().geometry(), QRect(26, 150, 348, 232));
    EXPECT_EQ(window->VideoEdit1()->geometry(), QRect(387, 245, 247, 121));
    EXPECT_EQ(window->formatPanel().ed_format()->geometry(), QRect(392, 175, 206, 14));
    EXPECT_EQ(window->formatPanel().ed_width()->geometry(), QRect(541, 220, 38, 14));
}

} // namespace
