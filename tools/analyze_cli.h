#pragma once

// The command line of kelvory-analyze: parses the arguments, runs the command and prints its
// result.

#include <istream>
#include <ostream>
#include <string>
#include <vector>

struct AnalyzeStreams {
    std::istream& in;  // hands for "holds" without cards
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;  // progress of long commands is shown on err only then
};

// Runs kelvory-analyze with args (the program name left out). Results and help go to out; bad
// input gets a one-line message on err. Returns the exit status: 0; 1 when out fails to take the
// result; 2 for bad input.
int runAnalyze(const std::vector<std::string>& args, const AnalyzeStreams& io);
