#pragma once

#include <functional>
#include <vector>

#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UIScrollView;
}  // namespace Engine

namespace Zel::UI {
class ItemBtnView;
}

namespace Zel::Item::View {

// Clones `count` item buttons (at most `maxCells`; a wrap reuses them for the rest) from `cellTemplate` under
// `grid`, appends them to `cells` and hands each tap to `onTap`, registered under `owner`; then lays the grid
// out and puts the scroll view back at the top. A missing template throws, as an unfillable list is a broken
// layout.
void CloneItemCells(const void* owner, Engine::SceneObject* cellTemplate, Engine::UIGrid* grid,
                    Engine::UIScrollView* scroll, int count, int maxCells,
                    std::vector<Engine::Ref<Engine::SceneObject>>& cells,
                    std::function<void(UI::ItemBtnView*)> onTap);

}  // namespace Zel::Item::View
