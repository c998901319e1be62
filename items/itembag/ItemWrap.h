#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {
class UIPanel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Item::View {

// A recycling grid of cells five to a row: a pool of at most `line` rows stands for a list of any length;
// rows that leave the visible band move to its other end and are filled again through the callback.
class ItemWrap final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(ItemWrap)

public:
    // (cell, child index in the pool, row index: 0, -1, -2, ... downwards)
    using OnInitializeItem = std::function<void(Engine::SceneObject*, int, int)>;

    int32_t itemSize = 100;
    uint32_t line = 7;
    std::vector<Engine::Ref<Engine::SceneObject>> mChildren;
    Engine::Ref<Engine::SceneObject> mTrans;
    Engine::Ref<Engine::UIPanel> mPanel;
    Engine::Ref<Engine::UIScrollView> mScroll;
    bool mHorizontal = false;
    int32_t minIndex = 0;
    int32_t maxIndex = 0;
    OnInitializeItem onInitializeItem;
    int32_t totalDataCount = 0;
    uint32_t countInEachRow = 5;
    bool mFirstTime = true;

    void Init();
    void Clear();
    void ClearChilds();
    void Refresh();
    void ResetChildInfo();
    void WrapContent();
    // The clip-move handler of the scroll view's panel.
    void OnMove(Engine::UIPanel* panel);
    void UpdateItem(Engine::SceneObject* cell, int childIndex);
    // Stands for a list of `count` entries, `perRow` to a row, from its top; each cell is filled through
    // `fill`.
    void ShowList(int count, uint32_t perRow, OnInitializeItem fill);

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

private:
    int RowOf(float position) const;
    void Collect();
    bool m_hooked = false;
};

}  // namespace Zel::Item::View
