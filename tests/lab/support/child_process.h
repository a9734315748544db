// A program that a lab test starts and must not outlive the test: its standard output comes back
// through a pipe, it can be ended and waited for with a time limit, and the destructor kills and reaps
// it when the test did not. Used by one thread.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace lab {

class ChildProcess {
public:
    // arguments[0] is looked up on PATH; nothing when the program could not be started.
    [[nodiscard]] static std::optional<ChildProcess> Start(const std::vector<std::string>& arguments);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // The next line the program writes to its standard output, without its line end; nothing when the
    // output ends or limit passes first.
    [[nodiscard]] std::optional<std::string> ReadLine(std::chrono::milliseconds limit);

    // Sends the signal; the program keeps running until it acts on it.
    void Signal(int signal) const;

    // The exit status (or 128 + the signal that ended it); nothing when it still runs after limit.
    [[nodiscard]] std::optional<int> WaitForExit(std::chrono::milliseconds limit);

    [[nodiscard]] pid_t Pid() const { return pid; }

private:
    ChildProcess(pid_t child, int pidDescriptor, int outputDescriptor);

    pid_t pid = -1;
    int pidFd = -1;
    int outputFd = -1;
    bool reaped = false;
    std::string pending; // output read past the last line handed out
};

} // namespace lab
