/*
 * Builds real Qt dialogs from dialog templates with BuildTemplate and inspects the widgets that
 * result. The parameterized tests walk the controls of three program templates and compare class,
 * place, size, font and caption, while the tests after them look at single dialogs and at small
 * templates defined here. Controls that the dialog's owner must supply come from a factory
 * callback, for which FourFields and QTreeWidget serve as products. Pixel places are worked out
 * from the dialog's font, so a dialog has to be built before its expected geometry is computed. No
 * dialog is shown; focus and tab order are read from Qt's focus chain.
 */
#include "app/resources/template_builder.h"

#include "app/resources/control_ids.h"
#include "app/resources/dialog_font.h"
#include "app/resources/dialog_templates.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Stands in for the owner's IP address field: a compound widget whose four fields take the focus.
class FourFields : public QWidget {
public:
    // The fields join Qt's focus chain in the order they are created, so Tab runs through them
    // from index 0 to 3. The widget itself keeps QWidget's default policy of taking no focus,
    // which is why TabChain lists the four fields but not their container.
    explicit FourFields(QWidget* parent) : QWidget(parent) {
        for (int i = 0; i < 4; ++i) {
            fields[i] = new QLineEdit(this);
            fields[i]->setGeometry(i * 20, 0, 18, 16);
        }
    }
    std::array<QLineEdit*, 4> fields{};
};

// Serves as the factory for BuildTemplate. It tells apart just the two kinds that are left to the
// owner: an address control gives FourFields, and whatever else is asked for gives a tree, which
// fits ListView.
QWidget* MakeOwnersWidget(const ControlTemplate& control, QWidget& parent) {
    if (control.kind == ControlKind::IpAddress) {
        return new FourFields(&parent);
    }
    return new QTreeWidget(&parent);
}

// Converts with the font the dialog has now. Call it after BuildTemplate, which sets the
// template's font; with the earlier default font the base units, and so the pixels, could differ.
QRect Expected(const QDialog& dialog, const DialogUnitRect& units) {
    const PixelRect p = DialogUnitsToPixels(units, BaseUnitsOf(dialog.font()));
    return {p.x, p.y, p.width, p.height};
}

// The widgets that Tab reaches, from the one that has the focus when the dialog opens.
std::vector<QWidget*> TabChain(const QDialog& dialog) {
    std::vector<QWidget*> chain;
    // For a window that is not active, focusWidget still names the child that would get the focus
    // on activation, so the chain can be read without showing the dialog. With no such child the
    // result is an empty list.
    QWidget* first = dialog.focusWidget();
    if (first == nullptr) {
        return chain;
    }
    QWidget* widget = first;
    // The focus chain is a ring, so the walk ends when it is back at its start. The test comes
    // last because the first widget is also the end mark; tested up front, the loop would never
    // run.
    do {
        // Labels, frames and widgets that take focus by click alone are in the ring too and are
        // dropped here. The policy alone decides, so both radio buttons of a group are listed,
        // whichever is checked.
        if (widget->focusPolicy() & Qt::TabFocus) {
            chain.push_back(widget);
        }
        widget = widget->nextInFocusChain();
    } while (widget != first);
    return chain;
}

// Finds controls that have no id by what they show. Labels are searched before group boxes and the
// first match wins, so such controls need distinct texts. Only direct children count, which keeps
// labels inside compound widgets out. The caller passes the raw template text, so a text with a
// mnemonic marker would not match a label that has lost it.
QWidget* ChildWithText(const QDialog& dialog, const QString& text) {
    for (QLabel* label : dialog.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text() == text) {
            return label;
        }
    }
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        if (box->title() == text) {
            return box;
        }
    }
    return nullptr;
}

// Gives the class name for QObject::inherits. The switch has no default, so a compiler can warn
// when a new ControlKind is not handled; the empty name after it matches no widget class and makes
// the test fail.
const char* ClassFor(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        return "QPushButton";
    case ControlKind::StaticText:
    case ControlKind::IconStatic:
        return "QLabel";
    case ControlKind::Edit:
    case ControlKind::PasswordEdit:
        return "QLineEdit";
    case ControlKind::GroupBox:
        return "QGroupBox";
    case ControlKind::RadioButton:
        return "QRadioButton";
    case ControlKind::CheckBox:
        return "QCheckBox";
    case ControlKind::ListView:
        return "QTreeWidget";
    case ControlKind::IpAddress:
        return "FourFields";
    }
    return "";
}

