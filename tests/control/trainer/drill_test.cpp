// The drill: its hands from each source, Check's verdict, the score, and the close-call search on
// a worker handing its hand to the owner's thread.

#include "control/trainer/drill.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>

#include "control/trainer/deal_analysis.h"
#include "pay/standard_games.h"
#include "tests/analysis/posted_tasks.h"
#include "tests/eval/card_notation.h"

namespace {

const GameInfo& jacks() {
    return *findGame(kGameJacksOrBetter);
}

Mistake mistakeOf(int32_t variant, std::string table, std::string_view dealt, HandBets bets) {
    Mistake mistake;
    mistake.hand = StudyHand{variant, std::move(table), handOf(dealt), bets, 0};
    return mistake;
}

class DrillTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_tables = std::make_shared<const GameTables>(standardGame(jacks()), 2);
    }
    static void TearDownTestSuite() { s_tables.reset(); }

    // A drill of the standard Jacks or Better table at the bets, its tables ready.
    std::unique_ptr<cDrill> makeDrill(const HandBets& bets = {5, 5, 5}) {
        auto drill = std::make_unique<cDrill>(
            m_tasks.poster(), [this] { return m_generator(); }, [this] { return m_log; });
        drill->setGame(m_table, bets, s_tables);
        return drill;
    }

    // The drill's hand valued as the trainer values the deal on the table.
    cDealAnalysis analysisOf(const cDrill& drill) const {
        return {*s_tables, drill.hand()->dealt, m_table, drill.hand()->bets};
    }

    static std::shared_ptr<const GameTables> s_tables;
    PostedTasks m_tasks;  // before the drills, whose searches post to it
    std::mt19937_64 m_generator{2026};
    std::vector<Mistake> m_log;
    PayTable m_table = PayTable::standard(jacks());
};

std::shared_ptr<const GameTables> DrillTest::s_tables;

TEST_F(DrillTest, RandomHandsComeFromTheGivenSourceWithTheDrillsBets) {
    std::mt19937_64 same{2026};
    const std::unique_ptr<cDrill> drill = makeDrill({1, 0, 3});
    for (int round = 0; round < 3; ++round) {
        ASSERT_EQ(drill->stage(), cDrill::Stage::holding);
        EXPECT_EQ(drill->hand()->dealt, randomDeal(standardGame(jacks()), std::ref(same)));
        EXPECT_EQ(drill->hand()->bets, (HandBets{1, 0, 3}));
        EXPECT_EQ(drill->hand()->heldMask, 0);
        drill->next();
    }
}

TEST_F(DrillTest, MistakeHandsAreTheLogsOfTheGameAndTableWithTheirOwnBets) {
    m_log = {
        mistakeOf(kGameJacksOrBetter, "Standard", "As Ks Qs 2h 7c", {5, 5, 5}),
        mistakeOf(kGameJacksOrBetter, "Standard", "Th Jh 3c 3d 9s", {1, 0, 0}),
        mistakeOf(kGameJacksOrBetter, "Loose", "Ad Kd 4c 5h 9s", {5, 5, 5}),     // another table
        mistakeOf(kGameBonusPoker, "Standard", "2c 3c 4c 5c 9h", {5, 5, 5}),     // another game
        mistakeOf(kGameJacksOrBetter, "Standard", "As As Qs 2h 7c", {5, 5, 5}),  // corrupt
        mistakeOf(kGameJacksOrBetter, "Standard", "4s 5s 6s 7s 9h", {0, 0, 0}),  // no bet
    };
    const std::unique_ptr<cDrill> drill = makeDrill({2, 2, 2});
    drill->setSource(DrillSource::mistakes);
    std::set<std::pair<FiveCodes, HandBets>> dealt;
    for (int round = 0; round < 20; ++round) {
        ASSERT_EQ(drill->stage(), cDrill::Stage::holding);
        dealt.emplace(drill->hand()->dealt, drill->hand()->bets);
        drill->next();
    }
    const std::set<std::pair<FiveCodes, HandBets>> expected{{handOf("As Ks Qs 2h 7c"), {5, 5, 5}},
                                                            {handOf("Th Jh 3c 3d 9s"), {1, 0, 0}}};
    EXPECT_EQ(dealt, expected);
}

TEST_F(DrillTest, AnEmptyMistakeLogIsSaidAndDealsNothing) {
    m_log = {mistakeOf(kGameBonusPoker, "Standard", "2c 3c 4c 5c 9h", {5, 5, 5})};
    const std::unique_ptr<cDrill> drill = makeDrill();
    drill->setSource(DrillSource::mistakes);
    EXPECT_EQ(drill->stage(), cDrill::Stage::noHand);
    EXPECT_FALSE(drill->hand());
    EXPECT_EQ(drill->message(),
              "Your mistake log has no hand of Jacks or Better on the Standard table yet.");
    drill->check();
    EXPECT_EQ(drill->score(), DrillScore{});
}

