/*
 * Handles the guild raid for the client: it turns player actions into requests to the lobby
 * server, stores the replies in the raid proxy and then raises the guild controller's delegates so
 * that open screens redraw. Most replies arrive through the route table, while prize replies come
 * in through OnGuildPrize. An attack runs as a chain: the chapter being fought is noted on the
 * controller, the request goes out, the reply builds the battle, and leaving the battle leads back
 * to the raid screens. The controller, the proxy and the UI manager are looked up on each use and
 * may be null, in which case the step that needs them is skipped.
 */
#include "social/guild/GuildCopy.h"

#include <algorithm>

#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/BattleStartInfo.h"
#include "battle/MapData.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/ComponentRegistry.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/ERefershType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/RefreshData.h"
#include "game/VipData.h"
#include "hero/model/BattleMonsterData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/MonsterData.h"
#include "items/rewards/GetAwardController.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildRaidClearRewardStageTemplate.h"
#include "social/guild/GuildRaidClearRewardTemplate.h"
#include "social/guild/GuildRaidClearRewardView.h"
#include "social/guild/GuildRaidDetailView.h"
#include "social/guild/GuildRaidFirstClearRewardView.h"
#include "social/guild/GuildRaidFrame.h"
#include "social/guild/GuildRaidMainView.h"
#include "social/guild/GuildRaidProxy.h"
#include "social/guild/GuildRaidRankingTemplate.h"
#include "social/guild/GuildRaidRankingView.h"
#include "social/guild/GuildRaidResetView.h"
#include "social/guild/GuildRaidRewardPreviewView.h"
#include "social/guild/GuildRaidStageClearRewardTemplate.h"
#include "social/guild/GuildRaidStageTemplate.h"
#include "social/guild/GuildRaidStageView.h"
#include "social/guild/GuildRaidTemplate.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Guild::Controller {

namespace {
namespace P = Protocol;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::GuildRaidInfo;
using Model::GuildRaidProxy;
using InfoPtr = std::shared_ptr<GuildRaidInfo>;

// Ids of language texts. Two of them take an argument when looked up: kBuyAttackAsk gets the price
// and kClearPrevFirst gets the name of the chapter before.
constexpr uint32_t kNoMorePurchases = 14448002;
constexpr uint32_t kBuyAttackAsk = 14419912;
constexpr uint32_t kAllChestsTaken = 14450905;
constexpr uint32_t kGuildLevelLow = 14450904;
constexpr uint32_t kClearPrevFirst = 14450903;
constexpr uint32_t kResetGoOn = 14450901;
constexpr uint32_t kResetGoBack = 14450902;

GuildController* Ctl() {
    return GuildController::Instance();
}
GuildRaidProxy* Raid() {
    return GuildRaidProxy::Instance();
}
UI::UIMgr* Ui() {
    return UI::UIMgr::Instance();
}
// Return codes double as language ids, so a refusal can be shown without a table that maps codes
// to texts.
void FlyRet(uint32_t ret) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(ret));
}
// Takes a pointer to a delegate member instead of the delegate itself, so callers need no
// controller at hand; without a controller the call does nothing. The cast to A&& forwards each
// argument with its value category, as std::forward would.
template <class D, class... A>
void Raise(D GuildController::*delegate, A&&... args) {
    if (GuildController* c = Ctl())
        GuildController::CallRefreshDelegate(c->*delegate, static_cast<A&&>(args)...);
}
// The raid's share of the guild's dot on the main screen changed: the delegate and the main screen's feed.
void NotifyMainReminder() {
    if (GuildController* c = Ctl())
        c->NotifyMainReminder();
}
// The view gets its data only after it has been opened, and nothing is set when Open returns null.
// The three openers below follow the same pattern.
void OpenRaidDetail(const InfoPtr& info) {
    if (UI::UIMgr* ui = Ui())
        if (auto* view = ui->Open<View::GuildRaidDetailView>(GuildCopy::RAID_DETAIL_VIEW))
            view->SetInfo(info);
}
void OpenRaidStage(int32_t stageIndex, const InfoPtr& info) {
    if (UI::UIMgr* ui = Ui())
        if (auto* view = ui->Open<View::GuildRaidStageView>(GuildCopy::RAID_STAGE_VIEW))
            view->SetInfo(stageIndex, info);
}
void OpenRaidClearReward(uint32_t chapterId) {
    if (UI::UIMgr* ui = Ui())
        if (auto* view = ui->Open<View::GuildRaidClearRewardView>(GuildCopy::RAID_CLEAR_REWARD_VIEW))
            view->SetRaidId(static_cast<int32_t>(chapterId));
}
void OpenRaidRewardPreview(const InfoPtr& info) {
    if (UI::UIMgr* ui = Ui())
        if (auto* view = ui->Open<View::GuildRaidRewardPreviewView>(GuildCopy::RAID_REWARD_PREVIEW_VIEW))
            view->SetInfo(info);
}
// Gives an empty string when the chapter has no predecessor, so the caller can put the result into
// a text without a check.
std::string PrevChapterName(uint32_t chapterId) {
    auto prev = Model::GuildRaidData::GetPrevData(chapterId);
    return prev ? Language::GetLanguageById(prev->nameUIWordsID) : std::string();
}
}  // namespace

