#include "tools/line_words.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "failing_input.h"

namespace {

using Outcome = LineWords::Outcome;

// Small limits, so that each case shows where a limit bites.
constexpr WordLimits kLimits{3, 4};

struct Read {
    Outcome outcome;
    std::vector<std::string> words;
    bool operator==(const Read&) const = default;
};

void PrintTo(const Read& read, std::ostream* os) {
    *os << static_cast<int>(read.outcome) << ' ' << ::testing::PrintToString(read.words);
}

// The reads of the lines of in, up to and including the first that is not a whole line.
std::vector<Read> readAll(std::istream& in, const WordLimits& limits) {
    std::vector<Read> reads;
    for (;;) {
        LineWords line = readLineWords(in, limits);
        reads.push_back({line.outcome, std::move(line.words)});
        if (line.outcome != Outcome::Line)
            return reads;
    }
}

struct LineCase {
    std::string name;  // a test name
    std::string input;
    std::vector<Read> reads;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class LineWordsTableTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineWordsTableTest, ReadsEachLineWithinTheLimits) {
    std::istringstream in(GetParam().input);
    EXPECT_EQ(readAll(in, kLimits), GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, LineWordsTableTest,
    ::testing::Values(
        LineCase{
            "Lines",
            "1 2 3\n44 5\n",
            {{Outcome::Line, {"1", "2", "3"}}, {Outcome::Line, {"44", "5"}}, {Outcome::End, {}}}},
        LineCase{"NoInput", "", {{Outcome::End, {}}}},
        LineCase{
            "SpacesAndTabs", " \t1  2\t \n", {{Outcome::Line, {"1", "2"}}, {Outcome::End, {}}}},
        LineCase{"CrLf",
                 "1 2\r\n3\r\n",
                 {{Outcome::Line, {"1", "2"}}, {Outcome::Line, {"3"}}, {Outcome::End, {}}}},
        LineCase{
            "EmptyLines",
            "\n\n7\n",
            {{Outcome::Line, {}}, {Outcome::Line, {}}, {Outcome::Line, {"7"}}, {Outcome::End, {}}}},
        LineCase{"NoLineFeedAtTheEnd",
                 "1\n2 3",
                 {{Outcome::Line, {"1"}}, {Outcome::Line, {"2", "3"}}, {Outcome::End, {}}}},
        LineCase{"OnlySpacesAfterTheLastLineFeed",
                 "1\n  ",
                 {{Outcome::Line, {"1"}}, {Outcome::Line, {}}, {Outcome::End, {}}}},
        LineCase{"AsManyWordsAsAllowedThenSpaces",
                 "1 2 3   \n",
                 {{Outcome::Line, {"1", "2", "3"}}, {Outcome::End, {}}}},
        LineCase{"AWordTooMany",
                 "0\n1 2 3 4 5\n6\n",
                 {{Outcome::Line, {"0"}}, {Outcome::TooManyWords, {"1", "2", "3"}}}},
        LineCase{"AWordAsLongAsAllowed",
                 "1234 5\n",
                 {{Outcome::Line, {"1234", "5"}}, {Outcome::End, {}}}},
        LineCase{"AWordTooLongIsCut", "1 123456789 2\n", {{Outcome::LongWord, {"1", "1234"}}}},
        LineCase{"AWordTooLongOnTheLastLine", "12345", {{Outcome::LongWord, {"1234"}}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// An endless line of one pattern, counting the characters handed out.
class EndlessLine : public std::streambuf {
public:
    explicit EndlessLine(const std::string& pattern) {
        while (m_chunk.size() < 4096)
            m_chunk += pattern;
    }
    size_t handedOut() const { return m_handedOut; }

protected:
    int_type underflow() override {
        m_handedOut += m_chunk.size();
        setg(m_chunk.data(), m_chunk.data(), m_chunk.data() + m_chunk.size());
        return traits_type::to_int_type(m_chunk.front());
    }

private:
    std::string m_chunk;
    size_t m_handedOut = 0;
};

TEST(LineWordsTest, GivesUpAnEndlessLineAtOnce) {
    struct Case {
        std::string pattern;
        Read read;
    };
    for (const Case& c : {Case{"12 ", {Outcome::TooManyWords, {"12", "12", "12"}}},
                          Case{"7", {Outcome::LongWord, {"7777"}}}}) {
        EndlessLine endless(c.pattern);
        std::istream in(&endless);
        const LineWords line = readLineWords(in, kLimits);
        EXPECT_EQ((Read{line.outcome, line.words}), c.read) << c.pattern;
        EXPECT_LE(endless.handedOut(), 4096u + c.pattern.size()) << "read on into the line";
    }
}

TEST(LineWordsTest, AFailingStreamIsAReadErrorAndNotTheEnd) {
    for (const std::string& text : {std::string(), std::string("1 2\n3")}) {
        FailingInput failing(text);
        std::istream in(&failing);
        std::vector<Read> expected;
        if (!text.empty())
            expected.push_back({Outcome::Line, {"1", "2"}});
        expected.push_back({Outcome::ReadError, {}});  // the "3" read before is dropped
        EXPECT_EQ(readAll(in, kLimits), expected) << text;
    }
}

}  // namespace
