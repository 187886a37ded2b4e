// Pay tables as data: the standard tables as values, the royal's own amount at five credits, and
// the rules a table must keep, each refused with a message that names the row at fault.

#include "pay/pay_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "eval/hand_names.h"
#include "pay/cashier.h"
#include "pay/standard_games.h"

namespace {

const GameInfo& gameOf(int32_t variant) {
    return *findGame(variant);
}

TEST(PayTableTest, TheStandardTablePaysAsTheStandardGameAtEveryBet) {
    for (const GameInfo& rules : kGames) {
        SCOPED_TRACE(rules.name);
        const PayTable table = PayTable::standard(rules);
        EXPECT_EQ(table.name(), kStandardPayTableName);
        EXPECT_FALSE(table.hasRoyalBonus());
        for (int bet = 1; bet <= kMaxBetPerHand; ++bet)
            EXPECT_EQ(table.gameAt(bet), standardGame(rules)) << "bet " << bet;
        EXPECT_EQ(PayTable(rules, table.draft()), table);
    }
}

// Only the game's own name and amounts make its standard table.
TEST(PayTableTest, IsStandardOnlyWithTheStandardNameAndAmounts) {
    const GameInfo& jacks = gameOf(kGameJacksOrBetter);
    const PayTableDraft standard = PayTable::standard(jacks).draft();
    const auto withAmounts = [&](std::string name, int32_t fullHouse) {
        PayTableDraft draft = standard;
        draft.name = std::move(name);
        draft.perCredit[3] = fullHouse;
        return PayTable(jacks, draft);
    };
    const struct {
        PayTable table;
        bool standard;
    } cases[] = {
        {PayTable::standard(jacks), true},
        {withAmounts("Standard", 9), true},
        {withAmounts("9/6", 9), false},
        {withAmounts("Standard", 8), false},
        {PayTable::standard(gameOf(kGameTensOrBetter)), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.name() + " " + std::to_string(c.table.perCredit()[3]));
        EXPECT_EQ(c.table.isStandard(), c.standard);
    }
}

// The royal row is the royal flush of the natural games and the natural royal of the wild ones,
// wherever it stands in the table.
TEST(PayTableTest, TheRoyalMayPayMoreAtFiveCreditsAndEveryOtherRowPaysTheBetTimesItsAmount) {
    const struct {
        int32_t game;
        std::vector<int32_t> perCredit;
        HandRank royal;
    } cases[] = {
        {kGameJacksOrBetter, {250, 50, 25, 9, 6, 4, 3, 2, 1}, HandRank::royalFlush},
        {kGameDeucesWild, {250, 200, 25, 15, 9, 5, 3, 2, 2, 1}, HandRank::naturalRoyalFlush},
        {kGameDeucesAndJoker,
         {2000, 250, 25, 12, 9, 6, 3, 3, 3, 2, 1},
         HandRank::naturalRoyalFlush},
    };
    const cCashier cashier;
    for (const auto& c : cases) {
        const GameInfo& rules = gameOf(c.game);
        SCOPED_TRACE(rules.name);
        const PayTable table(rules, {"Short royal", c.perCredit, 800});
        const Game& standard = standardGame(rules);
        const PayClass royal = standard.classOf(c.royal);
        ASSERT_EQ(table.royalRow(), royal);
        EXPECT_TRUE(table.hasRoyalBonus());
        for (int16_t bet = 1; bet <= kMaxBetPerHand; ++bet) {
            const int32_t royalPerCredit = bet == kMaxBetPerHand ? 800 : 250;
            EXPECT_EQ(cashier.payout(royal, bet, table), bet * royalPerCredit);
            EXPECT_EQ(table.gameAt(bet).perCredit(royal), royalPerCredit);
            for (size_t row = 0; row < c.perCredit.size(); ++row) {
                const auto payClass = static_cast<PayClass>(row);
                if (payClass != royal) {
                    EXPECT_EQ(cashier.payout(payClass, bet, table), bet * c.perCredit[row]);
                }
            }
        }
        EXPECT_EQ(cashier.payout(standard.losingClass(), 5, table), 0);
        EXPECT_EQ(PayTable(rules, table.draft()), table);
    }
}

TEST(PayTableTest, TheLargestAmountsPayWithoutOverflow) {
    const PayTable table(gameOf(kGameJacksOrBetter),
                         {"All in", std::vector<int32_t>(9, kMaxRowAmount), std::nullopt});
    EXPECT_EQ(cCashier{}.payout(PayClass{8}, 5, table), 500'000);
    EXPECT_EQ(table.gameAt(5).perCredit(PayClass{0}), kMaxRowAmount);
}

TEST(PayTableTest, AGameIsMadeOnlyAtABetOfOneToFive) {
    const PayTable table = PayTable::standard(gameOf(kGameJacksOrBetter));
    EXPECT_THROW((void)table.gameAt(0), std::invalid_argument);
    EXPECT_THROW((void)table.gameAt(6), std::invalid_argument);
}

struct RuleCase {
    int32_t game;
    std::vector<int32_t> perCredit;
    std::optional<int32_t> royalAtFive;
    std::string problem;  // the whole message; empty for a valid table
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.game;
    for (int32_t amount : c.perCredit)
        *os << ' ' << amount;
    if (c.royalAtFive)
        *os << " / " << *c.royalAtFive;
}

class PayTableRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(PayTableRuleTest, KeepsTheStandardOrderAndTheRanges) {
    const RuleCase& c = GetParam();
    const PayTableDraft draft{"Mine", c.perCredit, c.royalAtFive};
    const std::optional<std::string> problem = payTableProblem(gameOf(c.game), draft);
    if (c.problem.empty()) {
        EXPECT_EQ(problem, std::nullopt);
        EXPECT_NO_THROW(PayTable(gameOf(c.game), draft));
        return;
    }
    EXPECT_EQ(problem, c.problem);
    try {
        PayTable(gameOf(c.game), draft);
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(e.what(), c.problem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Order, PayTableRuleTest,
    ::testing::Values(
        // 8/5 Jacks or Better; a full house paying what a flush pays; a row paying nothing.
        RuleCase{kGameJacksOrBetter, {800, 50, 25, 8, 5, 4, 3, 2, 1}, {}, ""},
        RuleCase{kGameJacksOrBetter, {800, 50, 25, 6, 6, 4, 3, 2, 1}, {}, ""},
        RuleCase{kGameJacksOrBetter, {800, 50, 25, 9, 6, 4, 3, 2, 0}, {}, ""},
        RuleCase{kGameJacksOrBetter, {1, 0, 0, 0, 0, 0, 0, 0, 0}, {}, ""},
        RuleCase{kGameJacksOrBetter,
                 {800, 50, 25, 5, 6, 4, 3, 2, 1},
                 {},
                 "Full House pays 5, less than Flush (6), which the standard table pays less"},
        RuleCase{kGameJacksOrBetter,
                 {800, 50, 25, 9, 6, 4, 3, 2, 3},
                 {},
                 "Two Pair pays 2, less than Jacks or Better (3), which the standard table pays "
                 "less"},
        // Rows the standard table pays alike may change places: a full house and a flush in Tens
        // or Better, two pair and the high pair in Double Bonus Poker.
        RuleCase{kGameTensOrBetter, {800, 50, 20, 5, 6, 4, 3, 2, 1}, {}, ""},
        RuleCase{kGameDoubleBonusPoker, {800, 50, 160, 80, 50, 10, 7, 5, 3, 1, 2}, {}, ""},
        // The order is the standard amounts', not the rows': four aces pay more than a straight
        // flush in Bonus Poker although they stand below it.
        RuleCase{kGameBonusPoker, {800, 80, 80, 40, 25, 8, 5, 4, 3, 2, 1}, {}, ""},
        RuleCase{kGameBonusPoker,
                 {800, 100, 80, 40, 25, 8, 5, 4, 3, 2, 1},
                 {},
                 "Four Aces pays 80, less than Straight Flush (100), which the standard table "
                 "pays less"},
        RuleCase{kGameDeucesAndJoker,
                 {700, 800, 25, 12, 9, 6, 3, 3, 3, 2, 1},
                 {},
                 "Five Wild pays 700, less than Natural Royal Flush (800), which the standard "
                 "table pays less"}));

INSTANTIATE_TEST_SUITE_P(
    Ranges, PayTableRuleTest,
    ::testing::Values(RuleCase{kGameJacksOrBetter,
                               {kMaxRowAmount, kMaxRowAmount, 25, 9, 6, 4, 3, 2, 1},
                               kMaxRowAmount,
                               ""},
                      RuleCase{kGameJacksOrBetter,
                               {kMaxRowAmount + 1, 50, 25, 9, 6, 4, 3, 2, 1},
                               {},
                               "Royal Flush: 100001 is outside 0 to 100000"},
                      RuleCase{kGameJacksOrBetter,
                               {800, 50, 25, 9, 6, 4, 3, 2, -1},
                               {},
                               "Jacks or Better: -1 is outside 0 to 100000"},
                      RuleCase{kGameJacksOrBetter,
                               {0, 0, 0, 0, 0, 0, 0, 0, 0},
                               {},
                               "every row pays 0; at least one must pay"},
                      RuleCase{kGameJacksOrBetter,
                               {800, 50, 25, 9, 6, 4, 3, 2},
                               {},
                               "needs 9 amounts, one per row of Jacks or Better, got 8"},
                      RuleCase{kGameDeucesWild,
                               {800, 200, 25, 15, 9, 5, 3, 2, 2, 1, 1},
                               {},
                               "needs 10 amounts, one per row of Deuces Wild, got 11"}));

INSTANTIATE_TEST_SUITE_P(
    RoyalAtFive, PayTableRuleTest,
    ::testing::Values(
        RuleCase{kGameJacksOrBetter, {250, 50, 25, 9, 6, 4, 3, 2, 1}, 800, ""},
        RuleCase{kGameJacksOrBetter, {800, 50, 25, 9, 6, 4, 3, 2, 1}, 800, ""},
        RuleCase{kGameJacksOrBetter,
                 {800, 50, 25, 9, 6, 4, 3, 2, 1},
                 799,
                 "Royal Flush at five credits: 799 is less than its 800 at one to four credits"},
        RuleCase{kGameJacksOrBetter,
                 {800, 50, 25, 9, 6, 4, 3, 2, 1},
                 kMaxRowAmount + 1,
                 "Royal Flush at five credits: 100001 is outside 0 to 100000"},
        // At five credits the order holds too: the natural royal may reach five wild cards, not
        // pass them.
        RuleCase{kGameDeucesAndJoker, {2000, 800, 25, 12, 9, 6, 3, 3, 3, 2, 1}, 2000, ""},
        RuleCase{kGameDeucesAndJoker,
                 {2000, 800, 25, 12, 9, 6, 3, 3, 3, 2, 1},
                 2001,
                 "Five Wild pays 2000, less than Natural Royal Flush at five credits (2001), "
                 "which the standard table pays less"}));

TEST(PayTableNameTest, HasOneToFortyCharactersAndNoControlCharacterNorOuterSpace) {
    const std::string fortyAccents = [] {
        std::string text;
        for (int i = 0; i < 40; ++i)
            text += "\xc3\xa9";  // é, two bytes
        return text;
    }();
    const struct {
        std::string name;
        std::string problem;
    } cases[] = {
        {"8/5 Jacks", ""},
        {fortyAccents, ""},
        {"", "the table has no name"},
        {std::string(41, 'x'),
         "the name '" + std::string(41, 'x') + "' is longer than 40 characters"},
        {"two\nlines", "the name holds a control character"},
        {" padded", "the name ' padded' starts or ends with a space"},
    };
    const std::vector<int32_t> amounts{800, 50, 25, 9, 6, 4, 3, 2, 1};
    for (const auto& c : cases) {
        const std::optional<std::string> problem =
            payTableProblem(gameOf(kGameJacksOrBetter), {c.name, amounts, std::nullopt});
        EXPECT_EQ(problem.value_or(""), c.problem) << c.name;
    }
}

}  // namespace