// Null when there is no guild controller. Code that may run after the handler is gone should come
// through here instead of keeping a pointer.
GuildCopy* GuildCopy::Current() {
    GuildController* c = Ctl();
    return c ? c->FeatureAs<GuildCopy>(GuildController::EFeature::Copy) : nullptr;
}

// Pairs each lobby command with the member function that handles it. A new reply needs a row here,
// otherwise its handler is not reached through the table.
const std::vector<GuildCopy::Route>& GuildCopy::Routes() {
    using C = GuildCopy;
    // Built once on first use and then shared by all instances, which works because the rows hold
    // member pointers and no object; Register supplies the object.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GUILDMAPINFO_NTF), &C::LOBBY2CLIENT_GuildMapInfo_Ntf_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SELECTGUILDCHAPTER_RET),
         &C::LOBBY2CLIENT_SelectGuildChapter_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ATTACKGUILDMAP_RET), &C::LOBBY2CLIENT_AttackGuildMap_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ATTACKGUILDMAPRESULT_RET),
         &C::LOBBY2CLIENT_AttackGuildMapResult_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETGUILDMAPREWARDLIST_RET),
         &C::LOBBY2CLIENT_GetGuildMapRewardList_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_RESETGUILDMAPTYPE_RET),
         &C::LOBBY2CLIENT_ResetGuildMapType_Ret_Handler},
    };
    return routes;
}

void GuildCopy::RegisterProtocol() {
    _routes.Register(this, Routes(), "GuildCopy");
    // The flag keeps a repeated registration from installing the battle exit again, and tells
    // RemoveProtocol whether there is one to take out.
    if (!_hooked) {
        _hooked = true;
        // The battle's exit for a raid fight comes back here while the handler lives.
        Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::Guild, [](bool) {
            // Looks the handler up at call time and captures nothing, so an exit that fires after
            // the handler is destroyed gets false and does not touch a dead object.
            GuildCopy* copy = Current();
            return copy && copy->OpenHomeUIViewsWhenLeavingBattle();
        });
    }
}

void GuildCopy::RemoveProtocol() {
    _routes.Remove();
    if (_hooked) {
        _hooked = false;
        // An empty function replaces the exit for raid fights. Resetting the flag first lets a
        // later RegisterProtocol install it again.
        Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::Guild, {});
    }
}

void GuildCopy::DailyRefresh() {
    if (GuildRaidProxy* raid = Raid())
        raid->DailyRefresh();
}

void GuildCopy::ClearGuildRecords() {
    if (GuildRaidProxy* raid = Raid())
        raid->ClearAllRaidInfo();
}

bool GuildCopy::ShowMainReminder() const {
    GuildRaidProxy* raid = Raid();
    return raid && raid->ShowMapReminder();
}

