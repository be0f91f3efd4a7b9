/*
 * Draws a clip's overview strip and turns pointer positions into source times. showClip stores the
 * clip, its marks and the position, and asks the ClipOverview for the source; the overview's
 * changed handler repaints when data for the shown source arrives. paintEvent draws thumbnails in
 * the top band, loudness bars below them, and the shading and position line over both. timeAt and
 * placeOf map linearly between columns and milliseconds, so the first column is 0 and the last is
 * the clip's length. Pressing and dragging move only the drawn line; seekRequested is emitted on
 * release.
 */
#include "main/filmstripview.h"

#include "engine/clipoverview.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace kdo {

namespace {

// An alpha of 150 out of 255 darkens what lies outside the marks without hiding it.
const QColor kShade(0, 0, 0, 150);
const QColor kLoudnessColor(0x3d, 0x8c, 0xea);
const QColor kPositionColor(0xff, 0x9f, 0x1a);

} // namespace

FilmstripView::FilmstripView(ClipOverview* overview, QWidget* parent)
    : QWidget(parent)
    , m_overview(overview)
{
    setObjectName(QStringLiteral("Filmstrip"));
    setAccessibleName(tr("Filmstrip"));
    setAccessibleDescription(tr("Pictures and sound of the whole clip; a click goes there"));
    // paintEvent fills every pixel with black first, so Qt need not clear the background before
    // painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::PointingHandCursor);
    if (m_overview)
        m_overview->setChangedHandler([this](const QString& source) {
            if (source == m_source)
                update();
        });
}

QSize FilmstripView::sizeHint() const
{
    return {640, kThumbnailsHeight + kLoudnessHeight};
}

QSize FilmstripView::minimumSizeHint() const
{
    return {120, kThumbnailsHeight + kLoudnessHeight};
}

void FilmstripView::showClip(const QString& source, qint64 lengthMs, qint64 beginMs, qint64 endMs, qint64 positionMs)
{
    // Only a new, non-empty source is requested, and the request comes before the unchanged-state
    // check, so repeated calls for one clip ask only once.
    if (source != m_source && m_overview && !source.isEmpty())
        m_overview->request(source);
    if (source == m_source && lengthMs == m_lengthMs && beginMs == m_beginMs && endMs == m_endMs
        && positionMs == m_positionMs)
        return;
    m_source = source;
    // A negative length is stored as 0, which makes paintEvent draw only black and timeAt return
    // 0.
    m_lengthMs = std::max<qint64>(lengthMs, 0);
    m_beginMs = beginMs;
    m_endMs = endMs;
    m_positionMs = positionMs;
    update();
}

qint64 FilmstripView::timeAt(int x) const
{
    if (width() <= 1 || m_lengthMs <= 0)
        return 0;
    // Example: a width of 641 and a 10000 ms clip turn x = 320 into 320 × 10000 / 640 = 5000 ms.
    // Any x outside the widget is clamped to 0 or to the length.
    return std::clamp<qint64>(qint64(x) * m_lengthMs / (width() - 1), 0, m_lengthMs);
}

int FilmstripView::placeOf(qint64 ms) const
{
    if (m_lengthMs <= 0)
        return 0;
    // This is the inverse of timeAt: 5000 ms of 10000 on a 641-wide strip gives column 320. Times
    // beyond the clip land on the first or last column.
    return int(std::clamp<qint64>(ms, 0, m_lengthMs) * (width() - 1) / m_lengthMs);
}

void FilmstripView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_source.isEmpty() || m_lengthMs <= 0)
        return;
    paintThumbnails(painter, QRect(0, 0, width(), kThumbnailsHeight));
    paintLoudness(painter, QRect(0, kThumbnailsHeight, width(), height() - kThumbnailsHeight));
    paintMarks(painter);
}

