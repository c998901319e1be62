/*
 * Fills a pop-up with a title and a grid of reward icons. SetInfo and SetPlantRewardInfo share
 * FillGrid and differ only in the title, which the second builds with arguments; both use the
 * widgets that InitFixedObjects binds.
 */
#include "economy/recharge/ChargeRewardView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Recharge::View {

using GameBase::Language::Language;

void ChargeRewardView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    m_title = parts.TryGet<Engine::UILabel>("core/title");
    m_grid = gameObject()->Find("core/grid");
}

// Icons are added and none are cleared, so a second call on the same view puts its rewards after
// the first ones. An empty list adds nothing.
void ChargeRewardView::FillGrid(const std::vector<Game::GameResData>& rewards) {
    if (!m_grid)
        return;
    for (const Game::GameResData& reward : rewards)
        if (UI::GameResBigView* view = UI::GameResUtil::GetGameResBigView(m_grid.get())) {
            view->isShowName = true;
            view->isShowCount = true;
            view->isEnabledCollider = true;
            view->GameResData(reward);
        }
    // Laid out once after the loop, when the grid holds all its new icons.
    if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
        grid->Reposition();
}

void ChargeRewardView::SetInfo(const std::vector<Game::GameResData>& rewards, uint32_t titleId) {
    FillGrid(rewards);
    if (m_title)
        m_title->text(Language::GetLanguageById(titleId));
}

void ChargeRewardView::SetPlantRewardInfo(const std::vector<Game::GameResData>& rewards, uint32_t titleId,
                                          const std::vector<Zel::FormatArg>& arguments) {
    FillGrid(rewards);
    if (m_title)
        m_title->text(
            Language::GetLanguageByIdArgs(titleId, std::span<const Zel::FormatArg>(arguments), true));
}

}  // namespace Zel::Recharge::View
