// A directory of its own under $TMPDIR (or /tmp) for a test's files, removed with everything in it
// when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lab {

class TempDirectory {
public:
    TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory();

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }

    // Writes text to a file in the directory and returns its path.
    [[nodiscard]] std::string Write(std::string_view name, std::string_view text) const;

    [[nodiscard]] std::string Read(std::string_view name) const;

private:
    std::filesystem::path path;
};

} // namespace lab
