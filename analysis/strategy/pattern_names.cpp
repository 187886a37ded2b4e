#include "analysis/strategy/hold_patterns.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/strategy/hold_ranks.h"
#include "eval/hand_names.h"

using namespace hold_ranks;

namespace {

std::string rankText(int rank) {
    switch (rank) {
        case kAce:
            return "A";
        case kKing:
            return "K";
        case kQueen:
            return "Q";
        case kJack:
            return "J";
        default:
            return std::to_string(rank);
    }
}

std::string_view rankWord(int rank) {
    static constexpr std::array<std::string_view, kKing + 1> kWords{
        "",      "Ace",   "Deuce", "Three", "Four", "Five",  "Six",
        "Seven", "Eight", "Nine",  "Ten",   "Jack", "Queen", "King"};
    return kWords[static_cast<size_t>(rank)];
}

// The royal ranks of the bits of royalRankBits, ten first or ace first.
std::string royalRanksText(uint16_t bits, bool highFirst) {
    std::string text;
    for (size_t i = 0; i < kRoyalOrder.size(); ++i) {
        const size_t index = highFirst ? kRoyalOrder.size() - 1 - i : i;
        if ((bits >> index & 1) != 0)
            text += rankText(kRoyalOrder[index]);
    }
    return text;
}

std::string highCardsText(uint16_t detail) {
    const int count = detail & 7;
    if (count == 0)
        return ", no high card";
    return ", " + std::to_string(count) + (count == 1 ? " high card" : " high cards");
}

// The high cards of a draw's detail, where the game counts them.
std::string withHighCards(uint16_t detail) {
    return (detail & 8) != 0 ? highCardsText(detail) : std::string();
}

std::string_view groupName(uint16_t group, bool four) {
    static constexpr std::array<std::string_view, 4> kFour{
        hand_names::kFourOfAKind, hand_names::kFourAces, hand_names::kFourOfAKind234,
        hand_names::kFourOfAKind5ToK};
    static constexpr std::array<std::string_view, 4> kThree{hand_names::kThreeOfAKind, "Three Aces",
                                                            "Three of a Kind - 2,3,4",
                                                            "Three of a Kind - 5 to K"};
    return four ? kFour[group & 3] : kThree[group & 3];
}

std::string_view pairName(uint16_t group) {
    static constexpr std::array<std::string_view, 5> kNames{"High Pair", "Low Pair", "Pair of Aces",
                                                            "Low Pair - 2,3,4", "Pair"};
    return kNames[std::min<size_t>(group, kNames.size() - 1)];
}

std::string_view countWord(int count) {
    static constexpr std::array<std::string_view, 6> kWords{"No",    "One",  "Two",
                                                            "Three", "Four", "Five"};
    return kWords[std::min<size_t>(count, kWords.size() - 1)];
}

// The ways a draw has to a straight: for natural cards as players name them, for a draw with wild
// cards by their number.
std::string waysText(int ways, int wild, bool fourCards) {
    if (wild > 0)
        return ", " + std::to_string(ways) + (ways == 1 ? " way" : " ways");
    if (fourCards)
        return ways > 1 ? "Outside" : "Inside";
    static constexpr std::array<std::string_view, 4> kWays{"", ", two gaps", ", one gap", ", open"};
    return std::string(kWays[std::min(ways, 3)]);
}

std::string baseName(PatternKind kind, uint16_t detail, int wild) {
    switch (kind) {
        case PatternKind::drawFive:
            return "Draw five";
        case PatternKind::wildOnly:
            return "";
        case PatternKind::madeHand:
            return std::string(handName(static_cast<HandRank>(detail)));
        case PatternKind::allFive: {
            const std::string_view made = handName(static_cast<HandRank>(detail));
            return made.empty() ? "All five, no winning hand" : "All five: " + std::string(made);
        }
        case PatternKind::fourOfAKind:
            return std::string(groupName(detail, true));
        case PatternKind::threeOfAKind:
            return std::string(groupName(detail, false));
        case PatternKind::threeOfAKindKicker:
            return std::string(groupName(detail, false)) + " and a kicker";
        case PatternKind::twoPair:
            return std::string(hand_names::kTwoPair);
        case PatternKind::pair:
            return std::string(pairName(detail));
        case PatternKind::pairKickers:
            return std::string(pairName(detail & 7)) +
                   ((detail >> 3) == 1 ? " and a kicker" : " and two kickers");
        case PatternKind::fourToRoyal:
            return "Four to a Royal Flush";
        case PatternKind::fourToStraightFlush:
            if (wild > 0)
                return "Four to a Straight Flush" + waysText(detail & 7, wild, true);
            return "Four to an " + waysText(detail & 7, wild, true) + " Straight Flush";
        case PatternKind::fourToFlush:
            return "Four to a Flush" + withHighCards(detail);
        case PatternKind::fourToStraight:
            return (wild > 0 ? "Four to a Straight" + waysText(detail & 7, wild, true)
                             : "Four to an " + waysText(detail & 7, wild, true) + " Straight") +
                   withHighCards(static_cast<uint16_t>(detail >> 3));
        case PatternKind::threeToRoyal: {
            static constexpr std::array<std::string_view, 4> kWith{"", ", with ace", ", with ten",
                                                                   ", with ace and ten"};
            return "Three to a Royal Flush" + std::string(kWith[detail & 3]);
        }
        case PatternKind::threeToStraightFlush:
            return "Three to a Straight Flush" + waysText(detail & 7, wild, false) +
                   withHighCards(static_cast<uint16_t>(detail >> 3));
        case PatternKind::threeToFlush:
            return "Three to a Flush" + withHighCards(detail);
        case PatternKind::threeToStraight:
            return "Three to a Straight" + waysText(detail & 7, 1, false) +
                   withHighCards(static_cast<uint16_t>(detail >> 3));
        case PatternKind::suitedHigh:
            return "Suited " + royalRanksText(detail, false);
        case PatternKind::unsuitedHigh:
            return "Unsuited " + royalRanksText(detail, true);
        case PatternKind::twoToStraightFlush:
            return "Two to a Straight Flush" + waysText(detail & 7, 1, false);
        case PatternKind::twoToFlush:
            return "Two to a Flush";
        case PatternKind::twoToStraight:
            return "Two to a Straight";
        case PatternKind::singleCard:
            return detail == 0 ? "Low card alone" : std::string(rankWord(detail)) + " alone";
        case PatternKind::unrelated:
            return std::string(countWord(detail)) + " unrelated cards";
    }
    return "";
}

std::string withArticle(int rank) {
    return (rank == kAce || rank == 8 ? "an " : "a ") + std::string(rankWord(rank));
}

// The natural ranks of a wild game that make as many straights each as the detail of a single
// card beside wild cards says, and pay as a pair or not alike, as a player lists them: "a Five to
// a Ten", "a Four or a Jack". Of the wild games only the joker games pay a pair: kings or better.
std::string ranksWithWays(uint16_t detail, bool wildDeuces) {
    const bool high = (detail & kHighBit) != 0;
    std::vector<int> ranks;
    for (int rank = kAce; rank <= kKing; ++rank) {
        const bool rankHigh = !wildDeuces && highRank(rank) >= kKing;
        if (!(wildDeuces && rank == kNaturalDeuceValue) && rankHigh == high &&
            straightWays(bitOf(rank), wildDeuces) == (detail & 7))
            ranks.push_back(rank);
    }
    if (ranks.empty())
        return "a card";
    if (ranks.size() >= 3 && ranks.back() - ranks.front() + 1 == static_cast<int>(ranks.size()))
        return withArticle(ranks.front()) + " to " + withArticle(ranks.back());
    std::string text;
    for (size_t i = 0; i < ranks.size(); ++i) {
        if (i > 0)
            text += i + 1 == ranks.size() ? " or " : ", ";
        text += withArticle(ranks[i]);
    }
    return text;
}

std::string wildWords(uint32_t word, int count) {
    static constexpr std::array<std::string_view, 4> kSingular{"", "Deuce", "Joker", "Wild Card"};
    static constexpr std::array<std::string_view, 4> kPlural{"", "Deuces", "Jokers", "Wild Cards"};
    return std::string(countWord(count)) + " " +
           std::string(count == 1 ? kSingular[word & 3] : kPlural[word & 3]);
}

std::string penaltyText(uint8_t penalty) {
    switch (penalty) {
        case kFlushPenalty:
            return ", flush penalty";
        case kStraightPenalty:
            return ", straight penalty";
        case kFlushPenalty | kStraightPenalty:
            return ", flush and straight penalty";
        default:
            return "";
    }
}

std::string nameOf(HoldPattern pattern) {
    const uint32_t word = pattern.wildWord();
    const int wild = pattern.wildCount();
    const std::string base = baseName(pattern.kind(), pattern.detail(), wild);
    std::string name;
    if (pattern.kind() == PatternKind::wildOnly) {
        name = wildWords(word, wild) + " only";
    } else if (pattern.kind() == PatternKind::singleCard && wild > 0) {
        name = wildWords(word, wild) + " and " + ranksWithWays(pattern.detail(), word != 2);
    } else if (word != 0) {
        name = wildWords(word, wild) + ": " + base;
    } else {
        name = base;
    }
    return name + penaltyText(pattern.penalty());
}

}  // namespace

std::string_view patternName(HoldPattern pattern) {
    static std::shared_mutex guard;
    static std::unordered_map<uint32_t, std::string> names;
    {
        const std::shared_lock reading(guard);
        if (const auto found = names.find(pattern.id()); found != names.end())
            return found->second;
    }
    std::string name = nameOf(pattern);
    const std::unique_lock writing(guard);
    return names.try_emplace(pattern.id(), std::move(name)).first->second;
}
