#include "campaign/hub/StageDrops.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::MapNew::View {

std::vector<Game::GameResData> ShowStageDrops(Engine::SceneObject* view,
                                              const std::vector<Game::GameResData>& goods) {
    std::vector<Game::GameResData> shown;
    Engine::SceneObject* grid = view ? view->Find("core/right/svRewards/gdRewards") : nullptr;
    if (grid)
        UI::TransformUtil::ClearChildren(grid, true);
    for (const Game::GameResData& r : goods) {
        if (r.subId == 101 || r.subId == 103)
            continue;
        shown.push_back(r);
        if (grid) {
            Engine::SceneObject* cell =
                Engine::SceneObject::Create("reward" + std::to_string(shown.size() - 1), grid);
            cell->localScale({0.85f, 0.85f, 0.85f});
            cell->AddComponent<Engine::UILabel>()->text(UI::GameResUtil::GetGameResName(r) + " x" +
                                                        std::to_string(r.count));
        }
    }
    if (grid)
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    return shown;
}

}  // namespace Zel::MapNew::View
