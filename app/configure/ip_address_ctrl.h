// The IP address control of the configuration dialog: four fields of 0 to 255 with dots between,
// holding one 32-bit address whose first field is the most significant byte, as the records carry it.
// Typing a third digit or a dot moves on to the next field; Backspace at the start of a field and the
// arrow keys at its edges move back and forth. A digit that would take a field above 255, or one typed
// into a field that has its three digits, is refused where it is typed: a balloon under the field
// says why ("256 is not a valid entry: an octet is 0 to 255") until the next key, the focus leaves
// the control, or ten seconds have passed; the field keeps what it had. A blank field reads as 0, and
// the control takes one stop in the dialog's tab order. Used on the user-interface thread.
#pragma once

#include <QFrame>

#include <array>
#include <cstddef>
#include <cstdint>

class QLabel;
class QLineEdit;
class QTimer;

class CIPAddressCtrl : public QFrame {
    Q_OBJECT

public:
    explicit CIPAddressCtrl(QWidget* parent = nullptr);

    void SetAddress(std::uint32_t address);
    void ClearAddress();
    [[nodiscard]] std::uint32_t GetAddress() const;
    // True when at least one of the four fields is blank (and reads as 0).
    [[nodiscard]] bool HasBlankField() const;
    // True when all four fields are blank: no address was typed.
    [[nodiscard]] bool IsBlank() const;

signals:
    // A field's text changed, typed or set.
    void AddressChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Landing { SelectAll, AtEnd };

    void OnFieldEdited(std::size_t index);
    void MoveTo(std::size_t index, Landing landing);
    // True when the digit is refused, after the balloon says why.
    bool RefusesDigit(std::size_t index, char digit);
    void ShowRefusal(std::size_t index, const QString& text);
    void HideRefusal();

    std::array<QLineEdit*, 4> fields{};
    QLabel* refusal = nullptr; // the balloon, a window of its own
    QTimer* refusalTimer = nullptr;
};
