#pragma once

#include <QPixmap>
#include <array>
#include <cstdint>

#include "core/constants.h"
#include "ui/picture_file.h"

// One picture per card code from the card folder. A card's file is named by the card's current
// text (picture_catalog::cardPicture), so the deuces' faces follow their value (2 natural, 16
// wild) whenever they are reloaded. Files are checked when they are chosen and decoded when their
// card is first shown, once, so starting the game decodes no face and showing a card again never
// touches the disk.
// User-interface thread only.
class cCardManager {
public:
    // Chooses and checks the files of codes 0..53 in increasing order. Throws PictureLoadError at
    // the first file that is missing or not a picture; the codes before it keep their files.
    void init(const CardTable& deck);

    // The picture of a code (a shared pixmap, not a pixel copy); a null picture for a code whose
    // file was never chosen, or could not be decoded after its check (not reported). Throws
    // std::out_of_range for a code outside 0..53, such as the empty slot -1.
    const QPixmap& getImage(int16_t code) const;

    // Chooses codes 48..51 again from the cards' current text. Throws like init; the deuces from
    // the one whose file failed onwards then have no picture, never the face of their old value.
    void reloadDeuces(const CardTable& deck);

private:
    void chooseFile(const CardTable& deck, int16_t code);

    std::array<DeferredPicture, kCardCount> m_faces;
};
