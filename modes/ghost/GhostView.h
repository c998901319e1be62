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

// The ghost mode's lobby ("ui/ghost/ghost_view"): ghost coins, diagram value and activated diagrams, and the
// ways to the opponent screen, the shop, the lottery, the diagram chart, the ranking and the help text.
class GhostView final : public Engine::Component {
    ZEL_COMPONENT(GhostView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_view";
    static constexpr uint32_t WordBattle = 13920100, WordShop = 13920200, WordLottery = 13920300,
                              WordChart = 13920400, WordRank = 13920800, WordCoins = 13920109,
                              WordDiagramValue = 13920110, WordActivated = 13920111, WordHelp = 13920108;
    static constexpr int32_t DiagramRankType = 22;

    // Set by the battle's exit: closing the screen then loads the home scene.
    bool whenExitLoadHome = false;

    void ClickBattle();
    void ClickShop();
    void ClickLottery();
    void ClickChart();
    void ClickRank();
    void ClickHelp();
    void ClickClose();
    void RealClose();
    void UpdateGhostCoin(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void UpdateDiagramChapter();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> battleBtnLabel, shopBtnLabel, lotteryBtnLabel, chartBtnLabel, rnkBtnLabel,
        labelRes1, labelRes2, labelRes3;
    Engine::Ref<Engine::UITexture> textureBg, textureBattle, textureShop, textureLottery, textureChart;
    bool m_gameHooked = false, m_proxyHooked = false;
};

}  // namespace Zel::Ghost::View
