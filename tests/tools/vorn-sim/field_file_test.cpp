/*
 * Feeds field-file texts to ParseFieldFile and checks either the modules it returns or the exact
 * error with its line number. Two texts serve as the base: a full example module, in which the
 * error cases replace one piece, and a minimal module, to which others append lines.
 * FormatFieldFile is checked by parsing its output again. Changing the lines of either base text
 * shifts the line numbers in the expected errors.
 */
#include "tools/vorn-sim/field_file.h"

#include "tests/tools/vorn-sim/example_module.h"

#include <gtest/gtest.h>

#include <ostream>

#include <string>

namespace vornsim {
namespace {

const std::string kExampleFile = R"(# the example module
module
  mac = 00-30-11-02-A0-5F
  ip = 192.168.0.20
  sn = 255.255.255.0
  gw = 192.168.0.1
  fb type = TYPE-1
  module version = 2.05.300
  protocol version = 1.10
  dhcp = off
  password = secret
  hn = node1
  dns1 = 192.168.0.1
  dns2 = 0.0.0.0
)";

const std::string kMinimalModule =
    "module\nmac = 02-00-00-00-00-01\nip = 1.2.3.4\nsn = 255.0.0.0\ngw = 1.0.0.1\n"
    "fb type = X\nmodule version = 1.0.0\nprotocol version = 1.10\n";

TEST(FieldFileTest, ReadsEverySetting) {
    const FieldFileParse parse = ParseFieldFile(kExampleFile);
    ASSERT_TRUE(parse.modules) << parse.error;
    ASSERT_EQ(parse.modules->size(), 1u);
    EXPECT_EQ(parse.modules->front(), ExampleModule());
}

// The optional settings are checked for having no value: a false module.dhcp means here that DHCP
// was not given, not that it is off.
TEST(FieldFileTest, LeftOutSettingsAreAbsent) {
    const FieldFileParse parse = ParseFieldFile(kMinimalModule);
    ASSERT_TRUE(parse.modules) << parse.error;
    ASSERT_EQ(parse.modules->size(), 1u);
    const SimModule& module = parse.modules->front();
    EXPECT_FALSE(module.dhcp);
    EXPECT_FALSE(module.IsProtected());
    EXPECT_FALSE(module.hostName);
    EXPECT_FALSE(module.dns1);
    EXPECT_FALSE(module.dns2);
}

// A file without modules still gives a list, an empty one; a missing list is kept for errors.
TEST(FieldFileTest, AnEmptyFileIsAnEmptyField) {
    const FieldFileParse parse = ParseFieldFile("# nobody here\n\n");
    ASSERT_TRUE(parse.modules) << parse.error;
    EXPECT_TRUE(parse.modules->empty());
}

TEST(FieldFileTest, KeepsTheOrderOfTheModules) {
    std::string text = kMinimalModule + kMinimalModule;
    // The last "00-01" is the end of the second module's MAC. Without this change the text would
    // be refused for using a MAC twice.
    text.replace(text.rfind("00-01"), 5, "00-02");
    const FieldFileParse parse = ParseFieldFile(text);
    ASSERT_TRUE(parse.modules) << parse.error;
    ASSERT_EQ(parse.modules->size(), 2u);
    EXPECT_EQ((*parse.modules)[0].mac[5], 1);
    EXPECT_EQ((*parse.modules)[1].mac[5], 2);
}

// Absent and empty must survive the round trip as different things: bare has no host name,
// emptyName has one of length zero. Each copy gets its own last MAC byte, since the parser refuses
// duplicates.
TEST(FieldFileTest, FormatReadsBackAsTheSameModules) {
    SimModule bare = ExampleModule();
    bare.mac[5] = 0x60;
    bare.dhcp.reset();
    bare.password.clear();
    bare.hostName.reset();
    bare.dns1.reset();
    SimModule emptyName = ExampleModule();
    emptyName.mac[5] = 0x61;
    emptyName.hostName = "";
    // The value holds the separator itself, so the line must be split at its first "=" for the
    // password to come back whole.
    emptyName.password = "a;b = c";
    emptyName.reboot = std::chrono::milliseconds(3000);
    emptyName.ignores = {SimSetting::Ip, SimSetting::Dhcp};
    const std::vector<SimModule> modules{ExampleModule(), bare, emptyName};

    const FieldFileParse parse = ParseFieldFile(FormatFieldFile(modules));
    ASSERT_TRUE(parse.modules) << parse.error;
    EXPECT_EQ(*parse.modules, modules);
}

// One edit of the example file and the error it must cause; an empty replacement deletes the text.
struct BadFileCase {
    std::string name;
    friend void PrintTo(const BadFileCase& row, std::ostream* out) { *out << row.name; }
    std::string from; // replaced in the example file
    std::string to;
    std::string error;
};

class FieldFileErrorTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(FieldFileErrorTest, NamesTheLineAndTheFault) {
    std::string text = kExampleFile;
    // Only the first match is replaced, and a case whose text is not found fails here instead of
    // testing the unchanged file.
    const std::size_t at = text.find(GetParam().from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().from.size(), GetParam().to);
    const FieldFileParse parse = ParseFieldFile(text);
    EXPECT_FALSE(parse.modules);
    EXPECT_EQ(parse.error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldFileErrorTest,
    testing::ValuesIn(std::vector<BadFileCase>{
        {"SettingBeforeModule", "module\n", "", "line 2: a setting before the first \"module\" line"},
        {"NoEquals", "  dhcp = off", "  dhcp off",
         "line 10: neither \"module\" nor \"key = value\": 'dhcp off'"},
        {"UnknownKey", "  dhcp = off", "  dchp = off", "line 10: unknown key 'dchp'"},
        {"HugeUnknownKey", "  dhcp = off", std::string(131072, 'k') + " = off",
         "line 10: unknown key '" + std::string(80, 'k') + "'... (131072 bytes)"},
        {"RepeatedKey", "  dhcp = off", "  ip = 1.2.3.4", "line 10: 'ip' given twice"},
        {"BadAddress", "  gw = 192.168.0.1", "  gw = 192.168.0",
         "line 6: \"gw\" is not an address: '192.168.0'"},
        {"BadMac", "00-30-11-02-A0-5F", "00-30-11-02-A0",
         "line 3: \"mac\" is not a MAC address: '00-30-11-02-A0'"},
        {"BadDhcp", "dhcp = off", "dhcp = auto", "line 10: \"dhcp\" is neither on nor off: 'auto'"},
        {"BuildAbove16Bits", "2.05.300", "2.05.65536",
         "line 8: \"module version\" is not major.minor.build: '2.05.65536'"},
        {"MinorAbove8Bits", "1.10\n", "1.256\n", "line 9: \"protocol version\" is not major.minor: '1.256'"},
        {"TwoNumberModuleVersion", "2.05.300", "2.05",
         "line 8: \"module version\" is not major.minor.build: '2.05'"},
        {"MissingMac", "  mac = 00-30-11-02-A0-5F\n", "", "line 2: the module has no \"mac\""},
        {"MissingFbType", "  fb type = TYPE-1\n", "", "line 2: the module has no \"fb type\""},
        {"SemicolonInHostName", "hn = node1", "hn = no;de",
         "line 12: host name holds \";\" or a control character: 'no;de'"},
        {"HostNameTooLong", "hn = node1", "hn = " + std::string(128, 'n'),
         "line 12: host name is longer than 127 characters: '" + std::string(80, 'n') + "'... (128 bytes)"},
        {"EscapeInFbType", "fb type = TYPE-1", "fb type = TYPE\x1b[31m",
         "line 7: fb type holds \";\" or a control character: 'TYPE\\x1B[31m'"},
        {"PasswordTooLong", "password = secret", "password = " + std::string(128, 'p'),
         "line 11: password is longer than 127 characters"},
        {"ControlInPassword", "password = secret",
         "password = se\x7f"
         "cret",
         "line 11: password holds a control character"},
        {"IncompleteSecondModule", "  dns2 = 0.0.0.0\n", "  dns2 = 0.0.0.0\n" + kMinimalModule.substr(0, 31),
         "line 15: the module has no \"ip\""},
    }),
    [](const auto& info) { return info.param.name; });

TEST(FieldFileTest, RefusesAMacUsedTwice) {
    const FieldFileParse parse = ParseFieldFile(kMinimalModule + kMinimalModule);
    EXPECT_FALSE(parse.modules);
    EXPECT_EQ(parse.error, "line 9: MAC 02-00-00-00-00-01 is used twice");
}

TEST(FieldFileTest, ReadsHowAModuleMisbehaves) {
    const FieldFileParse parse = ParseFieldFile(kMinimalModule + "reboot = 3000\nignores = ip, mask\n");
    ASSERT_TRUE(parse.modules) << parse.error;
    ASSERT_EQ(parse.modules->size(), 1u);
    EXPECT_EQ(parse.modules->front().reboot, std::chrono::milliseconds(3000));
    EXPECT_EQ(parse.modules->front().ignores, (IgnoredSettings{SimSetting::Ip, SimSetting::Mask}));
}

// The default traits are left out when writing, so a field of ordinary modules does not mention
// them.
TEST(FieldFileTest, AWellBehavedModuleNeitherRebootsNorIgnores) {
    const FieldFileParse parse = ParseFieldFile(kExampleFile);
    ASSERT_TRUE(parse.modules) << parse.error;
    EXPECT_EQ(parse.modules->front().reboot, std::chrono::milliseconds(0));
    EXPECT_TRUE(parse.modules->front().ignores.empty());
    EXPECT_EQ(FormatFieldFile(*parse.modules).find("reboot"), std::string::npos);
    EXPECT_EQ(FormatFieldFile(*parse.modules).find("ignores"), std::string::npos);
}

// One line appended to the minimal module, and the error it must cause.
struct BadTraitCase {
    std::string name;
    friend void PrintTo(const BadTraitCase& row, std::ostream* out) { *out << row.name; }
    std::string line;
    std::string error;
};

class FieldFileTraitErrorTest : public testing::TestWithParam<BadTraitCase> {};

TEST_P(FieldFileTraitErrorTest, NamesTheLineAndTheFault) {
    const FieldFileParse parse = ParseFieldFile(kMinimalModule + GetParam().line + "\n");
    EXPECT_FALSE(parse.modules);
    EXPECT_EQ(parse.error, GetParam().error);
}

// The reboot time must be a bare number from 0 to 600000, so 600001, a sign and a unit are each
// refused. The names in "ignores" are not the keys of the file: the mask is "mask" there, and "sn"
// is unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldFileTraitErrorTest,
    testing::ValuesIn(std::vector<BadTraitCase>{
        {"RebootAboveTheLimit", "reboot = 600001",
         "line 9: \"reboot\" is not a number of milliseconds up to 600000: '600001'"},
        {"RebootWithUnit", "reboot = 3s",
         "line 9: \"reboot\" is not a number of milliseconds up to 600000: '3s'"},
        {"RebootNegative", "reboot = -1",
         "line 9: \"reboot\" is not a number of milliseconds up to 600000: '-1'"},
        {"IgnoresUnknownSetting", "ignores = ip,sn",
         "line 9: \"ignores\" names a setting other than ip, mask, gateway, dns1, dns2, hostname, dhcp, "
         "password: 'ip,sn'"},
    }),
    [](const auto& info) { return info.param.name; });

} // namespace
} // namespace vornsim
