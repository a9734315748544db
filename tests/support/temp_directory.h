// A fresh directory under the system's temporary directory for one test, removed with everything in it
// when the object goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

    // Writes bytes, or a text, to a file of this name in the directory and returns its full path.
    [[nodiscard]] std::string Write(std::string_view name, std::span<const std::uint8_t> bytes) const;
    [[nodiscard]] std::string Write(std::string_view name, std::string_view text) const;

    // The whole content of a file of this name in the directory; empty when there is none.
    [[nodiscard]] std::string Read(std::string_view name) const;

private:
    std::filesystem::path path;
};
