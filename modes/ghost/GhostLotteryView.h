#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"

namespace Engine {
class SceneObject;
class UILabel;
class UITexture;
}  // namespace Engine

namespace Zel::Ghost::View {

// The ghost lottery ("ui/ghost/ghost_lottery_view"): adventure points, the single draw with its price or free
// mark, the five-fold draw, the rare-ghost guarantee, and the ways to the chart, the adventure shop, the bag
// and the ghost preview. The draws go to the recruitment service.
class GhostLotteryView final : public Engine::Component {
    ZEL_COMPONENT(GhostLotteryView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_lottery_view";
    static constexpr uint32_t WordPoints = 13920401, WordActivated = 13920105, WordChart = 13920400,
                              WordShop = 13920402, WordBag = 13920103, WordOne = 13920403,
                              WordFive = 13920404, WordFree = 13920405, WordDesc = 13920406,
                              WordGuarantee = 13920408, WordRareNext = 13920409;

    void ClickLottery1();
    void ClickLottery5();
    void ClickChart();
    void ClickShop();
    void ClickBag();
    void ClickHelp();
    void ClickClose();
    void RealClose();
    void ChangeDailyAstrologyTimesHandler();
    void RefreshResHandler(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void RestartTouch();

    Engine::Ref<Engine::SceneObject> core, lottery1FreeGO, lottery1NotFreeGO, effectDoor, effectTouch;
    Engine::Ref<Engine::UITexture> bgTexture;
    Engine::Ref<Engine::UILabel> meetingLabel, activeChartLabel, chartBtnLabel, shopBtnLabel, bagBtnLabel,
        lottery1BtnLabel, lottery5BtnLabel, lottery1FreeLabel, lottery1CostLabel, lottery5CostLabel,
        descLabel;
    bool m_gameHooked = false, m_linked = false;
};

}  // namespace Zel::Ghost::View
