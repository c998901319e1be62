/*
 * Builds a list of item buttons in one pass: it clones a template cell under the grid, stores the
 * clones for the caller and points their clicks at one shared callback.
 */
#include "items/itembag/ItemCellList.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::Item::View {

void CloneItemCells(const void* owner, Engine::SceneObject* cellTemplate, Engine::UIGrid* grid,
                    Engine::UIScrollView* scroll, int count, int maxCells,
                    std::vector<Engine::Ref<Engine::SceneObject>>& cells,
                    std::function<void(UI::ItemBtnView*)> onTap) {
    if (!cellTemplate || !grid)
        throw std::runtime_error("Clone item btn failed: null item info.");
    // The click handlers share this one function object, so state kept inside the callback is
    // common to the cells instead of copied per button.
    auto tap = std::make_shared<std::function<void(UI::ItemBtnView*)>>(std::move(onTap));
    // A count of 250 with maxCells 40 makes 40 clones; zero or less makes none, and the grid is
    // still laid out.
    for (int i = 0; i < std::min(count, maxCells); ++i) {
        Engine::SceneObject* cell = Engine::SceneObject::Instantiate(cellTemplate, grid->gameObject());
        cell->SetActive(true);
        cell->localPosition({0, 0, 0});
        cell->localScale({1, 1, 1});
        cells.emplace_back(cell);
        if (auto* button = cell->GetComponent<Engine::UIButton>()) {
            Engine::Ref<UI::ItemBtnView> ref(cell->GetComponent<UI::ItemBtnView>());
            button->onClick.Add(owner, [tap, ref] {
                if (UI::ItemBtnView* c = ref.get())
                    (*tap)(c);
            });
        }
    }
    grid->Reposition();
    if (scroll)
        scroll->ResetPosition();
}

}  // namespace Zel::Item::View
