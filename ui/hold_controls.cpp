#include "ui/hold_controls.h"

#include "ui/pressed_look.h"

HoldControls::HoldControls(const std::array<PictureBox*, kHandSize>& buttons,
                           const std::array<PictureBox*, kHandSize>& markers,
                           const ButtonPictures& pictures)
    : m_buttons(buttons), m_markers(markers), m_pictures(pictures) {
    for (PictureBox* button : m_buttons) {
        givePressedLook(button, m_pictures.holdUp, m_pictures.holdDown);
    }
}

void HoldControls::enableButtons() {
    for (PictureBox* button : m_buttons) {
        button->setEnabled(true);
        button->setPicture(m_pictures.holdUp.get());
    }
}

void HoldControls::disableButtons() {
    for (PictureBox* button : m_buttons) {
        button->setEnabled(false);
        button->setPicture(m_pictures.holdDisabled.get());
    }
}

void HoldControls::hideMarkers() {
    for (PictureBox* marker : m_markers)
        marker->hide();
}
