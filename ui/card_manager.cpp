#include "ui/card_manager.h"

#include <stdexcept>
#include <string>

#include "core/picture_catalog.h"
#include "ui/picture_file.h"

void cCardManager::init(const CardTable& deck) {
    for (int16_t code = 0; code < kCardCount; ++code)
        loadCode(deck, code);
}

const QPixmap& cCardManager::getImage(int16_t code) const {
    if (code < 0 || code >= kCardCount) {
        throw std::out_of_range("No card picture for code " + std::to_string(code));
    }
    return m_pictures[code];
}

void cCardManager::reloadDeuces(const CardTable& deck) {
    for (int16_t code = kFirstDeuceCode; code <= kLastDeuceCode; ++code)
        loadCode(deck, code);
}

void cCardManager::loadCode(const CardTable& deck, int16_t code) {
    m_pictures[code] = loadPicture(picture_catalog::cardPicture(deck[code]));
}
