// The program's modal message boxes as toolkit-free code asks for them: an icon, a caption and a text.
// Whoever needs a box is handed a MessageBoxes, so the logic never reaches for a window and a test sees
// what would be shown. A box whose caption the system does not fix carries the program's name.
#pragma once

#include <string>
#include <string_view>

enum class MessageIcon { Information, Warning, Error };

inline constexpr std::string_view kProgramCaption = "Lanset";
// The caption of a warning about the system rather than about one module.
inline constexpr std::string_view kWarningCaption = "Warning";

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // Returns once the user has closed the box.
    virtual void Show(MessageIcon icon, std::string_view caption, const std::string& text) = 0;
};
