#pragma once
// Runs a piece of a test in a child process: to take the file modes seriously (the
// super-user ignores them, so the child drops to an unprivileged user), and to turn a
// call that would wait for ever into a failure instead of a hung test.
//
//   const std::string r = RunInChild([&] { ini.UpdateFile(); return std::string("ok"); },
//                                    ChildUser::Unprivileged);
//
// The child's result text comes back; an exception in the child comes back as
// "exception: " and its message, a child that has not ended after the time-out is
// killed and gives "hangs".
//
// RunCaseInChild is the form for a case that only passes or fails: the case returns
// an exit code (0 for success), and the outcome says whether it finished in time and
// with which code.
//
//   const TChildOutcome o = RunCaseInChild([&] { return open(name) ? 1 : 0; });
//   EXPECT_TRUE(o.Finished);
//   EXPECT_EQ(o.ExitCode, 0);
//
// These are guards, not measurements: a case passes however quickly it finishes.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <grp.h>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

enum class ChildUser { Same, Unprivileged };

// The user and group the unprivileged child runs as ("nobody" on Debian).
constexpr uid_t UnprivilegedUid = 65534;
constexpr gid_t UnprivilegedGid = 65534;

// The user id an unprivileged child has.
inline uid_t ChildUid(ChildUser User)
{
    return User == ChildUser::Unprivileged && geteuid() == 0 ? UnprivilegedUid : geteuid();
}

// The group id it has.
inline gid_t ChildGid(ChildUser User)
{
    return User == ChildUser::Unprivileged && geteuid() == 0 ? UnprivilegedGid : getegid();
}

// In a forked child: becomes the user the child is to run as; false when that fails.
inline bool BecomeChildUser(ChildUser User)
{
    if (User != ChildUser::Unprivileged || geteuid() != 0)
        return true;
    return setgroups(0, nullptr) == 0 && setresgid(UnprivilegedGid, UnprivilegedGid, UnprivilegedGid) == 0 &&
           setresuid(UnprivilegedUid, UnprivilegedUid, UnprivilegedUid) == 0;
}

inline std::string RunInChild(const std::function<std::string()>& Fn, ChildUser User = ChildUser::Same,
                              int TimeoutSeconds = 20)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "no pipe";
    std::fflush(nullptr);  // output still buffered must not be written twice
    const pid_t pid = fork();
    if (pid < 0)
        return "no fork";
    if (pid == 0) {
        close(fds[0]);
        std::string result;
        if (!BecomeChildUser(User))
            result = "cannot drop privileges";
        if (result.empty()) {
            try {
                result = Fn();
            } catch (const std::exception& e) {
                result = std::string("exception: ") + e.what();
            } catch (...) {
                result = "exception";
            }
        }
        size_t done = 0;
        while (done < result.size()) {
            const ssize_t n = write(fds[1], result.data() + done, result.size() - done);
            if (n <= 0)
                break;
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    int status = 0;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(TimeoutSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid || (r < 0 && errno != EINTR)) {
            ended = r == pid;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        close(fds[0]);
        return "hangs";
    }
    std::string result;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    if (!WIFEXITED(status))
        return "child died by signal " + std::to_string(WTERMSIG(status));
    return result;
}

struct TChildOutcome {
    bool Finished = false;  // false: still running at the time-out and killed, or killed by a signal
    int ExitCode = -1;      // what the case returned (as an exit status, 0..255), when it finished
};

// Case runs in a forked copy of the test program and returns its exit code; an
// exception counts as 99.
inline TChildOutcome RunCaseInChild(const std::function<int()>& Case, int TimeoutSeconds = 30)
{
    const std::string result = RunInChild(
        [&] {
            int code = 99;
            try {
                code = Case();
            } catch (...) {}
            return "exit " + std::to_string(code & 0xFF);
        },
        ChildUser::Same, TimeoutSeconds);
    constexpr std::string_view Exit = "exit ";
    if (result.compare(0, Exit.size(), Exit) != 0)
        return {};  // "hangs", died by a signal, or no child at all
    return {true, std::stoi(result.substr(Exit.size()))};
}
