// TEMPORARY: the one-pass parser against the parser as it was, over the fuzz seeds, the answers of a
// generated field, string literals of the test sources (LANSET_PARSE_FRAGMENTS, one a line) and many
// variations made from them. With LANSET_WRITE_ANSWER_RECORDS set, it writes a chosen share of the
// cases with the old parser's records to that file.
#include "legacy_wire_parse.h"
#include "wire_classify.h"
#include "wire_parse.h"

#include "field_generator.h"
#include "record_bytes.h"
#include "scan_answer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vorn {
namespace {

// splitmix64: the same numbers on every system.
class Numbers {
public:
    explicit Numbers(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        // The sum and the products wrap around at 64 bits, which is well defined for unsigned
        // numbers and part of the sequence.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. For n = 0 it gives 0 without drawing a number.
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }
    bool OneIn(std::size_t n) { return Below(n) == 0; }

private:
    std::uint64_t state_;
};

// The keys in the order in which the old parser searches for them. SomeKey relies on the " = " at
// the end of each one when it counts back from the end.
const std::vector<std::string> kKeys = {
    "protocol version = ", "fb type = ", "module version = ", "mac = ", "ip = ", "sn = ",
    "gw = ", "dhcp = ", "pswd = ", "hn = ", "dns1 = ", "dns2 = ",
};

// Read in binary, so that line ends and NULs reach the parsers as they are stored. A file that
// can't be opened gives an empty text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Files(const std::filesystem::path& directory) {
    std::vector<std::string> seeds;
    // Goes into subdirectories too, and throws when the directory doesn't exist, which fails the
    // test.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        if (entry.is_regular_file()) {
            seeds.push_back(ReadFile(entry.path()));
        }
    }
    return seeds;
}

std::vector<std::string> FieldAnswers() {
    std::vector<std::string> answers;
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        for (const vornsim::SimModule& module : vornsim::GenerateField(200, seed)) {
            answers.push_back(vornsim::ScanAnswer(module));
        }
    }
    return answers;
}

std::vector<std::string> Fragments() {
    std::vector<std::string> fragments;
    const char* path = std::getenv("LANSET_PARSE_FRAGMENTS");
    // The fragments are optional: without the variable the comparison runs on the other inputs.
    if (path == nullptr) {
        return fragments;
    }
    std::ifstream in(path, std::ios::binary);
    // The line feed is dropped, but in binary mode a carriage return before it stays in the
    // fragment.
    for (std::string line; std::getline(in, line);) {
        fragments.push_back(line);
    }
    return fragments;
}

std::string RandomCase(std::string text, Numbers& numbers) {
    for (char& c : text) {
        if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) && numbers.OneIn(2)) {
            // Upper and lower case of an ASCII letter differ in bit 0x20: 'a' is 0x61 and 'A' is
            // 0x41. The test on the letter ranges keeps other bytes as they are.
            c = static_cast<char>(c ^ 0x20);
        }
    }
    return text;
}

// A key, often in another case, sometimes bent so that it must not match.
std::string SomeKey(Numbers& numbers) {
    std::string key = kKeys[numbers.Below(kKeys.size())];
    // Seven of the twelve draws change the key and five leave it whole.
    switch (numbers.Below(12)) {
    case 0:
        key.erase(key.size() - 1); // "ip ="
        break;
    case 1:
        key.erase(key.size() - 3, 1); // "ip= "
        break;
    case 2:
        key.insert(key.size() - 2, " "); // "ip  = "
        break;
    case 3:
        // The old parser looks for a key anywhere in the text, so "ip = " is still found inside
        // "xip = ".
        key.insert(0, 1, static_cast<char>('a' + numbers.Below(26))); // "xip = "
        break;
    case 4:
        key.erase(0, 1); // "p = "
        break;
    case 5:
        key[numbers.Below(key.size())] = static_cast<char>(numbers.Below(256)); // any byte
        break;
    case 6:
        // For "ip = " the three draws leave "ip", "ip " or "ip =".
        key.erase(key.size() - 3 + numbers.Below(3)); // a name cut within " = "
        break;
    default:
        break;
    }
    // A third of the keys skip the change of case.
    return numbers.OneIn(3) ? key : RandomCase(key, numbers);
}

