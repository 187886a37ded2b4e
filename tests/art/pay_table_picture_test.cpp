#include "art/pay_table_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <optional>
#include <span>
#include <string>

#include "art/pay_table_art.h"
#include "core/picture_catalog.h"
#include "eval/hand_names.h"
#include "pay/pay_tables.h"

namespace {

QImage rgb(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage generatedPicture(const GameInfo& game, int bet) {
    const std::string file =
        picture_catalog::payTablePicture(picture_catalog::payTableFolder(game), bet);
    return QImage(QString::fromStdString(std::string(KELVORY_ASSET_DIR "/") + file));
}

// The smallest rectangle holding every pixel in which the pictures differ; empty when they are
// equal.
QRect differences(const QImage& a, const QImage& b) {
    const QImage left = rgb(a);
    const QImage right = rgb(b);
    QRect box;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            if (left.pixel(x, y) != right.pixel(x, y))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// The band of the picture in which a row of a table with rowCount rows is lettered.
QRect rowBand(size_t row, size_t rowCount) {
    const qreal height = kPayTableRows.height() / qreal(rowCount);
    const qreal top = kPayTableRows.top() + height * qreal(row);
    return QRectF(0, top, kPayTableSize.width(), height).toAlignedRect();
}

const GameInfo& game(int32_t variant) {
    return *findGame(variant);
}

size_t rowOf(const GameInfo& rules, HandRank hand) {
    const std::span<const PayLine> rows = standardPayTable(rules.variant);
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].hand == hand)
            return row;
    }
    throw std::logic_error("no such row");
}

PayTable changed(const GameInfo& rules, std::string name, std::optional<size_t> row = {},
                 int32_t amount = 0, std::optional<int32_t> royalAtFive = {}) {
    PayTableDraft draft = PayTable::standard(rules).draft();
    draft.name = std::move(name);
    if (row)
        draft.perCredit[*row] = amount;
    draft.royalAtFive = royalAtFive;
    return PayTable(rules, draft);
}

TEST(PayTablePicture, StandardTableLooksExactlyAsTheGeneratedFile) {
    for (const GameInfo& rules : kGames) {
        for (int bet = 1; bet <= kMaxBetPerHand; ++bet) {
            SCOPED_TRACE(std::string(rules.name) + " at bet " + std::to_string(bet));
            const QImage file = generatedPicture(rules, bet);
            ASSERT_FALSE(file.isNull());
            const QImage drawn = drawPayTablePicture(PayTable::standard(rules), bet);
            ASSERT_EQ(drawn.size(), file.size());
            EXPECT_EQ(differences(drawn, file), QRect());
        }
    }
}

TEST(PayTablePicture, OwnNameChangesTheTitleAlone) {
    const GameInfo& jacks = game(kGameJacksOrBetter);
    const QImage standard = drawFullColourPayTable(PayTable::standard(jacks), 2);
    for (const std::string& name :
         {std::string("Corner bar 9/6"), std::string(kMaxPayTableNameLength, 'W')}) {
        SCOPED_TRACE(name);
        const QRect changes =
            differences(drawFullColourPayTable(changed(jacks, name), 2), standard);
        ASSERT_FALSE(changes.isEmpty());
        // Above the gold rule and inside the panel's border, however long the name.
        const QRect titleBand = QRect(0, 0, kPayTableSize.width(), int(kPayTableTitleBottom));
        EXPECT_TRUE(titleBand.adjusted(4, 4, -4, 0).contains(changes));
    }
}

// Two tables of one name that differ in one amount.
struct AmountCase {
    int32_t variant;
    HandRank hand;
    int32_t amount;
    int bet;
};

TEST(PayTablePicture, OwnAmountChangesItsRowsAmountAlone) {
    const AmountCase cases[] = {
        {kGameJacksOrBetter, HandRank::fullHouse, 8, 1},
        {kGameJacksOrBetter, HandRank::flush, 5, 5},
        {kGameDeucesWild, HandRank::fourDeuces, 250, 3},
        {kGameDoubleJokerPoker, HandRank::twoPair, 0, 4},
    };
    for (const AmountCase& c : cases) {
        const GameInfo& rules = game(c.variant);
        const size_t row = rowOf(rules, c.hand);
        SCOPED_TRACE(std::string(rules.name) + ", " + std::string(handName(c.hand)));
        const QImage own = drawFullColourPayTable(changed(rules, "Mine"), c.bet);
        const QImage other = drawFullColourPayTable(changed(rules, "Mine", row, c.amount), c.bet);
        const QRect changes = differences(own, other);
        ASSERT_FALSE(changes.isEmpty());
        EXPECT_TRUE(rowBand(row, standardPayTable(c.variant).size()).contains(changes));
        EXPECT_GT(changes.left(), kPayTableSize.width() / 2) << "not in the amount column";
    }
}

TEST(PayTablePicture, RoyalsOwnAmountShowsAtFiveCreditsOnly) {
    for (const int32_t variant : {kGameJacksOrBetter, kGameDeucesAndJoker}) {
        const GameInfo& rules = game(variant);
        const size_t royal = indexOf(*PayTable::standard(rules).royalRow());
        const int32_t atFive = PayTable::standard(rules).perCredit()[royal] + 200;
        const PayTable plain = changed(rules, "Casino");
        const PayTable bonus = changed(rules, "Casino", {}, 0, atFive);
        for (int bet = 1; bet <= kMaxBetPerHand; ++bet) {
            SCOPED_TRACE(std::string(rules.name) + " at bet " + std::to_string(bet));
            const QRect changes =
                differences(drawFullColourPayTable(plain, bet), drawFullColourPayTable(bonus, bet));
            if (bet < kMaxBetPerHand) {
                EXPECT_EQ(changes, QRect());
            } else {
                ASSERT_FALSE(changes.isEmpty());
                EXPECT_TRUE(rowBand(royal, standardPayTable(variant).size()).contains(changes));
            }
        }
    }
}

}  // namespace
