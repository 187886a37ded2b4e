#include "analysis_fixture.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "analysis/parallel_for.h"
#include "eval/hand_evaluator.h"
#include "eval/hand_names.h"
#include "pay/cashier.h"
#include "pay/standard_games.h"

const GameTables& tablesOf(const GameInfo& game) {
    static std::map<int32_t, std::unique_ptr<GameTables>> built;
    std::unique_ptr<GameTables>& tables = built[game.variant];
    if (!tables)
        tables = std::make_unique<GameTables>(standardGame(game), defaultThreadCount());
    return *tables;
}

namespace {

__extension__ using Wide = __int128;

// Calls visit(cards) for every set of `count` cards from `deck`, ascending.
template <typename Visit>
void forEveryDraw(const std::vector<int16_t>& deck, int count, Visit&& visit) {
    std::vector<int16_t> drawn;
    const auto recurse = [&](auto&& self, size_t from) -> void {
        if (static_cast<int>(drawn.size()) == count) {
            visit(drawn);
            return;
        }
        for (size_t i = from; i < deck.size(); ++i) {
            drawn.push_back(deck[i]);
            self(self, i + 1);
            drawn.pop_back();
        }
    };
    recurse(recurse, 0);
}

}  // namespace

void forEveryFinalHand(const Game& game, const Deal& dealt, uint8_t heldMask,
                       const std::function<void(PayClass)>& visit) {
    cHandEvaluator evaluator;
    evaluator.HE_Initialize();
    std::vector<int16_t> deck;
    for (int16_t code = 0; code <= game.deckMax(); ++code) {
        if (std::find(dealt.begin(), dealt.end(), code) == dealt.end())
            deck.push_back(code);
    }
    std::vector<int16_t> kept;
    for (int position = 0; position < 5; ++position) {
        if (heldMask >> position & 1)
            kept.push_back(dealt[position]);
    }
    forEveryDraw(deck, 5 - static_cast<int>(kept.size()), [&](const std::vector<int16_t>& drawn) {
        std::array<int16_t, 5> hand{};
        std::copy(kept.begin(), kept.end(), hand.begin());
        std::copy(drawn.begin(), drawn.end(), hand.begin() + kept.size());
        visit(evaluator.evaluateHand(hand, game));
    });
}

std::vector<ReferenceHold> referenceHolds(const Game& game, const Deal& dealt) {
    const cCashier cashier;
    std::vector<ReferenceHold> holds;
    for (int mask = 0; mask < 32; ++mask) {
        ReferenceHold hold;
        hold.heldMask = static_cast<uint8_t>(mask);
        forEveryFinalHand(game, dealt, hold.heldMask, [&](PayClass payClass) {
            hold.totalPay += cashier.payout(payClass, 1, game);
            ++hold.drawCount;
            ++hold.outcomes[handName(game.handOf(payClass))];
        });
        holds.push_back(hold);
    }
    std::sort(holds.begin(), holds.end(), [](const ReferenceHold& a, const ReferenceHold& b) {
        const Wide left = static_cast<Wide>(a.totalPay) * b.drawCount;
        const Wide right = static_cast<Wide>(b.totalPay) * a.drawCount;
        if (left != right)
            return left > right;
        const int keptA = std::popcount(a.heldMask);
        const int keptB = std::popcount(b.heldMask);
        return keptA != keptB ? keptA < keptB : a.heldMask < b.heldMask;
    });
    return holds;
}
