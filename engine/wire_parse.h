// Turns the text of a module's answer into a response record. Every key is searched over the whole
// text, letters compared without case, and its value read by the rule of its kind; a key that occurs
// sets its presence flag whatever its value holds. Nothing past the end of the text is read.
#pragma once

#include <vorn/vorn.h>

#include <string_view>

namespace vorn {

// A record with every byte 0xFF and every presence flag 0: the answer that held no key.
[[nodiscard]] VORN_ModuleScanResponseType EmptyResponse();

[[nodiscard]] VORN_ModuleScanResponseType ParseAnswer(std::string_view text);

} // namespace vorn
