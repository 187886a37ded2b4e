#include "ui/pressed_look.h"

void givePressedLook(PictureBox* box, const QPixmap& normal, const QPixmap& pressed) {
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    QObject::connect(box, &PictureBox::mouseDown, box, [box, &pressed] {
        box->setPicture(pressed);
        box->repaint();
    });
    QObject::connect(box, &PictureBox::mouseUp, box, [box, &normal] {
        box->setPicture(normal);
        box->repaint();
    });
}
