/*
 * Checks how an answer of "key = value;" pairs is turned into a VORN_ModuleScanResponseType, down
 * to single bytes. Each table row starts from a blank record, changes just the fields its text
 * should set, and compares the whole result with what ParseAnswer returns, so a field set by
 * mistake fails too. Many rows fix the tolerant reading: keys are found anywhere in the text, dots
 * may come from a later value, and a long text without a semicolon cuts off what follows. The
 * tests after the table check the stored byte layout and that reading stays within the datagram's
 * length.
 */
#include "engine/wire_classify.h"
#include "engine/wire_parse.h"

#include "tests/engine/record_bytes.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace vorn {
namespace {

using test::BlankRecord;
using test::DifferingBytes;
using test::SetMac;
using test::SetText;

// Holds all twelve keys, so one text exercises every field that ExpectExample sets. Rows reuse it
// in capitals and in another order.
const std::string kExampleAnswer =
    "protocol version = 1.10;fb type = TYPE-1;module version = 2.05.300;mac = 00-30-11-02-A0-5F;"
    "ip = 192.168.0.20;sn = 255.255.255.0;gw = 192.168.0.1;dhcp = off;pswd = on;hn = node1;"
    "dns1 = 192.168.0.1;dns2 = 0.0.0.0;";

// Matches the signature of ParseCase::expect, so a row can name it directly or call it and then
// adjust a few fields. It changes only the values and their valid flags and relies on the record
// being blank beforehand.
void ExpectExample(VORN_ModuleScanResponseType& r) {
    r.protocolVersionMajor = 1;
    r.protocolVersionMinor = 10;
    r.protocolVersionValid = 1;
    SetText(r.fbType, "TYPE-1");
    r.fbTypeValid = 1;
    r.moduleVersionMajor = 2;
    // The text says "05", which is read as decimal 5.
    r.moduleVersionMinor = 5;
    r.moduleVersionBuild = 300;
    r.moduleVersionValid = 1;
    SetMac(r.mac, {0x00, 0x30, 0x11, 0x02, 0xA0, 0x5F});
    r.macValid = 1;
    r.ip = 0xC0A80014;
    r.ipValid = 1;
    r.subnetMask = 0xFFFFFF00;
    r.subnetMaskValid = 1;
    r.gateway = 0xC0A80001;
    r.gatewayValid = 1;
    r.dhcp = 0;
    r.dhcpValid = 1;
    r.passwordEnabled = 1;
    r.passwordEnabledValid = 1;
    SetText(r.hostName, "node1");
    r.hostNameValid = 1;
    r.dns1 = 0xC0A80001;
    r.dns1Valid = 1;
    r.dns2 = 0;
    r.dns2Valid = 1;
}

// Changes ASCII letters only and leaves digits, signs and blanks alone, so the result does not
// depend on the locale.
std::string Upper(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

struct ParseCase {
    friend void PrintTo(const ParseCase& row, std::ostream* os) { *os << row.name; }
    std::string name;
    std::string text;
    // Applied to the blank record to give the expected one.
    std::function<void(VORN_ModuleScanResponseType&)> expect;
};

class ParseAnswerTest : public testing::TestWithParam<ParseCase> {};

// DifferingBytes gives an empty string when the records agree; otherwise its text appears in the
// failure message. Comparing whole records also catches fields that should have stayed blank.
TEST_P(ParseAnswerTest, GivesExpectedRecord) {
    const ParseCase& row = GetParam();
    VORN_ModuleScanResponseType expected = BlankRecord();
    row.expect(expected);
    EXPECT_EQ(DifferingBytes(ParseAnswer(row.text), expected), "");
}

// Longer than the 127 characters a text field keeps, so each row using it forces a cut.
const std::string kHostName200(200, 'h');

INSTANTIATE_TEST_SUITE_P(
    Rows, ParseAnswerTest,
    testing::ValuesIn(std::vector<ParseCase>{
        {"NoKeyGivesBlankRecord", "hello", [](auto&) {}},
        {"EmptyTextGivesBlankRecord", "", [](auto&) {}},
        {"MacOnly", "mac = 00-30-11-12-34-56",
         [](auto& r) {
             SetMac(r.mac, {0x00, 0x30, 0x11, 0x12, 0x34, 0x56});
             r.macValid = 1;
         }},
        {"ShortMacKeepsRestAllOnes", "mac = 00-30-11",
         [](auto& r) {
             // Three numbers are enough for the valid flag; the unread bytes keep the 0xFF of the
             // blank record.
             SetMac(r.mac, {0x00, 0x30, 0x11, 0xFF, 0xFF, 0xFF});
             r.macValid = 1;
         }},
        {"MacInSmallLetters", "mac = 0a-bc-de-f0-12-34;",
         [](auto& r) {
             SetMac(r.mac, {0x0A, 0xBC, 0xDE, 0xF0, 0x12, 0x34});
             r.macValid = 1;
         }},
        {"IpFirstOctetMostSignificant", "ip = 192.168.0.10",
         [](auto& r) {
             r.ip = 0xC0A8000A;
             r.ipValid = 1;
         }},
        {"OctetAbove255KeepsLowBits", "ip = 300.1.1.1;",
         [](auto& r) {
             // 300 is 0x12C, and only its low byte 0x2C is kept.
             r.ip = 0x2C010101;
             r.ipValid = 1;
         }},
        {"BlanksAndSignsInNumbers", "gw =  192. 168.+0.-1;",
         [](auto& r) {
             // Blanks and a sign may stand before each number. "+0" gives 0 and "-1" gives 0xFF
             // once cut to eight bits.
             r.gateway = 0xC0A800FF;
             r.gatewayValid = 1;
         }},
        {"NoDigitsReadZero", "protocol version = x.y;",
         [](auto& r) {
             // Finding the key is what sets the valid flag; a part without digits counts as 0 and
             // does not make the value invalid.
             r.protocolVersionMajor = 0;
             r.protocolVersionMinor = 0;
             r.protocolVersionValid = 1;
         }},
        {"BuildNumberHasSixteenBits", "module version = 2.05.300",
         [](auto& r) {
             r.moduleVersionMajor = 2;
             r.moduleVersionMinor = 5;
             r.moduleVersionBuild = 300;
             r.moduleVersionValid = 1;
         }},
        {"BuildNumberKeepsLowSixteenBits", "module version = 1.2.65537;",
         [](auto& r) {
             r.moduleVersionMajor = 1;
             r.moduleVersionMinor = 2;
             // 65537 is 0x10001, so the low sixteen bits leave 1.
             r.moduleVersionBuild = 1;
             r.moduleVersionValid = 1;
         }},
        {"DotsTakenFromLaterValue", "ip = 10;sn = 255.255.255.0;",
         [](auto& r) {
             // The search for the next dot does not stop at the semicolon. After 10, the three
             // dots of the sn value supply 255, 255 and 0, which gives 0x0AFFFF00.
             r.ip = 0x0AFFFF00;
             r.ipValid = 1;
             r.subnetMask = 0xFFFFFF00;
             r.subnetMaskValid = 1;
         }},
        {"MissingDotReadsZero", "ip = 10;",
         [](auto& r) {
             // No dot follows anywhere in the text, so the three remaining octets are 0.
             r.ip = 0x0A000000;
             r.ipValid = 1;
         }},
        {"MissingLastDotReadsZero", "module version = 2.5;protocol version = 7",
         [](auto& r) {
             r.moduleVersionMajor = 2;
             r.moduleVersionMinor = 5;
             r.moduleVersionBuild = 0;
             r.moduleVersionValid = 1;
             r.protocolVersionMajor = 7;
             r.protocolVersionMinor = 0;
             r.protocolVersionValid = 1;
         }},
        {"DhcpAutoIsNeitherOffNorOn", "dhcp = auto;",
         [](auto& r) {
             // 0xFF means the value was present but matched neither word, which is why the valid
             // flag is still 1.
             r.dhcp = 0xFF;
             r.dhcpValid = 1;
         }},
        {"OnOffIgnoreCase", "dhcp = ON;pswd = Off;",
         [](auto& r) {
             r.dhcp = 1;
             r.dhcpValid = 1;
             r.passwordEnabled = 0;
             r.passwordEnabledValid = 1;
         }},
        {"OnOffComparesOnlyTheStart", "dhcp = onward;pswd = o",
         [](auto& r) {
             // "onward" counts as on because only its first two letters are compared, whereas the
             // single "o" is too short for either word.
             r.dhcp = 1;
             r.dhcpValid = 1;
             r.passwordEnabled = 0xFF;
             r.passwordEnabledValid = 1;
         }},
        {"FbTypeEmpty", "fb type = ;",
         [](auto& r) {
             SetText(r.fbType, "");
             r.fbTypeValid = 1;
         }},
        {"TextRunsToEndWithoutSemicolon", "hn = node1",
         [](auto& r) {
             SetText(r.hostName, "node1");
             r.hostNameValid = 1;
         }},
        {"LongTextBeforeSemicolonKeeps127", "hn = " + kHostName200 + ";dns1 = 1.2.3.4;",
         [](auto& r) {
             // The value is cut to 127 characters, but the semicolon shows where it really ends,
             // so dns1 after it is still found.
             SetText(r.hostName, kHostName200.substr(0, 127));
             r.hostNameValid = 1;
             r.dns1 = 0x01020304;
             r.dns1Valid = 1;
         }},
        {"LongTextWithoutSemicolonHidesLaterKeys", "hn = " + kHostName200 + "dns1 = 1.2.3.4dns2 = 5.6.7.8",
         [](auto& r) {
             // With no semicolon the text is cut after 127 characters of the value, and both DNS
             // keys lie beyond that cut.
             SetText(r.hostName, kHostName200.substr(0, 127));
             r.hostNameValid = 1;
         }},
        {"TextOf127WithoutSemicolonHidesNothing", "hn = " + std::string(120, 'h') + "dns1 = ",
         [](auto& r) {
             // 120 letters plus the seven characters of "dns1 = " make exactly 127. Nothing is
             // cut, so the key is complete and reads as 0.
             SetText(r.hostName, std::string(120, 'h') + "dns1 = ");
             r.hostNameValid = 1;
             r.dns1 = 0;
             r.dns1Valid = 1;
         }},
        {"TextOf128WithoutSemicolonHidesLaterKey", "hn = " + std::string(121, 'h') + "dns1 = ",
         [](auto& r) {
             // One letter more makes 128, so the cut takes the key's last blank. "dns1 =" without
             // it is no key, and dns1 stays blank.
             SetText(r.hostName, std::string(121, 'h') + "dns1 =");
             r.hostNameValid = 1;
         }},
        {"KeyInsideTheCutStillFound", "hn = " + std::string(114, 'h') + "dns1 = 1.2.3.4",
         [](auto& r) {
             // 114 letters and 14 more characters make 128, so only the final 4 is lost. The key
             // survives inside the host name and its last octet reads 0.
             SetText(r.hostName, std::string(114, 'h') + "dns1 = 1.2.3.");
             r.hostNameValid = 1;
             r.dns1 = 0x01020300;
             r.dns1Valid = 1;
         }},
        {"CutAlsoHidesLaterDots", "dns1 = 10 hn = " + std::string(130, 'h') + ".1.2.3",
         [](auto& r) {
             SetText(r.hostName, std::string(127, 'h'));
             r.hostNameValid = 1;
             // The dots behind the long host name fall past the cut, so dns1 cannot borrow them
             // and its last three octets are 0. This fixes that hn is handled before dns1.
             r.dns1 = 0x0A000000;
             r.dns1Valid = 1;
         }},
        {"KeyFoundInsideAnotherValue", "fb type = hn = x;",
         [](auto& r) {
             // Keys are searched for in the whole text, including inside other values, so the same
             // characters fill both fields.
             SetText(r.fbType, "hn = x");
             r.fbTypeValid = 1;
             SetText(r.hostName, "x");
             r.hostNameValid = 1;
         }},
        {"KeyAtTheEndOfALongerName", "xip = 1.2.3.4;john = x;",
         [](auto& r) {
             // A key needs no boundary before it: "xip = " contains "ip = " and "john = " ends in
             // "hn = ".
             r.ip = 0x01020304;
             r.ipValid = 1;
             SetText(r.hostName, "x");
             r.hostNameValid = 1;
         }},
        {"OneBlankOnEachSideOfTheSign", "ip= 1.1.1.1;ip =1.1.1.1;ip  = 2.2.2.2;Ip = 3.3.3.3;",
         [](auto& r) {
             // The first three spellings have a blank too few or too many around the sign and are
             // passed over. Only "Ip = " matches, as case is ignored.
             r.ip = 0x03030303;
             r.ipValid = 1;
         }},
        {"SignWithoutNameBeforeIt", " = ip = 1.2.3.4",
         [](auto& r) {
             r.ip = 0x01020304;
             r.ipValid = 1;
         }},
        {"KeyAtTheVeryEndReadsZero", "sn = 1.2.3.4;ip = ",
         [](auto& r) {
             r.subnetMask = 0x01020304;
             r.subnetMaskValid = 1;
             // The key is complete with its trailing blank, so it counts even though no value
             // follows. The next row lacks that blank and sets nothing.
             r.ip = 0;
             r.ipValid = 1;
         }},
        {"KeyCutByTheEndIsNoKey", "ip =", [](auto&) {}},
        {"CutByFbTypeHoldsForKeysReadAfterIt",
         "ip = 9;protocol version = 1;fb type = " + kHostName200 + ".5 hn = y",
         [](auto& r) {
             r.protocolVersionMajor = 1;
             // The protocol version is read before fb type makes its cut, so its minor number
             // still comes from the ".5" behind the long value.
             r.protocolVersionMinor = 5;
             r.protocolVersionValid = 1;
             SetText(r.fbType, kHostName200.substr(0, 127));
             r.fbTypeValid = 1;
             // The address is read after the cut, when the ".5" is gone, so only the 9 remains.
             // The hn key lies past the cut too and leaves the host name blank.
             r.ip = 0x09000000;
             r.ipValid = 1;
         }},
        {"FirstPlaceOfKeyWins", "ip = 1.1.1.1;ip = 2.2.2.2;",
         [](auto& r) {
             r.ip = 0x01010101;
             r.ipValid = 1;
         }},
        {"HostNameEmpty", "HN = ;",
         [](auto& r) {
             SetText(r.hostName, "");
             r.hostNameValid = 1;
         }},
        {"ExampleAnswer", kExampleAnswer, ExpectExample},
        {"KeysInCapitals", Upper(kExampleAnswer),
         [](auto& r) {
             ExpectExample(r);
             // This value has no small letters, so it is the same as in ExpectExample; only the
             // host name really changes with the capitals.
             SetText(r.fbType, "TYPE-1");
             SetText(r.hostName, "NODE1");
         }},
        {"KeysInAnyOrder",
         "dns2 = 0.0.0.0;dns1 = 192.168.0.1;hn = node1;pswd = on;dhcp = off;gw = 192.168.0.1;"
         "sn = 255.255.255.0;ip = 192.168.0.20;mac = 00-30-11-02-A0-5F;module version = 2.05.300;"
         "fb type = TYPE-1;protocol version = 1.10;",
         ExpectExample},
        {"ConfigureRequestReadAsAnswer",
         "Configure: 00-30-11-02-A0-5F;IP = 192.168.0.20;SN = 255.255.255.0;GW = 192.168.0.1;DHCP = OFF;"
         "HN = node1;",
         [](auto& r) {
             // The address after "Configure:" is not introduced by "mac = ", so the MAC fields
             // stay blank while the other pairs are read as usual.
             r.ip = 0xC0A80014;
             r.ipValid = 1;
             r.subnetMask = 0xFFFFFF00;
             r.subnetMaskValid = 1;
             r.gateway = 0xC0A80001;
             r.gatewayValid = 1;
             r.dhcp = 0;
             r.dhcpValid = 1;
             SetText(r.hostName, "node1");
             r.hostNameValid = 1;
         }},
    }),
    [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(ParseAnswerBytesTest, AddressStoredLittleEndianAtItsOffset) {
    const VORN_ModuleScanResponseType record = ParseAnswer("ip = 192.168.0.10");
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&record);
    // The value 0xC0A8000A is stored with its lowest byte first, so the last octet, 10, comes
    // first in memory. Byte 148, right after the address, is the valid flag.
    EXPECT_EQ(bytes[144], 0x0A);
    EXPECT_EQ(bytes[145], 0x00);
    EXPECT_EQ(bytes[146], 0xA8);
    EXPECT_EQ(bytes[147], 0xC0);
    EXPECT_EQ(bytes[148], 1);
}

TEST(ParseAnswerBytesTest, NothingReadPastADatagramWithoutNul) {
    // The memory after the datagram holds what would complete the address; it must not be seen.
    const std::string memory = "ip = 1.2.3.4";
    // Leaving out two characters hides ".4", so the text ends at "1.2.3" and the fourth octet must
    // read 0.
    const std::string_view text =
        DatagramText(reinterpret_cast<const std::uint8_t*>(memory.data()), memory.size() - 2);
    const VORN_ModuleScanResponseType record = ParseAnswer(text);
    EXPECT_EQ(record.ip, 0x01020300u);
    EXPECT_EQ(record.ipValid, 1);
}

TEST(ParseAnswerBytesTest, ValueCutByTheEndReadsNothingBeyond) {
    const std::string memory = "fb type = ABCDEF";
    // Three characters are left out, so the value ends at "ABC" although DEF follows directly in
    // memory.
    const std::string_view text =
        DatagramText(reinterpret_cast<const std::uint8_t*>(memory.data()), memory.size() - 3);
    const VORN_ModuleScanResponseType record = ParseAnswer(text);
    EXPECT_STREQ(record.fbType, "ABC");
}

} // namespace
} // namespace vorn