std::string SomeValue(Numbers& numbers) {
    // Well-formed values of the different kinds, mixed with near misses: empty and cut ones, stray
    // signs and blanks, and numbers out of range, such as 300 for a byte or 4294967297, which is
    // one more than 32 bits can count.
    static const std::vector<std::string> kValues = {
        "1.10", "2.05.300", "192.168.0.20", "255.255.255.0", "0.0.0.0", "00-30-11-02-A0-5F", "0a-bc-de",
        "on", "off", "ON", "Off", "onward", "o", "", "node1", "TYPE-1", "x.y", "+1.-2. 3.  4", "300.1.1.1",
        "4294967297.1", "-", "--", "ff-ff", " \t\n1", ".", "..", "1.", "on;", "=", " = ",
    };
    if (numbers.OneIn(8)) {
        // Around the 127 characters a text value keeps.
        const char fill = "h.;- 0a=\xFF"[numbers.Below(9)];
        // Between 100 and 159 characters, so lengths on both sides of the limit occur. When the
        // fill is ';' the value ends at its first character.
        return std::string(100 + numbers.Below(60), fill);
    }
    return kValues[numbers.Below(kValues.size())];
}

std::string SomeBytes(Numbers& numbers, std::size_t most) {
    // Characters that keys, numbers and separators are made of, so that random bytes often come
    // close to real syntax. 0xC9 and 0xE9 differ just in bit 0x20, as the two cases of an ASCII
    // letter do; folding case by that bit alone would take them for equal.
    static const std::string kAlphabet = " =;.-+0123456789abcdefABCDEFhnpsdiwmgvx\t\n\xFF\x80\xC9\xE9";
    std::string bytes(1 + numbers.Below(most), ' ');
    for (char& c : bytes) {
        // One byte in four is drawn from all 256 values, NUL included.
        c = numbers.OneIn(4) ? static_cast<char>(numbers.Below(256))
                             : kAlphabet[numbers.Below(kAlphabet.size())];
    }
    return bytes;
}

// A text of items, keys and values put together at random.
std::string Soup(Numbers& numbers) {
    std::string text;
    const std::size_t parts = 1 + numbers.Below(30);
    for (std::size_t i = 0; i < parts; ++i) {
        switch (numbers.Below(6)) {
        case 0:
        case 1:
        case 2:
            text += SomeKey(numbers) + SomeValue(numbers);
            // One item in four lacks its semicolon, so that its value runs on into whatever
            // follows.
            if (!numbers.OneIn(4)) {
                text += ';';
            }
            break;
        case 3:
            text += SomeKey(numbers);
            break;
        case 4:
            text += SomeValue(numbers);
            break;
        default:
            text += SomeBytes(numbers, 8);
            break;
        }
    }
    return text;
}

