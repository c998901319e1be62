/*
 * Draws a chapter's first-clear reward and the state of its take button, and records in mReceived
 * whether the reward was taken. SetData chooses the chapter and draws it; RefreshStat can then be
 * called alone, because it looks the chapter up in the proxy again on each call.
 */
#include "social/guild/GuildRaidClearRewardTemplate.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using Model::GuildRaidProxy;
}  // namespace

void GuildRaidClearRewardTemplate::SetData(int32_t chapterId) {
    mRaidId = chapterId;
    RefreshStat();
}

void GuildRaidClearRewardTemplate::RefreshStat() {
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    auto info = raid ? raid->TryGetRaidInfo(static_cast<uint32_t>(mRaidId)) : nullptr;
    Engine::SceneObject* self = gameObject();
    // Without the chapter or its table row the card hides itself, and mReceived keeps its earlier
    // value.
    if (!info || !info->Data()) {
        self->SetActive(false);
        return;
    }
    U::Word(U::Get<Engine::UILabel>(self, "lbCondition"), 14450024, info->FullName());
    if (auto* grid = U::Get<Engine::UIGrid>(self, "gdRewards")) {
        // The old reward widgets go first, or a second refresh would list the rewards twice.
        U::ClearChildren(grid->gameObject());
        for (const Game::GameResData& res : info->Data()->raidFirstClearRewards)
            if (UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(grid->gameObject())) {
                view->isShowTip = true;
                view->isEnabledCollider = true;
                view->isShowCount = true;
                view->Scale(80);
                view->GameResData(res);
            }
        grid->Reposition();
    }
    auto* hint = U::Get<Engine::UILabel>(self, "lbHint");
    Engine::SceneObject* button = self->Find("btnReceive");
    auto* border = U::Get<Engine::UISprite>(self, "btnReceive");
    auto* text = U::Get<Engine::UILabel>(self, "btnReceive/lbReceive");
    const bool cleared = info->IsBattleCleared();
    // Taken needs both the clear and the received mark. The button then gives way to the hint, and
    // the early return skips the code that would show it again.
    if (cleared && GuildRaidProxy::IsFirstClearRewardReceived(info->ChapterId())) {
        U::Word(hint, 14450027);
        U::Show(button, false);
        mReceived = true;
        return;
    }
    U::Text(hint, "");
    U::Show(button, true);
    // A chapter not yet cleared differs just in colour and caption; the button object stays shown.
    if (border)
        border->color(cleared ? UI::UIUtil::BTN_ENABLE_COLOR : UI::UIUtil::BTN_DISABLE_COLOR);
    U::Word(text, cleared ? 14450025 : 14450026);
    mReceived = false;
}

}  // namespace Zel::Guild::View
