// kelvory-analyze run as a program whose standard output is a pipe that nobody reads any more,
// as in "kelvory-analyze census --game 333 | head -0".

#include <gtest/gtest.h>

#include "tool_process.h"

namespace {

TEST(ClosedPipeTest, AResultNobodyReadsIsReportedWithStatusOne) {
    const Finished run = runTool({"eval", "--game", "333", "44", "45", "46", "47", "10"},
                                 ToolInput::Empty, ToolOutput::ReaderGone);
    EXPECT_EQ(run.signal, 0) << "ended by signal " << run.signal;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kelvory-analyze: cannot write the result\n");
}

}  // namespace
