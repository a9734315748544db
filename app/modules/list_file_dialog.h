// The file dialog for a list file (the module list, the batch's report): CSV or JSON chosen in it, and a
// name that ends in neither (list_export.h) takes the kind chosen. GUI thread.
#pragma once

#include <optional>
#include <string>

class QString;
class QWidget;

// The file to write, modal over `parent`; nothing when the user cancelled.
[[nodiscard]] std::optional<std::string> AskListFileName(QWidget& parent, const QString& caption);
