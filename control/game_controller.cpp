#include "control/game_controller.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "control/game_globals.h"
#include "control/player_messages.h"
#include "control/reset_balance_dialog.h"
#include "control/stored_values.h"
#include "control/win_sound.h"
#include "core/asset_root.h"
#include "core/card_codes.h"
#include "core/picture_catalog.h"
#include "eval/hand_names.h"
#include "pay/standard_games.h"

namespace {

using namespace std::chrono_literals;

constexpr int16_t kFullBet = 15;
constexpr int16_t kFullHandBet = 5;
constexpr int32_t kBalanceOnFailure = 10000;
constexpr int32_t kFirstBalance = 80;  // replaces a stored balance of 0
// A stored balance is brought into this range when it is read. Nine digits leave more than
// 10^9 credits of room to the 32-bit limits: no run of bets takes the balance below the lower
// one, and wins stop at the upper one, which only hundreds of the largest wins a player's own
// table can pay would reach.
constexpr int32_t kHighestStoredBalance = 999'999'999;
constexpr int32_t kLowestStoredBalance = -kHighestStoredBalance;
// The most a game can win: five credits on each hand, paid the largest amount a row may have.
constexpr int32_t kLargestGameWin = 3 * kMaxBetPerHand * kMaxRowAmount;
static_assert(int64_t{kHighestStoredBalance} + kLargestGameWin <=
                  std::numeric_limits<int32_t>::max(),
              "a game's win fits above the highest stored balance");
constexpr int16_t kLoudestSoundLevel = 5;

constexpr std::array<std::string_view, 6> kSoundLevelEntries{
    "0 - Mute", "1 - Little", "2 - A Bit", "3 - Some", "4 - More", "5 - Always!",
};

constexpr std::chrono::milliseconds kPauseStep = 100ms;
constexpr std::chrono::milliseconds kSlowestPause = 200ms;

// The cards the Test button puts on the table.
constexpr std::array<int16_t, kHandSize> kTestHand1{
    codeOf(kAce, kClubs), codeOf(kNaturalDeuceValue, kHearts),
    codeOf(kNaturalDeuceValue, kDiamonds), codeOf(kNaturalDeuceValue, kSpades), codeOf(9, kClubs)};
constexpr std::array<int16_t, kHandSize - 1> kTestUpperHands{
    // positions 1..4
    codeOf(kNaturalDeuceValue, kHearts), codeOf(kNaturalDeuceValue, kDiamonds),
    codeOf(kNaturalDeuceValue, kSpades), codeOf(kKing, kHearts)};

std::string_view speedCaption(std::chrono::milliseconds pause) {
    if (pause >= kSlowestPause)
        return "Speed >    ";
    if (pause >= kPauseStep)
        return "Speed >>   ";
    return "Speed >>>";
}

Cards cardsOf(const Hand& hand) {
    return Cards(hand.data(), kHandSize);
}

std::vector<PayTable> standardTables() {
    std::vector<PayTable> tables;
    for (const GameInfo& game : kGames)
        tables.push_back(PayTable::standard(game));
    return tables;
}

}  // namespace

cGameController::cGameController(IGameView& view, ISettingsStore& store,
                                 SoundManagerFactory makeSoundManager, ITrainerEvents* trainer,
                                 std::vector<PayTable> savedTables)
    : m_view(view),
      m_store(store),
      m_makeSoundManager(std::move(makeSoundManager)),
      m_trainer(trainer),
      m_savedTables(std::move(savedTables)),
      m_chosenTables(standardTables()) {}

bool cGameController::Form_Load() {
    m_soundManager = m_makeSoundManager();
    m_evaluator.HE_Initialize();
    readChosenTables();
    setGame(*findGame(kGameJacksOrBetter));
    if (reportMissing(m_view.loadButtonPictures()))
        return false;
    m_dealer.m_discard.fill(true);
    buildCardTable();
    if (reportMissing(m_view.loadCardBack(picture_catalog::cardBackPicture())))
        return false;
    m_dealer.resetHands();
    m_awaitingDraw = false;
    m_view.showCardBacks();
    if (reportMissing(m_view.initCardImages()))
        return false;

    m_credits = readStoredBalance();
    if (m_credits == 0)
        m_credits = kFirstBalance;
    if (reportMissing(showPayTable()))
        return false;
    m_view.disableHoldButtons();
    m_view.hideHoldMarkers();
    m_view.hideResultBanners();
    m_view.setEnabled(CommandButton::cmdDeal, false);

    m_view.fillSoundList(kSoundLevelEntries);
    const int16_t soundLevel = readStoredSoundLevel();
    m_view.selectSoundLevel(soundLevel);
    cboPlaySounds_Validate(soundLevel);
    m_soundManager->pumpTheJam(sound_events::kStartup);
    cmdSpeed_Click();
    cmdSpeed_Click();
    return true;
}

