/*
 * Builds the command, starts the simulator and blocks until its first line of output says that it
 * listens, so a caller can send datagrams at once without losing them to a socket that is not open
 * yet.
 */
#include "tests/lab/support/vorn_sim_process.h"

#include "tests/lab/support/lab_environment.h"

#include <gtest/gtest.h>

namespace lab {

std::optional<ChildProcess> StartVornSim(const std::string& namespaceName,
                                         const std::vector<std::string>& arguments,
                                         std::chrono::milliseconds limit) {
    std::vector<std::string> command;
    if (!namespaceName.empty()) {
        command = {"ip", "netns", "exec", namespaceName};
    }
    command.push_back(VornSimPath());
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::optional<ChildProcess> sim = ChildProcess::Start(command);
    if (!sim) {
        ADD_FAILURE() << "vorn-sim did not start";
        return std::nullopt;
    }
    // Only the first line counts: other text in its place is a failure, just as no line is.
    const std::optional<std::string> line = sim->ReadLine(limit);
    if (!line || !line->starts_with("vorn-sim: listening")) {
        ADD_FAILURE() << "vorn-sim did not report that it listens";
        return std::nullopt;
    }
    return sim;
}

} // namespace lab
