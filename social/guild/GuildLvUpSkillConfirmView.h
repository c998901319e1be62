#pragma once

#include <cstdint>

#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Guild::View {

// The member's next level of an unlocked guild skill: the bonus now and after, and the coin price
// ("ui/guild/guild_lvup_skill_confirm_view").
class GuildLvUpSkillConfirmView final : public UI::BaseView {
    ZEL_COMPONENT(GuildLvUpSkillConfirmView)
public:
    static constexpr const char* PATH = "ui/guild/guild_lvup_skill_confirm_view";

    void SetData(uint32_t skillId, uint32_t mySkillLv);
    void ClickConfirm();
    uint8_t SkillId() const { return _skillId; }

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void OnLeave();
    Engine::UILabel* lbConfirm = nullptr;
    Engine::UILabel* lbCurrentLevel = nullptr;
    Engine::UILabel* lbCurrentProps = nullptr;
    Engine::UILabel* lbNextLevel = nullptr;
    Engine::UILabel* lbNextProps = nullptr;
    Engine::UILabel* lbAmount = nullptr;
    Engine::SceneObject* btnLevelUp = nullptr;
    Engine::SceneObject* lbMaxLevelHint = nullptr;
    uint8_t _skillId = 0;
};

}  // namespace Zel::Guild::View
