// The local runs' launcher: a command's output and status come back, and one that hangs is stopped with the
// output it gave so far, so a stuck run fails with something to read instead of hitting the test's limit.
#include <gtest/gtest.h>

#include "tests/support/LocalClient.h"

namespace {

using TestSupport::RunCommandWithDeadline;

TEST(LocalClientLauncher, ReturnsTheOutputOfBothStreamsAndTheExitStatus) {
    const TestSupport::ClientRun run = RunCommandWithDeadline("echo out; echo err >&2; exit 3", 60);
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.out.find("out\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("err\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("did not end"), std::string::npos) << run.out;
}

TEST(LocalClientLauncher, ARunPastItsDeadlineIsStoppedWithWhatItPrinted) {
    // The trap ignores the polite stop, so the launcher has to go on to SIGKILL.
    const TestSupport::ClientRun run =
        RunCommandWithDeadline("trap '' TERM; echo started; sleep 60; echo finished", 1, 1);
    EXPECT_NE(run.out.find("started"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("did not end within 1 s"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("finished"), std::string::npos) << run.out;
    EXPECT_NE(run.status, 0);
}

}  // namespace
