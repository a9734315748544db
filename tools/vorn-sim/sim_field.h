// The field of modules that the simulator plays, and what it does with one received datagram: a scan
// request makes every module answer; a well-formed configure request for one of its modules is applied
// and answered with that module's notice; everything else, its own answers included, is ignored. Each
// module's answer datagram is kept ready and rebuilt when a configure request changes the module.
// A module given a reboot answers nothing, neither scans nor configure requests, from the moment it
// took a configure request until its reboot time has passed. Time is passed in, so tests need no
// clock. Not thread-safe: one thread owns a field.
#pragma once

#include "tools/vorn-sim/sim_module.h"

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vornsim {

struct Reaction {
    enum class Kind { Ignored, Scan, Configure };
    Kind kind = Kind::Ignored;
    std::string note;  // what was made of the datagram, for the log
    std::string reply; // Configure: the notice to send
};

class SimField {
public:
    using Clock = std::chrono::steady_clock;

    explicit SimField(std::vector<SimModule> modules);

    [[nodiscard]] std::size_t Size() const { return modules.size(); }
    [[nodiscard]] const SimModule& Module(std::size_t index) const { return modules[index]; }
    // The answer of module index to a scan, its NUL included.
    [[nodiscard]] const std::string& Answer(std::size_t index) const { return answers[index]; }

    // False while module index reboots.
    [[nodiscard]] bool IsAnswering(std::size_t index, Clock::time_point now) const;

    [[nodiscard]] Reaction Handle(std::string_view datagram, Clock::time_point now = Clock::now());

private:
    std::vector<SimModule> modules;
    std::vector<std::string> answers;
    std::vector<Clock::time_point> upAgain; // when each module answers again

    std::map<MacAddress, std::size_t> byMac;
};

} // namespace vornsim
