/*
 * Builds a pay-table picture from a PayTable. Its rows follow the variant's standard table in
 * order, and each amount is the per-credit pay times the bet. The title and caption depend on
 * whether the table equals the game's standard one, and the drawing can then be reduced to 256
 * colours.
 */
#include "art/pay_table_picture.h"

#include <QList>
#include <QString>
#include <span>
#include <stdexcept>

#include "art/palette_quantizer.h"
#include "art/pay_table_art.h"
#include "eval/hand_names.h"
#include "pay/pay_tables.h"

namespace {

QString capitals(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size())).toUpper();
}

QList<PayTableLine> linesAt(const PayTable& table, int bet) {
    const std::span<const PayLine> rows = standardPayTable(table.info().variant);
    QList<PayTableLine> lines;
    for (size_t row = 0; row < rows.size(); ++row) {
        // The pay is widened to 64 bits before multiplying. Example: a row paying 50 per credit at
        // a bet of 3 shows 150.
        const int64_t amount = int64_t(table.perCredit(PayClass(row), bet)) * bet;
        lines.append({capitals(handName(rows[row].hand)), QString::number(amount)});
    }
    return lines;
}

}  // namespace

QImage drawFullColourPayTable(const PayTable& table, int bet) {
    if (bet < 1 || bet > kMaxBetPerHand)
        throw std::invalid_argument("a bet is 1 to 5 credits");
    const QString game = capitals(table.info().name);
    const QString betCaption = QStringLiteral("BET %1").arg(bet);
    const bool standard = table == PayTable::standard(table.info());
    const QString title = standard ? game : QString::fromStdString(table.name());
    const QString caption = standard ? betCaption : game + QStringLiteral(" \u00b7 ") + betCaption;
    return drawPayTable(title, caption, linesAt(table, bet));
}

QImage drawPayTablePicture(const PayTable& table, int bet) {
    return toIndexed256(drawFullColourPayTable(table, bet));
}
