#include "reference_classifier.h"

#include <algorithm>
#include <array>
#include <limits>

#include "eval/hand_names.h"
#include "pay/pay_tables.h"

using namespace hand_names;

namespace {

struct DecodedCard {
    int value;
    int suit;
};

DecodedCard decode(int16_t code) {
    if (code < 44)
        return {code % 11 + 3, code / 11 + 1};
    if (code < 48)
        return {1, code - 43};
    if (code < 52)
        return {2, code - 47};
    return {0, 0};  // a joker
}

bool isRoyalSet(const std::array<int, 5>& sortedValues) {
    return sortedValues == std::array<int, 5>{1, 10, 11, 12, 13};
}

}  // namespace

bool ReferenceClassifier::isWild(int16_t code) const {
    return code >= 52 || (m_game.wildDeuces && code >= 48);
}

std::string_view ReferenceClassifier::classify(const FiveCodes& hand) {
    Card naturals[5];
    int naturalCount = 0;
    int deuces = 0;
    for (int16_t code : hand) {
        if (code >= 48 && code <= 51)
            ++deuces;
        if (isWild(code))
            continue;
        const DecodedCard card = decode(code);
        naturals[naturalCount++] = {card.value, card.suit};
    }
    const int wilds = 5 - naturalCount;
    const bool fourDeuces = m_game.wildDeuces && deuces == 4;

    std::array<int, 5> values{};
    bool suited = true;
    for (int i = 0; i < naturalCount; ++i) {
        values[i] = naturals[i].value;
        suited = suited && naturals[i].suit == naturals[0].suit;
    }
    std::sort(values.begin(), values.end());  // a 0 for each wild card comes first
    // Four bits a value, then three for the wild count and one each for the two flags.
    uint64_t key = 0;
    for (int value : values)
        key = key * 16 + static_cast<uint64_t>(value);
    key = ((key * 8 + static_cast<uint64_t>(wilds)) * 2 + (fourDeuces ? 1 : 0)) * 2 +
          (suited ? 1 : 0);

    const auto found = m_memo.find(key);
    if (found != m_memo.end())
        return found->second;
    const std::string_view name = bestName(naturals, naturalCount, wilds, fourDeuces);
    m_memo.emplace(key, name);
    return name;
}

std::string_view ReferenceClassifier::bestName(const Card* naturals, int naturalCount, int wilds,
                                               bool fourDeuces) const {
    std::string_view best = kNone;
    auto consider = [&](std::string_view name) {
        if (payRank(name) < payRank(best))
            best = name;
    };
    if (wilds == 5)
        consider(kFiveWild);
    if (fourDeuces)
        consider(kFourDeuces);

    // Every way to give the wild cards a card each: non-decreasing indices into the 52 cards
    // (index = 4 * (value - 1) + suit - 1), since the wild cards are interchangeable.
    Card cards[5];
    std::copy(naturals, naturals + naturalCount, cards);
    std::array<int, 5> pick{};
    while (true) {
        for (int w = 0; w < wilds; ++w)
            cards[naturalCount + w] = {pick[w] / 4 + 1, pick[w] % 4 + 1};
        consider(nameOf(cards, wilds));
        int w = wilds - 1;
        while (w >= 0 && pick[w] == 51)
            --w;
        if (w < 0)
            break;
        ++pick[w];
        for (int rest = w + 1; rest < wilds; ++rest)
            pick[rest] = pick[w];
    }
    return best;
}

// The textbook name of five cards of values 1..13, which may repeat a card.
std::string_view ReferenceClassifier::nameOf(const Card (&cards)[5], int wilds) const {
    std::array<int, 5> values{};
    std::array<int, 14> countOf{};
    bool flush = true;
    for (int i = 0; i < 5; ++i) {
        values[i] = cards[i].value;
        ++countOf[cards[i].value];
        flush = flush && cards[i].suit == cards[0].suit;
    }
    std::sort(values.begin(), values.end());
    std::array<int, 14> sortedCounts = countOf;
    std::sort(sortedCounts.rbegin(), sortedCounts.rend());
    const bool allDifferent = sortedCounts[0] == 1;
    const bool straight = allDifferent && (values[4] - values[0] == 4 || isRoyalSet(values));
    int four = 0;
    int pair = 0;  // the value of a pair; with one pair, the only one
    for (int value = 1; value <= 13; ++value) {
        if (countOf[value] == 4)
            four = value;
        if (countOf[value] == 2)
            pair = value;
    }

    const bool wildGame = m_game.wildDeuces || m_game.deckMax > 51;
    if (sortedCounts[0] == 5)
        return kFiveOfAKind;
    if (flush && isRoyalSet(values)) {
        if (wilds > 0)
            return kWildRoyalFlush;
        return wildGame ? kNaturalRoyalFlush : kRoyalFlush;
    }
    if (flush && straight)
        return kStraightFlush;
    if (four != 0) {
        if (m_game.variant != kGameBonusPoker && m_game.variant != kGameDoubleBonusPoker) {
            return kFourOfAKind;
        }
        if (four == 1)
            return kFourAces;
        return four <= 4 ? kFourOfAKind234 : kFourOfAKind5ToK;
    }
    if (sortedCounts[0] == 3 && sortedCounts[1] == 2)
        return kFullHouse;
    if (flush)
        return kFlush;
    if (straight)
        return kStraight;
    if (sortedCounts[0] == 3)
        return kThreeOfAKind;
    if (sortedCounts[0] == 2 && sortedCounts[1] == 2)
        return kTwoPair;
    if (sortedCounts[0] == 2) {
        const int rank = pair == 1 ? 14 : pair;
        if (m_game.variant == kGameTensOrBetter)
            return rank >= 10 ? kTensOrBetter : kNone;
        if (!wildGame)
            return rank >= 11 ? kJacksOrBetter : kNone;
        return rank >= 13 ? kKingsOrBetter : kNone;
    }
    return kNone;
}

// The place of the name in the game's pay table, strongest first; past the end for a name the
// table does not list.
int ReferenceClassifier::payRank(std::string_view name) const {
    const auto rows = standardPayTable(m_game.variant);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (handName(rows[i].hand) == name)
            return static_cast<int>(i);
    }
    return std::numeric_limits<int>::max();
}