TEST_F(DrillTest, CheckJudgesTheHoldAsTheDealAnalysisDoes) {
    const struct {
        const char* dealt;
        uint8_t held;
        bool best;
    } cases[] = {
        {"As Ks Qs Js Ts", 0b11111, true},   // the royal kept
        {"As Ks Qs Js Ts", 0b01111, false},  // four to it
        {"2s 2h 2d 2c 7h", 0b11111, true},   // the kicker kept: worth as much as the best hold
        {"2s 2h 2d 2c 7h", 0b00111, false},
        {"Ah 7c 4d 9s 3h", 0b00000, false},  // the ace alone is worth more than a fresh five
    };
    for (const auto& c : cases) {
        m_log = {mistakeOf(kGameJacksOrBetter, "Standard", c.dealt, {5, 0, 1})};
        const std::unique_ptr<cDrill> drill = makeDrill();
        drill->setSource(DrillSource::mistakes);
        for (int position = 0; position < 5; ++position) {
            if (c.held >> position & 1)
                drill->toggleHold(position);
        }
        EXPECT_FALSE(drill->verdict()) << c.dealt;
        drill->check();
        ASSERT_EQ(drill->stage(), cDrill::Stage::checked) << c.dealt;
        const DrillVerdict& verdict = *drill->verdict();
        const cDealAnalysis analysis = analysisOf(*drill);
        EXPECT_EQ(verdict.best, c.best) << c.dealt;
        EXPECT_EQ(verdict.best, !analysis.isError(c.held)) << c.dealt;
        EXPECT_EQ(verdict.cost, analysis.row(c.held).lossAgainstBest) << c.dealt;
        EXPECT_EQ(verdict.cost > 0, !c.best) << c.dealt;
        ASSERT_EQ(verdict.holds.size(), 32u);
        EXPECT_EQ(verdict.holds[verdict.playerRow].heldMask, c.held) << c.dealt;
        EXPECT_EQ(verdict.holds.front().heldMask, analysis.best().heldMask) << c.dealt;
        EXPECT_FALSE(verdict.holds.front().pattern.empty()) << c.dealt;
    }
}

TEST_F(DrillTest, TheScoreAddsUpTheCheckedHandsOnceEach) {
    const std::unique_ptr<cDrill> drill = makeDrill();
    DrillScore expected;
    for (int round = 0; round < 12; ++round) {
        // Holds that are sometimes right: the first card, or nothing.
        if (round % 3 == 0)
            drill->toggleHold(0);
        drill->check();
        drill->check();        // a second Check of the same hand counts nothing
        drill->toggleHold(1);  // nor does a hold after it
        const DrillVerdict& verdict = *drill->verdict();
        expected.hands += 1;
        expected.correct += verdict.best ? 1 : 0;
        expected.cost += verdict.cost;
        EXPECT_EQ(verdict.holds[verdict.playerRow].heldMask, round % 3 == 0 ? 0b1 : 0);
        drill->next();
    }
    EXPECT_EQ(drill->score(), expected);
    EXPECT_GT(expected.hands, expected.correct);
}

TEST_F(DrillTest, ACloseCallIsSearchedOnTheWorkerAndDealtOnTheOwnersThread) {
    const std::unique_ptr<cDrill> drill = makeDrill({5, 5, 5});
    drill->setCloseCallMargin(0.02);
    drill->setSource(DrillSource::closeCalls);
    EXPECT_EQ(drill->stage(), cDrill::Stage::searching);
    EXPECT_FALSE(drill->hand());
    m_tasks.runUntil([&] { return drill->stage() != cDrill::Stage::searching; });
    ASSERT_EQ(drill->stage(), cDrill::Stage::holding);
    EXPECT_EQ(drill->hand()->bets, (HandBets{5, 5, 5}));
    const cDealAnalysis analysis = analysisOf(*drill);
    const std::vector<HoldRow> rows = analysis.rows();
    const auto runnerUp =
        std::ranges::find_if(rows, [](const HoldRow& row) { return row.lossAgainstBest > 0; });
    ASSERT_NE(runnerUp, rows.end());
    EXPECT_LT(runnerUp->lossAgainstBest / 15, 0.02);
}

TEST_F(DrillTest, ASearchThatFindsNoCloseCallGivesUpAndSaysSo) {
    // Jacks or Better has hardly a deal whose two best holds are this close.
    const std::unique_ptr<cDrill> drill = makeDrill({1, 1, 1});
    drill->setCloseCallMargin(0);
    EXPECT_EQ(drill->closeCallMargin(), cDrill::kMinMargin);
    drill->setSource(DrillSource::closeCalls);
    m_tasks.runUntil([&] { return drill->stage() != cDrill::Stage::searching; });
    EXPECT_EQ(drill->stage(), cDrill::Stage::noHand);
    EXPECT_FALSE(drill->hand());
    EXPECT_EQ(drill->message(),
              "No close call under 0.0001 credits per credit came up in 100,000 deals: try a "
              "larger margin.");
}

TEST_F(DrillTest, AHandWaitsForTheTablesAndANewTableDealsAnew) {
    cDrill drill(m_tasks.poster(), [this] { return m_generator(); }, {});
    EXPECT_EQ(drill.stage(), cDrill::Stage::noGame);
    drill.setGame(m_table, {5, 5, 5}, nullptr);
    EXPECT_EQ(drill.stage(), cDrill::Stage::preparing);
    drill.next();
    EXPECT_EQ(drill.stage(), cDrill::Stage::preparing);
    drill.setGame(m_table, {5, 5, 5}, s_tables);
    ASSERT_EQ(drill.stage(), cDrill::Stage::holding);

    drill.toggleHold(2);
    const StudyHand before = *drill.hand();
    drill.setGame(m_table, {5, 5, 5}, s_tables);
    EXPECT_EQ(*drill.hand(), before);
    drill.setGame(m_table, {1, 1, 1}, s_tables);
    EXPECT_EQ(drill.hand()->bets, (HandBets{1, 1, 1}));
    EXPECT_EQ(drill.hand()->heldMask, 0);
}

}  // namespace
