/*
 * Pushes one stored order onto the renderers and panels under the object in a single pass, so
 * children added later keep their own order until it runs again.
 */
#include "ui/effect/RenderChanger.h"

#include "engine/SceneObject.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "ui/UIMgr.h"

namespace Zel::UI {

void RenderChanger::ChangeSortingOrder(int32_t order) {
    sortingOrder = order;
    ChangeSortingOrder();
}

void RenderChanger::ChangeSortingOrder() {
    UIMgr* ui = UIMgr::Instance();
    // Without a UIMgr the formation screen counts as closed, so trails and other renderers alike
    // get the order.
    const bool formationOpen = ui && ui->IsOpening(FORMATION_VIEW);
    for (Engine::Renderer* renderer : gameObject()->GetComponentsInChildren<Engine::Renderer>(true))
        if (renderer->kind == Engine::Renderer::Kind::Trail || !formationOpen)
            renderer->sortingOrder = sortingOrder;
    for (Engine::UIPanel* panel : gameObject()->GetComponentsInChildren<Engine::UIPanel>(true))
        panel->sortingOrder(sortingOrder);
}

}  // namespace Zel::UI
