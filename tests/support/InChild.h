#pragma once
// Runs a case that might hang in a child process, so that a hang fails the test
// after a generous time-out instead of stopping the whole test program. This is a
// guard, not a measurement: a case passes however quickly it finishes.

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

struct TChildOutcome {
    bool Finished = false;  // false: still running at the time-out, and killed
    int ExitCode = -1;      // what Case returned, when it finished
};

// Case runs in a forked copy of the test program and returns its exit code (0 for
// success); an exception counts as 99. The child leaves by _Exit, running no
// destructors or test reporting of the parent's state.
inline TChildOutcome RunInChild(const std::function<int()>& Case,
                                std::chrono::seconds TimeOut = std::chrono::seconds(30))
{
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0)
        return {};
    if (pid == 0) {
        int code = 99;
        try {
            code = Case();
        } catch (...) {
        }
        std::_Exit(code);
    }
    const auto deadline = std::chrono::steady_clock::now() + TimeOut;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return {};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    TChildOutcome outcome;
    outcome.Finished = WIFEXITED(status);
    outcome.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}