void cGameController::Form_Unload() {
    m_soundManager.reset();
}

void cGameController::cmdDeal_Click() {
    if (m_awaitingDraw) {
        // The trainer's error alert may send the player back to the holds.
        if (m_trainer && !m_trainer->confirmDraw(m_dealer.m_discard))
            return;
        finishDraw();
    } else {
        startDeal();
    }
}

void cGameController::startDeal() {
    m_dealer.resetHands();
    m_view.showCardBacks();
    m_view.hideResultBanners();
    m_awaitingDraw = true;
    m_view.enableHoldButtons();
    m_view.hideHoldMarkers();
    m_view.setEnabled(CommandButton::cmdCashOut, false);
    m_view.setEnabled(CommandButton::cmdMaxBet, false);
    m_view.setEnabled(CommandButton::cmdBetOne, false);
    m_holdsEnabled = true;
    m_view.disableGameButtons();
    m_view.repaintWindow();
    m_dealer.dealCards(deckMax);
    m_view.showDealtCards(cardsOf(m_dealer.m_hand1), m_cardPause);
    if (m_trainer)
        m_trainer->dealt(cardsOf(m_dealer.m_hand1), m_handBets);
}

void cGameController::finishDraw() {
    m_dealer.drawCards(deckMax);
    m_view.showDrawnCards(
        {cardsOf(m_dealer.m_hand1), cardsOf(m_dealer.m_hand2), cardsOf(m_dealer.m_hand3)},
        m_dealer.m_discard, m_handBets, m_cardPause);

    // Hand 1 always; hands 2 and 3 when they carry a bet.
    const std::array<Hand*, 3> hands{&m_dealer.m_hand1, &m_dealer.m_hand2, &m_dealer.m_hand3};
    const HandBets bets = m_handBets;
    FinalHands finals;
    finals.fill(m_game->losingClass());
    HandWins wins{};
    int32_t totalWin = 0;
    for (size_t hand = 0; hand < hands.size(); ++hand) {
        if (hand > 0 && bets[hand] <= 0)
            continue;
        finals[hand] = m_evaluator.evaluateHand(
            std::span<int16_t, kHandSize>(hands[hand]->data(), kHandSize), *m_game);
        wins[hand] = payHand(static_cast<int>(hand), finals[hand]);
        totalWin += wins[hand];
    }
    m_handBets.fill(0);
    m_totalBet = 0;
    m_view.setCaption(Caption::lblLastWin, std::to_string(totalWin));
    m_credits = static_cast<int32_t>(
        std::min<int64_t>(int64_t{m_credits} + totalWin, std::numeric_limits<int32_t>::max()));
    m_view.setCaption(Caption::lblCredits, std::to_string(m_credits));
    m_view.setEnabled(CommandButton::cmdMaxBet, true);
    m_view.setEnabled(CommandButton::cmdBetOne, true);
    if (const std::string_view sound = winSound(totalWin, m_soundLevel); !sound.empty()) {
        m_soundManager->pumpTheJam(sound);
    }

    m_holdsEnabled = false;
    m_view.setEnabled(CommandButton::cmdCashOut, true);
    m_view.setEnabled(CommandButton::cmdDeal, false);
    m_view.enableGameButtons();
    m_awaitingDraw = false;
    m_view.disableHoldButtons();
    if (m_trainer)
        m_trainer->drawn(finals, bets, wins);
    takeChosenTable();
}

int32_t cGameController::payHand(int hand, PayClass payClass) {
    if (!m_game->pays(payClass))
        return 0;
    const int32_t won = m_cashier.payout(payClass, m_handBets[hand], *m_tableInPlay);
    // A missing banner stays hidden; picture failures in play are not reported.
    m_view.showResultBanner(hand,
                            picture_catalog::bannerPicture(handName(m_game->handOf(payClass))));
    return won;
}

