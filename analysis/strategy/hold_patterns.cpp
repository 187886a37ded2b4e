/*
 * Names a hold of a dealt hand by the pattern a chart line would use, packed into a HoldPattern
 * id. holdPattern tallies the kept cards into HeldCards and reads the game's paying high ranks,
 * four-of-a-kind groups and wild-card word into Rules. It then picks a kind and detail: the
 * evaluated hand when all five are kept, groupOf when two share a rank, and drawOf for other
 * draws. penaltyOf marks discards that would have helped a flush or straight draw, and
 * PatternBuilder packs kind, detail, wild count, word and penalty together. cardsKey orders holds
 * by their natural ranks.
 */
#include "analysis/strategy/hold_patterns.h"

#include <algorithm>
#include <array>
#include <bit>

#include "analysis/strategy/hold_ranks.h"
#include "core/card_codes.h"
#include "eval/hand_evaluator.h"

using namespace hold_ranks;

namespace {

// What the kept cards are made of.
struct HeldCards {
    int wild = 0;
    int natural = 0;
    std::array<int, kKing + 1> countOf{};  // by natural value
    RankBits ranks = 0;
    int suit = 0;  // the one suit of every natural card, 0 when they have several
    // This counts distinct high ranks, so a pair of jacks counts once.
    int highCards = 0;
    int maxCount = 0;
    // The number of ranks held at least twice.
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
    // When several of these classes pay, the later check wins: kings over jacks over tens.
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
    // Aces give 1, ranks up to 4 other than the ace give 2, and the rest give 3; every rank gives
    // 0 where the game does not split four of a kind.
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
    // Where no pair pays, every pair is plain; bonus games give aces and pairs of 4 or below their
    // own groups.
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
    // Built once, on first use; the language makes that first initialization thread-safe, and
    // afterwards it is only used through a const reference.
    static const cHandEvaluator front = [] {
        cHandEvaluator made;
        made.HE_Initialize();
        return made;
    }();
    return front;
}

// The detail of a draw: how many high cards it holds, where the game has high cards.
uint16_t highDetail(const HeldCards& held, const Rules& rules) {
    // Bit 3 marks a game with high cards, so holding none of them differs from a game that has
    // none; two high cards give 10.
    return rules.lowestHigh == 0 ? 0 : static_cast<uint16_t>(8 | held.highCards);
}

uint16_t royalRankBits(RankBits ranks) {
    uint16_t bits = 0;
    for (size_t i = 0; i < kRoyalOrder.size(); ++i) {
        if ((ranks & bitOf(kRoyalOrder[i])) != 0)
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
};

namespace {

struct KindAndDetail {
    PatternKind kind;
    uint16_t detail = 0;
};

// The pattern of cards that hold no two of one rank, wild cards counted toward the draw.
KindAndDetail drawOf(const HeldCards& held, const Rules& rules) {
    const int total = held.wild + held.natural;
    // With no natural card, every kept card is wild and counts as suited.
    const bool suited = held.suit != 0 || held.natural == 0;
    const int ways = straightWays(held.ranks, rules.wildDeuces);
    const bool royal = suited && (held.ranks & ~kRoyalRanks) == 0;
    // holdPattern calls this with one to four cards, at least one of them natural, and no rank
    // repeated.
    if (held.natural == 1 && total <= 2) {
        const int rank = std::countr_zero(held.ranks);
        // Beside wild cards a card counts by the straights it can make, its ways, and by whether
        // it makes a paying pair with a wild card.
        if (held.wild > 0)
            return {PatternKind::singleCard,
                    static_cast<uint16_t>(ways | (isHigh(rank, rules) ? kHighBit : 0))};
        // Without wild cards, all low single cards share one pattern and each high rank has its
        // own.
        return {PatternKind::singleCard, static_cast<uint16_t>(isHigh(rank, rules) ? rank : 0)};
    }
    // highCards counts distinct ranks and no rank repeats here, so this means every natural card
    // is high.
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
                // The ways sit below the high-card detail, which is shifted up by three bits.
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
            // Only two natural cards and no wild card reach this branch, because one natural card
            // with a total of one or two was taken above.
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
    // A four-card hold reaches here when it makes no flush or straight draw; three-card holds took
    // unsuitedHigh above.
    if (allHigh && total == 4 && held.wild == 0)
        return {PatternKind::unsuitedHigh, royalRankBits(held.ranks)};
    // Any draw left over is named only by its card count.
    return {PatternKind::unrelated, static_cast<uint16_t>(total)};
}

// The pattern of cards with two or more of one rank, wild cards joining the largest group.
KindAndDetail groupOf(const HeldCards& held, const Rules& rules) {
    int groupRank = 0;
    for (int rank = kAce; rank <= kKing; ++rank) {
        // Ties on count go to the rank with the greater highRank.
        if (held.countOf[rank] == held.maxCount &&
            (groupRank == 0 || highRank(rank) > highRank(groupRank)))
            groupRank = rank;
    }
    const int total = held.wild + held.natural;
    // Wild cards all join the largest group, so a pair of sevens plus one wild card is three of a
    // kind.
    const int group = held.maxCount + held.wild;
    if (group >= 4)
        return {PatternKind::fourOfAKind, rankGroup(groupRank, rules)};
    if (group == 3) {
        return {total == 3 ? PatternKind::threeOfAKind : PatternKind::threeOfAKindKicker,
                rankGroup(groupRank, rules)};
    }
    // Two pairs reach here only without wild cards, because a wild card would have made a group of
    // three.
    if (held.pairs == 2)
        return {PatternKind::twoPair};
    const uint16_t pair = pairGroup(groupRank, rules);
    if (total == 2)
        return {PatternKind::pair, pair};
    // Example: a high pair with one kicker gives kHighPair | 1 << 3, which is 8.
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
            // A discard is checked for straights only when three or fewer natural cards are held.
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
    // A discarded natural card adds the flush penalty when it shares the held suit, and the
    // straight penalty when its rank is new to the hold and would give the hold straight ways.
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
        // A count reaching 2 adds one pair; reaching 3 adds none.
        const int count = ++held.countOf[rank];
        held.maxCount = std::max(held.maxCount, count);
        if (count == 2)
            ++held.pairs;
        held.ranks |= bitOf(rank);
        // Only the first card of a rank counts as a high card.
        if (isHigh(rank, rules) && count == 1)
            ++held.highCards;
        // The suit drops to 0 as soon as a second suit appears, and stays 0 after that.
        if (firstNatural)
            held.suit = suitOf(code);
        else if (held.suit != suitOf(code))
            held.suit = 0;
        firstNatural = false;
    }

    const int total = held.wild + held.natural;
    // Keeping nothing stays drawFive.
    KindAndDetail pattern{PatternKind::drawFive};
    if (total == 5) {
        Deal hand = dealt;
        const HandRank made = evaluator().rankHand(hand, game);
        // Pat hands become madeHand, and other hands kept whole become allFive; both carry the
        // hand rank as their detail.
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

uint32_t cardsKey(const Deal& dealt, uint8_t heldMask, const Game& game) {
    // Unheld cards and wild cards stay 0 and sort last.
    std::array<uint32_t, 5> ranks{};
    for (int p = 0; p < 5; ++p) {
        if ((heldMask >> p & 1) != 0 && !isWild(dealt[p], game))
            ranks[p] = static_cast<uint32_t>(highRank(rankOf(dealt[p])));
    }
    std::sort(ranks.begin(), ranks.end(), std::greater<>());
    uint32_t key = 0;
    // Four bits per rank, highest first: ranks a > b give a << 16 | b << 12, so keys compare holds
    // by their top rank, then the next.
    for (const uint32_t rank : ranks)
        key = key << 4 | rank;
    return key;
}
