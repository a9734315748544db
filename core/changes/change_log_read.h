// The change log's text read back (change_line.h): the heading line passed over, each record with its
// five fields as they stand. A record without five fields, with a time not in the form of utc_time.h or
// a MAC not in the form "XX-XX-XX-XX-XX-XX" is left out with an error naming its line. Pure.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct LoggedChange {
    std::size_t line = 0; // counting from 1
    std::chrono::sys_seconds time{};
    std::string program;
    std::string mac;
    std::string changes;
    std::string outcome;

    bool operator==(const LoggedChange&) const = default;
};

struct ChangeLogRead {
    std::vector<LoggedChange> changes; // in the order of the file
    std::vector<std::string> errors;

    bool operator==(const ChangeLogRead&) const = default;
};

[[nodiscard]] ChangeLogRead ReadChangeLog(std::string_view text);
