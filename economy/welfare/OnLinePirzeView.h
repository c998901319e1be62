#pragma once

#include <memory>
#include <vector>

#include "economy/activity/ActivityBaseView.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UIScrollView;
class UITexture;
class SceneObject;
}  // namespace Engine
namespace Zel::Game {
class GameResData;
class OnlineRewardInfo;
}  // namespace Zel::Game

namespace Zel::Welfare::View {

class OnLinePrizeTemplate;

// The online-prize page of the activity view: one cell per prize of the player state's list, not yet claimed
// first, then claimable, then by time; the online time ticks every second.
class OnLinePirzeView final : public Activity::View::ActivityBaseView {
    ZEL_COMPONENT(OnLinePirzeView)

public:
    static constexpr const char* PATH = "ui/online_prize/online_prize_view";
    static constexpr uint32_t WordTitle = 10910001;
    static constexpr uint32_t WordGetAll = 10910002;
    static constexpr uint32_t WordOnlineTime = 10910006;
    static constexpr uint32_t WordNothingToClaim = 10910008;
    static constexpr uint32_t HeroPicture = 15;

    // Not yet got before got, claimable before not, then the shorter time; negative, 0 or positive.
    static int CompareOnlineRewardInfo(const Game::OnlineRewardInfo& a, const Game::OnlineRewardInfo& b);

    // The page's start: its words and picture, the online-time tick, then the cells.
    void Init();
    void GetAllPrizeHandler();
    void GetPrizeHandler(const std::shared_ptr<Game::OnlineRewardInfo>& info);
    void ClickNeedResHandler(const Game::GameResData* resData);
    void ClickClose();
    void RealClose();
    void CreateAwardItems();
    void PrizeTimeUpdate();
    const std::vector<Engine::Ref<OnLinePrizeTemplate>>& Cells() const { return m_cells; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetOnlineRewardHandler(const Game::OnlineRewardInfo& info);

    Engine::Ref<Engine::UILabel> m_title;
    Engine::Ref<Engine::UILabel> m_getAllLabel;
    Engine::Ref<Engine::UILabel> m_timeTitle;
    Engine::Ref<Engine::UITexture> m_hero;
    Engine::Ref<Engine::SceneObject> m_grid;
    Engine::Ref<Engine::SceneObject> m_template;
    Engine::Ref<Engine::UIScrollView> m_scroll;
    Engine::Ref<Engine::SceneObject> m_core;
    std::vector<Engine::Ref<OnLinePrizeTemplate>> m_cells;
    bool m_hooked = false;
};

}  // namespace Zel::Welfare::View
