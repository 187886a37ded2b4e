#include "ui/main_window_controls.h"

#include <QAbstractItemView>
#include <QString>
#include <memory>
#include <string>
#include <utility>

#include "core/picture_catalog.h"
#include "ui/command_button.h"
#include "ui/fonts.h"
#include "ui/game_buttons.h"
#include "ui/picture_file.h"
#include "ui/twips.h"
#include "ui/window_layout.h"

namespace {

using picture_catalog::interfacePicture;
using picture_catalog::InterfacePicture;

const QColor kDarkGrey(64, 64, 64);
const QColor kFeltGreen(0, 76, 7);

QString indexedName(const char* base, int index) {
    return QString("%1_%2").arg(base).arg(index);
}

PictureBox* makePictureBox(QWidget* window, const QString& name, QRect geometry, int index = 0) {
    auto* box = new PictureBox(window, index);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

// A row of five picture boxes named base_0 .. base_4.
std::array<PictureBox*, kHandSize> makeRow(QWidget* window, const char* base,
                                           const TwipsRow<kHandSize>& row) {
    std::array<PictureBox*, kHandSize> boxes{};
    for (int i = 0; i < kHandSize; ++i) {
        boxes[i] = makePictureBox(window, indexedName(base, i), twipsRect(row.at(i)), i);
    }
    return boxes;
}

// A numeric display: red text centred on white in the fixed-pitch font.
QLabel* makeDisplay(QWidget* window, const char* name, const char* text, QRect geometry) {
    auto* label = new QLabel(text, window);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(terminalFont());
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
    return label;
}

QComboBox* makeSoundList(QWidget* window) {
    auto* list = new QComboBox(window);
    list->setObjectName("cboPlaySounds");
    list->setGeometry(twipsRect(window_layout::kSoundList));
    list->setFont(sansFont(8));
    list->setPlaceholderText("Sounds");
    QPalette palette = list->palette();
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
        palette.setColor(role, Qt::black);
    }
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        palette.setColor(role, Qt::white);
    }
    list->setPalette(palette);
    // The open list is a window of its own, which takes no colours from the window it opens in.
    list->view()->setPalette(palette);
    return list;
}

// The window's design-time pictures that the first frame does not show (placeholders, hidden
// markers, looks replaced during start-up): checked now, decoded only if ever shown.
std::shared_ptr<const DeferredPicture> designTimePicture(std::string path) {
    return std::make_shared<const DeferredPicture>(std::move(path));
}

void setRowPicture(const std::array<PictureBox*, kHandSize>& row,
                   const std::shared_ptr<const DeferredPicture>& picture) {
    for (PictureBox* box : row)
        box->setPicture(picture);
}

}  // namespace

MainWindowControls buildMainWindowControls(QWidget* window) {
    using namespace window_layout;
    MainWindowControls c;

    // Created from the bottom of the stack to the top: a later sibling lies over an earlier one.
    c.lblHandBets[2] = makeDisplay(window, "lblHand3Bet", "0", twipsRect(kHandBetDisplays[2]));
    c.lblHandBets[1] = makeDisplay(window, "lblHand2Bet", "0", twipsRect(kHandBetDisplays[1]));
    c.lblHandBets[0] = makeDisplay(window, "lblHand1Bet", "0", twipsRect(kHandBetDisplays[0]));
    c.lblBet = makeDisplay(window, "lblBet", "0", twipsRect(kBetDisplay));
    c.lblLastWin = makeDisplay(window, "lblLastWin", " - ", twipsRect(kLastWinDisplay));
    c.lblCredits = makeDisplay(window, "lblCredits", "0000", twipsRect(kBalanceDisplay));

    const char* handNames[kHandCount] = {"hand1", "hand2", "hand3"};
    for (int hand = 0; hand < kHandCount; ++hand) {
        c.hands[hand] = makeRow(window, handNames[hand], kCardRows[hand]);
        for (PictureBox* card : c.hands[hand])
            card->setBackgroundColour(kFeltGreen);
    }

    c.cmdMaxBet = makeCommandButton(window, "cmdMaxBet", "&Max Bet", twipsRect(kMaxBetButton));
    c.cmdDeal = makeCommandButton(window, "cmdDeal", "&Deal", twipsRect(kDealButton));
    c.cmdBetOne = makeCommandButton(window, "cmdBetOne", "&Bet One", twipsRect(kBetOneButton));
    c.cmdCashOut = makeCommandButton(window, "cmdCashOut", "&Cash Out", twipsRect(kCashOutButton));

    const auto bannerPlaceholder =
        designTimePicture(interfacePicture(InterfacePicture::bannerPlaceholder));
    const char* resultNames[kHandCount] = {"hand1Results", "hand2Results", "hand3Results"};
    for (int hand = 0; hand < kHandCount; ++hand) {
        PictureBox* banner =
            makePictureBox(window, resultNames[hand], twipsRect(kResultBanners[hand]));
        banner->setBackgroundColour(window->palette().color(QPalette::Base));
        banner->setAutoSize(true);
        banner->setPicture(bannerPlaceholder);
        banner->hide();
        c.handResults[hand] = banner;
    }

    c.cmdAbout = makeCommandButton(window, "cmdAbout", "&About", twipsRect(kAboutButton));
    c.cmdReset = makeCommandButton(window, "cmdReset", "&Reset Balance", twipsRect(kResetButton));

    c.picPayTable = makePictureBox(window, "picPayTable", twipsRect(kPayTable));
    c.picPayTable->setBackgroundColour(kFeltGreen);
    c.picPayTable->setAutoSize(true);
    c.picPayTable->setPicture(
        designTimePicture(interfacePicture(InterfacePicture::payTablePlaceholder)));

    c.cmdSpeed = makeCommandButton(window, "cmdSpeed", "Speed >>>", twipsRect(kSpeedButton));
    c.cmdTest = makeCommandButton(window, "cmdTest", "Test", twipsRect(kTestButton));
    c.cboPlaySounds = makeSoundList(window);

    for (int i = 0; i < kGameButtonCount; ++i) {
        const std::string_view name = kGameButtonNames[i];
        PictureBox* button =
            makePictureBox(window, QString::fromUtf8(name), twipsRect(kGameButtons.at(i)));
        button->setBackgroundColour(kDarkGrey);
        button->setAutoSize(true);
        button->setPicture(designTimePicture(picture_catalog::gameButtonPicture(
            kGames[i], picture_catalog::GameButtonLook::normal)));
        c.gameButtons[i] = button;
    }

    c.picHold = makeRow(window, "picHold", kHoldMarkers);
    setRowPicture(c.picHold, designTimePicture(interfacePicture(InterfacePicture::holdMarker)));

    c.cmdHold = makeRow(window, "cmdHold", kHoldButtons);
    for (PictureBox* button : c.cmdHold)
        button->setAutoSize(true);
    setRowPicture(
        c.cmdHold,
        designTimePicture(picture_catalog::holdButtonPicture(picture_catalog::HoldButtonLook::up)));

    // Keyboard order: the command buttons along the bottom, then the sound list and Reset Balance
    // on the right, then the Test button below the window's edge.
    QWidget* const tabOrder[] = {c.cmdBetOne, c.cmdMaxBet,     c.cmdDeal,  c.cmdCashOut, c.cmdSpeed,
                                 c.cmdAbout,  c.cboPlaySounds, c.cmdReset, c.cmdTest};
    for (size_t i = 1; i < std::size(tabOrder); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    return c;
}
