#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"
#include "heroscreens/view/AbstractHeroView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::Model {
class WingsData;
}

namespace Zel::Hero::View {

// The wings tab: the current and next wings row with their attributes, the luck-rate bar and the cost of one
// attempt. The upgrade button sends one attempt a tap; held for 1.5 s it keeps sending, as does the auto
// button, one attempt an interval until the cost runs short. It redraws only for the hero it shows.
class HeroViewWings final : public AbstractHeroView {
    ZEL_COMPONENT(HeroViewWings)

public:
    static constexpr uint32_t WordRate = 10100705;  // rate, luckyMax
    static constexpr uint32_t WordRateFull = 10110717;
    static constexpr const char* EFFECT = "ui_wujiangtupo";
    static constexpr const char* SINGLE_EFFECT = "ui_wujiangtupo_danci";
    static constexpr uint32_t WordOwnedShort = 10110720;  // owned
    static constexpr uint32_t WordAutoShort = 10110712;
    static constexpr uint32_t WordAutoMask = 10100709;
    static constexpr uint32_t WordRateGain = 10110716;  // gain
    static constexpr uint32_t WordTop = 10100706;
    static constexpr uint32_t WordTopMax = 10100595;
    static constexpr float HoldSeconds = 1.5f;
    static constexpr float AttemptPause = 0.05f;  // between two automatic attempts

    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override;

    void PressHanlder();
    void ReleaseHandler();
    void AutoUpgradeWings();
    void ClickCancelAuto() { IsAuto(false); }
    void ClickAutoMaskHandler();
    void ClickNeedRes();
    void ClickPreview();
    void UpgradeWings();
    // The hero's ultimate skills, each with "Lv.{0}", then a line per combo skill with "Lv.{1}".
    static std::string GetBigSkillNameByHeroinfo(const Model::HeroInfo& hero);

    bool IsAuto() const { return _isAuto; }
    void IsAuto(bool on);
    // The bar as drawn now (0..1).
    float SliderValue() const;
    const std::shared_ptr<const Model::WingsData>& Wd() const { return wd; }
    const Game::GameResData* Cost() const;

    Engine::Ref<Engine::UILabel> currWingName, nextWingName, currProperty, nextProperty, sliderLabel, topDesc,
        bottomDesc, btnLabel, autoBtnLable, cancelAutoBtnLable, haveTitle, useTitle, previewLable,
        needResCount, needTotalResCount;
    Engine::Ref<Engine::UIProgressBar> slider;
    Engine::Ref<Engine::SceneObject> needResIcon, bottomView, autoBtn, cancelAutoBtn, autoMask, autoGroup,
        effect, upgradeEffect, autoEffect;
    std::vector<Engine::Ref<Engine::SceneObject>> arrowList;
    Engine::Ref<UI::GameResBigView> _grbv;
    // The hero screen that sorts the tab's effects, taken when the tab is first shown.
    Engine::Ref<Engine::SceneObject> rootGo;
    bool m_rootTaken = false;
    Engine::Color defaultColor;
    float autoUpgradeDurationTime = 1;
    float sliderSpeed = 1;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void Bind();
    void SetInfo();
    void SetNeedRes();
    bool CanPay() const;
    bool OpensActivation();
    void SetWingsRateHandler(uint64_t guid, uint32_t oldRate, uint32_t newRate);
    void ItemsChanged();
    Engine::Task WaitByDurationTime();
    // The bar running from the old rate to the hero's, then the rate label.
    Engine::Task SliderEffect(uint32_t oldRate);

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    std::shared_ptr<const Model::WingsData> wd;
    double currTime = 0;
    bool isPress = false;
    bool _isAuto = false;
    bool isInit = false;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
