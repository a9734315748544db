/*
 * Checks that the application icon holds an image of its own at seven sizes from 16 to 256 pixels,
 * with transparent corners and an opaque centre.
 */
#include "app/resources/app_icon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <string>

namespace {

class AppIconTest : public testing::TestWithParam<int> {};

TEST_P(AppIconTest, HasItsOwnImageAtThisSize) {
    const int side = GetParam();
    const QIcon icon = AppIcon();
    // Checked first, because QIcon may scale a larger image down, and the pixmap's size alone
    // would not show that.
    ASSERT_TRUE(icon.availableSizes().contains(QSize(side, side)));
    const QImage image = icon.pixmap(side, side).toImage();
    ASSERT_EQ(image.size(), QSize(side, side));
    // Rounded corners are transparent, the body is drawn.
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255);
}

INSTANTIATE_TEST_SUITE_P(Sizes, AppIconTest, testing::Values(16, 24, 32, 48, 64, 128, 256),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Side" + std::to_string(info.param);
                         });

} // namespace
