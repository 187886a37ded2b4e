#pragma once

#include <array>
#include <cstdint>

#include "core/dealer.h"

class PictureBox;
class QWidget;

// The hint on the table: a gold frame round each card of hand 1 to keep. The frames lie on the
// felt round the cards, under the HOLD markers, let every click through to the cards, and are made
// the first time a hint is shown, so an unused hint adds nothing to the table. User-interface
// thread only.
class HintMarks {
public:
    // cards are hand 1's card boxes; markers the HOLD markers the frames lie under. The boxes must
    // outlive this object.
    HintMarks(const std::array<PictureBox*, kHandSize>& cards,
              const std::array<PictureBox*, kHandSize>& markers);

    // Frames the cards at the positions set in keepMask (bit p: position p) and no others.
    void show(uint8_t keepMask);
    void hide() { show(0); }

    // Whether the frame of a position is showing.
    bool shown(int position) const;

private:
    std::array<PictureBox*, kHandSize> m_cards;
    std::array<PictureBox*, kHandSize> m_markers;
    std::array<QWidget*, kHandSize> m_frames{};  // owned by the cards' parent, once made
};
