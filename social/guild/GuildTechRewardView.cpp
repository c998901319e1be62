/*
 * Fills the window with the reward icons of the guild's current techLevel, or with a hint when
 * there is nothing to list. RegisterDelegates draws the rewards at once and InitFixedObjects adds
 * the two fixed texts; both go through Bind, so either may run first. Leaving the guild closes the
 * window.
 */
#include "social/guild/GuildTechRewardView.h"

#include "engine/ui/UIGrid.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildTechData.h"
#include "social/guild/GuildViewUtil.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildController;
}  // namespace

void GuildTechRewardView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->leftGuildHandler.Add(this, &GuildTechRewardView::LeftGuildProcess);
    RefreshRewards();
}

void GuildTechRewardView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance())
        c->leftGuildHandler.RemoveAll(this);
}

void GuildTechRewardView::Bind() {
    if (m_bound)
        return;
    // Set before the lookups, so a part not found the first time stays empty and is not looked up
    // again.
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    promptLabel = U::Get<Engine::UILabel>(self, "core/promptLabel");
    lbConfirmBtn = U::Get<Engine::UILabel>(self, "core/btnConfirm/lbConfirmBtn");
    lbNoRewardHint = U::Get<Engine::UILabel>(self, "core/lbNoRewardHint");
    gridItems = U::Get<Engine::UIGrid>(self, "core/gridItems");
}

void GuildTechRewardView::InitFixedObjects() {
    Bind();
    U::Word(lbConfirmBtn.get(), 14409929);
    U::Word(lbNoRewardHint.get(), 14430021);
}

void GuildTechRewardView::LeftGuildProcess() {
    U::Close(PATH);
}

void GuildTechRewardView::RefreshRewards() {
    Bind();
    U::Word(promptLabel.get(), 14430020);
    Engine::SceneObject* hint = lbNoRewardHint ? lbNoRewardHint->gameObject() : nullptr;
    Model::GuildProxy* proxy = Model::GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    auto t = guild ? Model::GuildTechData::GetGuildTechDataByLevel(guild->techLevel) : nullptr;
    // No guild, no row for its techLevel and an empty reward list all end here with the hint; the
    // grid is left as it is.
    if (!t || t->techRewards.empty()) {
        U::Show(hint, true);
        return;
    }
    U::Show(hint, false);
    Engine::UIGrid* grid = gridItems.get();
    if (!grid)
        return;
    for (const Game::GameResData& res : t->techRewards)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(grid->gameObject())) {
            icon->isShowName = true;
            icon->isShowCount = true;
            icon->GameResData(res);
        }
    // Laid out once after the loop, when the icons are already children of the grid.
    grid->Reposition();
}

}  // namespace Zel::Guild::View
