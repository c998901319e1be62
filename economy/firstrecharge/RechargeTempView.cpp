/*
 * Fills one payment row with its amount, its title and an icon for each reward. Awake finds the
 * parts by name, and SetData must come after it, since until then the parts are unset and nothing
 * is shown. A part that was not found is skipped.
 */
#include "economy/firstrecharge/RechargeTempView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TransformUtil.h"

namespace Zel::FirstRecharge::View {

using GameBase::Language::Language;

void RechargeTempView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_amount = parts.TryGet<Engine::UILabel>("amount");
    m_title = parts.TryGet<Engine::UILabel>("title");
    m_grid = gameObject()->Find("grid");
}

void RechargeTempView::SetData(uint32_t amount, const std::vector<Game::GameResData>& rewards) {
    if (m_amount)
        m_amount->text(Language::GetLanguageById(WordAmount, amount));
    if (m_title)
        m_title->text(Language::GetLanguageById(WordTitle));
    if (!m_grid)
        return;
    // Icons of an earlier call are removed first, so a row can be given new data without piling up
    // old rewards.
    UI::TransformUtil::ClearChildren(m_grid.get());
    for (const Game::GameResData& reward : rewards)
        if (UI::GameResBigView* view = UI::GameResUtil::GetGameResBigView(m_grid.get())) {
            view->isShowName = false;
            view->isShowCount = true;
            view->isShowTip = true;
            view->isEnabledCollider = true;
            view->isShowEffect = true;
            view->Scale(70);
            view->GameResData(reward);
        }
    // The grid is arranged after the loop, once all the icons are in it; arranging earlier would
    // leave the later ones unplaced.
    if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
        grid->Reposition();
}

}  // namespace Zel::FirstRecharge::View
