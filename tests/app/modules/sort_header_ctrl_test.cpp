/*
 * Paints a real header over a small model and compares the picture, pixel by pixel, with what the
 * geometry functions give. SetSortIndicator picks the column and direction, grab takes the image,
 * and LayOutHeaderItem with StrokePixels tells where the text's colour must be and where the face.
 * The geometry is taken as given here; the painting is under test. Image coordinates serve as
 * header coordinates, which needs a device pixel ratio of 1. The last test keeps the default
 * palette and measures contrast.
 */
#include "app/modules/sort_header_ctrl.h"

#include "app/modules/header_geometry.h"

#include <QImage>
#include <QPalette>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace {

// The palette roles get clearly different colours, so a stroke painted in a bevel colour instead
// of kMark fails the comparison.
const QColor kFace(40, 160, 40);
const QColor kLight(250, 20, 20);
const QColor kShadow(20, 20, 250);
const QColor kMark(250, 250, 20);

constexpr int kWidth = 100;
constexpr int kHeight = 20;

// A header of three 100 by 20 sections in colours that tell the face, the bevel colours and the text's
// colour apart.
class SortHeaderCtrlTest : public testing::Test {
protected:
    void SetUp() override {
        model.setHorizontalHeaderLabels({"IP", "SN", "GW"});
        // The model comes before the resizing below, because a header has sections only for its
        // model's columns.
        header.setModel(&model);
        header.setMinimumSectionSize(0);
        header.setStretchLastSection(false);
        // Qt's own sort arrow would add pixels that the expected triangle does not have.
        header.setSortIndicatorShown(false);
        header.setSectionsClickable(true);
        header.setHighlightSections(false);
        for (int column = 0; column < 3; ++column) {
            header.resizeSection(column, kWidth);
        }
        QPalette palette = header.palette();
        palette.setColor(QPalette::Button, kFace);
        palette.setColor(QPalette::Light, kLight);
        palette.setColor(QPalette::Dark, kShadow);
        palette.setColor(QPalette::ButtonText, kMark);
        header.setPalette(palette);
        // The header is exactly as wide as its sections, so column n starts at x = n * kWidth.
        header.setFixedSize(3 * kWidth, kHeight);
        header.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&header));
    }

    QImage Paint() { return header.grab().toImage(); }

    // Every pixel of the box around the triangle of the section at left: the text's colour where either
    // stroke goes, the face everywhere else.
    static void ExpectTriangle(const QImage& image, int left, SortMark mark) {
        // The layout is asked for at the section's own place, so its points can be looked up in
        // the image unchanged.
        const HeaderItemLayout layout = LayOutHeaderItem({left, 0, left + kWidth, kHeight}, 0, mark);
        std::set<std::pair<int, int>> light;
        std::set<std::pair<int, int>> shadow;
        for (const HeaderPoint& p : StrokePixels(layout.lightStroke)) {
            light.insert({p.x, p.y});
        }
        for (const HeaderPoint& p : StrokePixels(layout.shadowStroke)) {
            shadow.insert({p.x, p.y});
        }
        int lightSeen = 0;
        // At height 20 sorted text ends four offsets of 5 before the right edge, so this box holds
        // the triangle and no text.
        for (int x = left + kWidth - 20; x < left + kWidth; ++x) {
            for (int y = 0; y < kHeight; ++y) {
                QColor expected = kFace;
                if (shadow.contains({x, y})) {
                    expected = kMark;
                } else if (light.contains({x, y})) {
                    expected = kMark;
                    ++lightSeen;
                }
                ASSERT_EQ(image.pixelColor(x, y), expected) << "pixel " << x << "," << y;
            }
        }
        // Makes sure that the light stroke was really there to compare. Pixels in both strokes
        // count as shadow; the ascending triangle leaves 20 light ones and the descending 10.
        EXPECT_GE(lightSeen, 5);
    }

    static void ExpectFaceOnly(const QImage& image, int left) {
        // The layout lets unsorted text run to 95 of 100 pixels, into this box, so the section's
        // label has to be short.
        for (int x = left + kWidth - 20; x < left + kWidth; ++x) {
            for (int y = 0; y < kHeight; ++y) {
                ASSERT_EQ(image.pixelColor(x, y), kFace) << "pixel " << x << "," << y;
            }
        }
    }

    // The right end of the text in the section at left, -1 without any.
    static int TextRight(const QImage& image, int left, int right) {
        int last = -1;
        for (int x = left; x < right; ++x) {
            for (int y = 0; y < kHeight; ++y) {
                // x only grows, so the last hit is the rightmost. The limit right is exclusive,
                // and callers set it before the triangle, which would count as text otherwise.
                if (image.pixelColor(x, y) != kFace) {
                    last = x;
                }
            }
        }
        return last;
    }

    // Declared before the header, so it is destroyed after the header that uses it.
    QStandardItemModel model{0, 3};
    CSortHeaderCtrl header;
};

