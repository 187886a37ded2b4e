// kelvory-analyze holds reading its hands from a standard input that cannot be read, as in
// "kelvory-analyze holds --game 333 < /" or "<&-".

#include <gtest/gtest.h>

#include "tool_process.h"

namespace {

TEST(UnreadableInputTest, IsReportedWithStatusOneAndNotTakenForTheEnd) {
    for (const ToolInput input : {ToolInput::Directory, ToolInput::Closed}) {
        const Finished run = runTool({"holds", "--game", "333"}, input, ToolOutput::Kept);
        EXPECT_EQ(run.status, 1) << static_cast<int>(input);
        EXPECT_EQ(run.err, "kelvory-analyze: cannot read the hands\n");
        EXPECT_EQ(run.out, "");
    }
}

TEST(UnreadableInputTest, AnEmptyInputIsNoHandsAndASuccess) {
    const Finished run = runTool({"holds", "--game", "333"}, ToolInput::Empty, ToolOutput::Kept);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "");
}

}  // namespace