void cGameController::cmdBetOne_Click() {
    ++m_totalBet;
    if (m_totalBet == 1)
        m_view.showCardBacks();
    m_view.setEnabled(CommandButton::cmdDeal, true);
    m_view.setEnabled(CommandButton::cmdMaxBet, true);
    m_view.disableHoldButtons();
    m_view.hideHoldMarkers();
    m_view.hideResultBanners();
    ++m_handBets[(m_totalBet - 1) % m_handBets.size()];
    showBets();
    --m_credits;
    showPayTable();
    if (m_totalBet == kFullBet)
        startDeal();
}

void cGameController::cmdMaxBet_Click() {
    // Credits already bet in this game count toward the fifteen.
    if (int64_t{m_credits} + m_totalBet >= kFullBet) {
        m_view.setEnabled(CommandButton::cmdBetOne, false);
        m_view.setEnabled(CommandButton::cmdMaxBet, false);
        m_view.setEnabled(CommandButton::cmdDeal, true);
        m_credits -= kFullBet - m_totalBet;
        m_totalBet = kFullBet;
        m_handBets.fill(kFullHandBet);
        showPayTable();
        showBets();
        startDeal();
        return;
    }
    m_view.showMessage(messages::kNotEnoughCredits);
    cmdReset_Click();
    // Max Bet stays off while a game awaits its draw (reachable through the Test button).
    m_view.setEnabled(CommandButton::cmdMaxBet, !m_awaitingDraw);
}

void cGameController::cmdCashOut_Click() {
    m_soundManager->pumpTheJam(sound_events::kQuitting);
    // Credits bet on a game that was never dealt go back into the stored balance.
    const int32_t balance = m_credits + m_totalBet;
    writeStoredNumber(m_store, stored::kBalance, balance);
    writeStoredNumber(m_store, stored::kSoundLevel, m_soundLevel);
    // The game ends here, so this is where it waits for the disk.
    if (!m_store.flush()) {
        m_view.showMessage(messages::kCashOutNotSaved);
        return;
    }
    m_view.closeWindow();
}

void cGameController::cmdSpeed_Click() {
    m_cardPause -= kPauseStep;
    if (m_cardPause < 0ms)
        m_cardPause = kSlowestPause;
    m_view.setCaption(Caption::cmdSpeed, speedCaption(m_cardPause));
}

void cGameController::cboPlaySounds_Validate(int16_t selectedIndex) {
    m_soundLevel = selectedIndex;
    m_soundManager->setPlayStatus(m_soundLevel > 0);
}

void cGameController::cmdTest_Click() {
    cmdMaxBet_Click();
    m_cardPause = 0ms;
    std::copy(kTestHand1.begin(), kTestHand1.end(), m_dealer.m_hand1.begin());
    std::copy(kTestUpperHands.begin(), kTestUpperHands.end(), m_dealer.m_hand2.begin() + 1);
    std::copy(kTestUpperHands.begin(), kTestUpperHands.end(), m_dealer.m_hand3.begin() + 1);
    m_view.showDealtCards(cardsOf(m_dealer.m_hand1), m_cardPause);
    m_view.repaintWindow();
    // The hand replaces the one just dealt; without a game awaiting its draw it is only shown.
    if (m_trainer && m_awaitingDraw)
        m_trainer->dealt(cardsOf(m_dealer.m_hand1), m_handBets);
}

void cGameController::cmdReset_Click() {
    cResetBalanceDialog dialog(m_store, [this](bool saved) {
        if (!saved)
            m_view.showMessage(messages::kNewBalanceNotSaved);
    });
    m_view.showResetBalanceDialog(dialog);
    if (dialog.reallyReset()) {
        m_credits = readStoredBalance();
        m_soundManager->pumpTheJam(sound_events::kResetCreds);
    }
    m_view.setCaption(Caption::lblCredits, std::to_string(m_credits));
}

void cGameController::cmdAbout_Click() {
    m_soundManager->pumpTheJam(sound_events::kAbout);
    m_view.showAboutDialog();
}

void cGameController::picGame_Click(const GameInfo& game) {
    // Natural deuces come back before the game changes; wild ones follow the new deck.
    if (!game.wildDeuces) {
        restoreDeuces();
        m_view.reloadDeuces();
    }
    setGame(game);
    showPayTable();
    if (game.wildDeuces) {
        makeDeucesWild();
        m_view.reloadDeuces();
    }
}

