#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <memory>

#include "ui/picture_file.h"

// A box that shows one picture from its top-left corner, clipped to its own size, over an optional
// background colour. It reports mouse-down and mouse-up for any mouse button and a click (press and
// release of the left button over the box), each with the box's index within its row of boxes.
// While disabled it reports nothing.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent, int index = 0);

    int index() const { return m_index; }

    // With auto-size on, every new picture resizes the box to the picture's size.
    void setAutoSize(bool on) { m_autoSize = on; }
    void setBackgroundColour(const QColor& colour);

    // The box shares the pixmap (Qt pixmaps are implicitly shared); no pixel data is copied.
    void setPicture(const QPixmap& picture);
    // The box shows a picture that is decoded only when the box first needs it (when it paints,
    // or when picture() is asked for); auto-size takes the size from the file's header.
    void setPicture(std::shared_ptr<const DeferredPicture> picture);
    // The picture shown, decoding a deferred one first.
    const QPixmap& picture() const;

signals:
    void clicked(int index);
    void mouseDown(int index);
    void mouseUp(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_index;
    bool m_autoSize = false;
    QColor m_background;
    QPixmap m_picture;
    std::shared_ptr<const DeferredPicture> m_deferred;  // shown instead of m_picture when set
};
