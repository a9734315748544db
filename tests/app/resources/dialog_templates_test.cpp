#include "dialog_templates.h"

#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <string>
#include <vector>

namespace {

using enum ControlKind;

struct TemplateCase {
    std::string name;
    const DialogTemplate& (*get)() = nullptr;
    int id = 0;
    std::string caption;
    DialogUnitRect bounds;
    DialogFrame frame = DialogFrame::Fixed;
    std::vector<ControlTemplate> controls;
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<TemplateCase> Templates() {
    return {
        {"AboutBox",
         AboutBoxTemplate,
         100,
         "About Tervo Lanset",
         {0, 0, 235, 49},
         DialogFrame::Fixed,
         {
             {1019, IconStatic, "", {11, 12, 20, 20}},
             {1014,
              StaticText,
              "(Name and version updated automaticly)",
              {40, 10, 134, 8},
              ControlStyle::NoPrefix | ControlStyle::Group},
             {kNoControlId,
              StaticText,
              "Copyright (C) 2002-2009 Tervo",
              {40, 25, 167, 8},
              ControlStyle::Group},
             {1, DefaultPushButton, "OK", {178, 7, 50, 14}, ControlStyle::Group},
         }},
        {"MainWindow",
         MainWindowTemplate,
         102,
         "Tervo Lanset",
         {0, 0, 416, 200},
         DialogFrame::Sizable,
         {
             {1000, DefaultPushButton, "Scan", {299, 181, 50, 14}},
             {1, PushButton, "Exit", {359, 181, 50, 14}},
             {1002, ListView, "", {7, 23, 402, 154}},
             {1003, Edit, "", {7, 7, 402, 12}},
             {1004, StaticText, "", {7, 184, 285, 8}, ControlStyle::NoPrefix},
         }},
        {"ConfigDialog",
         ConfigDialogTemplate,
         103,
         "",
         {0, 0, 307, 218},
         DialogFrame::Fixed,
         {
             {1, DefaultPushButton, "Set", {194, 199, 50, 14}},
             {2, PushButton, "Cancel", {250, 199, 50, 14}},
             {kNoControlId, StaticText, "IP address:", {12, 17, 36, 8}},
             {1004, IpAddress, "", {71, 15, 100, 15}},
             {kNoControlId, StaticText, "Subnet mask:", {11, 40, 44, 8}},
             {1005, IpAddress, "", {71, 38, 100, 15}},
             {kNoControlId, StaticText, "Default gateway:", {11, 63, 54, 8}},
             {1006, IpAddress, "", {71, 61, 100, 15}},
             {kNoControlId, StaticText, "Primary DNS:", {10, 86, 43, 8}},
             {1007, IpAddress, "", {71, 84, 100, 15}},
             {kNoControlId, StaticText, "Secondary DNS:", {10, 109, 54, 8}},
             {1014, IpAddress, "", {71, 107, 100, 15}},
             {kNoControlId, StaticText, "Hostname:", {10, 132, 35, 8}},
             {1015, Edit, "", {71, 130, 100, 14}},
             {kNoControlId, StaticText, "Password:", {10, 155, 34, 8}},
             {1010, PasswordEdit, "", {71, 152, 100, 14}},
             {kNoControlId, StaticText, "New password:", {10, 178, 50, 8}},
             {1011, PasswordEdit, "", {71, 174, 100, 14}},
             {1012, GroupBox, "DHCP", {190, 15, 91, 52}},
             {1008, RadioButton, "On", {200, 30, 25, 10}, ControlStyle::Group},
             {1009, RadioButton, "Off", {200, 48, 25, 10}},
             {1013, CheckBox, "Change password", {190, 155, 73, 10}},
             {kNoControlId, GroupBox, "Ethernet configuration", {5, 5, 295, 190}},
         }},
    };
}

class DialogTemplateTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(DialogTemplateTest, HeaderMatches) {
    const TemplateCase& c = GetParam();
    const DialogTemplate& t = c.get();
    EXPECT_EQ(t.id, c.id);
    EXPECT_EQ(t.caption, c.caption);
    EXPECT_EQ(t.bounds, c.bounds);
    EXPECT_EQ(t.frame, c.frame);
    EXPECT_EQ(t.fontName, "MS Sans Serif");
    EXPECT_EQ(t.fontPointSize, 8);
}

TEST_P(DialogTemplateTest, ControlsMatchInTemplateOrder) {
    const TemplateCase& c = GetParam();
    const DialogTemplate& t = c.get();
    ASSERT_EQ(t.controls.size(), c.controls.size());
    for (std::size_t i = 0; i < c.controls.size(); ++i) {
        const ControlTemplate& expected = c.controls[i];
        const ControlTemplate& actual = t.controls[i];
        SCOPED_TRACE("control " + std::to_string(i) + " \"" + std::string(expected.text) + "\" id " +
                     std::to_string(expected.id));
        EXPECT_EQ(actual.id, expected.id);
        EXPECT_EQ(actual.kind, expected.kind);
        EXPECT_EQ(actual.text, expected.text);
        EXPECT_EQ(actual.rect, expected.rect);
        EXPECT_EQ(actual.style, expected.style);
    }
}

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
    EXPECT_FALSE(HasStyle(ControlStyle::Group, both));
    EXPECT_FALSE(HasStyle(ControlStyle::None, ControlStyle::Group));
}

} // namespace
