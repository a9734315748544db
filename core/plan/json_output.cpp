/*
 * Builds JSON fragments as text, to be placed inside a larger document by the caller. FieldKey
 * supplies the fixed keys, JsonString quotes and escapes, and the two array writers combine them,
 * so a field has the same key wherever it is written.
 */
#include "core/plan/json_output.h"

#include "core/modules/module_text.h"

std::string_view FieldKey(ConfigField field) {
    switch (field) {
    case ConfigField::IpAddress:
        return "ip";
    case ConfigField::SubnetMask:
        return "mask";
    case ConfigField::DefaultGateway:
        return "gateway";
    case ConfigField::PrimaryDns:
        return "dns1";
    case ConfigField::SecondaryDns:
        return "dns2";
    case ConfigField::HostName:
        return "hostname";
    case ConfigField::Password:
        return "password";
    // Both entries of the new password share one key, so a list holding both fields shows
    // "new-password" twice.
    case ConfigField::NewPassword:
    case ConfigField::ConfirmNewPassword:
        return "new-password";
    case ConfigField::Dhcp:
        break;
    }
    return "dhcp";
}

std::string JsonString(std::string_view text) {
    return "\"" + JsonStringContents(text) + "\"";
}

std::string FieldKeysJson(std::span<const ConfigField> fields) {
    std::string out = "[";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out += (i > 0 ? ", " : "") + JsonString(FieldKey(fields[i]));
    }
    return out + "]";
}

std::string ProblemsJson(std::span<const JsonProblem> problems, std::string_view indent) {
    if (problems.empty()) {
        return "[]";
    }
    std::string out = "[\n";
    for (std::size_t i = 0; i < problems.size(); ++i) {
        const JsonProblem& problem = problems[i];
        // A missing line or field is written as a bare null, not as the string "null".
        out += std::string(indent) + "{\"line\": " + (problem.line ? std::to_string(*problem.line) : "null") +
               ", \"mac\": " + JsonString(FormatMacText(problem.mac)) +
               ", \"field\": " + (problem.field ? JsonString(FieldKey(*problem.field)) : "null") +
               ", \"reason\": " + JsonString(problem.reason) + "}";
        out += i + 1 < problems.size() ? ",\n" : "\n";
    }
    // The closing bracket stands two blanks left of the objects: an indent of four gives two. An
    // indent shorter than two gives none, which keeps the unsigned subtraction from wrapping.
    return out + std::string(indent.substr(0, indent.size() >= 2 ? indent.size() - 2 : 0)) + "]";
}
