// A fresh directory under the system's temporary directory for one test, removed with everything in it
// when the object goes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

    // Writes bytes to a file of this name in the directory and returns its full path.
    [[nodiscard]] std::string Write(const std::string& name, std::span<const std::uint8_t> bytes) const;

private:
    std::filesystem::path path;
};
