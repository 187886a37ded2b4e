#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "tools/analyze_cli.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    return runAnalyze(std::vector<std::string>(argv + 1, argv + argc),
                      {std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) == 1});
}
