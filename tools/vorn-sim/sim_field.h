// The field of modules that the simulator plays, and what it does with one received datagram: a scan
// request makes every module answer; a well-formed configure request for one of its modules is applied
// and answered with that module's notice; everything else, its own answers included, is ignored. Each
// module's answer datagram is kept ready and rebuilt when a configure request changes the module.
// Not thread-safe: one thread owns a field.
#pragma once

#include "sim_module.h"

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
    explicit SimField(std::vector<SimModule> modules);

    [[nodiscard]] std::size_t Size() const { return modules.size(); }
    [[nodiscard]] const SimModule& Module(std::size_t index) const { return modules[index]; }
    // The answer of module index to a scan, its NUL included.
    [[nodiscard]] const std::string& Answer(std::size_t index) const { return answers[index]; }

    [[nodiscard]] Reaction Handle(std::string_view datagram);

private:
    std::vector<SimModule> modules;
    std::vector<std::string> answers;
    std::map<MacAddress, std::size_t> byMac;
};

} // namespace vornsim
