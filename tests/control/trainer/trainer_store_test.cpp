// The trainer's values in the settings store: exact round trips, and figures that cannot be read.

#include "control/trainer/trainer_store.h"
#include "pay/standard_games.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <string>

#include "control/settings/ini_settings_store.h"
#include "control/settings/settings_writer.h"
#include "tests/control/fake_settings_store.h"

namespace {

// Reports are not looked at here; flush tells whether the values reached the file.
const PostToOwner kNoReports = [](std::function<void()>) {};

const GameInfo& jacks = *findGame(kGameJacksOrBetter);
const GameInfo& doubleJoker = *findGame(kGameDoubleJokerPoker);

// Figures with every field set, amounts that have no short decimal form among them.
EveryGame sampleFigures() {
    EveryGame figures{};
    GameFigures& played = figures[gameIndex(jacks)];
    played = {1234, 6170, 5987, 6150, 6121.0 / 3.0, 6200.0 / 3.0, 87, 0.1 + 0.2, {}};
    for (size_t payClass = 0; payClass < played.finalHands.size(); ++payClass)
        played.finalHands[payClass] = static_cast<int64_t>(payClass * 7 + 1);
    played.finalHands[9] = 3000000000;  // the losing hands, beyond 32 bits
    // Jacks or Better has 10 pay classes; the others are always 0.
    played.finalHands[10] = 0;
    played.finalHands[11] = 0;
    figures[gameIndex(doubleJoker)] = {2, 30, 12, 15, 14.2857142857142857, 15.5, 1, 1e-7, {}};
    figures[gameIndex(doubleJoker)].finalHands[0] = 2;
    return figures;
}

std::vector<SettingText> textsOf(const EveryGame& figures, bool errorAlert) {
    std::vector<SettingText> texts;
    for (size_t index = 0; index < kGames.size(); ++index)
        appendFigureTexts(standardGames()[index], figures[index], texts);
    texts.push_back(errorAlertText(errorAlert));
    return texts;
}

TEST(TrainerStoreTest, AnEmptyStoreGivesZeroFiguresAndTheAlertOff) {
    const FakeSettingsStore store;
    EXPECT_EQ(readStoredFigures(store), EveryGame{});
    EXPECT_FALSE(readErrorAlert(store));
}

TEST(TrainerStoreTest, FiguresAndTheAlertComeBackExactlyThroughTheSettingsFile) {
    const QTemporaryDir folder;
    const EveryGame figures = sampleFigures();
    for (const bool alert : {true, false}) {
        cIniSettingsStore files(folder.path().toStdString());
        {
            cSettingsWriter store(files, kNoReports);
            saveTrainerValues(store, textsOf(figures, alert), {});
            ASSERT_TRUE(store.flush());
        }
        const cSettingsWriter reopened(files, kNoReports);
        EXPECT_EQ(readStoredFigures(reopened), figures);
        EXPECT_EQ(readErrorAlert(reopened), alert);
        EXPECT_EQ(files.load(stored::kApplication).at("Trainer").at("333 credits won"), "5987")
            << "in a section of their own beside the balance";
    }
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
    };
    const EveryGame figures = sampleFigures();
    for (const auto& bad : unreadable) {
        SCOPED_TRACE(bad.key);
        FakeSettingsStore store;
        saveTrainerValues(store, textsOf(figures, true), {});
        store.write(stored::kApplication, "Trainer", bad.key, bad.text, {});

        const EveryGame read = readStoredFigures(store);
        int differing = 0;
        for (size_t index = 0; index < kGames.size(); ++index) {
            std::vector<SettingText> before;
            std::vector<SettingText> after;
            appendFigureTexts(standardGames()[index], figures[index], before);
            appendFigureTexts(standardGames()[index], read[index], after);
            for (size_t figure = 0; figure < before.size(); ++figure) {
                if (after[figure].text == before[figure].text)
                    continue;
                ++differing;
                EXPECT_EQ(after[figure].key, bad.key);
                EXPECT_EQ(after[figure].text, "0");
            }
        }
        EXPECT_EQ(differing, 1);
        EXPECT_TRUE(readErrorAlert(store));
    }
}

// Settings files written before the best holds' expected win was kept: every error's loss
// against the best hold is in the error cost, so the best holds were worth the player's holds and
// that cost.
TEST(TrainerStoreTest, FiguresStoredWithoutTheBestHoldsGetThemFromTheErrorCost) {
    const EveryGame figures = sampleFigures();
    std::vector<SettingText> texts = textsOf(figures, false);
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

TEST(TrainerStoreTest, OnlyAStoredOneTurnsTheAlertOn) {
    for (const auto& [text, on] :
         {std::pair{"1", true}, {"0", false}, {"yes", false}, {"", false}}) {
        FakeSettingsStore store;
        store.write(stored::kApplication, "Trainer", "Error alert", text, {});
        EXPECT_EQ(readErrorAlert(store), on) << text;
    }
}

}  // namespace
