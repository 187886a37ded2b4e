#include "tools/pay_table_arguments.h"

#include <stdexcept>
#include <vector>

namespace {

// The name of every table given by its amounts.
constexpr std::string_view kCommandLineTable = "command line";

// A number outside 0..kMaxRowAmount is read, so that the table's rules name its row.
int32_t amountOf(std::string_view text, std::string_view option) {
    const std::optional<int32_t> amount = parseAmount(text);
    if (!amount) {
        throw std::invalid_argument("bad amount '" + std::string(text) + "' for " +
                                    std::string(option) + " (whole numbers 0 to " +
                                    std::to_string(kMaxRowAmount) + ")");
    }
    return *amount;
}

std::vector<int32_t> amountsOf(std::string_view list) {
    std::vector<int32_t> amounts;
    while (true) {
        const size_t comma = list.find(',');
        amounts.push_back(amountOf(list.substr(0, comma), "--pays"));
        if (comma == std::string_view::npos)
            return amounts;
        list.remove_prefix(comma + 1);
    }
}

}  // namespace

PayTable payTableOfAmounts(const GameInfo& game, const std::string& pays,
                           const std::optional<std::string>& royalAtFive) {
    PayTableDraft draft{std::string(kCommandLineTable), amountsOf(pays), std::nullopt};
    if (royalAtFive)
        draft.royalAtFive = amountOf(*royalAtFive, "--royal-at-five");
    if (const std::optional<std::string> problem = payTableProblem(game, draft))
        throw std::invalid_argument("bad pay table: " + *problem);
    return PayTable(game, std::move(draft));
}
