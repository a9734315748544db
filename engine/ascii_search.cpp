#include "ascii_search.h"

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

std::size_t FindIgnoringCase(std::string_view text, std::string_view key, std::size_t from) {
    if (from > text.size() || key.size() > text.size() - from) {
        return std::string_view::npos;
    }
    for (std::size_t at = from; at + key.size() <= text.size(); ++at) {
        if (EqualIgnoringCase(key, text.substr(at, key.size()))) {
            return at;
        }
    }
    return std::string_view::npos;
}

} // namespace vorn
