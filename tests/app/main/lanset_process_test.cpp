// The lanset program as a calling program meets it: started as a process with the offscreen platform,
// the user played by the UI driver (LD_PRELOAD), and a fake engine copied beside a copy of the program,
// where the program looks for its engine first.
#include "app/main/help_text.h"
#include "tests/app/main/udp_listener.h"
#include "tests/support/temp_directory.h"

#include "platform/version_resource/version_resource.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Result of one run. An exitStatus of -1 means that the program crashed or had to be killed, which
// keeps it apart from the 0, 1 and 2 that the tests expect.
struct ProcessRun {
    int exitStatus = -1;
    std::string driverReport; // standard output: what the driver saw
    std::string errors;       // standard error
};

class LansetProcessTest : public testing::Test {
protected:
    // Each test gets its own copy of the program in its own folder, so the engine placed beside it
    // cannot affect another test. A failed assertion here keeps the test body from running.
    void SetUp() override {
        ASSERT_FALSE(folder.Path().empty());
        fs::copy_file(LANSET_EXECUTABLE, folder.Path() / "lanset");
        ASSERT_NE(listener.Port(), 0);
    }

    // The fake has to take the name libvorn.so, whatever its own file is called. Call this once
    // per test: copy_file reports an error when the target already exists.
    void PlaceEngine(const char* fakeEngine) const {
        fs::copy_file(fakeEngine, folder.Path() / "libvorn.so");
    }

    // Starts the copied program with the inherited environment plus the test's changes and blocks
    // until it ends. The plan reaches the driver through LANSET_TEST_DRIVER, and whatever the
    // driver saw comes back on standard output. After a timeout the result keeps its defaults, so
    // status checks fail as well.
    ProcessRun Run(const QString& plan, const QStringList& arguments,
                   const QString& platform = QStringLiteral("offscreen")) const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        // A platform that needs a display finds none.
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("LD_PRELOAD", LANSET_UI_DRIVER);
        environment.insert("LANSET_TEST_DRIVER", plan);
        // Sanitizer builds: the driver comes before the sanitizer's runtime in the load order.
        const QString asan = environment.value("ASAN_OPTIONS");
        // Options that are already set are kept and the new one follows after a colon:
        // "detect_leaks=0" becomes "detect_leaks=0:verify_asan_link_order=0".
        environment.insert("ASAN_OPTIONS", (asan.isEmpty() ? "" : asan + ":") + "verify_asan_link_order=0");
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromStdString((folder.Path() / "lanset").string()), arguments);
        ProcessRun run;
        if (!process.waitForFinished(60000)) {
            // The second wait lets the killed process really end before the QProcess object is
            // destroyed.
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << "lanset did not end";
            return run;
        }
        // exitCode() means something only after a normal exit, so a crash is turned into -1.
        run.exitStatus = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        run.driverReport = process.readAllStandardOutput().toStdString();
        run.errors = process.readAllStandardError().toStdString();
        return run;
    }

    QStringList Picker() const { return {"SOCKETCOMM", QString::number(listener.Port())}; }

    // The marker is sent after the program has ended, so a datagram from the program would already
    // be queued and be received in its place. Receive an expected hand-off first, or this returns
    // false.
    bool NothingSent() const {
        listener.SendMarker("marker");
        return listener.Receive() == "marker";
    }

    TempDirectory folder; // a copy of the program and its engine
    UdpListener listener;
};

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(LansetProcessTest, PickerSendsTheSelectedModuleAndEndsWithSuccess) {
    PlaceEngine(FAKE_ENGINE_RECORDING);
    const ProcessRun run = Run("select", Picker());
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    // The driver writes one line per event, its parts separated by tabs. The last part here is the
    // caption of the ending button: "OK" in picker mode, "Exit" in normal mode.
    EXPECT_TRUE(Contains(run.driverReport, "window\tLanset\tOK\n")) << run.driverReport;
    const std::optional<std::string> datagram = listener.Receive();
    EXPECT_EQ(datagram,
              "<SELECTED_IP>10.1.2.3</SELECTED_IP>\n<SELECTED_MAC>00-0A-1B-2C-3D-4E</SELECTED_MAC>");
    // value_or keeps this line valid when no datagram came, since the expectation above does not
    // stop the test.
    EXPECT_EQ(datagram.value_or("").size(), 82u);
    EXPECT_TRUE(NothingSent()) << "one datagram only";
}

TEST_F(LansetProcessTest, PickerWithNothingSelectedSends57Bytes) {
    PlaceEngine(FAKE_ENGINE_RECORDING);
    const ProcessRun run = Run("ok", Picker());
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(listener.Receive(), "<SELECTED_IP></SELECTED_IP>\n<SELECTED_MAC></SELECTED_MAC>");
}

TEST_F(LansetProcessTest, PickerClosedByItsCloseBoxSends57Bytes) {
    PlaceEngine(FAKE_ENGINE_RECORDING);
    const ProcessRun run = Run("close", Picker());
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(listener.Receive().value_or("").size(), 57u);
}

