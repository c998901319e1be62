/*
 * Holds the technology window's parts and the handlers that redraw them. Beyond the Refs its only
 * state is whether the coin handler was added; levels, experience and coins are not cached, so a
 * refresh has to read them anew. The Refs stay empty until InitFixedObjects has looked the parts
 * up.
 */
#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "ui/BaseView.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
}  // namespace Engine

namespace Zel::Guild::View {

// The guild's technology: guild level and experience, the technology's experience bonus and level reward,
// the member's guild coins and the skill list ("ui/guild/guild_tech_view").
class GuildTechView final : public UI::BaseView {
    ZEL_COMPONENT(GuildTechView)
public:
    static constexpr const char* PATH = "ui/guild/guild_tech_view";

    void RefreshTechLvExp();
    void RefreshMyGuildCoin();
    void SetBaseResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void InitSkills();
    void RefreshUnlockedSkill(uint32_t skillId);
    void RefreshSkillLevel(uint32_t skillId);
    void ReceivedTechReward();
    void ClickGetTechReward();
    void ClickOpenRule();

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    void LeftGuildProcess();
    void CloneSkillIcon(uint8_t skillId, int32_t level);
    // True once RegisterDelegates found a GameProxy and added the coin handler; while false,
    // UnregisterDelegates leaves GameProxy alone.
    bool _resHooked = false;
    Engine::Ref<Engine::UILabel> lbTitle, lbCurrentTechLv, lbTechExp, lbExpBonus, lbReceiveBonusWord,
        lbRewardName;
    Engine::Ref<Engine::UISprite> spGuildIcon, spReward;
    Engine::Ref<Engine::SceneObject> goRewardEffect;
    Engine::Ref<Engine::UIProgressBar> progressBarExp;
    Engine::Ref<Engine::UILabel> lbCurrentGuildCoinWord, lbCurrentGuildCoinValue;
    // The pattern CloneSkillIcon copies for each row; a copy is filled only if it carries a
    // GuildTechItemTemplate.
    Engine::Ref<Engine::SceneObject> templateTechItem;
    Engine::Ref<Engine::UIScrollView> svTechItems;
    Engine::Ref<Engine::UIGrid> gdTechItems;
};

}  // namespace Zel::Guild::View
