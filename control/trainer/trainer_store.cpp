#include "control/trainer/trainer_store.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "control/trainer/saturating_sum.h"
#include "control/trainer/stored_number_text.h"
#include "eval/hand_names.h"
#include "pay/standard_games.h"

namespace {

// The figures of a game, each with its name in the key and where it lives in GameFigures.
struct CountKey {
    std::string_view name;
    int64_t GameFigures::*figure;
};
struct AmountKey {
    std::string_view name;
    double GameFigures::*figure;
};

constexpr std::array<CountKey, 7> kCountKeys{{
    {"games", &GameFigures::games},
    {"credits bet", &GameFigures::creditsBet},
    {"credits won", &GameFigures::creditsWon},
    {"credits bet on valued holds", &GameFigures::creditsBetValued},
    {"errors", &GameFigures::errors},
    {"games with variance", &GameFigures::swingGames},
    {"credits won with variance", &GameFigures::swingCreditsWon},
}};
constexpr std::string_view kBestExpectedWin = "best expected win";
constexpr std::array<AmountKey, 5> kAmountKeys{{
    {"expected win", &GameFigures::expectedWin},
    {kBestExpectedWin, &GameFigures::bestExpectedWin},
    {"error cost", &GameFigures::errorCost},
    {"expected win with variance", &GameFigures::swingExpectedWin},
    {"win variance", &GameFigures::swingWinVariance},
}};
constexpr std::string_view kFinalHand = "final ";
constexpr std::string_view kLosingHands = "losing hands";

constexpr std::string_view kAlertThreshold = "Error alert threshold";
// The keys of a window's place are its name followed by " left" and " top".
constexpr std::array<std::string_view, kTrainerWindowCount> kWindowNames{
    "Analysis window", "Statistics window", "Strategy window", "Hand analyser window"};

std::string placeKey(size_t window, std::string_view coordinate) {
    return std::string(kWindowNames[window]) + ' ' + std::string(coordinate);
}

// The keys of a row's figures start with the game's code ("333"), and for a table of the
// player's own continue with the row's number among the game's ("333 table 2"); the table's name
// is kept under that beginning alone.
std::string rowKey(const Game& game) {
    return std::to_string(game.code());
}

std::string ownTableKey(const Game& game, size_t number) {
    return rowKey(game) + " table " + std::to_string(number);
}

std::string keyOf(std::string_view row, std::string_view figure) {
    return std::string(row) + ' ' + std::string(figure);
}

// The key of the final hands of a pay class.
std::string finalHandKey(const Game& game, std::string_view row, PayClass payClass) {
    const std::string_view name =
        game.pays(payClass) ? handName(game.handOf(payClass)) : kLosingHands;
    return keyOf(row, std::string(kFinalHand) + std::string(name));
}

std::string readText(const ISettingsStore& store, std::string_view key,
                     std::string_view defaultText) {
    return store.read(stored::kApplication, stored::kTrainerSection, key, defaultText);
}

template <typename Number>
Number readFigure(const ISettingsStore& store, std::string_view key) {
    const std::string text = readText(store, key, "0");
    const std::optional<Number> number = parseNumber<Number>(text);
    if (!number || !std::isfinite(static_cast<double>(*number)) || *number < 0)
        return 0;
    return *number;
}

GameFigures readRow(const ISettingsStore& store, const Game& game, std::string_view row) {
    GameFigures figures;
    for (const CountKey& count : kCountKeys)
        figures.*count.figure = readFigure<int64_t>(store, keyOf(row, count.name));
    for (const AmountKey& amount : kAmountKeys)
        figures.*amount.figure = readFigure<double>(store, keyOf(row, amount.name));
    // Figures stored before the best holds' expected win was kept lack it. It was then the
    // player's expected win plus the error cost: every error's loss against the best hold.
    if (readText(store, keyOf(row, kBestExpectedWin), "").empty())
        figures.bestExpectedWin = saturatingSum(figures.expectedWin, figures.errorCost);
    for (int payClass = 0; payClass < game.classCount(); ++payClass)
        figures.finalHands[payClass] =
            readFigure<int64_t>(store, finalHandKey(game, row, PayClass(payClass)));
    return figures;
}

void appendRowTexts(const Game& game, std::string_view row, const GameFigures& figures,
                    std::vector<SettingText>& texts) {
    for (const CountKey& count : kCountKeys)
        texts.push_back({keyOf(row, count.name), std::to_string(figures.*count.figure)});
    for (const AmountKey& amount : kAmountKeys)
        texts.push_back({keyOf(row, amount.name), amountText(figures.*amount.figure)});
    for (int payClass = 0; payClass < game.classCount(); ++payClass) {
        texts.push_back({finalHandKey(game, row, PayClass(payClass)),
                         std::to_string(figures.finalHands[payClass])});
    }
}

}  // namespace

