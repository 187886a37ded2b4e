#pragma once

// The mistake log in the trainer's section of the settings store, each game's ring of slots under
// keys that start with the game's code: "333 mistake 1" to "333 mistake 100" hold the slots'
// mistakes as control/trainer/mistake_log_text.h writes them, empty for an empty slot, and
// "333 next mistake" the number of the slot the game's next mistake takes. A new mistake changes
// two texts, whatever the log holds.

#include <span>
#include <vector>

#include "control/settings_store.h"
#include "control/trainer/mistake_log.h"

// The log as stored. A slot whose text is absent, empty or not a mistake of the key's game is
// empty, and the others keep their mistakes. A next slot that is absent or not a slot's number is
// the one after the game's newest mistake.
cMistakeLog readStoredMistakes(const ISettingsStore& store);

// Appends the texts of the changed slots, each under its key, and of the next slot of their
// games.
void appendMistakeTexts(const cMistakeLog& log, std::span<const MistakeSlot> changed,
                        std::vector<SettingText>& texts);
