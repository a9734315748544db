// A module's answer that carries the moment it was sent: its field-bus type is "t" and the sender's
// steady clock in nanoseconds as 20 decimal digits. The receiver reads the moment back from the
// record's fbType. Sender and receiver share one steady clock (CLOCK_MONOTONIC is the same in every
// network namespace of the machine). Pure text work, no sockets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class StampedAnswer {
public:
    // The answer of a module whose MAC ends in the three bytes of index.
    explicit StampedAnswer(std::uint32_t index);

    // Writes the moment into the answer's stamp.
    void Stamp(std::int64_t nanoseconds);

    // The datagram, its NUL included.
    [[nodiscard]] std::string_view Datagram() const { return datagram; }

private:
    std::string datagram;
    std::size_t stampAt = 0;
};

// The moment in an fbType text; nothing when the text is no stamp.
[[nodiscard]] std::optional<std::int64_t> ReadStamp(std::string_view fbType);
