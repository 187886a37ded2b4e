#include "ui/main_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QShortcut>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "art/art_fonts.h"
#include "art/pay_table_picture.h"
#include "control/game_globals.h"
#include "core/picture_catalog.h"
#include "ui/about_form.h"
#include "ui/message_box.h"
#include "ui/picture_file.h"
#include "ui/pressed_look.h"
#include "ui/reset_balance_form.h"
#include "ui/twips.h"
#include "ui/window_layout.h"

namespace {

using picture_catalog::interfacePicture;
using picture_catalog::InterfacePicture;

// Runs load; the relative path of the picture it could not read, if any.
template <typename Load>
MissingFile missingFileOf(Load load) {
    try {
        load();
        return std::nullopt;
    } catch (const PictureLoadError& error) {
        return error.file();
    }
}

}  // namespace

MainWindow::MainWindow(CardPause pause)
    : m_background(interfacePicture(InterfacePicture::tableBackground)),
      m_aboutLogo(interfacePicture(InterfacePicture::aboutLogo)),
      m_controls(buildMainWindowControls(this)),
      m_cardRows(m_controls.hands, m_cardImages, std::move(pause)),
      m_holdControls(m_controls.cmdHold, m_controls.picHold, m_buttonPictures) {
    setObjectName("MainWindow");
    setWindowTitle(kApplicationTitle);
    setWindowIcon(loadPicture(interfacePicture(InterfacePicture::windowIcon)));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsRect(window_layout::kClientArea).size());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(64, 64, 64));
    setPalette(palette);
    setAutoFillBackground(true);

    for (size_t game = 0; game < kGames.size(); ++game) {
        givePressedLook(m_controls.gameButtons[game], m_buttonPictures.gameNormal[game],
                        m_buttonPictures.gamePressed[game]);
    }
}

void MainWindow::connectHandlers(IGameHandlers& handlers) {
    m_handlers = &handlers;
    const std::pair<QPushButton*, void (IGameHandlers::*)()> commands[] = {
        {m_controls.cmdDeal, &IGameHandlers::cmdDeal_Click},
        {m_controls.cmdBetOne, &IGameHandlers::cmdBetOne_Click},
        {m_controls.cmdMaxBet, &IGameHandlers::cmdMaxBet_Click},
        {m_controls.cmdCashOut, &IGameHandlers::cmdCashOut_Click},
        {m_controls.cmdSpeed, &IGameHandlers::cmdSpeed_Click},
        {m_controls.cmdTest, &IGameHandlers::cmdTest_Click},
        {m_controls.cmdReset, &IGameHandlers::cmdReset_Click},
        {m_controls.cmdAbout, &IGameHandlers::cmdAbout_Click},
    };
    for (const auto& [button, handler] : commands) {
        connect(button, &QPushButton::clicked, this,
                [&handlers, handler] { (handlers.*handler)(); });
    }
    connect(m_controls.cboPlaySounds, &QComboBox::activated, this, [&handlers](int index) {
        handlers.cboPlaySounds_Validate(static_cast<int16_t>(index));
    });
    for (size_t game = 0; game < kGames.size(); ++game) {
        connect(m_controls.gameButtons[game], &PictureBox::clicked, this,
                [&handlers, game] { handlers.picGame_Click(kGames[game]); });
    }
    for (int position = 0; position < kHandSize; ++position) {
        for (PictureBox* control : {m_controls.hands[0][position], m_controls.cmdHold[position]}) {
            connect(control, &PictureBox::clicked, this,
                    [&handlers](int index) { handlers.toggleHold(index); });
        }
        connect(makeKey(Qt::Key_1 + position), &QShortcut::activated, this,
                [&handlers, position] { handlers.toggleHold(position); });
    }
    // A disabled button ignores click().
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        connect(makeKey(key), &QShortcut::activated, m_controls.cmdDeal, &QPushButton::click);
    }
}

// The keys also act from the trainer's windows, which may take the focus when they open; a modal
// dialog stops them.
QShortcut* MainWindow::makeKey(int key) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    shortcut->setContext(Qt::ApplicationShortcut);
    shortcut->setAutoRepeat(false);  // a key held down acts once
    return shortcut;
}

std::vector<QRect> MainWindow::partsInSight() const {
    std::vector<QRect> parts;
    for (const auto& hand : m_controls.hands) {
        for (const PictureBox* card : hand)
            parts.push_back(card->geometry());
    }
    parts.push_back(m_controls.picPayTable->geometry());
    return parts;
}

MissingFile MainWindow::loadButtonPictures() {
    return missingFileOf([this] {
        m_buttonPictures = ::loadButtonPictures();
        // The game buttons' design-time pictures are their normal looks: shown from the copies
        // just read, so that they are not decoded twice.
        for (size_t game = 0; game < kGames.size(); ++game)
            m_controls.gameButtons[game]->setPicture(m_buttonPictures.gameNormal[game].get());
    });
}

MissingFile MainWindow::loadCardBack(std::string_view picture) {
    return missingFileOf([this, picture] { m_cardRows.setCardBack(loadPicture(picture)); });
}

MissingFile MainWindow::initCardImages() {
    return missingFileOf([this] { m_cardImages.init(cardTable); });
}

void MainWindow::fillSoundList(std::span<const std::string_view> entries) {
    m_controls.cboPlaySounds->clear();
    for (std::string_view entry : entries)
        m_controls.cboPlaySounds->addItem(QString::fromUtf8(entry));
}

