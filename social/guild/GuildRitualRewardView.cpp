/*
 * Shows the rewards of one ritual chest and lets the member claim them. SetData takes the chest
 * number, fills the threshold text and the reward icons, then has RefreshReceiveButton decide
 * whether the claim button works. That check runs again on guild progress and on the daily
 * refresh, reading the proxy's current state each time. A successful claim, like leaving the
 * guild, closes the view.
 */
#include "social/guild/GuildRitualRewardView.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildRitualBoxData.h"
#include "social/guild/GuildViewUtil.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildController;
using Model::GuildProxy;

// Looked up on each call, so a change of guild level is picked up; without a guild it asks for
// level 0.
std::shared_ptr<const Model::GuildRitualBoxData> Box() {
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    return Model::GuildRitualBoxData::GetData(guild ? guild->level : 0);
}
}  // namespace

void GuildRitualRewardView::Awake() {
    RegisterMessage("ClickReceive", [this](const Engine::MessageArg&) { ClickReceive(); });
    BaseView::Awake();
}

void GuildRitualRewardView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.Add(this, &GuildRitualRewardView::OnLeave);
        c->refreshGuildRitualProgressHandler.Add(this, &GuildRitualRewardView::RefreshReceiveButton);
        c->dailyRefreshHandler.Add(this, &GuildRitualRewardView::RefreshReceiveButton);
        c->getGuildRitualRewardSuccessHandler.Add(this, &GuildRitualRewardView::OnLeave);
    }
}

// Mirrors RegisterDelegates: a handler added there and not removed here would keep pointing at
// this view after it is gone.
void GuildRitualRewardView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.RemoveAll(this);
        c->refreshGuildRitualProgressHandler.RemoveAll(this);
        c->dailyRefreshHandler.RemoveAll(this);
        c->getGuildRitualRewardSuccessHandler.RemoveAll(this);
    }
}

void GuildRitualRewardView::Bind() {
    if (m_bound)
        return;
    m_bound = true;
    Engine::SceneObject* self = gameObject();
    lbPrompt = U::Get<Engine::UILabel>(self, "core/lbPrompt");
    lbReceive = U::Get<Engine::UILabel>(self, "core/btnReceive/lbReceive");
    grid = U::Get<Engine::UIGrid>(self, "core/grid");
    btnReceive = U::Get<Engine::UIButton>(self, "core/btnReceive");
}

void GuildRitualRewardView::InitFixedObjects() {
    Bind();
    U::Word(lbReceive.get(), 14409928);
}

void GuildRitualRewardView::OnLeave() {
    U::Close(PATH);
}

void GuildRitualRewardView::SetData(uint32_t index) {
    Bind();
    _index = index;
    auto box = Box();
    // Chest numbers start at 1, rows at 0: chest 3 reads score and rewards at 2. Number 0 falls
    // back to the first row for display, while RefreshReceiveButton keeps its button disabled.
    const size_t chest = index > 0 ? index - 1 : 0;
    U::Word(lbPrompt.get(), 14409303, box ? box->ScoreAt(chest) : 0);
    if (Engine::UIGrid* cells = grid.get()) {
        // The view can be filled again for another chest, so the old icons go first; Reposition
        // lays the cells out once all are added.
        U::ClearChildren(cells->gameObject());
        if (box && chest < box->rewards.size())
            for (const Game::GameResData& res : box->rewards[chest])
                if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(cells->gameObject())) {
                    icon->isShowName = true;
                    icon->isShowCount = true;
                    icon->GameResData(res);
                }
        cells->Reposition();
    }
    RefreshReceiveButton();
}

void GuildRitualRewardView::RefreshReceiveButton() {
    GuildProxy* proxy = GuildProxy::Instance();
    const auto& ritual = proxy ? proxy->MyRitualInfo() : nullptr;
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    auto box = Box();
    const size_t chest = _index > 0 ? _index - 1 : 0;
    // The pointer checks come before the pointers are used, and progress exactly equal to the
    // threshold is enough to claim.
    const bool can = _index > 0 && ritual && guild && box && !ritual->HasReceivedChest(chest) &&
                     guild->todayRitualProgress >= box->ScoreAt(chest);
    Bind();
    if (Engine::UIButton* button = btnReceive.get())
        button->isEnabled(can);
}

void GuildRitualRewardView::ClickReceive() {
    if (GuildController* guild = GuildController::Instance())
        guild->SendRetriveGuildRitualRewardRequest(_index);
}

}  // namespace Zel::Guild::View