// Claims only the two raid prize kinds. False tells the caller that the prize is not a raid one
// and has not been processed here.
bool GuildCopy::OnGuildPrize(const P::LOBBY2CLIENTGetPrizeRet& msg) {
    switch (msg.choose()) {
        case P::ePrizeGet_GuildMapReward:
            LOBBY2CLIENT_GET_PRIZE_RET_Handler(msg);
            return true;
        case P::ePrizeGet_GuildCopyPassReward:
            LOBBY2CLIENT_GET_FIRST_CLEAR_PRIZE_RET_Handler(msg);
            return true;
        default:
            return false;
    }
}

// --- map information and the target

bool GuildCopy::LOBBY2CLIENT_GuildMapInfo_Ntf_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GuildMapInfo_Ntf>(n);
    GuildRaidProxy* raid = Raid();
    if (!msg || !raid)
        return true;
    // The proxy is brought up to date before any delegate is raised, because listeners that read
    // the proxy during the call would otherwise draw the old state.
    raid->UpdatePassedRaidId(msg->info().passed_chapterid());
    raid->UpdateResetType(msg->info().chapter_back());
    raid->UpdateRaidInfos(msg->chapter_id(), msg->info());
    Raise(&GuildController::refreshRaidClearReminderHandler, static_cast<int32_t>(msg->chapter_id()));
    RefreshMapInfo();
    NotifyMainReminder();
    return true;
}

// Both delegates go together because new map data can also change which first-clear rewards are
// waiting. The map notification and the reward list reply both end up here.
void GuildCopy::RefreshMapInfo() {
    Raise(&GuildController::refreshMapInfoHandler);
    Raise(&GuildController::refreshFirstClearRewardReminderHandler);
}

void GuildCopy::SendChooseAttackTargetRequest(uint32_t chapterId) {
    P::CLIENT2LOBBY_SelectGuildChapter_Req req;
    req.set_chapterid(chapterId);
    Game::GameController::SendProtocol(req);
}

bool GuildCopy::LOBBY2CLIENT_SelectGuildChapter_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_SelectGuildChapter_Ret>(
        n, [&](auto ret) { FlyRet(ret); });
    if (!msg)
        return true;
    SetGuildChapterSuccess();
    return true;
}

// Passes the target as the proxy holds it now, since the reply is used only for its acceptance.
// With no current target in the proxy, nothing is raised.
void GuildCopy::SetGuildChapterSuccess() {
    GuildRaidProxy* raid = Raid();
    GuildController* c = Ctl();
    if (raid && c && raid->CurrentBattleInfo())
        GuildController::CallRefreshDelegate(c->chooseAttackTargetSuccessHandler, *raid->CurrentBattleInfo());
}

// --- attacks

void GuildCopy::BuyGuildBattleTimes() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game)
        return;
    // The VIP level sets how many extra attacks can be bought. A missing VIP row is treated like a
    // used-up allowance: the player gets the message and no purchase is offered.
    auto vip = Game::VipData::GetVipData(game->GetBaseRes(Game::EBaseResType::VipLevel));
    const uint32_t bought = game->GetBuyTimes(Game::ERefershType::AttackGuildMapTimes);
    if (!vip || bought >= vip->guildBattleAddTimes) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(kNoMorePurchases));
        return;
    }
    uint32_t price = 0;
    // The price depends on how many attacks were already bought, and the last entry covers all
    // later purchases. With five prices, bought = 2 reads index 2, while bought = 7 is held to
    // index 4. The check for an empty list must stay, as size() - 1 would wrap around on it.
    // Without a row the price shown is 0.
    if (auto row = Game::RefreshData::GetRefreshData(Game::ERefershType::AttackGuildMapTimes);
        row && !row->refreshValueArr.empty())
        price = row->refreshValueArr[std::min<size_t>(bought, row->refreshValueArr.size() - 1)];
    UI::Alert::ConfirmWithClose(
        "", Language::GetLanguageById(kBuyAttackAsk, price),
        [] {
            // The controller is looked up when the player confirms, because the dialog can stay
            // open for some time. The price is not sent along; it serves only the question.
            if (Game::GameController* gc = Game::GameController::Instance())
                gc->SendBuyStageTimesRequest(Game::EMapSubType::Guild);
        },
        [] {});
}