TrainerOptions readTrainerOptions(const ISettingsStore& store) {
    TrainerOptions options;
    options.errorAlert = readStoredNumber(store, stored::kErrorAlert) == 1;
    options.alertThreshold = readFigure<double>(store, kAlertThreshold);
    for (size_t window = 0; window < kTrainerWindowCount; ++window) {
        const std::optional<int32_t> left =
            parseNumber<int32_t>(readText(store, placeKey(window, "left"), ""));
        const std::optional<int32_t> top =
            parseNumber<int32_t>(readText(store, placeKey(window, "top"), ""));
        if (left && top)
            options.windowPlaces[window] = WindowPlace{*left, *top};
    }
    return options;
}

void appendOptionTexts(const TrainerOptions& options, std::vector<SettingText>& texts) {
    texts.push_back({std::string(stored::kErrorAlert.key), options.errorAlert ? "1" : "0"});
    texts.push_back({std::string(kAlertThreshold), amountText(options.alertThreshold)});
    for (size_t window = 0; window < kTrainerWindowCount; ++window) {
        if (const std::optional<WindowPlace>& place = options.windowPlaces[window]) {
            texts.push_back({placeKey(window, "left"), std::to_string(place->left)});
            texts.push_back({placeKey(window, "top"), std::to_string(place->top)});
        }
    }
}

EveryGame readStoredFigures(const ISettingsStore& store) {
    EveryGame figures;
    for (size_t index = 0; index < kGames.size(); ++index)
        figures[index] = readRow(store, standardGames()[index], rowKey(standardGames()[index]));
    return figures;
}

void appendFigureTexts(const Game& game, const GameFigures& figures,
                       std::vector<SettingText>& texts) {
    appendRowTexts(game, rowKey(game), figures, texts);
}

std::vector<OwnTableFigures> readStoredOwnTableFigures(const ISettingsStore& store) {
    std::vector<OwnTableFigures> rows;
    for (const Game& game : standardGames()) {
        for (size_t number = 1;; ++number) {
            const std::string row = ownTableKey(game, number);
            std::string name = readText(store, row, "");
            if (name.empty())
                break;
            rows.push_back({game.code(), std::move(name), readRow(store, game, row)});
        }
    }
    return rows;
}

void appendOwnTableFigureTexts(std::span<const OwnTableFigures> rows,
                               std::vector<SettingText>& texts) {
    std::array<size_t, kGames.size()> numbers{};  // the rows of each game so far
    for (const OwnTableFigures& own : rows) {
        const Game& game = *findStandardGame(own.variant);
        const std::string row = ownTableKey(game, ++numbers[gameIndex(game.info())]);
        texts.push_back({row, own.tableName});
        appendRowTexts(game, row, own.figures, texts);
    }
}

void saveTrainerValues(ISettingsStore& store, std::span<const SettingText> texts,
                       SaveReport saved) {
    store.writeAll(stored::kApplication, stored::kTrainerSection, texts, std::move(saved));
}
