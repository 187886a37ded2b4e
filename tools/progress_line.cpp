#include "tools/progress_line.h"

#include <algorithm>

namespace {

constexpr std::chrono::seconds kQuietTime{1};

}  // namespace

ProgressLine::ProgressLine(std::ostream& terminal, std::string label, Clock clock)
    : m_terminal(terminal),
      m_label(std::move(label)),
      m_clock(std::move(clock)),
      m_start(m_clock()) {}

ProgressLine::~ProgressLine() {
    if (m_shownPercent >= 0)
        m_terminal << "\r\033[K" << std::flush;
}

void ProgressLine::show(double fraction) {
    if (m_clock() - m_start < kQuietTime)
        return;
    const int percent = static_cast<int>(std::clamp(fraction, 0.0, 1.0) * 100);
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    m_terminal << '\r' << m_label << ": " << percent << '%' << std::flush;
}