TEST_F(SortHeaderCtrlTest, MarksNothingUntilTold) {
    for (int column = 0; column < 3; ++column) {
        EXPECT_FALSE(header.IsOwnerDrawn(column));
    }
}

TEST_F(SortHeaderCtrlTest, MarksStayWhenTheTriangleMoves) {
    // The second call moves the triangle to column 2, yet column 1 stays owner-drawn: the marks
    // add up.
    header.SetSortIndicator(1, SortDirection::Ascending);
    header.SetSortIndicator(2, SortDirection::Descending);
    EXPECT_FALSE(header.IsOwnerDrawn(0));
    EXPECT_TRUE(header.IsOwnerDrawn(1));
    EXPECT_TRUE(header.IsOwnerDrawn(2));
    EXPECT_EQ(header.SortIndicator().column, 2);
    EXPECT_EQ(header.SortIndicator().direction, SortDirection::Descending);
}

TEST_F(SortHeaderCtrlTest, PaintsTheAscendingTriangleWhereItsStrokesGo) {
    header.SetSortIndicator(0, SortDirection::Ascending);
    const QImage image = Paint();
    ExpectTriangle(image, 0, SortMark::Ascending);
    // The example's vertices: the light stroke starts at (90, 5), the shadow at (84, 14); the end
    // point (90, 4) of the shadow is not painted.
    EXPECT_EQ(image.pixelColor(90, 5), kMark);
    EXPECT_EQ(image.pixelColor(84, 14), kMark);
    EXPECT_EQ(image.pixelColor(90, 4), kFace);
}

TEST_F(SortHeaderCtrlTest, PaintsTheDescendingTriangleWhereItsStrokesGo) {
    header.SetSortIndicator(1, SortDirection::Descending);
    const QImage image = Paint();
    ExpectTriangle(image, kWidth, SortMark::Descending);
    // The descending example's points (94, 5) and (88, 15), moved one section to the right.
    EXPECT_EQ(image.pixelColor(kWidth + 94, 5), kMark);
    EXPECT_EQ(image.pixelColor(kWidth + 88, 15), kMark);
}

TEST_F(SortHeaderCtrlTest, FormerSortedColumnKeepsFaceAndTextOnly) {
    header.SetSortIndicator(0, SortDirection::Ascending);
    header.SetSortIndicator(2, SortDirection::Ascending);
    const QImage image = Paint();
    ExpectFaceOnly(image, 0);
    ExpectTriangle(image, 2 * kWidth, SortMark::Ascending);
}

