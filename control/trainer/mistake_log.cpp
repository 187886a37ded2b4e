/*
 * Keeps one ring per game in kGames order and records each slot that add or clear changes in a
 * sorted list that a save drains with takeChangedSlots.
 */
#include "control/trainer/mistake_log.h"

#include <algorithm>
#include <utility>

cMistakeLog::cMistakeLog(const Rings& rings) : m_rings(rings) {}

void cMistakeLog::add(const Mistake& mistake) {
    const GameInfo* game = findGame(mistake.hand.variant);
    if (!game)
        return;
    const size_t index = gameIndex(*game);
    Ring& ring = m_rings[index];
    const size_t slot = ring.next;
    ring.entries[slot] = mistake;
    // Only the slot is recorded; the ring's next changes with it, and a save writes the next of
    // every game that has a changed slot.
    ring.next = (slot + 1) % kMistakesPerGame;
    changed({index, slot});
}

void cMistakeLog::clear() {
    for (size_t game = 0; game < m_rings.size(); ++game) {
        for (size_t slot = 0; slot < kMistakesPerGame; ++slot) {
            // Only slots that held a mistake are marked, so clearing an empty log changes nothing.
            if (std::exchange(m_rings[game].entries[slot], std::nullopt))
                changed({game, slot});
        }
    }
}

std::vector<Mistake> cMistakeLog::newestFirst() const {
    std::vector<Mistake> mistakes;
    for (const Ring& ring : m_rings) {
        for (size_t back = 1; back <= kMistakesPerGame; ++back) {
            // Adding kMistakesPerGame keeps the subtraction from wrapping: with next 3, back 1
            // gives slot 2 and back 100 gives slot 3, newest to oldest.
            const size_t slot = (ring.next + kMistakesPerGame - back) % kMistakesPerGame;
            if (ring.entries[slot])
                mistakes.push_back(*ring.entries[slot]);
        }
    }
    // Each game's are newest first already; the sort keeps that order among equal times.
    std::ranges::stable_sort(mistakes, std::ranges::greater(), &Mistake::time);
    return mistakes;
}

std::vector<MistakeSlot> cMistakeLog::takeChangedSlots() {
    return std::exchange(m_changed, {});
}

void cMistakeLog::changed(MistakeSlot slot) {
    // A binary search keeps the list sorted, and a slot changed twice stays in it once.
    const auto place = std::ranges::lower_bound(m_changed, slot);
    if (place == m_changed.end() || *place != slot)
        m_changed.insert(place, slot);
}
