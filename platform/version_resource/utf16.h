// Conversions between UTF-8 text and UTF-16 code units. Decoding UTF-16 never fails: an unpaired
// surrogate becomes U+FFFD, so text from an untrusted file always yields valid UTF-8. Encoding refuses
// malformed UTF-8, because what it encodes is written into build artefacts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

[[nodiscard]] std::optional<std::u16string> Utf8ToUtf16(std::string_view text);
[[nodiscard]] std::string Utf16ToUtf8(std::u16string_view text);

// The longest prefix of text, at most maxBytes long, that does not end inside a multi-byte character.
[[nodiscard]] std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

} // namespace platform
