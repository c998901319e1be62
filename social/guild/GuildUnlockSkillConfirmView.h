#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine

namespace Zel::Guild::Model {
class GuildSkillData;
}

namespace Zel::Guild::View {

// The leader's or a deputy's confirmation before the guild unlocks a skill with guild experience
// ("ui/guild/guild_unlock_skill_confirm_view").
class GuildUnlockSkillConfirmView final : public UI::BaseView {
    ZEL_COMPONENT(GuildUnlockSkillConfirmView)
public:
    static constexpr const char* PATH = "ui/guild/guild_unlock_skill_confirm_view";

    // data: the skill's first row.
    void SetData(const Model::GuildSkillData& data);
    void ClickConfirm();
    uint8_t SkillId() const { return _skillId; }

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void LeftGuildProcess();
    uint8_t _skillId = 0;
    Engine::Ref<Engine::UILabel> lbConfirmButton, lbUnlockSkillHint, lbUnlockSkillDesc, lbAmount;
    Engine::Ref<Engine::UISprite> spPriceIcon;
};

}  // namespace Zel::Guild::View
