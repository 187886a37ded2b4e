#include "analysis/strategy/hold_patterns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/card_codes.h"
#include "eval/hand_evaluator.h"
#include "eval/hand_names.h"

namespace {

// Ranks as bits: bit r for the natural value r (ace 1 .. king 13).
using RankBits = uint16_t;
constexpr RankBits bitOf(int rank) {
    return static_cast<RankBits>(1u << rank);
}
// The detail bit of a single card beside wild cards that makes a paying pair with one.
constexpr uint16_t kHighBit = 8;
constexpr RankBits kRoyalRanks =
    bitOf(kTen) | bitOf(kJack) | bitOf(kQueen) | bitOf(kKing) | bitOf(kAce);

// The rank of a card where higher beats lower: the ace above the king.
constexpr int highRank(int rank) {
    return rank == kAce ? kAceHigh : rank;
}

// The number of straights (ace-to-five up to ten-to-ace) that hold every rank of the bits. Where
// the deuces are wild, a straight through the deuce is left out: only a wild card fills it.
int straightWays(RankBits ranks, bool wildDeuces) {
    int ways = 0;
    for (int low = wildDeuces ? kThree : kAce; low <= kTen; ++low) {
        uint32_t held = ranks;
        if (low == kTen && (held & bitOf(kAce)) != 0)
            held = (held & ~uint32_t{bitOf(kAce)}) | (1u << kAceHigh);
        const uint32_t window = 0x1fu << low;
        if ((held & ~window) == 0)
            ++ways;
    }
    return ways;
}

// What the kept cards are made of.
struct HeldCards {
    int wild = 0;
    int natural = 0;
    std::array<int, kKing + 1> countOf{};  // by natural value
    RankBits ranks = 0;
    int suit = 0;  // the one suit of every natural card, 0 when they have several
    int highCards = 0;
    int maxCount = 0;
    int pairs = 0;
};

// The rules of the game that the names depend on.
struct Rules {
    int lowestHigh = 0;  // the lowest rank whose pair pays; 0 when no pair pays
    bool bonusGroups = false;
    uint32_t word = 0;  // the word for the wild cards: none, deuce, joker, wild card
    bool wildDeuces = false;
};

Rules rulesOf(const Game& game) {
    Rules rules;
    if (game.pays(game.classOf(HandRank::tensOrBetter)))
        rules.lowestHigh = kTen;
    if (game.pays(game.classOf(HandRank::jacksOrBetter)))
        rules.lowestHigh = kJack;
    if (game.pays(game.classOf(HandRank::kingsOrBetter)))
        rules.lowestHigh = kKing;
    rules.bonusGroups = game.splitsFourOfAKind();
    rules.wildDeuces = game.wildDeuces();
    if (game.wildDeuces())
        rules.word = game.deckMax() > kLastStandardCode ? 3 : 1;
    else if (game.deckMax() > kLastStandardCode)
        rules.word = 2;
    return rules;
}

bool isHigh(int rank, const Rules& rules) {
    return rules.lowestHigh != 0 && highRank(rank) >= rules.lowestHigh;
}

// The group a rank's trips and quads belong to where a game pays four of a kind by rank.
uint16_t rankGroup(int rank, const Rules& rules) {
    if (!rules.bonusGroups)
        return 0;
    if (rank == kAce)
        return 1;
    return rank <= 4 ? 2 : 3;
}

enum PairGroup : uint16_t { kHighPair, kLowPair, kAcePair, kLowPair234, kPlainPair };

uint16_t pairGroup(int rank, const Rules& rules) {
    if (rules.lowestHigh == 0)
        return kPlainPair;
    if (rules.bonusGroups && rank == kAce)
        return kAcePair;
    if (isHigh(rank, rules))
        return kHighPair;
    return rules.bonusGroups && rank <= 4 ? kLowPair234 : kLowPair;
}

// Whether five cards of this hand play together, so that keeping them all is standing pat.
bool isPatHand(HandRank hand) {
    switch (hand) {
        case HandRank::fiveWild:
        case HandRank::naturalRoyalFlush:
        case HandRank::royalFlush:
        case HandRank::wildRoyalFlush:
        case HandRank::fiveOfAKind:
        case HandRank::straightFlush:
        case HandRank::fullHouse:
        case HandRank::flush:
        case HandRank::straight:
            return true;
        default:
            return false;
    }
}

const cHandEvaluator& evaluator() {
    static const cHandEvaluator front = [] {
        cHandEvaluator made;
        made.HE_Initialize();
        return made;
    }();
    return front;
}

// The detail of a draw: how many high cards it holds, where the game has high cards.
uint16_t highDetail(const HeldCards& held, const Rules& rules) {
    return rules.lowestHigh == 0 ? 0 : static_cast<uint16_t>(8 | held.highCards);
}

uint16_t royalRankBits(RankBits ranks) {
    uint16_t bits = 0;
    const std::array<int, 5> order{kTen, kJack, kQueen, kKing, kAce};
    for (size_t i = 0; i < order.size(); ++i) {
        if ((ranks & bitOf(order[i])) != 0)
            bits |= static_cast<uint16_t>(1u << i);
    }
    return bits;
}

}  // namespace

