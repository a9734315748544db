/*
 * Feeds datagrams to a SimField and checks the reaction, the stored module and the answer kept for
 * it. Handle sorts a datagram into scan, configure or ignored; a configure request is matched to a
 * module by its MAC, checked against that module's password and then applied, after which the kept
 * answer must show the new settings. The reboot tests also pass the time in, because a module with
 * a reboot time neither answers nor takes requests until that time is over. The last test sends
 * random and damaged datagrams and compares the field with its starting state.
 */
#include "tools/vorn-sim/sim_field.h"

#include "tests/tools/vorn-sim/example_module.h"
#include "tools/vorn-sim/field_generator.h"
#include "tools/vorn-sim/scan_answer.h"

#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>

namespace vornsim {
namespace {

using namespace std::string_literals;

class SimFieldTest : public testing::Test {
protected:
    // Index 0 is the example module, protected by "secret"; index 1 is a copy without a password.
    // The copy needs a MAC of its own because requests pick their module by it.
    static std::vector<SimModule> Modules() {
        SimModule open = ExampleModule();
        open.mac = {0x02, 0, 0, 0, 0, 0x02};
        open.password.clear();
        return {ExampleModule(), open};
    }

    // Built anew for each test, so a module reconfigured in one test is back to its old settings
    // in the next.
    SimField field{Modules()};
};

TEST_F(SimFieldTest, KeepsEveryModulesAnswerReady) {
    ASSERT_EQ(field.Size(), 2u);
    for (std::size_t i = 0; i < field.Size(); ++i) {
        // The kept answer is compared with one built now from the module, which shows a kept text
        // that has fallen behind.
        EXPECT_EQ(field.Answer(i), ScanAnswer(field.Module(i)));
    }
}

struct DatagramCase {
    std::string name;
    friend void PrintTo(const DatagramCase& row, std::ostream* out) { *out << row.name; }
    std::string datagram;
    Reaction::Kind kind;
    std::string note;
    // Includes the closing NUL; empty where nothing is sent back. A scan is empty here too, since
    // its answers are read through Answer().
    std::string reply;
};

// WithParamInterface adds the parameter alone; TestWithParam would bring in testing::Test a second
// time beside the one from SimFieldTest.
class SimFieldHandleTest : public SimFieldTest, public testing::WithParamInterface<DatagramCase> {};

TEST_P(SimFieldHandleTest, ReactsToWhatItUnderstandsOnly) {
    const Reaction reaction = field.Handle(GetParam().datagram);
    EXPECT_EQ(reaction.kind, GetParam().kind);
    EXPECT_EQ(reaction.note, GetParam().note);
    EXPECT_EQ(reaction.reply, GetParam().reply);
}

// A refused password is still a Configure with a reply, whereas an unknown MAC or an unclosed item
// is Ignored without one. In TextAfterTheNulIsNotRead the request ends before HN, so it has no
// settings and is accepted all the same. The rows named Own feed back what the field itself sends:
// a sender that broadcasts can receive its own datagrams, and reacting to them could go on without
// end.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimFieldHandleTest,
    testing::ValuesIn(std::vector<DatagramCase>{
        {"Scan", "Module Scan\0"s, Reaction::Kind::Scan, "scan", ""},
        {"ScanInSmallLetters", "module scan\0"s, Reaction::Kind::Scan, "scan", ""},
        {"ScanWithoutNul", "Module Scan", Reaction::Kind::Scan, "scan", ""},
        {"RightPassword", "Configure: 00-30-11-02-A0-5F;Password: secret;HN = ;\0"s,
         Reaction::Kind::Configure, "configure 00-30-11-02-A0-5F: reconfigured",
         "Reconfigured: 00-30-11-02-A0-5F\0"s},
        {"WrongPassword", "Configure: 00-30-11-02-A0-5F;Password: guess;HN = ;\0"s, Reaction::Kind::Configure,
         "configure 00-30-11-02-A0-5F: invalid password", "Invalid Password: 00-30-11-02-A0-5F\0"s},
        {"UnprotectedModule", "Configure: 02-00-00-00-00-02;HN = x;\0"s, Reaction::Kind::Configure,
         "configure 02-00-00-00-00-02: reconfigured", "Reconfigured: 02-00-00-00-00-02\0"s},
        {"AnotherModule", "Configure: 02-00-00-00-00-03;HN = x;\0"s, Reaction::Kind::Ignored,
         "ignored: configure request for another module", ""},
        {"MalformedConfigure", "Configure: 02-00-00-00-00-02;HN = x\0"s, Reaction::Kind::Ignored,
         "ignored: malformed configure request: item \"HN = \" not closed by \";\"", ""},
        {"TextAfterTheNulIsNotRead", "Configure: 02-00-00-00-00-02;\0HN = x;"s, Reaction::Kind::Configure,
         "configure 02-00-00-00-00-02: reconfigured", "Reconfigured: 02-00-00-00-00-02\0"s},
        {"OwnAnswer", kExampleAnswerText + '\0', Reaction::Kind::Ignored, "ignored", ""},
        {"OwnReconfiguredNotice", "Reconfigured: 00-30-11-02-A0-5F\0"s, Reaction::Kind::Ignored, "ignored",
         ""},
        {"OwnInvalidPasswordNotice", "Invalid Password: 00-30-11-02-A0-5F\0"s, Reaction::Kind::Ignored,
         "ignored", ""},
        {"Empty", "", Reaction::Kind::Ignored, "ignored", ""},
        {"OnlyNul", "\0"s, Reaction::Kind::Ignored, "ignored", ""},
    }),
    [](const auto& info) { return info.param.name; });

TEST_F(SimFieldTest, AConfiguredModuleAnswersWithItsNewSettings) {
    const Reaction reaction =
        field.Handle("Configure: 00-30-11-02-A0-5F;Password: secret;IP = 10.1.2.3;HN = renamed;\0"s);
    ASSERT_EQ(reaction.kind, Reaction::Kind::Configure);
    EXPECT_EQ(field.Module(0).ip, 0x0A010203u);
    EXPECT_EQ(field.Answer(0), ScanAnswer(field.Module(0)));
    EXPECT_NE(field.Answer(0).find("ip = 10.1.2.3;"), std::string::npos);
    EXPECT_NE(field.Answer(0).find("hn = renamed;"), std::string::npos);
}

TEST_F(SimFieldTest, ARefusedRequestChangesNothing) {
    const std::string before = field.Answer(0);
    // The module is protected and the request has no Password item, so it is refused.
    const Reaction reaction = field.Handle("Configure: 00-30-11-02-A0-5F;IP = 10.1.2.3;HN = renamed;\0"s);
    // The kind tells that the request reached a module, not that it was accepted; that is in the
    // note.
    ASSERT_EQ(reaction.kind, Reaction::Kind::Configure);
    EXPECT_EQ(field.Module(0), ExampleModule());
    EXPECT_EQ(field.Answer(0), before);
}

TEST_F(SimFieldTest, ANewPasswordTakesOverFromTheOldOne) {
    ASSERT_EQ(field.Handle("Configure: 00-30-11-02-A0-5F;Password: secret;New Password = next;HN = ;"s).note,
              "configure 00-30-11-02-A0-5F: reconfigured");
    // The old password is refused from the very next request on. The request after it, with the
    // new one, also shows that the refusal left the password alone.
    EXPECT_EQ(field.Handle("Configure: 00-30-11-02-A0-5F;Password: secret;HN = ;"s).note,
              "configure 00-30-11-02-A0-5F: invalid password");
    EXPECT_EQ(field.Handle("Configure: 00-30-11-02-A0-5F;Password: next;HN = ;"s).note,
              "configure 00-30-11-02-A0-5F: reconfigured");
}

class RebootingFieldTest : public testing::Test {
protected:
    static std::vector<SimModule> Modules() {
        SimModule slow = ExampleModule();
        // Index 0 is silent for 3000 ms after a reconfiguration; index 1 keeps the example's
        // reboot setting, with which it answers at once.
        slow.reboot = std::chrono::milliseconds(3000);
        SimModule quick = ExampleModule();
        quick.mac = {0x02, 0, 0, 0, 0, 0x02};
        return {slow, quick};
    }

