/*
 * Builds the block in two steps: RootNode turns the description into a tree of Node, and Serialize
 * walks that tree depth first, appending each node to one vector. Text is checked and converted
 * while the tree is built, so Serialize can fail only on a node that is too long. A node's length
 * is known only after its children are written, so its header is reserved first and filled in
 * last. A failure at any depth gives up the whole block.
 */
#include "platform/version_resource/version_block_builder.h"

#include "platform/version_resource/byte_order.h"
#include "platform/version_resource/fixed_file_info.h"
#include "platform/version_resource/utf16.h"

#include <limits>

namespace platform {
namespace {

constexpr std::uint16_t kBinaryNode = 0;
constexpr std::uint16_t kTextNode = 1;

struct Node {
    std::u16string key;
    std::uint16_t type = kBinaryNode;
    std::vector<std::uint8_t> value;
    // Bytes for binary values, UTF-16 code units (terminator included) for text values.
    std::uint16_t valueLength = 0;
    std::vector<Node> children;
};

// Counts from the start of out, so the padding is right only because the block begins at offset 0
// of its vector. At size 30 it adds two zeros; at 32 it adds none.
void PadToBoundary(std::vector<std::uint8_t>& out) {
    while (out.size() % 4 != 0) {
        out.push_back(0);
    }
}

// The padding in front of a node lies outside that node's own length but inside its parent's,
// which runs from the parent's start to the end of its last child. A "Translation" node with one
// entry takes 6 + 22 + 2 = 30 bytes, padded to 32, plus 4 of value: length 36.
[[nodiscard]] bool Serialize(const Node& node, std::vector<std::uint8_t>& out) {
    PadToBoundary(out);
    const std::size_t start = out.size();
    out.resize(start + 6);
    for (const char16_t unit : node.key) {
        AppendLe16(out, unit);
    }
    AppendLe16(out, 0);
    PadToBoundary(out);
    out.insert(out.end(), node.value.begin(), node.value.end());
    for (const Node& child : node.children) {
        if (!Serialize(child, out)) {
            return false;
        }
    }
    const std::size_t length = out.size() - start;
    if (length > std::numeric_limits<std::uint16_t>::max()) {
        return false;
    }
    WriteLe16(out, start, static_cast<std::uint16_t>(length));
    WriteLe16(out, start + 2, node.valueLength);
    WriteLe16(out, start + 4, node.type);
    return true;
}

// A NUL inside a key or value would end it early for every reader, so such a text is refused.
[[nodiscard]] std::optional<std::u16string> EncodeText(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    return Utf8ToUtf16(text);
}

[[nodiscard]] std::optional<Node> TextNode(const VersionString& string) {
    auto key = EncodeText(string.key);
    auto value = EncodeText(string.value);
    // Keeps size() + 1 within 16 bits: 65534 units and the terminator make 65535. Serialize's
    // limit is in bytes, two to a unit, so it refuses long texts well before that.
    if (!key || !value || value->size() >= std::numeric_limits<std::uint16_t>::max()) {
        return std::nullopt;
    }
    Node node{*key, kTextNode, {}, static_cast<std::uint16_t>(value->size() + 1), {}};
    for (const char16_t unit : *value) {
        AppendLe16(node.value, unit);
    }
    AppendLe16(node.value, 0);
    return node;
}

// Parts 1 and 3 give 0x00010003. The cast makes the shift happen in unsigned 32 bits instead of
// int.
[[nodiscard]] std::uint32_t HighLow(std::uint16_t high, std::uint16_t low) {
    return static_cast<std::uint32_t>(high) << 16 | low;
}

[[nodiscard]] std::optional<Node> RootNode(const VersionDescription& description) {
    FixedFileInfo fixed;
    fixed.fileVersionMS = HighLow(description.fileVersion[0], description.fileVersion[1]);
    fixed.fileVersionLS = HighLow(description.fileVersion[2], description.fileVersion[3]);
    fixed.productVersionMS = HighLow(description.productVersion[0], description.productVersion[1]);
    fixed.productVersionLS = HighLow(description.productVersion[2], description.productVersion[3]);
    fixed.fileFlagsMask = description.fileFlagsMask;
    fixed.fileFlags = description.fileFlags;
    fixed.fileOS = description.fileOS;
    fixed.fileType = description.fileType;
    fixed.fileSubtype = description.fileSubtype;
    const auto fixedBytes = SerializeFixedFileInfo(fixed);

    Node root{
        u"VS_VERSION_INFO", kBinaryNode, {fixedBytes.begin(), fixedBytes.end()}, kFixedFileInfoSize, {}};
    if (!description.stringTables.empty()) {
        // Grouping nodes carry no value, so their value length stays 0 and only children follow
        // the key.
        Node stringFileInfo{u"StringFileInfo", kTextNode, {}, 0, {}};
        for (const VersionStringTable& table : description.stringTables) {
            auto key = EncodeText(table.key);
            if (!key) {
                return std::nullopt;
            }
            Node tableNode{*key, kTextNode, {}, 0, {}};
            for (const VersionString& string : table.strings) {
                auto node = TextNode(string);
                if (!node) {
                    return std::nullopt;
                }
                tableNode.children.push_back(std::move(*node));
            }
            stringFileInfo.children.push_back(std::move(tableNode));
        }
        root.children.push_back(std::move(stringFileInfo));
    }
    if (!description.translations.empty()) {
        Node translation{u"Translation", kBinaryNode, {}, 0, {}};
        for (const VersionTranslation& entry : description.translations) {
            AppendLe16(translation.value, entry.language);
            AppendLe16(translation.value, entry.codePage);
        }
        // Each entry is four bytes, so 16383 entries (65532 bytes) pass, while 16384 would wrap
        // the length to 0.
        if (translation.value.size() > std::numeric_limits<std::uint16_t>::max()) {
            return std::nullopt;
        }
        translation.valueLength = static_cast<std::uint16_t>(translation.value.size());
        root.children.push_back(Node{u"VarFileInfo", kTextNode, {}, 0, {std::move(translation)}});
    }
    return root;
}

} // namespace

std::optional<std::vector<std::uint8_t>> BuildVersionBlock(const VersionDescription& description) {
    const auto root = RootNode(description);
    std::vector<std::uint8_t> block;
    if (!root || !Serialize(*root, block)) {
        return std::nullopt;
    }
    return block;
}

} // namespace platform
