#pragma once

// The batch's question for a protected module's password: the password (hidden as typed, at most 127
// characters) and "use for all protected modules". OK takes it, Cancel leaves the module unsent. The
// box is emptied as the dialog closes, so no copy stays in the widget. GUI thread.
#include "app/batch/batch_controller.h"

#include <vorn/mac_address.h>

#include <QDialog>

#include <optional>
#include <string_view>

class QCheckBox;
class QLineEdit;

inline constexpr std::string_view kUseForAllText = "use for all protected modules";

class BatchPasswordDlg : public QDialog {
    Q_OBJECT

public:
    BatchPasswordDlg(const MacAddress& mac, QWidget* parent);

    // Runs the dialog; nothing after Cancel.
    [[nodiscard]] std::optional<PasswordAnswer> Ask();

private:
    QLineEdit* passwordBox = nullptr;
    QCheckBox* useForAll = nullptr;
};
