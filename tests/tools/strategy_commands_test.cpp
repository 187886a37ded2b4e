// kelvory-analyze strategy and play: the chart as rows, its returns against the return command,
// and the holds played deal by deal against the holds command.

#include <gtest/gtest.h>

#include <sstream>

#include "analyze_run.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');)
        fields.push_back(field);
    return fields;
}

// The value of the row that starts with the key, as printed.
std::string rowValue(const std::string& out, const std::string& key) {
    for (const std::string& line : linesOf(out)) {
        const std::vector<std::string> fields = fieldsOf(line);
        if (fields.size() == 2 && fields[0] == key)
            return fields[1];
    }
    return "";
}

struct ChartCase {
    std::vector<std::string> table;  // options naming the game and its pay table
};

void PrintTo(const ChartCase& c, std::ostream* os) {
    for (const std::string& arg : c.table)
        *os << arg << ' ';
}

class StrategyCommandTest : public ::testing::TestWithParam<ChartCase> {};

TEST_P(StrategyCommandTest, PrintsNumberedLinesThenTheChartsReturnBesideTheOptimalOne) {
    std::vector<std::string> args{"strategy"};
    args.insert(args.end(), GetParam().table.begin(), GetParam().table.end());
    const AnalyzeRun run = analyze(args);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");

    double share = 0.0;
    int number = 0;
    for (const std::string& line : linesOf(run.out)) {
        const std::vector<std::string> fields = fieldsOf(line);
        if (fields.size() != 5)
            continue;
        EXPECT_EQ(fields[0], std::to_string(++number)) << line;
        EXPECT_FALSE(fields[1].empty()) << line;
        share += std::stod(fields[2]);
        EXPECT_LE(std::stod(fields[3]), std::stod(fields[4])) << line;
        EXPECT_EQ(fields[4].substr(fields[4].find('.')).size(), 7u) << line;
    }
    EXPECT_GT(number, 1);
    EXPECT_NEAR(share, 1.0, 1e-6);

    std::vector<std::string> returnArgs{"return"};
    returnArgs.insert(returnArgs.end(), GetParam().table.begin(), GetParam().table.end());
    const AnalyzeRun best = analyze(returnArgs);
    ASSERT_EQ(best.status, 0) << best.err;
    EXPECT_EQ(rowValue(run.out, "OPTIMAL"), rowValue(best.out, "RETURN"));
    EXPECT_LE(std::stod(rowValue(run.out, "CHART")), std::stod(rowValue(run.out, "OPTIMAL")));
    EXPECT_NE(run.out.find("\nTIES\t"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Tables, StrategyCommandTest,
                         ::testing::Values(ChartCase{{"--game", "333"}},
                                           // 8/5 Jacks or Better, valued at one credit.
                                           ChartCase{{"--game", "333", "--pays",
                                                      "800,50,25,8,5,4,3,2,1", "--bet", "1"}},
                                           ChartCase{{"--game", "338"}}));

// Deals of Deuces and Joker: a natural royal, a deal with two wild cards, and two without.
const std::string kDeals = "44 8 7 9 10\n52 48 3 14 30\n0 12 25 36 47\n5 6 7 8 20\n";

TEST(PlayCommandTest, TheBestHoldIsTheFirstHoldOfTheHoldsCommand) {
    const AnalyzeRun run = analyze({"play", "--game", "340", "--by", "best"}, kDeals);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = linesOf(run.out);
    const std::vector<std::string> deals = linesOf(kDeals);
    ASSERT_EQ(lines.size(), deals.size());
    for (size_t i = 0; i < deals.size(); ++i) {
        const AnalyzeRun holds = analyze({"holds", "--game", "340"}, deals[i] + "\n");
        ASSERT_EQ(holds.status, 0) << holds.err;
        const std::string bestMask = fieldsOf(linesOf(holds.out).at(1)).at(0);
        const std::vector<std::string> fields = fieldsOf(lines[i]);
        ASSERT_EQ(fields.size(), 3u) << lines[i];
        EXPECT_EQ(fields[0], bestMask) << deals[i];
    }
}

TEST(PlayCommandTest, TheChartKeepsEveryWildCardAndNamesItsLine) {
    const AnalyzeRun chart = analyze({"play", "--game", "340", "--by", "chart"}, kDeals);
    ASSERT_EQ(chart.status, 0) << chart.err;
    const std::vector<std::string> lines = linesOf(chart.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(fieldsOf(lines[0]).at(0), "HHHHH");
    EXPECT_EQ(fieldsOf(lines[0]).at(2), "No Wild Cards: Natural Royal Flush");
    EXPECT_EQ(fieldsOf(lines[1]).at(0).substr(0, 2), "HH");
    EXPECT_TRUE(fieldsOf(lines[1]).at(2).starts_with("Two Wild Cards")) << lines[1];
    for (const std::string& line : lines)
        EXPECT_GE(std::stoi(fieldsOf(line).at(1)), 1) << line;
}

TEST(PlayCommandTest, ABadDealStopsTheRunNamingItsLine) {
    const AnalyzeRun run =
        analyze({"play", "--game", "333", "--by", "chart"}, "44 8 7 9 10\n1 2 3\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(linesOf(run.out).size(), 1u);
    EXPECT_EQ(run.err, "kelvory-analyze: line 2: needs five card codes, got 3\n");
}

}  // namespace
