#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "engine/Task.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
class UITexture;
}  // namespace Engine

namespace Zel::Activity::View {

// The feast: once in each meal window of the day (hour * 100 + minute of the server clock, both ends
// included; a window may run across midnight) the player eats: a three-second countdown, then ten seconds of
// taps (ClickPush) that clear eight pieces of food, then the taps are claimed once. The start button binds
// ClickStart. A meal is refused while the stamina is 400 or more.
class ActivityEatView final : public ActivityBaseView {
    ZEL_COMPONENT(ActivityEatView)

public:
    static constexpr const char* TEXTURE_BG = "huodongbeijing";
    static constexpr const char* m_strPrefabPath = "ui/activity/eat_view";
    static constexpr uint32_t HostHeroId = 24;
    static constexpr uint32_t StaminaFull = 400;
    static constexpr uint32_t FoodCount = 8;
    static constexpr uint32_t WordFood = 137000048, WordEatAll = 137000049, WordTaps = 137000135;
    static constexpr uint32_t WordSecondsLeft = 137000136, WordStart = 137000014, WordStaminaFull = 137000070;
    static constexpr uint32_t WordWaitOrEaten = 137000038, WordNoMeal = 137000037, WordGo = 137000047;
    static constexpr uint32_t WordCheer = 137000107, WordCheerMore = 137000108, WordCheerMost = 137000109;
    static constexpr double ShakeSeconds = 0.3, HandSeconds = 0.1;

    Engine::Ref<Engine::UILabel> m_labelBtnStart, m_labelBtnPush;
    Engine::Ref<Engine::SceneObject> m_btnStart, m_btnPush;
    std::vector<Engine::Ref<Engine::UISprite>> m_listSprite;
    Engine::Ref<Engine::UILabel> m_labelLeftTip, m_labelComboTip, m_labelBackward, m_labelComboValue,
        m_label321;
    Engine::Ref<Engine::SceneObject> m_objEat;
    Engine::Ref<Engine::UILabel> m_labelFood, m_labelEatAll, m_labelTime, real_time;
    Engine::Ref<Engine::UISprite> m_spStartTime;
    Engine::Ref<Engine::UILabel> clickCount, timeRest;
    int32_t m_backward = 0;
    int32_t m_backwardTen = 0;
    int32_t m_touchCount = -1;
    uint32_t m_id = 0;
    Model::ConstClientActivityPtr m_clientActivity;
    Engine::Ref<Engine::UITexture> texture_character, texture_bg;
    Engine::Ref<Engine::UISprite> clickAni;
    bool m_is_waiting_msg = false;

    void SetData(Model::ConstClientActivityPtr data, bool isResetPosition) override;
    void ClickStart();
    void ClickPush();
    bool Tapping() const { return m_tapping; }
    // A meal window as the label writes it: "11:30-13:30".
    static std::string WindowText(uint32_t begin, uint32_t end);
    // The food sprite a tap count shakes (-1: none) and whether the eating sound plays at it.
    static int32_t ShakenFood(int32_t taps);
    static bool EatSoundAt(int32_t taps);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateRealTime();
    void CountDown();
    void CountDown2();
    void ShakeObject(Engine::UISprite* food);
    void ShakeCallBack();
    void NotEmpty();
    void Empty();
    void Cheer();
    Engine::Task PlayClickAni();

    bool m_tapping = false;
};

}  // namespace Zel::Activity::View
