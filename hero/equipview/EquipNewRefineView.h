#pragma once

#include <cstdint>
#include <vector>

#include "engine/Color.h"
#include "engine/Task.h"
#include "hero/equipview/AbstractEquipNewView.h"

namespace Engine {
class UISprite;
}
namespace Zel::Equip::View {
class NeedResView;
}

namespace Zel::EquipNew::View {

// Panel 2 of the detail screen: refining. Treasures in refine mode 0 and every piece in mode 1 refine by a
// fixed cost per level (a base resource first, then items) with the refine button; the reply raises the
// level, plays the effect and flies the gain.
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
    static constexpr uint32_t WordConsume = 10410091;
    static constexpr uint32_t WordShort = 10410070;
    static constexpr uint32_t WordGain = 10410061;

    HeroPtr _heroInfo;
    std::vector<Engine::Ref<Equip::View::NeedResView>> resList;
    Engine::Ref<Engine::SceneObject> grid, treasureGo, equipGo, leftProperty, rightProperty, arrow,
        refineEffect;
    Engine::Ref<Engine::UISprite> refineCostResIcon;
    Engine::Ref<Engine::UILabel> refineCostResCount, consumeTitle, currEquipName, currRefineLevelTitle,
        nextRefineLevelTitle, unopened, btnRefine;
    std::vector<Engine::Ref<Engine::UILabel>> refineLabelList, refineNextLabelList;
    Engine::Color resLabelColor;

    using AbstractEquipNewView::Equip;
    void Equip(Piece piece) override;
    void OpenUI(Piece piece, HeroPtr wearer) override;
    void SetNeedRes() override;
    void SetInfo();
    // Whether the piece refines by cost (and so with the button).
    bool CostWay() const;
    void RefineHandler();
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
    void RefineLevelHandler(uint64_t guid, uint32_t oldLevel, uint32_t newLevel, uint32_t experience);
    Engine::Task RefineLevelChange(uint32_t oldLevel);
    bool m_bound = false, m_setUp = false, m_subscribed = false;
};

}  // namespace Zel::EquipNew::View