void GuildCopy::SendStartBattleRequest(uint32_t chapterId, uint32_t mapId) {
    // Noted before the request goes out because the reply handler reads the chapter back from the
    // controller: StartBattle uses it to find the monster bonuses, and the way out of the battle
    // compares it with the current target.
    if (GuildController* c = Ctl())
        c->mCurrentFightingRaidId = static_cast<int32_t>(chapterId);
    GuildRaidProxy* raid = Raid();
    // With no attacks left, or without a proxy, no attack is sent and the purchase question opens
    // instead. Buying does not resume the attack; the player has to start it again.
    if (raid && raid->RemainTimes() > 0) {
        P::CLIENT2LOBBY_AttackGuildMap_Req req;
        req.set_mapid(mapId);
        Game::GameController::SendProtocol(req);
        return;
    }
    BuyGuildBattleTimes();
}

bool GuildCopy::LOBBY2CLIENT_AttackGuildMap_Ret_Handler(Observers::INotification* n) {
    auto msg =
        Observers::AcceptedMessageOf<P::LOBBY2CLIENT_AttackGuildMap_Ret>(n, [&](auto ret) { FlyRet(ret); });
    if (!msg)
        return true;
    // Finds the stage whose map is being fought and stores its type and bonus for the battle. This
    // has to come before StartBattle, so the values are in place when the battle is handed over.
    if (GuildRaidProxy* raid = Raid();
        raid && raid->CurrentBattleInfo() && raid->CurrentBattleInfo()->Data()) {
        const auto& data = *raid->CurrentBattleInfo()->Data();
        // If no map id matches, stage 0 with a bonus of 0 is what gets stored.
        size_t stage = 0;
        uint32_t percent = 0;
        for (size_t i = 0; i < data.mapIds.size(); ++i)
            if (data.mapIds[i] == msg->map_id()) {
                stage = i;
                percent = data.CounterPercentAt(i);
                break;
            }
        raid->myCountryInBattle = GuildRaidProxy::GetRaidStagePropType(stage);
        // The table holds whole percent and the battle takes a fraction: 25 becomes 0.25.
        raid->myCountryAddPercentInBattle = static_cast<float>(percent) / 100.0f;
    }
    StartBattle(msg->map_id(), msg->attacked_times(), msg->monster(),
                msg->has_battle_player() ? &msg->battle_player() : nullptr);
    return true;
}

