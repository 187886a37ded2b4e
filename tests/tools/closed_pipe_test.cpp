// kelvory-analyze run as a program whose standard output is a pipe that nobody reads any more,
// as in "kelvory-analyze census --game 333 | head -0".

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Finished {
    int status = -1;  // the exit status; -1 when the program ended by a signal
    int signal = 0;
    std::string err;
};

// Runs the tool with its standard output into a pipe whose reading end is already closed. The
// tool starts with the default action for SIGPIPE, as a shell gives it, whatever this test
// program does with the signal.
Finished runIntoClosedPipe(std::vector<std::string> args) {
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    EXPECT_EQ(pipe(out.data()), 0);
    EXPECT_EQ(pipe(err.data()), 0);
    close(out[0]);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&files, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&files, out[1]);
    posix_spawn_file_actions_addclose(&files, err[0]);
    posix_spawn_file_actions_addclose(&files, err[1]);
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
    std::array<char, 256> buffer{};
    for (ssize_t n = 0; (n = read(err[0], buffer.data(), buffer.size())) > 0;)
        finished.err.append(buffer.data(), static_cast<size_t>(n));
    close(err[0]);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFEXITED(status))
        finished.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        finished.signal = WTERMSIG(status);
    return finished;
}

TEST(ClosedPipeTest, AResultNobodyReadsIsReportedWithStatusOne) {
    const Finished run = runIntoClosedPipe({"eval", "--game", "333", "44", "45", "46", "47", "10"});
    EXPECT_EQ(run.signal, 0) << "ended by signal " << run.signal;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "kelvory-analyze: cannot write the result\n");
}

}  // namespace
