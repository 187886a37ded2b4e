#pragma once

// kelvory-analyze run as a program, with its standard streams set up as a shell may leave them.

#include <string>
#include <vector>

enum class ToolInput {
    Empty,      // /dev/null
    Directory,  // opened, but every read fails, as with "< /"
    Closed,     // no descriptor 0, as with "<&-"
};

enum class ToolOutput {
    Kept,        // a pipe read to its end
    ReaderGone,  // a pipe whose reading end is closed, as with "| head -0"
};

struct Finished {
    int status = -1;  // the exit status; -1 when the program ended by a signal
    int signal = 0;
    std::string out;
    std::string err;
};

// Runs the tool with args until it ends. It starts with the default action for SIGPIPE, as a
// shell gives it, whatever this test program does with the signal. Its standard output and
// error are read one after the other, so each must stay within a pipe's buffer.
Finished runTool(std::vector<std::string> args, ToolInput input, ToolOutput output);
