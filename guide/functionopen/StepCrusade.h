#pragma once

#include <cstdint>

#include "guide/functionopen/StepArena.h"

namespace Zel::NewHand::Controller {

// The crusade: story 700000027, town building 3 or the hub, the crusade view's story and shop button, the
// shop's goods of item 125000070 and the quantity chooser's confirm button; the chooser's closing ends the
// guide with story 700000030. After a battle the main screen reopens the hub and the crusade by itself, once.
class StepCrusade final : public ModeOpeningGuide {
    ZEL_COMPONENT(StepCrusade)

public:
    static constexpr uint32_t FUNCTION = 40, NPC = 3, ITEM = 125000070;
    static constexpr uint32_t STORY_OPEN = 700000027, STORY_VIEW = 700000028, STORY_SHOP = 700000029,
                              STORY_END = 700000030;
    static constexpr const char* CRUSADE_VIEW = "ui/crusade/crusade_view";
    static constexpr const char* SHOP_VIEW = "ui/shop/shop_view";
    static constexpr const char* CHOOSER = "ui/shop/buygood_choose_num_view";
    // The layout name of the shop button below the crusade view's root.
    static constexpr const char* SHOP_BUTTON = "Btn_Shop";
    static constexpr Engine::Vector2 GOODS_ARROW{150, -20};

    void OpenedMainUIView(MainUI::MainUIView* view) override;
    bool OpenSelectBattleTypeView(Note* note) override;
    bool OpenCrusadeView(Note* note) override;
    bool OpenShopView(Note* note) override;
    bool OpenBuyGoodChooseNumView(Note* note) override;

protected:
    uint32_t Function() const override { return FUNCTION; }
    void RegisterStep() override;

public:
    void UnRegisterStep() override;

private:
    // Run at the end of the frame of their views' "open".
    void OpenCrusadeViewCoroutine();
    void OpenShopViewCoroutine();
    void PointAtGoods();
    bool m_reopenedRoad = false;
};

}  // namespace Zel::NewHand::Controller
