#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "game/GameResData.h"
#include "ui/BaseView.h"

namespace Engine {
class UILabel;
class UIScrollView;
class UISprite;
class SceneObject;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Welfare::Model {
class SevenfundData;
}

namespace Zel::Welfare::View {

class SevenDayTemplate;

// The seven-day gifts tab: one entry per day, the chosen day's gift and its claim button.
class SevenDayView final : public UI::BaseView {
    ZEL_COMPONENT(SevenDayView)

public:
    static constexpr uint32_t WordDayCount = 139700067;
    static constexpr uint32_t WordGet = 139700068;
    static constexpr uint32_t WordGift = 139700069;
    static constexpr uint32_t WordDesc = 139700070;
    static constexpr uint32_t WordGetBtn = 139700071;
    static constexpr uint32_t WordGot = 139700072;

    void SetInfo(uint32_t day);
    void ClickDayHandler(uint32_t day);
    void GetAwardHandler();
    uint32_t CurrSelectDay() const { return _currSelectDay; }
    const std::vector<SevenDayTemplate*>& DayList() const { return dayList; }
    // The day entry that carries the highlight, in this window.
    SevenDayTemplate* CurrentChosenDay() const { return mCurrentChosenDay.get(); }

protected:
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;
    void OnStartProc() override;

private:
    void GetSevenReward(const std::vector<Game::GameResData>& rewards);

    // `templateDay` is the day template (the field `template`).
    Engine::Ref<Engine::SceneObject> grid, templateDay, awardRoot, getBtn, goChosenBg, weapon, bg;
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UILabel> dayName, dayCountDesc, getDesc, giftDesc, desc, getBtnLabel, gotState;
    Engine::Ref<Engine::UISprite> getBtnSprite;
    // The last reward icon made.
    Engine::Ref<UI::GameResBigView> resBigView;
    std::vector<SevenDayTemplate*> dayList;
    Engine::Ref<SevenDayTemplate> mCurrentChosenDay;
    uint32_t _currSelectDay = 0;
    bool m_hooked = false;
};

// One day of the seven-day gifts: its number, gift name and claim state.
class SevenDayTemplate final : public Engine::Component {
    ZEL_COMPONENT(SevenDayTemplate)

public:
    static constexpr uint32_t WordFirstDay = 139700060;

    void SetInfo(const Model::SevenfundData& data, uint32_t selectDay);
    void RefreshInfo();
    void Reset();
    void Focus();
    uint32_t DayCurrIndex() const { return dayCurrIndex; }
    static std::string GetDayIndex(uint32_t day);

    Engine::Ref<Engine::SceneObject> dayBg;
    Engine::Ref<Engine::UILabel> dayIndex, getState, dayName;
    Engine::Ref<Engine::UISprite> box;

protected:
    void Awake() override;

private:
    // Bound on first use too: a clone is filled before it first wakes.
    void Bind();
    bool m_bound = false;
    uint32_t dayCurrIndex = 0;
    Engine::Color dayIndexColor{1, 1, 1, 1}, dayNameColor{1, 1, 1, 1};
    bool isInit = false;
};

}  // namespace Zel::Welfare::View
