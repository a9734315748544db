#include "tests/lab/stress/hostile_datagrams.h"

#include "engine/wire_classify.h"
#include "engine/wire_parse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace lab {
namespace {

enum class TooLong { No, Yes };

struct KindCase {
    friend void PrintTo(const KindCase& row, std::ostream* out) { *out << row.name; }
    std::string name;
    HostileKind kind;
    std::function<bool(const std::string&)> holds;
    // Too long for the engine: what an engine that read its first 1500 bytes would make of it shows
    // the MAC that marks such datagrams.
    TooLong tooLong = TooLong::No;
};

bool HasNul(const std::string& bytes) {
    return bytes.find('\0') != std::string::npos;
}

// A run of 10,000 digits right after key.
bool DigitsAfter(const std::string& bytes, std::string_view key) {
    const std::size_t at = bytes.find(key);
    return at != std::string::npos &&
           bytes.find_first_not_of("0123456789", at + key.size()) == at + key.size() + 10000;
}

class HostileDatagramsTest : public testing::TestWithParam<KindCase> {};

// Every datagram of a kind is what the kind promises, none reads as a simulated module's answer, and
// only the first 1500 bytes of a datagram too long for the engine read with the MAC that marks those.
TEST_P(HostileDatagramsTest, EachDatagramIsOfItsKindAndCarriesNoModulesMac) {
    HostileDatagrams datagrams(7);
    for (int i = 0; i < 200; ++i) {
        const std::string bytes = datagrams.Make(GetParam().kind);
        ASSERT_TRUE(GetParam().holds(bytes)) << "datagram " << i << " of " << bytes.size() << " bytes";
        const std::size_t read = std::min<std::size_t>(bytes.size(), 1500);
        const VORN_ModuleScanResponseType record =
            vorn::ParseAnswer(vorn::DatagramText(reinterpret_cast<const std::uint8_t*>(bytes.data()), read));
        EXPECT_FALSE(record.macValid == 1 && record.mac[0] == 0x02 && record.mac[1] == 0x56 &&
                     record.mac[2] == 0x53)
            << "datagram " << i;
        EXPECT_EQ(record.macValid == 1 && record.mac[0] == kDiscardedMacByte,
                  GetParam().tooLong == TooLong::Yes)
            << "datagram " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileDatagramsTest,
                         testing::ValuesIn(std::vector<KindCase>{
                             {"RandomBytes", HostileKind::RandomBytes,
                              [](const std::string& b) { return !b.empty() && b.size() <= 1500; }},
                             {"Empty", HostileKind::Empty, [](const std::string& b) { return b.empty(); }},
                             {"Oversized", HostileKind::Oversized,
                              [](const std::string& b) { return b.size() == 1501; }, TooLong::Yes},
                             {"TextWithoutNul", HostileKind::TextWithoutNul,
                              [](const std::string& b) { return b.size() == 1500 && !HasNul(b); }},
                             {"KeysWithoutValues", HostileKind::KeysWithoutValues,
                              [](const std::string& b) { return !HasNul(b) && b.ends_with("dns2 = "); }},
                             {"LongDigits", HostileKind::LongDigits,
                              [](const std::string& b) {
                                  return b.size() > 20000 && DigitsAfter(b, "protocol version = ") &&
                                         DigitsAfter(b, "ip = ");
                              },
                              TooLong::Yes},
                             {"DigitsThatFit", HostileKind::DigitsThatFit,
                              [](const std::string& b) { return b.size() <= 1500 && b.back() == '\0'; }},
                         }),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

} // namespace
} // namespace lab