// Applies one to four random changes to a copy of text. The pool must not be empty, because
// splicing and appending pick an entry from it.
std::string Mutate(std::string text, const std::vector<std::string>& pool, Numbers& numbers) {
    const std::size_t steps = 1 + numbers.Below(4);
    for (std::size_t step = 0; step < steps; ++step) {
        // May equal the size of the text, which inserting, erasing and cutting all accept; an
        // empty text therefore works too.
        const std::size_t at = numbers.Below(text.size() + 1);
        switch (numbers.Below(11)) {
        case 0:
            text = RandomCase(text, numbers);
            break;
        case 1: { // an item repeated elsewhere
            const std::size_t begin = text.rfind(';', at);
            // The item begins after the semicolon found at or before the chosen position. In
            // "a;b;c" with position 2, that semicolon is at 1 and the next at 3, so the item is
            // "b;". The last item is copied without a semicolon if it has none.
            const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
            const std::size_t end = text.find(';', from);
            const std::string item = text.substr(from, end == std::string::npos ? end : end - from + 1);
            text.insert(numbers.Below(text.size() + 1), item);
            break;
        }
        case 2: { // semicolons dropped
            const std::size_t semicolon = text.find(';', at);
            if (semicolon != std::string::npos) {
                text.erase(semicolon, 1);
            } else if (numbers.OneIn(2)) {
                // With no semicolon at or after the position, half of the draws remove all those
                // before it instead.
                std::erase(text, ';');
            }
            break;
        }
        case 3:
            text.insert(at, SomeBytes(numbers, 16));
            break;
        case 4: // a key inside a value or a key
            text.insert(at, SomeKey(numbers) + (numbers.OneIn(2) ? SomeValue(numbers) : ""));
            break;
        case 5:
            text.insert(at, SomeValue(numbers));
            break;
        case 6:
            text.resize(at);
            break;
        case 7:
            // An empty text has no byte to replace.
            if (!text.empty()) {
                text[numbers.Below(text.size())] = SomeBytes(numbers, 1)[0];
            }
            break;
        case 8: { // spliced with another text
            const std::string& other = pool[numbers.Below(pool.size())];
            // Joins the beginning of this text to the end of another; either part may be empty.
            text = text.substr(0, at) + other.substr(numbers.Below(other.size() + 1));
            break;
        }
        case 9:
            text.erase(at, numbers.Below(20));
            break;
        default:
            text += pool[numbers.Below(pool.size())];
            break;
        }
        // The engine's size tests keep a datagram of 1500 bytes and discard one of 1501, so a
        // longer text wouldn't reach the parser. Cutting after each step also keeps repeated
        // appending from growing the text.
        if (text.size() > 1500) {
            text.resize(1500);
        }
    }
    return text;
}

std::string Escaped(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        // The backslash is escaped as well, so that a literal "\x09" in the input can't be
        // mistaken for a tab. Tabs and line feeds come out as \x09 and \x0A, which keeps them
        // apart from the separators of the record file.
        if (u >= 0x20 && u < 0x7F && c != '\\') {
            out += c;
        } else {
            char hex[5];
            // The value has to be unsigned: a negative char would be widened to an int and print
            // as eight digits, which the buffer doesn't hold.
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        }
    }
    return out;
}

std::string AddressText(std::uint32_t address) {
    // Highest byte first: 0xC0A80014 becomes 192.168.0.20.
    return std::to_string(address >> 24) + "." + std::to_string((address >> 16) & 0xFF) + "." +
           std::to_string((address >> 8) & 0xFF) + "." + std::to_string(address & 0xFF);
}

// The fields whose flag is set, each as tab, name, "=", value.
std::string RecordFields(const VORN_ModuleScanResponseType& r) {
    // Stays empty when no flag is set, which the test uses to tell fragments that hold a key from
    // other strings.
    std::string line;
    const auto add = [&line](const char* name, const std::string& value) {
        line += '\t';
        line += name;
        line += '=';
        line += value;
    };
    if (r.protocolVersionValid) {
        add("protocolVersion", std::to_string(r.protocolVersionMajor) + "." + std::to_string(r.protocolVersionMinor));
    }
    if (r.fbTypeValid) {
        add("fbType", Escaped(r.fbType));
    }
    if (r.moduleVersionValid) {
        add("moduleVersion", std::to_string(r.moduleVersionMajor) + "." + std::to_string(r.moduleVersionMinor) +
                                 "." + std::to_string(r.moduleVersionBuild));
    }
    if (r.macValid) {
        // Six pairs of digits, five hyphens and the NUL.
        char mac[18];
        std::snprintf(mac, sizeof mac, "%02X-%02X-%02X-%02X-%02X-%02X", r.mac[0], r.mac[1], r.mac[2], r.mac[3],
                      r.mac[4], r.mac[5]);
        add("mac", mac);
    }
    if (r.ipValid) {
        add("ip", AddressText(r.ip));
    }
    if (r.subnetMaskValid) {
        add("subnetMask", AddressText(r.subnetMask));
    }
    if (r.gatewayValid) {
        add("gateway", AddressText(r.gateway));
    }
    if (r.dhcpValid) {
        add("dhcp", std::to_string(r.dhcp));
    }
    if (r.passwordEnabledValid) {
        add("passwordEnabled", std::to_string(r.passwordEnabled));
    }
    if (r.hostNameValid) {
        add("hostName", Escaped(r.hostName));
    }
    if (r.dns1Valid) {
        add("dns1", AddressText(r.dns1));
    }
    if (r.dns2Valid) {
        add("dns2", AddressText(r.dns2));
    }
    return line;
}

