// The pieces of vornctl's JSON that its commands share, so that a script reads every result, dry run
// and refusal without parsing English: the key of a field (as the plan's columns and the configure
// options name it: "ip", "mask", "gateway", "dns1", "dns2", "hostname", "dhcp", and "password",
// "new-password" for the passwords), a JSON string, and a problem as an object with the keys "line" (a
// number, or null where no plan line is concerned), "mac", "field" (a key, or null for the line's own
// problem) and "reason" (in words). Pure.
#pragma once

#include "core/configure/config_field.h"
#include "core/modules/mac_text.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

[[nodiscard]] std::string_view FieldKey(ConfigField field);

// text in double quotes, as module_text.h writes a JSON string.
[[nodiscard]] std::string JsonString(std::string_view text);

// ["ip", "hostname"].
[[nodiscard]] std::string FieldKeysJson(std::span<const ConfigField> fields);

struct JsonProblem {
    std::optional<std::size_t> line;
    MacAddress mac{};
    std::optional<ConfigField> field;
    std::string reason;
};

// An array of problem objects, one per line with the given indentation before each.
[[nodiscard]] std::string ProblemsJson(std::span<const JsonProblem> problems, std::string_view indent);
