/*
 * Makes a label behave like a link: blue text that turns red under the mouse, a hand cursor, and
 * clicked() on a left click.
 */
#include "dialogs/weblabel.h"

#include <QMouseEvent>

namespace kdo {

WebLabel::WebLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setTextColor(Qt::blue);
}

void WebLabel::enterEvent(QEnterEvent* event)
{
    setTextColor(Qt::red);
    QLabel::enterEvent(event);
}

void WebLabel::leaveEvent(QEvent* event)
{
    setTextColor(Qt::blue);
    QLabel::leaveEvent(event);
}

void WebLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // The base handler runs first, and the signal fires only when the left button is released
    // inside the label, so dragging off before letting go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void WebLabel::setTextColor(const QColor& color)
{
    // The color goes through the palette's WindowText role, which is the role QLabel draws its
    // text with.
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

} // namespace kdo
