// vorn-sim playing a generated field of modules in a lab field namespace, started through
// `ip netns exec` and handed over once it reports that it listens. Ended with SIGTERM when the object
// goes.
#pragma once

#include "tests/lab/support/child_process.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class SimInField {
public:
    // Nothing, with the reason in error, when it did not start or report within 10 s.
    [[nodiscard]] static std::unique_ptr<SimInField> Start(const std::string& fieldNamespace,
                                                           std::size_t modules, std::string& error);
    ~SimInField();
    SimInField(const SimInField&) = delete;
    SimInField& operator=(const SimInField&) = delete;

private:
    explicit SimInField(lab::ChildProcess started) : process(std::move(started)) {}

    lab::ChildProcess process;
};