struct TemplateCase {
    std::string name;
    // Holds the getter and not the template, so the template is fetched when the test runs and not
    // while the tests are being registered.
    const DialogTemplate& (*get)() = nullptr;
};

void PrintTo(const TemplateCase& c, std::ostream* os) {
    *os << c.name;
}

class BuildTemplateTest : public testing::TestWithParam<TemplateCase> {};

TEST_P(BuildTemplateTest, EveryControlIsOfItsKindAtItsPixelPlace) {
    const DialogTemplate& t = GetParam().get();
    QDialog dialog;
    const TemplateControls controls = BuildTemplate(dialog, t, MakeOwnersWidget);
    for (const ControlTemplate& control : t.controls) {
        // Names the control in the message of a failure during this pass; without it, a null
        // widget in a long template could not be told from another.
        SCOPED_TRACE("id " + std::to_string(control.id) + " \"" + std::string(control.text) + "\"");
        // Controls without an id cannot be looked up by number, so they are found by their text.
        // The length goes along with the pointer because the text need not end in a null
        // character.
        QWidget* widget =
            control.id != kNoControlId
                ? controls.Find(control.id)
                : ChildWithText(dialog, QString::fromUtf8(control.text.data(), control.text.size()));
        // Ends the test here for a control that was not made, since the lines below dereference
        // the widget.
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), &dialog);
        const char* className = ClassFor(control.kind);
        // FourFields has no Q_OBJECT macro, so inherits does not know its name; the second
        // condition lets that kind through.
        EXPECT_TRUE(widget->inherits(className) || std::string(className) == "FourFields") << className;
        // An icon keeps the size of its picture and not that of the template's rectangle, so only
        // its top left corner is compared.
        if (control.kind == ControlKind::IconStatic) {
            EXPECT_EQ(widget->pos(), Expected(dialog, control.rect).topLeft());
        } else {
            EXPECT_EQ(widget->geometry(), Expected(dialog, control.rect));
        }
    }
}

TEST_P(BuildTemplateTest, ClientSizeCaptionAndFontComeFromTheTemplate) {
    const DialogTemplate& t = GetParam().get();
    QDialog dialog;
    (void)BuildTemplate(dialog, t, MakeOwnersWidget);
    EXPECT_EQ(dialog.font().pointSize(), t.fontPointSize);
    EXPECT_EQ(dialog.windowTitle().toStdString(), std::string(t.caption));
    EXPECT_EQ(dialog.size(), Expected(dialog, t.bounds).size());
    // Qt expresses a fixed size as equal minimum and maximum sizes. A resizable dialog has them
    // apart, so this one comparison tells the two frame types from each other.
    const bool fixed = dialog.minimumSize() == dialog.maximumSize();
    EXPECT_EQ(fixed, t.frame == DialogFrame::Fixed);
}

TEST_P(BuildTemplateTest, WithoutFactoryTheOwnersControlsAreLeftOut) {
    const DialogTemplate& t = GetParam().get();
    QDialog dialog;
    const TemplateControls controls = BuildTemplate(dialog, t);
    for (const ControlTemplate& control : t.controls) {
        if (control.id == kNoControlId) {
            continue;
        }
        const bool owners = control.kind == ControlKind::ListView || control.kind == ControlKind::IpAddress;
        // Comparing two truth values checks both directions: a list view or address control must
        // be missing, and a control of another kind must be there. Controls without an id were
        // skipped above because Find has no number to look for.
        EXPECT_EQ(controls.Find(control.id) == nullptr, owners) << "id " << control.id;
    }
}

// Three templates run through the three parameterized tests above, which makes nine tests. A new
// template needs a row here to be covered by them.
INSTANTIATE_TEST_SUITE_P(Templates, BuildTemplateTest,
                         testing::Values(TemplateCase{"AboutBox", AboutBoxTemplate},
                                         TemplateCase{"MainWindow", MainWindowTemplate},
                                         TemplateCase{"ConfigDialog", ConfigDialogTemplate}),
                         [](const auto& info) { return info.param.name; });

