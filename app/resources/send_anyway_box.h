// The question before sending what the checks asked about: Yes or No, No the default, modal over the
// dialog that sends. GUI thread.
#pragma once

class QString;
class QWidget;

// Whether the user answered Yes.
[[nodiscard]] bool AskSendAnyway(QWidget& parent, const QString& caption, const QString& text);