// Each thumbnail fills the stretch from its key frame to the next one's, repeated or cut to fit.
void FilmstripView::paintThumbnails(QPainter& painter, const QRect& band) const
{
    if (!m_overview)
        return;
    const QList<ClipOverview::Thumbnail> thumbnails = m_overview->thumbnails(m_source);
    for (qsizetype i = 0; i < thumbnails.size(); ++i) {
        const QImage& image = thumbnails[i].image;
        if (image.isNull() || image.height() <= 0)
            continue;
        // The first thumbnail starts at the left edge whatever its time, and the last one reaches
        // the right edge, so the band has no gap at either end.
        const int left = i == 0 ? band.left() : placeOf(qint64(thumbnails[i].seconds * 1000));
        const int right = i + 1 < thumbnails.size() ? placeOf(qint64(thumbnails[i + 1].seconds * 1000))
                                                    : band.right() + 1;
        // Tiles keep the image's aspect at the band's height: a 96×54 image in a 54-high band is
        // 96 wide. The width is at least 1 so the loop always advances.
        const int width = std::max(1, image.width() * band.height() / image.height());
        painter.save();
        // Clipping stops the last tile of a stretch from spilling into the next thumbnail's
        // stretch; save and restore undo the clip before the next one.
        painter.setClipRect(QRect(left, band.top(), std::max(1, right - left), band.height()));
        for (int x = left; x < right; x += width)
            painter.drawImage(QRect(x, band.top(), width, band.height()), image);
        painter.restore();
    }
}

// Each column shows the loudest slice under it, as a bar about the band's middle.
void FilmstripView::paintLoudness(QPainter& painter, const QRect& band) const
{
    if (!m_overview)
        return;
    const QVector<float> peaks = m_overview->loudness(m_source);
    if (peaks.isEmpty() || band.width() <= 0)
        return;
    painter.setPen(kLoudnessColor);
    const int middle = band.center().y();
    const int half = band.height() / 2 - 1;
    for (int x = band.left(); x <= band.right(); ++x) {
        // Each column takes the peaks from first up to, but not including, last. With 1000 peaks
        // over 500 columns, column 0 takes peaks 0 and 1. With fewer peaks than columns, last is
        // first + 1, so neighbouring columns can repeat one peak.
        const qsizetype first = qsizetype(x - band.left()) * peaks.size() / band.width();
        const qsizetype last = std::max(first + 1, qsizetype(x - band.left() + 1) * peaks.size() / band.width());
        // Capping last at the peak count keeps the range inside the vector.
        const float peak = *std::max_element(peaks.begin() + first, peaks.begin() + std::min(last, peaks.size()));
        // A peak of 1 reaches half the band's height less one pixel each way. A reach of 0 draws a
        // single point.
        const int reach = std::max(0, int(peak * float(half)));
        painter.drawLine(x, middle - reach, x, middle + reach);
    }
}

void FilmstripView::paintMarks(QPainter& painter) const
{
    const int begin = placeOf(m_beginMs);
    const int end = placeOf(m_endMs);
    // When begin is at column 0, or end is at the last column, that side stays unshaded.
    if (begin > 0)
        painter.fillRect(QRect(0, 0, begin, height()), kShade);
    if (end < width() - 1)
        painter.fillRect(QRect(end + 1, 0, width() - end - 1, height()), kShade);
    painter.setPen(QPen(kPositionColor, 2));
    const int position = placeOf(m_positionMs);
    painter.drawLine(position, 0, position, height());
}

void FilmstripView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_source.isEmpty())
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    // This moves the drawn line at once; no seek is asked for until the release.
    m_positionMs = timeAt(int(event->position().x()));
    update();
}

// A drag shows where it is; the preview goes there when the button is let go.
void FilmstripView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    m_positionMs = timeAt(int(event->position().x()));
    update();
}

void FilmstripView::mouseReleaseEvent(QMouseEvent* event)
{
    // A release of another button during a drag leaves the drag running.
    if (!m_dragging || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    m_dragging = false;
    // The seek time comes from the release point, not from the last move.
    emit seekRequested(timeAt(int(event->position().x())));
}

} // namespace kdo
