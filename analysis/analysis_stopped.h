#pragma once

// Thrown by a long analysis whose stop was requested before it finished.

#include <stdexcept>

class AnalysisStopped : public std::runtime_error {
public:
    AnalysisStopped() : std::runtime_error("the analysis was stopped") {}
};
