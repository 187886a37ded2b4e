#include "pay/pay_table_variants.h"

#include <array>
#include <string>
#include <string_view>

namespace {

struct Variant {
    int32_t game;
    std::string_view name;
    std::vector<int32_t> perCredit;  // in the game's row order, the royal at 800
};

// Jacks or Better and Bonus Poker by full house / flush, Double Bonus Poker likewise with its
// straight at 5; Deuces Wild by the names its tables go by, Joker Poker by four of a kind / full
// house / flush.
const std::array kVariants{
    Variant{kGameJacksOrBetter, "9/6", {800, 50, 25, 9, 6, 4, 3, 2, 1}},
    Variant{kGameJacksOrBetter, "8/6", {800, 50, 25, 8, 6, 4, 3, 2, 1}},
    Variant{kGameJacksOrBetter, "8/5", {800, 50, 25, 8, 5, 4, 3, 2, 1}},
    Variant{kGameJacksOrBetter, "7/5", {800, 50, 25, 7, 5, 4, 3, 2, 1}},
    Variant{kGameJacksOrBetter, "6/5", {800, 50, 25, 6, 5, 4, 3, 2, 1}},
    Variant{kGameBonusPoker, "8/5", {800, 50, 80, 40, 25, 8, 5, 4, 3, 2, 1}},
    Variant{kGameBonusPoker, "7/5", {800, 50, 80, 40, 25, 7, 5, 4, 3, 2, 1}},
    Variant{kGameBonusPoker, "6/5", {800, 50, 80, 40, 25, 6, 5, 4, 3, 2, 1}},
    Variant{kGameDoubleBonusPoker, "10/7", {800, 50, 160, 80, 50, 10, 7, 5, 3, 1, 1}},
    Variant{kGameDoubleBonusPoker, "9/7", {800, 50, 160, 80, 50, 9, 7, 5, 3, 1, 1}},
    Variant{kGameDoubleBonusPoker, "9/6", {800, 50, 160, 80, 50, 9, 6, 5, 3, 1, 1}},
    Variant{kGameJokerPoker, "20/7/5", {800, 200, 100, 50, 20, 7, 5, 3, 2, 1, 1}},
    Variant{kGameDeucesWild, "Full pay", {800, 200, 25, 15, 9, 5, 3, 2, 2, 1}},
    Variant{kGameDeucesWild, "Not So Ugly", {800, 200, 25, 16, 10, 4, 4, 3, 2, 1}},
    Variant{kGameDeucesWild, "Illinois", {800, 200, 25, 15, 9, 4, 4, 3, 2, 1}},
};

PayTable casinoForm(const PayTable& plain) {
    PayTableDraft draft = plain.draft();
    draft.name += " casino royal";
    draft.perCredit[indexOf(*plain.royalRow())] = kCasinoRoyalShortBet;
    draft.royalAtFive = kCasinoRoyalAtFive;
    return PayTable(plain.info(), std::move(draft));
}

}  // namespace

std::vector<PayTable> payTableVariants(const GameInfo& rules) {
    std::vector<PayTable> tables;
    for (const Variant& variant : kVariants) {
        if (variant.game != rules.variant)
            continue;
        const PayTable plain(rules, {std::string(variant.name), variant.perCredit, std::nullopt});
        tables.push_back(plain);
        tables.push_back(casinoForm(plain));
    }
    return tables;
}
