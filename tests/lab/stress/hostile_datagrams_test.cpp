#include "hostile_datagrams.h"

#include "wire_classify.h"
#include "wire_parse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace lab {
namespace {

struct KindCase {
    friend void PrintTo(const KindCase& row, std::ostream* out) { *out << row.name; }
    std::string name;
    HostileKind kind;
    std::function<bool(const std::string&)> holds;
};

bool HasNul(const std::string& bytes) {
    return bytes.find('\0') != std::string::npos;
}

class HostileDatagramsTest : public testing::TestWithParam<KindCase> {};

// Every datagram of a kind is what the kind promises, and none reads as a simulated module's answer.
TEST_P(HostileDatagramsTest, EachDatagramIsOfItsKindAndCarriesNoModulesMac) {
    HostileDatagrams datagrams(7);
    for (int i = 0; i < 200; ++i) {
        const std::string bytes = datagrams.Make(GetParam().kind);
        ASSERT_TRUE(GetParam().holds(bytes)) << "datagram " << i << " of " << bytes.size() << " bytes";
        const std::string_view text =
            vorn::DatagramText(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        const VORN_ModuleScanResponseType record = vorn::ParseAnswer(text);
        EXPECT_FALSE(record.macValid == 1 && record.mac[0] == 0x02 && record.mac[1] == 0x56 &&
                     record.mac[2] == 0x53)
            << "datagram " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostileDatagramsTest,
                         testing::ValuesIn(std::vector<KindCase>{
                             {"RandomBytes", HostileKind::RandomBytes,
                              [](const std::string& b) { return !b.empty() && b.size() <= 1500; }},
                             {"Empty", HostileKind::Empty, [](const std::string& b) { return b.empty(); }},
                             {"Oversized", HostileKind::Oversized,
                              [](const std::string& b) { return b.size() == 1501; }},
                             {"TextWithoutNul", HostileKind::TextWithoutNul,
                              [](const std::string& b) { return b.size() == 1500 && !HasNul(b); }},
                             {"KeysWithoutValues", HostileKind::KeysWithoutValues,
                              [](const std::string& b) { return !HasNul(b) && b.ends_with("dns2 = "); }},
                             {"LongDigits", HostileKind::LongDigits,
                              [](const std::string& b) {
                                  constexpr std::string_view key = "protocol version = ";
                                  return b.size() > 20000 && b.starts_with(key) &&
                                         b.find_first_not_of("0123456789", key.size()) == key.size() + 10000;
                              }},
                             {"DigitsThatFit", HostileKind::DigitsThatFit,
                              [](const std::string& b) { return b.size() <= 1500 && b.back() == '\0'; }},
                         }),
                         [](const testing::TestParamInfo<KindCase>& info) { return info.param.name; });

} // namespace
} // namespace lab
