#include "pay/pay_table.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "eval/hand_names.h"
#include "pay/pay_tables.h"

namespace {

std::optional<size_t> royalRowOf(std::span<const PayLine> rows) {
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].hand == HandRank::royalFlush || rows[row].hand == HandRank::naturalRoyalFlush)
            return row;
    }
    return std::nullopt;
}

std::string amountProblem(std::string_view row, int32_t amount) {
    if (amount >= 0 && amount <= kMaxRowAmount)
        return {};
    return std::string(row) + ": " + std::to_string(amount) + " is outside 0 to " +
           std::to_string(kMaxRowAmount);
}

// Characters of UTF-8 text: every byte but the continuation bytes starts one.
size_t characterCount(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(
        text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }));
}

std::optional<std::string> nameProblem(std::string_view name) {
    if (name.empty())
        return "the table has no name";
    if (characterCount(name) > kMaxPayTableNameLength) {
        return "the name '" + std::string(name) + "' is longer than " +
               std::to_string(kMaxPayTableNameLength) + " characters";
    }
    if (std::ranges::any_of(name, [](char byte) {
            const auto code = static_cast<unsigned char>(byte);
            return code < 0x20 || code == 0x7f;
        }))
        return "the name holds a control character";
    if (name.front() == ' ' || name.back() == ' ')
        return "the name '" + std::string(name) + "' starts or ends with a space";
    return std::nullopt;
}

// The rows as the player reads them at one bet: the royal's name says when it is paid at five
// credits.
class RowLabels {
public:
    RowLabels(std::span<const PayLine> rows, std::optional<size_t> royalAtFive)
        : m_rows(rows), m_royalAtFive(royalAtFive) {}

    std::string operator()(size_t row) const {
        std::string label(handName(m_rows[row].hand));
        if (row == m_royalAtFive)
            label += " at five credits";
        return label;
    }

private:
    std::span<const PayLine> m_rows;
    std::optional<size_t> m_royalAtFive;
};

// A row that the standard table pays more than another but the amounts pay less.
std::optional<std::string> orderProblem(std::span<const PayLine> standard,
                                        std::span<const int32_t> amounts, const RowLabels& label) {
    for (size_t higher = 0; higher < standard.size(); ++higher) {
        for (size_t lower = 0; lower < standard.size(); ++lower) {
            if (standard[higher].perCredit > standard[lower].perCredit &&
                amounts[higher] < amounts[lower]) {
                return label(higher) + " pays " + std::to_string(amounts[higher]) + ", less than " +
                       label(lower) + " (" + std::to_string(amounts[lower]) +
                       "), which the standard table pays less";
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> royalAtFiveProblem(std::span<const PayLine> standard,
                                              std::span<const int32_t> amounts,
                                              std::optional<size_t> royal, int32_t atFive) {
    if (!royal)
        return "the game has no royal flush row to pay at five credits";
    const RowLabels label(standard, royal);
    std::string problem = amountProblem(label(*royal), atFive);
    if (!problem.empty())
        return problem;
    if (atFive < amounts[*royal]) {
        return label(*royal) + ": " + std::to_string(atFive) + " is less than its " +
               std::to_string(amounts[*royal]) + " at one to four credits";
    }
    std::vector<int32_t> atFiveCredits(amounts.begin(), amounts.end());
    atFiveCredits[*royal] = atFive;
    return orderProblem(standard, atFiveCredits, label);
}

}  // namespace

std::optional<int32_t> parseAmount(std::string_view text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::optional<std::string> payTableProblem(const GameInfo& rules, const PayTableDraft& draft) {
    const std::span<const PayLine> standard = standardPayTable(rules.variant);
    if (standard.empty())
        return "not one of the eight games";
    if (std::optional<std::string> problem = nameProblem(draft.name))
        return problem;
    const std::span<const int32_t> amounts = draft.perCredit;
    if (amounts.size() != standard.size()) {
        return "needs " + std::to_string(standard.size()) + " amounts, one per row of " +
               std::string(rules.name) + ", got " + std::to_string(amounts.size());
    }
    const RowLabels label(standard, std::nullopt);
    for (size_t row = 0; row < amounts.size(); ++row) {
        std::string problem = amountProblem(label(row), amounts[row]);
        if (!problem.empty())
            return problem;
    }
    if (std::ranges::all_of(amounts, [](int32_t amount) { return amount == 0; }))
        return "every row pays 0; at least one must pay";
    if (std::optional<std::string> problem = orderProblem(standard, amounts, label))
        return problem;
    if (draft.royalAtFive)
        return royalAtFiveProblem(standard, amounts, royalRowOf(standard), *draft.royalAtFive);
    return std::nullopt;
}

PayTable PayTable::standard(const GameInfo& rules) {
    PayTableDraft draft{std::string(kStandardPayTableName), {}, std::nullopt};
    for (const PayLine& row : standardPayTable(rules.variant))
        draft.perCredit.push_back(row.perCredit);
    return PayTable(rules, std::move(draft));
}

PayTable::PayTable(const GameInfo& rules, PayTableDraft draft) : m_info(&rules) {
    if (std::optional<std::string> problem = payTableProblem(rules, draft))
        throw std::invalid_argument(*problem);
    m_name = std::move(draft.name);
    m_perCredit = std::move(draft.perCredit);
    if (const std::optional<size_t> royal = royalRowOf(standardPayTable(rules.variant))) {
        m_royalRow = PayClass(*royal);
        m_royalAtFive = draft.royalAtFive.value_or(m_perCredit[*royal]);
    }
}

bool PayTable::hasRoyalBonus() const {
    return m_royalRow && m_royalAtFive != m_perCredit[indexOf(*m_royalRow)];
}

PayTableDraft PayTable::draft() const {
    return {m_name, m_perCredit, hasRoyalBonus() ? std::optional(m_royalAtFive) : std::nullopt};
}

int32_t PayTable::perCredit(PayClass payClass, int bet) const {
    if (indexOf(payClass) >= m_perCredit.size())
        return 0;
    if (bet == kMaxBetPerHand && payClass == m_royalRow)
        return m_royalAtFive;
    return m_perCredit[indexOf(payClass)];
}

Game PayTable::gameAt(int bet) const {
    if (bet < 1 || bet > kMaxBetPerHand)
        throw std::invalid_argument("a bet is 1 to 5 credits");
    const std::span<const PayLine> standard = standardPayTable(m_info->variant);
    std::vector<PayLine> rows(standard.begin(), standard.end());
    for (size_t row = 0; row < rows.size(); ++row)
        rows[row].perCredit = perCredit(PayClass(row), bet);
    return Game(*m_info, rows);
}

bool PayTable::isStandard() const {
    return *this == standard(*m_info);
}

bool PayTable::operator==(const PayTable& other) const {
    return m_info == other.m_info && m_name == other.m_name && m_perCredit == other.m_perCredit &&
           m_royalAtFive == other.m_royalAtFive;
}
