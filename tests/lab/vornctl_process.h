// vornctl, or another program, run by a lab test as a user runs it: with arguments, a standard input
// that the test writes and closes when it chooses, and its standard output, standard error and exit
// status collected. While it runs, a test may read its /proc entry. The destructor kills and reaps a
// program the test did not finish. Starting one makes the test process ignore SIGPIPE. Used by one
// thread.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

struct ProgramResult {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

class PipedProcess {
public:
    // program: a path; arguments without the program. Nothing when it could not be started.
    [[nodiscard]] static std::optional<PipedProcess> Start(const std::string& program,
                                                           const std::vector<std::string>& arguments);

    PipedProcess(PipedProcess&& other) noexcept;
    PipedProcess& operator=(PipedProcess&&) = delete;
    PipedProcess(const PipedProcess&) = delete;
    PipedProcess& operator=(const PipedProcess&) = delete;
    ~PipedProcess();

    [[nodiscard]] pid_t Pid() const { return pid; }

    // True when every byte went into the program's standard input.
    [[nodiscard]] bool Write(std::string_view bytes);

    // Closes standard input and collects the output until the program has ended; nothing when it still
    // runs after limit (the destructor kills it).
    [[nodiscard]] std::optional<ProgramResult> Finish(std::chrono::milliseconds limit);

private:
    PipedProcess(pid_t child, int input, int output, int error);
    void CloseInput();

    pid_t pid = -1;
    int inputFd = -1;
    int outputFd = -1;
    int errorFd = -1;
    bool reaped = false;
};

// Where the build put vornctl.
[[nodiscard]] std::string VornctlPath();

// A whole run: the program started, input written and closed at once, the output collected.
[[nodiscard]] std::optional<ProgramResult> RunProgram(const std::string& program,
                                                      const std::vector<std::string>& arguments,
                                                      std::string_view input = {});

// A file of /proc/PID, such as "cmdline" (its NUL bytes kept); empty when it cannot be read.
[[nodiscard]] std::string ReadProcFile(pid_t pid, const std::string& name);

// The process's arguments once it runs program: the start returns while the new program may still be
// being loaded. Empty when it does not run program within limit.
[[nodiscard]] std::string ArgumentsOfRunning(pid_t pid, const std::string& program,
                                             std::chrono::milliseconds limit);

} // namespace lab
