// TEMPORARY: the one-pass parser against the parser as it was, on any bytes.
#include "fuzz_require.h"
#include "legacy_wire_parse.h"
#include "wire_classify.h"
#include "wire_parse.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = vorn::DatagramText(data, size);
    const VORN_ModuleScanResponseType now = vorn::ParseAnswer(text);
    const VORN_ModuleScanResponseType before = vorn::legacy::ParseAnswer(text);
    vorn::fuzz::Require(std::memcmp(&now, &before, sizeof now) == 0, "the record is the old parser's");
    return 0;
}
