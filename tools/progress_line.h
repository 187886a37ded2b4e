#pragma once

// A progress line on a terminal for a command that may take a while: nothing for the first
// second, then "LABEL: NN%" rewritten in place, and the line wiped when the work is done.

#include <chrono>
#include <functional>
#include <ostream>
#include <string>

class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // Writes to terminal (standard error, normally); clock tells the time, steady by default.
    ProgressLine(std::ostream& terminal, std::string label,
                 Clock clock = std::chrono::steady_clock::now);
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    // Wipes the line if it was ever shown.
    ~ProgressLine();

    // Shows the fraction done (0 to 1) once a second has passed since construction.
    void show(double fraction);

private:
    std::ostream& m_terminal;
    std::string m_label;
    Clock m_clock;
    std::chrono::steady_clock::time_point m_start;
    int m_shownPercent = -1;
};
