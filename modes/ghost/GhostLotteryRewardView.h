#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Ghost::View {

// The result of one ghost draw ("ui/ghost/ghost_lottery_reward_view"): the items fly one after another to
// their slots with the adventure points of their draw beneath; then the again and close buttons slide in.
class GhostLotteryRewardView final : public Engine::Component {
    ZEL_COMPONENT(GhostLotteryRewardView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_lottery_reward_view";
    static constexpr uint32_t WordTitle = 13920410, WordClose = 13920302, WordOne = 13920403,
                              WordFive = 13920404, WordPoints = 13920411;
    static constexpr float FlightSeconds = 0.6f, ButtonSeconds = 0.2f;
    static constexpr size_t MaxFlights = 5;

    int32_t curType = 1;  // ELotteryBtnType: One 1, Ten 2

    void SetData(const std::vector<Game::GameResData>& rewards, uint32_t boxType,
                 const std::vector<uint32_t>& points);
    void ClickAgain();
    void ClickClose();
    void ClickBigViewHandler(UI::GameResBigView* icon);
    void ChangeDailyAstrologyTimesHandler();
    // The icons flown so far, in flight order.
    const std::vector<Engine::Ref<UI::GameResBigView>>& Flown() const { return m_flown; }
    bool ButtonsShown() const { return m_buttonsShown; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CloneGameResBigView(size_t slot);
    void Landed(size_t next, UI::GameResBigView* icon, Engine::SceneObject* text);
    void ShowCloseBtn();

    std::vector<Game::GameResData> m_rewards;
    std::vector<uint32_t> m_points;
    std::vector<Engine::Ref<UI::GameResBigView>> m_flown;
    std::vector<Engine::Ref<Engine::SceneObject>> iconTargetList;
    bool m_buttonsShown = false, m_linked = false;
    Engine::Ref<Engine::SceneObject> core, iconRoot, iconFrom, labelCoin, btnRoot;
    Engine::Ref<Engine::UITexture> texturebg;
    Engine::Ref<Engine::UILabel> labelTitle, labelAgain, labelPrice, labelClose;
};

}  // namespace Zel::Ghost::View
