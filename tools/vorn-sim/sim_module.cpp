/*
 * Finds the first reason why a module's texts cannot be played and returns it as a message, or an
 * empty string when there is none. ModuleProblem runs the checks of the single texts in turn and
 * stops at the first that fails. Lengths are counted in bytes, not letters.
 */
#include "tools/vorn-sim/sim_module.h"

#include <algorithm>
#include <string_view>

namespace vornsim {

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, byte 0xC3 of a UTF-8 letter would be -61 and pass for a value
        // below 0x20; the cast keeps it at 195.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// A reported text ends at its ";" in the answer, so it may not hold one.
std::string ReportedTextProblem(std::string_view name, std::string_view text) {
    if (text.size() > kMaxTextLength) {
        return std::string(name) + " is longer than 127 characters";
    }
    if (text.find(';') != std::string_view::npos || HasControlCharacter(text)) {
        return std::string(name) + " holds \";\" or a control character";
    }
    return {};
}

// A ";" may stand in a password, unlike in the reported texts.
std::string PasswordProblem(std::string_view password) {
    if (password.size() > kMaxTextLength) {
        return "password is longer than 127 characters";
    }
    if (HasControlCharacter(password)) {
        return "password holds a control character";
    }
    return {};
}

std::string ModuleProblem(const SimModule& module) {
    if (std::string problem = ReportedTextProblem("fb type", module.fbType); !problem.empty()) {
        return problem;
    }
    if (module.hostName) {
        if (std::string problem = ReportedTextProblem("host name", *module.hostName); !problem.empty()) {
            return problem;
        }
    }
    return PasswordProblem(module.password);
}

} // namespace vornsim
