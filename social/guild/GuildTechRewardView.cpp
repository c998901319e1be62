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

void GuildTechRewardView::InitFixedObjects() {
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/btnConfirm/lbConfirmBtn"), 14409929);
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/lbNoRewardHint"), 14430021);
}

void GuildTechRewardView::LeftGuildProcess() {
    U::Close(PATH);
}

void GuildTechRewardView::RefreshRewards() {
    Engine::SceneObject* self = gameObject();
    U::Word(U::Get<Engine::UILabel>(self, "core/promptLabel"), 14430020);
    Model::GuildProxy* proxy = Model::GuildProxy::Instance();
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    auto t = guild ? Model::GuildTechData::GetGuildTechDataByLevel(guild->techLevel) : nullptr;
    if (!t || t->techRewards.empty()) {
        U::Show(self->Find("core/lbNoRewardHint"), true);
        return;
    }
    U::Show(self->Find("core/lbNoRewardHint"), false);
    auto* grid = U::Get<Engine::UIGrid>(self, "core/gridItems");
    if (!grid)
        return;
    for (const Game::GameResData& res : t->techRewards)
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(grid->gameObject())) {
            icon->isShowName = true;
            icon->isShowCount = true;
            icon->GameResData(res);
        }
    grid->Reposition();
}

}  // namespace Zel::Guild::View
