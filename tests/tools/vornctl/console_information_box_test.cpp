/*
 * Checks the console form of the information box by capturing standard output: a version record
 * shown through the message-box target must print exactly what its Format returns, and a plain
 * message must come out on a line of its own.
 */
#include "information_box.h"

#include "cvfx_version_res.h"

#include <gtest/gtest.h>

namespace vornctl {
namespace {

CVFXVersionRes ProgramRecord() {
    CVFXVersionRes record;
    record.fileName = "/usr/bin/vornctl";
    record.originalFilename = "vornctl";
    record.productName = "Lanset";
    record.productVersion = "1, 6, 1, 1";
    record.legalCopyright = "Copyright (C) 2002-2009 Tervo";
    return record;
}

TEST(ConsoleInformationBoxTest, TheReadersReportGoesToStandardOutputAsOneText) {
    testing::internal::CaptureStdout();
    ProgramRecord().Show(ShowTarget::MessageBox);
    const std::string shown = testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown, ProgramRecord().Format());
}

TEST(ConsoleInformationBoxTest, EndsWithALineEnd) {
    testing::internal::CaptureStdout();
    // The text is passed without a newline, so the one expected below is added by
    // ShowInformationBox.
    ShowInformationBox("No version information is available");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "No version information is available\n");
}

} // namespace
} // namespace vornctl
