#include "core/card.h"

std::string cCard::toString() const {
    char letter = 0;
    switch (m_suit) {
        case 1:
            letter = 's';
            break;
        case 2:
            letter = 'h';
            break;
        case 3:
            letter = 'd';
            break;
        case 4:
            letter = 'c';
            break;
        case 14:
            letter = 'j';
            break;
        default:
            return {};
    }
    return std::to_string(m_value) + letter;
}
