/*
 * Drives WatchState through scans and checks which modules count as not answering and which as
 * new. Two scans in a row without an answer make a module not answering; one that was not listed
 * at Begin and first answers after the first scan is new. Begin comes first, then for each scan
 * BeginScan and an Answered call per MAC. The table checks the state after a series of scans, the
 * step tests what the single calls return.
 */
#include "core/modules/watch_state.h"

#include "tests/support/module_records.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Distinct for i from 0 to 255, since only the last byte varies.
MacAddress Mac(int i) {
    return {0x00, 0x30, 0x11, 0x00, 0x00, static_cast<std::uint8_t>(i)};
}

// WatchState is asked about one MAC at a time, so the set is gathered by trying modules 1 to upTo.
// A module outside that range would not show here.
std::set<int> NotAnswering(const WatchState& watch, int upTo) {
    std::set<int> found;
    for (int i = 1; i <= upTo; ++i) {
        if (watch.IsNotAnswering(Mac(i))) {
            found.insert(i);
        }
    }
    return found;
}

std::set<int> New(const WatchState& watch, int upTo) {
    std::set<int> found;
    for (int i = 1; i <= upTo; ++i) {
        if (watch.IsNew(Mac(i))) {
            found.insert(i);
        }
    }
    return found;
}

// Modules 1 to kModules, by their last MAC byte.
constexpr int kModules = 5;

struct WatchCase {
    const char* name;
    std::vector<int> listed;             // when watching begins
    std::vector<std::vector<int>> scans; // who answers each scan, in order
    bool lastScanOver;                   // its answers have stopped; otherwise it is under way
    std::set<int> notAnswering;
    std::set<int> isNew;
};

class WatchStateTest : public testing::TestWithParam<WatchCase> {};

TEST_P(WatchStateTest, CountsMissedScansAndMarksNewModules) {
    const WatchCase& row = GetParam();
    std::vector<VORN_ModuleScanResponseType> listed;
    for (const int i : row.listed) {
        listed.push_back(RecordBuilder().Mac(Mac(i)).Build());
    }
    WatchState watch;
    watch.Begin(listed);
    // EndScan is not called between scans: each BeginScan closes the scan before it. With three
    // empty scans and lastScanOver false, two are closed, which is enough to mark module 1.
    for (const std::vector<int>& scan : row.scans) {
        static_cast<void>(watch.BeginScan());
        for (const int i : scan) {
            watch.Answered(Mac(i));
        }
    }
    if (row.lastScanOver) {
        static_cast<void>(watch.EndScan());
    }
    EXPECT_EQ(NotAnswering(watch, kModules), row.notAnswering);
    // The count covers modules outside 1 to kModules too, so a stray entry that the set cannot
    // show would still fail here.
    EXPECT_EQ(watch.NotAnsweringCount(), static_cast<int>(row.notAnswering.size()));
    EXPECT_EQ(New(watch, kModules), row.isNew);
}

INSTANTIATE_TEST_SUITE_P(
    Scans, WatchStateTest,
    testing::ValuesIn(std::vector<WatchCase>{
        {"AnsweringEveryScan", {1}, {{1}, {1}, {1}}, true, {}, {}},
        {"OneMissedScan", {1}, {{1}, {}}, true, {}, {}},
        {"TwoMissedScansInARow", {1, 2}, {{2}, {2}}, true, {1}, {}},
        {"TwoMissedScansNotInARow", {1}, {{}, {1}, {}}, true, {}, {}},
        {"AnswersAgain", {1}, {{}, {}, {1}}, false, {}, {}},
        {"ManyMissedScans", {1}, {{}, {}, {}, {}}, true, {1}, {}},
        // The second scan is missed once it is over, or once the next one starts.
        {"SecondScanStillUnderWay", {1}, {{}, {}}, false, {}, {}},
        {"SecondScanEndedByTheNext", {1}, {{}, {}, {}}, false, {1}, {}},
        {"ListedWhenWatchingBeganAreNotNew", {1}, {{}, {1}}, true, {}, {}},
        {"FirstScanAnswersAreNotNew", {}, {{1, 2}, {1, 2}}, true, {}, {}},
        {"AnswerAfterTheFirstScanIsNew", {1}, {{1}, {1, 3}, {1, 3, 4}}, false, {}, {3, 4}},
        {"NewModuleThatStopsStaysNew", {}, {{}, {4}, {}, {}}, true, {4}, {4}},
        {"NothingListedNothingAnswers", {}, {{}, {}, {}}, true, {}, {}},
    }),
    [](const testing::TestParamInfo<WatchCase>& info) { return std::string(info.param.name); });

