/*
 * Reads the text line by line into one VersionDescription held by a Parser. Run trims each line
 * and hands it to Line, which passes it on to TableHead, Setting or String; whether a table has
 * been opened yet decides between the last two. The helpers above the class return none on bad
 * input, and the member that called them words the message through Fail. The first error ends the
 * loop and is returned in place of the description.
 */
#include "platform/version_resource/version_description_parser.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <set>

namespace platform {
namespace {

// The result is a view into the same text. Dropping '\r' lets lines that end in CR LF read like
// the others.
[[nodiscard]] std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Folds ASCII letters only and leaves the bytes of other UTF-8 characters alone. The result serves
// to detect duplicates; the description keeps the spelling as written.
[[nodiscard]] std::string Folded(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return folded;
}

// Takes the text only if all of it is one number: "0x3F" gives 63, while "12a", a sign, a blank or
// a bare "0x" gives none. A leading zero alone does not change the base, so "010" is ten.
[[nodiscard]] std::optional<std::uint32_t> Number(std::string_view text, std::uint32_t maximum) {
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > maximum) {
        return std::nullopt;
    }
    return value;
}

[[nodiscard]] std::optional<VersionNumber> Version(std::string_view text) {
    VersionNumber version{};
    for (std::size_t part = 0; part < version.size(); ++part) {
        const auto dot = text.find('.');
        const bool last = part + 1 == version.size();
        // The last part must have no dot after it and the others must have one: "1.3.1" stops at
        // its third part, "1.3.1.1.5" at its fourth.
        if (last != (dot == std::string_view::npos)) {
            return std::nullopt;
        }
        const auto number = Number(text.substr(0, dot), std::numeric_limits<std::uint16_t>::max());
        if (!number) {
            return std::nullopt;
        }
        version[part] = static_cast<std::uint16_t>(*number);
        text = last ? std::string_view{} : text.substr(dot + 1);
    }
    return version;
}

[[nodiscard]] std::optional<VersionTranslation> Translation(std::string_view text) {
    const auto blank = text.find_first_of(" \t");
    if (blank == std::string_view::npos) {
        return std::nullopt;
    }
    const auto language = Number(text.substr(0, blank), std::numeric_limits<std::uint16_t>::max());
    // Trim drops further blanks between the two; a third number leaves a blank inside the text,
    // which Number refuses.
    const auto codePage = Number(Trim(text.substr(blank)), std::numeric_limits<std::uint16_t>::max());
    if (!language || !codePage) {
        return std::nullopt;
    }
    return VersionTranslation{static_cast<std::uint16_t>(*language), static_cast<std::uint16_t>(*codePage)};
}

[[nodiscard]] std::optional<std::string> Quoted(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
        return std::nullopt;
    }
    text = text.substr(1, text.size() - 2);
    std::string value;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"') {
            return std::nullopt;
        }
        if (text[i] == '\\') {
            // A backslash must have a quote or a backslash after it, so one at the very end is
            // refused too. Stepping over it appends the next character without the bare-quote test
            // above: the body a\"b reads as a"b.
            if (i + 1 == text.size() || (text[i + 1] != '"' && text[i + 1] != '\\')) {
                return std::nullopt;
            }
            ++i;
        }
        value.push_back(text[i]);
    }
    return value;
}

