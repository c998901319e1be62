/*
 * Fills one stage tab from the chapter's raid record. The tab makes two separate choices: the
 * picture depends on whether the player has a reward from the stage, the lower part on the hit
 * points the stage has left. SetInfo may run again on the same tab, so both sides of either choice
 * also undo what the other side shows.
 */
#include "social/guild/GuildRaidClearRewardStageTemplate.h"

#include "battle/MapData.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "social/guild/GuildRaidInfo.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidStageTemplate.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using GameBase::Language::Language;
}  // namespace

void GuildRaidClearRewardStageTemplate::SetInfo(int32_t stageIndex,
                                                const std::shared_ptr<Model::GuildRaidInfo>& info) {
    const size_t index = static_cast<size_t>(stageIndex);
    const Model::GuildRaidStageInfo* stage = info ? info->GetStageInfoAtIndex(index) : nullptr;
    // A null info gives a null stage, so this check covers it too; the tab then keeps whatever it
    // showed before.
    if (!stage || !info->Data())
        return;
    Engine::SceneObject* self = gameObject();
    auto map = MapNew::Model::MapData::GetMapData(info->Data()->MapIdAt(index));
    U::Text(U::Get<Engine::UILabel>(self, "lbName"), map ? Language::GetLanguageById(map->nameWordsID) : "");
    auto* boss = U::Get<Engine::UITexture>(self, "texBoss");
    Engine::SceneObject* anchor = self->Find("rewardAnchor");
    if (std::optional<Game::GameResData> mine = info->GetMyRewardsAtStageIndex(index)) {
        if (boss)
            boss->alpha(0);
        // The widget takes its content when it is first made.
        if (anchor && !rewardView)
            if (UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(anchor)) {
                view->Scale(78);
                view->isEnabledCollider = false;
                view->isShowCount = true;
                view->GameResData(*mine);
                rewardView = view;
            }
    } else {
        if (boss) {
            boss->alpha(1);
            boss->material(GuildRaidStageTemplate::BossBodyMaterial(map.get()));
        }
        if (rewardView)
            Engine::SceneObject::DestroyImmediate(rewardView->gameObject());
        // Clearing the reference lets a later call with a reward make a new widget, since one is
        // made just when the reference is empty.
        rewardView = nullptr;
    }
    auto* canTake = U::Get<Engine::UILabel>(self, "lbCanTake");
    auto* taken = U::Get<Engine::UILabel>(self, "lbTaken");
    // Hit points above 0 mean the stage still stands: 300 of 1200 fills the bar to 0.25. The
    // division is done in double because whole numbers would give 0 here, and a maximum of 0 shows
    // an empty bar instead of dividing by it.
    if (stage->mEnemyCurrentHp != 0) {
        U::Show(self->Find("pbHp"), true);
        if (auto* bar = U::Get<Engine::UIProgressBar>(self, "pbHp"))
            bar->value(stage->mEnemyMaxHp == 0
                           ? 0.0f
                           : static_cast<float>(static_cast<double>(stage->mEnemyCurrentHp) /
                                                static_cast<double>(stage->mEnemyMaxHp)));
        U::Text(canTake, "");
        U::Text(taken, "");
        return;
    }
    U::Show(self->Find("pbHp"), false);
    // From here on the stage is beaten. A reward not yet received shows one of two texts, chosen
    // by whether the player took part.
    if (!Model::GuildRaidProxy::IsChapterStageRewardReceived(info->ChapterId(), index)) {
        U::Word(canTake, info->HasTookPart() ? 14450034 : 14450036);
        U::Text(taken, "");
    } else {
        U::Text(canTake, "");
        U::Word(taken, 14450035);
    }
}

}  // namespace Zel::Guild::View