TEST(BuildTemplateAboutBoxTest, ShowsTheIconAndPlainVersionText) {
    QDialog dialog;
    const TemplateControls controls = BuildTemplate(dialog, AboutBoxTemplate());
    auto* icon = controls.Find<QLabel>(kAboutIconId);
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(icon->size(), QSize(32, 32));
    auto* version = controls.Find<QLabel>(kAboutVersionId);
    ASSERT_NE(version, nullptr);
    // Plain text keeps QLabel from guessing the format, so a text that looks like markup would be
    // shown letter by letter.
    EXPECT_EQ(version->textFormat(), Qt::PlainText);
    EXPECT_EQ(version->text(), QStringLiteral("(Name and version updated automaticly)"));
    auto* ok = controls.Find<QPushButton>(kOkId);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    // kNoControlId marks the absence of an id and is not a key, so looking it up must find
    // nothing.
    EXPECT_EQ(controls.Find(kNoControlId), nullptr);
}

TEST(BuildTemplateMainWindowTest, ScanIsDefaultAndTabGoesScanKeepScanningExitListFilter) {
    QDialog dialog;
    const TemplateControls controls = BuildTemplate(dialog, MainWindowTemplate(), MakeOwnersWidget);
    auto* scan = controls.Find<QPushButton>(kScanButtonId);
    // The main window's exit button carries the OK id, so it is looked up as kOkId.
    auto* exit = controls.Find<QPushButton>(kOkId);
    auto* list = controls.Find<QTreeWidget>(kModuleListId);
    ASSERT_NE(scan, nullptr);
    ASSERT_NE(exit, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(scan->isDefault());
    EXPECT_FALSE(exit->isDefault());
    // TabChain starts at the focus widget, so having scan in first place also checks where the
    // focus begins. A control that is not found gives a null pointer, which cannot occur in the
    // chain and so fails the comparison.
    EXPECT_EQ(TabChain(dialog), (std::vector<QWidget*>{scan, controls.Find(kKeepScanningId), exit, list,
                                                       controls.Find(kFilterBoxId)}));
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(BuildTemplateMainWindowTest, FactoryWidgetWithoutParentBecomesTheDialogsChild) {
    QDialog dialog;
    QTreeWidget* made = nullptr;
    const TemplateControls controls =
        BuildTemplate(dialog, MainWindowTemplate(), [&made](const ControlTemplate&, QWidget&) {
            // A QWidget made without a parent is a window of its own and belongs to nobody. The
            // builder has to adopt it, which is checked below by its parent, by isWindow turning
            // false and by Find returning the same pointer.
            made = new QTreeWidget;
            return made;
        });
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parentWidget(), &dialog);
    EXPECT_FALSE(made->isWindow());
    EXPECT_EQ(controls.Find(kModuleListId), made);
}

TEST(BuildTemplateMainWindowTest, FocusStartsAtScanEvenWhenTheListWasMadeFirst) {
    QDialog dialog;
    // Children enter the focus chain as they are created, so this list stands ahead of the
    // buttons. The build has to move it back to its template place, between exit and the filter
    // box, and still put the focus on scan.
    auto* list = new QTreeWidget(&dialog);
    const TemplateControls controls = BuildTemplate(
        dialog, MainWindowTemplate(), [list](const ControlTemplate&, QWidget&) { return list; });
    QWidget* scan = controls.Find(kScanButtonId);
    ASSERT_NE(scan, nullptr);
    EXPECT_EQ(TabChain(dialog),
              (std::vector<QWidget*>{scan, controls.Find(kKeepScanningId), controls.Find(kOkId), list,
                                     controls.Find(kFilterBoxId)}));
}

// The order of the two members matters: controls is initialized by building into dialog, so dialog
// must be declared first. Each test gets a fresh pair.
class BuildTemplateConfigDialogTest : public testing::Test {
protected:
    QDialog dialog;
    TemplateControls controls = BuildTemplate(dialog, ConfigDialogTemplate(), MakeOwnersWidget);
};

// The configuration dialog's controls in tab order, IP address controls by their four fields.
std::vector<QWidget*> ConfigTabOrder(const TemplateControls& controls,
                                     const std::function<FourFields*(int)>& addressControl) {
    std::vector<QWidget*> expected;
    for (int id :
         {kIpAddressId, kSubnetMaskId, kGatewayId, kDhcpOnId, kDhcpOffId, kDns1Id, kDns2Id, kHostNameId,
          kPasswordId, kChangePasswordId, kNewPasswordId, kConfirmNewPasswordId, kOkId, kCancelId}) {
        // The callback returns null for an id that is not an address control. Five of the fourteen
        // ids are address controls with four fields each and nine are single widgets, so the list
        // has 5 * 4 + 9 = 29 entries.
        if (FourFields* const address = addressControl(id)) {
            expected.insert(expected.end(), address->fields.begin(), address->fields.end());
        } else {
            expected.push_back(controls.Find(id));
        }
    }
    return expected;
}

TEST_F(BuildTemplateConfigDialogTest, TabFollowsTemplateOrderThroughTheFieldsOfCompoundControls) {
    // dynamic_cast relies on C++ type information, which FourFields has; qobject_cast would need
    // the Q_OBJECT macro. A null from Find passes through the cast and is then looked up again as
    // a single widget.
    const std::vector<QWidget*> expected =
        ConfigTabOrder(controls, [this](int id) { return dynamic_cast<FourFields*>(controls.Find(id)); });
    // An id that was not found sits in the list as a null pointer. Counting these first shows a
    // missing control as such and not just as a wrong order.
    EXPECT_EQ(std::ranges::count(expected, nullptr), 0);
    EXPECT_EQ(TabChain(dialog), expected);
}

TEST(BuildTemplateOwnersWidgetsTest, MadeBeforeTheBuildInAnotherOrderTheyStillTabInTemplateOrder) {
    QDialog dialog;
    std::map<int, FourFields*> fields;
    // The order differs from the template's on purpose: here the second DNS field comes first and
    // the gateway last. Left in creation order, the focus chain would not match the expected one.
    for (int id : {kDns2Id, kDns1Id, kSubnetMaskId, kIpAddressId, kGatewayId}) {
        fields[id] = new FourFields(&dialog);
    }
    // The factory hands out the widgets made above. at throws for an id outside the map, so a
    // request for a control that is not one of the five address fields fails the test.
    const TemplateControls controls =
        BuildTemplate(dialog, ConfigDialogTemplate(),
                      [&fields](const ControlTemplate& control, QWidget&) { return fields.at(control.id); });
    const std::vector<QWidget*> expected = ConfigTabOrder(controls, [&fields](int id) {
        const auto found = fields.find(id);
        return found == fields.end() ? nullptr : found->second;
    });
    EXPECT_EQ(std::ranges::count(expected, nullptr), 0);
    EXPECT_EQ(TabChain(dialog), expected);
}

TEST_F(BuildTemplateConfigDialogTest, SetIsTheDefaultButton) {
    // In this dialog the Set button has the OK id.
    EXPECT_TRUE(controls.Find<QPushButton>(kOkId)->isDefault());
    EXPECT_FALSE(controls.Find<QPushButton>(kCancelId)->isDefault());
}

TEST_F(BuildTemplateConfigDialogTest, PasswordBoxesHideWhatIsTyped) {
    // The host name is the counterexample: without it, a build that hid the input of all edit
    // fields would pass.
    EXPECT_EQ(controls.Find<QLineEdit>(kHostNameId)->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(controls.Find<QLineEdit>(kPasswordId)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(controls.Find<QLineEdit>(kNewPasswordId)->echoMode(), QLineEdit::Password);
}

TEST_F(BuildTemplateConfigDialogTest, OnAndOffFormOneExclusiveGroupIndexedFromZero) {
    QButtonGroup* group = controls.RadioGroup(kDhcpOnId);
    ASSERT_NE(group, nullptr);
    // A group is filed under the id of its first button, so the second button's id finds none.
    EXPECT_EQ(controls.RadioGroup(kDhcpOffId), nullptr);
    EXPECT_TRUE(group->exclusive());
    // QButtonGroup reports -1 while no button is checked, so the dialog starts with neither choice
    // made.
    EXPECT_EQ(group->checkedId(), -1);
    // The ids are positions in the group. Qt's automatic ids are negative, starting at -2, so 0
    // and 1 show that the build assigned them itself.
    EXPECT_EQ(group->id(controls.Find<QRadioButton>(kDhcpOnId)), 0);
    EXPECT_EQ(group->id(controls.Find<QRadioButton>(kDhcpOffId)), 1);
    controls.Find<QRadioButton>(kDhcpOnId)->click();
    controls.Find<QRadioButton>(kDhcpOffId)->click();
    EXPECT_EQ(group->checkedId(), 1);
    EXPECT_FALSE(controls.Find<QRadioButton>(kDhcpOnId)->isChecked());
}

TEST_F(BuildTemplateConfigDialogTest, GroupBoxesDoNotCoverTheControlsTheyFrame) {
    for (int id : {kIpAddressId, kSubnetMaskId, kGatewayId, kDns1Id, kDns2Id, kHostNameId, kPasswordId,
                   kNewPasswordId, kDhcpOnId, kDhcpOffId, kChangePasswordId}) {
        QWidget* control = controls.Find(id);
        ASSERT_NE(control, nullptr) << id;
        // childAt gives the topmost child at the point. Siblings created later lie on top, so a
        // group box stacked above the controls it frames would be hit here, and would take their
        // mouse clicks as well.
        QWidget* hit = dialog.childAt(control->geometry().center());
        ASSERT_NE(hit, nullptr) << id;
        // In an address control the hit may be one of the inner fields, so a descendant counts as
        // the control itself.
        EXPECT_TRUE(hit == control || control->isAncestorOf(hit))
            << id << " is covered by " << hit->metaObject()->className();
    }
}

// Controls 10 and 11 reach the same shown text by two ways: with NoPrefix the single ampersand is
// kept as it is, without it the doubled one shrinks to one. Control 12 loses its marker, and 13 is
// the yardstick for the width of 10.
constexpr std::array kLabelControls{
    ControlTemplate{10, ControlKind::StaticText, "A&B", {0, 0, 40, 8}, ControlStyle::NoPrefix},
    ControlTemplate{11, ControlKind::StaticText, "A&&B", {0, 10, 40, 8}},
    ControlTemplate{12, ControlKind::StaticText, "&Name:", {0, 20, 40, 8}},
    ControlTemplate{13, ControlKind::StaticText, "AB", {0, 30, 40, 8}},
};
constexpr DialogTemplate kLabels{
    .id = 1, .caption = "", .bounds = {0, 0, 50, 40}, .controls = kLabelControls};

TEST(BuildTemplateLabelTest, NoPrefixKeepsAmpersandsAndOthersLoseTheMarker) {
    QDialog dialog;
    const TemplateControls controls = BuildTemplate(dialog, kLabels);
    EXPECT_EQ(controls.Find<QLabel>(10)->text(), QStringLiteral("A&B"));
    EXPECT_EQ(controls.Find<QLabel>(11)->text(), QStringLiteral("A&B"));
    EXPECT_EQ(controls.Find<QLabel>(12)->text(), QStringLiteral("Name:"));
}

TEST(BuildTemplateLabelTest, LabelDrawsItsAmpersand) {
    QDialog dialog;
    const TemplateControls controls = BuildTemplate(dialog, kLabels);
    // A label that took "&" for a mnemonic marker would be as wide as "AB".
    EXPECT_GT(controls.Find<QLabel>(10)->sizeHint().width(), controls.Find<QLabel>(13)->sizeHint().width());
}

// The ids trace three groups. 20 opens the first and 21 joins it; 22 has the Group style and opens
// the second, alone. The check box 23 has the style too and closes that group, so 24 opens the
// third without the style of its own, and 25 joins it. The first buttons 20, 22 and 24 are the
// keys for RadioGroup.
constexpr std::array kRadioControls{
    ControlTemplate{20, ControlKind::RadioButton, "a", {0, 0, 30, 10}, ControlStyle::Group},
    ControlTemplate{21, ControlKind::RadioButton, "b", {0, 10, 30, 10}},
    ControlTemplate{22, ControlKind::RadioButton, "c", {0, 20, 30, 10}, ControlStyle::Group},
    ControlTemplate{23, ControlKind::CheckBox, "d", {0, 30, 30, 10}, ControlStyle::Group},
    ControlTemplate{24, ControlKind::RadioButton, "e", {0, 40, 30, 10}},
    ControlTemplate{25, ControlKind::RadioButton, "f", {0, 50, 30, 10}},
};
constexpr DialogTemplate kRadios{
    .id = 2, .caption = "", .bounds = {0, 0, 40, 60}, .controls = kRadioControls};

TEST(BuildTemplateRadioTest, GroupStyleStartsAndEndsRadioGroups) {
    QDialog dialog;
    const TemplateControls controls = BuildTemplate(dialog, kRadios);
    QButtonGroup* first = controls.RadioGroup(20);
    QButtonGroup* second = controls.RadioGroup(22);
    QButtonGroup* third = controls.RadioGroup(24);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->buttons().size(), 2);
    EXPECT_EQ(first->id(controls.Find<QRadioButton>(21)), 1);
    EXPECT_EQ(second->buttons().size(), 1);
    EXPECT_EQ(third->buttons().size(), 2);
    EXPECT_EQ(third->id(controls.Find<QRadioButton>(25)), 1);
    EXPECT_EQ(controls.RadioGroup(21), nullptr);
    EXPECT_EQ(controls.RadioGroup(25), nullptr);
}

} // namespace
