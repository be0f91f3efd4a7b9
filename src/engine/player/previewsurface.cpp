/*
 * Keeps the last frame and repaints on each change. pictureRect places the frame either over the
 * whole widget or fitted and centred, and paintEvent fills everything outside that rectangle
 * black. The resized signal fires on resize, show and hide, carrying the current size.
 */
#include "engine/player/previewsurface.h"

#include <QPainter>
#include <QResizeEvent>

namespace kdo {

PreviewSurface::PreviewSurface(QWidget* parent)
    : QWidget(parent)
{
    // Every pixel is painted each time: Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewSurface::setKeepAspect(bool keep)
{
    if (m_keepAspect == keep)
        return;
    m_keepAspect = keep;
    update();
}

void PreviewSurface::showFrame(const QImage& frame)
{
    m_frame = frame;
    update();
}

void PreviewSurface::clear()
{
    m_frame = QImage();
    update();
}

QRect PreviewSurface::pictureRect() const
{
    if (m_frame.isNull())
        return {};
    if (!m_keepAspect)
        return rect();
    const QSize fitted = m_frame.size().scaled(size(), Qt::KeepAspectRatio);
    // Example: an 800x600 widget and a 1920x1080 frame give 800x450 at (0, 75).
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void PreviewSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect picture = pictureRect();
    // With no frame the rectangle is empty, so the whole widget is black.
    if (picture.isEmpty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    // Only the bars around the picture need black.
    const QRegion bars = QRegion(rect()).subtracted(picture);
    for (const QRect& bar : bars)
        painter.fillRect(bar, Qt::black);
    // A frame already made at the drawn size is drawn unscaled; otherwise it is stretched into the
    // rectangle.
    if (picture.size() == m_frame.size())
        painter.drawImage(picture.topLeft(), m_frame);
    else
        painter.drawImage(picture, m_frame);
}

void PreviewSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    emit resized(event->size());
}

void PreviewSurface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit resized(size());
}

void PreviewSurface::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    emit resized(size());
}

} // namespace kdo
