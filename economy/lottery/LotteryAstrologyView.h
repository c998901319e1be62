#pragma once

#include <cstdint>

#include "economy/lottery/ELotteryBtnType.h"
#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISprite;
class UITable;
class UITexture;
}  // namespace Engine

namespace Zel::Lottery::View::Astrology {

class LotteryAstrologyDragView;

// The astrology window ("ui/lottery/lottery_astrology_view"): the wheel of the camp's heroes, the luck meter,
// the reward history, the one and ten draw prices, the daily count and the countdown to the next camp; the
// camp window and the elite-hero window open from it.
class LotteryAstrologyView final : public UI::BaseView {
    ZEL_COMPONENT(LotteryAstrologyView)

public:
    static constexpr const char* PrefabPath = "ui/lottery/lottery_astrology_view";
    static constexpr const char* CAMP_VIEW = "ui/lottery/lottery_astrology_camp_view";
    static constexpr const char* REWARD_VIEW = "ui/lottery/lottery_astrology_reward_view";
    static constexpr const char* TEXTURE_BG = "star_bg";
    static constexpr const char* TEXTURE_BOTTOM = "chouka_mofazhen";
    static constexpr uint32_t checkHeroDelayMax = 5;
    static constexpr uint32_t WordTitle = 139002001, WordTimerTitle = 139002002, WordOnce = 139002004,
                              WordTen = 139002005, WordBox = 139002006, WordDesc = 139002007,
                              WordHistory = 139002008, WordLuck = 139002009, WordDaily = 139002012;
    static constexpr size_t HistoryRowsShown = 8;

    const ELotteryBtnType onceType = ELotteryBtnType::One;
    const ELotteryBtnType tenType = ELotteryBtnType::Ten;
    uint32_t checkHeroDelay = 0;
    int32_t curModelIndex = 0;

    Engine::Ref<Engine::UILabel> labelTitle, labelTimerTitle, labelTimer, labelLuck, labelHeroName, labelOnce,
        labelTen, labelOncePrice, labelTenPrice, labelBox, labelDaily, labelDesc;
    Engine::Ref<Engine::UIProgressBar> sliderLuck;
    Engine::Ref<Engine::UITexture> textureNpc, textureBg, textureBottom;
    Engine::Ref<Engine::UISprite> spriteOncePrice, spriteTenPrice;
    Engine::Ref<Engine::SceneObject> camp, reminder, labelItem;
    Engine::Ref<Engine::UITable> historyTable;
    Engine::Ref<Engine::UIScrollView> historyScroll;
    Engine::Ref<LotteryAstrologyDragView> dragView;

    void ClickLotteryHandler(int32_t state);
    void ClickCampHandler();
    void ClickBoxHandler();
    void ClickCloseHandler();
    void AstrologySuccessHandler();
    void UpdateLotteryHandler();
    void ChangeDailyAstrologyTimesHandler();
    void SetCountry();
    void SetModelByIndex(int32_t i);
    void SetExp();
    void CreateItemList();
    void OnSecond();
    // The two elite portraits take turns: about five seconds each, faded out before the switch.
    void CanCheckHeroModel();

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void InitLabel();
    void StartTweenAlpha(float from, float to);
};

}  // namespace Zel::Lottery::View::Astrology
