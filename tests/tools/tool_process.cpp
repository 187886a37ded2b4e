#include "tool_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

extern char** environ;

namespace {

std::string readToEnd(int descriptor) {
    std::string text;
    std::array<char, 256> buffer{};
    for (ssize_t n = 0; (n = read(descriptor, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<size_t>(n));
    close(descriptor);
    return text;
}

void arrangeInput(posix_spawn_file_actions_t& files, ToolInput input) {
    switch (input) {
        case ToolInput::Empty:
            posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
            break;
        case ToolInput::Directory:
            posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/", O_RDONLY, 0);
            break;
        case ToolInput::Closed:
            posix_spawn_file_actions_addclose(&files, STDIN_FILENO);
            break;
    }
}

}  // namespace

Finished runTool(std::vector<std::string> args, ToolInput input, ToolOutput output) {
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    EXPECT_EQ(pipe(out.data()), 0);
    EXPECT_EQ(pipe(err.data()), 0);
    if (output == ToolOutput::ReaderGone)
        close(out[0]);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    arrangeInput(files, input);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, err[1], STDERR_FILENO);
    if (output == ToolOutput::Kept)
        posix_spawn_file_actions_addclose(&files, out[0]);
    for (const int descriptor : {out[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&files, descriptor);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    args.insert(args.begin(), KELVORY_ANALYZE);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, KELVORY_ANALYZE, &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    close(out[1]);
    close(err[1]);
    EXPECT_EQ(spawned, 0);

    Finished finished;
    if (output == ToolOutput::Kept)
        finished.out = readToEnd(out[0]);
    finished.err = readToEnd(err[0]);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status))
        finished.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        finished.signal = WTERMSIG(status);
    return finished;
}
