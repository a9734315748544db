/*
 * Renders one shared set of report lines in three output formats and compares the whole text, so a
 * change of spacing, quoting or key order fails a test. FormatApplyReport takes the lines and a
 * format and returns one string. A line's list of fields reaches the JSON output alone; the table
 * and the CSV carry just the MAC, line, result and detail.
 */
#include "core/plan/apply_report.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One line for each of five results, with details that strain the formats: an empty one, and one
// with quotes, a comma and the control byte 0x01. All three tests share it, so a change here
// alters each expected text.
const std::vector<ApplyReportLine> kReport{
    {{0x02, 0, 0, 0, 0, 0x0A}, 2, ApplyResult::Confirmed, "IP address: 198.18.0.10 -> 198.18.1.10", {}},
    {{0x02, 0, 0, 0, 0, 0x0B}, 3, ApplyResult::Unchanged, "", {}},
    {{0x02, 0, 0, 0, 0, 0x0C},
     12,
     ApplyResult::Failed,
     "Host name: sent \"a\", module reports \"b,\x01\"",
     {ConfigField::HostName}},
    {{0x02, 0, 0, 0, 0, 0x0D},
     13,
     ApplyResult::Unverified,
     "Primary DNS: sent 10.0.0.9, the module does not report it; Host name: sent \"c\", the module does not "
     "report it",
     {ConfigField::PrimaryDns, ConfigField::HostName}},
    {{0x02, 0, 0, 0, 0, 0x0E}, 14, ApplyResult::NotSent, "stopped by SIGTERM", {}},
};

// The unchanged row must end right after its result, without trailing blanks, and byte 0x01 must
// appear as the four characters \x01.
TEST(ApplyReportTest, Table) {
    EXPECT_EQ(
        FormatApplyReport(kReport, OutputFormat::Table),
        "MAC                Line  Result      Detail\n"
        "02-00-00-00-00-0A  2     confirmed   IP address: 198.18.0.10 -> 198.18.1.10\n"
        "02-00-00-00-00-0B  3     unchanged\n"
        "02-00-00-00-00-0C  12    failed      Host name: sent \"a\", module reports \"b,\\x01\"\n"
        "02-00-00-00-00-0D  13    unverified  Primary DNS: sent 10.0.0.9, the module does not report it; "
        "Host name: sent \"c\", the module does not report it\n"
        "02-00-00-00-00-0E  14    not sent    stopped by SIGTERM\n");
}

// A detail with a comma or a quote is quoted and its inner quotes are doubled. The empty detail
// keeps its comma, so that row still has four fields.
TEST(ApplyReportTest, Csv) {
    EXPECT_EQ(FormatApplyReport(kReport, OutputFormat::Csv),
              "MAC,Line,Result,Detail\n"
              "02-00-00-00-00-0A,2,confirmed,IP address: 198.18.0.10 -> 198.18.1.10\n"
              "02-00-00-00-00-0B,3,unchanged,\n"
              "02-00-00-00-00-0C,12,failed,\"Host name: sent \"\"a\"\", module reports \"\"b,\\x01\"\"\"\n"
              "02-00-00-00-00-0D,13,unverified,\"Primary DNS: sent 10.0.0.9, the module does not report it; "
              "Host name: sent \"\"c\"\", the module does not report it\"\n"
              "02-00-00-00-00-0E,14,not sent,stopped by SIGTERM\n");
}

TEST(ApplyReportTest, Json) {
    EXPECT_EQ(
        FormatApplyReport(kReport, OutputFormat::Json),
        "[\n"
        "  {\"mac\": \"02-00-00-00-00-0A\", \"line\": 2, \"result\": \"confirmed\", \"detail\": \"IP "
        "address: 198.18.0.10 -> 198.18.1.10\", \"fields\": []},\n"
        "  {\"mac\": \"02-00-00-00-00-0B\", \"line\": 3, \"result\": \"unchanged\", \"detail\": \"\", "
        "\"fields\": []},\n"
        "  {\"mac\": \"02-00-00-00-00-0C\", \"line\": 12, \"result\": \"failed\", \"detail\": \"Host name: "
        "sent \\\"a\\\", module reports \\\"b,\\u0001\\\"\", \"fields\": [\"hostname\"]},\n"
        "  {\"mac\": \"02-00-00-00-00-0D\", \"line\": 13, \"result\": \"unverified\", \"detail\": "
        "\"Primary DNS: sent 10.0.0.9, the module does not report it; Host name: sent \\\"c\\\", the module "
        "does not report it\", \"fields\": [\"dns1\", \"hostname\"]},\n"
        "  {\"mac\": \"02-00-00-00-00-0E\", \"line\": 14, \"result\": \"not sent\", \"detail\": "
        "\"stopped by SIGTERM\", \"fields\": []}\n"
        "]\n");
    // With no lines the result is still a complete JSON array.
    EXPECT_EQ(FormatApplyReport({}, OutputFormat::Json), "[]\n");
}

} // namespace
