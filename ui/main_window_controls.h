#pragma once

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/dealer.h"
#include "ui/picture_box.h"
#include "ui/window_layout.h"

// The controls of the game window, owned by the window they were built on. Arrays run left to
// right; the hand arrays and hand-indexed arrays run from hand 1 (bottom row) to hand 3 (top row).
struct MainWindowControls {
    std::array<PictureBox*, kGameButtonCount> gameButtons{};             // in the order of kGames
    std::array<std::array<PictureBox*, kHandSize>, kHandCount> hands{};  // hand1, hand2, hand3
    std::array<PictureBox*, kHandCount> handResults{};  // hand1Results .. hand3Results
    std::array<PictureBox*, kHandSize> picHold{};
    std::array<PictureBox*, kHandSize> cmdHold{};
    PictureBox* picPayTable = nullptr;

    std::array<QLabel*, kHandCount> lblHandBets{};  // lblHand1Bet .. lblHand3Bet
    QLabel* lblBet = nullptr;
    QLabel* lblLastWin = nullptr;
    QLabel* lblCredits = nullptr;

    QPushButton* cmdCashOut = nullptr;
    QPushButton* cmdSpeed = nullptr;
    QPushButton* cmdAbout = nullptr;
    QPushButton* cmdBetOne = nullptr;
    QPushButton* cmdMaxBet = nullptr;
    QPushButton* cmdDeal = nullptr;
    QPushButton* cmdReset = nullptr;
    QPushButton* cmdTest = nullptr;
    QComboBox* cboPlaySounds = nullptr;
};

// Builds every control of the game window on window, in its design-time state: positions, sizes,
// names, captions, colours, fonts, stacking, tab order and design-time pictures. Throws
// PictureLoadError when a design-time picture cannot be read.
MainWindowControls buildMainWindowControls(QWidget* window);
