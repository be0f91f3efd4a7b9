// Skin elements as screen readers see them: names, values and the press action, on the real skin
// surface.
#include "engine/skin/surfaceskin.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace kdo {
namespace {

// A single 200 by 100 section whose two text elements differ only in that "percent" has a tip and
// "status" has none, so the naming tests can compare them.
constexpr const char* kFixture = "kdoskin 1\n"
                                 "section main 200 100\n"
                                 "  button go      10 10 30 20 text=\"Go\"\n"
                                 "  text   status  50 10 90 14\n"
                                 "  text   percent 50 30 40 14 tip=\"Progress\"\n"
                                 "  progress pb    10 80 100 10 tip=\"Progress of the file\"\n"
                                 "end\n";

// Each test gets a fresh temporary folder, window and skin, so connections and element states
// never carry over from one test to another.
class SkinReader : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QWidget window;
    SurfaceSkin skin;
    QStringList calls;

    void SetUp() override
    {
        const QString path = dir.filePath("skin.dll");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kFixture);
        file.close();
        window.resize(200, 100);
        skin.loadSkinFile(path);
        // Applying "main" creates the element widgets under the window; reader() finds them by
        // their object names.
        skin.applySection(&window, "main");
    }
    // findElement's result is dereferenced as it comes, so the name must be one the fixture
    // declares.
    SkinElement& element(const char* name) { return *skin.windowRoot(&window)->findElement(name); }
    QAccessibleInterface* reader(const char* name)
    {
        return QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(QString::fromLatin1(name)));
    }
    void press(const char* name)
    {
        // The press goes through the accessibility action interface, as a screen reader would send
        // it, not through a mouse event.
        reader(name)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
};

// A command that runs a loop of its own (a batch, a dialog) must not hold the reader's call.
TEST_F(SkinReader, APressReturnsAtOnceAndTheClickFollowsFromTheEventLoop)
{
    // The handler runs its own event loop for 30 ms, so the click stands in for a long command.
    QObject::connect(&skin, &Skin::OnClick, [this](const QString& source) {
        calls << "start " + source;
        QEventLoop work;
        QTimer::singleShot(30, &work, &QEventLoop::quit);
        work.exec();
        calls << "end " + source;
    });
    press("go");
    // The list is still empty when doAction returns, which shows the click was queued rather than
    // run inside the reader's call.
    EXPECT_TRUE(calls.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return calls.size() == 2; }, 2000));
    EXPECT_EQ(calls, (QStringList{"start go", "end go"}));
}

TEST_F(SkinReader, APressWhoseElementIsGoneBeforeItRunsIsDropped)
{
    QObject::connect(&skin, &Skin::OnClick, [this](const QString& source) { calls << source; });
    press("go");
    // Applying the section again replaces the pressed element while its click is still queued.
    skin.applySection(&window, "main");
    QTest::qWait(20);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(SkinReader, ATextWithoutATipIsNamedByWhatItSaysOneWithATipByTheTip)
{
    element("status").setText("File 2 of 5");
    element("percent").setText("40%");
    EXPECT_EQ(reader("status")->text(QAccessible::Name), "File 2 of 5");
    // With a tip, the tip becomes the name and the shown text moves to the value.
    EXPECT_EQ(reader("percent")->text(QAccessible::Name), "Progress");
    EXPECT_EQ(reader("percent")->text(QAccessible::Value), "40%");
}

TEST_F(SkinReader, TheProgressBarsPositionIsItsReadOnlyValue)
{
    QAccessibleInterface* bar = reader("pb");
    ASSERT_TRUE(bar->valueInterface());
    element("pb").setPosition(4250);
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 4250);
    // Positions run from 0 to 10000, so 4250 is 42.5 % and is read out as "42%".
    EXPECT_EQ(bar->text(QAccessible::Value), "42%");
    bar->valueInterface()->setCurrentValue(9000);
    // A reader's attempt to set the value is ignored, and the position stays at 4250.
    EXPECT_EQ(element("pb").getPosition(), 4250);
    EXPECT_EQ(bar->valueInterface()->minimumValue().toInt(), 0);
    EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 10000);
}

TEST_F(SkinReader, AGreyedButtonIsDisabledForReadersUntilEnabledAgain)
{
    element("go").setEnabled(false);
    EXPECT_TRUE(reader("go")->state().disabled);
    // A disabled button offers no press action at all.
    EXPECT_FALSE(reader("go")->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    element("go").setEnabled(true);
    EXPECT_FALSE(reader("go")->state().disabled);
    EXPECT_TRUE(reader("go")->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

} // namespace
} // namespace kdo
