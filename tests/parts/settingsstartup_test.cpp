// The main window's first show with a settings file that is large, or not a file at all: the
// window appears, with the stored values or with the defaults and a message naming the file.
#include "widgets/scriptedservices.h"
#include "main/mainmenus.h"
#include "main/outputformatpanel.h"
#include "main/tfm_main.h"
#include "platform/paths.h"
#include "settings/inifile.h"
#include "support/fifoguard.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace kdo;

class SettingsStartup : public ::testing::Test, protected test::ScriptedServices {
protected:
    std::unique_ptr<Tfm_main> window;

    void SetUp() override { skin.addElement("ipod", "pb"); }
    void start()
    {
        window = std::make_unique<Tfm_main>(services());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QLineEdit* widthField() { return window->formatPanel().ed_width(); }
};

TEST_F(SettingsStartup, ALargeFileIsReadOnceAndItsValuesAreShown)
{
    // 40,000 keys, about 500 KB, with the frame size after all of them.
    QByteArray text;
    for (int s = 0; s < 40; ++s) {
        text += "[Filler" + QByteArray::number(s) + "]\n";
        for (int k = 0; k < 1000; ++k)
            text += "SomeLongerKeyName" + QByteArray::number(k) + "=value\n";
    }
    text += "[AVI]\nBoriginal=0\nwidth=400\nheight=300\n";
    QFile f(settingsFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(text), text.size());
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    f.close();

    start();
    EXPECT_EQ(widthField()->text(), "400");
    EXPECT_TRUE(log.matching("messageBox").isEmpty());
    window->close();
    EXPECT_EQ(IniFile(settingsFilePath()).readString("Filler39", "SomeLongerKeyName999", ""), "value");
}

TEST_F(SettingsStartup, ANamedPipeGivesTheDefaultsAndAMessageAndIsLeftAsItIs)
{
    const QString path = settingsFilePath();
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    test::FifoGuard guard(path);

    start();
    EXPECT_FALSE(guard.release()) << "the named pipe was opened";
    EXPECT_EQ(widthField()->text(), "320");
    const QStringList messages = log.matching("messageBox");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(path)) << messages[0].toStdString();

    window->close();
    EXPECT_EQ(log.matching("messageBox").size(), 1) << "the exit raised an error";
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// A link that leads nowhere, or to itself, is told as a named pipe is: the defaults, one message
// naming the file, and a window whose Exit ends it, leaving the link as it was.
TEST_F(SettingsStartup, ADanglingOrLoopingLinkIsToldAsUnreadableAndExitStillCloses)
{
    const QString path = settingsFilePath();
    for (const QString& target : {path + ".gone", path}) {
        SCOPED_TRACE(target.toStdString());
        log.clear();
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()), 0);

        start();
        EXPECT_EQ(widthField()->text(), "320");
        const QStringList messages = log.matching("messageBox");
        ASSERT_EQ(messages.size(), 1) << messages.join('\n').toStdString();
        EXPECT_TRUE(messages[0].contains("The settings file " + path + " cannot be read: it is not a regular file."))
            << messages[0].toStdString();

        MainMenus::item(window->menus().PopupMenu_file(), "Exit1Click")->trigger();
        EXPECT_FALSE(window->isVisible()) << "Exit did not close the window";
        EXPECT_EQ(log.matching("messageBox").size(), 1) << "the exit raised an error";
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), target) << "the link was replaced";
        EXPECT_FALSE(QFileInfo::exists(path + ".gone"));
        window.reset();
        ASSERT_TRUE(QFile::remove(path));
    }
}

} // namespace
