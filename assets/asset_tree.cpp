#include "assets/asset_tree.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>

#include "assets/banner_art.h"
#include "assets/button_art.h"
#include "assets/card_faces.h"
#include "assets/card_specials.h"
#include "assets/gif_writer.h"
#include "assets/interface_art.h"
#include "assets/pay_table_art.h"
#include "assets/sound_designs.h"
#include "assets/table_background_art.h"
#include "assets/wav_writer.h"
#include "core/constants.h"
#include "core/games.h"
#include "eval/hand_names.h"
#include "pay/pay_tables.h"
#include "sound/sound_catalog.h"

namespace fs = std::filesystem;

namespace {

constexpr int kSampleRate = 22050;
constexpr int kHighestBet = 5;

fs::path makeFolder(const fs::path& folder) {
    fs::create_directories(folder);
    return folder;
}

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

fs::path gifName(const std::string& baseName) {
    return fs::path(baseName + ".gif");
}

// Every card by the name the card table gives it, natural deuces and the jokers included; then
// the deuces again under their wild names.
void writeCards(const fs::path& folder) {
    buildCardTable();
    for (const cCard& card : cardTable) {
        const int value = card.getValue();
        const QImage face = card.getSuit() == kJokerSuit
                                ? drawJoker(value == kWildValue ? Joker::Black : Joker::Red)
                                : drawNaturalCard(value, Suit(card.getSuit()));
        writeGif(face, folder / gifName(card.toString()));
    }
    for (int16_t code = kFirstDeuceCode; code <= kLastDeuceCode; ++code) {
        cCard wild = cardTable[code];
        wild.setValue(kWildValue);
        writeGif(drawWildDeuce(Suit(wild.getSuit())), folder / gifName(wild.toString()));
    }
    writeGif(drawCardBack(), folder / "back.gif");
}

void writeBanners(const fs::path& folder) {
    for (const std::string_view name : hand_names::kAllWinning) {
        writeGif(drawBanner(fromView(name)), folder / gifName(std::string(name)));
    }
}

struct GameButton {
    const char* fileName;
    QStringList lines;
};

void writeButtons(const fs::path& folder) {
    const GameButton buttons[] = {
        {"JacksOrBetter", {"JACKS OR", "BETTER"}}, {"TensOrBetter", {"TENS OR", "BETTER"}},
        {"BonusPoker", {"BONUS", "POKER"}},        {"2xBonusPoker", {"2x BONUS", "POKER"}},
        {"JokerPoker", {"JOKER", "POKER"}},        {"2xJokerPoker", {"2x JOKER", "POKER"}},
        {"DeucesWild", {"DEUCES", "WILD"}},        {"2sAndJokers", {"2s AND", "JOKER"}},
    };
    for (const GameButton& button : buttons) {
        const std::string name = button.fileName;
        writeGif(drawButton(kGameButtonSize, button.lines, ButtonLook::Up), folder / gifName(name));
        writeGif(drawButton(kGameButtonSize, button.lines, ButtonLook::Down),
                 folder / gifName(name + "-down"));
    }
    const QStringList hold{"HOLD"};
    writeGif(drawButton(kHoldButtonSize, hold, ButtonLook::Up), folder / "holdbutton-up.gif");
    writeGif(drawButton(kHoldButtonSize, hold, ButtonLook::Down), folder / "holdbutton-down.gif");
    writeGif(drawButton(kHoldButtonSize, hold, ButtonLook::Disabled),
             folder / "holdbutton-disabled.gif");
}

void writePayTables(const fs::path& folder) {
    for (const GameInfo& game : kGames) {
        const fs::path gameFolder = makeFolder(folder / std::string(game.payTableFolder));
        for (int bet = 1; bet <= kHighestBet; ++bet) {
            QList<PayLine> lines;
            for (const PayRow& row : payTableRows(game.variant)) {
                lines.append(
                    {fromView(row.handName).toUpper(), QString::number(row.perCredit * bet)});
            }
            const QImage table = drawPayTable(fromView(game.name).toUpper(),
                                              QStringLiteral("BET %1").arg(bet), lines);
            writeGif(table, gameFolder / (std::to_string(bet) + "pay.gif"));
        }
    }
}

void writeInterface(const fs::path& folder) {
    writeGif(drawTableBackground(), folder / "background.gif");
    writeGif(drawHoldMarker(), folder / "holdmarker.gif");
    writeGif(drawBanner(QStringLiteral("Kelvory Poker 2"), QSize(kBannerSize.width(), 56)),
             folder / "banner-placeholder.gif");
    writeGif(drawPayTable(QStringLiteral("KELVORY POKER 2"), QStringLiteral("PAY TABLE"), {}),
             folder / "paytable-placeholder.gif");
    writeGif(drawAboutLogo(), folder / "about-logo.gif");
    const fs::path icon = folder / "spade-icon.png";
    if (!drawSpadeIcon().save(QString::fromStdString(icon.string()), "PNG")) {
        throw std::runtime_error("cannot write " + icon.string());
    }
}

struct SoundSet {
    SoundFileRange files;
    SoundEvent event;
};

void writeSounds(const fs::path& folder) {
    const SoundSet sets[] = {
        {sound_catalog::kStartup, SoundEvent::Startup},
        {sound_catalog::kAbout, SoundEvent::About},
        {sound_catalog::kSuper, SoundEvent::Super},
        {sound_catalog::kBigWin, SoundEvent::BigWin},
        {sound_catalog::kSmallWin, SoundEvent::SmallWin},
        {sound_catalog::kNothing, SoundEvent::Nothing},
        {sound_catalog::kResetCredits, SoundEvent::ResetCredits},
        {sound_catalog::kQuitting, SoundEvent::Quitting},
    };
    for (const auto& [files, event] : sets) {
        const fs::path setFolder = makeFolder(folder / files.folder);
        for (int number = files.first; number <= files.last; ++number) {
            const auto samples = composeSound(event, number - files.first, kSampleRate);
            writeWav(samples, kSampleRate, setFolder / (std::to_string(number) + ".wav"));
        }
    }
}

}  // namespace

void writeAssetTree(const fs::path& root) {
    const fs::path cards = makeFolder(root / "Cards");
    writeCards(cards);
    writeBanners(cards);
    writeButtons(makeFolder(root / "buttons"));
    writePayTables(makeFolder(root / "PayTables"));
    writeInterface(makeFolder(root / "Interface"));
    writeSounds(makeFolder(root / "Sounds"));
}
