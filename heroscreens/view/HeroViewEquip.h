#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "game/GameResData.h"
#include "hero/equip/EquipInfo.h"
#include "heroscreens/view/AbstractHeroView.h"

namespace Engine {
class SceneObject;
class UIButton;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Hero::View {

// One row of the older equipment panel: the slot's attribute now and after the next step, its quality, the
// two costs of the step (gold-like currency and an item) and the strengthen button. The row stays locked from
// its creation until it gets its equipment, and again from a strengthen request until it is rebuilt.
class HeroEquipInfoView final : public Engine::Component {
    ZEL_COMPONENT(HeroEquipInfoView)

public:
    static constexpr const char* STRENGTHEN_CLICK = "NEW_HAND_EQUIP_STRENGTHEN_CLICK";
    static constexpr uint32_t WordTop = 10410066;
    static constexpr uint32_t WordCost = 10100574;        // count
    static constexpr uint32_t WordCostShort = 10100568;   // count
    static constexpr uint32_t WordOwnedShort = 10100538;  // owned, needed
    static constexpr uint32_t WordOwned = 10100537;       // owned, needed
    static constexpr uint32_t WordNeedLevel = 10100588;   // hero level
    static constexpr float ResIconSize = 30;

    void OpenUI(std::shared_ptr<Model::HeroInfo> hero, uint32_t index, uint32_t level,
                const Model::EquipInfo& equip);
    void Info(const Model::EquipInfo& equip);
    const Model::EquipInfo& Info() const { return info; }
    void Index(uint32_t index) { _index = index; }
    uint32_t Index() const { return _index; }
    void HeroLevel(uint32_t level) { currHeroLevel = level; }
    void Hero(std::shared_ptr<Model::HeroInfo> hero) { _hero = std::move(hero); }
    bool Locked() const { return lockbtn; }

    void ClickStrengthenHandler();
    // The guide's copy of this row: true when the step could be paid and the hero's level allows it.
    bool TutorialCloneObject(HeroEquipInfoView& clone) const;
    bool CheckNeedItem() const;
    bool CheckNeedLevel() const;

    Engine::Ref<Engine::UILabel> m_lavelPropertyTitle, m_lavelPropertyCurrValue, m_lavelPropertyNextValue,
        m_labelLevel, m_currencyCount, needResCount;
    Engine::Ref<Engine::UISprite> m_spriteIcon, m_currencyIcon, arrow;
    Engine::Ref<Engine::SceneObject> m_redPoint, resRoot;
    Engine::Ref<Engine::UIButton> m_btnUp, m_buttonAdd;
    Engine::Ref<UI::GameResBigView> resView;
    Game::GameResData costRes;
    uint64_t ownCount = 0;

protected:
    void Awake() override;

private:
    void Bind();
    const Game::GameResData* FirstCost() const;
    bool CanPay() const;

    Model::EquipInfo info;
    std::shared_ptr<Model::HeroInfo> _hero;
    uint32_t _index = 0;
    uint32_t currHeroLevel = 0;
    bool lockbtn = true;
    bool m_bound = false;
};

// The older equipment tab: one row per slot of the hero's older equipment, rebuilt whenever the hero is given
// again or one of its slots was strengthened.
class HeroViewEquip final : public AbstractHeroView {
    ZEL_COMPONENT(HeroViewEquip)

public:
    std::shared_ptr<Model::HeroInfo> HeroInfo() const override { return _heroInfo; }
    void HeroInfo(std::shared_ptr<Model::HeroInfo> hero) override;
    void Init();

    std::vector<Model::EquipInfo> equipDataList;
    std::vector<Engine::Ref<HeroEquipInfoView>> equipList;
    // The row template, kept hidden outside the grid.
    Engine::Ref<HeroEquipInfoView> heroEquipInfoVIew;
    Engine::Ref<Engine::UIGrid> equipInfoGrid;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind();
    void ShowTemplate(bool shown);
    void StrengthenHandler(uint64_t heroId, std::shared_ptr<const Model::EquipInfo>,
                           std::shared_ptr<const Model::EquipInfo>);

    std::shared_ptr<Model::HeroInfo> _heroInfo;
    bool m_bound = false;
    bool m_hooked = false;
};

}  // namespace Zel::Hero::View
