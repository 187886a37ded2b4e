#pragma once

// The command line of kelvory-analyze: parses the arguments, runs the command and prints its
// result.

#include <ostream>
#include <string>
#include <vector>

// Runs kelvory-analyze with args (the program name left out). Results and help go to out; bad
// input gets a one-line message on err. Returns the exit status: 0; 1 when out fails to take the
// result; 2 for bad input.
int runAnalyze(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
