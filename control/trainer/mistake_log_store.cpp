/*
 * Reads every game's ring from the settings store and writes back only the slots a log reports as
 * changed, plus the next slot of each of their games; slots appear in keys counted from 1.
 */
#include "control/trainer/mistake_log_store.h"

#include <algorithm>
#include <string>

#include "control/stored_values.h"
#include "control/trainer/mistake_log_text.h"
#include "control/trainer/stored_number_text.h"

namespace {

std::string gameKey(size_t game) {
    return std::to_string(kGames[game].variant);
}

// Slots are numbered from 1 in the keys.
std::string slotKey(MistakeSlot slot) {
    return gameKey(slot.game) + " mistake " + std::to_string(slot.slot + 1);
}

std::string nextSlotKey(size_t game) {
    return gameKey(game) + " next mistake";
}

std::string readText(const ISettingsStore& store, const std::string& key) {
    return store.read(stored::kApplication, stored::kTrainerSection, key, "");
}

// The slot after the newest mistake of the ring; the first when it holds none.
size_t afterNewest(const cMistakeLog::Ring& ring) {
    const auto newest = std::ranges::max_element(
        ring.entries, {}, [](const auto& slot) { return slot ? slot->time : INT64_MIN; });
    if (!*newest)
        return 0;
    // The newest in the last slot, 99, gives (99 + 1) % 100 = 0, the first slot.
    return (static_cast<size_t>(newest - ring.entries.begin()) + 1) % kMistakesPerGame;
}

}  // namespace

cMistakeLog readStoredMistakes(const ISettingsStore& store) {
    cMistakeLog::Rings rings;
    for (size_t game = 0; game < kGames.size(); ++game) {
        cMistakeLog::Ring& ring = rings[game];
        for (size_t slot = 0; slot < kMistakesPerGame; ++slot)
            ring.entries[slot] = parseMistake(readText(store, slotKey({game, slot})), kGames[game]);
        const std::optional<size_t> next = parseNumber<size_t>(readText(store, nextSlotKey(game)));
        // The stored number counts from 1: "5" gives next 4, while "0", "101" or an unreadable
        // text fall back to the slot after the newest mistake.
        ring.next = next && *next >= 1 && *next <= kMistakesPerGame ? *next - 1 : afterNewest(ring);
    }
    return cMistakeLog(rings);
}

void appendMistakeTexts(const cMistakeLog& log, std::span<const MistakeSlot> changed,
                        std::vector<SettingText>& texts) {
    for (const MistakeSlot slot : changed) {
        const std::optional<Mistake>& mistake = log.rings()[slot.game].entries[slot.slot];
        // An emptied slot is written as empty text, which reading turns back into an empty slot.
        texts.push_back({slotKey(slot), mistake ? mistakeText(*mistake) : std::string()});
    }
    std::vector<size_t> games;
    for (const MistakeSlot slot : changed)
        games.push_back(slot.game);
    // Sorting then removing repeats writes each game's next key once, after all the slot texts.
    std::ranges::sort(games);
    games.erase(std::ranges::unique(games).begin(), games.end());
    for (const size_t game : games)
        texts.push_back({nextSlotKey(game), std::to_string(log.rings()[game].next + 1)});
}