class WatchStateSteps : public testing::Test {
protected:
    // Module 1 is listed from the start, so it can miss scans without ever having answered and
    // does not become new.
    void SetUp() override { watch.Begin(std::vector{RecordBuilder().Mac(Mac(1)).Build()}); }

    // A whole scan that module 1 misses; the modules that stopped answering with it.
    std::vector<MacAddress> MissedScan() {
        static_cast<void>(watch.BeginScan());
        return watch.EndScan();
    }

    WatchState watch;
};

TEST_F(WatchStateSteps, TellsOfAModuleThatStopsOnceAndOfItsReturn) {
    EXPECT_TRUE(MissedScan().empty());
    // The second miss in a row reaches the limit, and only the scan that reaches it names the
    // module.
    EXPECT_EQ(MissedScan(), std::vector{Mac(1)});
    EXPECT_TRUE(MissedScan().empty()) << "told once";
    // True tells that the module was not answering until now; the next answer changes nothing and
    // gives false.
    EXPECT_TRUE(watch.Answered(Mac(1)));
    EXPECT_FALSE(watch.Answered(Mac(1)));
    EXPECT_EQ(watch.NotAnsweringCount(), 0);
}

TEST_F(WatchStateSteps, AScanNotSentCountsForNothing) {
    // One miss before the cancelled scan and one after it make two in a row, so the cancelled scan
    // neither adds a miss nor breaks the row.
    static_cast<void>(MissedScan());
    static_cast<void>(watch.BeginScan());
    watch.CancelScan();
    EXPECT_FALSE(watch.IsScanning());
    // Ending without an open scan must not count a miss either, or module 1 would have its second
    // one here.
    EXPECT_TRUE(watch.EndScan().empty()) << "no scan under way";
    EXPECT_FALSE(watch.IsNotAnswering(Mac(1)));
    EXPECT_EQ(MissedScan(), std::vector{Mac(1)});
}

TEST_F(WatchStateSteps, SeenEndsTheNewMarkOnce) {
    // Answers to the first scan give no new mark, so one scan has to pass before module 2 answers.
    static_cast<void>(MissedScan());
    static_cast<void>(watch.BeginScan());
    watch.Answered(Mac(2));
    ASSERT_TRUE(watch.IsNew(Mac(2)));
    EXPECT_TRUE(watch.Seen(Mac(2)));
    EXPECT_FALSE(watch.IsNew(Mac(2)));
    EXPECT_FALSE(watch.Seen(Mac(2)));
    EXPECT_FALSE(watch.Seen(Mac(1))) << "never new";
}

TEST_F(WatchStateSteps, BeginningAgainKeepsTheCountsAndClearForgetsThem) {
    static_cast<void>(MissedScan());
    static_cast<void>(MissedScan());
    // Module 1 is not in the new list, yet its two misses stay; only Clear drops them.
    watch.Begin({});
    EXPECT_TRUE(watch.IsNotAnswering(Mac(1)));
    watch.Clear();
    EXPECT_FALSE(watch.HasBegun());
    EXPECT_FALSE(watch.IsNotAnswering(Mac(1)));
    EXPECT_EQ(watch.NotAnsweringCount(), 0);
}

} // namespace
