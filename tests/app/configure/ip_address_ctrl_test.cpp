/*
 * Plays a user at the address control in a real window: keys are sent to whichever widget has the
 * focus, and the result is read back as one 32-bit address, as the text of single fields, as the
 * focused widget or as the balloon's words. The fixture shows and activates the window first,
 * since without an active window there is no focus widget to type into. The typing table covers
 * plain entry, and the single tests cover refusals, showing and clearing an address, and moves
 * between fields. Fields are picked by their index in findChildren, which puts the most
 * significant octet first.
 */
#include "app/configure/ip_address_ctrl.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A window that holds the control and one edit box after it, active so that keys reach the focus.
class IPAddressCtrlTest : public testing::Test {
protected:
    // The control is created before the edit box, and Qt's default tab order follows creation, so
    // Tab out of the control lands in the edit box. Focus is set last, once the window is active.
    void SetUp() override {
        auto* const layout = new QVBoxLayout(&window);
        ctrl = new CIPAddressCtrl(&window);
        after = new QLineEdit(&window);
        layout->addWidget(ctrl);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ctrl->setFocus();
    }

    // Each key goes where the focus is at that moment, as the user's keys do.
    static void Type(const std::string& keys) {
        // The focus widget is asked for again at each key, because a dot or a third digit can move
        // the focus in the middle of the string.
        for (const char key : keys) {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
    }

    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // The balloon beside the field that says why a key was refused: a window of its own.
    QLabel* Balloon() const {
        // A label laid out inside the control is not a window, so isWindow picks the balloon out.
        // The result is null when no such label exists, which both callers below check before
        // using it.
        for (QLabel* const label : ctrl->findChildren<QLabel*>()) {
            if (label->isWindow()) {
                return label;
            }
        }
        return nullptr;
    }

    // Existing is not enough: a hidden balloon may still hold the words of an earlier refusal, so
    // it must be visible as well.
    bool BalloonSays(const QString& text) const {
        const QLabel* const balloon = Balloon();
        return balloon != nullptr && balloon->isVisible() && balloon->text() == text;
    }

    bool BalloonShown() const { return Balloon() != nullptr && Balloon()->isVisible(); }

    // Owns both widgets below through Qt's parent link and deletes them when the fixture goes, so
    // the raw pointers need no cleanup.
    QWidget window;
    CIPAddressCtrl* ctrl = nullptr;
    QLineEdit* after = nullptr;
};

struct TypingCase {
    const char* name;
    const char* keys;
    std::uint32_t address;
};

void PrintTo(const TypingCase& row, std::ostream* out) {
    *out << row.name;
}

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class IPAddressTypingTest : public IPAddressCtrlTest, public testing::WithParamInterface<TypingCase> {};

TEST_P(IPAddressTypingTest, ReadsWhatWasTyped) {
    Type(GetParam().keys);
    EXPECT_EQ(ctrl->GetAddress(), GetParam().address);
}

// In "256.1" the 6 is refused, leaving 25 (0x19), and the dot then moves on to take the 1. In
// "1a2.3" the letter drops out and 12 (0x0C) remains. In "1.2.3.4.5" the last dot does nothing, so
// 4 and 5 join to 45 (0x2D).
INSTANTIATE_TEST_SUITE_P(Keys, IPAddressTypingTest,
                         testing::Values(TypingCase{"Dotted", "192.168.0.20", 0xC0A80014},
                                         TypingCase{"ThirdDigitsMoveOn", "192168001002", 0xC0A80102},
                                         TypingCase{"DotsAfterShortFields", "1.2.3.4", 0x01020304},
                                         TypingCase{"DotInAnEmptyFieldStays", "1..2.3.4", 0x01020304},
                                         TypingCase{"AllOnes", "255.255.255.255", 0xFFFFFFFF},
                                         TypingCase{"BlanksReadZero", "172", 0xAC000000},
                                         TypingCase{"DigitOver255Refused", "256.1", 0x19010000},
                                         TypingCase{"LetterRefused", "1a2.3", 0x0C030000},
                                         TypingCase{"DotInLastFieldIgnored", "1.2.3.4.5", 0x0102032D}),
                         [](const testing::TestParamInfo<TypingCase>& info) {
                             return std::string(info.param.name);
                         });

// A digit that the octet cannot take is refused where it is typed, in words beside the field; the
// octet keeps what it had and the cursor stays in it.
TEST_F(IPAddressCtrlTest, AValueOverTheTopIsRefusedOnTheSpotInWords) {
    // The third digit of 198 already moves on, so the dot after it falls in an empty field and
    // stays there. The dot after 51 does move, which puts 256 in the third field.
    Type("198.51.256");
    const QList<QLineEdit*> fields = ctrl->findChildren<QLineEdit*>();
    EXPECT_EQ(fields[2]->text(), "25");
    EXPECT_EQ(QApplication::focusWidget(), fields[2]);
    EXPECT_TRUE(BalloonSays("256 is not a valid entry: an octet is 0 to 255"));
    // 25 and 5 make 255, which fits: a digit that is taken also hides the balloon of the one
    // refused before.
    Type("5");
    EXPECT_EQ(fields[2]->text(), "255");
    EXPECT_FALSE(BalloonShown());
}

TEST_F(IPAddressCtrlTest, ADigitInAFullOctetStaysOutOfTheNextOne) {
    ctrl->SetAddress(0xC0A864C8); // 192.168.100.200
    const QList<QLineEdit*> fields = ctrl->findChildren<QLineEdit*>();
    fields[0]->setFocus();
    // Puts the cursor behind 192 with nothing selected; with the text selected, the 5 would
    // replace it instead of being refused.
    fields[0]->end(false);
    Type("5");
    EXPECT_EQ(QApplication::focusWidget(), fields[0]);
    EXPECT_EQ(ctrl->GetAddress(), 0xC0A864C8u);
    EXPECT_TRUE(BalloonSays(
        "An octet has at most three digits: select them to type new ones, or type \".\" to go on"));
}

// The last octet has no field to move on to, so the focus stays there and the 7 meets a full
// field.
TEST_F(IPAddressCtrlTest, ADigitAfterTheLastFullOctetIsRefusedInWords) {
    Type("1.2.3.255");
    Type("7");
    EXPECT_EQ(ctrl->GetAddress(), 0x010203FFu);
    EXPECT_TRUE(BalloonShown());
}

TEST_F(IPAddressCtrlTest, SetShowsFirstFieldMostSignificant) {
    ctrl->SetAddress(0x01020304);
    const QList<QLineEdit*> fields = ctrl->findChildren<QLineEdit*>();
    ASSERT_EQ(fields.size(), 4);
    EXPECT_EQ(fields[0]->text(), "1");
    EXPECT_EQ(fields[1]->text(), "2");
    EXPECT_EQ(fields[2]->text(), "3");
    EXPECT_EQ(fields[3]->text(), "4");
    EXPECT_EQ(ctrl->GetAddress(), 0x01020304u);
}

TEST_F(IPAddressCtrlTest, SetAndGetAllOnes) {
    ctrl->SetAddress(0xFFFFFFFF);
    EXPECT_EQ(ctrl->GetAddress(), 0xFFFFFFFFu);
}

TEST_F(IPAddressCtrlTest, ClearBlanksEveryField) {
    ctrl->SetAddress(0xC0A80014);
    ctrl->ClearAddress();
    for (const QLineEdit* const field : ctrl->findChildren<QLineEdit*>()) {
        EXPECT_TRUE(field->text().isEmpty());
    }
    EXPECT_EQ(ctrl->GetAddress(), 0u);
}

// Reading does not depend on the control being enabled, and disabling it reaches the fields too.
TEST_F(IPAddressCtrlTest, DisabledAndClearedReadsZero) {
    ctrl->SetAddress(0xC0A80014);
    ctrl->ClearAddress();
    ctrl->setEnabled(false);
    EXPECT_EQ(ctrl->GetAddress(), 0u);
    EXPECT_FALSE(ctrl->findChildren<QLineEdit*>()[0]->isEnabled());
}

TEST_F(IPAddressCtrlTest, TypingOverAShownAddressReplacesFieldByField) {
    ctrl->SetAddress(0x0A010203);
    // With 10 selected, 192 replaces it and moves on. The dot then stays in the second field,
    // where 168 replaces the 1. The last two fields keep 2 and 3, giving 192.168.2.3.
    ctrl->findChildren<QLineEdit*>()[0]->selectAll();
    Type("192.168");
    EXPECT_EQ(ctrl->GetAddress(), 0xC0A80203u);
}

// The first Backspace deletes the 2. The second finds an empty field and only steps back, leaving
// the 1 in place, so the 5 makes 15 (0x0F).
TEST_F(IPAddressCtrlTest, BackspaceAtTheStartOfAFieldGoesBack) {
    Type("1.2");
    Press(Qt::Key_Backspace);
    Press(Qt::Key_Backspace);
    Type("5");
    EXPECT_EQ(ctrl->GetAddress(), 0x0F000000u);
}

TEST_F(IPAddressCtrlTest, ArrowsCrossFieldEdges) {
    ctrl->SetAddress(0x01020304);
    const QList<QLineEdit*> fields = ctrl->findChildren<QLineEdit*>();
    // An arrow crosses only from the edge of the text, so the cursor is first put at the end for
    // Right and at the start for Left.
    fields[0]->end(false);
    Press(Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), fields[1]);
    fields[1]->home(false);
    Press(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), fields[0]);
}

// The focus is in the second field here, so Tab has to skip the two fields after it.
TEST_F(IPAddressCtrlTest, TabLeavesTheControlFromAnyField) {
    Type("1.2");
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
}

} // namespace
