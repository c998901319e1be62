/*
 * Fills a stage's reward list with icons for its possible drops and reports which of them count as
 * shown. The overloads narrow down to the last one: the first finds the scroll and grid by path,
 * the second supplies CloneDropItem as the routine for each drop, and the last empties the grid
 * and refills it. Nothing is kept between calls, so each call rebuilds the whole list.
 */
#include "campaign/hub/StageDrops.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::MapNew::View {

namespace {
void ResetList(Engine::SceneObject* grid, Engine::SceneObject* scroll) {
    if (auto* g = grid ? grid->GetComponent<Engine::UIGrid>() : nullptr)
        g->Reposition();
    if (auto* s = scroll ? scroll->GetComponent<Engine::UIScrollView>() : nullptr)
        s->ResetPosition();
}
}  // namespace

bool CloneDropItem(Engine::SceneObject* grid, const Game::GameResData& res) {
    // Gold and experience have lines of their own.
    if (res.subId == 101 || res.subId == 103)
        return false;
    // Without a grid the drop still counts as shown, so the returned list is the same whether or
    // not the layout has a reward grid.
    if (!grid)
        return true;
    if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(grid, false)) {
        icon->Scale(85);
        icon->isShowCount = true;
        icon->isShowTip = true;
        icon->isEnabledCollider = true;
        icon->GameResData(res);
    }
    return true;
}

std::vector<Game::GameResData> ShowStageDrops(Engine::SceneObject* view,
                                              const std::vector<Game::GameResData>& goods) {
    return ShowStageDrops(view ? view->Find("core/right/svRewards") : nullptr,
                          view ? view->Find("core/right/svRewards/gdRewards") : nullptr, goods);
}

std::vector<Game::GameResData> ShowStageDrops(Engine::SceneObject* scroll, Engine::SceneObject* grid,
                                              const std::vector<Game::GameResData>& goods) {
    return ShowStageDrops(scroll, grid, goods,
                          [grid](const Game::GameResData& r) { return CloneDropItem(grid, r); });
}

std::vector<Game::GameResData> ShowStageDrops(Engine::SceneObject* scroll, Engine::SceneObject* grid,
                                              const std::vector<Game::GameResData>& goods,
                                              const std::function<bool(const Game::GameResData&)>& clone) {
    // Follows the clone routine's answers: with CloneDropItem, drops with subId 101, 2001 and 103
    // give a list holding just 2001.
    std::vector<Game::GameResData> shown;
    if (grid)
        UI::TransformUtil::ClearChildren(grid, true);
    ResetList(grid, scroll);
    for (const Game::GameResData& r : goods)
        if (clone(r))
            shown.push_back(r);
    // The first reset acted on the emptied list; this one lays out the new cells and scrolls back
    // to the start.
    ResetList(grid, scroll);
    return shown;
}

}  // namespace Zel::MapNew::View
