/*
 * Starts a program with posix_spawnp and follows it through two descriptors: the read end of a
 * pipe on its standard output, and a pidfd that becomes readable when it ends. ReadLine and
 * WaitForExit poll these against a deadline. Signal, WaitForExit and the destructor share the
 * reaped flag, because the system may give the pid to another process once the child has been
 * waited for.
 */
#include "tests/lab/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

extern char** environ;

namespace lab {

namespace {

using Clock = std::chrono::steady_clock;

// Computed anew before each poll, so a retry doesn't restart the limit. Never below 0, since poll
// takes a negative timeout as no limit at all.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

} // namespace

std::optional<ChildProcess> ChildProcess::Start(const std::vector<std::string>& arguments) {
    int output[2];
    if (arguments.empty() || ::pipe2(output, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 doesn't inherit close-on-exec, so the program keeps its standard
    // output while the original pipe ends close at exec.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    // The parent's write end has to go too: while it stayed open, ReadLine could not see the end
    // of the output after the program exits.
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    if (failed != 0) {
        ::close(output[0]);
        return std::nullopt;
    }
    const int pidFd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    // Without a pidfd WaitForExit would have nothing to poll, so the child is ended and reaped
    // here.
    if (pidFd < 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(output[0]);
        return std::nullopt;
    }
    return ChildProcess(pid, pidFd, output[0]);
}

ChildProcess::ChildProcess(pid_t child, int pidDescriptor, int outputDescriptor)
    : pid(child), pidFd(pidDescriptor), outputFd(outputDescriptor) {}

// The source is left with no pid, no descriptors and reaped set, so its destructor neither kills
// the child nor closes what the new object owns.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid(std::exchange(other.pid, -1)), pidFd(std::exchange(other.pidFd, -1)),
      outputFd(std::exchange(other.outputFd, -1)), reaped(std::exchange(other.reaped, true)),
      pending(std::move(other.pending)) {}

ChildProcess::~ChildProcess() {
    if (pid > 0 && !reaped) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    if (pidFd >= 0) {
        ::close(pidFd);
    }
    if (outputFd >= 0) {
        ::close(outputFd);
    }
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds limit) {
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        // Text already received is searched first, so one read that brought several lines serves
        // several calls without polling.
        if (const std::size_t end = pending.find('\n'); end != std::string::npos) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return line;
        }
        pollfd ready{outputFd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, MillisecondsLeft(deadline));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            return std::nullopt;
        }
        char buffer[4096];
        const ssize_t length = ::read(outputFd, buffer, sizeof buffer);
        // 0 is the end of the output; text after the last line end stays in pending.
        if (length <= 0) {
            return std::nullopt;
        }
        pending.append(buffer, static_cast<std::size_t>(length));
    }
}

void ChildProcess::Signal(int signal) const {
    if (pid > 0 && !reaped) {
        ::kill(pid, signal);
    }
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds limit) {
    if (pid <= 0 || reaped) {
        return std::nullopt;
    }
    pollfd ended{pidFd, POLLIN, 0};
    const Clock::time_point deadline = Clock::now() + limit;
    int polled;
    while ((polled = ::poll(&ended, 1, MillisecondsLeft(deadline))) < 0 && errno == EINTR) {
    }
    // After a timeout the child is still unreaped, so the caller can signal it and wait again.
    if (polled <= 0) {
        return std::nullopt;
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) {
        return std::nullopt;
    }
    reaped = true;
    // A program ended by SIGTERM (15) gives 143, one ended by SIGKILL (9) gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace lab
