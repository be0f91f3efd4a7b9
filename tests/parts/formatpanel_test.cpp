/*
 * Drives the output format panel the way a user does, with clicks and key presses on a shown host
 * window. It then checks the fields, radio buttons and enabled states the panel leaves, the
 * settings record, and the per-format sections written to a temporary ini file. The fixture builds
 * the panel over the record with a guard that turns a thrown std::exception into an entry in
 * guardedErrors. SetUp points the record at the file, exposes the host, and selects and applies
 * AVI before placing the panel. Enabled states are read as four-character strings of 1 and 0, and
 * sizes as widthxheight text.
 */
#include "main/outputformatpanel.h"
#include "settings/inifile.h"
#include "settings/settingsrecord.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

class FormatPanelTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QWidget host;
    SettingsRecord record;
    QStringList guardedErrors;
    // Declared after host, record and guardedErrors because members are built in declaration order
    // and the panel takes the first two at construction; the guard runs each body and keeps the
    // message of any std::exception instead of letting it end the test.
    OutputFormatPanel panel{&host, record, [this](const std::function<void()>& body) {
                                try {
                                    body();
                                } catch (const std::exception& e) {
                                    guardedErrors << e.what();
                                }
                            }};

    void SetUp() override
    {
        record.settingsIni = std::make_unique<IniFile>(dir.filePath("roradurezadadez.ini"));
        host.resize(702, 444);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // Every test starts from the same state: AVI selected and applied with its defaults on the
        // exposed host, then placed, in this order.
        panel.selectOutputFormat(0);
        panel.applyOutputFormat();
        panel.placeAtFirstShow();
    }
    IniFile& ini() { return *record.settingsIni; }

    // A user's click on entry `index` of the opened list.
    void pick(int index)
    {
        panel.showFormatList();
        QListWidget* list = panel.cb_format();
        // Scrolling first makes visualItemRect return a point that is on screen; the click goes to
        // the viewport, which is what receives mouse input for a QListWidget.
        list->scrollToItem(list->item(index));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(index)).center());
        // An ASSERT in a void helper returns only from the helper, so a failed pick stops here but
        // the calling test still runs on.
        ASSERT_EQ(panel.selectedOutputFormat(), index);
    }
    void typeSize(int width, int height)
    {
        panel.ed_width()->setText(QString::number(width));
        panel.ed_height()->setText(QString::number(height));
    }
    // rb_original, rb_custom, ed_width, ed_height enabled, as "1010".
    QString enabledControls() const
    {
        QString s;
        for (QWidget* w : {static_cast<QWidget*>(panel.rb_original()), static_cast<QWidget*>(panel.rb_custom()),
                           static_cast<QWidget*>(panel.ed_width()), static_cast<QWidget*>(panel.ed_height())})
            s += w->isEnabled() ? '1' : '0';
        return s;
    }
    QString sizeTexts() const { return panel.ed_width()->text() + "x" + panel.ed_height()->text(); }
};

TEST_F(FormatPanelTest, AviWithoutStoredKeysKeepsTheOriginalSize)
{
    pick(0);
    EXPECT_TRUE(panel.rb_original()->isChecked());
    EXPECT_TRUE(record.keepOriginalSize);
    EXPECT_EQ(sizeTexts(), "320x240");
    // 1100: both radio buttons usable, width and height fields disabled while the original size is
    // kept.
    EXPECT_EQ(enabledControls(), "1100");
    EXPECT_EQ(panel.ed_format()->text(), "AVI- Audio Video Interleaved (*.avi)");
    EXPECT_FALSE(panel.cb_format()->isVisible());
}

TEST_F(FormatPanelTest, WmvAfterACustomAviSizeLocksTheControlsAndKeepsTheirState)
{
    pick(0);
    QTest::mouseClick(panel.rb_custom(), Qt::LeftButton);
    EXPECT_EQ(enabledControls(), "1111");
    typeSize(400, 300);
    pick(5);
    // The entry at index 5 locks all four controls but leaves their text and checked state as the
    // custom AVI choice set them.
    EXPECT_EQ(enabledControls(), "0000");
    EXPECT_EQ(sizeTexts(), "400x300");
    EXPECT_TRUE(panel.rb_custom()->isChecked());
    EXPECT_FALSE(record.keepOriginalSize);
}

TEST_F(FormatPanelTest, RealMediaLeavesTheSizeControlsAsThePreviousFormatLeftThem)
{
    pick(4);
    EXPECT_EQ(sizeTexts(), "176x144");
    // Index 4 fills in 176x144 and 1100; index 6 changes neither, so it inherits them, and after
    // index 9, which disables everything, it inherits 0000 instead.
    pick(6);
    EXPECT_EQ(sizeTexts(), "176x144");
    EXPECT_EQ(enabledControls(), "1100");
    EXPECT_EQ(panel.ed_format()->text(), "Real Media (*.rm)");

    pick(9);
    pick(6);
    EXPECT_EQ(enabledControls(), "0000");
}

