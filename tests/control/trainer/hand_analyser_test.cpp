// The hand analyser's rules: five cards of any game valued as the trainer values the deal on the
// table, the choices of game, table and bets, a studied hand, and what the player may pick or
// type. The tables are real, built once per game for the whole program and handed over by the
// analyser's worker; the test's thread stands in for the user-interface thread.

#include "control/trainer/hand_analyser.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "analysis/strategy/hold_patterns.h"
#include "control/trainer/deal_analysis.h"
#include "control/trainer/hand_analyser_input.h"
#include "core/dealer.h"
#include "pay/standard_games.h"
#include "tests/analysis/posted_tasks.h"
#include "tests/control/own_pay_tables.h"
#include "tests/eval/card_notation.h"

namespace {

using Stage = HandAnalyserReport::Stage;

// The three games the tests switch among; each pointer from findGame is dereferenced as the
// program starts, so each code must name a game findGame knows.
const GameInfo& jacks = *findGame(kGameJacksOrBetter);
const GameInfo& deucesWild = *findGame(kGameDeucesWild);
const GameInfo& doubleJoker = *findGame(kGameDoubleJokerPoker);

// The tables of each game, built once for every test of the program.
std::shared_ptr<const GameTables> tablesOf(const Game& game) {
    // Keyed by game code and static, so tables built for one test serve every later test of the
    // program instead of being rebuilt.
    static std::map<int32_t, std::shared_ptr<const GameTables>> built;
    auto& tables = built[game.code()];
    // Built only on the first request for a code; later calls return the same pointer, which is
    // why the tests can compare choice().tables with tablesOf by pointer.
    if (!tables)
        tables = std::make_shared<const GameTables>(game, 2);
    return tables;
}

// Steps for the analyser's worker: the tables come from the shared cache, and computeReturn
// throws, so any attempt to compute a whole game's return ends the test with an exception.
AnalysisSteps sharedTables() {
    AnalysisSteps steps;
    steps.buildTables = [](const Game& game, std::stop_token) { return tablesOf(game); };
    steps.computeReturn = [](const GameTables&, std::stop_token) -> double {
        throw std::logic_error("the analyser wants no return");
    };
    return steps;
}

// No chart is made here: the holds are named by their patterns alone.
KnownChart noChart(const GameTables&, const Game&, std::stop_token) {
    // Throws, so a test passes only if the analyser never asks for a chart and names holds by
    // their patterns.
    throw std::runtime_error("no chart in these tests");
}

class RecordingView : public IHandAnalyserView {
public:
    // Keeps only the latest report, so each check reads what the view would show after the last
    // call.
    void showAnalyser(const HandAnalyserReport& report) override { shown = report; }
    HandAnalyserReport shown;
};

std::array<int16_t, 5> slotsOf(std::string_view cards) {
    return handOf(cards);
}

class HandAnalyserTest : public ::testing::Test {
protected:
    // Opened at once, because a closed analyser builds no tables (see
    // NothingIsBuiltWhileTheWindowIsClosed) and no holds would ever arrive.
    HandAnalyserTest() { analyser.opened(); }

    void waitForHolds() {
        // The holds are computed off this thread and reported through the owner's poster; this
        // runs the posted tasks here until a report reaches the ready stage.
        owner.runUntil([&] { return view.shown.stage == Stage::ready; });
    }