// Packs the parts of a pattern into its id.
class PatternBuilder {
public:
    static HoldPattern make(PatternKind kind, uint16_t detail, int wild, uint32_t word,
                            uint8_t penalty) {
        return HoldPattern(static_cast<uint32_t>(penalty) |
                           uint32_t{detail} << HoldPattern::kDetailShift |
                           static_cast<uint32_t>(kind) << HoldPattern::kKindShift |
                           static_cast<uint32_t>(wild) << HoldPattern::kWildShift |
                           word << HoldPattern::kWordShift);
    }
    static uint32_t word(HoldPattern pattern) { return pattern.m_id >> HoldPattern::kWordShift; }
};

namespace {

struct KindAndDetail {
    PatternKind kind;
    uint16_t detail = 0;
};

// The pattern of cards that hold no two of one rank, wild cards counted toward the draw.
KindAndDetail drawOf(const HeldCards& held, const Rules& rules) {
    const int total = held.wild + held.natural;
    const bool suited = held.suit != 0 || held.natural == 0;
    const int ways = straightWays(held.ranks, rules.wildDeuces);
    const bool royal = suited && (held.ranks & ~kRoyalRanks) == 0;
    if (held.natural == 1 && total <= 2) {
        const int rank = std::countr_zero(held.ranks);
        // Beside wild cards a card counts by the straights it can make, its ways, and by whether
        // it makes a paying pair with a wild card.
        if (held.wild > 0)
            return {PatternKind::singleCard,
                    static_cast<uint16_t>(ways | (isHigh(rank, rules) ? kHighBit : 0))};
        return {PatternKind::singleCard, static_cast<uint16_t>(isHigh(rank, rules) ? rank : 0)};
    }
    const bool allHigh = rules.lowestHigh != 0 && held.highCards == held.natural;
    switch (total) {
        case 4:
            if (royal)
                return {PatternKind::fourToRoyal};
            if (suited && ways > 0)
                return {PatternKind::fourToStraightFlush, static_cast<uint16_t>(ways)};
            if (suited)
                return {PatternKind::fourToFlush, highDetail(held, rules)};
            if (ways > 0) {
                return {PatternKind::fourToStraight,
                        static_cast<uint16_t>(ways | highDetail(held, rules) << 3)};
            }
            break;
        case 3:
            if (royal) {
                return {PatternKind::threeToRoyal,
                        static_cast<uint16_t>(((held.ranks & bitOf(kAce)) != 0 ? 1 : 0) |
                                              ((held.ranks & bitOf(kTen)) != 0 ? 2 : 0))};
            }
            if (suited && ways > 0) {
                return {PatternKind::threeToStraightFlush,
                        static_cast<uint16_t>(ways | highDetail(held, rules) << 3)};
            }
            if (suited)
                return {PatternKind::threeToFlush, highDetail(held, rules)};
            if (allHigh)
                return {PatternKind::unsuitedHigh, royalRankBits(held.ranks)};
            if (ways > 0) {
                return {PatternKind::threeToStraight,
                        static_cast<uint16_t>(ways | highDetail(held, rules) << 3)};
            }
            break;
        default:
            if (royal && held.natural == 2)
                return {PatternKind::suitedHigh, royalRankBits(held.ranks)};
            if (suited && ways > 0)
                return {PatternKind::twoToStraightFlush, static_cast<uint16_t>(ways)};
            if (suited)
                return {PatternKind::twoToFlush};
            if (allHigh)
                return {PatternKind::unsuitedHigh, royalRankBits(held.ranks)};
            if (ways > 0)
                return {PatternKind::twoToStraight};
            break;
    }
    if (allHigh && total == 4 && held.wild == 0)
        return {PatternKind::unsuitedHigh, royalRankBits(held.ranks)};
    return {PatternKind::unrelated, static_cast<uint16_t>(total)};
}

// The pattern of cards with two or more of one rank, wild cards joining the largest group.
KindAndDetail groupOf(const HeldCards& held, const Rules& rules) {
    int groupRank = 0;
    for (int rank = kAce; rank <= kKing; ++rank) {
        if (held.countOf[rank] == held.maxCount &&
            (groupRank == 0 || highRank(rank) > highRank(groupRank)))
            groupRank = rank;
    }
    const int total = held.wild + held.natural;
    const int group = held.maxCount + held.wild;
    if (group >= 4)
        return {PatternKind::fourOfAKind, rankGroup(groupRank, rules)};
    if (group == 3) {
        return {total == 3 ? PatternKind::threeOfAKind : PatternKind::threeOfAKindKicker,
                rankGroup(groupRank, rules)};
    }
    if (held.pairs == 2)
        return {PatternKind::twoPair};
    const uint16_t pair = pairGroup(groupRank, rules);
    if (total == 2)
        return {PatternKind::pair, pair};
    return {PatternKind::pairKickers, static_cast<uint16_t>(pair | (total - 2) << 3)};
}

uint8_t penaltyOf(const KindAndDetail& pattern, const HeldCards& held, const Deal& dealt,
                  uint8_t heldMask, const Game& game) {
    bool flushKind = false;
    bool straightKind = false;
    switch (pattern.kind) {
        case PatternKind::suitedHigh:
        case PatternKind::threeToRoyal:
        case PatternKind::threeToStraightFlush:
            flushKind = straightKind = true;
            break;
        case PatternKind::threeToFlush:
            flushKind = true;
            break;
        case PatternKind::unsuitedHigh:
            straightKind = held.natural <= 3;
            break;
        case PatternKind::twoToStraightFlush:
            flushKind = straightKind = true;
            break;
        case PatternKind::singleCard:
            // Beside wild cards a single card is a draw to a straight as well.
            flushKind = pattern.detail != 0;
            straightKind = held.wild > 0;
            break;
        default:
            return kNoPenalty;
    }
    uint8_t penalty = kNoPenalty;
    for (int p = 0; p < 5; ++p) {
        const int16_t code = dealt[p];
        if ((heldMask >> p & 1) != 0 || isWild(code, game))
            continue;
        if (flushKind && suitOf(code) == held.suit)
            penalty |= kFlushPenalty;
        const RankBits rank = bitOf(rankOf(code));
        if (straightKind && (held.ranks & rank) == 0 &&
            straightWays(held.ranks | rank, game.wildDeuces()) > 0)
            penalty |= kStraightPenalty;
    }
    return penalty;
}

}  // namespace

