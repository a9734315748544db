// The text a control shows for a text that may mark a mnemonic with "&": "&&" stands for one "&", any
// other "&" is dropped (the marked letter stays). The mnemonic underline itself is not drawn.
#pragma once

#include <string>
#include <string_view>

[[nodiscard]] std::string StripMnemonics(std::string_view text);
