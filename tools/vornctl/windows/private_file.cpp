#include "tools/vornctl/private_file.h"

#include "core/modules/module_text.h"
#include "tools/vornctl/private_contents.h"

#include "platform/windows/error_text.h"

#include <windows.h>

#include <cstdint>

namespace vornctl {

namespace {

// Closes the file's handle on every way out.
class CFileHandle {
public:
    explicit CFileHandle(HANDLE handle) : handle(handle) {}
    CFileHandle(const CFileHandle&) = delete;
    CFileHandle& operator=(const CFileHandle&) = delete;
    ~CFileHandle() {
        if (handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle);
        }
    }
    [[nodiscard]] HANDLE Get() const { return handle; }

private:
    HANDLE handle;
};

} // namespace

// Windows keeps who may read a file in its access control list, not in mode bits; a file in the
// user's profile is the user's alone unless shared on purpose. Those lists are not examined here:
// the file is taken as it is, with the other checks of the Linux build.
std::string ReadPrivateFile(const std::string& path, std::vector<char>& contents) {
    contents.clear();
    const std::string name = "'" + PlainText(path) + "'";
    // A directory cannot be opened as a file at all; it is said to be no file, as on Linux.
    const DWORD attributes = ::GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return name + " is not a regular file";
    }
    const CFileHandle file(::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.Get() == INVALID_HANDLE_VALUE) {
        return name + " cannot be opened: " + platform::ErrorText(::GetLastError());
    }
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK) {
        return name + " is not a regular file";
    }
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file.Get(), &size) == 0) {
        return name + " cannot be examined: " + platform::ErrorText(::GetLastError());
    }
    const auto read = [&file](std::span<char> into, std::string& error) -> std::optional<std::size_t> {
        DWORD got = 0;
        if (::ReadFile(file.Get(), into.data(), static_cast<DWORD>(into.size()), &got, nullptr) == 0) {
            error = platform::ErrorText(::GetLastError());
            return std::nullopt;
        }
        return got;
    };
    return ReadPrivateContents(name, static_cast<std::uintmax_t>(size.QuadPart), read, contents);
}

} // namespace vornctl
