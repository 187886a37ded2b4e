#pragma once

// The trainer's values in the settings store, in a section of their own under the game's
// application name: the error alert option and the figures of every game over all runs. Every
// number is kept as plain decimal text, each figure under its own key, so that a figure that
// cannot be read is lost alone.

#include <span>
#include <string_view>
#include <vector>

#include "control/stored_values.h"
#include "control/trainer/play_statistics.h"
#include "core/game.h"

// The error alert option: on only when the stored number is 1.
bool readErrorAlert(const ISettingsStore& store);
// The option's key and text, for saveTrainerValues.
SettingText errorAlertText(bool on);

// The stored figures of every game, in the order of kGames. A figure that is absent, not a
// number or negative reads as 0, and the others keep their values; but the best holds' expected
// win, absent from figures stored before it was kept, is worked out from the others.
EveryGame readStoredFigures(const ISettingsStore& store);

// Appends the texts of one game's figures, each under its key.
void appendFigureTexts(const Game& game, const GameFigures& figures,
                       std::vector<SettingText>& texts);

// Hands the texts to the store for one durable save in the trainer's section; saved is told how
// it ended.
void saveTrainerValues(ISettingsStore& store, std::span<const SettingText> texts, SaveReport saved);
