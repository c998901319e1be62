#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UITable;
}  // namespace Engine

namespace Zel::MapNew::View {

class ClearMapView;

// One sweep result row: its caption, the exp and gold it gave and an icon per other reward. Other screens
// reuse it without an owning sweep screen. Children: "timesLabel", "expNode/expValueLabel",
// "goldNode/goldValueLabel", "rewardBaseResTable", "rewardItemGrid", "noRewardLabel".
class ClearMapResultBtnView final : public Engine::Component {
    ZEL_COMPONENT(ClearMapResultBtnView)

public:
    void setData(const std::string& times, const std::vector<Game::GameResData>& gameResDataList,
                 int32_t displayIconFormt, bool isGuaJi);

    Engine::Ref<ClearMapView> clearMapView;
    Engine::Ref<Engine::UIScrollView> scrollview;
    Engine::Ref<Engine::UIGrid> grid, rewardItemGrid;
    Engine::Ref<Engine::UITable> rewardBaseResTable;
    static constexpr uint32_t WordExpWithGuildBonus = 10310005;  // base, bonus

    Engine::Ref<Engine::UILabel> timesLabel, expValueLabel, goldValueLabel, noRewardLabel;
    Engine::Ref<Engine::SceneObject> expNode, goldNode;
    uint32_t expValue = 0;
    uint32_t goldValue = 0;
    bool isGuaJi = false;
    // The icons of the rewards that are neither exp nor gold, in order.
    const std::vector<Game::GameResData>& Items() const { return m_items; }

protected:
    void Awake() override;
    void Start() override;

private:
    // Finds the parts once; setData runs it too, since a parent may fill the row in its own Awake.
    void Bind();
    void ShowValues();
    void CloneDropItemButton(const Game::GameResData& gameResData, size_t index, bool isLast,
                             int32_t displayIconFormt);
    void OnShowComplete();

    std::vector<Game::GameResData> m_items;
    bool m_bound = false;
};

}  // namespace Zel::MapNew::View
