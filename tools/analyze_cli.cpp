#include "tools/analyze_cli.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>

#include "analysis/game_return.h"
#include "analysis/game_tables.h"
#include "analysis/hold_values.h"
#include "analysis/parallel_for.h"
#include "analysis/strategy/chart_cost.h"
#include "analysis/strategy/chart_generator.h"
#include "analysis/strategy/hold_options.h"
#include "control/settings/pay_table_file.h"
#include "core/card_names.h"
#include "core/game.h"
#include "pay/pay_table.h"
#include "pay/standard_games.h"
#include "tools/census.h"
#include "tools/deal_audit.h"
#include "tools/hand_report.h"
#include "tools/hold_report.h"
#include "tools/line_words.h"
#include "tools/pay_table_arguments.h"
#include "tools/pay_table_report.h"
#include "tools/progress_line.h"
#include "tools/return_report.h"
#include "tools/strategy_report.h"
#include "tools/written_cards.h"

namespace {

constexpr int kBadInput = 2;
constexpr int kStreamFailed = 1;
// Enough for a sharp audit; a larger count would run for minutes.
constexpr int64_t kMaxGames = 100'000'000;
// A line of hands on standard input: five card codes, each short even with leading zeros. The
// cut of a longer code is all that its error message quotes.
// One word beyond a hand, so that a message can name the first card too many.
constexpr WordLimits kHandLine{6, 16};

// Bad input. The message is kept whole, with any NUL byte of the input it quotes, until it is
// shown escaped; what() would end at the first NUL.
class UsageError : public std::exception {
public:
    explicit UsageError(std::string message) : m_message(std::move(message)) {}
    const std::string& message() const { return m_message; }
    const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// Standard input failed while hands were read from it.
class InputLost : public std::exception {};

const char* const kFooter = R"HELP(Commands:
  census --game N         names every five-card hand of the game's deck and prints, in the
                          order of the game's pay table, COUNT<TAB>NAME per hand name, then
                          COUNT<TAB>(none) for the losing hands and TOTAL<TAB>N.
  eval --game N C1..C5    names the hand of five card codes and prints
                          NAME<TAB>P1<TAB>P2<TAB>P3<TAB>P4<TAB>P5: the hand name ("(none)" for a
                          losing hand) and its payout for bets of 1 to 5 credits by the table.
  deal-audit --game N --games K
                          plays K deals, each with a draw holding nothing, through the game's
                          dealer and prints the chi-square test of the card-code frequencies
                          against the uniform distribution for the dealt cards and for each
                          hand's drawn cards: SOURCE<TAB>CHI_SQUARE<TAB>DF<TAB>P_VALUE.
  holds --game N [C1..C5] values the 32 holds of five dealt cards exactly and prints them best
                          first, MASK<TAB>EV<TAB>HELD: MASK has a character per card in the
                          given order, H kept and - drawn; EV is the expected payout per credit
                          to 9 decimals; HELD the kept codes. Holds of equal value: the one
                          keeping fewer cards first, then the one with the lower mask (bit p
                          for card p). Without cards, reads five codes a line from standard
                          input and prints HAND<TAB>C1 C2 C3 C4 C5 before each hand's 32 lines.
                          The holds are valued by the table at the bet of --bet.
  return --game N         plays the best hold of every deal, by the table at the bet of --bet,
                          and prints, for each pay-table row
                          and then (none) for the losing hands,
                          NAME<TAB>COMBINATIONS<TAB>PROBABILITY<TAB>RETURN (the row's share
                          of the return; both to 12 decimals), then RETURN<TAB>R,
                          VARIANCE<TAB>V (of one hand's payout per credit), COVARIANCE<TAB>C
                          (of two hands drawn to the same hold) and DEVIATION<TAB>D (the
                          standard deviation per deal of three hands, the root of 3V + 6C),
                          each to 8 decimals.
                          Each deal weighs the least common multiple of the numbers of possible
                          draws, shared equally among the draws of its best hold, so every
                          count is whole. Shows its progress on a terminal after a second.
  strategy --game N       generates the game's strategy chart from the exact value of every
                          hold and plays it on every deal: one row per line,
                          LINE<TAB>PATTERN<TAB>FREQUENCY<TAB>VALUE_MIN<TAB>VALUE_MAX (LINE from
                          1; FREQUENCY the share of deals the line decides; the values per
                          credit of the holds it plays, 6 decimals), then CHART<TAB>R and
                          OPTIMAL<TAB>R (the returns of the chart and of the best play, 8
                          decimals) and TIES<TAB>the rule for two holds on one line. A deal is
                          played by the highest line one of its holds matches; every wild card
                          dealt is kept.
  play --game N --by chart|best
                          reads five codes a line from standard input and prints for each deal
                          MASK<TAB>LINE<TAB>PATTERN: the hold the chart plays, or with best the
                          best hold as holds orders them, MASK as holds prints it, with the
                          line of the chart that names the hold and the hold's pattern, or
                          -<TAB>- when no line does.
  paytables --game N      prints the rows of the game's standard pay table in order,
                          NAME<TAB>PER_CREDIT.

Pay tables: eval, holds, return, strategy and play pay by the game's standard table, or by
  --pays A1,A2,...        one amount per credit for each row of the game, in the order that
                          return and paytables print the rows: whole numbers 0 to 100000, at
                          least one above 0; a row the standard table pays more than another
                          pays at least as much.
  --royal-at-five R       with --pays: what the royal flush row (the natural royal flush in the
                          wild games) pays per credit at five credits, at least its own amount.
  --pay-file FILE         a pay-table file, as the game keeps them; --game may be left out.
  --bet B                 holds, return, strategy and play: the bet, 1 to 5 credits (default 5), at which the
                          table is valued; only the royal's amount at five credits depends on it.

Games: 333 Jacks or Better, 334 Bonus Poker, 335 Double Bonus Poker, 336 Joker Poker,
  337 Double Joker Poker, 338 Deuces Wild, 339 Tens or Better, 340 Deuces and Joker.
Cards are card codes or names: a rank 2-9, T or 10, J, Q, K, A and a suit s, h, d, c or
  one of ♠ ♥ ♦ ♣, in either case (As, 10h, T♥); Jk and Jk2 the jokers. A hand written with
  names is printed with names, one written with codes with codes.
Card codes: 0-10 three to king of spades, 11-21 of hearts, 22-32 of diamonds, 33-43 of clubs;
  44-47 aces and 48-51 deuces of spades, hearts, diamonds, clubs; 52 and 53 the jokers.
  A game deals codes 0 to 51, 52 (Joker Poker, Deuces and Joker) or 53 (Double Joker Poker).
K is at most 100000000. Bad input gets a one-line error on standard error and exit status 2;
hands that cannot be read or a result that cannot be written, exit status 1.)HELP";

// The whole text as a decimal integer; nothing when it is not one or does not fit.
template <typename Integer>
std::optional<Integer> parseInteger(const std::string& text) {
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Read as plain decimal like every other number of the command line, so that a leading zero is
// not taken for octal nor "0x" for hexadecimal.
const Game& gameWithCode(const std::string& text) {
    const std::optional<int32_t> code = parseInteger<int32_t>(text);
    if (!code)
        throw UsageError("bad game code '" + text + "' for --game (333 to 340)");
    const Game* game = findStandardGame(*code);
    if (game == nullptr) {
        throw UsageError("unknown game " + std::to_string(*code) + " (games are 333 to 340)");
    }
    return *game;
}

int betOfText(const std::string& text) {
    const std::optional<int> bet = parseInteger<int>(text);
    if (!bet || *bet < 1 || *bet > kMaxBetPerHand) {
        throw UsageError("bad bet '" + text + "' for --bet (1 to " +
                         std::to_string(kMaxBetPerHand) + ")");
    }
    return *bet;
}

int64_t dealCount(const std::string& text) {
    const std::optional<int64_t> count = parseInteger<int64_t>(text);
    if (!count || *count < 1 || *count > kMaxGames) {
        throw UsageError("bad count '" + text + "' for --games (1 to " + std::to_string(kMaxGames) +
                         ")");
    }
    return *count;
}

// How messages introduce a card the input wrote in the notation.
std::string cardWord(CardNotation notation) {
    return notation == CardNotation::names ? "card " : "card code ";
}

// A card of the game's deck written as a code or a name, and the notation it was written in.
struct WrittenCard {
    int16_t code = 0;
    CardNotation notation = CardNotation::codes;
};

WrittenCard cardOf(const std::string& text, const Game& game) {
    const std::optional<int16_t> named = cardOfName(text);
    const std::optional<int> parsed = named ? std::optional<int>(*named) : parseInteger<int>(text);
    if (!parsed)
        throw UsageError("bad card code '" + text + "'");
    const CardNotation notation = named ? CardNotation::names : CardNotation::codes;
    const int code = *parsed;
    if (code < 0 || code > game.deckMax()) {
        throw UsageError(cardWord(notation) + text + " is outside the deck of " +
                         std::string(game.name()) + " (0 to " + std::to_string(game.deckMax()) +
                         ")");
    }
    return {static_cast<int16_t>(code), notation};
}

// Five different cards of the game's deck; written as names if any of them is.
struct WrittenHand {
    Deal cards{};
    CardNotation notation = CardNotation::codes;
};

WrittenHand handOf(const std::vector<std::string>& texts, const Game& game) {
    if (texts.empty())
        throw UsageError("needs five card codes, got none");
    if (texts.size() > 5) {
        throw UsageError("needs five card codes, got " + std::to_string(texts.size()) + ": '" +
                         texts[5] + "' is one too many");
    }
    if (texts.size() < 5)
        throw UsageError("needs five card codes, got " + std::to_string(texts.size()));
    WrittenHand hand;
    for (size_t i = 0; i < hand.cards.size(); ++i) {
        const WrittenCard card = cardOf(texts[i], game);
        hand.cards[i] = card.code;
        if (card.notation == CardNotation::names)
            hand.notation = CardNotation::names;
        if (std::find(hand.cards.begin(), hand.cards.begin() + i, card.code) !=
            hand.cards.begin() + i) {
            throw UsageError(cardWord(card.notation) + texts[i] + " is given twice");
        }
    }
    return hand;
}

// Success only once the whole result has reached its destination: a full disk or a closed
// pipe must not pass for a finished run.
int finishOutput(std::ostream& out, std::ostream& err) {
    out.flush();
    if (out)
        return 0;
    err << "kelvory-analyze: cannot write the result\n";
    return kStreamFailed;
}

// The hand of a line read within kHandLine.
WrittenHand handOf(const LineWords& line, const Game& game) {
    switch (line.outcome) {
        case LineWords::Outcome::TooManyWords:
            throw UsageError("needs five card codes, got more than five: '" + line.words[5] +
                             "' is one too many");
        case LineWords::Outcome::LongWord:
            throw UsageError("bad card code '" + line.words.back() + "...'");
        default:
            return handOf(line.words, game);
    }
}

void printDealHolds(std::ostream& out, const GameTables& tables, const WrittenHand& hand) {
    printHolds(out, hand.cards, hand.notation, rankHolds(tables, hand.cards));
}

// Calls visit(hand) for every hand on `in`, five codes a line; a bad line stops the run with an
// error that names it, and so does a failing stream. Hands before either have been visited.
template <typename Visit>
void forEachHandLine(std::istream& in, const Game& game, Visit&& visit) {
    for (int64_t number = 1;; ++number) {
        const LineWords line = readLineWords(in, kHandLine);
        if (line.outcome == LineWords::Outcome::End)
            return;
        if (line.outcome == LineWords::Outcome::ReadError)
            throw InputLost();
        WrittenHand dealt;
        try {
            dealt = handOf(line, game);
        } catch (const UsageError& e) {
            throw UsageError("line " + std::to_string(number) + ": " + e.message());
        }
        visit(dealt);
    }
}

// Values the holds of every hand on `in`.
void printHoldsOfEveryLine(std::istream& in, std::ostream& out, const GameTables& tables) {
    forEachHandLine(in, tables.game(), [&](const WrittenHand& hand) {
        out << "HAND";
        for (size_t i = 0; i < hand.cards.size(); ++i)
            out << (i == 0 ? '\t' : ' ') << cardText(hand.cards[i], hand.notation);
        out << '\n';
        printDealHolds(out, tables, hand);
    });
}

void runHolds(const AnalyzeStreams& io, const Game& game, const std::vector<std::string>& cards) {
    // Checked before the tables are built, so bad input is answered at once.
    std::optional<WrittenHand> dealt;
    if (!cards.empty())
        dealt = handOf(cards, game);
    const GameTables tables(game, defaultThreadCount());
    if (dealt)
        printDealHolds(io.out, tables, *dealt);
    else
        printHoldsOfEveryLine(io.in, io.out, tables);
}

void runReturn(const AnalyzeStreams& io, const Game& game) {
    std::ostringstream discard;
    ProgressLine progress(io.errIsTerminal ? io.err : discard,
                          "kelvory-analyze: " + std::string(game.name()));
    const GameTables tables(game, defaultThreadCount());
    printReturn(io.out, game, computeReturn(tables, defaultThreadCount(), [&](double fraction) {
                    progress.show(fraction);
                }));
}

void runStrategy(const AnalyzeStreams& io, const Game& game) {
    const GeneratedChart generated(game);
    printChart(io.out, generated.chart, chartCost(generated.chart, generated.options));
}

enum class PlayBy { chart, best };

PlayBy playByOf(const std::string& text) {
    if (text == "chart")
        return PlayBy::chart;
    if (text == "best")
        return PlayBy::best;
    throw UsageError("bad value '" + text + "' for --by (chart or best)");
}

// Plays every hand on `in`, five codes a line, as holds reads them.
void runPlay(const AnalyzeStreams& io, const Game& game, PlayBy by) {
    const GeneratedChart generated(game);
    forEachHandLine(io.in, game, [&](const WrittenHand& hand) {
        const Deal& dealt = hand.cards;
        const std::array<HoldValue, 32> holds = valueHolds(generated.tables, dealt);
        uint8_t mask = bestHold(holds).heldMask;
        if (by == PlayBy::chart) {
            // Every deal has a line: the chart ends with the hold of nothing or of the wild cards.
            mask = generated.chart.play(dealt, holds).value().heldMask;
        }
        printPlay(io.out, generated.chart, dealt, mask);
    });
}

// The prefix followed by the byte in two hexadecimal digits.
std::string hexEscape(const char* prefix, unsigned char byte) {
    std::array<char, 8> escape{};
    std::snprintf(escape.data(), escape.size(), "%s%02x", prefix, byte);
    return escape.data();
}

// The text with each control character shown as a backslash escape (n, r, t, x1b, and u009b for
// a C1 control in UTF-8) and each backslash doubled, so that a message quoting an argument stays
// on one line and cannot drive the terminal.
std::string escaped(std::string_view text) {
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = static_cast<unsigned char>(i + 1 < text.size() ? text[i + 1] : 0);
        switch (byte) {
            case '\\':
                shown += "\\\\";
                break;
            case '\n':
                shown += "\\n";
                break;
            case '\r':
                shown += "\\r";
                break;
            case '\t':
                shown += "\\t";
                break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    shown += hexEscape("\\x", byte);
                } else if (byte == 0xc2 && next >= 0x80 && next <= 0x9f) {
                    shown += hexEscape("\\u00", next);
                    ++i;
                } else {
                    shown += text[i];
                }
        }
    }
    return shown;
}

// Bad input gets one line on err.
int badInput(std::ostream& err, std::string_view message) {
    err << "kelvory-analyze: " << escaped(message) << '\n';
    return kBadInput;
}

bool isCommand(const CLI::App& app, const std::string& name) {
    const std::function<bool(const CLI::App*)> named = [&](const CLI::App* command) {
        return command->check_name(name);
    };
    return !app.get_subcommands(named).empty();
}

// An option that takes one value. CLI11 lets it come any number of times, each with or without
// its value, so that valueOf can answer each of these mistakes in the tool's own words.
CLI::Option* addValueOption(CLI::App& command, const std::string& name, const std::string& value,
                            const std::string& description, bool required = true) {
    return command.add_option(name, description)
        ->expected(0, 1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast)
        ->option_text(required ? value + " REQUIRED" : value);
}

// The value of an option of addValueOption that the command has; nothing when it is not given.
std::optional<std::string> givenValueOf(const CLI::App& command, const std::string& name) {
    const CLI::Option* option = command.get_option_no_throw(name);
    if (option == nullptr || option->count() == 0)
        return std::nullopt;
    if (option->count() > 1)
        throw UsageError(name + " is given more than once");
    if (option->results().front().empty())
        throw UsageError(name + " needs a value");
    return option->results().front();
}

// The value of a required option of addValueOption.
std::string valueOf(const CLI::App& command, const std::string& name) {
    std::optional<std::string> value = givenValueOf(command, name);
    if (!value)
        throw UsageError(name + " is required");
    return *std::move(value);
}

// The options that name the pay table, for the commands that pay hands.
void addPayTableOptions(CLI::App& command) {
    addValueOption(command, "--pays", "A1,A2,...",
                   "amounts per credit, one per row in the game's order", false);
    addValueOption(command, "--royal-at-five", "R",
                   "with --pays: the royal's amount per credit at five credits", false);
    addValueOption(command, "--pay-file", "FILE", "a pay-table file; --game may be left out",
                   false);
}

PayTable payTableOfFile(const std::string& file) {
    try {
        return readPayTableFile(file);
    } catch (const PayTableFileError& e) {
        throw UsageError(file + ": " + e.what());
    }
}

// The table the command pays by: the standard table of --game, the amounts of --pays or the file
// of --pay-file.
PayTable payTableOf(const CLI::App& command) {
    const std::optional<std::string> game = givenValueOf(command, "--game");
    const std::optional<std::string> pays = givenValueOf(command, "--pays");
    const std::optional<std::string> royalAtFive = givenValueOf(command, "--royal-at-five");
    const std::optional<std::string> file = givenValueOf(command, "--pay-file");
    if (pays && file)
        throw UsageError("--pays and --pay-file cannot be given together");
    if (royalAtFive && !pays)
        throw UsageError("--royal-at-five needs --pays");
    if (file) {
        PayTable table = payTableOfFile(*file);
        if (game && gameWithCode(*game).code() != table.info().variant) {
            throw UsageError(*file + " is a table of " + std::to_string(table.info().variant) +
                             " " + std::string(table.info().name) + ", not of --game " + *game);
        }
        return table;
    }
    const GameInfo& rules = gameWithCode(valueOf(command, "--game")).info();
    if (!pays)
        return PayTable::standard(rules);
    try {
        return payTableOfAmounts(rules, *pays, royalAtFive);
    } catch (const std::invalid_argument& e) {
        throw UsageError(e.what());
    }
}

// The game that pays what the command's table pays at the bet of --bet.
Game pricedGameOf(const CLI::App& command) {
    const PayTable table = payTableOf(command);
    const std::optional<std::string> bet = givenValueOf(command, "--bet");
    return table.gameAt(bet ? betOfText(*bet) : kMaxBetPerHand);
}

// A command with the --game option that every command takes, required unless a pay-table file
// may name the game. Arguments that no option takes are left for checkNothingLeft.
CLI::App* addCommand(CLI::App& app, const std::string& name, const std::string& description,
                     bool gameRequired = true) {
    CLI::App* command = app.add_subcommand(name, description);
    command->allow_extras();
    addValueOption(*command, "--game", "N", "game code, 333 to 340", gameRequired);
    return command;
}

// Refuses the arguments that nothing took, naming the first on the command line. CLI11 also
// leaves its "--" marks among them; a "--" is named only when it is all that is left.
void checkNothingLeft(const CLI::App& app, const std::vector<std::string>& args) {
    if (app.remaining_size(true) == 0)
        return;
    std::string first = "--";
    auto firstPlace = args.end();
    for (const std::string& arg : app.remaining(true)) {
        const auto place = std::find(args.begin(), args.end(), arg);
        if (arg != "--" && place < firstPlace) {
            first = arg;
            firstPlace = place;
        }
    }
    throw UsageError("unexpected argument '" + first + "' (see --help)");
}

}  // namespace

