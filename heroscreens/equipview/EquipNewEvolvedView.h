/*
 * Declares a panel that shows a piece's current stage beside its next one, with cost cells, a cost
 * label and a button. Pieces enter through Equip or OpenUI, the entry points it overrides from
 * AbstractEquipNewView, so a container can drive it like its sibling panels. Labels come in
 * current and next pairs, and the Ref members hold the scene objects and widgets they belong to.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Color.h"
#include "heroscreens/equipview/AbstractEquipNewView.h"

namespace Engine {
// Forward declarations are enough here, since these types are used just through Ref and
// shared_ptr; a source file that calls into them must include their headers.
class UISprite;
}
namespace Zel::Equip::View {
class NeedResView;
}
namespace Zel::Hero::Model {
class EquipNewData;
}

namespace Zel::EquipNew::View {

// Panel 3 of the detail screen: evolving turns a piece into the row its own row names, for a fixed cost; the
// piece keeps its guid and levels.
class EquipNewEvolvedView final : public AbstractEquipNewView {
    ZEL_COMPONENT(EquipNewEvolvedView)

public:
    static constexpr const char* DETAIL_PATH = "ui/equipnew/equip_new_view";
    static constexpr const char* EFFECT = "ui_wujiangtupo";
    static constexpr float CellScale = 70;
    static constexpr float HintDelay = 0.3f;
    static constexpr uint32_t WordUnopened = 10250019;
    static constexpr uint32_t WordMax = 10410097;
    static constexpr uint32_t WordButton = 10250022;

    // Points to a constant row, which can be read but not changed through this pointer; it is null
    // until one is assigned.
    std::shared_ptr<const Hero::Model::EquipNewData> end;
    HeroPtr _heroInfo;
    std::vector<Engine::Ref<Equip::View::NeedResView>> resList;
    Engine::Ref<Engine::SceneObject> grid, arrow, btnEvolved, evolvedEffect;
    Engine::Ref<Engine::UISprite> evolvedCostResIcon;
    Engine::Ref<Engine::UILabel> evolvedCostResCount, consumeTitle, currEquipName, currEvolvedLevelTitle,
        nextEvolvedLevelTitle, labelMax, unopened, lbEvolved;
    Engine::Ref<Engine::UILabel> currEvolvedProperty1, currEvolvedProperty2, nextEvolvedProperty1,
        nextEvolvedProperty2;
    std::vector<Engine::Ref<Engine::UILabel>> evolvedLabelList, evolvedNextLabelList;
    bool isInit = false;
    Engine::Color resLabelColor;

    using AbstractEquipNewView::Equip;
    // Without the using-declaration above, this override would hide the base class's other Equip
    // overloads from callers that hold this type.
    void Equip(Piece piece) override;
    void OpenUI(Piece piece, HeroPtr wearer) override;
    void SetNeedRes() override;
    void SetInfo();
    bool CheckNeedItem();
    void EvolvedHandler();
    void PlayEvolvedHint();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind();
    void AddItem();
    void RemoveItem();
    void SetEquipEvolvedHandler(uint64_t guid, std::shared_ptr<const Hero::Model::EquipNewData> oldRow,
                                std::shared_ptr<const Hero::Model::EquipNewData> newRow);
    bool m_bound = false, m_subscribed = false;
};

}  // namespace Zel::EquipNew::View
