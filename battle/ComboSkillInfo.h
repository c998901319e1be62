#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "hero/model/ComboSkillData.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}
namespace Zel::Battle::Model {
class BattleSoldierInfo;
}

namespace Zel::Battle::Controller {

// One combination skill a side can release: its row, the soldiers that release it (in the row's hero order),
// the skill level and its release priority.
class ComboSkillInfo {
public:
    using SoldierInstance = Soldier::SoldierInstance;

    std::shared_ptr<const Hero::Model::ComboSkillData> data;
    std::vector<Engine::Ref<SoldierInstance>> senderSoldierList;
    uint16_t level = 0;

    // The mean of the senders' hero priorities; computed on first use.
    uint64_t ActionPriority();
    void UpdateActionPriority();
    bool HasSender(const SoldierInstance* soldier) const;
    // Senders still alive in the scene (destroyed bodies read as gone).
    std::vector<SoldierInstance*> Senders() const;
    // The character of the first sender (whose player the combination belongs to); 0 without senders.
    uint64_t GetComboSkillPlayerCharId() const;

    // A soldier's ultimate priority: its hero's power times the hero row's gradeVal; 0 without a hero record.
    // The battle's hero record carries no power: the power is the player's own hero of that id, so enemy
    // heroes and monsters count 0.
    static uint64_t GetHeroActionPriority(const Model::BattleSoldierInfo* info);

private:
    std::optional<uint64_t> _actionPriority;
};

}  // namespace Zel::Battle::Controller
