#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/activity/ClientActivityPtr.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class TweenScale;
class UIGrid;
class UILabel;
class UITexture;
class UITable;
class UIToggle;
}  // namespace Engine

namespace Zel::Activity::View {

// One tab of the staged first-recharge window: a recharge total to reach. Parts "lbName", "lbDesc",
// "goReminder", and the toggle on the tab.
class ActivityNewFirstRechargeRewardTabTemplate final : public Engine::Component {
    ZEL_COMPONENT(ActivityNewFirstRechargeRewardTabTemplate)

public:
    Engine::Ref<Engine::UILabel> lbName, lbDesc;
    Engine::Ref<Engine::SceneObject> goReminder;
    Engine::Ref<Engine::UIToggle> toggle;
    int32_t needRechargeNum = 0;
    uint32_t tabIndex = 0;

    void SetData(uint32_t index, uint32_t need, const std::string& desc, uint32_t chosenIndex);
    void RefreshReminder(bool show);

protected:
    void Awake() override;
};

// The staged first-recharge window (types 51, 52, 53): a tab per recharge total, the chosen row's rewards
// and one button (ClickGo) that claims it or leads to the recharge window. The tabs are built once; a later
// activity with more rows than tabs has its extra rows logged, not shown.
class ActivityNewFirstRechargeRewardView final : public Engine::Component {
    ZEL_COMPONENT(ActivityNewFirstRechargeRewardView)

public:
    static constexpr const char* PrefabPath = "ui/new_activity/new_first_recharge_activity_view";
    static constexpr const char* GirlTexture = "texture/shouci_chognzhi_renwu_tu";
    static constexpr const char* WeaponTexture = "texture/shouci_chognzhi_wuqi_tu";
    static constexpr const char* BgTexture = "texture/ghost_bg1";

    Engine::Ref<Engine::UILabel> lbTitle, lbDesc1, lbDesc2, lbDesc3, lbDescReward1, lbDescReward2,
        rechargeLable;
    // The description lines and the reward captions, laid out again whenever their texts change.
    Engine::Ref<Engine::UITable> tabelDesc, tabelSubDesc;
    Engine::Ref<Engine::UIGrid> gdTabs, gdRewards;
    Engine::Ref<Engine::SceneObject> templateTabs, rechargeSprite;
    // The button's pulse, on "rechargeSprite".
    Engine::Ref<Engine::TweenScale> tweener;
    Engine::Ref<Engine::UITexture> girlTexture, weaponTexture, bgTexture;
    // The window's content, which the close animation plays on.
    Engine::Ref<Engine::SceneObject> core;

    void ClickTab(ActivityNewFirstRechargeRewardTabTemplate* tab);
    void ClickGo();
    void UpdateView();
    // The close animation on "core", then RealClose.
    void ClickClose();
    void RealClose();
    uint32_t m_tabIndex = 0;
    const Model::ConstClientActivityPtr& Activity() const { return m_client_activity_data; }
    const std::vector<Engine::Ref<ActivityNewFirstRechargeRewardTabTemplate>>& Tabs() const {
        return gdTabList;
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitView();
    void RefreshRewardSelect();

    Model::ConstClientActivityPtr m_client_activity_data;
    std::vector<Engine::Ref<ActivityNewFirstRechargeRewardTabTemplate>> gdTabList;
    bool m_listening = false;
};

}  // namespace Zel::Activity::View
