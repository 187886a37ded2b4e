#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "tools/analyze_cli.h"

int main(int argc, char** argv) {
    // A reader that has gone away makes the write fail instead of killing the tool, so that a
    // lost result is reported and ends with exit status 1.
    std::signal(SIGPIPE, SIG_IGN);
    std::ios::sync_with_stdio(false);
    return runAnalyze(std::vector<std::string>(argv + 1, argv + argc),
                      {std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1});
}
