// CVFXVersionInfo: reads a file's version resource into a CVFXVersionRes, with the string table of the
// language and code page given at construction and no other (the file's translation list is not
// consulted). For its lifetime the calling thread runs under the language's locale when that is
// installed; the destructor gives the thread back the locale it had. Create, use and destroy it on one
// thread, and destroy readers in the reverse order of their creation.
#pragma once

#include "core/version/cvfx_version_res.h"

#include "platform/thread_locale.h"
#include "platform/version_resource/version_resource.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class CVFXVersionInfo {
public:
    CVFXVersionInfo(std::uint32_t codePage, std::uint16_t language);
    virtual ~CVFXVersionInfo();
    CVFXVersionInfo(const CVFXVersionInfo&) = delete;
    CVFXVersionInfo& operator=(const CVFXVersionInfo&) = delete;

    // Fills record from the file; an empty name, or one of blanks only, reads the own executable. False,
    // with record reset, when there is no such file or it has no version block with a fixed part. A
    // missing string only leaves its field empty.
    [[nodiscard]] bool Read(CVFXVersionRes& record, std::string_view fileName = {});

    // Copies the value of key in this reader's string table into buffer, cut to buffer.size() - 1
    // bytes at a character boundary and NUL-terminated; buffer is zeroed first. False when the key has
    // no text.
    [[nodiscard]] bool QueryString(std::span<const std::uint8_t> block, std::string_view key,
                                   std::span<char> buffer) const;

    // Size of the file's version block in bytes, 0 when it has none.
    [[nodiscard]] std::uint32_t GetInfoSize(const std::string& path) const;
    // Loads the file's block into buffer, as much of it as fits.
    [[nodiscard]] bool GetInfo(const std::string& path, std::span<std::uint8_t> buffer) const;
    // A zeroed block from new[], to be handed to a CVFXPointer at once; null when size is 0 or there is
    // no memory.
    [[nodiscard]] std::uint8_t* AllocateBlock(std::uint32_t size) const;

private:
    std::uint16_t language = 0;
    std::uint32_t codePage = 0;
    platform::ThreadLocale savedLocale;
    platform::ThreadLocale locale;
};
