/*
 * Joins four line edits into one address entry by filtering their key presses before they see
 * them. A digit is tried out on a copy of the field's text first; a refused one is swallowed and
 * explained in the balloon, while an accepted one goes on to the line edit, whose textEdited
 * signal then decides whether the focus moves. The validator stands behind the filter for text
 * that arrives without a key press per digit, such as a paste. The address is not stored: it is
 * split into the fields and joined from them again on reading.
 */
#include "app/configure/ip_address_ctrl.h"

#include "app/configure/ip_address_fields.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace {

class FieldValidator : public QValidator {
public:
    using QValidator::QValidator;

    // Never answers Intermediate, so the line edit rejects a bad change at once: pasting "300" or
    // "1a" leaves the old text. Blank is acceptable, which lets a field be emptied.
    State validate(QString& input, int& /*position*/) const override {
        return IsAcceptableFieldText(input.toLatin1().toStdString()) ? Acceptable : Invalid;
    }
};

std::size_t CursorOf(const QLineEdit* field) {
    return static_cast<std::size_t>(field->cursorPosition());
}

std::size_t LengthOf(const QLineEdit* field) {
    return static_cast<std::size_t>(field->text().size());
}

constexpr int kRefusalShownMs = 10000;

// The digit a key types, or 0.
char DigitOf(const QKeyEvent* key) {
    // The typed text is looked at rather than the key code, so whatever key produces the character
    // counts. The result for the key "0" is the character '0', which differs from the 0 that means
    // no digit.
    const QString text = key->text();
    if (text.size() != 1 || text[0] < QLatin1Char('0') || text[0] > QLatin1Char('9')) {
        return 0;
    }
    return text[0].toLatin1();
}

} // namespace

CIPAddressCtrl::CIPAddressCtrl(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto* const layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(0);
    auto* const validator = new FieldValidator(this);
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (index > 0) {
            auto* const dot = new QLabel(QStringLiteral("."), this);
            dot->setBackgroundRole(QPalette::Base);
            layout->addWidget(dot);
        }
        auto* const field = new QLineEdit(this);
        field->setFrame(false);
        field->setAlignment(Qt::AlignCenter);
        field->setMaxLength(static_cast<int>(kIpFieldDigits));
        field->setValidator(validator);
        // Only the first field is a tab stop, so Tab leaves the control as a whole.
        field->setFocusPolicy(index == 0 ? Qt::StrongFocus : Qt::ClickFocus);
        // The filter has to see the keys first, because a line edit would handle Backspace and the
        // arrows within its own text.
        field->installEventFilter(this);
        // textEdited comes only from the user's edits, so SetAddress and ClearAddress do not move
        // the focus; textChanged below comes from both.
        connect(field, &QLineEdit::textEdited, this, [this, index] { OnFieldEdited(index); });
        connect(field, &QLineEdit::textChanged, this, &CIPAddressCtrl::AddressChanged);
        layout->addWidget(field, 1);
        fields[index] = field;
    }
    // Setting the focus on the control puts it into the first field.
    setFocusProxy(fields[0]);

    // The ToolTip flag makes the label a window of its own, so the control's edges do not clip it;
    // the control still owns it.
    refusal = new QLabel(this, Qt::ToolTip);
    refusal->setForegroundRole(QPalette::ToolTipText);
    refusal->setBackgroundRole(QPalette::ToolTipBase);
    refusal->setAutoFillBackground(true);
    refusal->setFrameStyle(QFrame::Box | QFrame::Plain);
    refusal->setMargin(4);
    refusalTimer = new QTimer(this);
    refusalTimer->setSingleShot(true);
    refusalTimer->setInterval(kRefusalShownMs);
    connect(refusalTimer, &QTimer::timeout, this, &CIPAddressCtrl::HideRefusal);
}

void CIPAddressCtrl::SetAddress(std::uint32_t address) {
    const IPAddressOctets octets = SplitAddress(address);
    // 0xC0A80001 fills the fields with 192, 168, 0 and 1. AddressChanged is emitted for each field
    // whose text changes, so a listener that reads the address at once can see a mix of old and
    // new fields.
    for (std::size_t index = 0; index < fields.size(); ++index) {
        fields[index]->setText(QString::number(octets[index]));
    }
}

void CIPAddressCtrl::ClearAddress() {
    for (QLineEdit* const field : fields) {
        field->clear();
    }
}

std::uint32_t CIPAddressCtrl::GetAddress() const {
    IPAddressOctets octets{};
    // A blank field cannot be told from a typed 0 here: 10, blank, 0, 5 gives 0x0A000005. Callers
    // that need the difference ask HasBlankField or IsBlank.
    for (std::size_t index = 0; index < fields.size(); ++index) {
        octets[index] = FieldValue(fields[index]->text().toLatin1().toStdString());
    }
    return JoinAddress(octets);
}

