#pragma once

// The trainer's mistake log: each game's last kMistakesPerGame holds worth less than the best
// one, the oldest of a game dropped first when a new one comes. A game's mistakes live in a ring
// of numbered slots, so that a new mistake changes one slot and the ring's next slot, and a save
// need only carry those.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "control/trainer_view.h"
#include "core/games.h"

inline constexpr size_t kMistakesPerGame = 100;

// A slot of the log: the game's place among kGames and the slot's in the game's ring.
struct MistakeSlot {
    size_t game = 0;
    size_t slot = 0;

    auto operator<=>(const MistakeSlot&) const = default;
};

class cMistakeLog {
public:
    // One game's mistakes by slot: the next one takes slot next, so that the slots from next round
    // to next - 1 hold them oldest first. A slot is empty until a mistake takes it, or when what
    // was stored in it could not be read.
    struct Ring {
        std::array<std::optional<Mistake>, kMistakesPerGame> entries{};
        size_t next = 0;  // below kMistakesPerGame

        bool operator==(const Ring&) const = default;
    };
    using Rings = std::array<Ring, kGames.size()>;

    cMistakeLog() = default;
    // The rings as they were stored; each next must be below kMistakesPerGame and each mistake
    // in its own game's ring.
    explicit cMistakeLog(const Rings& rings);

    // Logs the mistake in the ring of its game, in place of the game's oldest when the ring is
    // full. A mistake of no known game is not logged.
    void add(const Mistake& mistake);

    // Empties every slot.
    void clear();

    // Every game's mistakes, newest first: by time, and of a game's mistakes of equal times the
    // one logged last first.
    std::vector<Mistake> newestFirst() const;

    const Rings& rings() const { return m_rings; }

    // The slots that add or clear changed since the last call, in order, each once; a game's
    // next slot changed only with one of its slots.
    std::vector<MistakeSlot> takeChangedSlots();

private:
    void changed(MistakeSlot slot);

    Rings m_rings{};
    std::vector<MistakeSlot> m_changed;  // sorted, each once
};
