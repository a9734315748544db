/*
 * Checks the resizing arithmetic of the main window without creating a window. RecordLayout turns
 * a client size and the places of the controls into margins, and ApplyLayout turns those margins
 * and a new client size back into places. The starting geometry comes from the real dialog
 * template, so a change to the template changes the expected numbers here. WithPickerLine is
 * checked as a step before recording, since the extra line has to be among the recorded places.
 */
#include "app/main/layout_controls.h"

#include "app/resources/control_ids.h"
#include "app/resources/dialog_templates.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// The main window's template converted with base units that make one dialog unit one pixel.
constexpr DialogBaseUnits kUnitPixels{4, 8};

// An unknown id fails the test but still returns an empty rectangle, so the caller carries on with
// a place of zero size.
PixelRect TemplatePlace(int id) {
    for (const ControlTemplate& control : MainWindowTemplate().controls) {
        if (control.id == id) {
            return DialogUnitsToPixels(control.rect, kUnitPixels);
        }
    }
    ADD_FAILURE() << "no control " << id;
    return {};
}

ClientSize TemplateClient() {
    const PixelRect bounds = DialogUnitsToPixels(MainWindowTemplate().bounds, kUnitPixels);
    return {bounds.width, bounds.height};
}

// The order is that of ControlPlaces. The sixth entry is the picker's line, which the template
// does not have.
ControlPlaces TemplatePlaces() {
    return {TemplatePlace(kModuleListId),  TemplatePlace(kScanButtonId), TemplatePlace(kOkId),
            TemplatePlace(kFilterBoxId),   TemplatePlace(kStatusLineId), std::nullopt,
            TemplatePlace(kKeepScanningId)};
}

TEST(RecordLayout, TheTemplateGivesItsMargins) {
    const LayoutRecord record = RecordLayout(TemplateClient(), TemplatePlaces());
    EXPECT_EQ(record.listLeft, 7);
    EXPECT_EQ(record.listTop, 23);
    EXPECT_EQ(record.listRightMargin, 7);
    EXPECT_EQ(record.listBottomMargin, 23);
    // A button keeps its width and height and its distances from the right and bottom edges. In
    // the template's client of 416 by 200, Exit is therefore at x = 416 - 7 - 50 = 359 and y = 200
    // - 5 - 14 = 181.
    EXPECT_EQ(record.scan, (AnchoredButton{50, 14, 67, 5}));
    EXPECT_EQ(record.exit, (AnchoredButton{50, 14, 7, 5}));
    // A strip holds left, height, right margin, top and bottom margin. The filter box ends at 7 +
    // 12 = 19, which leaves 181 of the 200 below it.
    EXPECT_EQ(record.filter, (AnchoredStrip{7, 12, 75, 7, 181}));
    EXPECT_EQ(record.status, (AnchoredStrip{7, 8, 124, 184, 8}));
    EXPECT_EQ(record.keepScanning, (AnchoredTopRight{63, 10, 7, 8}));
}

// Recording and applying at the same size must be exact inverses, or the controls would shift
// without any resize.
TEST(ApplyLayout, TheRecordedSizeGivesTheRecordedPlaces) {
    const LayoutRecord record = RecordLayout(TemplateClient(), TemplatePlaces());
    EXPECT_EQ(ApplyLayout(record, TemplateClient()), TemplatePlaces());
}

struct ApplyRow {
    const char* name;
    ClientSize client;
    ControlPlaces places;
};

class ApplyLayoutTest : public testing::TestWithParam<ApplyRow> {};

TEST_P(ApplyLayoutTest, ListFollowsTheSizeAndButtonsTheCorner) {
    const LayoutRecord record = RecordLayout(TemplateClient(), TemplatePlaces());
    EXPECT_EQ(ApplyLayout(record, GetParam().client), GetParam().places);
}

