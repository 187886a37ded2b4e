/*
 * Splits the text at spaces, tabs and commas and checks each token in turn, so the first fault
 * ends the reading with a problem and no cards. Tokens are checked in a fixed order (a card name,
 * then a repeat, then the deck, then the count), so a sixth card that repeats an earlier one is
 * reported as there twice.
 */
#include "control/trainer/hand_analyser_input.h"

#include <algorithm>

#include "core/card_names.h"

namespace {

constexpr std::string_view kSeparators = " \t,";
constexpr size_t kHandCards = 5;

TypedHand problem(std::string text) {
    return {{}, std::move(text)};
}

std::string quoted(std::string_view token) {
    return "\u201c" + std::string(token) + "\u201d";
}

// A rank without its suit yet.
bool isRankBegun(std::string_view token) {
    // "10" has two characters, so the one-character test would miss it; a single character counts
    // as a rank when, with "s" added, it names a card.
    return token == "10" || (token.size() == 1 && cardOfName(std::string(token) + "s"));
}

}  // namespace

TypedHand readTypedHand(std::string_view text, const GameInfo& game, Typing typing) {
    TypedHand hand;
    size_t begin = text.find_first_not_of(kSeparators);
    while (begin != std::string_view::npos) {
        // When no separator follows, min turns npos into the text's size, so the last token runs
        // to the end.
        const size_t end = std::min(text.find_first_of(kSeparators, begin), text.size());
        const std::string_view token = text.substr(begin, end - begin);
        begin = text.find_first_not_of(kSeparators, end);

        // A trailing separator makes the token not last: "As K" while typing drops the "K", but
        // "As K " reports "K" as no card.
        const bool last = begin == std::string_view::npos && end == text.size();
        if (last && typing == Typing::underWay && isRankBegun(token))
            break;
        const std::optional<int16_t> card = cardOfName(token);
        if (!card)
            return problem(quoted(token) + " is not a card.");
        if (std::ranges::find(hand.cards, *card) != hand.cards.end())
            return problem(cardName(*card) + " is there twice.");
        if (*card > game.deckMax)
            return problem(cardName(*card) + " is not in the " + std::string(game.name) + " deck.");
        if (hand.cards.size() == kHandCards)
            return problem("Too many cards: " + quoted(token) + " is a sixth; a hand has five.");
        hand.cards.push_back(*card);
    }
    return hand;
}
