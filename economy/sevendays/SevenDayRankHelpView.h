#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::SevendaysAward::View {

// The rules and the rank 1 to 3 rewards of a seven-day ranking day.
class SevenDayRankHelpView final : public Engine::Component {
    ZEL_COMPONENT(SevenDayRankHelpView)

public:
    static constexpr uint32_t WordDetail = 14800008;
    static constexpr uint32_t WordTitle = 14800009;
    static constexpr uint32_t WordRank = 14800010;

    // The day (1 to 7) whose rules show; set right after opening, read when the window starts.
    uint32_t Day() const { return _day; }
    void Day(uint32_t day) { _day = day; }
    void ClickClose();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    void Init();
    void AddRankTemp(const std::vector<Game::GameResData>& rewards, uint32_t rank);

    Engine::Ref<Engine::UILabel> m_lbTitle, m_lbDetil, m_lbCloseBtn;
    Engine::Ref<Engine::SceneObject> m_goTemp, core;
    Engine::Ref<Engine::UIGrid> m_rewardGrid;
    uint32_t _day = 0;
};

}  // namespace Zel::SevendaysAward::View
