// TEMPORARY: the parser as it was.
#pragma once

#include <vorn/vorn.h>

#include <string_view>

namespace vorn::legacy {

[[nodiscard]] VORN_ModuleScanResponseType ParseAnswer(std::string_view text);

} // namespace vorn::legacy
