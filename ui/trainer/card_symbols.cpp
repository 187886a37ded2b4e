#include "ui/trainer/card_symbols.h"

#include <QPainter>
#include <QRectF>

#include "core/card_codes.h"
#include "ui/trainer/trainer_style.h"

namespace {

const QColor kFaceBorder(96, 96, 96);
const QColor kEmptyPlace(70, 82, 150);
constexpr qreal kGap = 3;
constexpr qreal kTallFaceFrom = 36;  // boxes at least this high get rank over suit

QString rankText(int16_t value) {
    switch (value) {
        case kAce:
            return "A";
        case kJack:
            return "J";
        case kQueen:
            return "Q";
        case kKing:
            return "K";
        default:
            return QString::number(value);
    }
}

QString suitText(int16_t suit) {
    switch (suit) {
        case kSpades:
            return "♠";
        case kHearts:
            return "♥";
        case kDiamonds:
            return "♦";
        case kClubs:
            return "♣";
        default:
            return "★";
    }
}

QFont faceFont(qreal pixelSize) {
    return trainer_style::font(qMax(6, qRound(pixelSize)), true);
}

}  // namespace

void paintCardFace(QPainter& painter, const QRectF& face, const CardSymbol& card) {
    const bool tall = face.height() >= kTallFaceFrom;
    painter.setPen(QPen(kFaceBorder, 1));
    painter.setBrush(card.wild ? trainer_style::kWildCard : trainer_style::kWhite);
    const qreal radius = face.height() * (tall ? 0.1 : 0.18);
    painter.drawRoundedRect(face.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    painter.setPen(card.red ? trainer_style::kSuitRed : Qt::black);
    if (card.rank.isEmpty()) {  // a joker: its star alone
        painter.setFont(faceFont(face.height() * (tall ? 0.5 : 0.7)));
        painter.drawText(face, Qt::AlignCenter, card.suit);
    } else if (tall) {
        const QRectF top(face.left(), face.top() + face.height() * 0.06, face.width(),
                         face.height() * 0.44);
        const QRectF bottom(face.left(), top.bottom(), face.width(), face.height() * 0.46);
        painter.setFont(faceFont(face.height() * 0.36));
        painter.drawText(top, Qt::AlignCenter, card.rank);
        painter.setFont(faceFont(face.height() * 0.42));
        painter.drawText(bottom, Qt::AlignCenter, card.suit);
    } else {
        painter.setFont(faceFont(face.height() * 0.62));
        painter.drawText(face, Qt::AlignCenter, card.rank + card.suit);
    }
}

QString CardSymbol::text() const {
    if (rank.isEmpty())
        return "Joker";
    return rank + suit + (wild ? " wild" : "");
}

CardSymbol cardSymbol(int16_t code, const GameInfo& game) {
    CardSymbol symbol;
    symbol.suit = suitText(suitOf(code));
    if (isJoker(code)) {
        symbol.wild = true;
        return symbol;
    }
    symbol.rank = rankText(rankOf(code));
    symbol.red = suitOf(code) == kHearts || suitOf(code) == kDiamonds;
    symbol.wild = isWild(code, game);
    return symbol;
}

QString heldCardsText(const std::array<int16_t, 5>& dealt, uint8_t heldMask, const GameInfo& game) {
    QStringList held;
    for (size_t position = 0; position < dealt.size(); ++position) {
        if (heldMask & (1u << position))
            held << cardSymbol(dealt[position], game).text();
    }
    return held.isEmpty() ? QString("nothing") : held.join(' ');
}

qreal naturalHoldWidth(qreal faceHeight) {
    const qreal faceWidth = faceHeight >= kTallFaceFrom ? faceHeight * 0.72 : faceHeight * 1.5;
    return 5 * faceWidth + 4 * kGap;
}

void paintHold(QPainter& painter, const QRectF& box, const std::array<int16_t, 5>& dealt,
               uint8_t heldMask, const GameInfo& game, DiscardLook discardLook) {
    const qreal places = static_cast<qreal>(dealt.size());
    const qreal height = box.height();
    const qreal width =
        (qMin(box.width(), naturalHoldWidth(height)) - kGap * (places - 1)) / places;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (size_t position = 0; position < dealt.size(); ++position) {
        const QRectF face(box.left() + position * (width + kGap), box.top(), width, height);
        if (heldMask & (1u << position)) {
            paintCardFace(painter, face, cardSymbol(dealt[position], game));
        } else if (discardLook == DiscardLook::faded) {
            painter.setOpacity(0.3);
            paintCardFace(painter, face, cardSymbol(dealt[position], game));
            painter.setOpacity(1);
        } else {
            painter.setPen(QPen(kEmptyPlace, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(face.adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        }
    }
    painter.restore();
}
