#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Zel::MainUI {

// The god rank's task progress as the main screen counts it between the server's reports: spendings, power
// rises and recharges add to a rank type's value, and the dot lights once the next task's target is reached.
// The god lists own these records (they sit above the main screen) and install them with Install when they
// load; until then the main screen counts nothing.
class IGodRankTasks {
public:
    // One rank type's record: the progress and the targets of the tasks not compared yet, in task order.
    struct Record {
        uint32_t TaskValue = 0;
        std::vector<uint32_t> NotCompareTaskTargets;
    };

    virtual ~IGodRankTasks() = default;
    virtual bool IsSgowReminder() const = 0;
    virtual bool FirstCompare() const = 0;
    // Null when the rank type has no record.
    virtual Record* GetGodRankInfoByERankType(uint32_t rankType) = 0;
    virtual uint64_t LastPlayerEffect() const = 0;
    virtual void LastPlayerEffect(uint64_t power) = 0;
    virtual uint32_t LastRechargePoint() const = 0;
    virtual void LastRechargePoint(uint32_t points) = 0;
    // Asks for the god lists' state without opening their screen, so that their dot can be shown.
    virtual void SilentFetch() {}

    static void Install(std::shared_ptr<IGodRankTasks> tasks) { Slot() = std::move(tasks); }
    static IGodRankTasks* Get() { return Slot().get(); }

private:
    static std::shared_ptr<IGodRankTasks>& Slot() {
        static thread_local std::shared_ptr<IGodRankTasks> tasks;
        return tasks;
    }
};

}  // namespace Zel::MainUI
