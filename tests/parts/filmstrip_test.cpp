// The filmstrip under the preview window's slider, over a scripted overview: the clip's pictures lie
// where their key frames lie, the sound below them, the span outside the marks shaded, and a click
// asks for the time under it.
#include "engine/clipoverview.h"
#include "main/filmstripview.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

// Every query ignores the source: the length is fixed at 10 and finished is always true, while the
// pictures and peaks are whatever the test stores; requests records each source asked for.
class ScriptedOverview final : public ClipOverview {
public:
    QStringList requests;
    QList<Thumbnail> pictures;
    QVector<float> peaks;
    std::function<void(const QString&)> changed;

    void request(const QString& source) override { requests << source; }
    double length(const QString&) const override { return 10; }
    QList<Thumbnail> thumbnails(const QString&) const override { return pictures; }
    QVector<float> loudness(const QString&) const override { return peaks; }
    bool finished(const QString&) const override { return true; }
    void setChangedHandler(std::function<void(const QString&)> handler) override { changed = std::move(handler); }
};

QImage filled(QColor color)
{
    QImage image(72, 54, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

TEST(Filmstrip, PicturesLieAtTheirKeyFramesSoundBelowAndTheUnmarkedSpanIsShaded)
{
    ScriptedOverview overview;
    overview.pictures = {{0.0, filled(Qt::red)}, {5.0, filled(Qt::blue)}};
    // A hundred peaks over the 10 s clip, silent in the first half and full in the second: x = 100
    // falls at index 25 and x = 300 at index 75.
    overview.peaks = QVector<float>(100, 0.0f);
    for (int i = 50; i < 100; ++i)
        overview.peaks[i] = 1.0f;
    FilmstripView strip(&overview);
    // Width 401 gives 400 steps over 10000 ms, 25 ms a pixel, so the blue picture at 5 s begins at
    // x = 200.
    strip.resize(401, FilmstripView::kThumbnailsHeight + FilmstripView::kLoudnessHeight);
    strip.showClip("/m/a.mp4", 10000, 0, 10000, 0);
    strip.showClip("/m/a.mp4", 10000, 0, 10000, 0);
    EXPECT_EQ(overview.requests, QStringList{"/m/a.mp4"}) << "asked once per clip";

    QImage shot = strip.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(100, 20)), QColor(Qt::red));
    EXPECT_EQ(QColor(shot.pixel(300, 20)), QColor(Qt::blue));
    const int middle = FilmstripView::kThumbnailsHeight + FilmstripView::kLoudnessHeight / 2;
    EXPECT_EQ(QColor(shot.pixel(100, middle)), QColor(Qt::black)) << "silent";
    EXPECT_NE(QColor(shot.pixel(300, middle)), QColor(Qt::black)) << "loud";

    // Marks from 2.5 s to 7.5 s: outside them the pictures are darker.
    strip.showClip("/m/a.mp4", 10000, 2500, 7500, 5000);
    shot = strip.grab().toImage();
    // x = 50 is 1.25 s and x = 350 is 8.75 s, both outside the marks, while x = 150 is 3.75 s,
    // inside and at full colour.
    EXPECT_LT(QColor(shot.pixel(50, 20)).red(), 150);
    EXPECT_EQ(QColor(shot.pixel(150, 20)), QColor(Qt::red));
    EXPECT_LT(QColor(shot.pixel(350, 20)).blue(), 150);
}

TEST(Filmstrip, AClickAsksForTheTimeUnderIt)
{
    // No overview at all: the mapping between place and time needs only the widget width and the
    // length passed to showClip.
    FilmstripView strip(nullptr);
    strip.resize(1001, 82);
    strip.showClip("/m/a.mp4", 20000, 0, 20000, 0);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy asked(&strip, &FilmstripView::seekRequested);
    QTest::mouseClick(&strip, Qt::LeftButton, {}, QPoint(250, 40));
    ASSERT_EQ(asked.size(), 1);
    // Width 1001 spans 20000 ms in 1000 steps, 20 ms a pixel: x = 250 gives 5000 ms, and 15000 ms
    // maps back to x = 750.
    EXPECT_EQ(asked[0][0].toLongLong(), 5000);
    EXPECT_EQ(strip.placeOf(15000), 750);
}

} // namespace
