/*
 * Writes every generated picture and sound under a root folder: cards, banners, buttons, pay
 * tables, interface pictures, and then sound sets in a Sounds folder. Each picture's path comes
 * from picture_catalog, and pictureFile creates its parent folders before anything is written.
 * Pictures are GIFs except the table background (PPM) and the window icon (PNG), which go through
 * savePicture. Sounds are WAV files at kSampleRate.
 */
#include "assets/asset_tree.h"

#include <QImage>
#include <QImageWriter>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>

#include "art/pay_table_art.h"
#include "art/pay_table_picture.h"
#include "assets/banner_art.h"
#include "assets/button_art.h"
#include "assets/card_faces.h"
#include "assets/card_specials.h"
#include "assets/gif_writer.h"
#include "assets/interface_art.h"
#include "assets/sound_designs.h"
#include "assets/table_background_art.h"
#include "assets/wav_writer.h"
#include "core/constants.h"
#include "core/game.h"
#include "core/picture_catalog.h"
#include "eval/hand_names.h"
#include "pay/pay_table.h"
#include "sound/sound_catalog.h"

namespace fs = std::filesystem;

namespace {

// The same rate is given to composeSound and to writeWav.
constexpr int kSampleRate = 22050;

// The file of a picture named in the catalog, in a folder that exists.
fs::path pictureFile(const fs::path& root, const std::string& picture) {
    const fs::path file = root / picture;
    // create_directories does nothing when the folder already exists, so calling it for every
    // picture is harmless.
    fs::create_directories(file.parent_path());
    return file;
}

fs::path makeFolder(const fs::path& folder) {
    fs::create_directories(folder);
    return folder;
}

// Every card by the name the card table gives it, natural deuces and the jokers included; then
// the deuces again under their wild names.
void writeCards(const fs::path& root) {
    const CardTable cards = makeCardTable();
    for (const cCard& card : cards) {
        const int value = card.getValue();
        // Cards of the joker suit are drawn as jokers: black when the value is kWildValue, red
        // otherwise.
        const QImage face = card.getSuit() == kJokerSuit
                                ? drawJoker(value == kWildValue ? Joker::Black : Joker::Red)
                                : drawNaturalCard(value, Suit(card.getSuit()));
        writeGif(face, pictureFile(root, picture_catalog::cardPicture(card)));
    }
    for (int16_t code = kFirstDeuceCode; code <= kLastDeuceCode; ++code) {
        // Each deuce is copied from the card table and given kWildValue, so the catalog names the
        // same suit under its wild name.
        cCard wild = cards[code];
        wild.setValue(kWildValue);
        writeGif(drawWildDeuce(Suit(wild.getSuit())),
                 pictureFile(root, picture_catalog::cardPicture(wild)));
    }
    writeGif(drawCardBack(), pictureFile(root, picture_catalog::cardBackPicture()));
}

// One banner for every winning hand an evaluator can name.
void writeBanners(const fs::path& root) {
    for (int rank = 0; rank < kHandRankCount; ++rank) {
        const std::string_view name = handName(HandRank(rank));
        // Ranks with an empty name get no banner.
        if (name.empty())
            continue;
        writeGif(drawBanner(QString::fromUtf8(name)),
                 pictureFile(root, picture_catalog::bannerPicture(name)));
    }
}

// The two lines of each game button's face, in the order of kGames.
const QStringList kGameButtonFaces[kGames.size()] = {
    {"JACKS OR", "BETTER"}, {"TENS OR", "BETTER"}, {"BONUS", "POKER"}, {"2x BONUS", "POKER"},
    {"JOKER", "POKER"},     {"2x JOKER", "POKER"}, {"DEUCES", "WILD"}, {"2s AND", "JOKER"},
};

void writeButtons(const fs::path& root) {
    using picture_catalog::GameButtonLook;
    using picture_catalog::HoldButtonLook;
    // Both faces index kGameButtonFaces by the game's position, so that array must follow kGames
    // in order and length.
    for (size_t game = 0; game < kGames.size(); ++game) {
        const QStringList& face = kGameButtonFaces[game];
        writeGif(drawButton(kGameButtonSize, face, ButtonLook::Up),
                 pictureFile(root, picture_catalog::gameButtonPicture(kGames[game],
                                                                      GameButtonLook::normal)));
        writeGif(drawButton(kGameButtonSize, face, ButtonLook::Down),
                 pictureFile(root, picture_catalog::gameButtonPicture(kGames[game],
                                                                      GameButtonLook::pressed)));
    }
    const QStringList hold{"HOLD"};
    const std::pair<HoldButtonLook, ButtonLook> holdLooks[] = {
        {HoldButtonLook::up, ButtonLook::Up},
        {HoldButtonLook::down, ButtonLook::Down},
        {HoldButtonLook::disabled, ButtonLook::Disabled},
    };
    for (const auto& [name, look] : holdLooks) {
        writeGif(drawButton(kHoldButtonSize, hold, look),
                 pictureFile(root, picture_catalog::holdButtonPicture(name)));
    }
}

void writePayTables(const fs::path& root) {
    for (const GameInfo& game : kGames) {
        const PayTable table = PayTable::standard(game);
        const std::string folder = picture_catalog::payTableFolder(game);
        // One picture is written per bet, from 1 to kMaxBetPerHand, each from the game's standard
        // table.
        for (int bet = 1; bet <= kMaxBetPerHand; ++bet) {
            writeGif(drawPayTablePicture(table, bet),
                     pictureFile(root, picture_catalog::payTablePicture(folder, bet)));
        }
    }
}

// Writes a picture in a format Qt writes itself. The file is replaced, never rewritten in place:
// a running game paints the table's background from the mapping of its file, which must not
// shrink under it.
void savePicture(const QImage& image, const char* format, const fs::path& file) {
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open,
    // write or commit leaves the old file in place and throws.
    QSaveFile saved(QString::fromStdString(file.string()));
    if (!saved.open(QIODevice::WriteOnly) || !QImageWriter(&saved, format).write(image) ||
        !saved.commit()) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

void writeInterface(const fs::path& root) {
    using picture_catalog::InterfacePicture;
    const auto file = [&root](InterfacePicture picture) {
        return pictureFile(root, picture_catalog::interfacePicture(picture));
    };
    // The background is converted to RGB32 and saved as PPM. Like the PNG icon, it does not go
    // through writeGif.
    savePicture(drawTableBackground().convertToFormat(QImage::Format_RGB32), "PPM",
                file(InterfacePicture::tableBackground));
    writeGif(drawHoldMarker(), file(InterfacePicture::holdMarker));
    writeGif(drawBanner(QStringLiteral("Kelvory Poker 2"), QSize(kBannerSize.width(), 56)),
             file(InterfacePicture::bannerPlaceholder));
    // The placeholder card is a pay table with no rows: title and caption only.
    writeGif(drawPayTable(QStringLiteral("KELVORY POKER 2"), QStringLiteral("PAY TABLE"), {}),
             file(InterfacePicture::payTablePlaceholder));
    writeGif(drawAboutLogo(), file(InterfacePicture::aboutLogo));
    savePicture(drawSpadeIcon(), "PNG", file(InterfacePicture::windowIcon));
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
        // Files are numbered files.first to files.last, and composeSound gets the zero-based index
        // within the set. Example: a set starting at 3 writes 3.wav with index 0, then 4.wav with
        // index 1.
        for (int number = files.first; number <= files.last; ++number) {
            const auto samples = composeSound(event, number - files.first, kSampleRate);
            writeWav(samples, kSampleRate, setFolder / (std::to_string(number) + ".wav"));
        }
    }
}

}  // namespace

// The steps run in sequence and nothing here removes files, so a throw part way leaves the files
// already written in place.
void writeAssetTree(const fs::path& root) {
    writeCards(root);
    writeBanners(root);
    writeButtons(root);
    writePayTables(root);
    writeInterface(root);
    writeSounds(makeFolder(root / "Sounds"));
}
