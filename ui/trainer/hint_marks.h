#pragma once

#include <array>
#include <cstdint>

#include "core/dealer.h"

class PictureBox;
class QWidget;

// The hint on the table: a gold frame round each card of hand 1 to keep, or, when the best play
// keeps nothing, a note in the same gold frame across hand 1 that says to draw all five. The marks
// lie under the HOLD markers, let every click through to the cards, and are made the first time
// they show, so an unused hint adds nothing to the table. User-interface thread only.
class HintMarks {
public:
    // cards are hand 1's card boxes; markers the HOLD markers the marks lie under. The boxes must
    // outlive this object.
    HintMarks(const std::array<PictureBox*, kHandSize>& cards,
              const std::array<PictureBox*, kHandSize>& markers);

    // Frames the cards at the positions set in keepMask (bit p: position p) and no others; a mask
    // of 0 shows the note to draw all five.
    void show(uint8_t keepMask);
    void hide();

private:
    void mark(uint8_t keepMask, bool drawFive);

    std::array<PictureBox*, kHandSize> m_cards;
    std::array<PictureBox*, kHandSize> m_markers;
    // Owned by the cards' parent, once made.
    std::array<QWidget*, kHandSize> m_frames{};
    QWidget* m_drawFive = nullptr;
};
