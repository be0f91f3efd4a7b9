#pragma once

// The widget a preview is shown in: black, with the current frame drawn over it, either filling
// the widget or, when the aspect ratio is kept, as large as fits and centred (letterboxed).

#include <QImage>
#include <QWidget>

namespace kdo {

class PreviewSurface : public QWidget {
    Q_OBJECT
public:
    // GUI thread, like every member.
    explicit PreviewSurface(QWidget* parent = nullptr);

    void setKeepAspect(bool keep);

    // Shows `frame` until the next one or clear().
    void showFrame(const QImage& frame);
    void clear();
    const QImage& frame() const { return m_frame; }
    // Where the current frame is drawn; empty without a frame.
    QRect pictureRect() const;

signals:
    // The widget's size changed, or it was shown or hidden; frames should now be made for it.
    void resized(QSize size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QImage m_frame;
    bool m_keepAspect = true;
};

} // namespace kdo
