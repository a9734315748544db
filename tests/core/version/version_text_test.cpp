/*
 * Checks the version text built from a CVFXVersionRes, first from a filled record, then from one
 * with fields cleared, and last as printed for the running program.
 */
#include "core/version/version_text.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

CVFXVersionRes ProgramRecord() {
    CVFXVersionRes record;
    record.fileName = "/usr/bin/vornctl";
    record.originalFilename = "vornctl";
    record.productName = "Lanset";
    // Commas and blanks, as a resource may write it; the expected texts show it as 1.6.1.1.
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

TEST(PrintOwnVersionTest, PrintsTheVersionResourceOfTheRunningProgram) {
    // This test carries the program's version resource.
    std::ostringstream out;
    std::ostringstream err;
    // The name passed in opens the printed text.
    EXPECT_TRUE(PrintOwnVersion("lanset", out, err));
    EXPECT_EQ(out.str(), "lanset (Lanset) Version: 1.6.1.1\nCopyright (C) 2002-2009 Tervo\n");
    EXPECT_EQ(err.str(), "");
}

} // namespace