// Order matters here: the attack count is stored first, then the set-up is created, the enemy list
// filled, and only the finished set-up goes to the game controller. The set-up is also returned
// when there is no game controller, in which case only an error is logged.
std::shared_ptr<Battle::Model::BattleStartInfo> GuildCopy::StartBattle(
    uint32_t mapId, uint32_t attackedTimes, const Monsters& monsters,
    const P::ClientBattlePlayer* battlePlayer) {
    Game::PropertyData value, percent;
    GuildController* c = Ctl();
    GuildRaidProxy* raid = Raid();
    // Comes from the chapter noted when the attack was requested. Its two property sets apply to
    // every monster of the wave; without chapter data they stay default-constructed.
    InfoPtr info =
        raid && c ? raid->TryGetRaidInfo(static_cast<uint32_t>(c->CurrentFightingRaidId())) : nullptr;
    if (info && info->Data()) {
        value = info->Data()->monsterBaseValue;
        percent = info->Data()->monsterBasePercent;
    }
    // Recorded before the map is checked, so the count follows the server even if the battle
    // cannot be set up.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->SetRefreshCount(Game::ERefershType::AttackGuildMapTimes, attackedTimes);
    auto start =
        MapNew::MapNewUtil::InitBattleStartInfo(Game::EMapSubType::Guild, mapId, battlePlayer, nullptr);
    if (!start) {
        MDebug::LogError("guild raid: map " + std::to_string(mapId) + " cannot be fought");
        return nullptr;
    }
    Battle::Model::BattleStartInfo::SoldierList enemies;
    // Only wave 0 is read. The lookup may give null, and the loop then runs over an empty
    // temporary vector, which the range-for keeps alive.
    const auto* slots = MapNew::Model::MapData::GetMonsterDatasByMapIdAndWave(mapId, 0);
    int32_t index = 0;
    for (const Hero::Model::BattleMonsterData& slot :
         slots ? *slots : std::vector<Hero::Model::BattleMonsterData>()) {
        // Counted for every slot, including empty ones, so the formation number equals the slot's
        // position. Each pass also pushes exactly one entry, null for an empty or dead slot. With
        // slots A, empty, C the list becomes A, null, C, and C keeps formation 2.
        const int32_t formation = index++;
        std::shared_ptr<Hero::Model::MonsterData> row =
            slot.monsterId != 0 ? Hero::Model::MonsterData::GetMonsterData(slot) : nullptr;
        if (!row) {
            enemies.push_back(nullptr);
            continue;
        }
        // An empty list means that the server sent no saved state, which is different from a list
        // that lacks this slot: the first gives full monsters, the second a dead one.
        if (monsters.empty()) {
            // A raid battle takes each monster's hit points from its set-up: a fresh wave starts full.
            auto rec =
                std::make_shared<Battle::Model::BattleSoldierInfo>(row, value, percent, formation, true);
            rec->Hp(rec->propertyData.hpMax);
            enemies.push_back(std::move(rec));
            continue;
        }
        // The server's record of the slot (or of the monster by its id) with hit points left; none: it is
        // dead.
        const P::GuildMapMonster* saved = nullptr;
        for (const P::GuildMapMonster& m : monsters) {
            // A record id is compared with the slot position first, and from 11 upwards also with
            // the monster id. A record with id 2 fits the third slot, and one with id 5001 fits a
            // slot whose monsterId is 5001. An id of 10 or less is never taken for a monster id.
            const bool matches =
                m.monster_id() == static_cast<uint32_t>(formation) ||
                (m.monster_id() >= 11 && m.monster_id() == static_cast<uint32_t>(slot.monsterId));
            // A matching record with no hit points does not end the search, so a later match that
            // still has some is used.
            if (matches && m.hp_per() != 0) {
                saved = &m;
                break;
            }
        }
        if (!saved) {
            enemies.push_back(nullptr);
            continue;
        }
        auto rec = std::make_shared<Battle::Model::BattleSoldierInfo>(row, value, percent, formation, true);
        // Replaces the hit points the new record started with by the value the server saved, so
        // damage from earlier attacks carries over.
        rec->Hp(static_cast<float>(saved->hp_per()));
        enemies.push_back(std::move(rec));
    }
    // The enemy strength shown for the fight is the map's recommended value and is not computed
    // from the surviving monsters.
    if (start->mapData)
        start->enemyFightingCapacity(start->mapData->recommendFightCapacity);
    start->enemySoldierInfoList = std::move(enemies);
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    else
        MDebug::LogError("guild raid: no main controller to start the battle");
    return start;
}

bool GuildCopy::LOBBY2CLIENT_AttackGuildMapResult_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_AttackGuildMapResult_Ret>(n);
    if (!msg)
        return true;
    Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    if (msg->ret() != 0) {
        // The server did not take the fight: the client's raid state may be off, and the server holds the
        // real one, so the confirm restarts the game.
        UI::Alert::Confirm("", Language::GetLanguageById(msg->ret()),
                           [] { Game::GameController::ReLoadGame(); });
        return true;
    }
    // Rewards are passed on only while a battle proxy exists; otherwise the reply has no further
    // effect here.
    if (battle) {
        const std::vector<Game::GameResData> rewards = UI::GameResUtil::ParseGameResDataList(&msg->sources());
        battle->SetRewardGameResDataList(&rewards);
    }
    return true;
}

