#pragma once

// The trainer's values in the settings store, in a section of their own under the game's
// application name: the error alert option and the figures of every game over all runs. Every
// number is kept as plain decimal text, each figure under its own key, so that a figure that
// cannot be read is lost alone.

#include <span>
#include <string_view>
#include <vector>

#include "control/settings_store.h"
#include "control/trainer/play_statistics.h"
#include "core/games.h"

namespace stored {
inline constexpr std::string_view kTrainerSection = "Trainer";
// "1" while the error alert is on; off when absent or anything else.
inline constexpr std::string_view kErrorAlertKey = "Error alert";
// A game's figures are kept under its code and the figure's name: "333 games",
// "333 credits bet", "333 final Royal Flush", "333 final losing hands" and so on.
}  // namespace stored

bool readErrorAlert(const ISettingsStore& store);
SettingText errorAlertText(bool on);

// The stored figures of every game, in the order of kGames. A figure that is absent, not a
// number or negative reads as 0, and the others keep their values.
EveryGame readStoredFigures(const ISettingsStore& store);

// Appends the texts of one game's figures, each under its key.
void appendFigureTexts(const GameInfo& game, const GameFigures& figures,
                       std::vector<SettingText>& texts);

// Stores the texts in the trainer's section with one durable save; false when it failed.
bool saveTrainerValues(ISettingsStore& store, std::span<const SettingText> texts);
