/*
 * Builds the log's text lines. LogLine masks a received datagram first and escapes it afterwards:
 * the masking looks for the raw NUL and the raw end of a password value, which escaping would have
 * rewritten. Sent datagrams are escaped only.
 */
#include "tools/vorn-sim/datagram_log.h"

#include "tools/vorn-sim/received_configure.h"

#include <cstdio>

namespace vornsim {

namespace {

constexpr std::string_view kMask = "***";

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// A match inside a longer word counts too, so "OldPassword" is found at its fourth character.
std::size_t FindPasswordWord(std::string_view text, std::size_t from) {
    constexpr std::string_view kWord = "password";
    for (std::size_t at = from; at + kWord.size() <= text.size(); ++at) {
        std::size_t i = 0;
        while (i < kWord.size() && LowerAscii(text[at + i]) == kWord[i]) {
            ++i;
        }
        if (i == kWord.size()) {
            return at;
        }
    }
    return std::string_view::npos;
}

} // namespace

std::string MaskPasswords(std::string_view datagram) {
    std::string masked;
    // Everything before this index has been dealt with, either copied to the result or replaced by
    // the mask; the next search starts here.
    std::size_t copied = 0;
    for (std::size_t word = FindPasswordWord(datagram, 0); word != std::string_view::npos;
         word = FindPasswordWord(datagram, copied)) {
        std::size_t at = word + 8;
        while (at < datagram.size() && datagram[at] == ' ') {
            ++at;
        }
        // Without a separator the word is ordinary text: it is copied with the blanks after it.
        // The index has moved at least eight characters on, so the loop cannot find the same word
        // again.
        if (at >= datagram.size() || (datagram[at] != ':' && datagram[at] != '=')) {
            masked.append(datagram.substr(copied, at - copied));
            copied = at;
            continue;
        }
        ++at;
        while (at < datagram.size() && datagram[at] == ' ') {
            ++at;
        }
        // The value ends where a configure request's would, and at the latest at the text's NUL.
        const std::string_view text = datagram.substr(0, datagram.find('\0', at));
        const std::size_t end = PasswordValueEnd(text, at);
        masked.append(datagram.substr(copied, at - copied));
        // The mask is written whatever the value's length, even for an empty value.
        masked.append(kMask);
        copied = end;
    }
    masked.append(datagram.substr(copied));
    return masked;
}

std::string EscapeBytes(std::string_view bytes) {
    std::string escaped;
    escaped.reserve(bytes.size());
    for (const char c : bytes) {
        // Where char is signed, byte 0x80 would be negative and print as FFFFFF80 instead of 80.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0) {
            escaped += "\\0";
        } else if (c == '"' || c == '\\') {
            escaped += '\\';
            escaped += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            escaped += hex;
        } else {
            escaped += c;
        }
    }
    return escaped;
}

std::string LogLine(double seconds, Direction direction, std::string_view peer, std::string_view datagram,
                    std::string_view note) {
    const std::string shown =
        direction == Direction::Received ? MaskPasswords(datagram) : std::string(datagram);
    char head[48];
    std::snprintf(head, sizeof head, "%.6f %s ", seconds, direction == Direction::Received ? "recv" : "send");
    std::string line = head;
    line += peer;
    line += ' ';
    // The length is that of the datagram itself; the masked and escaped text beside it can be
    // longer or shorter.
    line += std::to_string(datagram.size());
    line += " \"";
    line += EscapeBytes(shown);
    line += '"';
    if (!note.empty()) {
        line += ' ';
        line += note;
    }
    return line;
}

} // namespace vornsim
