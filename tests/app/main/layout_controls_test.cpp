#include "layout_controls.h"

#include "control_ids.h"
#include "dialog_templates.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

// The main window's template converted with base units that make one dialog unit one pixel.
constexpr DialogBaseUnits kUnitPixels{4, 8};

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

ControlPlaces TemplatePlaces() {
    return {TemplatePlace(kModuleListId), TemplatePlace(kScanButtonId), TemplatePlace(kOkId)};
}

TEST(RecordLayout, TheTemplateGivesItsMargins) {
    const LayoutRecord record = RecordLayout(TemplateClient(), TemplatePlaces());
    EXPECT_EQ(record.listLeft, 7);
    EXPECT_EQ(record.listTop, 7);
    EXPECT_EQ(record.listRightMargin, 7);
    EXPECT_EQ(record.listBottomMargin, 24);
    EXPECT_EQ(record.scan, (AnchoredButton{50, 14, 67, 5}));
    EXPECT_EQ(record.exit, (AnchoredButton{50, 14, 7, 5}));
}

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

INSTANTIATE_TEST_SUITE_P(
    Rows, ApplyLayoutTest,
    testing::ValuesIn(std::to_array<ApplyRow>({
        {"Larger", {600, 400}, {{7, 7, 586, 369}, {483, 381, 50, 14}, {543, 381, 50, 14}}},
        {"Narrower", {200, 185}, {{7, 7, 186, 154}, {83, 166, 50, 14}, {143, 166, 50, 14}}},
        // Below the margins the list is empty rather than negative; the buttons still keep the corner.
        {"TooSmallForTheList", {10, 20}, {{7, 7, 0, 0}, {-107, 1, 50, 14}, {-47, 1, 50, 14}}},
        {"EmptyClient", {0, 0}, {{7, 7, 0, 0}, {-117, -19, 50, 14}, {-57, -19, 50, 14}}},
    })),
    [](const testing::TestParamInfo<ApplyRow>& info) { return std::string(info.param.name); });

TEST(ApplyLayout, WorksFromAnyRecordedGeometry) {
    const ControlPlaces places{{10, 20, 100, 50}, {30, 80, 40, 10}, {80, 85, 15, 5}};
    const LayoutRecord record = RecordLayout({120, 100}, places);
    EXPECT_EQ(ApplyLayout(record, {220, 150}),
              (ControlPlaces{{10, 20, 200, 100}, {130, 130, 40, 10}, {180, 135, 15, 5}}));
}

} // namespace
