#include "control/settings/pay_table_file.h"

#include <algorithm>
#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "eval/hand_names.h"

namespace {

using boost::property_tree::ptree;

constexpr std::string_view kTableSection = "Pay table";
constexpr std::string_view kGameKey = "Game";
constexpr std::string_view kNameKey = "Name";
constexpr std::string_view kPerCreditSection = "Per credit";
constexpr std::string_view kAtFiveSection = "Per credit at five credits";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string inQuotes(std::string_view text) {
    return "'" + std::string(text) + "'";
}

std::string sectionName(std::string_view section) {
    return "[" + std::string(section) + "]";
}

ptree readIni(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    std::istringstream stream{std::string(text)};
    ptree tree;
    try {
        boost::property_tree::ini_parser::read_ini(stream, tree);
    } catch (const boost::property_tree::ini_parser_error& e) {
        throw PayTableFileError("line " + std::to_string(e.line()) + ": " + e.message());
    }
    return tree;
}

// The section of that name; nothing when the file has none.
const ptree* sectionOf(const ptree& tree, std::string_view section) {
    const auto found = tree.find(std::string(section));
    return found == tree.not_found() ? nullptr : &found->second;
}

void checkSectionNames(const ptree& tree) {
    for (const auto& [name, section] : tree) {
        if (section.empty()) {
            throw PayTableFileError("the key " + inQuotes(name) + " stands before every section");
        }
        if (name != kTableSection && name != kPerCreditSection && name != kAtFiveSection)
            throw PayTableFileError("unknown section " + sectionName(name));
    }
}

std::string valueOf(const ptree& section, std::string_view key) {
    const auto found = section.find(std::string(key));
    if (found == section.not_found()) {
        throw PayTableFileError(sectionName(kTableSection) + " has no " + std::string(key));
    }
    return found->second.data();
}

const GameInfo& gameOf(const ptree& table) {
    for (const auto& [key, value] : table) {
        if (key != kGameKey && key != kNameKey) {
            throw PayTableFileError("unknown key " + inQuotes(key) + " in " +
                                    sectionName(kTableSection));
        }
    }
    const std::string code = valueOf(table, kGameKey);
    const std::optional<int32_t> variant = parseAmount(code);
    const GameInfo* game = variant ? findGame(*variant) : nullptr;
    if (game == nullptr)
        throw PayTableFileError("unknown game " + inQuotes(code) + " (games are 333 to 340)");
    return *game;
}

// The row's amount as the file gives it; the table's rules check its range.
int32_t amountOf(std::string_view row, const std::string& text) {
    const std::optional<int32_t> amount = parseAmount(text);
    if (!amount)
        throw PayTableFileError(std::string(row) + ": " + inQuotes(text) +
                                " is not a whole number");
    return *amount;
}

bool namesARow(const Game& game, std::string_view name) {
    return std::ranges::any_of(game.rows(),
                               [&](const PayLine& row) { return handName(row.hand) == name; });
}

// The amounts of the game's rows, each named once in the section.
std::vector<int32_t> perCreditOf(const ptree& section, const Game& game) {
    for (const auto& [key, value] : section) {
        if (!namesARow(game, key)) {
            throw PayTableFileError("unknown row " + inQuotes(key) + " for " +
                                    std::string(game.name()));
        }
    }
    std::vector<int32_t> amounts;
    for (const PayLine& row : game.rows()) {
        const std::string_view name = handName(row.hand);
        const auto found = section.find(std::string(name));
        if (found == section.not_found()) {
            throw PayTableFileError(sectionName(kPerCreditSection) + " has no amount for " +
                                    std::string(name));
        }
        amounts.push_back(amountOf(name, found->second.data()));
    }
    return amounts;
}

std::optional<int32_t> royalAtFiveOf(const ptree* section, const PayTable& rows) {
    if (section == nullptr)
        return std::nullopt;
    const Game game = rows.gameAt(1);
    const std::string_view royal = rows.royalRow() ? handName(game.handOf(*rows.royalRow())) : "";
    for (const auto& [key, value] : *section) {
        if (key != royal) {
            throw PayTableFileError(sectionName(kAtFiveSection) + " holds " + inQuotes(key) +
                                    "; only " + std::string(royal) +
                                    " may pay otherwise at five credits");
        }
    }
    return amountOf(royal, section->begin()->second.data());
}

}  // namespace

PayTable parsePayTable(std::string_view text) {
    const ptree tree = readIni(text);
    checkSectionNames(tree);
    const ptree* table = sectionOf(tree, kTableSection);
    if (table == nullptr)
        throw PayTableFileError("the file has no " + sectionName(kTableSection) + " section");
    const GameInfo& rules = gameOf(*table);
    PayTableDraft draft{valueOf(*table, kNameKey), {}, std::nullopt};
    const ptree* perCredit = sectionOf(tree, kPerCreditSection);
    if (perCredit == nullptr)
        throw PayTableFileError("the file has no " + sectionName(kPerCreditSection) + " section");
    const PayTable standard = PayTable::standard(rules);
    draft.perCredit = perCreditOf(*perCredit, standard.gameAt(1));
    draft.royalAtFive = royalAtFiveOf(sectionOf(tree, kAtFiveSection), standard);
    try {
        return PayTable(rules, std::move(draft));
    } catch (const std::invalid_argument& e) {
        throw PayTableFileError(e.what());
    }
}

std::string payTableText(const PayTable& table) {
    std::ostringstream text;
    text << "; A pay table of Kelvory Poker 2: what each row pays per credit bet, a whole number\n"
         << "; from 0 to " << kMaxRowAmount << ".\n"
         << sectionName(kTableSection) << '\n'
         << kGameKey << '=' << table.info().variant << '\n'
         << kNameKey << '=' << table.name() << "\n\n"
         << sectionName(kPerCreditSection) << '\n';
    const Game game = table.gameAt(1);
    for (const PayLine& row : game.rows())
        text << handName(row.hand) << '=' << row.perCredit << '\n';
    if (table.hasRoyalBonus()) {
        text << '\n'
             << sectionName(kAtFiveSection) << '\n'
             << handName(game.handOf(*table.royalRow())) << '=' << table.royalAtFive() << '\n';
    }
    return text.str();
}

PayTable readPayTableFile(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error))
        throw PayTableFileError("a folder, not a file");
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        throw PayTableFileError(std::string("cannot open: ") + std::strerror(errno));
    std::string text(kMaxPayTableFileBytes + 1, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (stream.bad() || (!stream && !stream.eof()))
        throw PayTableFileError(std::string("cannot read: ") + std::strerror(errno));
    text.resize(static_cast<size_t>(stream.gcount()));
    if (text.size() > kMaxPayTableFileBytes) {
        throw PayTableFileError("larger than " + std::to_string(kMaxPayTableFileBytes / 1024) +
                                " KiB, which no pay table is");
    }
    return parsePayTable(text);
}