HoldPattern holdPattern(const Game& game, const Deal& dealt, uint8_t heldMask) {
    const Rules rules = rulesOf(game);
    HeldCards held;
    bool firstNatural = true;
    for (int p = 0; p < 5; ++p) {
        if ((heldMask >> p & 1) == 0)
            continue;
        const int16_t code = dealt[p];
        if (isWild(code, game)) {
            ++held.wild;
            continue;
        }
        const int rank = rankOf(code);
        ++held.natural;
        const int count = ++held.countOf[rank];
        held.maxCount = std::max(held.maxCount, count);
        if (count == 2)
            ++held.pairs;
        held.ranks |= bitOf(rank);
        if (isHigh(rank, rules) && count == 1)
            ++held.highCards;
        if (firstNatural)
            held.suit = suitOf(code);
        else if (held.suit != suitOf(code))
            held.suit = 0;
        firstNatural = false;
    }

    const int total = held.wild + held.natural;
    KindAndDetail pattern{PatternKind::drawFive};
    if (total == 5) {
        Deal hand = dealt;
        const HandRank made = evaluator().rankHand(hand, game);
        pattern = {isPatHand(made) ? PatternKind::madeHand : PatternKind::allFive,
                   static_cast<uint16_t>(made)};
    } else if (held.natural == 0 && held.wild > 0) {
        pattern = {PatternKind::wildOnly};
    } else if (held.maxCount >= 2) {
        pattern = groupOf(held, rules);
    } else if (total > 0) {
        pattern = drawOf(held, rules);
    }
    const uint8_t penalty =
        held.natural > 0 ? penaltyOf(pattern, held, dealt, heldMask, game) : uint8_t{kNoPenalty};
    return PatternBuilder::make(pattern.kind, pattern.detail, held.wild, rules.word, penalty);
}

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
    const std::array<int, 5> order{kTen, kJack, kQueen, kKing, kAce};
    std::string text;
    for (size_t i = 0; i < order.size(); ++i) {
        const size_t index = highFirst ? order.size() - 1 - i : i;
        if ((bits >> index & 1) != 0)
            text += rankText(order[index]);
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
    const uint32_t word = PatternBuilder::word(pattern);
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

uint32_t cardsKey(const Deal& dealt, uint8_t heldMask, const Game& game) {
    std::array<uint32_t, 5> ranks{};
    for (int p = 0; p < 5; ++p) {
        if ((heldMask >> p & 1) != 0 && !isWild(dealt[p], game))
            ranks[p] = static_cast<uint32_t>(highRank(rankOf(dealt[p])));
    }
    std::sort(ranks.begin(), ranks.end(), std::greater<>());
    uint32_t key = 0;
    for (const uint32_t rank : ranks)
        key = key << 4 | rank;
    return key;
}
