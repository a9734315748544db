// The parser over answer_records.txt, whose first lines say how it is written: datagrams, each with
// the record it must give, byte for byte. They are the fuzz seeds, answers of a generated field, texts
// from the tests, a fuzz run's corpus and variations of them: letters in other cases, repeated and
// misspelt keys, missing ";", stray bytes, NULs, keys inside values and values around the 127
// characters a text keeps. Fields absent from a line stay as in the blank record.
#include "engine/wire_classify.h"
#include "engine/wire_parse.h"

#include "tests/engine/record_bytes.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vorn {
namespace {

using test::BlankRecord;
using test::DifferingBytes;
using test::SetMac;
using test::SetText;

// Turns each \xHH into the byte it names and copies the rest as it stands, so "a\x41;" gives
// "aA;". The result may hold NULs, so its length has to come from size().
std::string Unescaped(std::string_view escaped) {
    std::string bytes;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        // Both digits must be there: the tail "\x4" ends too early and is copied as three plain
        // characters.
        if (escaped[i] == '\\' && i + 3 < escaped.size() && escaped[i + 1] == 'x') {
            // from_chars leaves value alone when it finds no digit, so the 0 set here is what such
            // an escape gives.
            unsigned value = 0;
            std::from_chars(escaped.data() + i + 2, escaped.data() + i + 4, value, 16);
            bytes += static_cast<char>(value);
            // With the loop's own step this passes the four characters of the escape.
            i += 3;
        } else {
            bytes += escaped[i];
        }
    }
    return bytes;
}

// Keeps empty parts: "a\t\tb" split at tabs gives three parts, and an empty text gives one empty
// part, so the result has at least one element. The parts are views into text, which must outlive
// them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        // Without a further separator the length is npos, which substr takes as everything up to
        // the end.
        parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
        if (at == std::string_view::npos) {
            return parts;
        }
        from = at + 1;
    }
}

// Gives one number for each part, so positions match those in the text. A part that doesn't parse,
// or is too large for 32 bits, stays 0. "00-30-11" in base 16 gives 0, 48, 17.
std::vector<std::uint32_t> Numbers(std::string_view text, char separator, int base) {
    std::vector<std::uint32_t> numbers;
    for (const std::string_view part : Split(text, separator)) {
        std::uint32_t value = 0;
        std::from_chars(part.data(), part.data() + part.size(), value, base);
        numbers.push_back(value);
    }
    return numbers;
}

std::uint32_t Address(std::string_view text) {
    std::uint32_t address = 0;
    for (const std::uint32_t octet : Numbers(text, '.', 10)) {
        address = (address << 8) | octet;
    }
    return address;
}

using Setter = std::function<void(VORN_ModuleScanResponseType&, std::string_view)>;

