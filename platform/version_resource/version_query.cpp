/*
 * Finds the node that a path names in the raw bytes of a version block. FindNode parses the root
 * and goes down one path component at a time through FindChild; both rely on ParseNode to keep a
 * node within its parent or the block. Nodes only view the caller's bytes, and the value is copied
 * or converted when one of the two query functions makes its result.
 */
#include "platform/version_resource/version_resource.h"

#include "platform/version_resource/byte_order.h"
#include "platform/version_resource/utf16.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t kNodeHeaderSize = 6;
constexpr std::uint16_t kTextNode = 1;

// The offsets count from the start of the block, and value views the caller's bytes. childrenStart
// may lie past end when there are no children; FindChild then finds nothing.
struct VersionNode {
    std::size_t end = 0;
    std::u16string key;
    std::span<const std::uint8_t> value;
    std::size_t childrenStart = 0;
};

// Rounds up to a multiple of four: 38 gives 40, and 40 stays 40.
[[nodiscard]] std::size_t AlignUp(std::size_t offset) {
    return (offset + 3) & ~std::size_t{3};
}

// The node at offset, which must lie wholly before limit: its own wLength, its key's terminator and its
// value all have to fit, or the node is malformed.
[[nodiscard]] std::optional<VersionNode> ParseNode(std::span<const std::uint8_t> block, std::size_t offset,
                                                   std::size_t limit) {
    if (offset > limit || limit - offset < kNodeHeaderSize) {
        return std::nullopt;
    }
    const std::size_t length = ReadLe16(block, offset);
    // The lower limit also makes FindChild advance with every child; a length of 0 would hold it
    // in one place.
    if (length < kNodeHeaderSize || length > limit - offset) {
        return std::nullopt;
    }
    VersionNode node;
    node.end = offset + length;
    const std::uint16_t valueLength = ReadLe16(block, offset + 2);
    const std::uint16_t type = ReadLe16(block, offset + 4);

    std::size_t position = offset + kNodeHeaderSize;
    bool terminated = false;
    // position never passes node.end, so the subtraction cannot wrap; an odd last byte is left
    // unread.
    while (!terminated && node.end - position >= 2) {
        const char16_t unit = ReadLe16(block, position);
        position += 2;
        if (unit == 0) {
            terminated = true;
        } else {
            node.key.push_back(unit);
        }
    }
    if (!terminated) {
        return std::nullopt;
    }
    const std::size_t valueStart = AlignUp(position);
    // Text counts UTF-16 units, so four units are 8 bytes; other types count bytes. A node without
    // a value skips the fit test below, because aligning the end of its key can step past its end.
    const std::size_t valueBytes = type == kTextNode ? std::size_t{valueLength} * 2 : valueLength;
    if (valueBytes > 0 && (valueStart > node.end || valueBytes > node.end - valueStart)) {
        return std::nullopt;
    }
    if (valueBytes > 0) {
        node.value = block.subspan(valueStart, valueBytes);
    }
    node.childrenStart = AlignUp(valueStart + valueBytes);
    return node;
}

[[nodiscard]] char FoldAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Compares as UTF-8, so characters outside ASCII must match byte for byte.
[[nodiscard]] bool KeyMatches(const std::u16string& key, std::string_view wanted) {
    const std::string text = Utf16ToUtf8(key);
    if (text.size() != wanted.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (FoldAscii(text[i]) != FoldAscii(wanted[i])) {
            return false;
        }
    }
    return true;
}

// The first child of parent with this key. The search ends at the first child that is malformed or
// is a zero-length run of padding: nothing after it can be trusted to be a node.
[[nodiscard]] std::optional<VersionNode> FindChild(std::span<const std::uint8_t> block,
                                                   const VersionNode& parent, std::string_view key) {
    std::size_t position = parent.childrenStart;
    while (position < parent.end) {
        const auto child = ParseNode(block, position, parent.end);
        if (!child) {
            return std::nullopt;
        }
        if (KeyMatches(child->key, key)) {
            return child;
        }
        position = AlignUp(child->end);
    }
    return std::nullopt;
}

[[nodiscard]] std::optional<VersionNode> FindNode(std::span<const std::uint8_t> block,
                                                  std::string_view path) {
    auto node = ParseNode(block, 0, block.size());
    if (!node || !KeyMatches(node->key, "VS_VERSION_INFO")) {
        return std::nullopt;
    }
    std::size_t start = 0;
    // Empty components are skipped, so "" and "\" both stay at the root, and a leading or doubled
    // backslash changes nothing.
    while (start <= path.size()) {
        const std::size_t stop = std::min(path.find('\\', start), path.size());
        const std::string_view component = path.substr(start, stop - start);
        if (!component.empty()) {
            node = FindChild(block, *node, component);
            if (!node) {
                return std::nullopt;
            }
        }
        start = stop + 1;
    }
    return node;
}

} // namespace

// Checks the root's header, key and value bounds only; its children are not looked at.
bool IsVersionBlock(std::span<const std::uint8_t> block) {
    return FindNode(block, "").has_value();
}

// A node found below the root without a value gives an empty vector, not none.
std::optional<std::vector<std::uint8_t>> QueryVersionValue(std::span<const std::uint8_t> block,
                                                           std::string_view subBlock) {
    const auto node = FindNode(block, subBlock);
    if (!node) {
        return std::nullopt;
    }
    // The root stands for the fixed block; a root without one has nothing to give.
    const bool namesRoot = subBlock.find_first_not_of('\\') == std::string_view::npos;
    if (namesRoot && node->value.empty()) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(node->value.begin(), node->value.end());
}

std::optional<std::string> QueryVersionString(std::span<const std::uint8_t> block,
                                              std::string_view subBlock) {
    const auto node = FindNode(block, subBlock);
    if (!node) {
        return std::nullopt;
    }
    std::u16string text;
    // The node's type is not looked at, so a binary value is read as UTF-16 too. Without a NUL the
    // whole value is taken, and an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < node->value.size(); i += 2) {
        const char16_t unit = ReadLe16(node->value, i);
        if (unit == 0) {
            break;
        }
        text.push_back(unit);
    }
    return Utf16ToUtf8(text);
}

} // namespace platform
