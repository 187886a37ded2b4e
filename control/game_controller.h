#pragma once

// The game: bets and credits, the deal and draw cycle, start-up and shut-down. Holds the state
// of the main window and drives it through IGameView. Used on the user-interface thread only.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/game_handlers.h"
#include "control/game_view.h"
#include "control/pay_table_choice.h"
#include "control/settings_store.h"
#include "control/sound_requests.h"
#include "control/trainer_events.h"
#include "core/dealer.h"
#include "core/game.h"
#include "eval/hand_evaluator.h"
#include "pay/cashier.h"
#include "pay/pay_table.h"

// Makes the sound manager; called once, by Form_Load. The controller owns what it returns until
// Form_Unload.
using SoundManagerFactory = std::function<std::unique_ptr<ISoundManager>()>;

class cGameController final : public IGameHandlers, public IPayTableChoice {
public:
    // The view, the store and the trainer must outlive the controller, and the store must not
    // run the reports of the controller's saves after the controller is gone. trainer, if given, is
    // told of every game selected, table chosen, deal, hold change and draw, and may stop a draw;
    // nullptr plays without one. savedTables are the player's own tables, among which start-up
    // finds those the games played by when the game last ran.
    cGameController(IGameView& view, ISettingsStore& store, SoundManagerFactory makeSoundManager,
                    ITrainerEvents* trainer = nullptr, std::vector<PayTable> savedTables = {});

    [[nodiscard]] bool Form_Load() override;
    void Form_Unload() override;

    void cmdDeal_Click() override;
    void cmdBetOne_Click() override;
    void cmdMaxBet_Click() override;
    void cmdCashOut_Click() override;
    void cmdSpeed_Click() override;
    void cmdTest_Click() override;
    void cmdReset_Click() override;
    void cmdAbout_Click() override;
    void cboPlaySounds_Validate(int16_t selectedIndex) override;
    void picGame_Click(const GameInfo& game) override;
    void toggleHold(int position) override;

    const PayTable& payTableOf(int32_t variant) const override;
    void playPayTable(const PayTable& table) override;

private:
    void startDeal();
    void finishDraw();
    // Pays one hand (0 = hand 1) of that pay class and shows its banner; returns the credits won.
    int32_t payHand(int hand, PayClass payClass);
    void setGame(const GameInfo& game);
    // Puts the table chosen for the game in play on the table when it is not the one in play,
    // shows it and tells the trainer; for between games only.
    void takeChosenTable();
    void tellTrainerOfTable();
    // Shows the balance and the pay table for the bet of hand 1.
    MissingFile showPayTable();
    // The tables the games played by when the game last ran; a table that is no longer among
    // the saved ones leaves its game on the standard table, and the player is told.
    void readChosenTables();
    void showBets();
    // The stored balance, brought within -999999999..999999999 so that bets and wins keep it
    // within 32 bits; 10000 when the stored text is not a number.
    int32_t readStoredBalance() const;
    // The stored sound level; the level a missing one has when the stored text is not a level
    // from 0 to 5.
    int16_t readStoredSoundLevel() const;
    // Tells the player about a picture that could not be loaded at start-up; true if there was one.
    bool reportMissing(const MissingFile& missing);

    IGameView& m_view;
    ISettingsStore& m_store;
    SoundManagerFactory m_makeSoundManager;
    ITrainerEvents* m_trainer;
    const Game* m_game = nullptr;  // the game in play, one of the standard games

    int32_t m_credits = 0;
    int16_t m_totalBet = 0;
    bool m_awaitingDraw = false;
    HandBets m_handBets{};
    std::unique_ptr<ISoundManager> m_soundManager;
    cHandEvaluator m_evaluator;
    cCashier m_cashier;
    int16_t m_soundLevel = 0;
    bool m_holdsEnabled = false;
    cDealer m_dealer;  // m_hand1..m_hand3 and m_discard
    std::string m_payTableFolder;
    std::vector<PayTable> m_savedTables;
    std::vector<PayTable> m_chosenTables;  // by game, in the order of kGames
    // The table the game in play pays by: that of the hand on the table, between a deal and its
    // draw, whatever the player chooses meanwhile.
    std::optional<PayTable> m_tableInPlay;
    std::chrono::milliseconds m_cardPause{0};
};
