#pragma once

#include <cstdint>
#include <vector>

#include "economy/activity/ClientActivityPtr.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class TweenScale;
class UIGrid;
class UILabel;
class UISprite;
class UITexture;
class UIToggle;
}  // namespace Engine

namespace Zel::Activity::View {

class ActivityEveryDayRechargeRewardTabTemplate;

// The daily recharge window of the main screen: one tab per tier of the first held daily recharge activity
// (50, else 57, else 58), the rewards of the chosen tier and one button (ClickGo) that claims it or leads to
// recharge. Parts under "core": "lbTitle", "lbDesc", "lbDescReward", "rechargeSprite" (with its pulse,
// a scale tween) with "rechargeLable", "girlTexture", "bgTexture", "gdTabs" with the hidden "templateTabs",
// "gdRewards".
class ActivityEveryDayRechargeRewardView final : public Engine::Component {
    ZEL_COMPONENT(ActivityEveryDayRechargeRewardView)

public:
    static constexpr const char* PrefabPath = "ui/new_activity/every_day_recharge_reward_activity_view";
    static constexpr uint32_t WordClaimed = 137000028;
    static constexpr uint32_t WordClaim = 139500003;
    static constexpr uint32_t WordGoRecharge = 137000035;
    static constexpr const char* GirlTexture = "texture/meiri_chognzhi_tu";
    static constexpr const char* BgTexture = "texture/ghost_bg1";

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> lbTitle, lbDesc, lbDescReward, rechargeLable;
    Engine::Ref<Engine::UISprite> rechargeSprite;
    Engine::Ref<Engine::TweenScale> tweener;
    Engine::Ref<Engine::UITexture> girlTexture, bgTexture;
    Engine::Ref<Engine::UIGrid> gdTabs, gdRewards;
    Engine::Ref<Engine::SceneObject> templateTabs;
    std::vector<Engine::Ref<ActivityEveryDayRechargeRewardTabTemplate>> gdTabList;

    void ClickTab(ActivityEveryDayRechargeRewardTabTemplate* tab);
    void ClickGo();
    void ClickClose();
    void RealClose();
    void UpdateView();
    uint32_t TabIndex() const { return m_tabIndex; }

protected:
    void Awake() override;
    // Follows the activity changes and builds the first view.
    void Start() override;
    void OnDestroy() override;

private:
    void PickActivity();
    void BuildView();
    void RefreshTier();

    uint32_t m_tabIndex = 0;
    Model::ConstClientActivityPtr m_client_activity_data;
};

}  // namespace Zel::Activity::View
