#include "platform/version_resource/file_version.h"

#include <windows.h>

#include <cstring>

namespace platform {
namespace {

// VerQueryValueA may write the 8-bit form of a text into the spare room of the block, so it is given
// a copy of its own; the value is copied out before that copy goes.
std::optional<std::vector<std::uint8_t>> QueryValue(std::span<const std::uint8_t> block,
                                                    std::string_view subBlock) {
    std::vector<std::uint8_t> own(block.begin(), block.end());
    const std::string path(subBlock);
    void* value = nullptr;
    UINT length = 0;
    if (own.empty() || ::VerQueryValueA(own.data(), path.c_str(), &value, &length) == 0 || value == nullptr) {
        return std::nullopt;
    }
    const auto* bytes = static_cast<const std::uint8_t*>(value);
    const auto* end = own.data() + own.size();
    if (bytes < own.data() || bytes > end) {
        return std::nullopt;
    }
    const std::size_t kept = std::min<std::size_t>(length, static_cast<std::size_t>(end - bytes));
    return std::vector<std::uint8_t>(bytes, bytes + kept);
}

} // namespace

std::uint32_t FileVersionInfoSize(const std::string& path) {
    DWORD ignored = 0;
    return ::GetFileVersionInfoSizeA(path.c_str(), &ignored);
}

bool FileVersionInfo(const std::string& path, std::span<std::uint8_t> block) {
    return ::GetFileVersionInfoA(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()) != 0;
}

std::optional<std::vector<std::uint8_t>> FileVersionValue(std::span<const std::uint8_t> block,
                                                          std::string_view subBlock) {
    return QueryValue(block, subBlock);
}

// For a text, VerQueryValueA counts characters; the value ends at its NUL or at the copy's end.
std::optional<std::string> FileVersionString(std::span<const std::uint8_t> block, std::string_view subBlock) {
    const auto value = QueryValue(block, subBlock);
    if (!value) {
        return std::nullopt;
    }
    const auto* text = reinterpret_cast<const char*>(value->data());
    return std::string(text, ::strnlen(text, value->size()));
}

} // namespace platform