bool GuildCopy::OpenHomeUIViewsWhenLeavingBattle() {
    Model::GuildProxy* guild = Model::GuildProxy::Instance();
    GuildController* c = Ctl();
    if (!guild || !guild->MyGuildInfo() || !c)
        return false;
    GuildRaidProxy* raid = Raid();
    // A target beyond the chapter just fought means that the raid moved on. After a fight in
    // chapter 3 with the target now at 4, the flag is set and the detail screen of the target is
    // not opened below.
    if (raid && raid->CurrentBattleInfo() &&
        static_cast<uint32_t>(c->CurrentFightingRaidId()) < raid->CurrentTargetID())
        c->mNewRaidUnlock = true;
    UI::UIMgr* ui = Ui();
    if (!ui)
        return false;
    // Opened from the outside in: the guild window, then the raid list, then the chapter, so that
    // each later screen is opened after the one it belongs to.
    ui->Open(GuildController::GUILD_VIEW);
    OpenGuildStage();
    // Without a target there is no chapter to come back to; the raid list stays.
    if (!c->mNewRaidUnlock && raid && raid->CurrentBattleInfo())
        OpenCurrentTargetRaid();
    return true;
}

// --- chests and first-clear rewards

void GuildCopy::SendRetrieveRewardListRequest(uint32_t chapterId) {
    P::CLIENT2LOBBY_GetGuildMapRewardList_Req req;
    req.set_chapterid(chapterId);
    Game::GameController::SendProtocol(req);
}

bool GuildCopy::LOBBY2CLIENT_GetGuildMapRewardList_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetGuildMapRewardList_Ret>(n);
    if (!msg)
        return true;
    // The list is stored first and announced afterwards, so listeners that look into the proxy
    // find the new chests.
    if (GuildRaidProxy* raid = Raid())
        raid->SetMapRewardList(msg->chapter_id(), msg->item());
    Raise(&GuildController::refreshGuildMapRewardsHandler, static_cast<int32_t>(msg->chapter_id()));
    GetClearRewardSuccess();
    RefreshMapInfo();
    return true;
}

void GuildCopy::GetClearRewardSuccess() {
    Raise(&GuildController::receivedClearRewardHandler);
}

// Indices count from 0 in the client and from 1 in the request: the first stage's third chest, (0,
// 2), is sent as para2 = 1 and para3 = 3.
void GuildCopy::SendGetRewardsRequest(uint32_t chapterId, uint32_t stageIndex, uint32_t chestIndex) {
    P::CLIENT2LOBBYGetPrizeReq req;
    req.set_choose(P::ePrizeGet_GuildMapReward);
    req.set_para(chapterId);
    req.set_para2(stageIndex + 1);
    req.set_para3(chestIndex + 1);
    Game::GameController::SendProtocol(req);
}

// A first-clear reward belongs to the whole chapter, so the request carries the chapter id alone,
// without stage or chest.
void GuildCopy::TryReceiveRaidFistClearReward(uint32_t chapterId) {
    P::CLIENT2LOBBYGetPrizeReq req;
    req.set_cmdid(P::CLIENT2LOBBY_GET_PRIZE_REQ);
    req.set_choose(P::ePrizeGet_GuildCopyPassReward);
    req.set_para(chapterId);
    Game::GameController::SendProtocol(req);
}

// The prize reply does not carry the chapter's new chest state, so the list is requested again for
// the chapter in para. That second reply raises receivedClearRewardHandler once more, so its
// listeners must cope with two calls for one chest. The list handler sends no request itself,
// which ends the chain.
void GuildCopy::LOBBY2CLIENT_GET_PRIZE_RET_Handler(const P::LOBBY2CLIENTGetPrizeRet& msg) {
    CommonGotAwardProcess(msg.sources(), false);
    GetClearRewardSuccess();
    NotifyMainReminder();
    SendRetrieveRewardListRequest(msg.para());
    Raise(&GuildController::refreshRaidClearReminderHandler, static_cast<int32_t>(msg.para()));
}

// Needs no new chest list, since chests are a separate reward; only the first-clear listeners and
// their reminder are told.
void GuildCopy::LOBBY2CLIENT_GET_FIRST_CLEAR_PRIZE_RET_Handler(const P::LOBBY2CLIENTGetPrizeRet& msg) {
    CommonGotAwardProcess(msg.sources(), false);
    Raise(&GuildController::receivedFirstClearRewardHandler, static_cast<int32_t>(msg.para()));
    Raise(&GuildController::refreshFirstClearRewardReminderHandler);
}