TEST_F(SortHeaderCtrlTest, PressedSectionShiftsTheTextButNotTheTriangle) {
    model.setHorizontalHeaderLabels({"MMMM", "SN", "GW"});
    header.SetSortIndicator(0, SortDirection::Ascending);
    const QImage released = Paint();

    const QPoint inside(40, kHeight / 2);
    // A header view gets its mouse events through its viewport. x = 40 is well away from the
    // section's edges, where a press could start a resize.
    QTest::mousePress(header.viewport(), Qt::LeftButton, {}, inside);
    const QImage pressed = Paint();
    // Released before the comparisons, so an ASSERT that ends the test early does not leave the
    // button down.
    QTest::mouseRelease(header.viewport(), Qt::LeftButton, {}, inside);

    ExpectTriangle(pressed, 0, SortMark::Ascending);
    // One right and, the text rectangle's top moving 2 down with its bottom staying, one down.
    int textPixels = 0;
    for (int x = 5; x < 60; ++x) {
        for (int y = 0; y < kHeight - 2; ++y) {
            // The text rectangle goes from {5, 0, 80, 20} to {6, 2, 81, 20}, so its middle drops
            // from 10 to 11.
            ASSERT_EQ(pressed.pixelColor(x + 1, y + 1), released.pixelColor(x, y))
                << "pixel " << x << "," << y;
            textPixels += released.pixelColor(x, y) != kFace;
        }
    }
    // Two blank sections would also match, so some text must have been seen.
    EXPECT_GT(textPixels, 0);
}

TEST_F(SortHeaderCtrlTest, AmpersandShowsAsItself) {
    header.SetSortIndicator(0, SortDirection::Ascending);
    header.SetSortIndicator(1, SortDirection::Ascending);
    model.setHorizontalHeaderLabels({"A&B", "AB", "GW"});
    const QImage image = Paint();
    const int withAmpersand = TextRight(image, 0, 80);
    const int without = TextRight(image, kWidth, kWidth + 80) - kWidth;
    ASSERT_GT(without, 0);
    // Read as a shortcut mark, the ampersand would vanish and both labels would end at about the
    // same x.
    EXPECT_GT(withAmpersand, without + 2);
}

TEST_F(SortHeaderCtrlTest, LongLabelEndsInsideItsRectangle) {
    header.SetSortIndicator(0, SortDirection::Ascending);
    model.setHorizontalHeaderLabels({QString(300, 'M'), "SN", "GW"});
    const QImage image = Paint();
    const int right = TextRight(image, 0, 80);
    // A label too long for its rectangle is still drawn in part. ExpectTriangle below shows that
    // it stops before x = 80, since from there on only face and strokes may appear.
    EXPECT_GT(right, 40);
    EXPECT_LT(right, 80);
    ExpectTriangle(image, 0, SortMark::Ascending);
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(const QColor& colour) {
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white 1, and Contrast runs from 1 for equal
    // colours to 1.05 / 0.05 = 21.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// With the palette that the program gets by default, the triangle stands out from the face at least
// as far as a graphical object must (3:1), which a light edge would not.
TEST(SortHeaderCtrlDefaultPalette, TheTriangleContrastsWithTheFace) {
    QStandardItemModel model(0, 1);
    model.setHorizontalHeaderLabels({"IP"});
    CSortHeaderCtrl header;
    header.setModel(&model);
    header.setStretchLastSection(false);
    header.resizeSection(0, kWidth);
    header.setFixedSize(kWidth, kHeight);
    header.SetSortIndicator(0, SortDirection::Ascending);
    header.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&header));
    const QImage image = header.grab().toImage();
    const QColor face = header.palette().color(QPalette::Button);
    const HeaderItemLayout layout = LayOutHeaderItem({0, 0, kWidth, kHeight}, 0, SortMark::Ascending);
    int pixels = 0;
    for (const auto* stroke : {&layout.lightStroke, &layout.shadowStroke}) {
        for (const HeaderPoint& p : StrokePixels(*stroke)) {
            EXPECT_GE(Contrast(image.pixelColor(p.x, p.y), face), 3.0) << "pixel " << p.x << "," << p.y;
            ++pixels;
        }
    }
    // Makes sure that the loop compared something: the strokes have 31 pixels at this size, 21
    // light and 10 shadow.
    EXPECT_GE(pixels, 10);
    EXPECT_LT(Contrast(header.palette().color(QPalette::Light), face), 3.0);
}

} // namespace
