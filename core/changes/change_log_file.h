// The change log's file as the system keeps it. Lines are appended whole even when several programs
// append at once: the file is opened for appending only and each line goes in one write. A new file
// comes into being with its heading line already in it (written beside it, then linked or moved into
// place without replacing), so the heading is first whoever appends at that moment. Folders are made
// as needed, on Linux for their owner only. Reasons are the system's words, as in "Permission denied".
// Any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Nothing when the line is in the file; otherwise the reason.
[[nodiscard]] std::optional<std::string> AppendChangeLine(const std::filesystem::path& file,
                                                          std::string_view line);

struct ChangeLogText {
    enum class State { Read, Missing, Unreadable };
    State state = State::Read;
    std::string text;   // Read: the whole file
    std::string reason; // Unreadable: why
};

[[nodiscard]] ChangeLogText ReadChangeLogFile(const std::filesystem::path& file);
