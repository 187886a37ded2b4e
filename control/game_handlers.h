#pragma once

// What the main window calls when the player acts. Implemented by cGameController; every call
// is made on the user-interface thread, after Form_Load has succeeded and before Form_Unload,
// and only while the control that raises it is enabled.

#include <cstdint>

#include "core/games.h"

class IGameHandlers {
public:
    virtual ~IGameHandlers() = default;

    // Prepares the game before the window is first shown. False when a picture could not be
    // loaded: the player has then been told which one, and the caller ends the program without
    // showing the window.
    [[nodiscard]] virtual bool Form_Load() = 0;

    // The window is closing (by Cash Out or its close box): stops the sound manager. Stores
    // nothing. No other handler may be called afterwards.
    virtual void Form_Unload() = 0;

    virtual void cmdDeal_Click() = 0;
    virtual void cmdBetOne_Click() = 0;
    virtual void cmdMaxBet_Click() = 0;
    virtual void cmdCashOut_Click() = 0;
    virtual void cmdSpeed_Click() = 0;
    virtual void cmdTest_Click() = 0;
    virtual void cmdReset_Click() = 0;
    virtual void cmdAbout_Click() = 0;

    // The sound list was left, or an entry was chosen in it: `selectedIndex` (0..5) is the entry
    // now selected.
    virtual void cboPlaySounds_Validate(int16_t selectedIndex) = 0;

    // A game button was clicked; `game` is its entry of kGames.
    virtual void picGame_Click(const GameInfo& game) = 0;

    // A card of hand 1 or its HOLD button (position 0..4) was clicked.
    virtual void toggleHold(int position) = 0;
};