struct Mp4Case {
    bool mpeg4Family;
    int preset;
    const char* expected;
};

class FormatPanelMp4 : public FormatPanelTest, public ::testing::WithParamInterface<Mp4Case> {};

TEST_P(FormatPanelMp4, ShowsTheSizeThePresetNames)
{
    const Mp4Case& c = GetParam();
    // The flag chooses which section holds the preset index: MP4/Format when true, H.264/Format
    // when false.
    ini().writeBool("MP4", "MP4", c.mpeg4Family);
    ini().writeInteger(c.mpeg4Family ? "MP4" : "H.264", "Format", c.preset);
    pick(0); // original size first: MP4 must force the custom size
    pick(3);
    EXPECT_EQ(sizeTexts(), c.expected);
    EXPECT_TRUE(panel.rb_custom()->isChecked());
    EXPECT_FALSE(record.keepOriginalSize);
    // 0100: only the custom radio button stays usable, since this format always forces a custom
    // size.
    EXPECT_EQ(enabledControls(), "0100");
}

// Preset indices outside the list, 22 and -1, fall back to 320x240.
INSTANTIATE_TEST_SUITE_P(Table, FormatPanelMp4,
                         ::testing::Values(Mp4Case{true, 7, "640x480"}, Mp4Case{true, 6, "320x240"},
                                           Mp4Case{false, 7, "320x240"}, Mp4Case{false, 8, "640x480"},
                                           Mp4Case{true, 11, "320x240"},  // "320x240/29.97FPS/..."
                                           Mp4Case{true, 18, "640x480"},  // "640x480/29.97FPS/..."
                                           Mp4Case{false, 13, "320x240"}, // "320x240/29.97FPS/..."
                                           Mp4Case{true, 22, "320x240"},  // outside the list
                                           Mp4Case{true, -1, "320x240"}));

TEST_F(FormatPanelTest, RadioClicksSetTheFlagAndTheFields)
{
    pick(1);
    QTest::mouseClick(panel.rb_custom(), Qt::LeftButton);
    EXPECT_FALSE(record.keepOriginalSize);
    EXPECT_EQ(enabledControls(), "1111");
    QTest::mouseClick(panel.rb_original(), Qt::LeftButton);
    EXPECT_TRUE(record.keepOriginalSize);
    EXPECT_EQ(enabledControls(), "1100");
    EXPECT_FALSE(panel.rb_custom()->isChecked());
}

class FormatPanelDigits : public FormatPanelTest,
                          public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FormatPanelDigits, ANonDigitErasesTheCharacterBeforeTheCaret)
{
    pick(0);
    QTest::mouseClick(panel.rb_custom(), Qt::LeftButton);
    panel.ed_width()->clear();
    panel.ed_width()->setFocus();
    // A non-digit deletes the character before the caret and is not inserted itself: for 9x8, 9 is
    // typed, x removes it and 8 follows, leaving 8; for 12a, the a removes the 2, leaving 1.
    QTest::keyClicks(panel.ed_width(), GetParam().first);
    EXPECT_EQ(panel.ed_width()->text(), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Table, FormatPanelDigits,
                         ::testing::Values(std::pair{"12a", "1"}, std::pair{"9x8", "8"}, std::pair{"640", "640"},
                                           std::pair{"12-", "1"}, std::pair{"1 2", "2"}));

TEST_F(FormatPanelTest, EnterAndControlKeysEraseToo)
{
    pick(0);
    QTest::mouseClick(panel.rb_custom(), Qt::LeftButton);
    panel.ed_height()->setText("480");
    panel.ed_height()->setFocus();
    // Return counts as a non-digit: with the caret after 480 it removes the final 0, leaving 48.
    QTest::keyClick(panel.ed_height(), Qt::Key_Return);
    EXPECT_EQ(panel.ed_height()->text(), "48");
    QTest::keyClick(panel.ed_height(), Qt::Key_Left);
    QTest::keyClick(panel.ed_height(), Qt::Key_Delete); // types nothing: the field handles it
    EXPECT_EQ(panel.ed_height()->text(), "4");
}

TEST_F(FormatPanelTest, PressesOpenAndCloseTheList)
{
    QListWidget* list = panel.cb_format();
    // A right press on the format field opens the list at a fixed geometry on the 702x444 host,
    // and a left press on the same field closes it again.
    QTest::mousePress(panel.ed_format(), Qt::RightButton);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry(), QRect(387, 191, 229, 97));
    QTest::mousePress(panel.ed_format(), Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());

    panel.showFormatList();
    // A press on either size field also closes an open list.
    QTest::mousePress(panel.ed_width(), Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());
    panel.showFormatList();
    QTest::mousePress(panel.ed_height(), Qt::LeftButton);
    EXPECT_FALSE(list->isVisible());

    pick(7);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(panel.ed_format()->text(), "Flash Video Format (*.flv)");
}

