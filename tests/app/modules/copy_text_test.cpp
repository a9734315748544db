/*
 * Compares CopyText's whole output, tabs and closing newline included, for small tables of
 * headings and cells.
 */
#include "app/modules/copy_text.h"

#include <gtest/gtest.h>

namespace {

TEST(CopyText, HeadingLineThenALinePerRowTabSeparated) {
    EXPECT_EQ(CopyText({"IP", "MAC"}, {{"10.0.0.1", "00-30-11-AA-BB-0C"}}),
              "IP\tMAC\n10.0.0.1\t00-30-11-AA-BB-0C\n");
    EXPECT_EQ(CopyText({"IP", "MAC"}, {{"10.0.0.1", "00-30-11-AA-BB-0C"}, {"10.0.0.2", "00-30-11-AA-BB-0D"}}),
              "IP\tMAC\n10.0.0.1\t00-30-11-AA-BB-0C\n10.0.0.2\t00-30-11-AA-BB-0D\n");
}

TEST(CopyText, ControlCharactersInATextBecomeSpaces) {
    // The literal is split because a hex escape takes in every hex digit after it, so \x7fE would
    // be one escape.
    EXPECT_EQ(CopyText({"Type"}, {{"A\tB\nC\rD\x7f"
                                   "E"}}),
              "Type\nA B C D E\n");
}

TEST(CopyText, EmptyCellsKeepTheirPlace) {
    EXPECT_EQ(CopyText({"A", "B", "C"}, {{"", "x", ""}}), "A\tB\tC\n\tx\t\n");
}

} // namespace
