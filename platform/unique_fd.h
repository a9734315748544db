// Owns one file descriptor and closes it when it goes; moving hands the descriptor over. An empty
// holder (-1) stands for a descriptor that could not be opened.
#pragma once

#include <unistd.h>

#include <utility>

namespace platform {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        if (this != &other) {
            Reset(std::exchange(other.fd, -1));
        }
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd() { Reset(); }

    [[nodiscard]] int Get() const { return fd; }
    // Hands the descriptor to the caller, who closes it (and can see whether closing failed).
    [[nodiscard]] int Release() { return std::exchange(fd, -1); }
    explicit operator bool() const { return fd >= 0; }

    void Reset(int replacement = -1) {
        if (fd >= 0) {
            ::close(fd);
        }
        fd = replacement;
    }

private:
    int fd = -1;
};

} // namespace platform
