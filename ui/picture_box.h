#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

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
    const QPixmap& picture() const { return m_picture; }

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
};