    static constexpr const char* kConfigureSlow =
        "Configure: 00-30-11-02-A0-5F;Password: secret;IP = 10.1.2.3;HN = ;";
    // Read once per test; later moments are sums with it, so three seconds of reboot cost no
    // waiting.
    const SimField::Clock::time_point start = SimField::Clock::now();
    SimField field{Modules()};
};

TEST_F(RebootingFieldTest, AnswersNothingUntilItsRebootHasPassed) {
    const Reaction reaction = field.Handle(kConfigureSlow, start);
    ASSERT_EQ(reaction.kind, Reaction::Kind::Configure);
    EXPECT_EQ(reaction.note, "configure 00-30-11-02-A0-5F: reconfigured, reboots for 3000 ms");
    EXPECT_EQ(reaction.reply, "Reconfigured: 00-30-11-02-A0-5F\0"s);

    EXPECT_FALSE(field.IsAnswering(0, start));
    // The end of the reboot belongs to the answering time: silent at 2999 ms, answering at 3000
    // ms.
    EXPECT_FALSE(field.IsAnswering(0, start + std::chrono::milliseconds(2999)));
    EXPECT_TRUE(field.IsAnswering(0, start + std::chrono::milliseconds(3000)));
    EXPECT_TRUE(field.IsAnswering(1, start)) << "only the configured module reboots";
    // The new settings are stored at once and Answer returns them even during the reboot; the
    // silence comes from IsAnswering alone, which has to be asked first.
    EXPECT_NE(field.Answer(0).find("ip = 10.1.2.3;"), std::string::npos) << "it comes back with them";
}

TEST_F(RebootingFieldTest, IgnoresConfigureRequestsWhileItReboots) {
    ASSERT_EQ(field.Handle(kConfigureSlow, start).kind, Reaction::Kind::Configure);
    const Reaction during =
        field.Handle("Configure: 00-30-11-02-A0-5F;Password: secret;IP = 10.9.9.9;HN = ;"s,
                     start + std::chrono::milliseconds(1000));
    EXPECT_EQ(during.kind, Reaction::Kind::Ignored);
    EXPECT_EQ(during.note, "ignored: configure request for 00-30-11-02-A0-5F, which reboots");
    EXPECT_EQ(field.Module(0).ip, 0x0A010203u);
    // Had the second request started the reboot again at 1000 ms, it would last until 4000 ms and
    // this would fail.
    EXPECT_TRUE(field.IsAnswering(0, start + std::chrono::milliseconds(3000))) << "the reboot is not longer";
}

TEST_F(RebootingFieldTest, ARefusedPasswordDoesNotReboot) {
    const Reaction reaction = field.Handle("Configure: 00-30-11-02-A0-5F;Password: guess;HN = ;"s, start);
    EXPECT_EQ(reaction.note, "configure 00-30-11-02-A0-5F: invalid password");
    // The reboot follows from applied settings, so a refusal at the same moment leaves the module
    // answering.
    EXPECT_TRUE(field.IsAnswering(0, start));
}

TEST_F(RebootingFieldTest, AModuleWithoutRebootAnswersAtOnce) {
    ASSERT_EQ(field.Handle("Configure: 02-00-00-00-00-02;Password: secret;HN = ;"s, start).note,
              "configure 02-00-00-00-00-02: reconfigured");
    EXPECT_TRUE(field.IsAnswering(1, start));
}

// Arbitrary bytes, and mutations of a well-formed request, must never crash the field; only a module
// that a request reconfigured may change.
TEST(SimFieldRobustnessTest, SurvivesArbitraryDatagrams) {
    // Stays const as the state to compare with after the run.
    const std::vector<SimModule> original = GenerateField(8, 4);
    SimField field(original);
    // A fixed start makes a failing run repeatable. It must not be zero: shifts and exclusive ors
    // of zero give zero for ever.
    std::uint64_t state = 0x243F6A8885A308D3ull;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    // Addressed to module 2. Once it is accepted with its New Password item intact, the module's
    // password is y and the unchanged request, which says x, is refused; the loop thus meets both
    // outcomes.
    const std::string wellFormed =
        "Configure: " + MacText(original[2].mac) +
        ";Password: x;New Password = y;IP = 1.2.3.4;DHCP = ON;HN = h;DNS1 = 1.1.1.1;";
    std::set<std::string> reconfigured;
    for (int round = 0; round < 20000; ++round) {
        std::string datagram;
        if (round % 2 == 0) {
            // Lengths run from 0 to 1599, so empty datagrams are among them.
            datagram.resize(next() % 1600);
            for (char& c : datagram) {
                c = static_cast<char>(next());
            }
        } else {
            datagram = wellFormed;
            // One to four edits; two may hit the same place, and one may write the byte that was
            // there.
            for (int edits = 1 + static_cast<int>(next() % 4); edits > 0; --edits) {
                datagram[next() % datagram.size()] = static_cast<char>(next());
            }
        }
        const Reaction reaction = field.Handle(datagram);
        if (reaction.kind == Reaction::Kind::Configure) {
            // Accepted or refused, a configure request gets a reply.
            ASSERT_FALSE(reaction.reply.empty());
            // Leaves out refusals. A note that tells of a reboot ends differently and would not be
            // counted, so the generated modules must have no reboot time.
            if (reaction.note.ends_with(": reconfigured")) {
                // "configure " has 10 characters and a MAC text 17: six pairs of digits and five
                // dashes.
                reconfigured.insert(reaction.note.substr(10, 17));
            }
        }
    }
    // Without this the loop could pass with nothing ever applied, and the comparison below would
    // prove little.
    EXPECT_TRUE(reconfigured.contains(MacText(original[2].mac))) << "some mutations leave the request intact";
    for (std::size_t i = 0; i < field.Size(); ++i) {
        if (!reconfigured.contains(MacText(original[i].mac))) {
            EXPECT_EQ(field.Module(i), original[i]) << "module " << i;
        }
        // Holds for changed and unchanged modules alike: the kept answer has followed each change.
        EXPECT_EQ(field.Answer(i), ScanAnswer(field.Module(i)));
    }
}

} // namespace
} // namespace vornsim
