#pragma once

#include <QLabel>

namespace kdo {

// A label that looks like a link: blue, red while the mouse is over it, a hand cursor, and a
// signal on a left click. GUI thread only.
class WebLabel final : public QLabel {
    Q_OBJECT
public:
    WebLabel(const QString& text, QWidget* parent);

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setTextColor(const QColor& color);
};

} // namespace kdo
