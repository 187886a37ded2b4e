#pragma once

#include <array>

#include "ui/button_pictures.h"
#include "ui/main_window_controls.h"

// The HOLD buttons with their three looks (the pressed look while any mouse button is down on
// one) and the HOLD markers above them. User-interface thread only.
class HoldControls {
public:
    // The boxes and the pictures must outlive this object.
    HoldControls(const std::array<PictureBox*, kHandSize>& buttons,
                 const std::array<PictureBox*, kHandSize>& markers, const ButtonPictures& pictures);

    // Enabled with the normal look, or disabled with the disabled look.
    void enableButtons();
    void disableButtons();

    void showMarker(int position, bool shown) { m_markers[position]->setVisible(shown); }
    void hideMarkers();

private:
    std::array<PictureBox*, kHandSize> m_buttons;
    std::array<PictureBox*, kHandSize> m_markers;
    const ButtonPictures& m_pictures;
};
