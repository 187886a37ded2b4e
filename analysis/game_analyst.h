#pragma once

// The analysis of the game in play, kept ready beside the game. Selecting a game starts building
// its tables, and then its return under best play, on a worker thread; each is handed to the
// owner's thread (the user-interface thread) when it is done, so the owner never waits. Only the
// tables of the selected game are kept: selecting another game drops them and abandons a build
// that is under way.

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "analysis/game_return.h"
#include "analysis/game_rules.h"
#include "analysis/game_tables.h"
#include "core/games.h"

// Hands a task to the owner's thread, to run there later, never during the call. Called from the
// worker thread.
using PostToOwner = std::function<void(std::function<void()> task)>;

class GameAnalyst {
public:
    // post must stay callable for the analyst's life; `threads` threads work on each analysis.
    GameAnalyst(PostToOwner post, int threads);
    // Abandons the work under way and returns once the worker has noticed, within milliseconds.
    // Tasks already posted do nothing when they run after it.
    ~GameAnalyst();
    GameAnalyst(const GameAnalyst&) = delete;
    GameAnalyst& operator=(const GameAnalyst&) = delete;

    // Called on the owner's thread whenever something new is ready: the selected game's tables,
    // or a game's return.
    void setListener(std::function<void()> listener);

    // Starts the analysis of game, dropping that of the previous game; selecting the game already
    // selected changes nothing.
    void selectGame(const GameInfo& game);

    // The tables of the selected game; null until they are ready.
    const GameTables* tables() const;

    // A game's return under best play, once it has been computed in this run.
    std::optional<double> bestReturn(int32_t variant) const;

    // Asks for the best-play return of every game not known yet. They are computed after the
    // selected game's work, one game at a time with tables of their own, freed when done.
    void requestEveryReturn();

private:
    struct Shared;
    struct Prepared;

    void adopt(uint64_t generation, std::shared_ptr<const Prepared> prepared);
    void learnReturn(int32_t variant, double value);

    PostToOwner m_post;
    std::shared_ptr<Shared> m_shared;  // with the worker
    std::function<void()> m_listener;
    const GameInfo* m_selected = nullptr;
    uint64_t m_generation = 0;
    std::shared_ptr<const Prepared> m_prepared;
    std::map<int32_t, double> m_returns;
    std::shared_ptr<bool> m_alive;  // tasks posted by the worker check it before they touch this
};
