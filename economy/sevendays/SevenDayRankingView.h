#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "ui/BaseView.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
class UIToggle;
}  // namespace Engine

namespace Zel::SevenDayRanking::View {

class SevenDayRankingTemplate;

// The merged servers' contest window: a tab per contest day with its name, dates, description, the first
// placed, the player's rank and a row per reward tier with its claim button.
class SevenDayRankingView final : public UI::BaseView {
    ZEL_COMPONENT(SevenDayRankingView)

public:
    static constexpr const char* PATH = "ui/seven_day_ranking/seven_day_ranking_view";
    static constexpr int32_t TabCount = 7;
    static constexpr uint32_t WordTitle = 19100001, WordTabBase = 19100901, WordNobody = 19100006;
    static constexpr uint32_t WordRanking1 = 19100002, WordTimeRange = 19100003, WordMyRanking = 19100004,
                              WordNotRanked = 19100005, WordEventEnd = 19100017;

    void ClickToggle(int32_t index);
    void ClickReceiveReward(SevenDayRankingTemplate* row);
    void RefreshAllInfo();
    void RefreshDayInfo(int32_t day);
    void RealClose() override;
    int32_t CurrentTabIndex() const { return mCurrentTabIndex; }

protected:
    void Awake() override;
    void RegisterDelegates() override;
    void UnregisterDelegates() override;
    void InitFixedObjects() override;

private:
    // The tab of the ranking's current day, chosen when the window opens.
    void LocateDefaultTab();
    void RefreshInfo();
    void RefreshRewards();
    // A day's tab shows its dot while that day has rewards to take.
    void RefreshTabReminders();

    Engine::Ref<Engine::UILabel> lbTitle, lbRanking1Name, lbTypeName, lbEventTimeRange, lbEventEndTime,
        lbEventDescription, lbRanking1Word, lbEventTimeRangeWord, lbMyRankingWord;
    Engine::Ref<Engine::SceneObject> lbNotRankedWord, lbEventEndWord;
    Engine::Ref<Engine::UITexture> texHero;
    std::vector<Engine::Ref<Engine::UIToggle>> tabs;
    std::vector<Engine::Ref<Engine::UILabel>> lbTabs, lbMyRanking;
    std::vector<Engine::Ref<Engine::SceneObject>> tabReminders;
    std::vector<Engine::Ref<SevenDayRankingTemplate>> rankings;
    int32_t mCurrentTabIndex = 0, mPrevTabIndex = 0;
    bool m_hooked = false;
};

}  // namespace Zel::SevenDayRanking::View
