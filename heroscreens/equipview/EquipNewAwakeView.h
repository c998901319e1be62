/*
 * Declares the star panel with its widgets and the state it keeps between fills: the piece's two
 * star rows, the reusable cost cells and the cost label's first colour. Pieces enter through Equip
 * or OpenUI, and SetNeedRes can refresh the cost alone.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "heroscreens/equipview/AbstractEquipNewView.h"

namespace Engine {
class UISprite;
}
namespace Zel::Equip::View {
class NeedResView;
}
namespace Zel::Hero::Model {
class EquipNewStarData;
}

namespace Zel::EquipNew::View {

// Panel 4 of the detail screen: raising a piece's star level, each star adding the attributes of its row of
// the star table for the cost of that row.
class EquipNewAwakeView final : public AbstractEquipNewView {
    ZEL_COMPONENT(EquipNewAwakeView)

public:
    static constexpr float CellScale = 70;
    // Language ids; the text of this one is given the star number as its argument.
    static constexpr uint32_t WordStar = 10410095;
    static constexpr uint32_t WordUnopened = 10250019;
    static constexpr uint32_t WordMax = 10410097;
    static constexpr uint32_t WordButton = 10250023;

    // Rows of the current and the next star, set together by SetInfo. A null ensdNext means there
    // is no further star.
    std::shared_ptr<const Hero::Model::EquipNewStarData> ensd, ensdNext;
    HeroPtr _heroInfo;
    std::vector<Engine::Ref<Equip::View::NeedResView>> resList;
    Engine::Ref<Engine::SceneObject> grid, arrow, battonAwake;
    Engine::Ref<Engine::UISprite> awakeCostResIcon;
    Engine::Ref<Engine::UILabel> awakeCostResCount, consumeTitle, currEquipName, currAwakeLevelTitle,
        nextAwakeLevelTitle, labelMax, unopened, btnAwake;
    Engine::Ref<Engine::UILabel> currAwakeProperty1, currAwakeProperty2, nextAwakeProperty1,
        nextAwakeProperty2;
    std::vector<Engine::Ref<Engine::UILabel>> awakeLabelList, awakeNextLabelList;
    // Separate from m_bound, because Awake may bind the widgets before any piece has arrived.
    bool isInit = false;
    Engine::Color resLabelColor;

    using AbstractEquipNewView::Equip;
    // The using line above keeps other Equip overloads of the base reachable, which this override
    // would hide by name.
    void Equip(Piece piece) override;
    void OpenUI(Piece piece, HeroPtr wearer) override;
    void SetNeedRes() override;
    void SetInfo();
    bool CheckNeedItem(bool shouldDisplayLackHint = true);
    void ClickAwakeHandler();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void SetEquipStarHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel);
    void AddItem();
    void RemoveItem();
    bool m_bound = false, m_subscribed = false;
};

}  // namespace Zel::EquipNew::View
