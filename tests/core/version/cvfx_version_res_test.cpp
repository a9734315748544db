/*
 * Checks the version record field by field and then as a report. A table of member pointers lets
 * the same three test bodies run for each field: setting it makes the record not empty, Reset
 * clears it, and CopyFrom carries it over. Format is checked against a literal text first, and
 * Show is then measured by Format.
 */
#include "core/version/cvfx_version_res.h"

#include "tests/support/recorded_message_boxes.h"

#include <gtest/gtest.h>

namespace {

// One field of the record, reached either as text or as number.
struct RecordField {
    const char* name;
    // Exactly one of the two pointers is set in a row. The helpers look at text first and
    // otherwise use number unchecked, so a row with neither would dereference a null member
    // pointer.
    std::string CVFXVersionRes::*text = nullptr;
    std::uint16_t CVFXVersionRes::*number = nullptr;
};

void PrintTo(const RecordField& value, std::ostream* out) {
    *out << value.name;
}

// A new field of the record is tested only once it has a row here. The name serves as test name
// and as part of the field's value in FilledRecord, so the expected report depends on it as well.
const std::vector<RecordField> kRecordFields{
    {"fileName", &CVFXVersionRes::fileName},
    {"fileMajor", nullptr, &CVFXVersionRes::fileMajor},
    {"fileMinor", nullptr, &CVFXVersionRes::fileMinor},
    {"fileBuild", nullptr, &CVFXVersionRes::fileBuild},
    {"fileRevision", nullptr, &CVFXVersionRes::fileRevision},
    {"productMajor", nullptr, &CVFXVersionRes::productMajor},
    {"productMinor", nullptr, &CVFXVersionRes::productMinor},
    {"productBuild", nullptr, &CVFXVersionRes::productBuild},
    {"productRevision", nullptr, &CVFXVersionRes::productRevision},
    {"fileVersion", &CVFXVersionRes::fileVersion},
    {"productVersion", &CVFXVersionRes::productVersion},
    {"companyName", &CVFXVersionRes::companyName},
    {"fileDescription", &CVFXVersionRes::fileDescription},
    {"internalName", &CVFXVersionRes::internalName},
    {"legalCopyright", &CVFXVersionRes::legalCopyright},
    {"originalFilename", &CVFXVersionRes::originalFilename},
    {"productName", &CVFXVersionRes::productName},
    {"comments", &CVFXVersionRes::comments},
    {"legalTrademarks", &CVFXVersionRes::legalTrademarks},
    {"privateBuild", &CVFXVersionRes::privateBuild},
    {"specialBuild", &CVFXVersionRes::specialBuild},
};

// Every field set, each to a value of its own.
CVFXVersionRes FilledRecord() {
    CVFXVersionRes record;
    // Starts at 1 because 0 is the value of a cleared field. In table order fileMajor gets 1,
    // fileRevision 4 and productRevision 8.
    std::uint16_t number = 1;
    for (const RecordField& field : kRecordFields) {
        if (field.text != nullptr) {
            // The value carries the field's name, so a text printed on the wrong line of the
            // report is noticed.
            record.*field.text = std::string("value of ") + field.name;
        } else {
            record.*field.number = number++;
        }
    }
    return record;
}

// Compares a single field, so a failing case points to the field that was missed.
bool SameField(const RecordField& field, const CVFXVersionRes& a, const CVFXVersionRes& b) {
    return field.text != nullptr ? a.*field.text == b.*field.text : a.*field.number == b.*field.number;
}

TEST(CVFXVersionRes, NewRecordIsEmpty) {
    const CVFXVersionRes record;
    EXPECT_TRUE(record.IsEmpty());
    EXPECT_EQ(record.Format(), "No version information is available");
}

class EachRecordField : public testing::TestWithParam<RecordField> {};

// All other fields keep their defaults, so a field that IsEmpty forgot to look at fails under its
// own name.
TEST_P(EachRecordField, AloneMakesTheRecordNotEmpty) {
    CVFXVersionRes record;
    const RecordField& field = GetParam();
    if (field.text != nullptr) {
        record.*field.text = "x";
    } else {
        record.*field.number = 1;
    }
    EXPECT_FALSE(record.IsEmpty());
}

TEST_P(EachRecordField, IsClearedByReset) {
    CVFXVersionRes record = FilledRecord();
    record.Reset();
    EXPECT_TRUE(SameField(GetParam(), record, CVFXVersionRes()));
    EXPECT_TRUE(record.IsEmpty());
}

TEST_P(EachRecordField, IsCopiedByCopyFrom) {
    const CVFXVersionRes source = FilledRecord();
    CVFXVersionRes copy;
    copy.CopyFrom(source);
    EXPECT_TRUE(SameField(GetParam(), copy, source));
    // Without this, a field that FilledRecord left at its default would pass the check above even
    // if CopyFrom skipped it.
    EXPECT_FALSE(SameField(GetParam(), copy, CVFXVersionRes()));
}

INSTANTIATE_TEST_SUITE_P(CVFXVersionRes, EachRecordField, testing::ValuesIn(kRecordFields),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CVFXVersionRes, FormatListsTheStringsButNotTheNumbers) {
    const CVFXVersionRes record = FilledRecord();
    // The whole text is compared, so a line with one of the numbers would fail the test, as would
    // a missing line break at the end.
    EXPECT_EQ(record.Format(), "VS_VERSION_INFO for value of fileName:\n"
                               "\n"
                               "FileVersion: value of fileVersion\n"
                               "ProductVersion: value of productVersion\n"
                               "CompanyName: value of companyName\n"
                               "FileDescription: value of fileDescription\n"
                               "InternalName: value of internalName\n"
                               "LegalCopyright: value of legalCopyright\n"
                               "OriginalFileName: value of originalFilename\n"
                               "ProductName: value of productName\n"
                               "Comments value of comments\n"
                               "LegalTradeMarks: value of legalTrademarks\n"
                               "PrivateBuild: value of privateBuild\n"
                               "SpecialBuild: value of specialBuild\n");
}

TEST(CVFXVersionRes, RecordWithOnlyNumbersStillFormatsItsLines) {
    CVFXVersionRes record;
    record.productMajor = 1;
    // rfind with position 0 can match only at the start, so this tests the beginning of the text.
    // One number is enough to get the lines with empty values in place of the fixed sentence.
    EXPECT_EQ(record.Format().rfind("VS_VERSION_INFO for :\n\nFileVersion: \n", 0), 0u);
}

TEST(CVFXVersionRes, ShowOnTheConsolePrintsTheReport) {
    const CVFXVersionRes record = FilledRecord();
    // Stands in for real message boxes and keeps what it is asked to show; output to the console
    // must leave it empty.
    RecordedMessageBoxes boxes;
    testing::internal::CaptureStdout();
    record.Show(ShowTarget::Console, boxes);
    // Moves what stdio still buffers into the captured output before it is read.
    std::fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), record.Format());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(CVFXVersionRes, ShowOfAnEmptyRecordPrintsTheFixedText) {
    RecordedMessageBoxes boxes;
    testing::internal::CaptureStdout();
    CVFXVersionRes().Show(ShowTarget::Console, boxes);
    std::fflush(stdout);
    // The same sentence that Format gives for a new record, with no line break added.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No version information is available");
}

} // namespace
