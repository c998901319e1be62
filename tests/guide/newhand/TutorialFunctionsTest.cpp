// The tutorial unit's interface: registering and unregistering run the unit's own step operations, finishing
// does nothing of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "guide/newhand/TutorialFunctions.h"

namespace {

using Zel::NewHand::Model::ITutorialOperation;

struct RecordingUnit final : ITutorialOperation {
    std::vector<std::string> calls;
    void RegisterStep() override { calls.push_back("register"); }
    void UnRegisterStep() override { calls.push_back("unregister"); }
};

TEST(ITutorialOperation, RegisteringAndUnregisteringRunTheUnitsStepOperations) {
    RecordingUnit unit;
    ITutorialOperation& op = unit;
    op.Register();
    op.UnRegister();
    op.Register();
    op.OnFinish();
    EXPECT_EQ(unit.calls, (std::vector<std::string>{"register", "unregister", "register"}));
}

}  // namespace
