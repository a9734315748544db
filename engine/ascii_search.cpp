#include "engine/ascii_search.h"

namespace vorn {
namespace {

constexpr char FoldCase(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && EqualIgnoringCase(prefix, text.substr(0, prefix.size()));
}

// Places are sifted by the key's first character before the rest is compared. When that character is a
// letter, setting bit 5 maps exactly its two cases onto the lower-case one.
std::size_t FindIgnoringCase(std::string_view text, std::string_view key, std::size_t from) {
    if (from > text.size() || key.size() > text.size() - from) {
        return std::string_view::npos;
    }
    if (key.empty()) {
        return from;
    }
    const char first = FoldCase(key.front());
    const char fold = first >= 'a' && first <= 'z' ? 0x20 : 0;
    const std::string_view rest = key.substr(1);
    const char* const begin = text.data();
    const char* const last = begin + (text.size() - key.size());
    for (const char* at = begin + from; at <= last; ++at) {
        if (static_cast<char>(*at | fold) == first && EqualIgnoringCase(rest, {at + 1, rest.size()})) {
            return static_cast<std::size_t>(at - begin);
        }
    }
    return std::string_view::npos;
}

} // namespace vorn
