#include "ui/main_window_controls.h"

#include <QString>
#include <string>

#include "ui/command_button.h"
#include "ui/fonts.h"
#include "ui/game_buttons.h"
#include "ui/picture_file.h"
#include "ui/twips.h"

namespace {

const QColor kDarkGrey(64, 64, 64);
const QColor kFeltGreen(0, 76, 7);

// Positions in twips of a row of five controls that share a top, a width and a height.
struct RowLayout {
    std::array<int, kHandSize> lefts;
    int top;
    int width;
    int height;
};

constexpr std::array<int, kHandSize> kCardLefts{240, 1890, 3540, 5190, 6840};
constexpr std::array<int, kHandSize> kHand1CardLefts{240, 1920, 3540, 5190, 6840};
constexpr int kCardWidth = 1395;
constexpr int kCardHeight = 2040;
constexpr std::array<RowLayout, kHandCount> kHandRows{{
    {kHand1CardLefts, 5715, kCardWidth, kCardHeight},
    {kCardLefts, 3515, kCardWidth, kCardHeight},
    {kCardLefts, 1350, kCardWidth, kCardHeight},
}};
constexpr RowLayout kHoldMarkerRow{{330, 2010, 3630, 5280, 6930}, 7380, 1215, 450};
constexpr RowLayout kHoldButtonRow{{517, 2197, 3817, 5467, 7117}, 7845, 840, 480};

constexpr std::array<int, kGameButtonCount> kGameButtonLefts{120,  1174, 2228, 3282,
                                                             4336, 5390, 6444, 7500};
constexpr int kGameButtonTop = 515;
constexpr int kGameButtonWidth = 975;
constexpr int kGameButtonHeight = 720;

constexpr int kResultLeft = 1770;
constexpr std::array<int, kHandCount> kResultTops{6600, 4560, 2280};
constexpr int kResultWidth = 4935;
constexpr int kResultHeight = 840;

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
                                           const RowLayout& row) {
    std::array<PictureBox*, kHandSize> boxes{};
    for (int i = 0; i < kHandSize; ++i) {
        boxes[i] = makePictureBox(window, indexedName(base, i),
                                  twipsRect(row.lefts[i], row.top, row.width, row.height), i);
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
    list->setGeometry(twipsRect(10560, 7440, 1455, 315));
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
    return list;
}

void setRowPicture(const std::array<PictureBox*, kHandSize>& row, const QPixmap& picture) {
    for (PictureBox* box : row)
        box->setPicture(picture);
}

}  // namespace

MainWindowControls buildMainWindowControls(QWidget* window) {
    MainWindowControls c;

    // Created from the bottom of the stack to the top: a later sibling lies over an earlier one.
    c.lblHandBets[2] = makeDisplay(window, "lblHand3Bet", "0", twipsRect(8480, 3120, 495, 195));
    c.lblHandBets[1] = makeDisplay(window, "lblHand2Bet", "0", twipsRect(8480, 5300, 495, 195));
    c.lblHandBets[0] = makeDisplay(window, "lblHand1Bet", "0", twipsRect(8480, 7450, 495, 195));
    c.lblBet = makeDisplay(window, "lblBet", "0", twipsRect(11040, 6150, 975, 195));
    c.lblLastWin = makeDisplay(window, "lblLastWin", " - ", twipsRect(11040, 6460, 975, 195));
    c.lblCredits = makeDisplay(window, "lblCredits", "0000", twipsRect(11040, 6770, 975, 195));

    const char* handNames[kHandCount] = {"hand1", "hand2", "hand3"};
    for (int hand = 0; hand < kHandCount; ++hand) {
        c.hands[hand] = makeRow(window, handNames[hand], kHandRows[hand]);
        for (PictureBox* card : c.hands[hand])
            card->setBackgroundColour(kFeltGreen);
    }

    c.cmdMaxBet =
        makeCommandButton(window, "cmdMaxBet", "&Max Bet", twipsRect(5310, 8615, 1335, 375));
    c.cmdDeal = makeCommandButton(window, "cmdDeal", "&Deal", twipsRect(6840, 8615, 1335, 375));
    c.cmdBetOne =
        makeCommandButton(window, "cmdBetOne", "&Bet One", twipsRect(3900, 8615, 1215, 375));
    c.cmdCashOut =
        makeCommandButton(window, "cmdCashOut", "&Cash Out", twipsRect(240, 8615, 1095, 375));

    const QPixmap bannerPlaceholder = loadPicture("Interface/banner-placeholder.gif");
    const char* resultNames[kHandCount] = {"hand1Results", "hand2Results", "hand3Results"};
    for (int hand = 0; hand < kHandCount; ++hand) {
        PictureBox* banner =
            makePictureBox(window, resultNames[hand],
                           twipsRect(kResultLeft, kResultTops[hand], kResultWidth, kResultHeight));
        banner->setBackgroundColour(window->palette().color(QPalette::Base));
        banner->setAutoSize(true);
        banner->setPicture(bannerPlaceholder);
        banner->hide();
        c.handResults[hand] = banner;
    }

    c.cmdAbout = makeCommandButton(window, "cmdAbout", "&About", twipsRect(2640, 8615, 1095, 375));
    c.cmdReset =
        makeCommandButton(window, "cmdReset", "&Reset Balance", twipsRect(10560, 7920, 1455, 375));

    c.picPayTable = makePictureBox(window, "picPayTable", twipsRect(9240, 360, 2805, 5400));
    c.picPayTable->setBackgroundColour(kFeltGreen);
    c.picPayTable->setAutoSize(true);
    c.picPayTable->setPicture(loadPicture("Interface/paytable-placeholder.gif"));

    c.cmdSpeed =
        makeCommandButton(window, "cmdSpeed", "Speed >>>", twipsRect(1440, 8615, 1095, 375));
    c.cmdTest = makeCommandButton(window, "cmdTest", "Test", twipsRect(9480, 9240, 1815, 615));
    c.cboPlaySounds = makeSoundList(window);

    for (int i = 0; i < kGameButtonCount; ++i) {
        const GameButtonNames& names = kGameButtonNames[i];
        PictureBox* button = makePictureBox(
            window, QString::fromUtf8(names.control.data(), names.control.size()),
            twipsRect(kGameButtonLefts[i], kGameButtonTop, kGameButtonWidth, kGameButtonHeight));
        button->setBackgroundColour(kDarkGrey);
        button->setAutoSize(true);
        button->setPicture(loadPicture("buttons/" + std::string(names.picture) + ".gif"));
        c.gameButtons[i] = button;
    }

    c.picHold = makeRow(window, "picHold", kHoldMarkerRow);
    setRowPicture(c.picHold, loadPicture("Interface/holdmarker.gif"));

    c.cmdHold = makeRow(window, "cmdHold", kHoldButtonRow);
    for (PictureBox* button : c.cmdHold)
        button->setAutoSize(true);
    setRowPicture(c.cmdHold, loadPicture("buttons/holdbutton-up.gif"));

    // Keyboard order: the command buttons along the bottom, then the sound list and Reset Balance
    // on the right, then the Test button below the window's edge.
    QWidget* const tabOrder[] = {c.cmdBetOne, c.cmdMaxBet,     c.cmdDeal,  c.cmdCashOut, c.cmdSpeed,
                                 c.cmdAbout,  c.cboPlaySounds, c.cmdReset, c.cmdTest};
    for (size_t i = 1; i < std::size(tabOrder); ++i) {
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    }
    return c;
}
