/*
 * Pins the wording of the version text built from a hand-filled record, and shows that the
 * information box writes to standard output here. Tests that need a record take a fresh one from
 * ProgramRecord, so one can clear fields without touching the others.
 */
#include "version_text.h"

#include "information_box.h"

#include <gtest/gtest.h>

namespace vornctl {
namespace {

CVFXVersionRes ProgramRecord() {
    CVFXVersionRes record;
    record.fileName = "/usr/bin/vornctl";
    record.originalFilename = "vornctl";
    record.productName = "Lanset";
    // The text joins these numbers with points and drops the blanks, so "1, 6, 1, 1" is expected
    // as 1.6.1.1.
    record.productVersion = "1, 6, 1, 1";
    record.legalCopyright = "Copyright (C) 2002-2009 Tervo";
    return record;
}

TEST(VersionTextTest, NamesProgramProductVersionAndCopyright) {
    EXPECT_EQ(VersionText(ProgramRecord()),
              "vornctl (Lanset) Version: 1.6.1.1\nCopyright (C) 2002-2009 Tervo\n");
}

TEST(VersionTextTest, LeavesOutWhatTheResourceLacks) {
    CVFXVersionRes record = ProgramRecord();
    record.productName.clear();
    record.legalCopyright.clear();
    EXPECT_EQ(VersionText(record), "vornctl Version: 1.6.1.1\n");
}

TEST(ConsoleInformationBoxTest, TheReadersReportGoesToStandardOutputAsOneText) {
    testing::internal::CaptureStdout();
    ProgramRecord().Show(ShowTarget::MessageBox);
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown, ProgramRecord().Format());
}

TEST(ConsoleInformationBoxTest, EndsWithALineEnd) {
    testing::internal::CaptureStdout();
    ShowInformationBox("No version information is available");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No version information is available\n");
}

} // namespace
} // namespace vornctl
