// Whole-game returns against the published figures of the standard tables among ours, and the
// suit symmetry that the analysis relies on.

#include "analysis/game_return.h"

#include <gtest/gtest.h>

#include <numeric>

#include "analysis/card_sets.h"
#include "analysis/combinations.h"
#include "analysis/parallel_for.h"
#include "analysis/suit_symmetry.h"
#include "analysis_fixture.h"
#include "eval/hand_names.h"
#include "pay/pay_table.h"
#include "pay/standard_games.h"
#include "tests/eval/card_notation.h"

namespace {

GameReturn returnOf(int32_t variant) {
    return computeReturn(tablesOf(*findGame(variant)), defaultThreadCount());
}

TEST(GameReturnTest, JacksOrBetterMatchesThePublishedDistribution) {
    const GameReturn result = returnOf(kGameJacksOrBetter);
    std::vector<std::pair<std::string_view, int64_t>> lines;
    const Game& game = tablesOf(kGames[0]).game();
    for (const ReturnLine& line : result.lines)
        lines.emplace_back(handName(game.handOf(line.payClass)), line.combinations);
    const std::vector<std::pair<std::string_view, int64_t>> published{
        {"Royal Flush", 493'512'264},
        {"Straight Flush", 2'178'883'296},
        {"Four of a Kind", 47'093'167'764},
        {"Full House", 229'475'482'596},
        {"Flush", 219'554'786'160},
        {"Straight", 223'837'565'784},
        {"Three of a Kind", 1'484'003'070'324},
        {"Two Pair", 2'576'946'164'148},
        {"Jacks or Better", 4'277'372'890'968},
        {"", 10'872'274'993'896}};
    EXPECT_EQ(lines, published);
    EXPECT_EQ(result.totalCombinations, 19'933'230'517'200);
    EXPECT_EQ(result.totalCombinations, combinations::choose(52, 5) * 7'669'695);
    EXPECT_NEAR(result.value(), 0.995439, 5e-7);
}

// The final hands of a game's return, by the names of its rows.
std::vector<std::pair<std::string_view, int64_t>> finalHands(int32_t variant) {
    const GameReturn result = returnOf(variant);
    const Game& game = *findStandardGame(variant);
    std::vector<std::pair<std::string_view, int64_t>> lines;
    for (const ReturnLine& line : result.lines)
        lines.emplace_back(handName(game.handOf(line.payClass)), line.combinations);
    return lines;
}

// Deuces Wild's table is the published one for every row but those where the tie rule decides:
// a few deals have two holds of equal value, one drawing to straights and flushes, the other to
// three of a kind and straight flushes. The published table plays the less volatile of them, we
// play the one keeping fewer cards; the combinations and the pay of those rows add up alike.
TEST(GameReturnTest, DeucesWildMatchesTheReviewedDistribution) {
    const std::vector<std::pair<std::string_view, int64_t>> ours{
        {"Natural Royal Flush", 440'202'756},
        {"Four Deuces", 4'060'462'824},
        {"Wild Royal Flush", 35'796'957'696},
        {"Five of a Kind", 63'818'309'856},
        {"Straight Flush", 83'218'233'480},
        {"Four of a Kind", 1'294'427'430'576},
        {"Full House", 423'165'297'240},
        {"Flush", 336'142'330'524},
        {"Straight", 1'115'301'630'756},
        {"Three of a Kind", 5'675'175'572'112},
        {"", 10'901'684'089'380}};
    EXPECT_EQ(finalHands(kGameDeucesWild), ours);

    const struct {
        std::string_view name;
        int64_t published;
        int perCredit;
    } tieRows[] = {{"Straight Flush", 83'087'969'280, 9},
                   {"Flush", 334'561'280'724, 2},
                   {"Straight", 1'117'664'265'756, 2},
                   {"Three of a Kind", 5'674'784'779'512, 1},
                   {"", 10'901'423'560'980, 0}};
    int64_t combinations = 0;
    int64_t paid = 0;
    for (const auto& row : tieRows) {
        const auto line =
            std::ranges::find(ours, row.name, &std::pair<std::string_view, int64_t>::first);
        const int64_t difference = line->second - row.published;
        combinations += difference;
        paid += difference * row.perCredit;
    }
    EXPECT_EQ(combinations, 0);
    EXPECT_EQ(paid, 0);
}

// Our Joker Poker pays 940 for the natural royal flush. The same rules with the published
// full-pay amounts (800 for the royal) return the published 100.65 %; the golden table is ours.
TEST(GameReturnTest, JokerPokerMatchesTheReviewedDistribution) {
    const std::vector<std::pair<std::string_view, int64_t>> ours{
        {"Natural Royal Flush", 636'261'000},
        {"Five of a Kind", 2'290'815'828},
        {"Wild Royal Flush", 2'657'338'140},
        {"Straight Flush", 14'127'895'404},
        {"Four of a Kind", 209'858'895'072},
        {"Full House", 384'725'656'152},
        {"Flush", 386'962'816'776},
        {"Straight", 408'641'522'232},
        {"Three of a Kind", 3'284'071'848'396},
        {"Two Pair", 2'720'217'281'724},
        {"Kings or Better", 3'446'833'354'728},
        {"", 13'707'841'835'748}};
    EXPECT_EQ(finalHands(kGameJokerPoker), ours);

    const Game& jokerPoker = *findStandardGame(kGameJokerPoker);
    std::vector<PayLine> fullPay(jokerPoker.rows().begin(), jokerPoker.rows().end());
    fullPay.front().perCredit = 800;
    const GameTables tables(Game(jokerPoker.info(), fullPay), defaultThreadCount());
    EXPECT_NEAR(computeReturn(tables, defaultThreadCount()).value(), 1.0065, 5e-5);
}

struct PublishedReturn {
    int32_t game;
    double value;
    double precision;  // half a unit of the published figure's last digit
};

class PublishedReturnTest : public ::testing::TestWithParam<PublishedReturn> {};

TEST_P(PublishedReturnTest, MatchesTheFigure) {
    const GameReturn result = returnOf(GetParam().game);
    EXPECT_NEAR(result.value(), GetParam().value, GetParam().precision);
}

INSTANTIATE_TEST_SUITE_P(StandardTables, PublishedReturnTest,
                         ::testing::Values(PublishedReturn{kGameBonusPoker, 0.991660, 5e-7},
                                           PublishedReturn{kGameDoubleBonusPoker, 1.001725, 5e-7},
                                           PublishedReturn{kGameDeucesWild, 1.007620, 5e-7},
                                           PublishedReturn{kGameDoubleJokerPoker, 0.9997, 5e-5}));

// Another table of a game's rows is priced with the game's own tables, never built again for it.
struct EditedTableReturn {
    int32_t game;
    std::vector<int32_t> perCredit;
    double value;      // the published return
    double precision;  // half a unit of the published figure's last digit
};

void PrintTo(const EditedTableReturn& c, std::ostream* os) {
    *os << c.game;
    for (int32_t amount : c.perCredit)
        *os << ' ' << amount;
}

class EditedTableReturnTest : public ::testing::TestWithParam<EditedTableReturn> {};

TEST_P(EditedTableReturnTest, MatchesThePublishedReturnOfThatTable) {
    const GameInfo& info = *findGame(GetParam().game);
    const PayTable table(info, {"Published", GetParam().perCredit, std::nullopt});
    const GameReturn result = computeReturn(tablesOf(info), table.gameAt(5), defaultThreadCount());
    EXPECT_NEAR(result.value(), GetParam().value, GetParam().precision);
}

INSTANTIATE_TEST_SUITE_P(
    PublishedTables, EditedTableReturnTest,
    ::testing::Values(
        EditedTableReturn{kGameJacksOrBetter, {800, 50, 25, 8, 5, 4, 3, 2, 1}, 0.972984, 5e-7},
        EditedTableReturn{kGameJacksOrBetter, {800, 50, 25, 7, 5, 4, 3, 2, 1}, 0.961472, 5e-7},
        EditedTableReturn{
            kGameBonusPoker, {800, 50, 80, 40, 25, 7, 5, 4, 3, 2, 1}, 0.980147, 5e-7}));

// The tables hold no amount: pricing the standard game's tables by another table gives exactly
// what tables built for that table give, outcome for outcome.
TEST(EditedTableReturnTest, EqualsTheReturnOfTablesBuiltForTheTable) {
    const GameInfo& info = *findGame(kGameDeucesAndJoker);
    const PayTable table(info, {"Short", {2000, 250, 25, 12, 9, 6, 3, 3, 3, 2, 1}, 800});
    for (int bet : {1, 5}) {
        const Game priced = table.gameAt(bet);
        const GameReturn repriced = computeReturn(tablesOf(info), priced, defaultThreadCount());
        const GameReturn rebuilt =
            computeReturn(GameTables(priced, defaultThreadCount()), defaultThreadCount());
        ASSERT_EQ(repriced.lines.size(), rebuilt.lines.size());
        for (size_t i = 0; i < rebuilt.lines.size(); ++i) {
            EXPECT_EQ(repriced.lines[i].perCredit, rebuilt.lines[i].perCredit) << i;
            EXPECT_EQ(repriced.lines[i].combinations, rebuilt.lines[i].combinations) << i;
        }
        EXPECT_EQ(repriced.value(), rebuilt.value());
    }
}

TEST(EditedTableReturnTest, RefusesTheTablesOfOtherRows) {
    EXPECT_THROW(computeReturn(tablesOf(*findGame(kGameJacksOrBetter)),
                               *findStandardGame(kGameTensOrBetter), 1),
                 std::invalid_argument);
}

class EveryGameReturnTest : public ::testing::TestWithParam<GameInfo> {};

// Each deal's weight is shared out whole among the draws of its best hold, and the return is what
// those outcomes pay.
TEST_P(EveryGameReturnTest, SharesOutEveryDealsWeightWhole) {
    std::vector<double> reported;
    const GameReturn result = computeReturn(tablesOf(GetParam()), defaultThreadCount(),
                                            [&](double fraction) { reported.push_back(fraction); });
    const int64_t sum = std::accumulate(
        result.lines.begin(), result.lines.end(), int64_t{0},
        [](int64_t total, const ReturnLine& line) { return total + line.combinations; });
    EXPECT_EQ(sum, result.totalCombinations);
    EXPECT_EQ(result.lines.back().payClass, tablesOf(GetParam()).game().losingClass());
    double paid = 0;
    for (const ReturnLine& line : result.lines)
        paid += result.contribution(line);
    EXPECT_DOUBLE_EQ(paid, result.value());
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.front(), 0.0);
    EXPECT_LE(reported.back(), 1.0);
}

// Renaming the suits changes no hand's class, so one deal of each class of renamed deals stands
// for all of them.
TEST_P(EveryGameReturnTest, NoHandChangesClassWhenTheSuitsAreRenamed) {
    const GameTables& tables = tablesOf(GetParam());
    // Swapping spades and hearts and turning all four suits one step generate every renaming.
    const auto renamed = [](int16_t code, const std::array<int, 4>& to) -> int16_t {
        if (isJoker(code))
            return code;
        return codeOf(rankOf(code),
                      static_cast<int16_t>(kFirstSuit + to[suitOf(code) - kFirstSuit]));
    };
    int changed = 0;
    for (const std::array<int, 4>& to : {std::array<int, 4>{1, 0, 2, 3}, {1, 2, 3, 0}}) {
        card_sets::forEachSet<5>(tables.game().deckSize(), [&](const Deal& hand, uint32_t) {
            Deal image{};
            std::transform(hand.begin(), hand.end(), image.begin(),
                           [&](int16_t code) { return renamed(code, to); });
            std::sort(image.begin(), image.end());
            changed += tables.handsContaining(hand) != tables.handsContaining(image);
        });
    }
    EXPECT_EQ(changed, 0);
}

INSTANTIATE_TEST_SUITE_P(Games, EveryGameReturnTest, ::testing::ValuesIn(kGames), gameTestName);

TEST(SuitSymmetryTest, RepresentativesStandForEveryDealOnce) {
    for (int deckSize : {52, 53, 54}) {
        int64_t covered = 0;
        card_sets::forEachSet<5>(
            deckSize, [&](const Deal& deal, uint32_t) { covered += suitClassSize(deal); });
        EXPECT_EQ(covered, combinations::choose(deckSize, 5)) << deckSize << " cards";
    }
}

TEST(SuitSymmetryTest, ClassSizesFollowTheSuitsThatHoldTheSameRanks) {
    struct Case {
        std::string_view cards;
        int size;
    };
    for (const Case& c :
         {Case{"As Ks Qs Js Ts", 4}, Case{"As Ah Ks Kh 3s", 12}, Case{"3s 3h 3d 3c Jk", 1},
          Case{"9s 8h 7d 6c 5s", 24}, Case{"As Ah Kh Ks 3s", 12}, Case{"Ah As Ks Kh 3h", 0}}) {
        Deal deal = handOf(c.cards);
        std::sort(deal.begin(), deal.end());
        EXPECT_EQ(suitClassSize(deal), c.size) << c.cards;
    }
}

}  // namespace
