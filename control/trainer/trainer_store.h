#pragma once

// The trainer's values in the settings store, in a section of their own under the game's
// application name: the trainer's options and the figures of every game over all runs. Every
// number is kept as plain decimal text, each figure under its own key, so that a figure that
// cannot be read is lost alone.

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "control/stored_values.h"
#include "control/trainer/play_statistics.h"
#include "core/game.h"

// The trainer's options, each kept under its own key.
struct TrainerOptions {
    bool errorAlert = false;
    double alertThreshold = 0;  // the smallest cost worth an alert, in credits per credit bet
    std::array<std::optional<WindowPlace>, kTrainerWindowCount> windowPlaces{};  // by TrainerWindow

    bool operator==(const TrainerOptions&) const = default;
};

// The stored options. The error alert is on only when its stored number is 1; a threshold that
// is absent, not a number or negative reads as 0; a window's place is known only when both its
// numbers are stored and fit 32 bits.
TrainerOptions readTrainerOptions(const ISettingsStore& store);

// Appends the options' texts, each under its key; an unknown window place writes nothing.
void appendOptionTexts(const TrainerOptions& options, std::vector<SettingText>& texts);

// The stored figures of every game, in the order of kGames. A figure that is absent, not a
// number or negative reads as 0, and the others keep their values; but the best holds' expected
// win, absent from figures stored before it was kept, is worked out from the others. The figures
// of the games counted with their holds' spread read as 0 in figures stored before it was kept:
// those games are counted from then on.
EveryGame readStoredFigures(const ISettingsStore& store);

// Appends the texts of one game's figures, each under its key.
void appendFigureTexts(const Game& game, const GameFigures& figures,
                       std::vector<SettingText>& texts);

// The stored figures of the games played by the player's own tables, each row read as a game's
// figures are, by game in the order of kGames and then in the order they were stored. A game's
// rows are numbered from 1, each with its table's name under "<code> table <number>" and its
// figures under that beginning and the figure's name ("333 table 1 games"); they are read up to
// the first number without a name.
std::vector<OwnTableFigures> readStoredOwnTableFigures(const ISettingsStore& store);

// Appends the texts of the rows, numbered by game in their order, each under its key.
void appendOwnTableFigureTexts(std::span<const OwnTableFigures> rows,
                               std::vector<SettingText>& texts);

// Hands the texts to the store for one durable save in the trainer's section; saved is told how
// it ended.
void saveTrainerValues(ISettingsStore& store, std::span<const SettingText> texts, SaveReport saved);
