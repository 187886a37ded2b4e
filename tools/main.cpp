#include <iostream>
#include <string>
#include <vector>

#include "tools/analyze_cli.h"

int main(int argc, char** argv) {
    return runAnalyze(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