    PostedTasks owner;
    RecordingView view;
    // Offered after the standard table, so for Jacks or Better index 1 is the 8/5 casino table and
    // index 2 the jackpot, as the first test's cases and the shown table names rely on.
    std::vector<PayTable> jacksTables{casino85, jackpot};
    // Each random draw takes this value and then counts it up, so a test sets it to fix the next
    // deal: set to 52, the draws get 52, 53, 54 and so on.
    uint64_t nextRandom = 0;
    // Members are built in declared order, so view, owner, jacksTables and nextRandom exist before
    // the analyser is handed them.
    HandAnalyser analyser{
        view,
        {[this](const GameInfo& rules) {
             // Only Jacks or Better has tables of its own here; any other game is offered its
             // standard table alone.
             return &rules == &jacks ? jacksTables : std::vector<PayTable>{};
         },
         owner.poster(), sharedTables(), noChart, [this] { return nextRandom++; }},
        jacks};
};

TEST_F(HandAnalyserTest, FiveCardsShowThe32HoldsTheTrainerWouldShowForTheBetsAndTable) {
    const struct {
        const GameInfo* game;
        size_t table;  // among Standard, 8/5 casino, Jackpot for Jacks or Better
        int bet;
        std::string_view cards;
    } cases[] = {
        {&jacks, 0, 5, "Kh Kd 5c 7s 9h"},
        {&jacks, 1, 5, "Ts Js Qs Ks 2d"},  // the casino's royal pays its own amount at five
        {&jacks, 2, 1, "9s 9h 9d 4c 4s"},
        {&deucesWild, 0, 3, "2s 2h 7d 8d 9c"},
    };
    for (const auto& [game, table, bet, cards] : cases) {
        SCOPED_TRACE(cards);
        analyser.chooseGame(*game);
        analyser.chooseTable(table);
        analyser.chooseBet(bet);
        // Empties the five places first, so one case's picks never mix with the last case's cards.
        analyser.clear();
        for (int16_t card : slotsOf(cards))
            ASSERT_TRUE(analyser.pick(card));
        waitForHolds();

        const Game& standard = standardGame(*game);
        // Index 0 stands for the game's standard table; indexes 1 and 2 map to jacksTables[0] and
        // jacksTables[1].
        const PayTable payTable = table == 0 ? PayTable::standard(*game) : jacksTables[table - 1];
        const auto credits = static_cast<int16_t>(bet);
        // The same bet on all three hands, so the total shown is three times it: a bet of 5 gives
        // 15.
        const cDealAnalysis expected(*tablesOf(standard), slotsOf(cards), payTable,
                                     {credits, credits, credits});
        const AnalysisReport& shown = view.shown.analysis;
        EXPECT_EQ(shown.stage, AnalysisReport::Stage::holding);
        EXPECT_EQ(shown.dealt, slotsOf(cards));
        EXPECT_EQ(shown.totalBet, 3 * bet);
        // No hold is marked as the player's, since these cards were picked rather than studied.
        EXPECT_EQ(shown.playerHold, -1);
        const std::vector<HoldRow> rows = expected.rows();
        // Five cards, each held or not, give 2^5 = 32 holds; the shown rows must match the
        // directly built analysis rank by rank.
        ASSERT_EQ(shown.holds.size(), 32u);
        for (size_t rank = 0; rank < rows.size(); ++rank) {
            const HoldRow& row = shown.holds[rank];
            EXPECT_EQ(row.heldMask, rows[rank].heldMask);
            EXPECT_EQ(row.expectedWin, rows[rank].expectedWin);
            EXPECT_EQ(row.valuePerCredit, rows[rank].valuePerCredit);
            EXPECT_EQ(row.lossAgainstBest, rows[rank].lossAgainstBest);
            EXPECT_EQ(row.pattern,
                      patternName(holdPattern(standard, slotsOf(cards), row.heldMask)));
        }
        // The analyser values by the standard game's tables and reports the very same shared
        // object the cache built.
        EXPECT_EQ(analyser.choice().tables, tablesOf(standard));
        EXPECT_EQ(analyser.choice().table, payTable);
    }
}

TEST_F(HandAnalyserTest, AnotherGameKeepsTheCardsOfItsDeckAndTakesItsStandardTable) {
    analyser.chooseGame(doubleJoker);
    // A hand the game's deck holds is accepted, shown by no problem coming back; the double joker
    // deck has both jokers.
    ASSERT_EQ(analyser.type("Jk As Jk2 Kd 3c"), std::nullopt);
    analyser.chooseGame(jacks);
    analyser.chooseTable(1);
    EXPECT_EQ(view.shown.tableNames,
              (std::vector<std::string>{"Standard", "8/5 casino", "Jackpot"}));

    // Deuces Wild has no jokers, so the two joker places empty while As, Kd and 3c stay where they
    // were, and the table returns to index 0, the only one offered.
    analyser.chooseGame(deucesWild);
    const std::array<int16_t, 5> kept{kEmptySlot, cardCode("As"), kEmptySlot, cardCode("Kd"),
                                      cardCode("3c")};
    EXPECT_EQ(view.shown.cards, kept);
    EXPECT_EQ(view.shown.game, &deucesWild);
    EXPECT_EQ(view.shown.tableNames, std::vector<std::string>{"Standard"});
    EXPECT_EQ(view.shown.table, 0u);
    EXPECT_EQ(view.shown.stage, Stage::picking);

    // The next card picked fills the first empty place.
    ASSERT_TRUE(analyser.pick(cardCode("2h")));
    // Place 0, emptied when the first joker left, is the first empty place.
    EXPECT_EQ(view.shown.cards[0], cardCode("2h"));
}

TEST_F(HandAnalyserTest, AStudiedHandOpensOnItsGameTableBetsCardsAndHold) {
    analyser.chooseGame(deucesWild);
    // The bets 5, 5 and 0 total 10; the held mask names the player's hold on these exact cards.
    const StudyHand hand{
        kGameJacksOrBetter, "8/5 casino", handOf("Kh Kd 5c 7s 9h"), {5, 5, 0}, 0b10011};
    analyser.study(hand);
    waitForHolds();
    EXPECT_EQ(view.shown.game, &jacks);
    EXPECT_EQ(view.shown.table, 1u);
    EXPECT_EQ(view.shown.bets, (HandBets{5, 5, 0}));
    EXPECT_EQ(view.shown.analysis.totalBet, 10);
    EXPECT_TRUE(view.shown.note.empty());
    const cDealAnalysis expected(*tablesOf(standardGame(jacks)), hand.dealt, casino85, hand.bets);
    // rankOf gives the hold's place among the ranked rows, and the row at that place must carry
    // the same mask.
    EXPECT_EQ(view.shown.analysis.playerHold, expected.rankOf(hand.heldMask));
    EXPECT_EQ(
        view.shown.analysis.holds.at(static_cast<size_t>(view.shown.analysis.playerHold)).heldMask,
        hand.heldMask);

    // The hold belongs to those cards: another card, and it is no longer the player's.
    analyser.giveBack(4);
    // With the fifth card swapped for 9c the hand differs from the studied one, so the studied
    // hold is no longer marked.
    analyser.pick(cardCode("9c"));
    waitForHolds();
    EXPECT_EQ(view.shown.analysis.playerHold, -1);
}

TEST_F(HandAnalyserTest, AStudiedHandWhoseTableIsGoneIsValuedByTheStandardTable) {
    // "Gone" is not among the game's tables, so the hand falls back to the standard table at index
    // 0 and the note names both tables.
    analyser.study({kGameJacksOrBetter, "Gone", handOf("Kh Kd 5c 7s 9h"), {1, 1, 1}, 0b00011});
    waitForHolds();
    EXPECT_EQ(view.shown.table, 0u);
    EXPECT_EQ(analyser.choice().table, PayTable::standard(jacks));
    EXPECT_NE(view.shown.note.find("Gone"), std::string::npos) << view.shown.note;
    EXPECT_NE(view.shown.note.find("Standard"), std::string::npos) << view.shown.note;
    // Under the standard table the best-ranked hold for these cards is the mask 0b00011.
    EXPECT_EQ(view.shown.analysis.holds.front().heldMask, 0b00011);

    analyser.chooseTable(1);
    // Any next choice, here of a table, clears the note.
    EXPECT_TRUE(view.shown.note.empty()) << "the note goes with the next choice";
}

TEST_F(HandAnalyserTest, ACardIsPickedOnceFromTheGamesDeckIntoFivePlaces) {
    ASSERT_TRUE(analyser.pick(cardCode("As")));
    // A refused pick returns false and leaves the places as they were: a card already placed, a
    // card outside the game's deck, a negative code, and a sixth card are each refused.
    EXPECT_FALSE(analyser.pick(cardCode("As"))) << "picked twice";
    EXPECT_FALSE(analyser.pick(kFirstJokerCode)) << "no joker in Jacks or Better";
    EXPECT_FALSE(analyser.pick(-1));
    for (std::string_view card : {"Ks", "Qs", "Js", "Ts"})
        ASSERT_TRUE(analyser.pick(cardCode(card)));
    EXPECT_FALSE(analyser.pick(cardCode("9s"))) << "a sixth card";
    EXPECT_EQ(view.shown.cards, slotsOf("As Ks Qs Js Ts"));

    // Giving back the third card empties that place and sends the stage back to picking; the next
    // pick fills it.
    analyser.giveBack(2);
    EXPECT_EQ(view.shown.cards[2], kEmptySlot);
    EXPECT_EQ(view.shown.stage, Stage::picking);
    ASSERT_TRUE(analyser.pick(cardCode("9s")));
    EXPECT_EQ(view.shown.cards, slotsOf("As Ks 9s Js Ts"));
}

TEST_F(HandAnalyserTest, ARandomDealIsFiveDifferentCardsOfTheDeckDrawnByTheGivenSource) {
    analyser.chooseGame(doubleJoker);
    nextRandom = 52;  // the first card drawn is the 53rd of the deck: the first joker
    // Later draws get 53, 54 and so on; the checks below need only that every card is in the deck
    // and none repeats.
    analyser.deal();
    const std::array<int16_t, 5> dealt = view.shown.cards;
    EXPECT_EQ(dealt[0], kFirstJokerCode);
    for (size_t position = 0; position < dealt.size(); ++position) {
        EXPECT_GE(dealt[position], 0);
        EXPECT_LE(dealt[position], doubleJoker.deckMax);
        // Each dealt card appears exactly once among the five.
        EXPECT_EQ(std::count(dealt.begin(), dealt.end(), dealt[position]), 1);
    }
}

TEST_F(HandAnalyserTest, NothingIsBuiltWhileTheWindowIsClosed) {
    // While closed, typing is still accepted but nothing is built: after the pending tasks run the
    // stage stays calculating and no tables are chosen.
    analyser.closed();
    ASSERT_EQ(analyser.type("Kh Kd 5c 7s 9h"), std::nullopt);
    owner.runPending();
    EXPECT_EQ(view.shown.stage, Stage::calculating);
    EXPECT_EQ(analyser.choice().tables, nullptr);

    // Reopening resumes the work, and the holds for the typed hand arrive.
    analyser.opened();
    waitForHolds();
    EXPECT_EQ(view.shown.analysis.holds.size(), 32u);
}

// Spaces, commas, "10", suit symbols and either case are read; when a problem is found no cards
// are kept, and empty text gives no cards and no problem.
TEST(TypedHandTest, ReadsCardNamesAndSaysWhatIsWrongWithTheText) {
    const struct {
        const GameInfo* game;
        std::string_view text;
        std::vector<int16_t> cards;
        std::string problem;
        Typing typing = Typing::finished;
    } cases[] = {
        {&jacks,
         "As Ks Qs Js Ts",
         {cardCode("As"), cardCode("Ks"), cardCode("Qs"), cardCode("Js"), cardCode("Ts")},
         ""},
        {&jacks, "  10h, a♣ 2D ", {cardCode("Th"), cardCode("Ac"), cardCode("2d")}, ""},
        {&doubleJoker, "jk JK2", {kFirstJokerCode, kSecondJokerCode}, ""},
        {&jacks, "", {}, ""},
        {&jacks, "As Kx Qs", {}, "\u201cKx\u201d is not a card."},
        {&jacks, "As Ks as", {}, "As is there twice."},
        {&jacks, "As Jk", {}, "Jk is not in the Jacks or Better deck."},
        {findGame(kGameJokerPoker), "Jk2", {}, "Jk2 is not in the Joker Poker deck."},
        {&jacks,
         "As Ks Qs Js Ts 9s",
         {},
         "Too many cards: \u201c9s\u201d is a sixth; a hand has five."},
    };
    for (const auto& [game, text, cards, problem, typing] : cases) {
        SCOPED_TRACE(text);
        // Every case reads with the typing left as finished, its default in the case struct.
        const TypedHand typed = readTypedHand(text, *game, typing);
        EXPECT_EQ(typed.cards, cards);
        EXPECT_EQ(typed.problem.value_or(""), problem);
    }
}

}  // namespace
