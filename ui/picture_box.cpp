#include "ui/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget* parent, int index) : QWidget(parent), m_index(index) {}

void PictureBox::setBackgroundColour(const QColor& colour) {
    m_background = colour;
    update();
}

void PictureBox::setPicture(const QPixmap& picture) {
    m_deferred.reset();
    m_picture = picture;
    if (m_autoSize && !picture.isNull())
        resize(picture.size());
    update();
}

void PictureBox::setPicture(std::shared_ptr<const DeferredPicture> picture) {
    m_picture = QPixmap();
    m_deferred = std::move(picture);
    if (m_autoSize && m_deferred && !m_deferred->size().isEmpty())
        resize(m_deferred->size());
    update();
}

const QPixmap& PictureBox::picture() const {
    return m_deferred ? m_deferred->get() : m_picture;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_background.isValid())
        painter.fillRect(rect(), m_background);
    if (const QPixmap& shown = picture(); !shown.isNull())
        painter.drawPixmap(0, 0, shown);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mouseDown(m_index);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit mouseUp(m_index);
    const bool leftClickInside =
        event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (leftClickInside)
        emit clicked(m_index);
}