void cGameController::toggleHold(int position) {
    if (!m_holdsEnabled)
        return;
    bool& discard = m_dealer.m_discard[position];
    if (discard) {
        m_view.showHeld(position, m_dealer.m_hand1[position], m_handBets);
    } else {
        m_view.showReleased(position, m_handBets);
    }
    discard = !discard;
    if (m_trainer)
        m_trainer->holdsChanged(m_dealer.m_discard);
}

void cGameController::setGame(const GameInfo& game) {
    gameVariant = game.variant;
    deckMax = game.deckMax;
    m_game = &standardGame(game);
    m_payTableFolder = picture_catalog::payTableFolder(game);
    m_tableInPlay = m_chosenTables[gameIndex(game)];
    if (m_trainer)
        m_trainer->gameSelected(*m_game);
    if (!m_tableInPlay->isStandard())
        tellTrainerOfTable();
}

const PayTable& cGameController::payTableOf(int32_t variant) const {
    const GameInfo* game = findGame(variant);
    if (!game)
        throw std::invalid_argument("no game has the code " + std::to_string(variant));
    return m_chosenTables[gameIndex(*game)];
}

void cGameController::playPayTable(const PayTable& table) {
    PayTable& chosen = m_chosenTables[gameIndex(table.info())];
    if (chosen == table)
        return;
    chosen = table;
    m_store.write(stored::kApplication, stored::kPayTableSection,
                  std::to_string(table.info().variant), table.name(), [this](bool saved) {
                      if (!saved)
                          m_view.showMessage(messages::kPayTableChoiceNotSaved);
                  });
    if (!m_awaitingDraw)
        takeChosenTable();
}

void cGameController::takeChosenTable() {
    if (!m_game)
        return;
    const PayTable& chosen = m_chosenTables[gameIndex(m_game->info())];
    if (chosen == *m_tableInPlay)
        return;
    m_tableInPlay = chosen;
    showPayTable();
    tellTrainerOfTable();
}

void cGameController::tellTrainerOfTable() {
    if (m_trainer)
        m_trainer->payTableChosen(*m_tableInPlay);
}

MissingFile cGameController::showPayTable() {
    m_view.setCaption(Caption::lblCredits, std::to_string(m_credits));
    const int16_t bet = std::max<int16_t>(m_handBets[0], 1);
    if (!m_tableInPlay->isStandard()) {
        m_view.showCustomPayTable(*m_tableInPlay, bet);
        return std::nullopt;
    }
    return m_view.showPayTable(picture_catalog::payTablePicture(m_payTableFolder, bet));
}

void cGameController::readChosenTables() {
    std::string missing;
    for (size_t index = 0; index < kGames.size(); ++index) {
        const GameInfo& game = kGames[index];
        const std::string name = m_store.read(stored::kApplication, stored::kPayTableSection,
                                              std::to_string(game.variant), kStandardPayTableName);
        if (name.empty() || name == kStandardPayTableName)
            continue;
        const auto saved = std::ranges::find_if(m_savedTables, [&](const PayTable& table) {
            return table.info().variant == game.variant && table.name() == name;
        });
        if (saved != m_savedTables.end())
            m_chosenTables[index] = *saved;
        else
            missing += "\r\n" + std::string(game.name) + ": " + name;
    }
    if (!missing.empty())
        m_view.showMessage(std::string(messages::kChosenPayTablesMissing) + missing);
}

void cGameController::showBets() {
    m_view.setCaption(Caption::lblHand1Bet, std::to_string(m_handBets[0]));
    m_view.setCaption(Caption::lblHand2Bet, std::to_string(m_handBets[1]));
    m_view.setCaption(Caption::lblHand3Bet, std::to_string(m_handBets[2]));
    m_view.setCaption(Caption::lblBet, std::to_string(m_totalBet));
}

int32_t cGameController::readStoredBalance() const {
    const std::optional<int32_t> balance = readStoredNumber(m_store, stored::kBalance);
    if (!balance)
        return kBalanceOnFailure;
    return std::clamp(*balance, kLowestStoredBalance, kHighestStoredBalance);
}

int16_t cGameController::readStoredSoundLevel() const {
    const std::optional<int32_t> level = readStoredNumber(m_store, stored::kSoundLevel);
    if (!level || *level < 0 || *level > kLoudestSoundLevel)
        return static_cast<int16_t>(stored::kSoundLevel.defaultNumber);
    return static_cast<int16_t>(*level);
}

bool cGameController::reportMissing(const MissingFile& missing) {
    if (!missing)
        return false;
    m_view.showMessage(std::string(messages::kMissingPicture) + assetPath(*missing).string());
    return true;
}
