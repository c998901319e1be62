#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::View {

// One experience item of the train tab: its icon with the count the tab shows, the experience one gives and
// the gold it costs. Parts: "iconRoot", "expNum", "expName", "costCount", "currencyIcon". The row's press,
// release and add button reach the tab above it.
class HeroViewTrainItem final : public Engine::Component {
    ZEL_COMPONENT(HeroViewTrainItem)

public:
    static constexpr uint32_t WordExp = 10100564;
    static constexpr float IconSize = 75;

    // The experience one item gives: the count of the last entry of "TrainingItemList" for the item; 0 when
    // it has none.
    static uint32_t GetItemAddExp(uint32_t itemId);

    const Game::GameResData& GameResData() const { return gameResData; }
    void GameResData(const Game::GameResData& data);
    uint32_t ItemNum() const { return itemNum; }
    void ItemNum(uint32_t count);
    uint32_t Exp() const { return exp; }
    uint32_t CostResCount() const { return costResCount; }
    // Shows the count, or hides the row when none is left.
    void UpdateShow();

    Game::GameResData gameResData;
    uint32_t exp = 0;
    uint32_t itemNum = 0;
    uint32_t costResCount = 0;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> resBigView;
    Engine::Ref<Engine::UILabel> expNum, expName, costCount;
    Engine::Ref<Engine::SceneObject> currencyIcon;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
};

}  // namespace Zel::Hero::View
