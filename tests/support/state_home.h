// XDG_STATE_HOME, where the program keeps its change log, pointed at a folder of the test's own while
// the object lives, then put back as it was (the run's own folder, which the tests' main sets).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

class StateHome {
public:
    explicit StateHome(const std::filesystem::path& folder) {
        if (const char* value = std::getenv("XDG_STATE_HOME")) {
            saved = value;
        }
        EXPECT_EQ(::setenv("XDG_STATE_HOME", folder.c_str(), 1), 0);
    }
    StateHome(const StateHome&) = delete;
    StateHome& operator=(const StateHome&) = delete;
    ~StateHome() {
        if (saved) {
            ::setenv("XDG_STATE_HOME", saved->c_str(), 1);
        } else {
            ::unsetenv("XDG_STATE_HOME");
        }
    }

private:
    std::optional<std::string> saved;
};