void MainWindow::selectSoundLevel(int16_t index) {
    m_controls.cboPlaySounds->setCurrentIndex(index);
}

void MainWindow::showCardBacks() {
    m_cardRows.showCardBacks();
}

void MainWindow::showDealtCards(Cards hand1, std::chrono::milliseconds pause) {
    m_cardRows.showDealtCards(hand1, pause);
}

void MainWindow::showDrawnCards(const std::array<Cards, 3>& hands, const HoldFlags& discard,
                                const HandBets& bets, std::chrono::milliseconds pause) {
    m_cardRows.showDrawnCards(hands, discard, bets, pause);
}

// The copies take the face hand 1 shows at the position, which is the face of the held card.
void MainWindow::showHeld(int position, int16_t /*card*/, const HandBets& bets) {
    m_cardRows.showHeld(position, bets);
    m_holdControls.showMarker(position, true);
}

void MainWindow::showReleased(int position, const HandBets& bets) {
    m_cardRows.showReleased(position, bets);
    m_holdControls.showMarker(position, false);
}

void MainWindow::enableHoldButtons() {
    m_holdControls.enableButtons();
}

void MainWindow::disableHoldButtons() {
    m_holdControls.disableButtons();
}

void MainWindow::hideHoldMarkers() {
    m_holdControls.hideMarkers();
}

MissingFile MainWindow::reloadDeuces() {
    return missingFileOf([this] { m_cardImages.reloadDeuces(cardTable); });
}

MissingFile MainWindow::showResultBanner(int hand, std::string_view picture) {
    PictureBox* banner = m_controls.handResults[hand];
    return missingFileOf([banner, picture] {
        banner->setPicture(loadPicture(picture));
        banner->resize(twipsRect(0, 0, 4935, 855).size());
        banner->show();
    });
}

void MainWindow::hideResultBanners() {
    for (PictureBox* banner : m_controls.handResults) {
        banner->hide();
        repaint(banner->geometry());
    }
}

MissingFile MainWindow::showPayTable(std::string_view picture) {
    QPixmap table;
    const MissingFile missing = missingFileOf([&table, picture] { table = loadPicture(picture); });
    // The previous table would show the amounts of another bet or game: a table that cannot be
    // loaded leaves the box's own background.
    setPayTablePicture(table);
    return missing;
}

void MainWindow::showCustomPayTable(const PayTable& table, int16_t bet) {
    try {
        loadArtFonts();
    } catch (const std::runtime_error&) {
        // The font files are a dependency of the installation. Without them Qt letters the table
        // in its nearest font: the amounts matter more to the player than the letters' shapes.
    }
    const int shownBet = std::clamp<int>(bet, 1, kMaxBetPerHand);
    setPayTablePicture(QPixmap::fromImage(drawPayTablePicture(table, shownBet)));
}

void MainWindow::setPayTablePicture(const QPixmap& picture) {
    PictureBox* payTable = m_controls.picPayTable;
    payTable->setPicture(picture);
    payTable->resize(twipsToPixels(3020), payTable->height());
}

void MainWindow::enableGameButtons() {
    setGameButtonsEnabled(true);
}

void MainWindow::disableGameButtons() {
    setGameButtonsEnabled(false);
}

void MainWindow::setCaption(Caption caption, std::string_view text) {
    QLabel* label = nullptr;
    switch (caption) {
        case Caption::cmdSpeed:
            m_controls.cmdSpeed->setText(QString::fromUtf8(text));
            return;
        case Caption::lblCredits:
            label = m_controls.lblCredits;
            break;
        case Caption::lblLastWin:
            label = m_controls.lblLastWin;
            break;
        case Caption::lblBet:
            label = m_controls.lblBet;
            break;
        case Caption::lblHand1Bet:
            label = m_controls.lblHandBets[0];
            break;
        case Caption::lblHand2Bet:
            label = m_controls.lblHandBets[1];
            break;
        case Caption::lblHand3Bet:
            label = m_controls.lblHandBets[2];
            break;
    }
    label->setText(QString::fromUtf8(text));
}

void MainWindow::setEnabled(CommandButton button, bool enabled) {
    QPushButton* control = nullptr;
    switch (button) {
        case CommandButton::cmdDeal:
            control = m_controls.cmdDeal;
            break;
        case CommandButton::cmdBetOne:
            control = m_controls.cmdBetOne;
            break;
        case CommandButton::cmdMaxBet:
            control = m_controls.cmdMaxBet;
            break;
        case CommandButton::cmdCashOut:
            control = m_controls.cmdCashOut;
            break;
    }
    control->setEnabled(enabled);
}

void MainWindow::repaintWindow() {
    repaint();
}

void MainWindow::showMessage(std::string_view text) {
    showMessageBox(this, QString::fromUtf8(text));
}

void MainWindow::showResetBalanceDialog(cResetBalanceDialog& dialog) {
    frmResetBalance form(this, dialog);
    form.exec();
}

void MainWindow::showAboutDialog() {
    frmAbout about(this, m_aboutLogo.get());
    about.exec();
}

void MainWindow::closeWindow() {
    close();
}

void MainWindow::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, m_background.image());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (m_handlers)
        std::exchange(m_handlers, nullptr)->Form_Unload();
    event->accept();
}

void MainWindow::setGameButtonsEnabled(bool enabled) {
    for (PictureBox* button : m_controls.gameButtons)
        button->setEnabled(enabled);
}