TEST_F(FormatPanelTest, ACustomSizeIsStoredWhenLeavingTheFormatAndComesBackWithIt)
{
    pick(0);
    QTest::mouseClick(panel.rb_custom(), Qt::LeftButton);
    typeSize(400, 300);
    pick(9);
    // Leaving AVI for index 9 writes the custom choice into the AVI section: Boriginal 0 and the
    // typed 400 and 300.
    EXPECT_FALSE(ini().readBool("AVI", "Boriginal", true));
    EXPECT_EQ(ini().readInteger("AVI", "width", 0), 400);
    EXPECT_EQ(ini().readInteger("AVI", "height", 0), 300);

    pick(4); // 3GP keeps its own defaults
    EXPECT_EQ(sizeTexts(), "176x144");
    EXPECT_TRUE(panel.rb_original()->isChecked());

    // Coming back to AVI reads that section back, restoring the custom radio button, 400x300 and
    // all four enabled controls.
    pick(0);
    EXPECT_EQ(sizeTexts(), "400x300");
    EXPECT_TRUE(panel.rb_custom()->isChecked());
    EXPECT_FALSE(record.keepOriginalSize);
    EXPECT_EQ(enabledControls(), "1111");
}

TEST_F(FormatPanelTest, TheFieldsFollowASelectionMovedByKeysOrByADragAcrossTheList)
{
    QTest::mouseClick(panel.rb_custom(), Qt::LeftButton);
    typeSize(400, 300);
    QListWidget* list = panel.cb_format();
    panel.showFormatList();
    list->setFocus();
    // A key move applies the next entry just as a click does: AVI's size is stored and MPEG-1's
    // defaults fill the fields, but the list stays open.
    QTest::keyClick(list, Qt::Key_Down);
    ASSERT_EQ(panel.selectedOutputFormat(), 1);
    EXPECT_EQ(panel.ed_format()->text(), "MPEG-1 Movie (*.mpg)");
    EXPECT_EQ(ini().readInteger("AVI", "width", 0), 400) << "the format left by the key is stored";
    EXPECT_EQ(sizeTexts(), "320x240");
    EXPECT_TRUE(panel.rb_original()->isChecked());
    EXPECT_TRUE(list->isVisible()) << "the user is still choosing";

    // Pressed on MPEG-4, released on 3GP: no click, but the selection moved twice.
    const auto centre = [&](int row) { return list->visualItemRect(list->item(row)).center(); };
    // The press on row 3 already applies MPEG-4; the move with the button held drags the current
    // row to 4, and 3GP is applied without any click being registered.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, centre(3));
    EXPECT_EQ(panel.ed_format()->text(), "MPEG-4 Movie (*.mp4)");
    QMouseEvent drag(QEvent::MouseMove, centre(4), list->viewport()->mapToGlobal(centre(4)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drag);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, centre(4));
    ASSERT_EQ(panel.selectedOutputFormat(), 4);
    EXPECT_EQ(panel.ed_format()->text(), "Mobile Phone (*.3GP)");
    EXPECT_EQ(sizeTexts(), "176x144");
    EXPECT_EQ(enabledControls(), "1100");

    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(panel.ed_format()->text(), "MPEG-4 Movie (*.mp4)");
    EXPECT_EQ(enabledControls(), "0100");
}

TEST_F(FormatPanelTest, ASizeThatIsNotTwoIntegersIsNotStored)
{
    pick(7);
    QTest::mouseClick(panel.rb_custom(), Qt::LeftButton);
    panel.ed_width()->setText("");
    panel.ed_height()->setText("300");
    pick(10);
    pick(0);
    // Leaving FLV with an empty width writes no FLV key, so reading height returns the -9 default.
    EXPECT_EQ(ini().readInteger("FLV", "height", -9), -9);
    panel.storeFrameSize(); // at exit: AVI fields are 320 x 240 from its defaults
    EXPECT_EQ(ini().readInteger("AVI", "width", -9), 320);
    EXPECT_TRUE(ini().readBool("AVI", "Boriginal", false));
}

TEST_F(FormatPanelTest, FormatsWithoutASizeSectionStoreNothing)
{
    // Selecting index 9 through selectOutputFormat stores nothing. The loop then visits only
    // entries without a size section, so the ini file must never be created.
    panel.selectOutputFormat(9);
    for (int format : {3, 5, 6, 8, 9, 10, 11}) {
        pick(format);
        panel.storeFrameSize();
    }
    EXPECT_FALSE(QFile::exists(ini().path()));
}

TEST_F(FormatPanelTest, AFailedStoreGoesToTheErrorPolicyAndThePickIsStillApplied)
{
    // A directory at the ini path makes every write fail; the guard records the message, and the
    // pick still shows MP3 and locks the controls.
    ASSERT_TRUE(QDir(dir.path()).mkdir("roradurezadadez.ini"));
    pick(9);
    EXPECT_EQ(guardedErrors, QStringList{"Unable to write to " + ini().path()});
    EXPECT_EQ(panel.ed_format()->text(), "MP3 - MPEG Layer-3 Audio (*.mp3)");
    EXPECT_EQ(enabledControls(), "0000");
}

} // namespace