struct RefusedEngineCase {
    const char* name;
    const char* engine;
    std::string box; // the one message box, as the driver reports it
    friend void PrintTo(const RefusedEngineCase& row, std::ostream* os) { *os << row.name; }
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from LansetProcessTest.
class LansetRefusedEngineTest : public LansetProcessTest,
                                public testing::WithParamInterface<RefusedEngineCase> {};

TEST_P(LansetRefusedEngineTest, SendsNothingAndEndsWithFailure) {
    PlaceEngine(GetParam().engine);
    const ProcessRun run = Run("select", Picker());
    EXPECT_EQ(run.exitStatus, 1);
    // Comparing the whole report, not a part of it, also shows that the driver saw no window and
    // no second box.
    EXPECT_EQ(run.driverReport, GetParam().box);
    EXPECT_TRUE(NothingSent());
}

INSTANTIATE_TEST_SUITE_P(
    Engines, LansetRefusedEngineTest,
    testing::ValuesIn(std::vector<RefusedEngineCase>{
        {"OfAnotherVersion", FAKE_ENGINE_1_4_0_0, "box\tWarning\tIncorrect DLL version\n"},
        {"ThatCannotBeBound", FAKE_ENGINE_NO_DLLGETVERSION, "box\tError\tError loading VORN dll\n"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Status 2 stands for a bad argument, apart from the 1 of a refused engine. A usable engine is in
// place, so the port alone is the cause.
TEST_F(LansetProcessTest, APickerPortOutOfRangeIsRefusedWithoutAWindow) {
    PlaceEngine(FAKE_ENGINE_RECORDING);
    const ProcessRun run = Run("ok", {"SOCKETCOMM", "70000"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.driverReport, "") << "no window, no message box";
    const std::string message = "lanset: SOCKETCOMM port '70000' is outside 1 to 65535\n";
    // Only the end is compared, so other output on standard error before the message does not
    // matter.
    EXPECT_TRUE(run.errors.ends_with(message)) << run.errors;
}

TEST_F(LansetProcessTest, APickerPortThatIsNoNumberIsRefusedWithoutAWindow) {
    PlaceEngine(FAKE_ENGINE_RECORDING);
    // The text begins with digits, so this row fails if the program converts the leading 12 and
    // ignores the rest.
    const ProcessRun run = Run("ok", {"SOCKETCOMM", "12x"});
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_EQ(run.driverReport, "") << "no window, no message box";
    EXPECT_TRUE(run.errors.ends_with("lanset: SOCKETCOMM port '12x' is not a number\n")) << run.errors;
    EXPECT_TRUE(NothingSent());
}

struct InformationCase {
    const char* name;
    QStringList arguments;
    std::string out;
    friend void PrintTo(const InformationCase& row, std::ostream* os) { *os << row.name; }
};

class LansetInformationTest : public LansetProcessTest,
                              public testing::WithParamInterface<InformationCase> {};

// Under a platform that needs a display and has none, the program would end at once if it opened a
// window, so a clean exit shows that it opened none.
TEST_P(LansetInformationTest, PrintsWithoutAWindowAndEndsWithSuccess) {
    PlaceEngine(FAKE_ENGINE_RECORDING);
    // Overrides the offscreen default. Run has removed DISPLAY and WAYLAND_DISPLAY, so xcb finds
    // nothing to connect to.
    const ProcessRun run = Run("select", GetParam().arguments, "xcb");
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_EQ(run.driverReport, GetParam().out);
    EXPECT_EQ(run.errors, "");
}

// ShortHelpWithMore shows that a help argument in first place wins over a picker request that
// follows it.
INSTANTIATE_TEST_SUITE_P(
    Arguments, LansetInformationTest,
    testing::ValuesIn(std::vector<InformationCase>{
        {"Help", {"--help"}, std::string(HelpText())},
        {"ShortHelpWithMore", {"-h", "SOCKETCOMM", "5000"}, std::string(HelpText())},
        {"Version", {"--version"}, "lanset (Lanset) Version: 1.6.1.1\nCopyright (C) 2002-2009 Tervo\n"},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// An argument that is not recognized is not an error: the window opens with "Exit", as it does
// without arguments.
TEST_F(LansetProcessTest, AnUnknownFirstArgumentRunsTheNormalMode) {
    PlaceEngine(FAKE_ENGINE_RECORDING);
    const ProcessRun run = Run("select", {"--verbose"});
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_TRUE(Contains(run.driverReport, "window\tLanset\tExit\n")) << run.driverReport;
}

TEST_F(LansetProcessTest, ANormalRunEndsWithSuccess) {
    PlaceEngine(FAKE_ENGINE_RECORDING);
    const ProcessRun run = Run("select", {});
    EXPECT_EQ(run.exitStatus, 0) << run.errors;
    EXPECT_TRUE(Contains(run.driverReport, "window\tLanset\tExit\n")) << run.driverReport;
}

TEST(LansetExecutable, CarriesTheProgramsVersionResource) {
    const std::optional<std::vector<std::uint8_t>> block = platform::LoadVersionBlock(LANSET_EXECUTABLE);
    ASSERT_TRUE(block);
    EXPECT_EQ(platform::QueryVersionString(*block, "\\StringFileInfo\\040904b0\\ProductVersion"),
              "1, 6, 1, 1");
}

} // namespace