// Collects the rewards into one list and hands it over in a single call. With merge set, entries
// of the same type and sub id are added up: counts of 3 and 5 become one entry of 8, at the place
// of the first. Without it, each source keeps its own entry in the order received; both prize
// handlers use it that way.
void GuildCopy::CommonGotAwardProcess(const Sources& sources, bool merge) {
    std::vector<Game::GameResData> list;
    for (const P::ClientSource& source : sources) {
        Game::GameResData res = UI::GameResUtil::ConvertGameResDataFromClientSource(source);
        if (merge) {
            auto same = std::find_if(list.begin(), list.end(), [&](const Game::GameResData& e) {
                return e.eGameResType == res.eGameResType && e.subId == res.subId;
            });
            if (same != list.end()) {
                same->count += res.count;
                continue;
            }
        }
        list.push_back(std::move(res));
    }
    if (GetAward::Controller::GetAwardController* award =
            GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList(list);
    else
        MDebug::LogWarning("guild raid: no reward display for " + std::to_string(list.size()) + " rewards");
}

// --- the reset choice

void GuildCopy::SendRaidResetOption(int32_t choice) {
    // Only guild positions 1 and 2 may change the reset choice. For anyone else, or without a
    // guild, the call ends without a message.
    std::optional<GuildRaidProxy::OwnGuild> guild = GuildRaidProxy::MyGuild();
    if (!guild || guild->myPosition == 0 || guild->myPosition > 2)
        return;
    P::CLIENT2LOBBY_ResetGuildMapType_Req req;
    // Choice 2 asks for the chapter to go back; every other value is sent as false, which means
    // going on.
    req.set_chapter_back(choice == 2);
    Game::GameController::SendProtocol(req);
}

bool GuildCopy::LOBBY2CLIENT_ResetGuildMapType_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ResetGuildMapType_Ret>(
        n, [&](auto ret) { FlyRet(ret); });
    if (!msg)
        return true;
    // The stored type and the message both follow the value in the reply, not the one the player
    // picked, so they agree with the server.
    if (GuildRaidProxy* raid = Raid())
        raid->UpdateResetType(msg->chapter_back());
    UI::Alert::FlyWordsB(Language::GetLanguageById(msg->chapter_back() ? kResetGoBack : kResetGoOn));
    return true;
}

// --- screens

void GuildCopy::OpenGuildStage() {
    if (UI::UIMgr* ui = Ui())
        ui->Open(RAID_MAIN_VIEW);
}

// Uses the same checks as a tap on the chapter, so the detail screen may stay closed and a message
// appear instead, for example when all chests have been received.
void GuildCopy::OpenCurrentTargetRaid() {
    GuildRaidProxy* raid = Raid();
    if (!raid || !raid->CurrentBattleInfo())
        return;
    TryOpenRaidDetailView(raid->TryGetRaidInfo(raid->CurrentTargetID()));
}

// Decides between opening the chapter and explaining why not. A chapter active today opens unless
// all its rewards are taken. One that is not active is judged by progress: with chapter 3 passed,
// ids up to 4 are within reach and only the guild level is checked, while id 5 gets the text
// naming the chapter to clear first.
void GuildCopy::TryOpenRaidDetailView(const InfoPtr& info) {
    GuildRaidProxy* raid = Raid();
    if (!info || !raid)
        return;
    const uint32_t id = info->ChapterId();
    if (raid->IsTodayActiveRaid(id)) {
        if (raid->HasReceivedAllRaidReward(id)) {
            UI::Alert::FlyWordErr(Language::GetLanguageById(kAllChestsTaken));
            return;
        }
        OpenRaidDetail(info);
        return;
    }
    if (id <= raid->PassedRaidId() + 1) {
        if (!info->GuildLvExceed())
            UI::Alert::FlyWordErr(Language::GetLanguageById(kGuildLevelLow));
        return;
    }
    UI::Alert::FlyWordErr(Language::GetLanguageById(kClearPrevFirst, PrevChapterName(id)));
}

