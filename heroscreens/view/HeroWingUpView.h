#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "game/GameResData.h"
#include "heroscreens/view/AbstractHeroWings.h"

namespace Engine {
class SceneObject;
class UILabel;
class UIProgressBar;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::View {

class StarView;

// The wings window's level-up panel: the current and next row, the luck-rate bar, the cost, the stars and
// the figure; single upgrades and an auto mode whose interval bar fills between attempts. It follows only
// the hero it shows.
class HeroWingUpView final : public AbstractHeroWings {
    ZEL_COMPONENT(HeroWingUpView)

public:
    static constexpr uint32_t WordRate = 10100705;  // rate, luckyMax
    static constexpr uint32_t WordRateFull = 10110717;
    static constexpr uint32_t WordAutoShort = 10110712;
    static constexpr float AttemptPause = 0.1f;

    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override;
    void UpgradeWings();
    void AutoUpgradeWings();
    void ClickAutoMaskHandler() { IsAuto(false); }
    void ClickNeedRes();
    bool IsAuto() const { return _isAuto; }
    void IsAuto(bool on);
    float SliderValue() const;
    float AutoSliderValue() const;

    Engine::Ref<Engine::UILabel> currWingName, nextWingName, btnLabel, autoBtnLable, currProperty,
        nextProperty, sliderLabel, topDesc, bottomDesc, haveTitle, useTitle, autoDesc, needResCount,
        needTotalResCount;
    Engine::Ref<Engine::UIProgressBar> slider, autoSlider;
    Engine::Ref<StarView> starView;
    Engine::Ref<Engine::SceneObject> needResIcon, effect, autoGroup;
    std::vector<Engine::Ref<Engine::SceneObject>> arrowList;
    Engine::Ref<UI::GameResBigView> _grbv;
    Engine::Color defaultColor;
    float autoUpgradeDurationTime = 1;
    float sliderSpeed = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Bind();
    void SetInfo();
    void SetNeedRes();
    const Game::GameResData* Cost() const;
    bool CanPay() const;
    void ItemsChanged();
    void SetWingsRateHandler(uint64_t guid, uint32_t oldRate, uint32_t newRate);
    Engine::Task AutoRoutine();

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    bool _isAuto = false;
    bool isInit = false;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
