// The fixture of the vornctl lab tests: the lab's environment, a directory for files, vorn-sim in the
// first field playing a field file, vornctl run in the station (where the test runs) with its change
// log in the directory (never the user's own), and python3's JSON parser reading vornctl's JSON back.
#pragma once

#include "tests/lab/support/child_process.h"
#include "tests/lab/support/lab_environment.h"
#include "tests/lab/vornctl_process.h"
#include "tests/support/temp_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lab {

// The field files of tests/lab/fields/ named (as "plc_10.field"), one after the other, as one field
// text; a failure for a file that cannot be read.
[[nodiscard]] std::string FieldFiles(std::initializer_list<std::string_view> names);

class VornctlLabTest : public testing::Test {
protected:
    void SetUp() override;

    const LabField& Field() const { return environment.fields[0]; }

    // vorn-sim playing the field text, logging to sim.log; nothing (after a failure) when it did not
    // start.
    std::optional<ChildProcess> StartSim(const std::string& fieldText);

    // StartSim for the rest of the test; a fatal failure when vorn-sim did not start.
    void PlayField(const std::string& fieldText);

    // Where vornctl writes its change log: XDG_STATE_HOME points into the directory.
    [[nodiscard]] std::filesystem::path ChangeLogFile() const;

    // The lines of sim.log.
    [[nodiscard]] std::vector<std::string> SimLog() const;

    // The configure requests vorn-sim received, as its log writes them (passwords as ***).
    [[nodiscard]] std::vector<std::string> ReceivedRequests() const;

    // vornctl run to its end with the input on its standard input.
    [[nodiscard]] ProgramResult Vornctl(const std::vector<std::string>& arguments,
                                        const std::string& input = {});

    // Each module of vornctl's JSON as python3 writes it back (keys in their order, non-ASCII as \u
    // escapes), one per element; a failure when python3 finds no array of objects with the documented
    // keys, or bytes that are not UTF-8.
    [[nodiscard]] std::vector<std::string> ParsedJson(const std::string& json);

    // Any JSON value as python3 writes it back on one line (keys in their order, non-ASCII as \u
    // escapes); a failure, and empty, when python3 cannot read it.
    [[nodiscard]] std::string ReadBackJson(const std::string& json);

    LabEnvironment environment;
    TempDirectory files;
    std::optional<ChildProcess> playing; // what PlayField started
};

} // namespace lab
