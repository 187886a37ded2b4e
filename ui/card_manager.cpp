#include "ui/card_manager.h"

#include <stdexcept>
#include <string>

#include "core/picture_catalog.h"

void cCardManager::init(const CardTable& deck) {
    for (int16_t code = 0; code < kCardCount; ++code)
        chooseFile(deck, code);
}

const QPixmap& cCardManager::getImage(int16_t code) const {
    if (code < 0 || code >= kCardCount) {
        throw std::out_of_range("No card picture for code " + std::to_string(code));
    }
    return m_faces[code].get();
}

void cCardManager::reloadDeuces(const CardTable& deck) {
    // A face of the deuces' old value would show a wrong card once the reload stops at a file it
    // cannot read: every deuce face goes before the first file is chosen.
    for (int16_t code = kFirstDeuceCode; code <= kLastDeuceCode; ++code)
        m_faces[code] = DeferredPicture();
    for (int16_t code = kFirstDeuceCode; code <= kLastDeuceCode; ++code)
        chooseFile(deck, code);
}

void cCardManager::chooseFile(const CardTable& deck, int16_t code) {
    m_faces[code] = DeferredPicture(picture_catalog::cardPicture(deck[code]));
}
