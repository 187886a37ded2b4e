#pragma once

// Runs kelvory-analyze in the test's own process, with standard input, output and error in
// strings.

#include <sstream>
#include <string>
#include <vector>

#include "tools/analyze_cli.h"

struct AnalyzeRun {
    int status;
    std::string out;
    std::string err;
};

inline AnalyzeRun analyze(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runAnalyze(args, {in, out, err});
    return {status, out.str(), err.str()};
}
