/*
 * Declares the boss detail screen and the share prompt, both views driven by the BaseView hooks
 * they override. InitFixedObjects finds the widgets, RegisterDelegates and UnregisterDelegates
 * pair up around the resource handler, and OnStartProc plays the opening animation. The detail
 * screen has content only after SetInfo has given it a boss, which its refresh methods and attacks
 * then read.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
class UITexture;
}  // namespace Engine

namespace Zel::WorldBoss::Model {
// A forward declaration is enough, since std::shared_ptr can be declared on an incomplete type.
class WorldBossInfo;
}

namespace Zel::WorldBoss::View {

// The detail of one boss ("ui/world_boss/world_boss_detail_view"): its picture, name, level, health, the time
// before it escapes, the attack tokens and the two attacks with their costs.
class WorldBossDetailView final : public UI::BaseView {
    ZEL_COMPONENT(WorldBossDetailView)

public:
    static constexpr const char* PATH = "ui/world_boss/world_boss_detail_view";
    static constexpr const char* ARRANGE_VIEW = "ui/map/arrange_hero_main_view";
    static constexpr uint32_t WordTips = 14100401, WordEmbattle = 14100402, WordLevel = 14100403,
                              WordEscape = 14100404, WordHp = 14100406, WordTokens = 14100407,
                              WordTokenCount = 14100408, WordBonus1 = 14100409, WordBonus2 = 14100410,
                              WordNormalAttack = 14100411, WordFullForceAttack = 14100412,
                              WordBuyTokens = 14100413, WordEscaped = 14100414, WordRefresh = 13340021,
                              WordTokensFull = 13390031;
    // The item offered for purchase when the tokens do not cover an attack's cost.
    static constexpr uint32_t TokenItem = 125000110;

    // Purchase means too few tokens, Escaped means no boss set or no time left, and Sent means
    // both checks passed.
    enum class AttackResult { Purchase, Escaped, Sent };

    void SetInfo(std::shared_ptr<Model::WorldBossInfo> info);
    const std::shared_ptr<Model::WorldBossInfo>& Info() const { return _worldBossInfo; }
    void ClickEmbattle();
    void ClickAddPunitiveToken();
    AttackResult ClickNormalAttack();
    AttackResult ClickFullForceAttack();
    // The time left shown and the cost and bonus labels, as each frame sets them.
    void RefreshEachFrame();
    // Runs from SetInfo and on resource changes, not every frame.
    void RefreshTokenCount();
    // Runs at set-up, on resource changes and once a second, independent of the boss shown.
    void RefreshCountdown();

protected:
    void InitFixedObjects() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void OnStartProc() override;
    void Update() override;

private:
    AttackResult Attack(uint32_t kind, uint32_t cost);
    int64_t TimeLeft() const;

    // Null until SetInfo; ownership is shared with whoever passed it in.
    std::shared_ptr<Model::WorldBossInfo> _worldBossInfo;
    // True only while this view's handler sits on the game proxy.
    bool m_subscribed = false;
    // These references are filled by InitFixedObjects and may stay empty when the layout lacks a
    // widget.
    Engine::Ref<Engine::UITexture> bossTexture;
    Engine::Ref<Engine::UIProgressBar> bossHpBar;
    Engine::Ref<Engine::UILabel> bossNameLabel, bossLevelLabel, bossHPLabel, bossEscapeTimeTitleLabel,
        bossEscapeTimeLabel, punitiveTokenCountTitleLabel, punitiveTokenCountLabel, lbRefresh, lbRefreshTimes,
        preferentialActivity1Label, preferentialActivity2Label, normalAttackLabel, normalAttackCostLabel,
        fullForceAttackLabel, fullForceAttackCostLabel, bossTipsLabel, embattleLabel;
    Engine::Ref<Engine::SceneObject> normalAttackSprite, fullForceAttackSprite, needAttackSprite;
};

// The prompt to share one's own boss with friends ("ui/world_boss/world_boss_share_view").
class WorldBossShareView final : public UI::BaseView {
    ZEL_COMPONENT(WorldBossShareView)

public:
    static constexpr const char* PATH = "ui/world_boss/world_boss_share_view";
    static constexpr uint32_t WordDescription = 14100801, WordCancel = 14100802, WordOk = 14100803;
    static constexpr uint32_t HeroPicture = 22;

    void ClickOk();

protected:
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    Engine::Ref<Engine::UILabel> descriptionLabel, cancelLabel, okLabel;
    Engine::Ref<Engine::UITexture> beautiful_girl;
};

}  // namespace Zel::WorldBoss::View
