#pragma once

// Reads a stream line by line as words separated by white space, holding no more than a few
// short words at a time: a line is given up at its first word too many or its first word too
// long, without reading the rest of it, so memory stays bounded whatever the input.

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

struct WordLimits {
    size_t maxWords;       // the words a line may have
    size_t maxWordLength;  // the characters a word may have
};

struct LineWords {
    enum class Outcome {
        Line,          // a whole line; words holds all its words
        TooManyWords,  // the line has a word beyond maxWords; words holds the first maxWords
        LongWord,      // a word is longer than maxWordLength; words ends with its first characters
        End,           // no line is left
        ReadError,     // the stream failed; the part of the line read before is dropped
    };
    Outcome outcome = Outcome::End;
    std::vector<std::string> words;
};

// The next line of in, split at white space. A line ends at a line feed or at the end of the
// input (a last line needs no line feed); a carriage return is white space, so a CRLF line reads
// as its LF twin. After TooManyWords or LongWord the stream is left inside that line.
LineWords readLineWords(std::istream& in, const WordLimits& limits);
