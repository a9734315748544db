/*
 * Copies the text in one pass, looking one character ahead at each ampersand: "R&&D &Set" becomes
 * "R&D Set".
 */
#include "app/resources/mnemonic_text.h"

std::string StripMnemonics(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            shown += text[i];
        } else if (i + 1 < text.size() && text[i + 1] == '&') {
            shown += '&';
            ++i;
        }
    }
    return shown;
}