// Maps a field's name in the records to the function that writes its value into the expected
// record. Each setter also sets the field's Valid flag, so naming a field in a line says that the
// parser must report it as found. The keys are views of string literals, which last as long as the
// map.
const std::map<std::string_view, Setter>& Setters() {
    static const std::map<std::string_view, Setter> setters = {
        {"protocolVersion",
         [](auto& r, std::string_view v) {
             // at() throws when the value has too few parts, so a malformed record fails the test
             // instead of reading past the vector.
             const auto n = Numbers(v, '.', 10);
             r.protocolVersionMajor = static_cast<std::uint8_t>(n.at(0));
             r.protocolVersionMinor = static_cast<std::uint8_t>(n.at(1));
             r.protocolVersionValid = 1;
         }},
        {"fbType",
         [](auto& r, std::string_view v) {
             // Unescaped only here, after the line was split, so that a tab or line end within a
             // text can be written as an escape without breaking the columns.
             SetText(r.fbType, Unescaped(v));
             r.fbTypeValid = 1;
         }},
        {"moduleVersion",
         [](auto& r, std::string_view v) {
             const auto n = Numbers(v, '.', 10);
             r.moduleVersionMajor = static_cast<std::uint8_t>(n.at(0));
             r.moduleVersionMinor = static_cast<std::uint8_t>(n.at(1));
             r.moduleVersionBuild = static_cast<std::uint16_t>(n.at(2));
             r.moduleVersionValid = 1;
         }},
        {"mac",
         [](auto& r, std::string_view v) {
             // MAC bytes are hexadecimal and separated by "-", unlike the dotted decimal numbers
             // of the other fields.
             const auto n = Numbers(v, '-', 16);
             MacAddress mac;
             for (std::size_t i = 0; i < mac.size(); ++i) {
                 mac[i] = static_cast<std::uint8_t>(n.at(i));
             }
             SetMac(r.mac, mac);
             r.macValid = 1;
         }},
        {"ip",
         [](auto& r, std::string_view v) {
             r.ip = Address(v);
             r.ipValid = 1;
         }},
        {"subnetMask",
         [](auto& r, std::string_view v) {
             r.subnetMask = Address(v);
             r.subnetMaskValid = 1;
         }},
        {"gateway",
         [](auto& r, std::string_view v) {
             r.gateway = Address(v);
             r.gatewayValid = 1;
         }},
        {"dhcp",
         [](auto& r, std::string_view v) {
             // The value has no dot, so Split gives a single part and at(0) is the whole number.
             r.dhcp = static_cast<std::uint8_t>(Numbers(v, '.', 10).at(0));
             r.dhcpValid = 1;
         }},
        {"passwordEnabled",
         [](auto& r, std::string_view v) {
             r.passwordEnabled = static_cast<std::uint8_t>(Numbers(v, '.', 10).at(0));
             r.passwordEnabledValid = 1;
         }},
        {"hostName",
         [](auto& r, std::string_view v) {
             SetText(r.hostName, Unescaped(v));
             r.hostNameValid = 1;
         }},
        {"dns1",
         [](auto& r, std::string_view v) {
             r.dns1 = Address(v);
             r.dns1Valid = 1;
         }},
        {"dns2",
         [](auto& r, std::string_view v) {
             r.dns2 = Address(v);
             r.dns2Valid = 1;
         }},
    };
    return setters;
}

// Column 0 of a line is the escaped datagram, and the columns after it are name=value pairs that
// build the expected record from the blank one.
TEST(AnswerRecordsTest, EveryRecordedDatagramGivesItsRecord) {
    std::ifstream in(LANSET_ANSWER_RECORDS, std::ios::binary);
    ASSERT_TRUE(in.is_open()) << LANSET_ANSWER_RECORDS;
    std::size_t datagrams = 0;
    std::size_t lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Skipped lines count too, so that the number in a failure message is the line's place in
        // the records.
        ++lineNumber;
        if (line.empty() || line.front() == '#') {
            continue;
        }
        ++datagrams;
        // The columns are views into line, good only until the next getline overwrites it.
        const std::vector<std::string_view> columns = Split(line, '\t');
        VORN_ModuleScanResponseType expected = BlankRecord();
        for (std::size_t i = 1; i < columns.size(); ++i) {
            // Only the first "=" divides the column, so a value may itself contain "=".
            const std::size_t equals = columns[i].find('=');
            const auto setter = Setters().find(columns[i].substr(0, equals));
            // An unknown name or a missing "=" stops the test, since an ignored column would leave
            // the expected record wrong. Without "=" the lookup above uses the whole column, which
            // is harmless as this check comes before the setter runs.
            ASSERT_TRUE(equals != std::string_view::npos && setter != Setters().end())
                << "line " << lineNumber << ": " << columns[i];
            setter->second(expected, columns[i].substr(equals + 1));
        }
        // On the heap at its exact size, so that the address sanitizer sees any read past its end.
        const std::string datagram = Unescaped(columns[0]);
        // A datagram may hold NULs and the copy has no terminator, so the size goes along with the
        // pointer below.
        const auto bytes = std::make_unique<std::uint8_t[]>(datagram.size());
        std::memcpy(bytes.get(), datagram.data(), datagram.size());
        EXPECT_EQ(DifferingBytes(ParseAnswer(DatagramText(bytes.get(), datagram.size())), expected), "")
            << "line " << lineNumber << ": " << columns[0];
    }
    // Records without a single datagram would otherwise pass with nothing checked.
    EXPECT_GT(datagrams, 0u);
}

} // namespace
} // namespace vorn
