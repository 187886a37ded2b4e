#include "ui/pressed_look.h"

void givePressedLook(PictureBox* box, const DeferredPicture& normal,
                     const DeferredPicture& pressed) {
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    QObject::connect(box, &PictureBox::mouseDown, box, [box, &pressed] {
        box->setPicture(pressed.get());
        box->repaint();
    });
    QObject::connect(box, &PictureBox::mouseUp, box, [box, &normal] {
        box->setPicture(normal.get());
        box->repaint();
    });
}