// Writes the chosen datagrams with the old parser's records, one a line.
class RecordWriter {
public:
    RecordWriter() {
        // Without the variable the stream stays closed and Write does nothing.
        if (const char* path = std::getenv("LANSET_WRITE_ANSWER_RECORDS")) {
            out_.open(path, std::ios::binary);
        }
    }
    void Write(const std::string& datagram) {
        // The insertion fails for a datagram already written, so a repeated one gives no second
        // line.
        if (!out_.is_open() || !written_.insert(datagram).second) {
            return;
        }
        // The line begins with the whole datagram, while the record comes from the part that
        // DatagramText passes on to the parser.
        out_ << Escaped(datagram) << RecordFields(legacy::ParseAnswer(DatagramText(
                                         reinterpret_cast<const std::uint8_t*>(datagram.data()), datagram.size())))
             << '\n';
    }
    // A generated datagram is kept when its record shows something no kept one showed twice.
    void Offer(const std::string& datagram) {
        // Long generated datagrams are left out, which bounds the length of the lines they add.
        if (datagram.size() > 300) {
            return;
        }
        const std::string_view text =
            DatagramText(reinterpret_cast<const std::uint8_t*>(datagram.data()), datagram.size());
        const VORN_ModuleScanResponseType r = legacy::ParseAnswer(text);
        std::uint32_t mark = 0;
        for (const std::uint8_t flag : {r.protocolVersionValid, r.fbTypeValid, r.moduleVersionValid, r.macValid,
                                        r.ipValid, r.subnetMaskValid, r.gatewayValid, r.dhcpValid,
                                        r.passwordEnabledValid, r.hostNameValid, r.dns1Valid, r.dns2Valid}) {
            // Counts the flags that are set, whichever they are. Three bits follow below: a full
            // fbType, a full hostName, and a text shorter than its datagram. Twelve flags with
            // just the last bit set give 12 * 8 + 1 = 97.
            mark += flag;
        }
        mark = (mark << 1) | (r.fbTypeValid && strnlen(r.fbType, VORN_TEXT_SIZE) == VORN_TEXT_SIZE - 1);
        mark = (mark << 1) | (r.hostNameValid && strnlen(r.hostName, VORN_TEXT_SIZE) == VORN_TEXT_SIZE - 1);
        mark = (mark << 1) | (text.size() < datagram.size());
        // Up to six datagrams are passed on for each mark. A repeated datagram uses up one of the
        // six, although Write then skips it.
        if (++marks_[mark] <= 6) {
            Write(datagram);
        }
    }

private:
    std::ofstream out_;
    std::set<std::string> written_;
    std::map<std::uint32_t, int> marks_;
};

struct Tally {
    std::size_t cases = 0;
    std::size_t differing = 0;
};

