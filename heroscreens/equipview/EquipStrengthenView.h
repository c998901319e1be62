#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EBaseResType.h"
#include "heroscreens/equipview/NeedResView.h"
#include "heroscreens/view/HeroScreenLinks.h"

namespace Engine {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Hero::Model {
class EquipInfo;
class HeroInfo;
}  // namespace Zel::Hero::Model

namespace Zel::Equip::View {

// The older strengthen screen: one slot of a hero's older equipment, its row and the next row of its chain,
// the cost (a currency and items in needed-resource cells) and the strengthen button.
class EquipStrengthenView final : public Engine::Component {
    ZEL_COMPONENT(EquipStrengthenView)

public:
    static constexpr const char* PATH = "ui/equip/equip_strengthen_view";
    static constexpr const char* NEW_HAND_CLICK = "NEW_HAND_EQUIP_STRENGTHEN_CLICK";
    static constexpr uint32_t WordNotice = 10250030;
    static constexpr uint32_t WordButton = 10250012;
    static constexpr uint32_t WordQuality = 10100567;
    static constexpr uint32_t WordLastRow = 10250019;
    static constexpr uint32_t WordHeroLevel = 10250010;
    static constexpr uint32_t WordCurrency = 10100569;
    static constexpr uint32_t WordShort = 10410070;
    static constexpr uint32_t WordProperty = 10410035;
    static constexpr uint32_t WordHeroTooLow = 10100509;
    static constexpr float CELL_SCALE = 75;

    using Item = std::shared_ptr<const Hero::Model::EquipInfo>;
    using HeroPtr = std::shared_ptr<Hero::Model::HeroInfo>;

    void OpenUI(HeroPtr hero, uint32_t index, Item info);
    void EquipInfo(Item info);
    const Item& EquipInfo() const { return _equipInfo; }
    void Hero(HeroPtr hero) { _hero = std::move(hero); }
    void Index(uint32_t index) { _index = index; }

    void ClickStrengthenHandler();
    void ClickNeedResHandler(const Game::GameResData& entry);
    void CloseHandler();
    void RealClose();
    bool CheckNeedItem();
    bool CheckNeedLevel() const;
    static bool CheckNeedRes(const Game::GameResData& entry);

    const std::vector<Engine::Ref<NeedResView>>& Cells() const { return resList; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void SetInfo();
    void SetNeedRes();
    void PlaceCells(size_t n);
    void OnStrengthen(uint64_t heroId, Item item, Item old);
    void OnBaseRes(Game::EBaseResType type, uint32_t oldValue, uint32_t newValue);
    void OnCombineChip();
    void OnItems(const Hero::View::HeroScreenLinks::ItemRecords&);
    // Places and sets the cost cells; false without a next row.
    bool SetCells();

    Item _equipInfo;
    HeroPtr _hero;
    uint32_t _index = 0;
    Engine::Ref<Engine::SceneObject> core, btnStrengthen, downArrow, nextEquipInfo, downInfo, bottomBG1,
        bottomBG2, strengthenRes, unopened, refineEffect, currProperty, nextProperty;
    // Part of the layout; this screen leaves it as laid out.
    Engine::Ref<Engine::SceneObject> topResIcon;
    Engine::Ref<Engine::UILabel> currEquipName, nextEquipName, heroLevel, currencyCount, strengthenBtn,
        notice;
    Engine::Ref<Engine::UISprite> currencyIcon;
    std::vector<Engine::Ref<NeedResView>> resList;
    std::vector<Engine::Ref<Engine::UILabel>> currPropertyList, nextPropertyList;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::Equip::View
