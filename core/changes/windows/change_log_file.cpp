/*
 * Appends lines to the log and reads it whole through the Windows file calls. An append opens the
 * existing file, makes it with its heading and opens it again if it was missing, takes its turn by
 * a file lock, writes once, unlocks and closes. The first step that fails ends the append, and its
 * GetLastError code becomes the reason returned.
 */
#include "core/changes/change_log_file.h"

#include "core/changes/change_line.h"
#include "platform/windows/error_text.h"

#include <windows.h>

#include <random>
#include <utility>

namespace {

// Must run straight after the failing call, before another call can change the thread's last
// error.
std::string SystemReason() {
    return platform::ErrorText(GetLastError());
}

// Sole owner of a file handle, closing it when destroyed. INVALID_HANDLE_VALUE, which CreateFileW
// returns on failure, stands for holding none, so a failed open can be wrapped and then tested.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle(handle) {}
    Handle(Handle&& other) noexcept : handle(std::exchange(other.handle, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&& other) noexcept {
        // The handle held before goes to the other object, whose destructor closes it.
        std::swap(handle, other.handle);
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() {
        if (*this) {
            CloseHandle(handle);
        }
    }
    [[nodiscard]] HANDLE Get() const { return handle; }
    explicit operator bool() const { return handle != INVALID_HANDLE_VALUE; }

    // Closes it, and says whether that worked.
    [[nodiscard]] bool Close() { return CloseHandle(std::exchange(handle, INVALID_HANDLE_VALUE)) != 0; }

private:
    HANDLE handle;
};

std::optional<std::string> MakeFolders(const std::filesystem::path& folder) {
    std::filesystem::path made;
    for (const std::filesystem::path& part : folder) {
        made /= part;
        // C:\Users\a is walked as "C:", "C:\", "C:\Users" and "C:\Users\a"; the first two have no
        // relative part and cannot be created.
        if (!made.has_relative_path()) {
            continue; // the drive and its root
        }
        // A folder that is already there, perhaps made by another program a moment ago, is as good
        // as a new one.
        if (!CreateDirectoryW(made.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            return SystemReason();
        }
    }
    return std::nullopt;
}

// One WriteFile, so that a line never mixes with another program's.
std::optional<std::string> WriteOnce(HANDLE file, std::string_view bytes) {
    DWORD written = 0;
    if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr)) {
        return SystemReason();
    }
    // A short write is reported, not continued, as a second write would be a separate append.
    if (written != bytes.size()) {
        return "only " + std::to_string(written) + " of " + std::to_string(bytes.size()) +
               " bytes were written";
    }
    return std::nullopt;
}

std::optional<std::string> CreateWithHeading(const std::filesystem::path& file) {
    if (const std::optional<std::string> failed = MakeFolders(file.parent_path())) {
        return failed;
    }
    std::random_device randomness;
    // Placed in the log's own folder, so the move is a rename within one volume and the log
    // appears complete with its heading.
    const std::filesystem::path temporary = file.parent_path() / (L"." + file.filename().wstring() + L"." +
                                                                  std::to_wstring(randomness()) + L".tmp");
    // CREATE_NEW fails if the random name is taken, so another program's temporary file is never
    // written into. The share mode 0 keeps others from opening the file until it is closed.
    Handle handle(CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
    if (!handle) {
        return SystemReason();
    }
    std::optional<std::string> failed = WriteOnce(handle.Get(), kChangeLogHeading);
    // Closed even when the write failed, and before the move, which the unshared handle would
    // block. The reason of a failed write is kept over that of the close.
    if (!handle.Close() && !failed) {
        failed = SystemReason();
    }
    // Without MOVEFILE_REPLACE_EXISTING: a log that another program made first stays.
    if (!failed && !MoveFileExW(temporary.c_str(), file.c_str(), 0) &&
        GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS) {
        failed = SystemReason();
    }
    // After a successful move the name is gone and this does nothing; it clears up when the
    // heading could not be written or the move did not happen.
    DeleteFileW(temporary.c_str());
    return failed;
}

// Read access too, as a lock of the file needs it.
Handle OpenForAppending(const std::filesystem::path& file) {
    // FILE_APPEND_DATA without the right to write data elsewhere makes writes go to the end of the
    // file. Sharing everything lets other programs read and append meanwhile, and OPEN_EXISTING
    // leaves a missing file to CreateWithHeading.
    return Handle(CreateFileW(file.c_str(), FILE_APPEND_DATA | GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

// Writers of the log take turns: an append that seeks to the end and then writes (as Wine's does)
// would otherwise let two lines land at one offset. The lock is on a byte far past any end, so it
// stops no reader.
class AppendTurn {
public:
    explicit AppendTurn(HANDLE file) : file(file) {
        // Without LOCKFILE_FAIL_IMMEDIATELY the call waits until the other writers are done. The
        // lock covers one byte.
        taken = LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, 1, 0, &place) != 0;
    }
    AppendTurn(const AppendTurn&) = delete;
    AppendTurn& operator=(const AppendTurn&) = delete;
    ~AppendTurn() {
        if (taken) {
            // Unlocking must name the same offset and length as the lock did.
            UnlockFileEx(file, 0, 1, 0, &place);
        }
    }
    [[nodiscard]] bool Taken() const { return taken; }

private:
    HANDLE file;
    // The two halves make the offset 0x7FFFFFFFFFFFFFFE; Windows allows a lock beyond the end of a
    // file.
    OVERLAPPED place{
        .Internal = 0, .InternalHigh = 0, .Offset = 0xFFFFFFFE, .OffsetHigh = 0x7FFFFFFF, .hEvent = nullptr};
    bool taken = false;
};

// A missing file and a missing folder on the way to it give different codes; CreateWithHeading
// deals with both.
bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

} // namespace

std::optional<std::string> AppendChangeLine(const std::filesystem::path& file, std::string_view line) {
    Handle handle = OpenForAppending(file);
    if (!handle && IsMissing(GetLastError())) {
        if (const std::optional<std::string> failed = CreateWithHeading(file)) {
            return failed;
        }
        // Opens the log now in place, whether this program or another made it.
        handle = OpenForAppending(file);
    }
    if (!handle) {
        return SystemReason();
    }
    {
        // The block ends the turn before the handle is closed, as unlocking needs it open. On a
        // failure the reason is already taken when the destructor unlocks.
        const AppendTurn turn(handle.Get());
        if (!turn.Taken()) {
            return SystemReason();
        }
        if (const std::optional<std::string> failed = WriteOnce(handle.Get(), line)) {
            return failed;
        }
    }
    if (!handle.Close()) {
        return SystemReason();
    }
    return std::nullopt;
}

ChangeLogText ReadChangeLogFile(const std::filesystem::path& file) {
    Handle handle(CreateFileW(file.c_str(), GENERIC_READ,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) {
        if (IsMissing(GetLastError())) {
            return {ChangeLogText::State::Missing, {}, {}};
        }
        return {ChangeLogText::State::Unreadable, {}, SystemReason()};
    }
    ChangeLogText read;
    char buffer[65536];
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(handle.Get(), buffer, sizeof buffer, &count, nullptr)) {
            // A failure part way drops the text already read, so the state Read always means the
            // whole file.
            return {ChangeLogText::State::Unreadable, {}, SystemReason()};
        }
        // At the end of the file ReadFile succeeds with a count of zero.
        if (count == 0) {
            return read;
        }
        read.text.append(buffer, count);
    }
}
