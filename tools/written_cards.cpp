#include "tools/written_cards.h"

#include "core/card_names.h"

std::string cardText(int16_t code, CardNotation notation) {
    return notation == CardNotation::names ? cardName(code) : std::to_string(code);
}
