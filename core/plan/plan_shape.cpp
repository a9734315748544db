/*
 * Runs its tests in a fixed order and reports the first that matches. The heading comes last
 * because HeadingLine splits at '\n' alone, so it needs text already cleared of UTF-16 and lone
 * carriage returns.
 */
#include "core/plan/plan_shape.h"

#include <algorithm>

namespace {

bool LooksLikeUtf16(std::string_view text) {
    return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
           text.find('\0') != std::string_view::npos;
}

bool HasLoneCarriageReturn(std::string_view text) {
    for (std::size_t at = text.find('\r'); at != std::string_view::npos; at = text.find('\r', at + 1)) {
        // "a\rb" counts and "a\r\n" does not; a '\r' that is the very last byte is let pass,
        // having nothing after it to judge by.
        if (at + 1 < text.size() && text[at + 1] != '\n') {
            return true;
        }
    }
    return false;
}

// The first line that holds more than blanks.
std::string_view HeadingLine(std::string_view text) {
    while (!text.empty()) {
        // Without a '\n', find gives npos and min turns that into the rest of the text.
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
            return line;
        }
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return {};
}

} // namespace

std::optional<std::string> PlanShapeProblem(std::string_view text) {
    if (LooksLikeUtf16(text)) {
        return "the plan looks like UTF-16 text: save it as CSV in UTF-8";
    }
    if (HasLoneCarriageReturn(text)) {
        return "the plan's lines look ended by a carriage return alone: save it as CSV with line feeds";
    }
    const std::string_view heading = HeadingLine(text);
    if (heading.find(';') != std::string_view::npos && heading.find(',') == std::string_view::npos) {
        return "the plan looks separated by ';': save it as CSV with ','";
    }
    return std::nullopt;
}
