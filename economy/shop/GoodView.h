#pragma once

#include <functional>
#include <optional>

#include "economy/shop/GoodsInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UIButton;
class SceneObject;
class TweenScale;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Shop::View {

// One row of the goods grid: the good's icon, name, prices, limits, hints and its buy button or sold-out
// stamp.
class GoodView final : public Engine::Component {
    ZEL_COMPONENT(GoodView)

public:
    void SetGoodData(const Model::GoodsInfo* goods);
    void SetRes();
    void UpdateGoodsRestriction();
    void UpdateGoodsSoldoutStat();
    // Recomputes the row's own copy of the goods' limits before it is shown.
    void UpdateRestrict();
    void ClickBuy();
    // Bound to the press and release of the icon: the tips of the good's first resource at the row.
    void PressIcon();
    void ReleaseIcon();
    // A ghost item's icon: its own info window instead of the tips.
    static void ClickBigViewHandler(UI::GameResBigView* view);
    // Whether the hero takes part in a combo skill of a hero of the formation.
    static bool GetCombined(uint32_t heroID);
    // Whether the hero would complete a fate not yet active among the formation's and support's heroes.
    static bool CheckFate(uint32_t heroID);
    const Model::GoodsInfo* goodInfo() const { return _goodInfo ? &*_goodInfo : nullptr; }

    // The buy button's action, set by the list.
    std::function<void(const Model::GoodsInfo&)> onBuy;

    Engine::Ref<Engine::SceneObject> iconRoot, btnBuy, goodSaleSprite;
    // The row's own button (a row may have none; the buy button is `btnBuy`).
    Engine::Ref<Engine::UIButton> goodBtn;
    Engine::Ref<Engine::UILabel> goodNameLabel, goodPriceLabel, goodPriceLabel2, labelRestriction, goodCount,
        buyBtnLabel, lbDiscount, heroLabel, markLabel, heroWakeNeedLable;
    Engine::Ref<Engine::UISprite> goodPriceSprite, goodPriceSprite2;
    Engine::Ref<UI::GameResBigView> resBigView;
    // Played when the row is first shown.
    Engine::Ref<Engine::TweenScale> enterTween;

protected:
    void Awake() override;
    void OnDestroy() override { _goodInfo.reset(); }

private:
    // Bound on first use: a clone is filled before it is first shown.
    void Bind();
    bool m_bound = false;
    std::optional<Model::GoodsInfo> _goodInfo;
};

}  // namespace Zel::Shop::View
