#pragma once

#include <QString>
#include <QWidget>

namespace kdo {

class ClipOverview;

// The preview window's picture of the whole clip, under its slider: the thumbnails of its key frames
// along its length, the loudness of its sound below them, the span between the marks bright and the
// rest shaded, and a line where the position is. A click, or the end of a drag, asks to go to the
// time under the pointer where the button is let go. The overview is asked for each clip shown and drawn as it arrives. GUI
// thread only.
class FilmstripView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kThumbnailsHeight = 54;
    static constexpr int kLoudnessHeight = 28;

    // `overview` (null: the engine makes none, and the strip stays empty) must outlive the view.
    FilmstripView(ClipOverview* overview, QWidget* parent = nullptr);

    // Shows `source` (empty: no clip), `lengthMs` long, its marks and the position, all in
    // milliseconds of the source.
    void showClip(const QString& source, qint64 lengthMs, qint64 beginMs, qint64 endMs, qint64 positionMs);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The time under `x`, and where a time lies; within the clip.
    qint64 timeAt(int x) const;
    int placeOf(qint64 ms) const;

signals:
    void seekRequested(qint64 ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintThumbnails(QPainter& painter, const QRect& band) const;
    void paintLoudness(QPainter& painter, const QRect& band) const;
    void paintMarks(QPainter& painter) const;

    ClipOverview* m_overview;
    QString m_source;
    qint64 m_lengthMs = 0;
    qint64 m_beginMs = 0;
    qint64 m_endMs = 0;
    qint64 m_positionMs = 0;
    bool m_dragging = false;
};

} // namespace kdo
