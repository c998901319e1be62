#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Guild::Model {
class GuildSkillData;
}

namespace Zel::Guild::View {

// One skill row of the technology screen: the member's level and bonus, the cost of the next step (guild
// coins) or, while the guild has not unlocked it, the unlock price (guild experience).
class GuildTechItemTemplate final : public Engine::Component {
    ZEL_COMPONENT(GuildTechItemTemplate)
public:
    void SetData(uint8_t skillId, int32_t level);
    void RefreshUnlockStatus();
    void RefreshSkillLevel();
    void ClickSkill();

    uint8_t SkillId() const { return _skillId; }

protected:
    void Awake() override;

private:
    // A row is filled before it first wakes: it finds its parts on first use.
    void Bind();
    void ShowLock(bool unlocked);
    void ShowLevel(uint32_t level);

    bool m_bound = false;
    Engine::Ref<Engine::UILabel> lbSkillName, lbLevel, lbAddProp, lbLvUpCost;
    Engine::Ref<Engine::UISprite> spSkillIcon, spCoinIcon;
    Engine::Ref<Engine::SceneObject> goGuildSkillNotUnlocked;

    uint8_t _skillId = 0;
    std::shared_ptr<const Model::GuildSkillData> _data;
    std::shared_ptr<const Model::GuildSkillData> _nextData;
};

}  // namespace Zel::Guild::View
