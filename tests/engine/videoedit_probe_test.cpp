// The engine's probe on real and bad files, and its name collections.
#include "engine/editor/ffmpegvideoedit.h"
#include "support/media.h"
#include "support/picturesources.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace kdo {
namespace {

test::ClipSpec clipSpec(double seconds, bool video = true)
{
    test::ClipSpec clip;
    clip.seconds = seconds;
    clip.video = video;
    return clip;
}

class ProbeTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return m_dir.filePath(QLatin1String(name)); }
    void writeBytes(const QString& file, const QByteArray& bytes) const
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QTemporaryDir m_dir;
    FfmpegVideoEdit m_edit;
};

TEST_F(ProbeTest, ReportsDurationAndSizeOfRealClips)
{
    const QString avi = path("clip.avi");
    ASSERT_TRUE(test::makeClip(avi, clipSpec(3.0)));
    EXPECT_NEAR(m_edit.GetFileDuration(avi), 3.0, 0.1);
    EXPECT_EQ(m_edit.GetVideoWidth(avi), 320);
    EXPECT_EQ(m_edit.GetVideoHeight(avi), 240);

    const QString wav = path("tone.wav");
    ASSERT_TRUE(test::makeClip(wav, clipSpec(2.5, false)));
    EXPECT_NEAR(m_edit.GetFileDuration(wav), 2.5, 0.05);
    EXPECT_EQ(m_edit.GetVideoWidth(wav), 0);
    EXPECT_EQ(m_edit.GetVideoHeight(wav), 0);
}

// The size the frame size step copies is the upright picture's: a quarter turn swaps the sides,
// while wide pixels stay as stored (the engine keeps or squares them itself).
TEST_F(ProbeTest, SizeIsThatOfTheUprightPicture)
{
    const QString turned = test::makePictureSource(test::PictureKind::Rotated, m_dir.path());
    ASSERT_FALSE(turned.isEmpty());
    EXPECT_EQ(m_edit.GetVideoWidth(turned), 180);
    EXPECT_EQ(m_edit.GetVideoHeight(turned), 320);
    const QString wide = test::makePictureSource(test::PictureKind::Anamorphic, m_dir.path());
    ASSERT_FALSE(wide.isEmpty());
    EXPECT_EQ(m_edit.GetVideoWidth(wide), 360);
    EXPECT_EQ(m_edit.GetVideoHeight(wide), 240);
}

// The frame size step asks for the width and then the height: one probe answers both, and a file
// that changed in between is probed again.
TEST_F(ProbeTest, WidthAndHeightComeFromOneProbeOfAnUnchangedFile)
{
    const QString avi = path("clip.avi");
    ASSERT_TRUE(test::makeClip(avi, clipSpec(2.0)));
    EXPECT_EQ(m_edit.GetVideoWidth(avi), 320);

    // Same size and time stamp, other content: only a second probe could see it.
    QFile file(avi);
    const QDateTime modified = QFileInfo(avi).lastModified();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray noise(int(file.size()), 'x');
    file.write(noise);
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(m_edit.GetVideoHeight(avi), 240);

    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified.addSecs(-60), QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(m_edit.GetVideoHeight(avi), 0) << "a changed file is probed again";
}