void GuildCopy::TryEnterRaidStage(int32_t stageIndex, const InfoPtr& info) {
    GuildRaidProxy* raid = Raid();
    // The negative check has to come before the index is cast to size_t below, where -1 would turn
    // into a huge number.
    if (!info || !raid || stageIndex < 0 || !raid->IsTodayActiveRaid(info->ChapterId()))
        return;
    const Model::GuildRaidStageInfo* stage = info->GetStageInfoAtIndex(static_cast<size_t>(stageIndex));
    // A stage that was already passed cannot be entered again; the call ends without a message.
    if (!stage || stage->mPassed)
        return;
    OpenRaidStage(stageIndex, info);
}

void GuildCopy::TryOpenRaidStageClearView(const InfoPtr& info) {
    if (info)
        OpenRaidClearReward(info->ChapterId());
}

void GuildCopy::OpenGuildCopyClearRewardPreview(const InfoPtr& info) {
    if (info)
        OpenRaidRewardPreview(info);
}

// --- sort orders

int GuildCopy::CustomSortByFormation(const Battle::Soldier::SoldierInstance& a,
                                     const Battle::Soldier::SoldierInstance& b) {
    // A soldier without battle info counts as position 0 and so sorts among the first.
    const int32_t x = a.BattleSoldierInfo() ? a.BattleSoldierInfo()->formulaIndex : 0;
    const int32_t y = b.BattleSoldierInfo() ? b.BattleSoldierInfo()->formulaIndex : 0;
    // Compared instead of subtracted, which cannot overflow. The result is negative, zero or
    // positive, so std::sort would need it wrapped as "< 0"; used directly as a bool, both -1 and
    // 1 would read as true.
    return x < y ? -1 : (x > y ? 1 : 0);
}

int GuildCopy::CustomSortPatrolHeroList(const Hero::Model::HeroInfo& a, const Hero::Model::HeroInfo& b) {
    // Order of the keys: more stars first, then higher level, then smaller template id. A
    // five-star hero of level 10 comes before a four-star hero of level 80. Two different heroes
    // equal in all three give 0, so their order is left to the sorting algorithm.
    if (&a == &b)
        return 0;
    if (a.StarLevel() != b.StarLevel())
        return a.StarLevel() > b.StarLevel() ? -1 : 1;
    if (a.level != b.level)
        return a.level > b.level ? -1 : 1;
    if (a.TemplateId() != b.TemplateId())
        return a.TemplateId() < b.TemplateId() ? -1 : 1;
    return 0;
}

// Makes the raid's component types known to the registry and gives the guild controller the way to
// create this handler. A new raid screen or list template needs its own line here.
void RegisterGuildRaidViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::GuildRaidProxy>();
    ComponentRegistry::Register<View::GuildRaidMainView>();
    ComponentRegistry::Register<View::GuildRaidTemplate>();
    ComponentRegistry::Register<View::GuildRaidDetailView>();
    ComponentRegistry::Register<View::GuildRaidStageTemplate>();
    ComponentRegistry::Register<View::GuildRaidStageView>();
    ComponentRegistry::Register<View::GuildRaidFrame>();
    ComponentRegistry::Register<View::GuildRaidClearRewardView>();
    ComponentRegistry::Register<View::GuildRaidClearRewardStageTemplate>();
    ComponentRegistry::Register<View::GuildRaidStageClearRewardTemplate>();
    ComponentRegistry::Register<View::GuildRaidRewardPreviewView>();
    ComponentRegistry::Register<View::GuildRaidFirstClearRewardView>();
    ComponentRegistry::Register<View::GuildRaidClearRewardTemplate>();
    ComponentRegistry::Register<View::GuildRaidRankingView>();
    ComponentRegistry::Register<View::GuildRaidRankingTemplate>();
    ComponentRegistry::Register<View::GuildRaidResetView>();
    // Installs a factory and not an object: each call makes a fresh handler, owned by whoever
    // receives the unique_ptr. The slot is the same one that Current() reads.
    GuildController::InstallFeature(GuildController::EFeature::Copy,
                                    [] { return std::make_unique<GuildCopy>(); });
}

}  // namespace Zel::Guild::Controller
