/*
 * Checks the dialog templates as plain data, without building a window. A table lists the controls
 * looked up by id in each template, and one test finds them and compares their kinds. The
 * parameterized tests then walk over every control of a template for repeated ids and for
 * rectangles that leave the client area. The last test covers the style flags by themselves.
 */
#include "app/resources/dialog_templates.h"

#include "app/resources/control_ids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using enum ControlKind;

struct TemplateCase {
    std::string name;
    // A function rather than a reference, so the template is fetched when a test runs and not
    // while the static tables are being set up.
    const DialogTemplate& (*get)() = nullptr;
};

// The controls that the program finds by id in each template, with the kind it takes them for.
struct FoundControl {
    const DialogTemplate& (*get)() = nullptr;
    int id = kNoControlId;
    ControlKind kind = StaticText;
};

// Ids are looked up within one template, so kOkId may occur in all three and differ in kind: in
// the main window it is a plain push button, because the scan button is the default there.
const std::vector<FoundControl> kFoundControls = {
    {AboutBoxTemplate, kAboutIconId, IconStatic},
    {AboutBoxTemplate, kAboutVersionId, StaticText},
    {AboutBoxTemplate, kOkId, DefaultPushButton},
    {MainWindowTemplate, kScanButtonId, DefaultPushButton},
    {MainWindowTemplate, kOkId, PushButton},
    {MainWindowTemplate, kModuleListId, ListView},
    {MainWindowTemplate, kFilterBoxId, Edit},
    {MainWindowTemplate, kStatusLineId, StaticText},
    {MainWindowTemplate, kKeepScanningId, CheckBox},
    {ConfigDialogTemplate, kOkId, DefaultPushButton},
    {ConfigDialogTemplate, kCancelId, PushButton},
    {ConfigDialogTemplate, kIpAddressId, IpAddress},
    {ConfigDialogTemplate, kSubnetMaskId, IpAddress},
    {ConfigDialogTemplate, kGatewayId, IpAddress},
    {ConfigDialogTemplate, kDns1Id, IpAddress},
    {ConfigDialogTemplate, kDns2Id, IpAddress},
    {ConfigDialogTemplate, kHostNameId, Edit},
    {ConfigDialogTemplate, kPasswordId, PasswordEdit},
    {ConfigDialogTemplate, kNewPasswordId, PasswordEdit},
    {ConfigDialogTemplate, kConfirmNewPasswordId, PasswordEdit},
    {ConfigDialogTemplate, kDhcpOnId, RadioButton},
    {ConfigDialogTemplate, kDhcpOffId, RadioButton},
    {ConfigDialogTemplate, kChangePasswordId, CheckBox},
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<TemplateCase> Templates() {
    return {{"AboutBox", AboutBoxTemplate},
            {"MainWindow", MainWindowTemplate},
            {"ConfigDialog", ConfigDialogTemplate}};
}

TEST(DialogTemplates, EveryControlTheProgramLooksUpIsThereAsTheKindItExpects) {
    for (const FoundControl& found : kFoundControls) {
        const DialogTemplate& dialog = found.get();
        // One loop covers the whole table, so the trace is what tells which entry failed.
        SCOPED_TRACE("template " + std::to_string(dialog.id) + ", control " + std::to_string(found.id));
        // Finds the first control with the id, which is the only one as long as the uniqueness
        // test below holds.
        const auto control = std::find_if(dialog.controls.begin(), dialog.controls.end(),
                                          [&found](const ControlTemplate& c) { return c.id == found.id; });
        // Must be an ASSERT, since the next line dereferences the iterator. A missing control
        // therefore ends the test, and later entries go unchecked.
        ASSERT_NE(control, dialog.controls.end());
        EXPECT_EQ(control->kind, found.kind);
    }
}

TEST(DialogTemplates, TheThreeTemplatesHaveTheirOwnIds) {
    EXPECT_EQ(AboutBoxTemplate().id, 100);
    EXPECT_EQ(MainWindowTemplate().id, 102);
    EXPECT_EQ(ConfigDialogTemplate().id, 103);
}

class DialogTemplateTest : public testing::TestWithParam<TemplateCase> {};

// Controls with kNoControlId are never looked up, so that id may repeat.
TEST_P(DialogTemplateTest, IdsThatAreLookedUpAreUnique) {
    std::set<int> seen;
    for (const ControlTemplate& control : GetParam().get().controls) {
        if (control.id != kNoControlId) {
            EXPECT_TRUE(seen.insert(control.id).second) << "id " << control.id << " repeats";
        }
    }
}

TEST_P(DialogTemplateTest, ControlsLieInsideTheClientArea) {
    const DialogUnitRect bounds = GetParam().get().bounds;
    for (const ControlTemplate& control : GetParam().get().controls) {
        SCOPED_TRACE("id " + std::to_string(control.id) + " \"" + std::string(control.text) + "\"");
        EXPECT_GE(control.rect.x, 0);
        EXPECT_GE(control.rect.y, 0);
        // A control may touch the right or bottom edge: with a width of 100, x 60 and width 40
        // still fit. Position and extent are in the same dialog units as the bounds.
        EXPECT_LE(control.rect.x + control.rect.width, bounds.width);
        EXPECT_LE(control.rect.y + control.rect.height, bounds.height);
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, DialogTemplateTest, testing::ValuesIn(Templates()),
                         [](const auto& info) { return info.param.name; });

TEST(ControlStyleTest, HasStyleNeedsEveryWantedBit) {
    const ControlStyle both = ControlStyle::Group | ControlStyle::NoPrefix;
    EXPECT_TRUE(HasStyle(both, ControlStyle::Group));
    EXPECT_TRUE(HasStyle(both, ControlStyle::NoPrefix));
    EXPECT_FALSE(HasStyle(ControlStyle::Group, ControlStyle::NoPrefix));
    // One of the two wanted bits is set, which is not enough. A test for any common bit would
    // wrongly pass here.
    EXPECT_FALSE(HasStyle(ControlStyle::Group, both));
    EXPECT_FALSE(HasStyle(ControlStyle::None, ControlStyle::Group));
}

} // namespace
