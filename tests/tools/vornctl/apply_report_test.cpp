/*
 * Renders one fixed report as a table, as CSV and as JSON and compares the whole text, so that a
 * change in padding, quoting or escaping shows. The rows hold a plain detail, an empty one, and
 * one with quotes, a comma and a control byte.
 */
#include "tools/vornctl/apply_report.h"

#include <gtest/gtest.h>

#include <vector>

namespace vornctl {
namespace {

const std::vector<ApplyReportLine> kReport{
    {{0x02, 0, 0, 0, 0, 0x0A}, 2, ApplyResult::Confirmed, "IP address: 198.18.0.10 -> 198.18.1.10"},
    {{0x02, 0, 0, 0, 0, 0x0B}, 3, ApplyResult::Unchanged, ""},
    {{0x02, 0, 0, 0, 0, 0x0C}, 12, ApplyResult::Failed, "Hostname: sent \"a\", module reports \"b,\x01\""},
};

TEST(ApplyReportTest, Table) {
    // The row without a detail ends right after its result, with no padding behind it.
    EXPECT_EQ(FormatApplyReport(kReport, OutputFormat::Table),
              "MAC                Line  Result     Detail\n"
              "02-00-00-00-00-0A  2     confirmed  IP address: 198.18.0.10 -> 198.18.1.10\n"
              "02-00-00-00-00-0B  3     unchanged\n"
              "02-00-00-00-00-0C  12    failed     Hostname: sent \"a\", module reports \"b,\\x01\"\n");
}

TEST(ApplyReportTest, Csv) {
    // The third detail is quoted and its inner quotes doubled; the empty detail keeps its comma,
    // so the columns still line up.
    EXPECT_EQ(FormatApplyReport(kReport, OutputFormat::Csv),
              "MAC,Line,Result,Detail\n"
              "02-00-00-00-00-0A,2,confirmed,IP address: 198.18.0.10 -> 198.18.1.10\n"
              "02-00-00-00-00-0B,3,unchanged,\n"
              "02-00-00-00-00-0C,12,failed,\"Hostname: sent \"\"a\"\", module reports \"\"b,\\x01\"\"\"\n");
}

TEST(ApplyReportTest, Json) {
    EXPECT_EQ(
        FormatApplyReport(kReport, OutputFormat::Json),
        "[\n"
        "  {\"mac\": \"02-00-00-00-00-0A\", \"line\": 2, \"result\": \"confirmed\", \"detail\": \"IP "
        "address: "
        "198.18.0.10 -> 198.18.1.10\"},\n"
        "  {\"mac\": \"02-00-00-00-00-0B\", \"line\": 3, \"result\": \"unchanged\", \"detail\": \"\"},\n"
        "  {\"mac\": \"02-00-00-00-00-0C\", \"line\": 12, \"result\": \"failed\", \"detail\": \"Hostname: "
        "sent "
        "\\\"a\\\", module reports \\\"b,\\u0001\\\"\"}\n"
        "]\n");
    // No rows give the brackets on one line, not on two.
    EXPECT_EQ(FormatApplyReport({}, OutputFormat::Json), "[]\n");
}

} // namespace
} // namespace vornctl
