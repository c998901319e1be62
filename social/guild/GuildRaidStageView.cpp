/*
 * Shows one raid stage in detail and starts a battle on it. The fixed captions and the remaining
 * attacks are filled once by InitFixedObjects, the stage's own texts, rewards and hit points by
 * SetInfo. SetInfo also stores the map row and chapter id, which ClickFight later sends, so a
 * fight can only start after a stage was set. The remaining attacks are refreshed separately
 * whenever the game proxy raises its purchase-times delegate.
 */
#include "social/guild/GuildRaidStageView.h"

#include "battle/MapData.h"
#include "campaign/map/ArrangeHeroMainView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "game/EChallengeType.h"
#include "game/GameProxy.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCopy.h"
#include "social/guild/GuildRaidInfo.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidViewUtil.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"

namespace Zel::Guild::View {

namespace {
using U = GuildRaidViewUtil;
using GameBase::Language::Language;
using Model::GuildRaidProxy;
}  // namespace

void GuildRaidStageView::Awake() {
    // Clicks arrive as messages with these names. The argument is ignored, because the map row and
    // chapter id in the view already say which stage is meant.
    RegisterMessage("ClickFight", [this](const Engine::MessageArg&) { ClickFight(); });
    RegisterMessage("ClickSetFormation", [this](const Engine::MessageArg&) { ClickSetFormation(); });
    BaseView::Awake();
}

void GuildRaidStageView::RegisterDelegates() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->refreshPurchaseTimesDelegate.Add(this, &GuildRaidStageView::RefreshRemainTimes);
}

// Undoes RegisterDelegates: the binding holds a pointer to this view and must be gone before the
// view is.
void GuildRaidStageView::UnregisterDelegates() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->refreshPurchaseTimesDelegate.RemoveAll(this);
}

void GuildRaidStageView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    U::Word(U::Get<Engine::UILabel>(self, "core/btnFight/lbFight"), 14450007);
    U::Word(U::Get<Engine::UILabel>(self, "core/btnFormation/lbFormation"), 14450008);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbFinishCaption"), 14450009);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbChallengeCaption"), 14450010);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbCountryCaption"), 14450031);
    RefreshRemainTimes();
}

// Reads only the raid proxy and no stage, so it can run before SetInfo and on any delegate call.
// Without a proxy the label shows 0.
void GuildRaidStageView::RefreshRemainTimes() {
    GuildRaidProxy* raid = GuildRaidProxy::Instance();
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/lbRemainTimes"), 14450006,
            raid ? raid->RemainTimes() : 0u);
}

void GuildRaidStageView::SetInfo(int32_t stageIndex, const std::shared_ptr<Model::GuildRaidInfo>& info) {
    const Model::GuildRaidStageInfo* stage =
        info ? info->GetStageInfoAtIndex(static_cast<size_t>(stageIndex)) : nullptr;
    // Leaving here keeps the earlier texts, and also the earlier mData and mChapterId, so the
    // fight button still matches the stage on screen.
    if (!stage || !info->Data())
        return;
    const Model::GuildRaidData& data = *info->Data();
    Engine::SceneObject* self = gameObject();
    // The row may be null for a map id without one; the title is then empty and ClickFight sends
    // nothing.
    mData = MapNew::Model::MapData::GetMapData(data.MapIdAt(static_cast<size_t>(stageIndex)));
    mChapterId = static_cast<int32_t>(info->ChapterId());
    U::Text(U::Get<Engine::UILabel>(self, "core/lbTitle"),
            mData ? Language::GetLanguageById(mData->nameWordsID) : "");
    if (data.raidStageClearReward)
        U::Word(U::Get<Engine::UILabel>(self, "core/lbFinishReward"), 14450011,
                UI::GameResUtil::GetGameResName(*data.raidStageClearReward),
                data.raidStageClearReward->count);
    const std::string country = UI::GameUtil::GetHeroCampName(
        static_cast<uint32_t>(GuildRaidProxy::GetRaidStagePropType(static_cast<size_t>(stageIndex))));
    U::Text(U::Get<Engine::UILabel>(self, "core/lbCountry"), country);
    U::Word(U::Get<Engine::UILabel>(self, "core/lbCountryLine"), 14450032, country,
            data.CounterPercentAt(static_cast<size_t>(stageIndex)));
    U::Word(U::Get<Engine::UILabel>(self, "core/tbKill/lbKillCaption"), 14450012);
    // The kill reward is optional in the chapter row. Without it the icon and count keep what they
    // showed, and only the caption above is set.
    if (data.raidStageClearAddReward) {
        const Game::GameResData& kill = *data.raidStageClearAddReward;
        if (auto* icon = U::Get<Engine::UISprite>(self, "core/tbKill/spKillIcon")) {
            // Without a view manager the atlas stays as it is and only the sprite name changes.
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                icon->atlas(ui->GetAtlas(UI::GameResUtil::GetGameResAtlas(kill)));
            icon->spriteName(UI::GameResUtil::GetGameResIcon(kill));
        }
        U::Word(U::Get<Engine::UILabel>(self, "core/tbKill/lbKillCount"), 14450013, kill.count);
    }
    // Laid out last, once the caption, icon and count have their final content.
    if (auto* table = U::Get<Engine::UITable>(self, "core/tbKill"))
        table->Reposition();
    // The ratio is taken in doubles, since dividing the integers would give 0 for every stage
    // below full: 300 of 400 gives 0.75. The label below prints the two raw values.
    if (auto* bar = U::Get<Engine::UIProgressBar>(self, "core/pbHp"))
        bar->value(stage->mEnemyMaxHp == 0 ? 0.0f
                                           : static_cast<float>(static_cast<double>(stage->mEnemyCurrentHp) /
                                                                static_cast<double>(stage->mEnemyMaxHp)));
    U::Word(U::Get<Engine::UILabel>(self, "core/pbHp/lbHp"), 14450030, stage->mEnemyCurrentHp,
            stage->mEnemyMaxHp);
    if (auto* grid = U::Get<Engine::UIGrid>(self, "core/gdChallenge")) {
        // The old reward views go first, or a second SetInfo would add its rewards behind those of
        // the stage before. They are destroyed at once, so Reposition arranges the new ones alone.
        U::ClearChildren(grid->gameObject());
        for (const Game::GameResData& res : data.challengeRewards)
            if (UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(grid->gameObject())) {
                view->isShowName = true;
                view->isShowCount = true;
                view->Scale(60);
                view->GameResData(res);
            }
        grid->Reposition();
    }
}

void GuildRaidStageView::ClickFight() {
    Controller::GuildController* guild = Controller::GuildController::Instance();
    // A null mData means no stage with a known map was set, and the click does nothing. The
    // chapter id is the one SetInfo stored together with that map.
    if (guild && mData)
        guild->SendStartBattleRequest(static_cast<uint32_t>(mChapterId), mData->mapID);
}

void GuildRaidStageView::ClickSetFormation() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // The view is null without a view manager or when opening yields none, and the click then has
    // no further effect.
    if (auto* view =
            ui ? ui->Open<Map::View::ArrangeHeroMainView>(Map::View::ArrangeHeroMainView::PREFAB_PATH)
               : nullptr)
        view->SetInfo(Game::EChallengeType::maze);
}

}  // namespace Zel::Guild::View
