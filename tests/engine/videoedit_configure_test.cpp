// Configure of the AVI video compressors: our dialog and the engine's own settings file; and the
// nine profile files installed beside the program.
#include "engine/editor/compressordialog.h"
#include "engine/editor/ffmpegvideoedit.h"
#include "engine/convert/wmvprofiletable.h"
#include "widgets/modal.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kdo {
namespace {

class ConfigureTest : public ::testing::Test {
protected:
    // Test mode points QStandardPaths at test locations, so the engine's settings file that these
    // tests write is never the user's own.
    void SetUp() override { QStandardPaths::setTestModeEnabled(true); }
    // A fresh engine reports the same settings path, so removing it here stops a value stored by
    // one test from showing up as the starting value of the next.
    void TearDown() override { QFile::remove(FfmpegVideoEdit().compressorSettings().filePath()); }
};

// Handler for the next modal: it sets the value box when the dialog has one (the HuffYUV dialog
// has none, so the value is then ignored) and clicks the chosen button. A failed cast makes
// ASSERT_NE return from this function before anything is dereferenced.
void press(QWidget* dialog, QDialogButtonBox::StandardButton which, int value)
{
    auto* d = qobject_cast<CompressorDialog*>(dialog);
    ASSERT_NE(d, nullptr);
    if (d->valueBox())
        d->valueBox()->setValue(value);
    d->findChild<QDialogButtonBox*>()->button(which)->click();
}

TEST_F(ConfigureTest, OkStoresTheValueInTheEnginesOwnFileAndCancelDoesNot)
{
    FfmpegVideoEdit edit;
    EXPECT_TRUE(edit.compressorSettings().filePath().endsWith("kivdezud-engine.ini"));
    EXPECT_EQ(edit.compressorSettings().value(0), 1000); // Xvid's default bitrate

    test::answerNextModal([](QWidget* w) { press(w, QDialogButtonBox::Ok, 2500); });
    EXPECT_TRUE(edit.VideoCompressors().Configure(0));
    EXPECT_EQ(edit.compressorSettings().value(0), 2500);
    // A second engine built from scratch reads the value back, which shows that Ok wrote the file
    // and did not just change memory.
    EXPECT_EQ(FfmpegVideoEdit().compressorSettings().value(0), 2500); // persisted

    test::answerNextModal([](QWidget* w) { press(w, QDialogButtonBox::Cancel, 64); });
    EXPECT_FALSE(edit.VideoCompressors().Configure(0));
    EXPECT_EQ(edit.compressorSettings().value(0), 2500);

    // Motion JPEG has a quality, clamped to its range.
    test::answerNextModal([](QWidget* w) { press(w, QDialogButtonBox::Ok, 99); });
    EXPECT_TRUE(edit.VideoCompressors().Configure(3));
    // QSpinBox::setValue clamps to the box's range, so asking for 99 stores the box's maximum, 31.
    EXPECT_EQ(edit.compressorSettings().value(3), 31);

    // HuffYUV has nothing to set but still shows its dialog; a wrong index shows none.
    test::answerNextModal([](QWidget* w) { press(w, QDialogButtonBox::Ok, 0); });
    EXPECT_TRUE(edit.VideoCompressors().Configure(5));
    // No modal is queued for index 7, so this passes only if a wrong index returns false without
    // opening a dialog.
    EXPECT_FALSE(edit.VideoCompressors().Configure(7));
}

TEST(ProfileFiles, TheNineInstalledProfilesRead)
{
    const QString folder = QCoreApplication::applicationDirPath() + "/Profiles/";
    for (const char* name :
         {"Dial-up Modems (28,8 kbps)", "Dial-up Modems (56 kbps)", "Dial-up Modems or LAN (28,8 to 100 kbps)",
          "LAN, Cable Modem, or xDSL  (100 to 768kbps)", "Local Network (100 kbps)", "Local Network (256 kbps)",
          "Local Network (384 kbps)", "Local Network (768 kbps)", "Pocket PC (225kbps)"}) {
        // readProfileFile returns something that tests false on failure; a folder or a missing
        // file must fail rather than give an empty profile.
        const auto profile = readProfileFile(folder + name + ".prx");
        ASSERT_TRUE(profile) << name;
        EXPECT_GT(profile->videoKbps, 0);
    }
    EXPECT_FALSE(readProfileFile(folder));
    EXPECT_FALSE(readProfileFile(folder + "missing.prx"));
}

} // namespace
} // namespace kdo
