// CVFXGetModuleName: the file name of a module of this process. The module is named by any address
// inside it (one of its functions, say); none means the program's own executable. Only this process's
// modules can be named. Keeps no state; any thread.
#pragma once

#include <optional>
#include <string>
#include <sys/types.h>

class CVFXGetModuleName {
public:
    // text becomes the module's full path; false, with text empty, when it cannot be had. An absent
    // process is the current one.
    [[nodiscard]] bool Get(std::string& text, std::optional<pid_t> process = std::nullopt,
                           const void* module = nullptr) const;
};
