/*
 * Runs the simulator as a child process for the lifetime of one object. The factory waits for the
 * child's first line before it builds the object, so whoever holds one has a simulator that
 * already listens; the destructor signals the child, then waits for it.
 */
#include "bench/scan/sim_in_field.h"

#include "tests/lab/support/lab_environment.h"

#include <signal.h>

#include <chrono>

std::unique_ptr<SimInField> SimInField::Start(const std::string& fieldNamespace, std::size_t modules,
                                              std::string& error) {
    using namespace std::chrono_literals;
    std::optional<lab::ChildProcess> sim = lab::ChildProcess::Start(
        {"ip", "netns", "exec", fieldNamespace, lab::VornSimPath(), "--modules", std::to_string(modules)});
    if (!sim) {
        error = "vorn-sim did not start";
        return nullptr;
    }
    const std::optional<std::string> line = sim->ReadLine(10s);
    if (!line || !line->starts_with("vorn-sim: listening")) {
        error = "vorn-sim did not report that it listens";
        return nullptr;
    }
    // The constructor is private, which std::make_unique can't reach, hence the plain new.
    return std::unique_ptr<SimInField>(new SimInField(std::move(*sim)));
}

SimInField::~SimInField() {
    using namespace std::chrono_literals;
    process.Signal(SIGTERM);
    (void)process.WaitForExit(5s);
}
