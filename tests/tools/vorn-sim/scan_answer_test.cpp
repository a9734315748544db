/*
 * Checks the text a simulated module sends back to a scan, and which datagrams count as a scan
 * request. The answer tests start from the example module, change one thing about it and expect
 * the example text with the matching part replaced. The request tests pass each datagram through
 * DatagramText first, so IsScanRequest judges the text before the first NUL; the last test checks
 * that cut by itself.
 */
#include "tools/vorn-sim/scan_answer.h"

#include "tests/tools/vorn-sim/example_module.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

namespace vornsim {
namespace {

using namespace std::string_literals;

TEST(ScanAnswerTest, ExampleModuleAnswersTheExampleTextWithItsNul) {
    // The added char makes the NUL part of the expected string, so an answer one byte short fails.
    EXPECT_EQ(ScanAnswer(ExampleModule()), kExampleAnswerText + '\0');
}

struct AbsentCase {
    std::string name;
    friend void PrintTo(const AbsentCase& row, std::ostream* out) { *out << row.name; }
    std::function<void(SimModule&)> change;
    std::string from; // the part of the example answer that changes
    // Empty where the key must vanish together with its value and its ";".
    std::string to;
};

class ScanAnswerAbsentTest : public testing::TestWithParam<AbsentCase> {};

TEST_P(ScanAnswerAbsentTest, LeavesOutTheKeysTheModuleLacks) {
    SimModule module = ExampleModule();
    GetParam().change(module);
    std::string expected = kExampleAnswerText + '\0';
    const std::size_t at = expected.find(GetParam().from);
    // A row whose text is not in the example stops here; replace would throw for npos.
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, GetParam().from.size(), GetParam().to);
    EXPECT_EQ(ScanAnswer(module), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScanAnswerAbsentTest,
    testing::ValuesIn(std::vector<AbsentCase>{
        {"NoDhcpSetting", [](SimModule& m) { m.dhcp.reset(); }, "dhcp = off;", ""},
        {"DhcpOn", [](SimModule& m) { m.dhcp = true; }, "dhcp = off;", "dhcp = on;"},
        {"NotProtected", [](SimModule& m) { m.password.clear(); }, "pswd = on;", "pswd = off;"},
        {"NoHostName", [](SimModule& m) { m.hostName.reset(); }, "hn = node1;", ""},
        {"EmptyHostName", [](SimModule& m) { m.hostName = ""; }, "hn = node1;", "hn = ;"},
        {"NoPrimaryDns", [](SimModule& m) { m.dns1.reset(); }, "dns1 = 192.168.0.1;", ""},
        {"NoSecondaryDns", [](SimModule& m) { m.dns2.reset(); }, "dns2 = 0.0.0.0;", ""},
        {"NoDnsAtAll", [](SimModule& m) { m.dns1.reset(), m.dns2.reset(); },
         "dns1 = 192.168.0.1;dns2 = 0.0.0.0;", ""},
        {"OneDigitMinorVersions",
         [](SimModule& m) {
             // The second number is padded to two digits and the others are not: {3, 7, 65535}
             // gives 3.07.65535 and {2, 1} gives 2.01.
             m.moduleVersion = {3, 7, 65535};
             m.protocolVersion = {2, 1};
         },
         "1.10;fb type = TYPE-1;module version = 2.05.300",
         "2.01;fb type = TYPE-1;module version = 3.07.65535"},
    }),
    [](const auto& info) { return info.param.name; });

TEST(ScanAnswerTest, NeverCarriesThePassword) {
    const std::string answer = ScanAnswer(ExampleModule());
    EXPECT_EQ(answer.find("secret"), std::string::npos);
}

struct ScanRequestCase {
    std::string name;
    friend void PrintTo(const ScanRequestCase& row, std::ostream* out) { *out << row.name; }
    std::string datagram;
    bool scan;
};

class IsScanRequestTest : public testing::TestWithParam<ScanRequestCase> {};

TEST_P(IsScanRequestTest, ComparesTheFirstElevenCharactersWithoutCase) {
    // "Module Scanner" passes because its first eleven characters match, while "Module\0 Scan" is
    // cut to the six of "Module" and is too short.
    EXPECT_EQ(IsScanRequest(DatagramText(GetParam().datagram)), GetParam().scan);
}

INSTANTIATE_TEST_SUITE_P(Cases, IsScanRequestTest,
                         testing::ValuesIn(std::vector<ScanRequestCase>{
                             {"Exact", "Module Scan\0"s, true},
                             {"WithoutNul", "Module Scan", true},
                             {"SmallLetters", "module scan\0"s, true},
                             {"Capitals", "MODULE SCAN\0"s, true},
                             {"LongerText", "Module Scanner\0"s, true},
                             {"Short", "Module Sca\0"s, false},
                             {"NulInside", "Module\0 Scan"s, false},
                             {"LeadingBlank", " Module Scan\0"s, false},
                             {"AnAnswer", kExampleAnswerText + '\0', false},
                             {"Empty", "", false},
                         }),
                         [](const auto& info) { return info.param.name; });

TEST(DatagramTextTest, EndsAtTheFirstNulOrTheLength) {
    // The s suffix keeps all seven bytes; a plain literal would already end at the NUL and leave
    // nothing to cut.
    EXPECT_EQ(DatagramText("abc\0def"s), "abc");
    EXPECT_EQ(DatagramText("abc"), "abc");
    EXPECT_EQ(DatagramText("\0abc"s), "");
}

} // namespace
} // namespace vornsim
