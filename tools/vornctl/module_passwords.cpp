/*
 * Parses a passwords file into one fixed buffer per module and an index from MAC to buffer.
 * Reading is all or nothing: every line is examined so that all errors are reported together, but
 * a single error discards every entry. Lookups hand out views into the buffers, which are
 * overwritten before they are released.
 */
#include "tools/vornctl/module_passwords.h"

#include "core/plan/mac_argument.h"

#include "platform/secure_wipe.h"

#include <algorithm>

namespace vornctl {

ModulePasswords::~ModulePasswords() {
    Wipe();
}

void ModulePasswords::Wipe() {
    for (Entry& entry : entries) {
        // Clearing the vector would free the memory without overwriting it, so the wipe has to
        // come first.
        SecureWipe(entry.password);
        entry.length = 0;
    }
    entries.clear();
    byMac.clear();
}

std::vector<std::string> ModulePasswords::Read(std::span<const char> contents) {
    Wipe();
    std::vector<std::string> errors;
    // Every entry is written in place, so no copy of a password is left where a wipe cannot reach it.
    entries.reserve(static_cast<std::size_t>(std::count(contents.begin(), contents.end(), '\n')) + 1);
    std::size_t lineNumber = 0;
    while (!contents.empty()) {
        ++lineNumber;
        const auto end = std::find(contents.begin(), contents.end(), '\n');
        std::span<const char> line = contents.first(static_cast<std::size_t>(end - contents.begin()));
        // Steps over the newline too, if there is one: "ab\ncd" moves on by 3, then the last line
        // "cd" by min(3, 2) = 2, which ends the loop.
        contents = contents.subspan(std::min(line.size() + 1, contents.size()));
        // Drops the carriage return of a CRLF line end, which would otherwise become part of the
        // password.
        if (!line.empty() && line.back() == '\r') {
            line = line.first(line.size() - 1);
        }
        if (std::all_of(line.begin(), line.end(), [](char c) { return c == ' ' || c == '\t'; })) {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + " of the passwords file: ";
        const auto blank = std::find(line.begin(), line.end(), ' ');
        const std::optional<MacAddress> mac =
            ParseMacArgument(std::string_view(line.data(), static_cast<std::size_t>(blank - line.begin())));
        if (!mac || blank == line.end()) {
            errors.push_back(where +
                             "not a MAC address in the form 00-30-11-AA-BB-CC, a blank and a password");
            continue;
        }
        // Everything after the first blank counts, further blanks included: "a b" stays whole, and
        // nothing after the blank is an empty password.
        const std::span<const char> password =
            line.subspan(static_cast<std::size_t>(blank - line.begin()) + 1);
        if (password.size() > kMaxTextLength) {
            errors.push_back(where + "the password is longer than 127 characters");
            continue;
        }
        if (std::find(password.begin(), password.end(), '\0') != password.end()) {
            errors.push_back(where + "the password holds a NUL byte");
            continue;
        }
        // Stores the index the next entry will get, so the entry must be added right after, with
        // no exit in between.
        if (!byMac.emplace(*mac, entries.size()).second) {
            errors.push_back(where + "a second password for " + FormatMacText(*mac));
            continue;
        }
        Entry& entry = entries.emplace_back();
        entry.mac = *mac;
        std::copy(password.begin(), password.end(), entry.password.begin());
        entry.length = password.size();
    }
    if (!errors.empty()) {
        Wipe();
    }
    return errors;
}

// Nothing means no entry for the MAC, while an empty view is an empty password. The view is valid
// until the next Read or Wipe, or the end of the object.
std::optional<std::string_view> ModulePasswords::Find(const MacAddress& mac) const {
    const auto found = byMac.find(mac);
    if (found == byMac.end()) {
        return std::nullopt;
    }
    const Entry& entry = entries[found->second];
    return std::string_view(entry.password.data(), entry.length);
}

} // namespace vornctl
