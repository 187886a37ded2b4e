#pragma once

#include <QPixmap>
#include <QWidget>
#include <vector>

#include "control/game_handlers.h"
#include "control/game_view.h"
#include "ui/button_pictures.h"
#include "ui/card_manager.h"
#include "ui/card_rows.h"
#include "ui/hold_controls.h"
#include "ui/main_window_controls.h"
#include "ui/mapped_picture.h"
#include "ui/picture_file.h"

class QShortcut;

// The game window: a fixed 821 x 607 client area covered by the felt background picture, with
// every control of the table on it. It shows what the game tells it through IGameView and passes
// the player's actions to the game's handlers. User-interface thread only.
class MainWindow : public QWidget, public IGameView {
    Q_OBJECT

public:
    // Builds the window in its design-time state; pause blocks the thread after each card of a
    // reveal. Throws PictureLoadError when one of the window's own pictures (background, icon,
    // placeholders, button faces, About logo) cannot be read.
    explicit MainWindow(CardPause pause = sleepThread);

    // From now on the player's actions go to handlers, by mouse and by the keys 1 to 5 (hold or
    // release that card of hand 1) and Enter (Deal, while it is enabled), and closing the window
    // runs their Form_Unload. handlers must outlive the window or the window's closing, whichever
    // is first.
    void connectHandlers(IGameHandlers& handlers);

    // Hand 1's cards and the HOLD markers over them, for the marks the trainer lays on the table.
    const std::array<PictureBox*, kHandSize>& hand1Cards() const { return m_controls.hands[0]; }
    const std::array<PictureBox*, kHandSize>& holdMarkers() const { return m_controls.picHold; }
    // The places, in the window, of what the trainer's windows should leave in sight: every card
    // and the pay table.
    std::vector<QRect> partsInSight() const;

    using QWidget::setEnabled;

    MissingFile loadButtonPictures() override;
    MissingFile loadCardBack(std::string_view picture) override;
    MissingFile initCardImages() override;
    void fillSoundList(std::span<const std::string_view> entries) override;
    void selectSoundLevel(int16_t index) override;

    void showCardBacks() override;
    void showDealtCards(Cards hand1, std::chrono::milliseconds pause) override;
    void showDrawnCards(const std::array<Cards, 3>& hands, const HoldFlags& discard,
                        const HandBets& bets, std::chrono::milliseconds pause) override;
    void showHeld(int position, int16_t card, const HandBets& bets) override;
    void showReleased(int position, const HandBets& bets) override;
    void enableHoldButtons() override;
    void disableHoldButtons() override;
    void hideHoldMarkers() override;
    MissingFile reloadDeuces() override;

    MissingFile showResultBanner(int hand, std::string_view picture) override;
    void hideResultBanners() override;

    MissingFile showPayTable(std::string_view picture) override;
    void showCustomPayTable(const PayTable& table, int16_t bet) override;
    void enableGameButtons() override;
    void disableGameButtons() override;

    void setCaption(Caption caption, std::string_view text) override;
    void setEnabled(CommandButton button, bool enabled) override;
    void repaintWindow() override;
    void showMessage(std::string_view text) override;
    void showResetBalanceDialog(cResetBalanceDialog& dialog) override;
    void showAboutDialog() override;
    void closeWindow() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setGameButtonsEnabled(bool enabled);
    // The pay-table box shows the picture, 3020 twips wide however wide the picture is.
    void setPayTablePicture(const QPixmap& picture);
    // A key of the game, acting while one of the game's windows is active and no dialog is open.
    QShortcut* makeKey(int key);

    MappedPicture m_background;
    DeferredPicture m_aboutLogo;
    MainWindowControls m_controls;
    ButtonPictures m_buttonPictures;
    cCardManager m_cardImages;
    CardRows m_cardRows;
    HoldControls m_holdControls;
    IGameHandlers* m_handlers = nullptr;
};
