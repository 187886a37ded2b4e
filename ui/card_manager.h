#pragma once

#include <QPixmap>
#include <array>
#include <cstdint>

#include "core/constants.h"

// One picture per card code, read once from the card folder, so showing a card never touches the
// disk. A card's file is named by the card's current text (picture_catalog::cardPicture), so the
// deuces' faces follow their value (2 natural, 16 wild) whenever they are reloaded.
// User-interface thread only.
class cCardManager {
public:
    // Loads codes 0..53 in increasing order. Throws PictureLoadError at the first file that
    // cannot be read; the pictures loaded before it stay in place.
    void init(const CardTable& deck);

    // The stored picture of a code (a shared pixmap, not a pixel copy). Throws std::out_of_range
    // for a code outside 0..53, such as the empty slot -1.
    const QPixmap& getImage(int16_t code) const;

    // Loads codes 48..51 again from the cards' current text. Throws like init.
    void reloadDeuces(const CardTable& deck);

private:
    void loadCode(const CardTable& deck, int16_t code);

    std::array<QPixmap, kCardCount> m_pictures;
};