void Compare(const std::string& datagram, Tally& tally) {
    ++tally.cases;
    // On the heap at its exact size, so that the address sanitizer sees any read past its end.
    const std::unique_ptr<char[]> bytes(new char[datagram.size()]);
    std::memcpy(bytes.get(), datagram.data(), datagram.size());
    const std::string_view text = DatagramText(reinterpret_cast<const std::uint8_t*>(bytes.get()), datagram.size());
    // Both parsers get the same view, so a difference comes from the parsing and not from how the
    // datagram was cut.
    const std::string differences = test::DifferingBytes(ParseAnswer(text), legacy::ParseAnswer(text));
    if (!differences.empty()) {
        // The first 20 differences are printed in full; later ones are just counted, so that a
        // broad mismatch doesn't flood the output.
        if (++tally.differing <= 20) {
            ADD_FAILURE() << "\"" << Escaped(datagram) << "\"\n" << differences;
        }
    }
}

TEST(ParseEquivalenceTest, NewParserGivesTheOldRecordOnEveryInput) {
    // The fuzz seeds, and the corpus of a fuzz run when LANSET_PARSE_CORPUS names its directory.
    std::vector<std::string> pool = Files(LANSET_FUZZ_SEEDS);
    if (const char* corpus = std::getenv("LANSET_PARSE_CORPUS")) {
        const std::vector<std::string> run = Files(corpus);
        pool.insert(pool.end(), run.begin(), run.end());
    }
    // Taken after the corpus was added, so its files count as seeds. The pool holds the seeds,
    // then the field answers, then the fragments, and the choice of what to write below depends on
    // that order.
    const std::size_t seedCount = pool.size();
    const std::vector<std::string> field = FieldAnswers();
    const std::vector<std::string> fragments = Fragments();
    pool.insert(pool.end(), field.begin(), field.end());
    pool.insert(pool.end(), fragments.begin(), fragments.end());
    std::cout << seedCount << " seeds, " << field.size() << " field answers, " << fragments.size()
              << " fragments\n";

    RecordWriter writer;
    Tally tally;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const std::string& datagram = pool[i];
        const VORN_ModuleScanResponseType old = legacy::ParseAnswer(
            DatagramText(reinterpret_cast<const std::uint8_t*>(datagram.data()), datagram.size()));
        // Writes every seed, the first 12 field answers, and those fragments of at most 400 bytes
        // in which the old parser found a key.
        if (i < seedCount + 12 ||
            (i >= seedCount + field.size() && datagram.size() <= 400 && RecordFields(old).size() > 0)) {
            writer.Write(datagram);
        }
        Compare(datagram, tally);
        // Seeded with the number of cases so far, 1 for the first entry and 3 for the second, so
        // the entries get different patterns without drawing from the generator used for the
        // rounds below.
        Numbers caseNumbers(tally.cases);
        Compare(RandomCase(datagram, caseNumbers), tally);
    }
    // A fixed seed, so that a run over the same pool in the same order draws the same numbers
    // again.
    Numbers numbers(20240611);
    // A round makes three texts, so the default adds 600000 cases. A value that isn't a number
    // makes stoul throw, which fails the test.
    const std::size_t rounds = std::getenv("LANSET_PARSE_ROUNDS") ? std::stoul(std::getenv("LANSET_PARSE_ROUNDS"))
                                                                   : 200000;
    for (std::size_t i = 0; i < rounds; ++i) {
        // A changed pool entry stays close to real answers, the soup is made up from nothing, and
        // the third text is a soup changed once more.
        for (const std::string& datagram : {Mutate(pool[numbers.Below(pool.size())], pool, numbers),
                                             Soup(numbers), Mutate(Soup(numbers), pool, numbers)}) {
            Compare(datagram, tally);
            writer.Offer(datagram);
        }
    }
    std::cout << tally.cases << " cases compared, " << tally.differing << " differing\n";
    // Covers the differences beyond the 20 that were reported one by one.
    EXPECT_EQ(tally.differing, 0u);
}

} // namespace
} // namespace vorn
