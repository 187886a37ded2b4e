#include "ui/card_manager.h"

#include <stdexcept>

#include "ui/picture_file.h"

void cCardManager::init(const CardTable& deck) {
    for (int16_t code = 0; code < kCardCount; ++code)
        chooseFile(deck, code);
}

const QPixmap& cCardManager::getImage(int16_t code) const {
    if (code < 0 || code >= kCardCount) {
        throw std::out_of_range("No card picture for code " + std::to_string(code));
    }
    const Face& face = m_faces[code];
    if (face.picture.isNull() && !face.file.empty()) {
        try {
            face.picture = loadPicture(face.file);
        } catch (const PictureLoadError&) {
            // Picture failures in play are not reported; the place shows no face.
        }
    }
    return face.picture;
}

void cCardManager::reloadDeuces(const CardTable& deck) {
    for (int16_t code = kFirstDeuceCode; code <= kLastDeuceCode; ++code)
        chooseFile(deck, code);
}

void cCardManager::chooseFile(const CardTable& deck, int16_t code) {
    std::string file = "Cards/" + deck[code].toString() + ".gif";
    checkPicture(file);
    m_faces[code] = {std::move(file), QPixmap()};
}
