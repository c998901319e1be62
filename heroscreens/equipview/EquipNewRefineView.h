#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Task.h"
#include "game/GameResData.h"
#include "heroscreens/equipview/AbstractEquipNewView.h"

namespace Zel::Hero::Model {
class EquipNewData;
}

namespace Engine {
class UIProgressBar;
class UISprite;
}  // namespace Engine
namespace Observers {
class INotification;
}
namespace Zel::Equip::View {
class NeedResView;
}

namespace Zel::UI {
class GameResBigView;
}

namespace Zel::EquipNew::View {

class EquipNewRefineEffect;

// Panel 2 of the detail screen: refining. Treasures in refine mode 0 and every piece in mode 1 refine by a
// fixed cost per level (a base resource first, then items) with the refine button. Other pieces in mode 0
// refine by experience: holding a material feeds one unit every 0.2 s, simulates the level and sends one
// request with the fed count when the level passes, the highest level is reached, the material runs out or
// the player lets go. The reply raises the level, plays the effect and flies the gain.
class EquipNewRefineView final : public AbstractEquipNewView {
    ZEL_COMPONENT(EquipNewRefineView)

public:
    static constexpr const char* PATH = "ui/equipnew/equip_new_refine_view";
    static constexpr const char* DETAIL_PATH = "ui/equipnew/equip_new_view";
    static constexpr const char* EFFECT = "ui_zhuangbeijinglian";
    static constexpr const char* NEW_HAND_REFINE_CLICK = "NEW_HAND_EQUIPNEW_REFINE_CLICK";
    static constexpr float ChangeDelay = 1.0f;
    static constexpr float MaskDelay = 2.5f;
    static constexpr float CellScale = 95;
    static constexpr uint32_t WordLevel = 10410051;
    static constexpr uint32_t WordUnopened = 10250019;
    static constexpr uint32_t WordButton = 10250006;
    static constexpr uint32_t WordAtLimit = 10410013;
    static constexpr uint32_t WordUnitExp = 10100564;
    static constexpr uint32_t WordExp = 10410075;
    static constexpr uint32_t WordMax = 10410097;
    static constexpr float MaterialScale = 90;

    // Exp-way state.
    float equipRefineDurationTime = 0.2f;
    std::vector<Game::GameResData> needResList;
    std::vector<Engine::Ref<Engine::SceneObject>> resRootList;
    std::vector<Engine::Ref<Engine::UILabel>> addExpValueList;
    std::vector<Engine::Ref<UI::GameResBigView>> resBigViewList;
    Engine::Ref<Engine::UILabel> titleLevel, sliderRate;
    Engine::Ref<Engine::UIProgressBar> slider;
    Engine::Ref<Engine::SceneObject> startTransform;
    // The fly-in of a fed unit (laid out under equipGo; optional).
    Engine::Ref<EquipNewRefineEffect> refineEquipEffect;
    // The fly-in of the paid cost cells in mode 0 (laid out under treasureGo; optional); its finish callbacks
    // play the level-up.
    Engine::Ref<EquipNewRefineEffect> refineMoveEffect;
    int32_t selectIndex = -1;
    bool isUse = false;
    uint32_t useCount = 0, tempCurrExp = 0, tempLevel = 0, tempExp = 0;

    HeroPtr _heroInfo;
    std::vector<Engine::Ref<Equip::View::NeedResView>> resList;
    Engine::Ref<Engine::SceneObject> grid, treasureGo, equipGo, leftProperty, rightProperty, arrow,
        refineEffect;
    Engine::Ref<Engine::UISprite> refineCostResIcon;
    Engine::Ref<Engine::UILabel> refineCostResCount, consumeTitle, currEquipName, currRefineLevelTitle,
        nextRefineLevelTitle, unopened, btnRefine;
    Engine::Ref<Engine::UILabel> currRefineProperty1, currRefineProperty2, nextRefineProperty1,
        nextRefineProperty2;
    std::vector<Engine::Ref<Engine::UILabel>> refineLabelList, refineNextLabelList;
    Engine::Ref<Engine::SceneObject> core;
    bool isInit = false;
    Engine::Color resLabelColor;

    using AbstractEquipNewView::Equip;
    void Equip(Piece piece) override;
    void OpenUI(Piece piece, HeroPtr wearer) override;
    void SetNeedRes() override;
    void SetInfo();
    // The attributes of the level above, listed beside the current ones.
    void SetNextLevelProperty(const Hero::Model::EquipNewData& row, uint32_t level);
    // Whether the piece refines by cost (and so with the button).
    bool CostWay() const;
    // Whether the piece refines by experience from held materials.
    bool ExpWay() const;
    void RefineHandler();
    // The highest level of refining by experience: the rows of "config/equipexp".
    static uint32_t MaxExpLevel();
    void OnPressHandler(UI::GameResBigView* icon);
    void OnReleaseHandler(UI::GameResBigView* icon);
    // The level and the experience into the next one that tempCurrExp reaches from the piece's level.
    void GetMaxLevel();
    void PlayRefineEffect();
    void CloseMask();
    void CloseHandler();
    void RealClose();
    void CloseAllHandler();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Bind();
    void TreasureRefineRes();
    void EquipRefineRes();
    void RefreshNeedRes();
    // Only the cost cells (the items of the next level's cost), below the refine limit.
    void refreshTreasureRefineRes();
    void AddEquipHandler(std::vector<Piece> pieces);
    void AddItemHandler();
    void RemoveItem();
    void ItemsChanged();
    void BuildMaterials();
    int32_t IndexOf(const UI::GameResBigView* icon) const;
    Engine::Task DoRefineEquip(Engine::Ref<UI::GameResBigView> icon);
    // Shows a fed unit; false when the material ran out (the hold ended).
    bool SimulateUpgrade(UI::GameResBigView* icon);
    void EquipRefineSeedMessage(UI::GameResBigView* icon);
    bool RefineEquipRet(Observers::INotification* n);
    bool m_hubHooked = false;
    void RefineLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel, uint32_t experience);
    Engine::Task RefineLevelChange(uint32_t oldLevel);
    bool m_bound = false, m_subscribed = false;
};

}  // namespace Zel::EquipNew::View
