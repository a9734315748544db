/*
 * Checks that a dialog font takes its family from the application and its size from the template,
 * and that the base units measured from it follow the font's real metrics.
 */
#include "app/resources/dialog_font.h"
#include "app/resources/dialog_templates.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

TEST(DialogFontTest, IsTheApplicationFontAtTheTemplateSize) {
    const QFont font = DialogFont(ConfigDialogTemplate());
    EXPECT_EQ(font.family(), QGuiApplication::font().family());
    EXPECT_EQ(font.pointSize(), 8);
}

TEST(DialogFontTest, BaseUnitsAreTheRoundedLetterMeanAndTheHeight) {
    const QFont font = DialogFont(AboutBoxTemplate());
    const DialogBaseUnits base = BaseUnitsOf(font);
    const QFontMetrics metrics(font);
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    ASSERT_GT(base.charWidth, 0);
    // Rounding moves the mean by at most half a pixel, so over 52 letters by at most 26. A total
    // of 338 has a mean of 6.5, rounds to 7, and 7 * 52 = 364 is exactly 26 off.
    EXPECT_LE(std::abs(base.charWidth * 52 - letters), 26);
    EXPECT_EQ(base.charHeight, metrics.height());
}

TEST(DialogFontTest, LargerFontHasLargerBaseUnits) {
    QFont large = DialogFont(AboutBoxTemplate());
    large.setPointSize(24);
    const DialogBaseUnits small = BaseUnitsOf(DialogFont(AboutBoxTemplate()));
    const DialogBaseUnits big = BaseUnitsOf(large);
    EXPECT_GT(big.charWidth, small.charWidth);
    EXPECT_GT(big.charHeight, small.charHeight);
}

} // namespace