// In Larger, the list gets 600 - 7 - 7 = 586 by 400 - 23 - 23 = 354, and Scan moves to x = 600 -
// 67 - 50 = 483. The filter box keeps its top and only widens, to 600 - 7 - 75 = 518, while the
// status line also moves down, to 400 - 8 - 8 = 384.
INSTANTIATE_TEST_SUITE_P(
    Rows, ApplyLayoutTest,
    testing::ValuesIn(std::to_array<ApplyRow>({
        {"Larger",
         {600, 400},
         {{7, 23, 586, 354},
          {483, 381, 50, 14},
          {543, 381, 50, 14},
          {7, 7, 518, 12},
          {7, 384, 469, 8},
          std::nullopt,
          {530, 8, 63, 10}}},
        {"Narrower",
         {200, 200},
         {{7, 23, 186, 154},
          {83, 181, 50, 14},
          {143, 181, 50, 14},
          {7, 7, 118, 12},
          {7, 184, 69, 8},
          std::nullopt,
          {130, 8, 63, 10}}},
        // Below the margins the list, the filter box and the status line are empty rather than
        // negative; the buttons and the status line still keep their distance from the bottom.
        {"TooSmallForTheList",
         {10, 20},
         {{7, 23, 0, 0},
          {-107, 1, 50, 14},
          {-47, 1, 50, 14},
          {7, 7, 0, 12},
          {7, 4, 0, 8},
          std::nullopt,
          {-60, 8, 63, 10}}},
        {"EmptyClient",
         {0, 0},
         {{7, 23, 0, 0},
          {-117, -19, 50, 14},
          {-57, -19, 50, 14},
          {7, 7, 0, 12},
          {7, -16, 0, 8},
          std::nullopt,
          {-70, 8, 63, 10}}},
    })),
    [](const testing::TestParamInfo<ApplyRow>& info) { return std::string(info.param.name); });

// Uses margins unlike the template's, so constants built into the code would show. The list's
// right margin is 120 - 10 - 100 = 10, which gives it a width of 220 - 10 - 10 = 200 in the larger
// client.
TEST(ApplyLayout, WorksFromAnyRecordedGeometry) {
    const ControlPlaces places{{10, 20, 100, 50}, {30, 80, 40, 10}, {80, 85, 15, 5}, {10, 5, 100, 10},
                               {10, 75, 60, 5},   std::nullopt,     {20, 80, 8, 4}};
    const LayoutRecord record = RecordLayout({120, 100}, places);
    EXPECT_EQ(ApplyLayout(record, {220, 150}), (ControlPlaces{{10, 20, 200, 100},
                                                              {130, 130, 40, 10},
                                                              {180, 135, 15, 5},
                                                              {10, 5, 200, 10},
                                                              {10, 125, 160, 5},
                                                              std::nullopt,
                                                              {120, 80, 8, 4}}));
}

// The picker's line takes the filter box's place, as high as the status line; the filter box and the
// list's top move down by that and the gap below the filter box, the list giving up the height; the
// line then grows with the window as the filter box does.
TEST(WithPickerLine, MakesRoomAboveTheFilterBoxAndFollowsItsWidth) {
    // The shift is 8 for the line plus the gap of 4 between the filter box's end at 19 and the
    // list's top at 23. So the filter box goes from 7 to 19 and the list from 23 to 35, with its
    // height down from 154 to 142.
    const ControlPlaces places = WithPickerLine(TemplatePlaces());
    ControlPlaces expected = TemplatePlaces();
    expected.pickerLine = PixelRect{7, 7, 334, 8};
    expected.filter = {7, 19, 334, 12};
    expected.keepScanning = {346, 20, 63, 10};
    expected.list = {7, 35, 402, 142};
    EXPECT_EQ(places, expected);

    const LayoutRecord record = RecordLayout(TemplateClient(), places);
    EXPECT_EQ(record.pickerLine, (AnchoredStrip{7, 8, 75, 7, 185}));
    const ControlPlaces larger = ApplyLayout(record, {600, 400});
    EXPECT_EQ(larger.pickerLine, (PixelRect{7, 7, 518, 8}));
    EXPECT_EQ(larger.filter, (PixelRect{7, 19, 518, 12}));
    EXPECT_EQ(larger.keepScanning, (PixelRect{530, 20, 63, 10}));
    EXPECT_EQ(larger.list, (PixelRect{7, 35, 586, 342}));
}

} // namespace
