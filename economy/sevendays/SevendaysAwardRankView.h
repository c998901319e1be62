#pragma once

#include <cstdint>
#include <vector>

#include "economy/sevendays/SevenDaysRankData.h"
#include "economy/sevendays/SevendaysElement.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
}  // namespace Engine

namespace Zel::SevendaysAward::View {

class RankTempView;

// The ranking tab of the seven-day window: the day's ranked players, the first reward list and the time left,
// which ticks each second only during the ranking's last day.
class SevendaysAwardRankView final : public Engine::Component {
    ZEL_COMPONENT(SevendaysAwardRankView)

public:
    static constexpr uint32_t WordTitle = 135100003;

    void SetData(const std::vector<Model::SevenDayRankElement>* list, const Model::SevenDaysRankData& row,
                 uint32_t day);
    uint32_t CurDay() const { return _curday; }

protected:
    void Awake() override;

private:
    Engine::Task ShowTimer();

    Engine::Ref<Engine::UIGrid> rankGrid, rewardGrid;
    // The row cloned per ranked player; kept hidden outside the grid.
    Engine::Ref<RankTempView> rankTempView;
    Engine::Ref<Engine::UILabel> rankTimer, labelTitle;
    uint32_t _curday = 0;
};

}  // namespace Zel::SevendaysAward::View
