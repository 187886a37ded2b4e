// The trainer's values in the settings store: exact round trips, and figures that cannot be read.

#include "control/trainer/trainer_store.h"
#include "pay/standard_games.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "control/settings/ini_settings_store.h"
#include "control/settings/settings_writer.h"
#include "tests/control/fake_settings_store.h"

namespace {

// Reports are not looked at here; flush tells whether the values reached the file.
const PostToOwner kNoReports = [](std::function<void()>) {};

// findGame gives each game's info; both are dereferenced without a check.
const GameInfo& jacks = *findGame(kGameJacksOrBetter);
const GameInfo& doubleJoker = *findGame(kGameDoubleJokerPoker);

// Figures with every field set, amounts that have no short decimal form among them.
EveryGame sampleFigures() {
    EveryGame figures{};
    GameFigures& played = figures[gameIndex(jacks)];
    // Thirds, 0.1 + 0.2 and 123456.789 + 1/3 come back equal under EXPECT_EQ only if the stored
    // text keeps every bit of the double.
    played = {1234,      6170, 5987, 6150, 6121.0 / 3.0, 6200.0 / 3.0,          87,
              0.1 + 0.2, {},   1100, 5400, 5390.0 / 3.0, 123456.789 + 1.0 / 3.0};
    for (size_t payClass = 0; payClass < played.finalHands.size(); ++payClass)
        played.finalHands[payClass] = static_cast<int64_t>(payClass * 7 + 1);
    played.finalHands[9] = 3000000000;  // the losing hands, beyond 32 bits
    // Jacks or Better has 10 pay classes; the others are always 0.
    played.finalHands[10] = 0;
    played.finalHands[11] = 0;
    // A second game with figures, so keys of two games must be told apart; 14.2857142857142857 and
    // 1e-7 also need full precision.
    figures[gameIndex(doubleJoker)] = {2,    30, 12, 15, 14.2857142857142857, 15.5,     1,
                                       1e-7, {}, 1,  12, 14.2857142857142857, 0.1 + 0.7};
    figures[gameIndex(doubleJoker)].finalHands[0] = 2;
    return figures;
}

// Options with every field set, the threshold without a short decimal form.
TrainerOptions sampleOptions() {
    TrainerOptions options;
    options.errorAlert = true;
    options.alertThreshold = 0.1 + 0.2;
    // The top sits at the int32 maximum; the other option set takes the minimum, written
    // -2147483647 - 1 since the literal 2147483648 does not fit an int.
    options.windowPlaces[1] = WindowPlace{-812, 2147483647};
    return options;
}

// Texts of every standard game in kGames order, then the options; the tests use the same list to
// save values and to compare them.
std::vector<SettingText> textsOf(const EveryGame& figures, const TrainerOptions& options) {
    std::vector<SettingText> texts;
    for (size_t index = 0; index < kGames.size(); ++index)
        appendFigureTexts(standardGames()[index], figures[index], texts);
    appendOptionTexts(options, texts);
    return texts;
}

TEST(TrainerStoreTest, AnEmptyStoreGivesZeroFiguresAndTheDefaultOptions) {
    const FakeSettingsStore store;
    // Absent keys read as zero figures, no alert, threshold 0 and no window places.
    EXPECT_EQ(readStoredFigures(store), EveryGame{});
    const TrainerOptions options = readTrainerOptions(store);
    EXPECT_FALSE(options.errorAlert);
    EXPECT_EQ(options.alertThreshold, 0);
    EXPECT_EQ(options.windowPlaces[0], std::nullopt);
    EXPECT_EQ(options.windowPlaces[1], std::nullopt);
}

TEST(TrainerStoreTest, FiguresAndOptionsComeBackExactlyThroughTheSettingsFile) {
    const QTemporaryDir folder;
    const EveryGame figures = sampleFigures();
    TrainerOptions other;
    other.windowPlaces = {WindowPlace{830, 0}, WindowPlace{0, -2147483647 - 1}};
    // Both option sets go through the same folder in turn, the second overwriting the first's
    // file.
    for (const TrainerOptions& options : {sampleOptions(), other}) {
        cIniSettingsStore files(folder.path().toStdString());
        {
            // Scoped so this writer flushes and is gone before a separate writer reads the file
            // back.
            cSettingsWriter store(files, kNoReports);
            saveTrainerValues(store, textsOf(figures, options), {});
            ASSERT_TRUE(store.flush());
        }
        const cSettingsWriter reopened(files, kNoReports);
        EXPECT_EQ(readStoredFigures(reopened), figures);
        EXPECT_EQ(readTrainerOptions(reopened), options);
        // 5987 is the Jacks or Better credits won from sampleFigures, so keys with the 333 prefix
        // carry that game's figures.
        EXPECT_EQ(files.load(stored::kApplication).at("Trainer").at("333 credits won"), "5987")
            << "in a section of their own beside the balance";
    }
}

// The figures of the player's own tables, names a file would mangle among them, come back in
// rows of their own, and the games' own figures and keys stay as they were.
TEST(TrainerStoreTest, OwnTablesFiguresComeBackApartThroughTheSettingsFile) {
    const QTemporaryDir folder;
    const EveryGame figures = sampleFigures();
    // The second name holds a backslash, brackets and an equals sign; the third table has every
    // figure at zero.
    const std::vector<OwnTableFigures> own{
        {kGameDeucesWild,
         "Full pay / 25",
         {3, 45, 40, 45, 44.5, 45.25, 1, 0.75, {}, 2, 30, 29.5, 812.25}},
        {kGameJacksOrBetter, "9/6 \\ [Jacks]=", figures[gameIndex(jacks)]},
        {kGameJacksOrBetter, "Jackpot", {}},
    };
    cIniSettingsStore files(folder.path().toStdString());
    {
        cSettingsWriter store(files, kNoReports);
        std::vector<SettingText> texts = textsOf(figures, sampleOptions());
        appendOwnTableFigureTexts(own, texts);
        saveTrainerValues(store, texts, {});
        ASSERT_TRUE(store.flush());
    }
    const cSettingsWriter reopened(files, kNoReports);
    EXPECT_EQ(readStoredFigures(reopened), figures);
    // Read back grouped by game: both Jacks or Better tables in their saved order, then Deuces
    // Wild.
    const std::vector<OwnTableFigures> byGame{own[1], own[2], own[0]};
    EXPECT_EQ(readStoredOwnTableFigures(reopened), byGame);
    const FileTexts file = files.load(stored::kApplication);
    const SectionTexts& section = file.at("Trainer");
    EXPECT_EQ(section.at("333 credits won"), "5987");
    // Tables are numbered from 1 within each game: the Deuces Wild table is its table 1, Jackpot
    // is Jacks or Better's table 2, and its zero games are still written.
    EXPECT_EQ(section.at("338 table 1"), "Full pay / 25");
    EXPECT_EQ(section.at("333 table 2 games"), "0");
}

TEST(TrainerStoreTest, AFigureThatCannotBeReadStartsFromZeroAlone) {
    const struct {
        const char* key;
        const char* text;
    } unreadable[] = {
        {"333 games", "twelve"},
        {"333 credits bet", "-15"},
        {"333 credits won", "5.5"},
        {"333 credits bet on valued holds", " 7"},
        {"333 errors", ""},
        {"333 expected win", "nan"},
        {"333 error cost", "-0.5"},
        {"337 expected win", "inf"},
        {"337 error cost", "1e999"},
        {"337 final Natural Royal Flush", "99999999999999999999"},
        {"333 best expected win", "lots"},
        {"333 games with variance", "1e3"},
        {"333 credits won with variance", "-1"},
        {"333 expected win with variance", "many"},
        {"333 win variance", "-0.25"},
    };
    const EveryGame figures = sampleFigures();
    // Each case starts from a full store and overwrites one key; words, negative, fractional,
    // padded, empty, non-finite, overflowing and exponent texts are all refused.
    for (const auto& bad : unreadable) {
        SCOPED_TRACE(bad.key);
        FakeSettingsStore store;
        saveTrainerValues(store, textsOf(figures, sampleOptions()), {});
        store.write(stored::kApplication, "Trainer", bad.key, bad.text, {});

        const EveryGame read = readStoredFigures(store);
        int differing = 0;
        for (size_t index = 0; index < kGames.size(); ++index) {
            std::vector<SettingText> before;
            std::vector<SettingText> after;
            appendFigureTexts(standardGames()[index], figures[index], before);
            appendFigureTexts(standardGames()[index], read[index], after);
            // Figures are compared as texts to tie a difference to its key, relying on
            // appendFigureTexts giving the same keys in the same order for the same game.
            for (size_t figure = 0; figure < before.size(); ++figure) {
                if (after[figure].text == before[figure].text)
                    continue;
                ++differing;
                EXPECT_EQ(after[figure].key, bad.key);
                EXPECT_EQ(after[figure].text, "0");
            }
        }
        // Exactly one text differs, so the bad value becomes 0 without spoiling any other figure,
        // game or option.
        EXPECT_EQ(differing, 1);
        EXPECT_EQ(readTrainerOptions(store), sampleOptions());
    }
}

// Settings files written before the best holds' expected win was kept: every error's loss
// against the best hold is in the error cost, so the best holds were worth the player's holds and
// that cost.
TEST(TrainerStoreTest, FiguresStoredWithoutTheBestHoldsGetThemFromTheErrorCost) {
    const EveryGame figures = sampleFigures();
    std::vector<SettingText> texts = textsOf(figures, {});
    // Reading without these keys sets best expected win to expected win plus error cost, for
    // Double Joker 14.2857142857142857 + 1e-7.
    std::erase_if(texts,
                  [](const SettingText& text) { return text.key.ends_with("best expected win"); });
    FakeSettingsStore store;
    saveTrainerValues(store, texts, {});

    const EveryGame read = readStoredFigures(store);
    for (size_t index = 0; index < kGames.size(); ++index) {
        SCOPED_TRACE(kGames[index].name);
        GameFigures expected = figures[index];
        expected.bestExpectedWin = expected.expectedWin + expected.errorCost;
        EXPECT_EQ(read[index], expected);
    }
}

// Settings files written before the spread of the holds was kept: the games counted with it start
// from none, and the other figures are read as they were.
TEST(TrainerStoreTest, FiguresStoredWithoutTheSpreadCountNoGamesWithIt) {
    const EveryGame figures = sampleFigures();
    std::vector<SettingText> texts = textsOf(figures, {});
    // The suffix catches all four spread keys, games, credits won and expected win with variance
    // and the win variance, which then read as 0.
    std::erase_if(texts, [](const SettingText& text) { return text.key.ends_with("variance"); });
    FakeSettingsStore store;
    saveTrainerValues(store, texts, {});

    const EveryGame read = readStoredFigures(store);
    for (size_t index = 0; index < kGames.size(); ++index) {
        SCOPED_TRACE(kGames[index].name);
        GameFigures expected = figures[index];
        expected.swingGames = 0;
        expected.swingCreditsWon = 0;
        expected.swingExpectedWin = 0;
        expected.swingWinVariance = 0;
        EXPECT_EQ(read[index], expected);
    }
}

TEST(TrainerStoreTest, OnlyAStoredOneTurnsTheAlertOn) {
    // Only the exact text 1 turns the alert on; yes and the empty text read as off.
    for (const auto& [text, on] :
         {std::pair{"1", true}, {"0", false}, {"yes", false}, {"", false}}) {
        FakeSettingsStore store;
        store.write(stored::kApplication, "Trainer", "Error alert", text, {});
        EXPECT_EQ(readTrainerOptions(store).errorAlert, on) << text;
    }
}

TEST(TrainerStoreTest, AThresholdThatCannotBeReadAlertsOnAnyLoss) {
    // Words, negative, non-finite, overflowing, empty or space-led texts set the threshold to 0
    // while the other options keep their saved values.
    for (const char* text : {"some", "-0.01", "nan", "inf", "1e999", "", " 0.5"}) {
        FakeSettingsStore store;
        saveTrainerValues(store, textsOf({}, sampleOptions()), {});
        store.write(stored::kApplication, "Trainer", "Error alert threshold", text, {});
        TrainerOptions expected = sampleOptions();
        expected.alertThreshold = 0;
        EXPECT_EQ(readTrainerOptions(store), expected) << text;
    }
}

// A place is two numbers; without either of them the window is placed afresh.
TEST(TrainerStoreTest, AWindowPlaceThatCannotBeReadIsUnknown) {
    const struct {
        const char* key;
        const char* text;
    } unreadable[] = {
        {"Statistics window left", "left"},
        {"Statistics window top", "12.5"},
        {"Statistics window left", "2147483648"},
        {"Statistics window top", ""},
    };
    for (const auto& bad : unreadable) {
        FakeSettingsStore store;
        saveTrainerValues(store, textsOf({}, sampleOptions()), {});
        store.write(stored::kApplication, "Trainer", bad.key, bad.text, {});
        TrainerOptions expected = sampleOptions();
        // One bad half, left or top, drops the whole place; 2147483648 is one past the int32
        // maximum and is refused too.
        expected.windowPlaces[1].reset();
        EXPECT_EQ(readTrainerOptions(store), expected) << bad.key << " " << bad.text;
    }
}

}  // namespace
