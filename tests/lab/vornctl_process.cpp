/*
 * Runs a child program with its standard streams on pipes and collects its output and exit status.
 * Start makes the pipes and spawns the program, Write feeds its input, and Finish closes that
 * input, reads both outputs to their end and reaps the child; RunProgram does these in turn. A
 * descriptor of -1 counts as closed, and reaped tells the destructor whether a child is left to
 * kill.
 */
#include "tests/lab/vornctl_process.h"

#include "tests/support/wait_until.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <thread>
#include <utility>

extern char** environ;

namespace lab {

namespace {

using Clock = std::chrono::steady_clock;

// Setting -1 makes a second close do nothing, so it cannot hit a descriptor that has since been
// given the same number.
void CloseDescriptor(int& fd) {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

} // namespace

std::optional<PipedProcess> PipedProcess::Start(const std::string& program,
                                                const std::vector<std::string>& arguments) {
    // A write to a program that has ended must fail, not end the test.
    ::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    int error[2];
    // Close-on-exec keeps this process's ends out of the child. A child holding the write end of
    // its own input would never see that input end. The copies made by dup2 below do not carry the
    // flag.
    if (::pipe2(input, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    if (::pipe2(output, O_CLOEXEC) != 0) {
        ::close(input[0]);
        ::close(input[1]);
        return std::nullopt;
    }
    if (::pipe2(error, O_CLOEXEC) != 0) {
        for (const int fd : {input[0], input[1], output[0], output[1]}) {
            ::close(fd);
        }
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, error[1], STDERR_FILENO);
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // words is complete by now: adding to it later could move the strings and leave the pointers
    // in argv dangling.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    // The child's ends are closed next whether or not the spawn worked. If this process kept a
    // write end, Finish would never see the output end.
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    ::close(output[1]);
    ::close(error[1]);
    if (failed != 0) {
        ::close(input[1]);
        ::close(output[0]);
        ::close(error[0]);
        return std::nullopt;
    }
    return PipedProcess(pid, input[1], output[0], error[0]);
}

PipedProcess::PipedProcess(pid_t child, int input, int output, int error)
    : pid(child), inputFd(input), outputFd(output), errorFd(error) {}

// The moved-from object keeps no descriptors and counts as reaped, so its destructor leaves the
// child alone.
PipedProcess::PipedProcess(PipedProcess&& other) noexcept
    : pid(std::exchange(other.pid, -1)), inputFd(std::exchange(other.inputFd, -1)),
      outputFd(std::exchange(other.outputFd, -1)), errorFd(std::exchange(other.errorFd, -1)),
      reaped(std::exchange(other.reaped, true)) {}

PipedProcess::~PipedProcess() {
    // SIGKILL cannot be caught, so the wait that follows ends, and it leaves no zombie.
    if (pid > 0 && !reaped) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    CloseDescriptor(inputFd);
    CloseDescriptor(outputFd);
    CloseDescriptor(errorFd);
}

bool PipedProcess::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(inputFd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        // A pipe may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void PipedProcess::CloseInput() {
    CloseDescriptor(inputFd);
}

std::optional<ProgramResult> PipedProcess::Finish(std::chrono::milliseconds limit) {
    // A program that reads its input to the end would not finish while the input is open.
    CloseInput();
    const Clock::time_point deadline = Clock::now() + limit;
    ProgramResult result;
    while (outputFd >= 0 || errorFd >= 0) {
        pollfd watched[2] = {{outputFd, POLLIN, 0}, {errorFd, POLLIN, 0}};
        // Worked out anew each round, so neither output nor signals stretch the limit: 300 ms into
        // a limit of 10000, poll gets 9700.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return std::nullopt;
        }
        const int ready = ::poll(watched, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return std::nullopt;
        }
        const auto drain = [](int& fd, short revents, std::string& into) {
            // poll skips a negative descriptor and reports 0 for it, so one stream can end before
            // the other. A hang-up without data also counts: the read then gives 0 and closes the
            // descriptor.
            if (fd < 0 || revents == 0) {
                return;
            }
            char buffer[4096];
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                into.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                CloseDescriptor(fd);
            }
        };
        drain(outputFd, watched[0].revents, result.out);
        drain(errorFd, watched[1].revents, result.err);
    }
    // Both pipes are closed once the program has ended (it starts nothing that could hold them).
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid) {
        return std::nullopt;
    }
    reaped = true;
    // An exit with 10 gives 10; an end by SIGKILL, signal 9, gives 137.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::string VornctlPath() {
    return VORNCTL_PATH;
}

std::optional<ProgramResult> RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                                        std::string_view input) {
    std::optional<PipedProcess> process = PipedProcess::Start(program, arguments);
    if (!process) {
        return std::nullopt;
    }
    // A program that ends without reading its input leaves the write to fail; its result still counts.
    static_cast<void>(process->Write(input));
    // When the limit passes, the result is empty and process, destroyed on return, kills the
    // program.
    return process->Finish(vorn::test::kLongPatience);
}

std::string ReadProcFile(pid_t pid, const std::string& name) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string ArgumentsOfRunning(pid_t pid, const std::string& program, std::chrono::milliseconds limit) {
    // Holds the last text read. The NUL in the comparison ends the first argument, so "/bin/sh"
    // does not match "/bin/sh2".
    std::string arguments;
    // The kernel offers no event for the end of an exec, so its result is looked for.
    if (!vorn::test::WaitUntil(
            [&] { return (arguments = ReadProcFile(pid, "cmdline")).starts_with(program + '\0'); }, limit)) {
        return {};
    }
    return arguments;
}

} // namespace lab
