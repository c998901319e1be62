/*
 * Shows one stage chest as closed or open. An open chest also gets its opener's name, its reward
 * and a mark if the player opened it.
 */
#include "social/guild/GuildRaidStageClearRewardTemplate.h"

#include "social/guild/GuildRaidStageRewards.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "social/guild/GuildText.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
}

void GuildRaidStageClearRewardTemplate::SetInfo(int32_t index, const Model::GuildRaidStageRewards& chest) {
    mIndex = index;
    Engine::SceneObject* self = gameObject();
    // The opener's name decides the state: a chest without one is closed, and the reward part is
    // left untouched.
    _isOpened = !chest.mOpenerName.empty();
    U::Show(self->Find("goClosed"), !_isOpened);
    U::Show(self->Find("goOpen"), _isOpened);
    if (!_isOpened)
        return;
    U::Text(U::Get<Engine::UILabel>(self, "goOpen/lbOpener"), PlainText(chest.mOpenerName));
    Engine::SceneObject* anchor = self->Find("goOpen/rewardAnchor");
    // The search includes inactive objects, so a reward view made by an earlier call is found and
    // reused instead of a second one being stacked on the anchor.
    UI::GameResBigView* view = anchor ? anchor->GetComponentInChildren<UI::GameResBigView>(true) : nullptr;
    if (!view && anchor) {
        view = UI::GameResUtil::GetBaseResBigView(anchor);
        if (view) {
            view->Scale(78);
            view->isShowTip = true;
            view->isEnabledCollider = true;
            view->isShowCount = true;
            view->isShowName = false;
        }
    }
    if (view && chest.mReward)
        view->GameResData(*chest.mReward);
    U::Show(self->Find("goOpen/goMine"), chest.mIsSelfOpen);
    if (chest.mIsSelfOpen)
        U::Word(U::Get<Engine::UILabel>(self, "goOpen/goMine/lbMine"), 14450054);
}

}  // namespace Zel::Guild::View
