/*
 * Rebuilds a grid's reward cards from a list: old children are cleared, one card is built and
 * filled per reward, and the grid is laid out once at the end.
 */
#include "ui/component/RewardCards.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::UI {

std::vector<GameResBigView*> FillRewardCards(Engine::SceneObject* grid,
                                             const std::vector<Game::GameResData>& rewards, float pixels) {
    std::vector<GameResBigView*> cards;
    if (!grid)
        return cards;
    TransformUtil::ClearChildren(grid, true);
    for (const Game::GameResData& reward : rewards) {
        GameResBigView* card = GameResUtil::GetGameResBigView(grid);
        // A card that could not be made is skipped, so the result can be shorter than `rewards`
        // and indexes may then differ.
        if (!card)
            continue;
        card->isShowCount = true;
        card->isShowTip = true;
        card->isEnabledCollider = true;
        card->GameResData(reward);
        card->Scale(pixels);
        cards.push_back(card);
    }
    if (auto* layout = grid->GetComponent<Engine::UIGrid>())
        layout->Reposition();
    return cards;
}

}  // namespace Zel::UI
