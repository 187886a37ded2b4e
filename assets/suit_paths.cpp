#include "assets/suit_paths.h"

#include <QTransform>

namespace {

// Each symbol is designed in a 100 x 100 square; suitPath scales it to its ink.

QPainterPath heart() {
    QPainterPath path;
    path.moveTo(50, 96);
    path.cubicTo(38, 80, 3, 62, 3, 32);
    path.cubicTo(3, 12, 16, 3, 29, 3);
    path.cubicTo(40, 3, 48, 11, 50, 21);
    path.cubicTo(52, 11, 60, 3, 71, 3);
    path.cubicTo(84, 3, 97, 12, 97, 32);
    path.cubicTo(97, 62, 62, 80, 50, 96);
    path.closeSubpath();
    return path;
}

QPainterPath diamond() {
    QPainterPath path;
    path.moveTo(50, 0);
    path.quadTo(66, 30, 88, 50);
    path.quadTo(66, 70, 50, 100);
    path.quadTo(34, 70, 12, 50);
    path.quadTo(34, 30, 50, 0);
    path.closeSubpath();
    return path;
}

// The flared stem under the spade and the club.
QPainterPath stem() {
    QPainterPath path;
    path.moveTo(47, 62);
    path.cubicTo(47, 80, 42, 92, 30, 99);
    path.lineTo(70, 99);
    path.cubicTo(58, 92, 53, 80, 53, 62);
    path.closeSubpath();
    return path;
}

QPainterPath spade() {
    QPainterPath path;
    path.moveTo(50, 1);
    path.cubicTo(38, 20, 3, 36, 3, 58);
    path.cubicTo(3, 73, 14, 81, 26, 81);
    path.cubicTo(36, 81, 44, 76, 50, 68);
    path.cubicTo(56, 76, 64, 81, 74, 81);
    path.cubicTo(86, 81, 97, 73, 97, 58);
    path.cubicTo(97, 36, 62, 20, 50, 1);
    path.closeSubpath();
    return path.united(stem());
}

QPainterPath club() {
    QPainterPath path;
    path.addEllipse(QPointF(50, 25), 22, 22);
    QPainterPath left;
    left.addEllipse(QPointF(26, 58), 22, 22);
    QPainterPath right;
    right.addEllipse(QPointF(74, 58), 22, 22);
    QPainterPath middle;
    middle.addPolygon(QPolygonF({QPointF(50, 30), QPointF(32, 62), QPointF(68, 62)}));
    middle.closeSubpath();
    return path.united(left).united(right).united(middle).united(stem());
}

QPainterPath designPath(Suit suit) {
    switch (suit) {
        case Suit::Spades:
            return spade();
        case Suit::Hearts:
            return heart();
        case Suit::Diamonds:
            return diamond();
        case Suit::Clubs:
            return club();
    }
    return {};
}

}  // namespace

QPainterPath suitPath(Suit suit, const QRectF& box) {
    const QPainterPath design = designPath(suit);
    const QRectF ink = design.boundingRect();
    const qreal scale = qMin(box.width() / ink.width(), box.height() / ink.height());
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    transform.translate(-ink.center().x(), -ink.center().y());
    return transform.map(design);
}

bool isRedSuit(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds;
}
