// A take that fails (nothing queued, or the lock held by another thread) leaves the caller's buffer
// as it was: a program that reads the buffer after a failed call sees its own bytes, not a record
// half written.
#include "tests/engine/engine_fixture.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace vorn::test {
namespace {

enum class Failing { NeverStarted, QueuesDrained, LockHeldElsewhere };

struct FailedTakeCase {
    std::string name;
    Failing state;
    friend void PrintTo(const FailedTakeCase& row, std::ostream* os) { *os << row.name; }
};

constexpr std::uint8_t kCallersByte = 0x5A;

class FailedTakeTest : public LoopbackEngineTest, public testing::WithParamInterface<FailedTakeCase> {
protected:
    void Arrange(Failing state) {
        switch (state) {
        case Failing::NeverStarted:
            return;
        case Failing::QueuesDrained: {
            ASSERT_TRUE(engine.Start());
            Send(AnswerOf(1));
            Send("Invalid Password: 00-30-11-AA-BB-CC");
            ASSERT_TRUE(notifications.WaitFor(2));
            ASSERT_EQ(NextIndex(), 1);
            MacAddress mac{};
            ASSERT_TRUE(engine.GetInvPswdMacId(mac));
            ASSERT_TRUE(engine.RemoveFirstInvPswdMacId());
            return;
        }
        case Failing::LockHeldElsewhere:
            // The notification function runs with the lock held and waits there until TearDown.
            notifications.SetHook([this](std::int32_t) {
                entered.Open();
                EXPECT_TRUE(release.Wait());
            });
            ASSERT_TRUE(engine.Start());
            Send("Invalid Password: 00-30-11-AA-BB-CC");
            Send(AnswerOf(2));
            ASSERT_TRUE(entered.Wait());
            return;
        }
    }
};

TEST_P(FailedTakeTest, LeavesTheCallersBufferUntouched) {
    ASSERT_NO_FATAL_FAILURE(Arrange(GetParam().state));

    VORN_ModuleScanResponseType buffer;
    std::memset(&buffer, kCallersByte, sizeof buffer);
    EXPECT_FALSE(engine.GetResponse(buffer));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&buffer);
    EXPECT_TRUE(std::all_of(bytes, bytes + sizeof buffer, [](std::uint8_t b) { return b == kCallersByte; }));

    MacAddress mac;
    mac.fill(kCallersByte);
    EXPECT_FALSE(engine.GetInvPswdMacId(mac));
    EXPECT_TRUE(std::ranges::all_of(mac, [](std::uint8_t b) { return b == kCallersByte; }));
}

INSTANTIATE_TEST_SUITE_P(States, FailedTakeTest,
                         testing::ValuesIn(std::vector<FailedTakeCase>{
                             {"NeverStarted", Failing::NeverStarted},
                             {"QueuesDrained", Failing::QueuesDrained},
                             {"LockHeldElsewhere", Failing::LockHeldElsewhere},
                         }),
                         [](const testing::TestParamInfo<FailedTakeCase>& info) { return info.param.name; });

} // namespace
} // namespace vorn::test
