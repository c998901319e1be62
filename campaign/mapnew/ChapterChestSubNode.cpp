/*
 * Shows how far a player's stars go towards the chests of one chapter track. Awake finds the
 * widgets and gathers the chest views, inactive ones included. RefreshProgress then reads the star
 * counts and taken flags from ChapterInfo, the required stars from its row, and passes them to
 * each view through SetData.
 */
#include "campaign/mapnew/ChapterChestSubNode.h"

#include "campaign/mapnew/ChapterChestSubView.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "framework/lang/Format.h"

namespace Zel::MapNew::View {

void ChapterChestSubNode::Awake() {
    lbTotalStar = Engine::UIBinder(gameObject()).TryGet<Engine::UILabel>("lbTotalStar");
    progress = Engine::UIBinder(gameObject()).TryGet<Engine::UIProgressBar>("progress");
    chestSubViews.clear();
    for (ChapterChestSubView* view : gameObject()->GetComponentsInChildren<ChapterChestSubView>(true))
        chestSubViews.emplace_back(view);
}

void ChapterChestSubNode::RefreshProgress(Model::ChapterInfo* chapter, Game::EMapSubType type) {
    if (!chapter || !chapter->data)
        return;
    const int32_t got = chapter->GetGotStar(type);
    const int32_t total = chapter->GetTotalStar(type);
    if (lbTotalStar)
        lbTotalStar->text(Zel::Format("{0}/{1}", got, total));
    if (progress)
        progress->value(total > 0 ? static_cast<float>(got) / static_cast<float>(total) : 0.0f);
    for (size_t i = 0; i < chestSubViews.size(); ++i) {
        ChapterChestSubView* view = chestSubViews[i].get();
        if (!view)
            continue;
        const int32_t index = static_cast<int32_t>(i);
        const int32_t required = chapter->data->GetChapterChestRequireStar(type, index);
        // An index past the row's chests also gives 0, so surplus views are hidden here. SetData
        // switches a view on again when a later track does have that chest.
        if (required < 1) {
            view->gameObject()->SetActive(false);
            continue;
        }
        view->SetData(index, got, required, chapter->IsChapterChestGot(type, index));
    }
}

}  // namespace Zel::MapNew::View
