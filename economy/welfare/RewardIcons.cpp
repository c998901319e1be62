/*
 * Fills a container with reward icons, replacing what it held before.
 */
#include "economy/welfare/RewardIcons.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Welfare::View {

void FillRewardIcons(Engine::SceneObject* root, const std::vector<Game::GameResData>& rewards, float scale,
                     bool showName, RewardTouch touch) {
    if (!root)
        return;
    // Old icons go first, so repeated calls do not pile up. An empty reward list therefore leaves
    // the container bare.
    UI::TransformUtil::ClearChildren(root, true);
    for (const Game::GameResData& reward : rewards) {
        UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(root);
        if (!icon)
            continue;
        // The two touch modes exclude each other: exactly one of these flags is set.
        icon->isShowTip = touch == RewardTouch::Tip;
        icon->isShowResDrop = touch == RewardTouch::DropSources;
        icon->isEnabledCollider = true;
        icon->isShowCount = true;
        icon->isShowName = showName;
        icon->GameResData(reward);
        // The scale is a percentage, so 70 becomes a factor of 0.7; depth stays at 1.
        icon->gameObject()->localScale({scale / 100, scale / 100, 1});
    }
    if (auto* grid = root->GetComponent<Engine::UIGrid>())
        grid->Reposition();
}

}  // namespace Zel::Welfare::View