int runAnalyze(const std::vector<std::string>& args, const AnalyzeStreams& io) {
    std::ostream& out = io.out;
    std::ostream& err = io.err;
    CLI::App app{
        "Inspects the rules of Kelvory Poker 2: hand names, payouts, the deal and the best "
        "play.",
        "kelvory-analyze"};
    app.footer(kFooter);
    app.require_subcommand(0, 1);
    app.allow_extras();

    CLI::App* census = addCommand(app, "census", "count the hand names of a whole deck");

    std::vector<std::string> cards;
    CLI::App* eval = addCommand(app, "eval", "name one hand and give its payouts", false);
    eval->add_option("cards", cards, "five different card codes of the game's deck");
    addPayTableOptions(*eval);

    CLI::App* audit = addCommand(app, "deal-audit", "test the dealt and drawn cards");
    addValueOption(*audit, "--games", "K", "number of deals, 1 to 100000000");

    std::vector<std::string> dealt;
    CLI::App* holds = addCommand(app, "holds", "value every hold of a deal exactly", false);
    holds->add_option("cards", dealt, "five different card codes; none: read hands from input");

    CLI::App* ret = addCommand(app, "return", "the return of a game under the best play", false);

    CLI::App* paytables = addCommand(app, "paytables", "the rows of the game's standard table");

    CLI::App* strategy =
        addCommand(app, "strategy", "the game's strategy chart and its cost", false);

    CLI::App* play = addCommand(app, "play", "the holds the chart or the best play keeps", false);
    addValueOption(*play, "--by", "chart|best", "play by the chart or by the best hold");

    for (CLI::App* valued : {holds, ret, strategy, play}) {
        addPayTableOptions(*valued);
        addValueOption(*valued, "--bet", "B", "the bet at which the table is valued, 1 to 5",
                       false);
    }

    try {
        if (!args.empty() && !args[0].starts_with('-') && !isCommand(app, args[0])) {
            throw UsageError("unknown command '" + args[0] + "'");
        }
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
        checkNothingLeft(app, args);
        if (app.get_subcommands().empty()) {
            throw UsageError(
                "missing command: census, eval, deal-audit, holds, return, strategy, play or "
                "paytables (see --help)");
        }
        const CLI::App& command = *app.get_subcommands().front();
        if (census->parsed())
            printCensus(out, takeCensus(gameWithCode(valueOf(command, "--game"))));
        if (eval->parsed()) {
            const PayTable table = payTableOf(command);
            printHandReport(out, reportHand(table, handOf(cards, table.gameAt(1)).cards));
        }
        if (audit->parsed()) {
            const Game& game = gameWithCode(valueOf(command, "--game"));
            printAudit(out, auditDeals(game, dealCount(valueOf(command, "--games"))));
        }
        if (holds->parsed())
            runHolds(io, pricedGameOf(command), dealt);
        if (ret->parsed())
            runReturn(io, pricedGameOf(command));
        if (strategy->parsed())
            runStrategy(io, pricedGameOf(command));
        if (play->parsed()) {
            const PlayBy by = playByOf(valueOf(command, "--by"));
            runPlay(io, pricedGameOf(command), by);
        }
        if (paytables->parsed())
            printPayTable(out, gameWithCode(valueOf(command, "--game")));
        return finishOutput(out, err);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return finishOutput(out, err);
    } catch (const CLI::ParseError& e) {
        return badInput(err, e.what());
    } catch (const UsageError& e) {
        return badInput(err, e.message());
    } catch (const InputLost&) {
        finishOutput(out, err);  // the hands before the failure are kept
        err << "kelvory-analyze: cannot read the hands\n";
        return kStreamFailed;
    }
}
