#pragma once

// The main window as the game controller sees it. The controller changes the screen only through
// this interface and passes everything a call needs as arguments, so the window keeps no game
// state of its own. Every call is made on the user-interface thread.
//
// Picture arguments are paths relative to the asset root with '/' separators
// ("Cards/Full House.gif", "PayTables/JacksOrBetterPays/2pay.gif"); the window resolves them with
// assetPath (core/asset_root.h).

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/dealer.h"
#include "core/game.h"
#include "pay/pay_table.h"

class cResetBalanceDialog;

// The five card codes of one hand, positions 0..4 from left to right.
using Cards = std::span<const int16_t, kHandSize>;

// One flag per position: true = the card is replaced on the draw, false = held.
using HoldFlags = std::array<bool, kHandSize>;

// The bets of hand 1 (bottom row), hand 2 and hand 3. A row whose bet is 0 does not play: it keeps
// the card back and shows neither held copies nor drawn cards.
using HandBets = std::array<int16_t, 3>;

// The credits bet on the three hands together.
inline int totalBet(const HandBets& bets) {
    return bets[0] + bets[1] + bets[2];
}

// The pay classes of the final hands 1, 2 and 3 in the game played.
using FinalHands = std::array<PayClass, 3>;

// Returned by the calls that load pictures: the relative path of the first picture that could not
// be loaded, or nothing when every picture loaded.
using MissingFile = std::optional<std::string>;

// The command buttons whose enabled state the game switches.
enum class CommandButton { cmdDeal, cmdBetOne, cmdMaxBet, cmdCashOut };

// The captions the game sets: the numeric labels and the Speed button.
enum class Caption {
    lblCredits,
    lblLastWin,
    lblBet,
    lblHand1Bet,
    lblHand2Bet,
    lblHand3Bet,
    cmdSpeed
};

class IGameView {
public:
    virtual ~IGameView() = default;

    // Start-up -----------------------------------------------------------------------------------

    // Loads the sixteen game-button pictures and the three HOLD button pictures.
    virtual MissingFile loadButtonPictures() = 0;

    // Loads the card back that showCardBacks and showReleased use.
    virtual MissingFile loadCardBack(std::string_view picture) = 0;

    // Fills the card image store with the face of every card code, named from cardTable.
    virtual MissingFile initCardImages() = 0;

    // Replaces the entries of the sound list by these, index 0 first.
    virtual void fillSoundList(std::span<const std::string_view> entries) = 0;

    // Selects the sound list entry with this index (0..5).
    virtual void selectSoundLevel(int16_t index) = 0;

    // Cards and holds ----------------------------------------------------------------------------

    // All fifteen card places show the card back, at once.
    virtual void showCardBacks() = 0;

    // Shows the cards of hand 1 one by one, left to right, each painted on screen before a pause
    // of `pause`; hands 2 and 3 keep what they show.
    virtual void showDealtCards(Cards hand1, std::chrono::milliseconds pause) = 0;

    // Shows the new cards at the replaced positions (discard true) one by one, each followed by
    // the pause: hand 1 left to right, then hand 2 and then hand 3 if their bets are above 0.
    // hands[0] is hand 1.
    virtual void showDrawnCards(const std::array<Cards, 3>& hands, const HoldFlags& discard,
                                const HandBets& bets, std::chrono::milliseconds pause) = 0;

    // Position `position` (0..4) is held: its HOLD marker is shown, and the face of `card` (the
    // card hand 1 shows there) is copied into the rows of hands 2 and 3 that play.
    virtual void showHeld(int position, int16_t card, const HandBets& bets) = 0;

    // Position `position` is released: its HOLD marker is hidden, and the rows of hands 2 and 3
    // that play show the card back there again.
    virtual void showReleased(int position, const HandBets& bets) = 0;

    // The five HOLD buttons are enabled with their normal look, or disabled with their disabled
    // look.
    virtual void enableHoldButtons() = 0;
    virtual void disableHoldButtons() = 0;

    // The five HOLD markers are hidden.
    virtual void hideHoldMarkers() = 0;

    // Reloads the faces of the four deuces (codes 48..51) from their current values in cardTable;
    // cards already on the table keep the face they show. A deuce whose face cannot be loaded is
    // shown later without a face, never with the face of its old value.
    virtual MissingFile reloadDeuces() = 0;

    // Results ------------------------------------------------------------------------------------

    // Shows the banner picture over hand `hand` (0 = hand 1, the bottom row .. 2 = hand 3) in a
    // box of 4935 x 855 twips. When the picture cannot be loaded the banner stays hidden.
    virtual MissingFile showResultBanner(int hand, std::string_view picture) = 0;

    // The three result banners are hidden and repainted at once.
    virtual void hideResultBanners() = 0;

    // Game selector and pay table ----------------------------------------------------------------

    // Shows the pay-table picture, 3020 twips wide. When the picture cannot be loaded the box
    // shows no table, only its own background.
    virtual MissingFile showPayTable(std::string_view picture) = 0;

    // Shows the picture of a pay table that has no file, such as one of the player's own, for hand
    // 1's bet (0 to 5; 0, no bet, shows the amounts of one credit): drawn by the window in the look
    // of the pay-table pictures, with the table's name in its title, in the box of showPayTable and
    // at its width. The standard table is drawn exactly as its picture file shows it.
    virtual void showCustomPayTable(const PayTable& table, int16_t bet) = 0;

    // The eight game buttons are enabled, or disabled; they keep their pictures.
    virtual void enableGameButtons() = 0;
    virtual void disableGameButtons() = 0;

    // Controls -----------------------------------------------------------------------------------

    virtual void setCaption(Caption caption, std::string_view text) = 0;
    virtual void setEnabled(CommandButton button, bool enabled) = 0;

    // Repaints the whole window at once, before the call returns.
    virtual void repaintWindow() = 0;

    // A modal message box with an OK button and the application's title. Line breaks in the text
    // are "\r\n" pairs.
    virtual void showMessage(std::string_view text) = 0;

    // Shows the balance reset dialog modally and returns when it has closed. The dialog forwards
    // its OK and Cancel buttons to `dialog` and closes as `dialog` answers; its close box closes
    // it without telling `dialog`.
    virtual void showResetBalanceDialog(cResetBalanceDialog& dialog) = 0;

    // Shows the About dialog modally and returns when it has closed.
    virtual void showAboutDialog() = 0;

    // Closes the main window. Closing it, by this call or by its close box, must run
    // Form_Unload of the game's handlers before the program ends.
    virtual void closeWindow() = 0;
};
