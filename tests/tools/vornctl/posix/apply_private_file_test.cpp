/*
 * Runs the apply command with a passwords file that its group and others may read, and expects a
 * usage error that names the file, its mode and the remedy.
 */
#include "tests/tools/vornctl/apply_command_fixture.h"

#include <sys/stat.h>

#include <string>

namespace vornctl {
namespace {

TEST_F(ApplyCommandTest, APasswordsFileOthersMayReadIsRefusedBeforeTheEngine) {
    Plan("mac,ip\n02-00-00-00-00-01,198.18.1.1\n");
    command.passwordsFile = (directory / "passwords").string();
    std::ofstream(command.passwordsFile) << "02-00-00-00-00-01 one_1\n";
    // Set outright, since the mode of a new file depends on the umask.
    ASSERT_EQ(::chmod(command.passwordsFile.c_str(), 0644), 0);
    EXPECT_EQ(Run(), ExitStatus::UsageError);
    const std::string name = "'" + command.passwordsFile + "'";
    EXPECT_EQ(err.str(),
              "vornctl: the passwords file " + name +
                  " may be read by its group or by others (mode 0644): make it private first, as with "
                  "chmod 600 " +
                  name + "\n");
    // No call at all: the refusal comes before anything is sent.
    EXPECT_TRUE(engine.fake.Calls().empty());
}

} // namespace
} // namespace vornctl
