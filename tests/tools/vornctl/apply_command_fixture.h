// The apply command's tests: a plan file and a passwords file in a temporary directory, the fake
// engine bound as vornctl binds its engine, standard input from a pipe.
#pragma once

#include "tools/vornctl/apply_command.h"

#include "tests/core/modules/scan_record.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/vornctl/bound_fake_engine.h"
#include "tests/tools/vornctl/input_pipe.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace vornctl {

using std::chrono::milliseconds;

// A module at 198.18.0.<last>, DHCP off, named m_<last>; protected when asked.
inline VORN_ModuleScanResponseType Module(std::uint8_t last, bool isProtected = false) {
    VORN_ModuleScanResponseType record = RecordBuilder()
                                             .Ip(Address(198, 18, 0, last))
                                             .SubnetMask(Address(255, 254, 0, 0))
                                             .Gateway(Address(198, 19, 255, 254))
                                             .Dhcp(0)
                                             .Mac({0x02, 0, 0, 0, 0, last})
                                             .Build();
    SetHostName(record, "m_" + std::to_string(last));
    SetPasswordEnabled(record, isProtected ? 1 : 0);
    return record;
}

// The module as a read-back shows it after its move to 198.18.1.<to>: same MAC and host name, new
// address, protection off.
inline VORN_ModuleScanResponseType Moved(std::uint8_t last, std::uint8_t to) {
    VORN_ModuleScanResponseType record = Module(last);
    record.ip = Address(198, 18, 1, to);
    return record;
}

// A test writes its plan, queues the answers, calls Run and then looks at the status, at out and
// err, and at the requests the fake engine received.
class ApplyCommandTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.IsBound());
        directory = temporary.Path();
        command.kind = CommandKind::Apply;
        command.planFile = (directory / "plan.csv").string();
        // Without waits the tests are quick; this is also the "within 0 s" in the expected
        // messages.
        command.wait = milliseconds{0};
        command.confirmWait = milliseconds{0};
        engine.fake.ReactToConfigures({}, {}, {VORN_NOTIFY_RECONFIGURED});
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before Run reads it.
    void Plan(const std::string& text) { std::ofstream(command.planFile) << text; }

    // Answers to the first scan, then to each read-back in turn.
    void Answers(const std::vector<std::vector<VORN_ModuleScanResponseType>>& batches) const {
        for (const std::vector<VORN_ModuleScanResponseType>& batch : batches) {
            engine.fake.AnswerNextScan(batch);
        }
    }

    ExitStatus Run(const std::function<StopSignal()>& stopRequested = {}, const std::string& input = {}) {
        const InputPipe standardInput(input);
        if (!standardInput.ok) {
            // ASSERT_ macros need a void function. The recorded failure also fails a test that
            // expects UsageError.
            ADD_FAILURE() << "no pipe";
            return ExitStatus::UsageError;
        }
        // The plan and the passwords are read before the engine is used, so bad input ends the run
        // without a scan.
        if (!inputs.Read(command, standardInput.readEnd, STDERR_FILENO, err)) {
            return ExitStatus::UsageError;
        }
        const platform::StationInterfacesReading station{std::vector<platform::StationInterface>{}, ""};
        return RunApplyCommand(engine.Engine(), command, inputs, station, stopRequested, ProgressStyle::Lines,
                               changeLog, out, err);
    }

    std::vector<std::string> RequestedIps() const {
        std::vector<std::string> ips;
        for (const VORN_ConfigureRequestType& request : engine.fake.ConfigureRequests()) {
            ips.push_back(std::to_string(request.ip & 0xFF) + "/" + request.password);
        }
        return ips;
    }

    BoundFakeEngine engine;
    TempDirectory temporary;
    std::filesystem::path directory;
    // Uses temporary while the members are being built, so it must stay declared after it;
    // directory is still empty then and is set in SetUp.
    ChangeLog changeLog{{temporary.Path() / "changes.csv", {}}};
    VornctlCommand command;
    ApplyInputs inputs;
    std::ostringstream out;
    std::ostringstream err;
};

} // namespace vornctl
