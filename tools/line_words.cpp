#include "tools/line_words.h"

#include <cctype>

LineWords readLineWords(std::istream& in, const WordLimits& limits) {
    using Outcome = LineWords::Outcome;
    LineWords line{Outcome::Line, {}};
    bool readAny = false;
    bool inWord = false;
    for (int next = in.get(); next != std::istream::traits_type::eof(); next = in.get()) {
        readAny = true;
        if (next == '\n')
            return line;
        if (std::isspace(next) != 0) {
            inWord = false;
            continue;
        }
        if (!inWord) {
            if (line.words.size() == limits.maxWords)
                return {Outcome::TooManyWords, std::move(line.words)};
            line.words.emplace_back();
            inWord = true;
        }
        if (line.words.back().size() == limits.maxWordLength)
            return {Outcome::LongWord, std::move(line.words)};
        line.words.back() += static_cast<char>(next);
    }
    if (in.bad())
        return {Outcome::ReadError, {}};
    return readAny ? line : LineWords{Outcome::End, {}};
}
