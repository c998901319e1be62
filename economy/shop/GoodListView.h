#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "economy/shop/GoodsInfo.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UIScrollView;
class Task;
}  // namespace Engine

namespace Zel::Shop::View {

class GoodView;

// The goods grid of the shop window: one row per good of the controller's current goods, laid out after a
// short delay in the shop's order (goods still for sale first).
class GoodListView final : public Engine::Component {
    ZEL_COMPONENT(GoodListView)

public:
    static constexpr float RowDelay = 0.3f;

    void RefreshAllGoods(bool playEffect);
    void RefreshOneGood(const Model::GoodsInfo& goods);
    void StopRefreshEffect();
    // When a row's enter tween ends: lays the grid out again.
    void OnFinishModelMove();
    const std::map<uint32_t, Engine::Ref<GoodView>>& CloneGoodsViewDic() const { return _cloneGoodsViewDic; }

    std::function<void(const Model::GoodsInfo&)> onBuy;

    Engine::Ref<Engine::SceneObject> goodTemplate, gridTrans;
    // The scrolling parent of the rows' grid.
    Engine::Ref<Engine::SceneObject> goodParent;
    // Declared for a sliding entry of the rows; the rows enter by their own scale tween instead.
    float time = 0.5f;
    float distance = 500;
    float delayInterval = 0.2f;
    uint32_t _toggleGroupIndex = 0;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;

protected:
    void Awake() override;

private:
    Engine::Task PlayGoodsEffectCoroutine(bool playEffect);
    void Layout();

    std::map<uint32_t, Engine::Ref<GoodView>> _cloneGoodsViewDic;
};

}  // namespace Zel::Shop::View
