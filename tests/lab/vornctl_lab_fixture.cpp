/*
 * Runs vorn-sim, vornctl and python3 for a lab test and turns what they leave behind into values
 * it can compare. SetUp must come first: it fills environment, which StartSim needs for the
 * namespace, and points XDG_STATE_HOME into the directory where ChangeLogFile looks. StartSim
 * passes the field text through a file and names sim.log as the log, which SimLog splits into
 * lines and ReceivedRequests filters. vornctl's JSON goes through a python3 script, so a separate
 * parser judges it.
 */
#include "tests/lab/vornctl_lab_fixture.h"

#include "tests/lab/support/vorn_sim_process.h"
#include "tests/support/wait_until.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace lab {

namespace {

using namespace std::chrono_literals;

using vorn::test::kPatience;

// Reads standard input as strict UTF-8 and prints each module on a line of its own.
constexpr const char* kJsonReader = R"(
import json, sys
keys = ["ip", "subnetMask", "gateway", "dhcp", "moduleVersion", "fbType", "mac", "hostName",
        "passwordProtection", "protocolVersion", "dns1", "dns2", "warnings"]
switches = ["dhcp", "passwordProtection"]
modules = json.loads(sys.stdin.buffer.read().decode("utf-8"))
if not isinstance(modules, list):
    sys.exit("not an array")
for module in modules:
    if not isinstance(module, dict) or list(module) != keys:
        sys.exit("not the documented keys: %r" % (module,))
    for key, value in module.items():
        if key == "warnings":
            fits = isinstance(value, list) and all(isinstance(token, str) for token in value)
        elif key in switches:
            fits = value is None or isinstance(value, bool)
        else:
            fits = value is None or isinstance(value, str)
        if not fits:
            sys.exit("%s is not of its documented kind: %r" % (key, module))
    print(json.dumps(module, ensure_ascii=True))
)";

// No shape is checked here: bad JSON or bad UTF-8 raises in python3, which then ends with a
// nonzero status, and ReadBackJson looks for that.
constexpr const char* kAnyJsonReader =
    "import json, sys\nprint(json.dumps(json.loads(sys.stdin.buffer.read().decode('utf-8')), "
    "ensure_ascii=True))\n";

} // namespace

std::string FieldFiles(std::initializer_list<std::string_view> names) {
    std::string text;
    for (const std::string_view name : names) {
        const std::string path = std::string(LAB_FIELDS_DIR) + "/" + std::string(name);
        std::ifstream file(path, std::ios::binary);
        std::ostringstream contents;
        contents << file.rdbuf();
        // A failed open marks file itself. An empty file sets only the fail bit of contents, so it
        // passes here and adds nothing.
        if (!file) {
            ADD_FAILURE() << path << " cannot be read";
        }
        text += contents.str();
    }
    return text;
}

void VornctlLabTest::SetUp() {
    const std::optional<LabEnvironment> read = ReadLabEnvironment();
    ASSERT_TRUE(read) << "run through scripts/lab";
    environment = *read;
    // With an empty path the next step would set XDG_STATE_HOME to the relative path "state".
    ASSERT_FALSE(files.Path().empty());
    // Every vornctl the test runs inherits it.
    ASSERT_EQ(::setenv("XDG_STATE_HOME", (files.Path() / "state").c_str(), 1), 0);
}

std::filesystem::path VornctlLabTest::ChangeLogFile() const {
    return files.Path() / "state" / "lanset" / "changes.csv";
}

std::optional<ChildProcess> VornctlLabTest::StartSim(const std::string& fieldText) {
    return StartVornSim(
        Field().namespaceName,
        {"--field", files.Write("field.txt", fieldText), "--log", (files.Path() / "sim.log").string()},
        kPatience);
}

void VornctlLabTest::PlayField(const std::string& fieldText) {
    std::optional<ChildProcess> started = StartSim(fieldText);
    ASSERT_TRUE(started);
    // Moved into the fixture because started ends with this call; playing holds the process until
    // the fixture goes or another PlayField replaces it.
    playing.emplace(std::move(*started));
}

std::vector<std::string> VornctlLabTest::ReceivedRequests() const {
    std::vector<std::string> requests;
    for (const std::string& line : SimLog()) {
        const std::size_t start = line.find("\"Configure: ");
        if (line.find(" recv ") != std::string::npos && start != std::string::npos) {
            // start is at the opening quote and the text ends before a backslash, a zero and a
            // quote, written out as characters. With the quote at 30 and that ending at 60, 29
            // characters are taken from 31. Without the ending the rest of the line is taken.
            requests.push_back(line.substr(start + 1, line.find("\\0\"", start) - start - 1));
        }
    }
    return requests;
}

std::vector<std::string> VornctlLabTest::SimLog() const {
    std::istringstream text(files.Read("sim.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line);
    }
    return lines;
}

ProgramResult VornctlLabTest::Vornctl(const std::vector<std::string>& arguments, const std::string& input) {
    std::optional<ProgramResult> result = RunProgram(VornctlPath(), arguments, input);
    // A nonzero exit status is not a failure here, so tests can expect one. The empty result
    // returned below has status -1, which no exit status equals.
    if (!result) {
        ADD_FAILURE() << "vornctl did not run to its end";
        return {};
    }
    return *result;
}

std::vector<std::string> VornctlLabTest::ParsedJson(const std::string& json) {
    const std::optional<ProgramResult> result = RunProgram(PYTHON3_PATH, {"-c", kJsonReader}, json);
    // The script's sys.exit with a text prints it to standard error and ends with status 1, so err
    // holds the reason.
    if (!result || result->status != 0) {
        ADD_FAILURE() << "python3 did not read the JSON back: " << (result ? result->err : "") << "\n"
                      << json;
        return {};
    }
    std::istringstream text(result->out);
    std::vector<std::string> modules;
    for (std::string line; std::getline(text, line);) {
        modules.push_back(line);
    }
    return modules;
}

std::string VornctlLabTest::ReadBackJson(const std::string& json) {
    const std::optional<ProgramResult> result = RunProgram(PYTHON3_PATH, {"-c", kAnyJsonReader}, json);
    if (!result || result->status != 0) {
        ADD_FAILURE() << "python3 did not read the JSON back: " << (result ? result->err : "") << "\n"
                      << json;
        return {};
    }
    // Drops the newline that print adds: in "[]\n" the last other character is at 1, so 2
    // characters stay. With no such character npos + 1 wraps to 0 and the result is empty.
    return result->out.substr(0, result->out.find_last_not_of('\n') + 1);
}

} // namespace lab
