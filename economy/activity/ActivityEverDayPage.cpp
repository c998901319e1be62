/*
 * Shows the player's VIP level, the progress to the next one and the activity's rows. Awake binds
 * the parts, and SetData then refreshes them from the activity and from the level and experience
 * in GameProxy. The choice of rows, the progress arithmetic and the copying of the row template
 * are left to ActivityEverDayRows, which calls back into the derived page's FillRow for each copy.
 */
#include "economy/activity/ActivityEverDayPage.h"

#include <algorithm>

#include "economy/activity/ActivityEverDayRows.h"
#include "economy/activity/ActivityPages.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

void ActivityEverDayPage::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    m_labelTitleLeft = b.TryGet<Engine::UILabel>("m_labelTitleLeft");
    m_labelTitleRight = b.TryGet<Engine::UILabel>("m_labelTitleRight");
    m_sliderVipExp = b.TryGet<Engine::UIProgressBar>("m_sliderVipExp");
    currVipLevelDecade = b.TryGet<Engine::UISprite>("currVipLevelDecade");
    currVipLevelUnit = b.TryGet<Engine::UISprite>("currVipLevelUnit");
    m_template = gameObject()->Find("m_scrollView/m_template");
    m_grid = b.TryGet<Engine::UIGrid>("m_scrollView/m_grid");
    m_scrollView = b.TryGet<Engine::UIScrollView>("m_scrollView");
    texture_bg = b.TryGet<Engine::UITexture>("texture_bg");
    texture_activity = b.TryGet<Engine::UITexture>("texture_activity");
    m_heroTexture = b.TryGet<Engine::UITexture>("m_heroTexture");
    // The template is only a source for copies; left active, it would show as an extra row.
    if (m_template)
        m_template->SetActive(false);
}

int32_t ActivityEverDayPage::GetMaxShowCount(const Protocol::ClientActivity& data, uint32_t level) {
    return ActivityEverDayRows::GetMaxShowCount(data, level);
}

void ActivityEverDayPage::SetVIPLevelSprite(uint32_t level, Engine::UISprite* decade,
                                            Engine::UISprite* unit) {
    ActivityEverDayRows::SetVIPLevelSprite(level, decade, unit);
}

// Keeps the level capped at MaxVipLevel, and draws it only for a page constructed with
// setterShowsLevel.
void ActivityEverDayPage::vipLevel(uint32_t value) {
    m_vipLevel = std::min(value, ActivityEverDayRows::MaxVipLevel);
    if (m_setterShowsLevel)
        SetVIPLevelSprite(m_vipLevel, currVipLevelDecade.get(), currVipLevelUnit.get());
}

void ActivityEverDayPage::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityPages::ShowTexture(texture_bg.get(), TEXTURE_BG);
    ActivityPages::ShowTexture(texture_activity.get(), TEXTURE_ACTIVITY);
    ActivityPages::ShowHeroFigure(m_heroTexture.get(), m_heroId);
    Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t level = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
    vipLevel(level);
    // Needed for the page whose setter only stores the level; without this call SetData would
    // leave its digits unchanged.
    SetVIPLevelSprite(level, currVipLevelDecade.get(), currVipLevelUnit.get());
    // The reset request is not passed on, because the scroll view is reset at the end, once the
    // new rows exist.
    ActivityBaseView::SetData(data, false);
    // With null data the pictures and level are already refreshed, while the bar, titles and rows
    // keep their previous content.
    if (!data)
        return;
    const auto progress =
        ActivityEverDayRows::VipProgress(level, game ? game->GetBaseRes(Game::EBaseResType::VipExp) : 0);
    if (m_sliderVipExp)
        m_sliderVipExp->value(progress.bar);
    if (m_labelTitleLeft)
        m_labelTitleLeft->text(Language::GetLanguageById(WordTitleLeft));
    if (m_labelTitleRight)
        m_labelTitleRight->text(Language::GetLanguageById(WordTitleRight, progress.missing));
    // BuildGrid runs the callback only during this call, so capturing this does not outlive the
    // page.
    ActivityEverDayRows::BuildGrid(
        m_grid.get(), m_template.get(), ActivityEverDayRows::Rows(*data, level),
        [this](Engine::SceneObject* copy, const Model::ClientData& row) { FillRow(copy, row); });
    if (isResetPosition && m_scrollView)
        m_scrollView->ResetPosition();
}

}  // namespace Zel::Activity::View
