#pragma once

#include <cstdint>
#include <string>

#include "economy/activity/ActivityBaseView.h"
#include "engine/Task.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::View {

// The god of wealth: a few welcomes a day, each paid out in gold and counted towards a cornucopia that can be
// claimed once the counted welcomes reach its size; a cooldown clock on the welcome button between two.
// Clicks: the button ClickWelcomeGodHandler, the cornucopia ClickCornucopiaHandler.
class ActivityGodOfWealthView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityGodOfWealthView)

public:
    static constexpr const char* m_strPrefabPath = "ui/activity/god_of_wealth_view";
    static constexpr const char* TEXTURE_BG = "god_of_wealth";
    static constexpr const char* GodEffect = "ui_yingcaishen";
    static constexpr const char* BoxEffect = "ui_kelingbaoxiang_4";
    static constexpr const char* RewardAlertPath = "ui/alert/reward_alert_view";
    static constexpr const char* CdTimerTask = "StartCdTimer";
    static constexpr uint32_t WordWelcome = 137000701, WordToday = 137000702, WordFull = 137000703;
    static constexpr uint32_t WordBoxTitle = 137000704, WordBoxText = 137000705, WordBoxConfirm = 137000706;
    static constexpr uint32_t WordClaimFirst = 137000707;
    // Fill stages "gold_status0" to "gold_status3", then "gold_status4" when full; the atlas has no more.
    static constexpr uint32_t LastPartStage = 3;

    Engine::Ref<Engine::UILabel> m_labelTodayTimes, m_labelWelcomeGod, m_labelTips, m_labelCdTimer;
    Engine::Ref<Engine::UITexture> texture_bg;
    Engine::Ref<Engine::UISprite> m_btnWelcomeGod, m_spriteGodStatus, m_spriteBox;
    Engine::Ref<Engine::SceneObject> boxEffect, godEffect;
    Model::ConstClientActivityPtr clientData;
    bool CanGetReward = false;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickWelcomeGodHandler();
    void ClickCornucopiaHandler();
    // The fill sprite after that many counted welcomes; empty for none.
    static std::string StatusSprite(uint32_t totalTimes, bool canGetReward);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetCornucopiaStatus(uint32_t totalTimes, bool canGetReward);
    void SetTimeOver();
    void ResetBtnColor();
    void Grey(bool grey);
    bool CooldownRuns() const;
    Engine::Task StartCdTimer();
};

}  // namespace Zel::Activity::View