[[nodiscard]] bool IsTableKey(std::string_view key) {
    return key.size() == 8 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

class Parser {
public:
    [[nodiscard]] std::variant<VersionDescription, DescriptionError> Run(std::string_view text) {
        std::size_t start = 0;
        // start passes the end once the last line is read, since stop is then text.size(). Empty
        // text therefore still makes one pass, over an empty line.
        while (start <= text.size() && !error) {
            ++lineNumber;
            const auto stop = std::min(text.find('\n', start), text.size());
            Line(Trim(text.substr(start, stop - start)));
            start = stop + 1;
        }
        // An error found in the loop has already stored its own line, so the reset marks only
        // those found below.
        lineNumber = 0;
        if (!error && !seen.contains("file_version")) {
            Fail("file_version is missing");
        }
        if (!error && !seen.contains("product_version")) {
            Fail("product_version is missing");
        }
        if (error) {
            return *error;
        }
        return description;
    }

private:
    // Only records the error; the caller has to return by itself, and Run stops before the next
    // line.
    void Fail(std::string message) { error = DescriptionError{lineNumber, std::move(message)}; }

    void Line(std::string_view line) {
        if (line.empty() || line.front() == '#') {
            return;
        }
        if (line.front() == '[') {
            TableHead(line);
            return;
        }
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            Fail("expected a name, '=' and a value");
            return;
        }
        const auto name = Trim(line.substr(0, equals));
        const auto value = Trim(line.substr(equals + 1));
        if (name.empty()) {
            Fail("the name before '=' is missing");
        } else if (description.stringTables.empty()) {
            // Once a table is open there is no way back to the settings: file_os = 0x4 after a
            // head is taken as a string and fails for lack of quotes.
            Setting(name, value);
        } else {
            String(name, value);
        }
    }

    void TableHead(std::string_view line) {
        // A lone "[" fails the first test, which keeps size() - 2 from wrapping below zero.
        if (line.back() != ']' || !IsTableKey(Trim(line.substr(1, line.size() - 2)))) {
            Fail("a string table's head is eight hexadecimal digits in brackets");
            return;
        }
        const auto key = Trim(line.substr(1, line.size() - 2));
        if (!tableKeys.insert(Folded(key)).second) {
            Fail("string table " + std::string(key) + " is given twice");
            return;
        }
        description.stringTables.push_back(VersionStringTable{std::string(key), {}});
        // String keys need to be unique only within one table.
        stringKeys.clear();
    }

    void Setting(std::string_view name, std::string_view value) {
        const std::string key(name);
        // Names are compared as written here, so File_OS is an unknown setting. Translation lines
        // never enter seen and are kept in their order.
        if (key != "translation" && !seen.insert(key).second) {
            Fail(key + " is given twice");
            return;
        }
        bool valid = false;
        if (key == "file_version" || key == "product_version") {
            const auto version = Version(value);
            valid = version.has_value();
            if (valid) {
                (key == "file_version" ? description.fileVersion : description.productVersion) = *version;
            }
        } else if (key == "translation") {
            const auto translation = Translation(value);
            valid = translation.has_value();
            if (valid) {
                description.translations.push_back(*translation);
            }
        } else if (std::uint32_t* field = NumberField(key)) {
            const auto number = Number(value, std::numeric_limits<std::uint32_t>::max());
            valid = number.has_value();
            if (valid) {
                *field = *number;
            }
        } else {
            Fail("unknown setting " + key);
            return;
        }
        if (!valid) {
            Fail("the value of " + key + " is not valid");
        }
    }

    // Points into description, so Setting can store the number without a branch per field; null
    // means the name is not a numeric setting.
    [[nodiscard]] std::uint32_t* NumberField(const std::string& key) {
        if (key == "file_flags_mask") {
            return &description.fileFlagsMask;
        }
        if (key == "file_flags") {
            return &description.fileFlags;
        }
        if (key == "file_os") {
            return &description.fileOS;
        }
        if (key == "file_type") {
            return &description.fileType;
        }
        if (key == "file_subtype") {
            return &description.fileSubtype;
        }
        return nullptr;
    }

    // Line calls this only after TableHead has added a table, so back() below has one to return.
    void String(std::string_view name, std::string_view value) {
        const auto text = Quoted(value);
        if (!text) {
            Fail("the value of " + std::string(name) + " must be in double quotes");
            return;
        }
        if (!stringKeys.insert(Folded(name)).second) {
            Fail(std::string(name) + " is given twice in this table");
            return;
        }
        description.stringTables.back().strings.push_back(VersionString{std::string(name), *text});
    }

    VersionDescription description;
    std::optional<DescriptionError> error;
    std::size_t lineNumber = 0;
    std::set<std::string> seen;
    std::set<std::string> tableKeys;
    std::set<std::string> stringKeys;
};

} // namespace

std::variant<VersionDescription, DescriptionError> ParseVersionDescription(std::string_view text) {
    return Parser().Run(text);
}

} // namespace platform