bool CIPAddressCtrl::HasBlankField() const {
    return std::ranges::any_of(fields, [](const QLineEdit* field) { return field->text().isEmpty(); });
}

bool CIPAddressCtrl::IsBlank() const {
    return std::ranges::all_of(fields, [](const QLineEdit* field) { return field->text().isEmpty(); });
}

bool CIPAddressCtrl::eventFilter(QObject* watched, QEvent* event) {
    const auto found = std::find(fields.begin(), fields.end(), watched);
    if (found == fields.end()) {
        return QFrame::eventFilter(watched, event);
    }
    // The new focus widget is already known when FocusOut arrives, so a move between two of the
    // four fields is not taken for leaving the control.
    if (event->type() == QEvent::FocusOut &&
        std::find(fields.begin(), fields.end(), QApplication::focusWidget()) == fields.end()) {
        HideRefusal();
    }
    if (event->type() != QEvent::KeyPress) {
        return QFrame::eventFilter(watched, event);
    }
    const auto index = static_cast<std::size_t>(found - fields.begin());
    const QLineEdit* const field = *found;
    const bool first = index == 0;
    const bool last = index + 1 == fields.size();
    const auto* const key = static_cast<QKeyEvent*>(event);
    // Tested before the balloon is hidden, so a second refused digit renews it instead of closing
    // it. Returning true keeps the digit from the line edit.
    if (const char digit = DigitOf(key); digit != 0 && RefusesDigit(index, digit)) {
        return true;
    }
    HideRefusal();
    switch (key->key()) {
    case Qt::Key_Period:
        if (!last && DotMovesOn(LengthOf(field), CursorOf(field), field->hasSelectedText())) {
            MoveTo(index + 1, Landing::SelectAll);
        }
        // The dot is swallowed even when it does not move on, since it can never be part of a
        // field's text.
        return true;
    case Qt::Key_Backspace:
        // This only moves: the digit before the cursor goes with the next Backspace. With a
        // selection, the line edit deletes the selected text as usual.
        if (!first && CursorOf(field) == 0 && !field->hasSelectedText()) {
            MoveTo(index - 1, Landing::AtEnd);
            return true;
        }
        break;
    case Qt::Key_Left:
        // With Shift or another modifier the key stays with the line edit, so selecting text does
        // not jump to another field.
        if (!first && CursorOf(field) == 0 && key->modifiers() == Qt::NoModifier) {
            MoveTo(index - 1, Landing::AtEnd);
            return true;
        }
        break;
    case Qt::Key_Right:
        if (!last && CursorOf(field) == LengthOf(field) && key->modifiers() == Qt::NoModifier) {
            MoveTo(index + 1, Landing::AtEnd);
            return true;
        }
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

void CIPAddressCtrl::OnFieldEdited(std::size_t index) {
    const QLineEdit* const field = fields[index];
    // The cursor counts as well as the length: typing 0 between the digits of "12" gives "102"
    // with the cursor at 2, and the focus stays. The last field has no next one to go to.
    if (index + 1 < fields.size() && DigitMovesOn(LengthOf(field), CursorOf(field))) {
        MoveTo(index + 1, Landing::SelectAll);
    }
}

void CIPAddressCtrl::MoveTo(std::size_t index, Landing landing) {
    QLineEdit* const field = fields[index];
    field->setFocus(Qt::OtherFocusReason);
    if (landing == Landing::SelectAll) {
        field->selectAll();
    } else {
        // False means that the cursor moves without selecting the text it passes.
        field->end(false);
    }
}

bool CIPAddressCtrl::RefusesDigit(std::size_t index, char digit) {
    const QLineEdit* const field = fields[index];
    const bool selected = field->hasSelectedText();
    // The field holds digits only, so the cursor's character positions are also byte positions in
    // the string. Without a selection selectionStart is -1, which would become a huge unsigned
    // number; hence the 0.
    const DigitEntry entry =
        TypeDigit(field->text().toStdString(),
                  {.cursor = CursorOf(field),
                   .start = selected ? static_cast<std::size_t>(field->selectionStart()) : 0,
                   .length = selected ? static_cast<std::size_t>(field->selectedText().size()) : 0},
                  digit);
    if (entry.outcome == DigitOutcome::Taken) {
        return false;
    }
    ShowRefusal(index, QString::fromStdString(DigitRefusalText(entry)));
    return true;
}

void CIPAddressCtrl::ShowRefusal(std::size_t index, const QString& text) {
    const QLineEdit* const field = fields[index];
    refusal->setText(text);
    // The size is fitted to the new text before showing, and the position is in screen coordinates
    // because the balloon is a separate window.
    refusal->adjustSize();
    refusal->move(field->mapToGlobal(QPoint(0, field->height())));
    refusal->show();
    // Starting a running timer begins its interval anew, so a repeated refusal gets the full time.
    refusalTimer->start();
}

void CIPAddressCtrl::HideRefusal() {
    refusalTimer->stop();
    refusal->hide();
}