TEST_F(ProbeTest, BadFilesGiveZeroWithoutHanging)
{
    const QString avi = path("good.avi");
    ASSERT_TRUE(test::makeClip(avi, clipSpec(3.0)));
    QFile good(avi);
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray whole = good.readAll();

    QByteArray noise(200000, '\0');
    QRandomGenerator rng(7);
    for (char& c : noise)
        c = char(rng.bounded(256));

    writeBytes(path("empty.avi"), {});
    writeBytes(path("noise.mp4"), noise);
    writeBytes(path("header.avi"), whole.left(200)); // a header and nothing to decode
    writeBytes(path("text.avi"), QByteArray("this is not a video file\n").repeated(100));

    const struct {
        const char* name;
        const char* reason; // how the probe's reason begins
    } files[] = {{"missing.avi", "The file does not exist."},
                 {"empty.avi", "The file is empty."},
                 {"noise.mp4", "It is not a file the program can read."},
                 {"header.avi", "Its data is damaged or incomplete"},
                 {"text.avi", "It is not a file the program can read."}};
    for (const auto& [name, reason] : files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(m_edit.GetFileDuration(path(name)), 0.0);
        EXPECT_TRUE(m_edit.lastProbeError().startsWith(QString::fromUtf8(reason)))
            << m_edit.lastProbeError().toStdString();
        EXPECT_EQ(m_edit.GetVideoWidth(path(name)), 0);
        EXPECT_EQ(m_edit.GetVideoHeight(path(name)), 0);
    }
    EXPECT_EQ(m_edit.GetFileDuration(m_dir.path()), 0.0); // a folder
    EXPECT_EQ(m_edit.lastProbeError(), "It is a folder.");
    // A readable file clears the reason.
    EXPECT_GT(m_edit.GetFileDuration(avi), 0.0);
    EXPECT_TRUE(m_edit.lastProbeError().isEmpty());
}

TEST(EngineLists, CompressorAndProfileNamesFollowTheSystemsRules)
{
    FfmpegVideoEdit edit;
    auto& video = edit.VideoCompressors();
    ASSERT_EQ(video.Count(), 7);
    // The system's default pick: the first name containing "divx", else "xvid".
    int firstXvid = -1;
    for (int i = 0; i < video.Count(); ++i) {
        EXPECT_FALSE(video.Name(i).toLower().contains("divx"));
        if (firstXvid < 0 && video.Name(i).toLower().contains("xvid"))
            firstXvid = i;
    }
    EXPECT_EQ(firstXvid, 0);
    EXPECT_TRUE(video.Name(7).isEmpty());
    EXPECT_TRUE(video.Name(-1).isEmpty());

    auto& audio = edit.AudioCompressors();
    ASSERT_EQ(audio.Count(), 6);
    int firstMp3 = -1;
    for (int i = 0; i < audio.Count(); ++i) {
        EXPECT_FALSE(audio.Name(i).toLower().contains("wma"));
        if (firstMp3 < 0 && audio.Name(i).toLower().contains("mp3"))
            firstMp3 = i;
    }
    EXPECT_EQ(firstMp3, 0);

    // Stored defaults: WMV8 profile 11 and WMA entry 3 must exist; WMA entries are looked up by
    // substring, so no audio entry may be found inside another profile's name.
    auto& profiles = edit.WMVProfiles();
    ASSERT_GT(profiles.Count(), 24);
    QStringList wmaEntries;
    for (int i = 0; i < profiles.Count(); ++i) {
        const QString name = profiles.Name(i);
        ASSERT_GT(name.size(), 26);
        if (profiles.IsAudioProfile(i)) {
            EXPECT_LT(i, 24);
            wmaEntries << name.mid(26);
        }
    }
    ASSERT_GE(wmaEntries.size(), 4);
    for (const QString& entry : wmaEntries) {
        int matches = 0;
        for (int i = 0; i < profiles.Count(); ++i)
            matches += profiles.Name(i).contains(entry);
        EXPECT_EQ(matches, 1) << entry.toStdString();
    }
    EXPECT_TRUE(profiles.Name(profiles.Count()).isEmpty());
}

TEST(EnginePreview, SurfaceIsARealWidgetThatTheCallerCanAdopt)
{
    QWidget host;
    {
        FfmpegVideoEdit edit;
        QWidget* surface = edit.previewSurface();
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(edit.previewSurface(), surface);
        surface->setParent(&host);
    }
    EXPECT_EQ(host.findChildren<QWidget*>().size(), 1);
}

} // namespace
} // namespace kdo
