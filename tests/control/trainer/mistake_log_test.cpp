// The mistake log: each game's last mistakes in the order they came, kept in the settings store
// one slot at a time, and stored mistakes that cannot be read lost alone.

#include "control/trainer/mistake_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/stored_values.h"
#include "control/trainer/mistake_log_store.h"
#include "control/trainer/mistake_log_text.h"
#include "tests/control/fake_settings_store.h"
#include "tests/eval/card_notation.h"

namespace {

// A fixed base time in seconds; the tests add small offsets to it so the order of mistakes is set
// by the offsets alone.
constexpr int64_t kDecember2026 = 1'797'000'000;

Mistake mistakeOf(int32_t variant, int64_t time, std::string_view cards = "Kh Kd 5c 7s 9h",
                  std::string tableName = "Standard") {
    // Only the game, time, cards and table name vary; every mistake has bets of 5, the player's
    // held mask 0b00001, the best mask 0b00011 and a cost of 2.5.
    return {{variant, std::move(tableName), handOf(cards), {5, 5, 5}, 0b00001}, 0b00011, 2.5, time};
}

// Collects the times in order, for checking the order newestFirst gives.
std::vector<int64_t> timesOf(const std::vector<Mistake>& mistakes) {
    std::vector<int64_t> times;
    for (const Mistake& mistake : mistakes)
        times.push_back(mistake.time);
    return times;
}

// Hands the log's changed slots to the store, as the trainer's save does.
size_t saveChanges(cMistakeLog& log, FakeSettingsStore& store) {
    std::vector<SettingText> texts;
    // Only slots changed since the last take are turned into texts; the second save in
    // ComesBackFromTheStore writes just 2 texts, so slots taken once are not taken again.
    appendMistakeTexts(log, log.takeChangedSlots(), texts);
    store.writeAll(stored::kApplication, stored::kTrainerSection, texts, {});
    // The number of texts written, which a test checks.
    return texts.size();
}

void store(FakeSettingsStore& settings, std::string_view key, std::string_view text) {
    // Writes one raw text under a key, so a test can plant stored mistakes, good or broken, by
    // hand.
    settings.write(stored::kApplication, stored::kTrainerSection, key, text, {});
}

// A game keeps at most 100: after 101 Jacks or Better mistakes the one at offset 1 is dropped, so
// the newest is at offset 101 and the oldest kept at 2; the one Deuces Wild mistake stays.
TEST(MistakeLogTest, KeepsEachGamesLastHundredNewestFirst) {
    cMistakeLog log;
    log.add(mistakeOf(kGameDeucesWild, kDecember2026 + 50));
    for (int64_t n = 1; n <= 101; ++n)
        log.add(mistakeOf(kGameJacksOrBetter, kDecember2026 + n));
    log.add(mistakeOf(999, kDecember2026 + 500));  // no such game

    const std::vector<Mistake> mistakes = log.newestFirst();
    // 100 Jacks or Better mistakes plus 1 Deuces Wild make 101; the unknown game adds none.
    ASSERT_EQ(mistakes.size(), 101u) << "the 101st of a game drops its oldest, and only it";
    EXPECT_EQ(mistakes.front().time, kDecember2026 + 101);
    EXPECT_EQ(mistakes.back().time, kDecember2026 + 2);
    EXPECT_TRUE(std::ranges::is_sorted(timesOf(mistakes), std::ranges::greater()));
    EXPECT_EQ(std::ranges::count(mistakes, kGameDeucesWild,
                                 [](const Mistake& mistake) { return mistake.hand.variant; }),
              1);
}

TEST(MistakeLogTest, OfEqualTimesTheOneLoggedLastComesFirst) {
    // The first two share a time; the one added second must come first, and the earlier time comes
    // last.
    cMistakeLog log;
    log.add(mistakeOf(kGameJacksOrBetter, kDecember2026, "Kh Kd 5c 7s 9h"));
    log.add(mistakeOf(kGameJacksOrBetter, kDecember2026, "Ah Ad 5c 7s 9h"));
    log.add(mistakeOf(kGameJacksOrBetter, kDecember2026 - 60, "Qh Qd 5c 7s 9h"));
    const std::vector<Mistake> mistakes = log.newestFirst();
    ASSERT_EQ(mistakes.size(), 3u);
    EXPECT_EQ(mistakes[0].hand.dealt, handOf("Ah Ad 5c 7s 9h"));
    EXPECT_EQ(mistakes[1].hand.dealt, handOf("Kh Kd 5c 7s 9h"));
    EXPECT_EQ(mistakes[2].hand.dealt, handOf("Qh Qd 5c 7s 9h"));
}

TEST(MistakeLogTest, ComesBackFromTheStoreExactlyAndEachMistakeSavesTwoTexts) {
    FakeSettingsStore settings;
    cMistakeLog log;
    // 130 mistakes overfill a ring of 100, so it has wrapped and its next slot is not the first;
    // reading back must restore the rings exactly, next slot included.
    for (int64_t n = 0; n < 130; ++n)
        log.add(mistakeOf(kGameJacksOrBetter, kDecember2026 + n));
    // A second game with time 0, both jokers, and a table name holding spaces, a slash, an equals
    // sign and the word best, which the text form must keep whole.
    Mistake jokers = mistakeOf(kGameDoubleJokerPoker, 0, "Jk Jk2 Ts 2c Ad", "My 9/6 table = best");
    jokers.hand.bets = {1, 0, 3};
    jokers.cost = 0.1 + 0.2;  // no short decimal form
    log.add(jokers);
    saveChanges(log, settings);

    const cMistakeLog read = readStoredMistakes(settings);
    EXPECT_EQ(read.rings(), log.rings());
    EXPECT_EQ(read.newestFirst(), log.newestFirst());

    log.add(mistakeOf(kGameJacksOrBetter, kDecember2026 + 1000));
    // One new mistake changes the slot it fills and the game's next slot, so exactly two texts are
    // saved.
    EXPECT_EQ(saveChanges(log, settings), 2u) << "the slot and the game's next slot";
    EXPECT_EQ(readStoredMistakes(settings).newestFirst(), log.newestFirst())
        << "the new mistake took the place of the oldest";

    log.clear();
    // Clearing must also reach the store, so nothing is read back afterwards.
    saveChanges(log, settings);
    EXPECT_TRUE(readStoredMistakes(settings).newestFirst().empty());
}

TEST(MistakeLogTest, AStoredMistakeThatCannotBeReadIsDroppedAlone) {
    const std::string good = mistakeText(mistakeOf(kGameJacksOrBetter, kDecember2026));
    // The fields come in this fixed order; the held mask 0b00001 is written 10000 and 0b00011 is
    // written 11000, so the first digit stands for the lowest bit.
    ASSERT_EQ(good,
              "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held 10000 best 11000 "
              "cost 2.5 table Standard");
    // Each case is a broken text for the middle slot, with a reason naming what is wrong with it.
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"not a mistake", "jacks high"},
        {"cut short", good.substr(0, 40)},
        {"no table",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held 10000 "
         "best 11000 cost 2.5 table "},
        {"a card twice",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c Kh 9h bets 5 5 5 held 10000 "
         "best 11000 cost 2.5 table Standard"},
        {"outside the deck",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c Jk 9h bets 5 5 5 held "
         "10000 best 11000 cost 2.5 table Standard"},
        {"no card",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c Xx 9h bets 5 5 5 held 10000 best "
         "11000 cost 2.5 table Standard"},
        {"mask of six",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held 100000 "
         "best 11000 cost 2.5 table Standard"},
        {"mask not binary",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held "
         "10000 best 11200 cost 2.5 table Standard"},
        {"the best hold played",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held "
         "11000 best 11000 cost 2.5 table Standard"},
        {"bet above five",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c 7s 9h bets 6 5 5 held "
         "10000 best 11000 cost 2.5 table Standard"},
        {"negative bet",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c 7s 9h bets 5 -1 5 held 10000 "
         "best 11000 cost 2.5 table Standard"},
        {"nothing bet",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c 7s 9h bets 0 0 0 held 10000 "
         "best 11000 cost 2.5 table Standard"},
        {"negative cost",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held 10000 "
         "best 11000 cost -2.5 table Standard"},
        {"cost not a number",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held "
         "10000 best 11000 cost nan table Standard"},
        {"infinite cost",
         "drawn 2026-12-11T14:40:00Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held 10000 "
         "best 11000 cost inf table Standard"},
        {"no such day",
         "drawn 2026-02-30T14:40:00Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held 10000 "
         "best 11000 cost 2.5 table Standard"},
        {"no such hour",
         "drawn 2026-12-11T24:40:00Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held 10000 "
         "best 11000 cost 2.5 table Standard"},
        {"before 1970",
         "drawn 1969-12-31T23:59:59Z dealt Kh Kd 5c 7s 9h bets 5 5 5 held 10000 "
         "best 11000 cost 2.5 table Standard"},
        {"time not in UTC",
         "drawn 2026-12-11T14:40:00+01 dealt Kh Kd 5c 7s 9h bets 5 5 5 held "
         "10000 best 11000 cost 2.5 table Standard"},
    };
    for (const auto& [why, text] : cases) {
        SCOPED_TRACE(why);
        FakeSettingsStore settings;
        // Keys carry the game's code; the 333 keys land in the Jacks or Better ring, as the checks
        // below read it.
        store(settings, "333 mistake 1", good);
        store(settings, "333 mistake 2", text);
        store(settings, "333 mistake 3", good);
        // The next slot is one past the last one filled, 4 after 3.
        store(settings, "333 next mistake", "4");
        // Keys of a game findGame does not know are skipped.
        store(settings, "999 mistake 1", good);  // no such game: never read
        const cMistakeLog log = readStoredMistakes(settings);
        const cMistakeLog::Ring& jacks = log.rings()[gameIndex(*findGame(kGameJacksOrBetter))];
        // The stored slot 1 lands at entries[0], so slot 2, the broken one, is entries[1], which
        // must be empty while its neighbours still read.
        EXPECT_TRUE(jacks.entries[0].has_value());
        EXPECT_FALSE(jacks.entries[1].has_value());
        EXPECT_TRUE(jacks.entries[2].has_value());
        EXPECT_EQ(log.newestFirst().size(), 2u);
    }
}

TEST(MistakeLogTest, ANextSlotThatCannotBeReadFollowsTheNewestMistake) {
    // Empty, 0, 101 and words all fail to give a slot from 1 to 100, so the next slot is worked
    // out from the stored mistakes instead.
    for (const char* next : {"", "0", "101", "two"}) {
        SCOPED_TRACE(next);
        FakeSettingsStore settings;
        // The slots are stored out of time order: the newest, at time 300, is slot 7 even though
        // slot 9 is higher.
        store(settings, "333 mistake 4", mistakeText(mistakeOf(kGameJacksOrBetter, 100)));
        store(settings, "333 mistake 7", mistakeText(mistakeOf(kGameJacksOrBetter, 300)));
        store(settings, "333 mistake 9", mistakeText(mistakeOf(kGameJacksOrBetter, 200)));
        store(settings, "333 next mistake", next);
        // entries index 7 is slot 8, the one after the newest mistake's slot 7.
        EXPECT_EQ(readStoredMistakes(settings).rings()[0].next, 7u) << "slot 8, after slot 7";
    }
}

}  // namespace
