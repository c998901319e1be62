/*
 * Runs the campaign's traffic with the lobby server and decides which campaign screen opens.
 * Replies come in through the route table registered in Start; the handlers write them to the map
 * proxy and then fire delegates so that listening views can redraw. A fight goes from
 * TryEnterFight through a remembered request to S2C_ChallengeRet, which passes the battle to the
 * game controller, and S2C_ChallengeRes later records the outcome. Purchases and resets ask for
 * confirmation first and recheck the price before sending. Other modules plug in through static
 * hooks that may be empty.
 */
#include "campaign/mapnew/MapController.h"

#include <tsl/ordered_map.h>

#include <algorithm>
#include <ctime>
#include <iterator>
#include <map>
#include <utility>

#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleStartInfo.h"
#include "campaign/hub/ActivityChapterInfoView.h"
#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/hub/SelectChallengeChapterView.h"
#include "campaign/mapnew/ActivityData.h"
#include "campaign/mapnew/ChapterAchievableController.h"
#include "campaign/mapnew/ChapterChallengeLetterView.h"
#include "campaign/mapnew/ChapterInfoView.h"
#include "campaign/mapnew/ClearMapView.h"
#include "campaign/mapnew/EpicBossStageView.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "campaign/mapnew/MapProxy.h"
#include "campaign/story/StoryController.h"
#include "engine/Random.h"
#include "engine/device/PlayerPrefs.h"
#include "framework/hub/Facade.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "framework/net/ProtocolProxy.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/RefreshData.h"
#include "game/VipData.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/login.pb.h"
#include "ui/Alert.h"
#include "ui/BaseView.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/sound/SoundMgr.h"
#include "ui/util/UIUtil.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::MapNew::Controller {

using Game::EBaseResType;
using Game::EGameResType;
using Game::EMapSubType;
using Game::ERefershType;
using Model::MapProxy;
namespace P = Zel::Protocol;

// The instance and the hooks are thread_local, so a hook set on one thread stays empty on another.
// Whoever installs them must run on the same thread as the code that calls them.
thread_local MapController* MapController::instance = nullptr;
thread_local MapController::LevelUpAlertHandler MapController::showLevelUpAlert;
thread_local std::function<MapController::LevelUpTip()> MapController::levelUpTip;
thread_local std::function<void()> MapController::endLevelUpTip;

// Gives the tip only while it runs and its saved step equals the asked one. The step is read under
// the key that the tip itself carries, so tips with different keys keep separate progress.
std::optional<MapController::LevelUpTip> MapController::LevelUpTipAt(int step) {
    if (!levelUpTip)
        return std::nullopt;
    LevelUpTip tip = levelUpTip();
    if (!tip.running || Engine::PlayerPrefs::GetInt(tip.prefsKey) != step)
        return std::nullopt;
    return tip;
}
thread_local std::function<void()> MapController::openFirstRecharge;
// Results 1 and 2 make RefusedForFullBag stop the player's action; other results, or no hook, let
// it go on.
thread_local std::function<uint32_t()> MapController::bagOutNumEquip;
thread_local MapController::StaminaAlert MapController::openStaminaAlert;
thread_local std::function<void(uint32_t, uint32_t)> MapController::useItem;
// Read by TryEnterFight just before a fight request goes out, so the answer describes the moment
// the fight began and not its end.
thread_local std::function<bool()> MapController::mainTaskUnfinished;

// False means that no dialog was opened and confirmed will not be called, so the caller must not
// wait for it.
bool MapController::OpenStaminaAlert(uint32_t contentWord, std::function<void(bool, bool)> confirmed) {
    if (!openStaminaAlert) {
        MDebug::LogWarning("the stamina bun confirmation is not shown; nothing is eaten");
        return false;
    }
    // The call goes through a local copy, so the running function stays alive even if the dialog
    // code replaces or clears the hook.
    StaminaAlert open = openStaminaAlert;
    open(Language::GetLanguageById(contentWord), std::move(confirmed));
    return true;
}

// True means that the use was asked for, not that the stamina has arrived. autoEat learns of the
// arrival through UpdateEnergyHandler.
bool MapController::EatStaminaItems(uint32_t count) {
    if (!useItem) {
        MDebug::LogWarning("no stamina bun is used");
        return false;
    }
    // The stamina the buns bring needs no reward pop-up in the middle of a run.
    ChapterAchievableController::getInstance().is_hide_baozi_reward = true;
    auto use = useItem;
    use(STAMINA_ITEM, count);
    return true;
}

// True means the player has already been told, so the caller just returns. A hook result of 2
// shows word 88 and gives true; 0 or 3 shows nothing and gives false.
bool MapController::RefusedForFullBag() {
    const uint32_t out = bagOutNumEquip ? bagOutNumEquip() : 0;
    if (out != 1 && out != 2)
        return false;
    UI::Alert::FlyWordErr(Language::GetLanguageById(out == 1 ? 87 : 88));
    return true;
}

namespace {
constexpr const char* kChapterChestTask = "OpenChapterChest";
constexpr uint32_t kTutorialHomeMaps[] = {510010020, 510010030, 510010050};
// RegisterTrackWindows makes one function link from each pair, so a further track needs a row here
// to be reachable by link.
constexpr std::pair<Game::FunctionType, EMapSubType> kTrackWindows[] = {
    {Game::FunctionType::NormalCopymap, EMapSubType::Normal},
    {Game::FunctionType::Elite, EMapSubType::Hard},
    {Game::FunctionType::Epic, EMapSubType::Epic},
    {Game::FunctionType::Legend, EMapSubType::Legend},
};
// The daily stages (gold, experience, ... break stones): each opens the activity page and its own chapter.
constexpr uint32_t kDailyStageFunctions[] = {31, 32, 33, 34, 35, 36};

void FlyWord(uint32_t wordId) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(wordId));
}

Game::GameProxy* Game_() {
    return Game::GameProxy::Instance();
}

// The result may be null when the level has no VIP row. The limits below then fall to 0, so a
// missing row grants nothing.
std::shared_ptr<const Game::VipData> PlayerVip() {
    Game::GameProxy* game = Game_();
    return Game::VipData::GetVipData(game ? game->GetBaseRes(EBaseResType::VipLevel) : 0);
}

// Without a game proxy the count is 0, the same as on a day without purchases.
uint32_t BoughtToday(ERefershType type) {
    return Game_() ? Game_()->GetBuyTimes(type) : 0;
}
uint32_t UsedToday(ERefershType type) {
    return Game_() ? Game_()->GetRefreshCount(type) : 0;
}

// The ways of getting what is lacking.
void LackTips(EGameResType type, uint32_t subId) {
    UI::UIUtil::ShowResTips(Game::GameResData(type, subId, 0), Game::ResTipsType::Lack);
}

uint64_t Owned(EGameResType type, uint32_t subId) {
    return UI::GameResUtil::GetGameResCount({type, subId, 0});
}

// For places where a missing view manager deserves a warning. The result can still be null, so
// callers test it before opening a screen.
UI::UIMgr* Ui() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        MDebug::LogWarning("campaign: no view manager; the screen is not shown");
    return ui;
}

// The VIP reset limit per stage and day of a track; nullopt for a track without resets.
std::optional<uint32_t> ResetLimit(EMapSubType type) {
    // A missing VIP row gives a limit of 0 and not nullopt: the track does have resets, but this
    // player gets none. nullopt is kept for tracks that know no resets.
    auto vip = PlayerVip();
    switch (type) {
        case EMapSubType::Normal:
            return vip ? vip->resetNormalMapMax : 0;
        case EMapSubType::Hard:
            return vip ? vip->resetEliteMapMax : 0;
        case EMapSubType::Epic:
            return vip ? vip->resetEpicMapMax : 0;
        case EMapSubType::Legend:
            return vip ? vip->resetLegendMapMax : 0;
        default:
            return std::nullopt;
    }
}

// Covers the same four tracks as ResetLimit. The two must stay in step, otherwise a track could
// allow a reset that has no price row.
std::optional<ERefershType> ResetPriceRow(EMapSubType type) {
    switch (type) {
        case EMapSubType::Normal:
            return static_cast<ERefershType>(65);
        case EMapSubType::Hard:
            return ERefershType::Hard;
        case EMapSubType::Epic:
            return ERefershType::Epic;
        case EMapSubType::Legend:
            return ERefershType::Legend;
        default:
            return std::nullopt;
    }
}

// The two boss types belong here because their stages are shown in the chapter screen of a track;
// TrackOf names that track.
bool IsMainTrackOrBoss(EMapSubType t) {
    return t == EMapSubType::Normal || t == EMapSubType::Hard || t == EMapSubType::Epic ||
           t == EMapSubType::Legend || t == EMapSubType::Elite_Boss || t == EMapSubType::Epic_Boss;
}
}  // namespace

const std::vector<MapController::Route>& MapController::Routes() {
    using C = MapController;
    // Built once on first use and shared afterwards. The table holds member pointers without an
    // object; RegisterProtocol binds them to this controller.
    static const std::vector<Route> routes = {
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET), &C::S2C_ChallengeRet},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_RESULT), &C::S2C_ChallengeRes},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_RESETEVALUATIONTIMES_RET),
         &C::S2C_ResetMapEvaluationTimesRet},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GET_CHAPTERREWARD_RET),
         &C::S2C_GetChapterRewardRet},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_REFRESHEPICBOSS_NTF),
         &C::LOBBY2CLIENT_REFRESHEPICBOSS_NTF},
        {Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_ONEKEYRESETSWEEP_RET), &C::oneKeyResetSweep_ret},
    };
    return routes;
}

void MapController::Awake() {
    Engine::ClaimSingleton(instance, this, "MapController must be singleton");
}
// The function links are noted in _functionWindows as they are registered, so OnDestroy can remove
// exactly those.
void MapController::Start() {
    RegisterProtocol();
    RegisterTrackWindows();
}
void MapController::RegisterProtocol() {
    _routes.Register(this, Routes(), "MapController");
}
void MapController::UnregisterProtocol() {
    _routes.Remove();
}
void MapController::OnDestroy() {
    UnregisterProtocol();
    if (Game_())
        for (Game::FunctionType function : _functionWindows) Game_()->RemoveFunctionWindow(function);
    _functionWindows.clear();
    // autoEat may still be waiting for stamina at this point. Without this removal the next
    // stamina change would call a destroyed controller.
    if (Game_())
        Game_()->setBaseResHandler.Remove(this, &MapController::UpdateEnergyHandler);
    Engine::ReleaseSingleton(instance, this);
}

// --- requests

void MapController::SendMsg_C2S_ChallengeReq(uint32_t uiMapID, uint32_t uiClearTimes,
                                             Game::EBattleReqType battleReqType, bool is_nianya) {
    // Noted before sending, so that the request is on the list when its reply comes.
    // S2C_ChallengeRet gets the request's type back from this list.
    RememberChallenge(uiMapID, battleReqType);
    P::CLIENT2LOBBY_ChallengeInstanceReq req;
    req.set_instanceid(uiMapID);
    req.set_sweeptimes(uiClearTimes);
    req.set_overwhelm(is_nianya);
    Game::GameController::SendProtocol(req);
}

void MapController::RememberChallenge(uint32_t mapId, Game::EBattleReqType type) {
    // A server that never answers must not grow the list for ever: the oldest requests are long lost.
    constexpr size_t kMaxPending = 32;
    // With 32 requests waiting, the next one pushes out the first and the list stays at 32.
    if (_battleReqType.size() >= kMaxPending)
        _battleReqType.pop_front();
    _battleReqType.push_back({mapId, type});
}

// Replies are matched by stage and not by order. With stages A and B waiting, a reply for B takes
// B and leaves A. Of two requests for one stage the older is taken first.
Game::EBattleReqType MapController::TakeChallenge(uint32_t mapId) {
    if (_battleReqType.empty()) {
        MDebug::LogWarning("challenge reply for stage " + std::to_string(mapId) +
                           " that no request asked for");
        return Game::EBattleReqType::NONE;
    }
    auto it = std::find_if(_battleReqType.begin(), _battleReqType.end(),
                           [mapId](const PendingChallenge& p) { return p.mapId == mapId; });
    // A reply for a stage that is not on the list uses up the oldest entry and takes its type. The
    // list is known to be non-empty here, so begin() can be read.
    if (it == _battleReqType.end())
        it = _battleReqType.begin();
    const Game::EBattleReqType type = it->type;
    _battleReqType.erase(it);
    return type;
}

void MapController::SendMsg_C2S_FinishChallenge(uint32_t uiWin, uint32_t uiStars) {
    P::CLIENT2LOBBY_ChallengeResult req;
    req.set_iswin(uiWin);
    req.set_evaluation(uiStars);
    Game::GameController::SendProtocol(req);
}

void MapController::SendRetrieveChapterRewardReq(uint32_t chapterId, int32_t chestIndex,
                                                 EMapSubType mapSubType, uint32_t chestType) {
    // The index is sent as an unsigned number, so -1 would go out as 4294967295.
    if (chestIndex < 0) {
        MDebug::LogWarning("chapter chest request with a negative index refused");
        return;
    }
    P::CLIENT2LOBBY_GetChapterReward_Req req;
    req.set_chapterid(chapterId);
    req.set_copytype(static_cast<uint32_t>(mapSubType));
    req.set_boxindex(static_cast<uint32_t>(chestIndex));
    req.set_boxtype(chestType);
    Game::GameController::SendProtocol(req);
}

void MapController::SendResetTimesReq(uint32_t mapId) {
    SendMsg_C2S_ResetEvaluationTimes(mapId);
}

void MapController::SendMsg_C2S_ResetEvaluationTimes(uint32_t uiMapID) {
    P::CLIENT2LOBBY_ResetEvaluationTimes_Req req;
    req.set_instanceid(uiMapID);
    Game::GameController::SendProtocol(req);
}

// The stages go out in one request. The reply, handled in oneKeyResetSweep_ret, brings new
// counters for the stages it lists.
void MapController::SendMsg_C2S_resetAllMapReq(const std::vector<uint32_t>& maps) {
    P::CLIENT2Lobby_OneKeyResetSweep_Req req;
    for (uint32_t id : maps) req.add_mapid(id);
    Game::GameController::SendProtocol(req);
}

void MapController::SendHandler(const VOID_VOID_delegate& dlg) {
    dlg.Invoke();
}

// --- replies

bool MapController::S2C_ChallengeRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChallengeInstanceRet>(n);
    if (!msg)
        return false;
    MapProxy* proxy = MapProxy::Instance();
    // The stage screen's fight button works again after every answer.
    View::ChapterInfoDetailView::hasClickedFight = false;
    // A refusal answers its request too.
    const Game::EBattleReqType battleReqType = TakeChallenge(msg->instanceid());
    // A non-zero ret is itself the language id of the message to show. The same holds for the
    // other replies that carry a ret.
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        MDebug::LogWarning(std::string("isAutoCarry:") + (proxy && proxy->isAutoCarry ? "True" : "False"));
        // A refused request brings no next battle, so an automatic run ends here and the player is
        // led back to a screen. The flag is cleared before the screen changes.
        if (proxy && proxy->isAutoCarry) {
            proxy->isAutoCarry = false;
            ShowChapter();
        }
        return false;
    }
    // The two lists run in parallel: entry i of both belongs to pass i of the reply, so they must
    // be filled together.
    std::vector<uint32_t> heroExpList;
    std::vector<std::vector<Game::GameResData>> rewardLists;
    for (const P::InstanceReward& pass : msg->rewardlist()) {
        // Repeated ids within one pass are added up, so an item listed with 3 and again with 2
        // becomes a single entry of 5. The ordered map keeps ids in the order in which they first
        // appeared, which keeps the display order stable.
        tsl::ordered_map<uint32_t, uint32_t> coins, items, heroes, equips, seeds;
        for (const P::CoinInfo& c : pass.coin()) coins[c.cointype()] += c.coinnum();
        for (const P::ItemInfo& i : pass.opt_items()) items[i.templateid()] += i.totalnum();
        for (uint32_t h : pass.heros()) heroes[h] += 1;
        for (uint32_t e : pass.equip()) equips[e] += 1;
        for (const P::SeedSource& s : pass.seeds()) seeds[s.seedid()] += s.totalnum();
        std::vector<Game::GameResData> list;
        Game::GameResData exp(EGameResType::RES, static_cast<uint32_t>(EBaseResType::Exp), pass.rewardexp());
        // Experience can come both as rewardexp and as a coin entry. With 100 in one and 20 in the
        // other, the list gets a single entry of 120.
        for (const auto& [type, sum] : coins) {
            if (type == static_cast<uint32_t>(EBaseResType::Exp))
                exp.count += sum;
            else
                list.emplace_back(EGameResType::RES, type, sum);
        }
        // Experience is added once per pass, after the other coins and even when it is 0, so a
        // pass's list is not empty.
        list.push_back(exp);
        for (const auto& [id, sum] : items) list.emplace_back(EGameResType::ITEM, id, sum);
        for (const auto& [id, sum] : seeds) list.emplace_back(EGameResType::Seed, id, sum);
        for (const auto& [id, sum] : heroes) list.emplace_back(EGameResType::HERO, id, sum);
        for (const auto& [id, sum] : equips) list.emplace_back(EGameResType::EQUIP, id, sum);
        rewardLists.push_back(std::move(list));
        heroExpList.push_back(pass.heroexp());
    }
    if (proxy) {
        // A fight reply gives the battle to start; the controller starts it.
        if (auto info = proxy->ChallengeRet(msg->has_battle_player() ? &msg->battle_player() : nullptr,
                                            msg->instanceid(), heroExpList, rewardLists, battleReqType)) {
            if (Game::GameController* game = Game::GameController::Instance())
                game->BattleStartInfo(info);
            else
                MDebug::LogError("challenge reply: no game controller to start the battle");
        }
    } else
        MDebug::LogError("challenge reply: no campaign state");
    return true;
}

bool MapController::S2C_ChallengeRes(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChallengeResult>(n);
    if (!msg)
        return false;
    Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    // No result will follow a refusal, so the battle is unlocked for closing before the handler
    // gives up. Otherwise the player could be held on the battle's screen.
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        if (battle)
            battle->unlockCanClose();
        return false;
    }
    Game::GameProxy* game = Game_();
    if (game && game->playerInfo())
        game->playerInfo()->heroMapShareCount = msg->heromap_share_count();
    MapProxy* proxy = MapProxy::Instance();
    // The row's track decides below how the result is stored, so a stage without a row is dropped
    // before the map state is touched.
    auto row = Model::MapData::GetMapData(msg->instanceid());
    if (!row) {
        MDebug::LogWarning("challenge result for stage " + std::to_string(msg->instanceid()) +
                           " without a row ignored");
        return false;
    }
    MapInfoPtr stage;
    if (proxy) {
        // Campaign tracks go through UpdateMapInfo. Activity and god challenge stages are looked
        // up with the second argument true and have their stars and counts written here.
        if (row->mapSubType != EMapSubType::Activity && row->mapSubType != EMapSubType::GodChallenge) {
            stage = proxy->GetMapInfo(msg->instanceid(), false);
            // The stars are read before UpdateMapInfo stores this result. Zero stars together with
            // a win therefore mark the first clear, and a later win sends no notification.
            if (stage && msg->iswin() && row->mapSubType == EMapSubType::Normal && stage->m_uiStar == 0)
                if (Observers::INotifier* hub = Observers::Facade::Notifier())
                    hub->SendNotification(NEW_HAND_NORMAL_STAGE_CLEAR,
                                          std::make_shared<uint32_t>(msg->instanceid()));
            proxy->UpdateMapInfo(*msg, true);
        } else {
            // An exception from the activity bookkeeping is logged and goes no further, so the
            // delegates and reminders below still run for this result.
            try {
                stage = proxy->GetMapInfo(msg->instanceid(), true);
                if (msg->iswin())
                    proxy->ReduceActivityChapterRemainTimes(row->chapterID);
                // A reply without an evaluation leaves the stored stars and challenge count as
                // they were.
                if (stage && msg->has_evaluation()) {
                    stage->m_uiStar = msg->evaluation().evaluation();
                    stage->m_uiChallengeTimes = msg->evaluation().challengetimes();
                }
                proxy->FixPlayerAllActivityMapInfo(nullptr, false);
            } catch (const std::exception& e) {
                MDebug::LogError(std::string("challenge result: ") + e.what());
            }
        }
    }
    // A boss index of 0 counts as no boss found, even when the message carries the field.
    if (msg->has_boss() && msg->boss().index() != 0) {
        if (foundWorldBoss.found)
            foundWorldBoss.found(msg->boss());
        else
            MDebug::Log("a world boss was found; no world boss keeps it");
    }
    // The delegates fire after the map state was written, so a listener that asks the proxy sees
    // the new stars and counts.
    onClearMapResDelegate.Invoke(msg->instanceid());
    onClearMapResNianYaDelegate.Invoke(*msg);
    if (proxy)
        proxy->ReminderChanged();
    if (battle)
        battle->SetRewardGameResDataList(nullptr);
    // The first-recharge offer after a lost normal stage, never in the middle of a guide.
    Battle::View::BattleScreenLinks& guide = Battle::View::BattleScreenLinks::Get();
    // The offer needs a known normal stage that still has no stars. A failure count of 1 opens it
    // without a draw; from the second on, chance decides. With a probability of 20, the draws 0 to
    // 20 open it, which is 21 out of 100.
    if (stage && guide.CurrentFunctionOpenName().empty() && !guide.InNewHand() &&
        row->mapSubType == EMapSubType::Normal && stage->m_uiStar == 0 && msg->failtimes() > 0) {
        // A draw of 0 to 99 at most P opens the offer (P = 0: on a draw of 0 only).
        const bool open = msg->failtimes() == 1 || Engine::Random::Range(0, 100) <=
                                                       Game::GameData::GetGameData().firstRechargeProbility;
        if (open && openFirstRecharge)
            openFirstRecharge();
    }
    return true;
}

bool MapController::S2C_GetChapterRewardRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetChapterReward_Ret>(n);
    // A missing message throws here, while the challenge handlers above return false for it.
    if (!msg)
        throw std::logic_error("S2C: reveive null message (get chapter reward ret).");
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return false;
    }
    if (MapProxy* proxy = MapProxy::Instance()) {
        // Marking the chest as taken and finding its rewards is one step in the proxy, and it
        // comes before the refresh delegates so that redrawn chests already count as opened.
        std::vector<Game::GameResData> rewards =
            proxy->SetChapterChestReceived(msg->chapterid(), static_cast<EMapSubType>(msg->copytype()),
                                           static_cast<int32_t>(msg->boxindex()), msg->boxtype());
        MDebug::Log("chapter chest taken: " + std::to_string(rewards.size()) + " rewards");
        // The chest's rewards from its chapter row go to the reward pop-up.
        Game::GameController* game = Game::GameController::Instance();
        // An empty reward list opens no pop-up, but the chest display is still refreshed below.
        if (!rewards.empty() && game) {
            if (game->awardListHandler.Empty())
                MDebug::LogWarning("chapter chest: no reward pop-up for its rewards");
            game->awardListHandler.Invoke(rewards);
        }
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(CHAPTER_CHEST_PREVIEW_VIEW);
    // A non-zero box type is a chest on the map, refreshed singly by its index. Type 0 is a
    // chapter chest, whose delegate carries no index, so its listeners redraw without knowing
    // which one changed.
    if (msg->boxtype() != 0)
        refreshChapterMapChestDelegate.Invoke(msg->boxindex());
    else
        refreshChapterChestDelegate.Invoke();
    if (MapProxy* maps = MapProxy::Instance())
        maps->ReminderChanged();
    return true;
}

bool MapController::S2C_ResetMapEvaluationTimesRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ResetEvaluationTimes_Ret>(n);
    if (!msg)
        throw std::logic_error("S2C: reveive null message (reset map evaluation ret).");
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return false;
    }
    // The new counters are stored before the delegate fires, because listeners get just the stage
    // id and have to look up the counts themselves.
    if (MapProxy* proxy = MapProxy::Instance())
        proxy->ResetMapEnterTimes(msg->instanceid(), msg->times(), msg->challengetimes());
    resetMapTimesDelegate.Invoke(msg->instanceid());
    if (MapProxy* maps = MapProxy::Instance())
        maps->ReminderChanged();
    return true;
}

bool MapController::oneKeyResetSweep_ret(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_OneKeyResetSweep_Ret>(n);
    if (!msg)
        throw std::logic_error("S2C: reveive null message (reset map evaluation ret).");
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return false;
    }
    MapProxy* proxy = MapProxy::Instance();
    // Stages are stored and announced one by one, so a listener called for the first stage may
    // still find old counters for the later ones. Work that needs the whole set belongs on
    // resetAllMapTimesDelegate, which fires after the loop.
    for (const P::DBEvaluation& e : msg->mapinfo()) {
        if (proxy)
            proxy->ResetMapEnterTimes(e.instanceid(), e.resettimes(), e.challengetimes());
        resetMapTimesDelegate.Invoke(e.instanceid());
    }
    // The argument 0 names no stage; it marks the end of the whole reset.
    resetAllMapTimesDelegate.Invoke(0);
    if (MapProxy* maps = MapProxy::Instance())
        maps->ReminderChanged();
    return true;
}

bool MapController::LOBBY2CLIENT_REFRESHEPICBOSS_NTF(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_RefreshEpicBoss_Ntf>(n);
    if (!msg)
        return false;
    // The list is replaced before the refresh fires, so an index kept from the old list may now
    // point to another boss or past the end. Code that takes an index therefore checks it against
    // the current list.
    if (MapProxy* proxy = MapProxy::Instance())
        proxy->ResetEpicBossList(msg->epicboss());
    refreshEpicBossDelegate.Invoke();
    return true;
}

// --- stage entry

bool MapController::TryEnterFight(const MapInfoPtr& mi) {
    // Checks run in a fixed order: tries left, formation, cost, player level. The first that fails
    // handles the refusal and returns false. True means that the request was sent; the battle
    // itself starts with the server's reply.
    if (!mi || !mi->data) {
        MDebug::LogWarning("TryEnterFight: no stage");
        return false;
    }
    const Model::MapData& row = *mi->data;
    if (IsMapChallengeTimesOver(*mi)) {
        // Result 1 leads to buying more tries and 2 to resetting the stage; for other tracks a
        // message has to do. Both dialogs answer later, so this call gives false and the player
        // starts the fight again.
        switch (MapNewUtil::CanBuyMapTimesInDetailView(row.mapSubType)) {
            case 1:
                ShowBuyMapCount(row.mapSubType, mi);
                break;
            case 2:
                TryResetMap(mi);
                break;
            default:
                FlyWord(10180006);
                break;
        }
        return false;
    }
    Game::GameProxy* game = Game_();
    const std::vector<uint32_t>* formation = game ? game->GetFormation() : nullptr;
    // A formation counts as empty when it is missing, has no entries or holds zeros throughout:
    // {0, 0, 0} is refused and {0, 12, 0} passes. A missing game proxy also ends here, which is
    // why game can be used without a test in the level check.
    bool empty = true;
    if (formation)
        for (uint32_t id : *formation) empty = empty && id == 0;
    if (empty) {
        FlyWord(10170031);
        return false;
    }
    if (NotEnoughStamina(*mi)) {
        // NotEnoughStamina gives true only when the row has a cost, so tokenCostRes can be read
        // here.
        if (row.tokenCostRes->eGameResType == EGameResType::RES)
            ShowBuyStaminaTips();
        else
            ShowLackTips(row.tokenCostRes->eGameResType, row.tokenCostRes->subId);
        return false;
    }
    // The level rule covers three tracks; a stage of another type goes on without it.
    if ((row.mapSubType == EMapSubType::Normal || row.mapSubType == EMapSubType::Hard ||
         row.mapSubType == EMapSubType::Epic) &&
        game->GetBaseRes(EBaseResType::Level) < row.enterPlayerLv) {
        if (UI::UIMgr* ui = Ui()) {
            if (showLevelUpAlert) {
                LevelUpAlertHandler handler = showLevelUpAlert;
                handler(row.enterPlayerLv);
            } else {
                MDebug::LogWarning(std::string(LEVEL_UP_ALERT_VIEW) + " not opened");
            }
            // Through the view's own close: its animation, then its reset of the guide flags.
            if (auto* detail = ui->Get<UI::BaseView>(CHAPTER_INFO_DETAIL_VIEW))
                detail->ClickClose();
        }
        MDebug::Log("stage " + std::to_string(row.mapID) + " needs player level " +
                    std::to_string(row.enterPlayerLv));
        return false;
    }
    if (MapProxy* proxy = MapProxy::Instance()) {
        // After a normal stage the result screen goes home when this fight finished the main task.
        proxy->needCheckTask = mainTaskUnfinished && mainTaskUnfinished();
    }
    // The sweep count 0 marks a fight, and BATTLE is the type that S2C_ChallengeRet will hand to
    // the proxy.
    SendMsg_C2S_ChallengeReq(row.mapID, 0, Game::EBattleReqType::BATTLE, false);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        UI::SoundMgr::PlayUISound(Game::GameData::GetGameData().soundUIbtfight, ui->gameObject());
    return true;
}

bool MapController::IsMapChallengeTimesOver(const Model::MapInfo& mi) const {
    // A stage without a row counts as used up, so it cannot be entered through this check.
    if (!mi.data)
        return true;
    const Model::MapData& row = *mi.data;
    switch (row.mapSubType) {
        case EMapSubType::Epic:
        case EMapSubType::Legend: {
            uint32_t remain = 0, total = 0;
            bool shown = false;
            if (MapProxy* proxy = MapProxy::Instance())
                proxy->CalTotalRemainTimes(_defaultMapType, remain, total, shown);
            // Two limits apply: the stage's own count and a total for the track. With a total of 3
            // and nothing remaining, a stage with tries of its own is over too. A total of 0 means
            // that the second limit does not apply.
            return mi.m_uiChallengeTimes == row.enterCount || (total != 0 && remain == 0);
        }
        case EMapSubType::Elite_Boss:
        case EMapSubType::Epic_Boss:
            return false;
        case EMapSubType::GodChallenge: {
            auto vip = PlayerVip();
            const uint32_t times = vip ? vip->godChallengeMapTimes : 0;
            // The free tries from the VIP row and those bought today are added up. With 2 free and
            // 1 bought, the third use makes both sides 3 and the stage is over.
            return times + BoughtToday(ERefershType::GodChallengeMapTimes) ==
                   UsedToday(ERefershType::GodChallengeMapTimes);
        }
        default:
            // An enterCount of 0 means no limit on these tracks, so it is tested before the counts
            // are compared.
            return row.enterCount != 0 && mi.m_uiChallengeTimes == row.enterCount;
    }
}

// Answers just for activity and god challenge stages and from the stage's own counter; other
// tracks give false whatever their count.
bool MapController::StageTimesUp(const Model::MapInfo& mi) {
    if (!mi.data)
        return false;
    const EMapSubType t = mi.data->mapSubType;
    if (t != EMapSubType::Activity && t != EMapSubType::GodChallenge)
        return false;
    return mi.m_uiChallengeTimes >= mi.data->enterCount;
}

// Gives the number of runs to offer, at most 10. With an enterCount of 5, 2 runs used, a cost of 6
// and 100 owned, the count allows 3 and the stamina 16, so the result is 3.
uint32_t MapController::StageChallengeTimes(const Model::MapInfo& mi) {
    if (!mi.data)
        return 0;
    const Model::MapData& row = *mi.data;
    uint64_t byStamina = 0;
    if (row.tokenCostRes && row.tokenCostRes->count > 0)
        byStamina = UI::GameResUtil::GetGameResCount(*row.tokenCostRes) / row.tokenCostRes->count;
    // No limit is written as the largest 32-bit signed number, which the cap of 10 then cuts down.
    // The comparison before the subtraction keeps the unsigned difference from wrapping when more
    // runs were used than the row allows.
    const uint64_t byCount = row.enterCount == 0                      ? 2147483647u
                             : row.enterCount > mi.m_uiChallengeTimes ? row.enterCount - mi.m_uiChallengeTimes
                                                                      : 0;
    uint64_t result = std::min<uint64_t>(byCount, 10);
    // A stamina share of 0 covers both a free stage and too little stamina, and it does not lower
    // the result. Callers that care about the cost ask NotEnoughStamina first, as TryClearMap
    // does.
    if (byStamina != 0)
        result = std::min(result, byStamina);
    return static_cast<uint32_t>(result);
}

uint32_t MapController::GetDisplayCanChallengeTimes(const Model::MapInfo& mi) const {
    if (!mi.data)
        return 0;
    // The start value 99 lies above the cap of 10 in StageChallengeTimes, so without a proxy the
    // track's total sets no limit.
    uint32_t remain = 99, total = 0;
    bool shown = false;
    if (MapProxy* proxy = MapProxy::Instance())
        proxy->CalTotalRemainTimes(mi.data->mapSubType, remain, total, shown);
    return std::min(StageChallengeTimes(mi), remain);
}

// A stage without a cost is never short. A true result thus also promises that data and
// tokenCostRes are set, which the callers rely on.
bool MapController::NotEnoughStamina(const Model::MapInfo& mi) const {
    if (!mi.data || !mi.data->tokenCostRes)
        return false;
    return UI::GameResUtil::GetGameResCount(*mi.data->tokenCostRes) < mi.data->tokenCostRes->count;
}

void MapController::ShowBuyStaminaTips() {
    UI::Alert::ShowBuyGameRes(10170049, Game::GameResData(EGameResType::ITEM, STAMINA_ITEM, 0));
}

void MapController::ShowLackTips(EGameResType type, uint32_t subId) {
    LackTips(type, subId);
}

// Compares resets used with the VIP limit: at a limit of 2, one used reset gives true and two give
// false. A track without resets gives false.
bool MapController::HasResetTimes(const Model::MapInfo& info) const {
    if (!info.data)
        return false;
    std::optional<uint32_t> limit = ResetLimit(info.data->mapSubType);
    return limit && info.m_uiResetTimes < *limit;
}

// Unlike HasResetTimes, this ignores the resets already used. It tells whether the VIP level
// grants resets on this track at all.
bool MapController::MaxResetTimesNotZero(const Model::MapInfo& info) const {
    if (!info.data)
        return false;
    std::optional<uint32_t> limit = ResetLimit(info.data->mapSubType);
    return limit && *limit != 0;
}

// The number of resets already made is the index of the next price, so the first reset costs entry
// 0. The result is also 0 for a track without a price row, so 0 alone does not prove a free reset.
uint32_t MapController::getRefreshDiamond(const Model::MapInfo& mi) const {
    if (!mi.data)
        return 0;
    std::optional<ERefershType> row = ResetPriceRow(mi.data->mapSubType);
    return row ? Game::RefreshData::GetrefreshValueArrByIndex(*row, mi.m_uiResetTimes) : 0;
}

void MapController::TryResetMap(const MapInfoPtr& mi) {
    if (!mi || !mi->data)
        return;
    // Running out of resets is shown as a lack of VIP level, since the limit comes from the VIP
    // row.
    if (!HasResetTimes(*mi)) {
        ShowLackTips(EGameResType::RES, static_cast<uint32_t>(EBaseResType::VipLevel));
        return;
    }
    std::optional<ERefershType> row = ResetPriceRow(mi->data->mapSubType);
    if (!row)
        return;
    const uint32_t price = Game::RefreshData::GetrefreshValueArrByIndex(*row, mi->m_uiResetTimes);
    const uint32_t mapId = mi->data->mapID;
    // The dialog can outlive this controller. The callback holds a Ref and does nothing if the
    // controller is gone when the player confirms. Price and stage id are copied, so the
    // confirmation works with the price that was shown.
    Engine::Ref<MapController> self(this);
    UI::Alert::Confirm(Language::GetLanguageById(13360029), Language::GetLanguageById(10140006),
                       Game::GameResData(EGameResType::ITEM, PURCHASE_ITEM, price), [self, mapId, price] {
                           MapController* c = self.get();
                           if (!c)
                               return;
                           // The items are counted at the moment of confirming, because the player
                           // may have spent some while the dialog was open.
                           if (Owned(EGameResType::ITEM, PURCHASE_ITEM) >= price)
                               c->SendResetTimesReq(mapId);
                           else
                               ShowLackTips(EGameResType::ITEM, PURCHASE_ITEM);
                       });
}

void MapController::ShowBuyMapCount(EMapSubType mapSubType, const MapInfoPtr& info) {
    // Kept for ClickConfimResetMap, which runs after the dialog and gets no arguments. A later
    // call replaces the stage.
    _targetMapInfo = info;
    auto row = MapNewUtil::GetBuyMapCountRefreshData(mapSubType);
    if (!row) {
        FlyWord(14900027);
        return;
    }
    Engine::Ref<MapController> self(this);
    // Turns a member function into a dialog callback that first tests whether the controller still
    // exists.
    auto on = [self](void (MapController::*action)()) {
        return [self, action] {
            if (MapController* c = self.get())
                (c->*action)();
        };
    };
    const auto diamond = [](uint32_t price) {
        return Game::GameResData(EGameResType::RES, static_cast<uint32_t>(EBaseResType::Diamond), price);
    };
    // The price index depends on the track. A normal stage uses its own resets, so two stages can
    // differ in price; the epic, legend and god challenge tracks use today's purchases, so the
    // price moves for the whole track.
    switch (mapSubType) {
        case EMapSubType::Normal:
            if (!info)
                return;
            if (!HasResetTimes(*info)) {
                ShowLackTips(EGameResType::RES, static_cast<uint32_t>(EBaseResType::VipLevel));
                return;
            }
            UI::Alert::Confirm(Language::GetLanguageById(13360029), Language::GetLanguageById(10140006),
                               diamond(row->GetrefreshValueArrByIndex(info->m_uiResetTimes)),
                               on(&MapController::ClickConfimResetMap));
            return;
        case EMapSubType::Epic:
        case EMapSubType::Legend: {
            if (!info)
                return;
            const ERefershType t =
                mapSubType == EMapSubType::Epic ? ERefershType::Epic : ERefershType::Legend;
            UI::Alert::Confirm(
                Language::GetLanguageById(14849003), Language::GetLanguageById(10140006),
                diamond(row->GetrefreshValueArrByIndex(BoughtToday(t))),
                on(mapSubType == EMapSubType::Epic ? &MapController::ClickConfirmBuyEpicMapCount
                                                   : &MapController::ClickConfirmBuyLegendMapCount));
            return;
        }
        case EMapSubType::GodChallenge:
            UI::Alert::Confirm(Language::GetLanguageById(10170215), Language::GetLanguageById(10140006),
                               Game::GameResData(EGameResType::ITEM, PURCHASE_ITEM,
                                                 row->GetrefreshValueArrByIndex(
                                                     BoughtToday(ERefershType::GodChallengeMapTimes))),
                               on(&MapController::ClickConfirmBuyGodChallengeMapCount));
            return;
        default:
            return;
    }
}

void MapController::ClickConfimResetMap() {
    // Works on the stage that ShowBuyMapCount stored last, and does nothing when that call came
    // without one.
    if (!_targetMapInfo || !_targetMapInfo->data)
        return;
    const uint32_t price =
        Game::RefreshData::GetrefreshValueArrByIndex(ERefershType::Hard, _targetMapInfo->m_uiResetTimes);
    if (Game_() && Game_()->GetBaseRes(EBaseResType::Diamond) < price) {
        ShowLackTips(EGameResType::RES, static_cast<uint32_t>(EBaseResType::Diamond));
        return;
    }
    SendMsg_C2S_ResetEvaluationTimes(_targetMapInfo->data->mapID);
}

namespace {
// The shared recheck of the time purchases: VIP shown, the limit, the price in diamonds or the item.
void BuyStageTimes(EMapSubType track, ERefershType counter, uint32_t limit, bool payInItem) {
    Game::GameProxy* game = Game_();
    if (!game)
        return;
    // The VIP check comes first, so a player for whom VIP is not shown gets a plain message and
    // not the tip about a lacking VIP level.
    if (!game->ShowVip()) {
        FlyWord(10610025);
        return;
    }
    // Count and price are read again on confirming and not taken from the dialog. With 2 purchases
    // made and a limit of 3, the price is entry 2; at 3 purchases the request is refused.
    const uint32_t bought = game->GetBuyTimes(counter);
    if (bought >= limit) {
        LackTips(EGameResType::RES, static_cast<uint32_t>(EBaseResType::VipLevel));
        return;
    }
    const uint32_t price = Game::RefreshData::GetrefreshValueArrByIndex(counter, bought);
    // The amount owned is counted in the currency that will be charged, and the lack tip below has
    // to name the same one.
    const uint64_t owned = payInItem ? Owned(EGameResType::ITEM, MapController::PURCHASE_ITEM)
                                     : game->GetBaseRes(EBaseResType::Diamond);
    if (owned < price) {
        if (payInItem)
            LackTips(EGameResType::ITEM, MapController::PURCHASE_ITEM);
        else
            LackTips(EGameResType::RES, static_cast<uint32_t>(EBaseResType::Diamond));
        return;
    }
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->SendBuyStageTimesRequest(track);
}
}  // namespace

// The three confirm methods differ in track, counter, VIP limit and currency. A missing VIP row
// gives a limit of 0, which BuyStageTimes refuses before it looks at the price.
void MapController::ClickConfirmBuyEpicMapCount() {
    auto vip = PlayerVip();
    BuyStageTimes(EMapSubType::Epic, ERefershType::Epic, vip ? vip->epicMapTimes : 0, false);
}

void MapController::ClickConfirmBuyLegendMapCount() {
    auto vip = PlayerVip();
    BuyStageTimes(EMapSubType::Legend, ERefershType::Legend, vip ? vip->legendMapTimes : 0, false);
}

void MapController::ClickConfirmBuyGodChallengeMapCount() {
    auto vip = PlayerVip();
    // The last argument makes the god challenge payable with the purchase item, while the epic and
    // legend tracks take diamonds.
    BuyStageTimes(EMapSubType::GodChallenge, ERefershType::GodChallengeMapTimes,
                  vip ? vip->godChallengeBuyTimes : 0, true);
}

void MapController::BuyActivityTodayTimes(ERefershType refreshType) {
    // The price belongs to the number of purchases made when the dialog opens, and the callback
    // checks the item count against this same price.
    const uint32_t price =
        Game::RefreshData::GetrefreshValueArrByIndex(refreshType, BoughtToday(refreshType));
    Engine::Ref<MapController> self(this);
    UI::Alert::Confirm(Language::GetLanguageById(13360041), Language::GetLanguageById(14409913),
                       Game::GameResData(EGameResType::ITEM, PURCHASE_ITEM, price),
                       [self, refreshType, price] {
                           Game::GameProxy* game = Game_();
                           if (!self.get() || !game)
                               return;
                           // The conditions are tested on confirming, in the order VIP shown,
                           // purchase limit, item count. Each failure has its own message and
                           // sends nothing.
                           if (!game->ShowVip()) {
                               FlyWord(10610025);
                               return;
                           }
                           auto vip = PlayerVip();
                           if (game->GetBuyTimes(refreshType) >= (vip ? vip->godChallengeMapTimes : 0)) {
                               ShowLackTips(EGameResType::RES, static_cast<uint32_t>(EBaseResType::VipLevel));
                               return;
                           }
                           if (Owned(EGameResType::ITEM, PURCHASE_ITEM) < price) {
                               ShowLackTips(EGameResType::ITEM, PURCHASE_ITEM);
                               return;
                           }
                           P::CLIENT2LOBBY_BuyPriceTimes_Req req;
                           req.set_type(static_cast<P::eRefershType>(refreshType));
                           Game::GameController::SendProtocol(req);
                       });
}

void MapController::TryResetAllMap(const std::vector<uint32_t>& maps, uint32_t diamondNum) {
    // The caller supplies the total price, which is not worked out again here. The callback copies
    // the stage list, since the caller's vector may be gone when the player answers.
    Engine::Ref<MapController> self(this);
    UI::Alert::Confirm(Language::GetLanguageById(14844050), Language::GetLanguageById(10140006),
                       Game::GameResData(EGameResType::ITEM, PURCHASE_ITEM, diamondNum),
                       [self, maps, diamondNum] {
                           MapController* c = self.get();
                           if (!c)
                               return;
                           if (Owned(EGameResType::ITEM, PURCHASE_ITEM) >= diamondNum)
                               c->SendMsg_C2S_resetAllMapReq(maps);
                           else
                               ShowLackTips(EGameResType::ITEM, PURCHASE_ITEM);
                       });
}

void MapController::TryClearMap(const MapInfoPtr& mi, uint32_t touchTimes) {
    if (!mi || !mi->data)
        return;
    // Sweeping needs three stars; 0 to 2 are refused with a message.
    if (mi->m_uiStar <= 2) {
        FlyWord(10170051);
        return;
    }
    if (RefusedForFullBag())
        return;
    // The cost is checked before the number of runs, because GetDisplayCanChallengeTimes does not
    // go down to 0 for lack of stamina.
    if (NotEnoughStamina(*mi)) {
        if (mi->data->tokenCostRes->eGameResType == EGameResType::RES)
            ShowBuyStaminaTips();
        else
            ShowLackTips(mi->data->tokenCostRes->eGameResType, mi->data->tokenCostRes->subId);
        return;
    }
    // This is the upper bound handed to the sweep view, so the view is not opened for 0 runs.
    const uint32_t times = GetDisplayCanChallengeTimes(*mi);
    if (times == 0) {
        FlyWord(10171003);
        return;
    }
    UI::UIMgr* ui = Ui();
    View::ClearMapView* view = ui ? ui->Open<View::ClearMapView>(CLEAR_MAP_VIEW) : nullptr;
    if (!view)
        return;
    view->touchTimes = touchTimes;
    view->SetBaseData(mi, times);
}

// Starts the view's own run and gives it no stage. The stars, bag and cost checks of TryClearMap
// are not made at this point.
void MapController::TryClearMaps(bool autoUser) {
    UI::UIMgr* ui = Ui();
    if (View::ClearMapView* view = ui ? ui->Open<View::ClearMapView>(CLEAR_MAP_VIEW) : nullptr)
        view->StartGuaJI(autoUser);
}

void MapController::autoEat(const Game::GameResData& res) {
    Game::GameProxy* game = Game_();
    MapProxy* proxy = MapProxy::Instance();
    // Eating helps only when the lacking cost is a basic resource and at least one stamina item is
    // owned. Otherwise the automatic run ends below.
    if (game && Owned(EGameResType::ITEM, STAMINA_ITEM) >= 1 && res.eGameResType == EGameResType::RES) {
        // Removing before adding keeps a single registration when autoEat runs twice before the
        // stamina arrives; two would start the next fight twice. The handler is added before the
        // item is used, so the change cannot slip past it.
        game->setBaseResHandler.Remove(this, &MapController::UpdateEnergyHandler);
        game->setBaseResHandler.Add(this, &MapController::UpdateEnergyHandler);
        if (EatStaminaItems(1))
            return;
        // Nothing was eaten, so the handler must go. If it stayed, a later stamina change from
        // another source would start a fight.
        game->setBaseResHandler.Remove(this, &MapController::UpdateEnergyHandler);
    }
    if (proxy)
        proxy->isAutoCarry = false;
    ShowChapter();
    FlyWord(17910029);
}

void MapController::UpdateEnergyHandler(EBaseResType type, uint32_t, uint32_t) {
    // Changes of other resources are ignored and leave the handler in place, so it goes on waiting
    // for the stamina.
    if (type != EBaseResType::TiLi)
        return;
    // The handler works once per meal: it takes itself off the list before starting the fight, so
    // later stamina changes do not set off another one.
    if (Game_())
        Game_()->setBaseResHandler.Remove(this, &MapController::UpdateEnergyHandler);
    MapProxy* proxy = MapProxy::Instance();
    if (!proxy)
        return;
    MapInfoPtr stage = proxy->GetMapInfo(proxy->GetMaxUnlockedMapId(_defaultMapType), false);
    // The flag is set before the attempt, so that a refusal by the server, which comes later in
    // S2C_ChallengeRet, also ends the run. A refusal found on this side is undone right here.
    proxy->isAutoCarry = true;
    if (!TryEnterFight(stage)) {
        proxy->isAutoCarry = false;
        ShowChapter();
    }
}

// --- chapter navigation

EMapSubType MapController::TrackOf(EMapSubType type) {
    // The epic boss belongs to the legend track when the game data flag is non-zero and to the
    // epic track when it is 0. Other types that are not bosses come back unchanged.
    if (type == EMapSubType::Epic_Boss)
        return Game::GameData::GetGameData().epicBossBelongToEpic != 0 ? EMapSubType::Legend
                                                                       : EMapSubType::Epic;
    if (type == EMapSubType::Elite_Boss)
        return EMapSubType::Hard;
    return type;
}

void MapController::SetCurrentMapType(EMapSubType type) {
    // The stored type has passed through TrackOf, so _defaultMapType does not hold a boss type
    // after this.
    _defaultMapType = TrackOf(type);
}

void MapController::RefreshDefaultChapterId() {
    MapProxy* proxy = MapProxy::Instance();
    const uint32_t pending = proxy ? proxy->UnlockedEffChapterId() : 0;
    const uint32_t highest = proxy ? proxy->GetMaxUnlockedChapterId(_defaultMapType) : 0;
    // A pending chapter is used when it lies within the unlocked range. With 5 as the highest,
    // pending 3 gives 3, while 7 or 0 gives 5. If nothing is unlocked the result would be 0, which
    // the next step raises to 1.
    _defaultChapterId = pending == 0 || pending > highest ? highest : pending;
    if (_defaultChapterId == 0)
        _defaultChapterId = 1;
}

void MapController::OpenChapter(EMapSubType type, uint32_t defaultChapterId, uint32_t defaultMapId) {
    SetCurrentMapType(type);
    _defaultChapterId = defaultChapterId;
    // Chapter 0 asks for the default. The type must be set before this, because
    // RefreshDefaultChapterId reads the track from _defaultMapType.
    if (_defaultChapterId == 0)
        RefreshDefaultChapterId();
    if (IsMainTrackOrBoss(type)) {
        UI::UIMgr* ui = Ui();
        if (!ui)
            return;
        // An open chapter screen is not opened again but told by delegate to move to the new
        // chapter. Type and chapter are stored by now, so both ways find them.
        if (!ui->IsOpen(CHAPTER_INFO_VIEW))
            ui->Open(CHAPTER_INFO_VIEW);
        else
            refreshDefaultChapterDelegate.Invoke();
        return;
    }
    if (type == EMapSubType::Activity || type == EMapSubType::GodChallenge) {
        UI::UIMgr* ui = Ui();
        auto* view =
            ui ? ui->Open<MapNew::View::ActivityChapterInfoView>(ACTIVITY_CHAPTER_INFO_VIEW) : nullptr;
        MapProxy* proxy = MapProxy::Instance();
        if (!proxy || !view)
            return;
        try {
            // The activity lookup uses the chapter that was passed in, with 0 read as 1, and not
            // _defaultChapterId, which may have been replaced by a campaign chapter above.
            auto activity = proxy->GetActivityInfo(defaultChapterId == 0 ? 1 : defaultChapterId);
            if (activity) {
                view->SetActivityInfoAndType(activity, MapProxy::GetRefershTypeById(activity->ChapterId()));
                if (defaultMapId != 0)
                    if (auto stage = proxy->GetMapInfo(defaultMapId, true))
                        view->MapInfo(stage);
            }
        } catch (const std::exception& e) {
            // After an exception the activity page stays open without its data, and the caller is
            // not disturbed.
            MDebug::LogWarning(std::string("OpenChapter: ") + e.what());
        }
    }
}

// The campaign tracks' function links (the hub's cards, item sources, shortcuts): a stage of the track that
// is unlocked opens its chapter and its detail; 0 or a locked stage the track's default chapter.
void MapController::RegisterTrackWindows() {
    Game::GameProxy* game = Game_();
    if (!game)
        return;
    auto add = [this, game](Game::FunctionType function, Game::GameProxy::FunctionWindow open) {
        // Each link is recorded as it is registered; one added around this helper would remain
        // after OnDestroy.
        game->RegisterFunctionWindow(function, std::move(open));
        _functionWindows.push_back(function);
    };
    // The track is copied into the callback under a new name, because the callback outlives the
    // loop and not every language standard lets a lambda capture a structured binding.
    for (const auto& [function, track] : kTrackWindows)
        add(function, [type = track](uint64_t value) {
            // The link looks up the current instance when it is used, so it does not depend on the
            // controller that registered it.
            MapController* controller = instance;
            if (!controller)
                return;
            MapProxy* maps = MapProxy::Instance();
            // The link's value has 64 bits and a stage id 32. Without the range test, 4294967297
            // would be cut to stage 1.
            MapInfoPtr stage = maps && value != 0 && value <= UINT32_MAX
                                   ? maps->GetMapInfo(static_cast<uint32_t>(value), false)
                                   : nullptr;
            // A stage of another track counts as no stage, so a link cannot jump to a different
            // track. A stage found here also proves that maps is set.
            if (stage && stage->data && stage->data->mapSubType == type &&
                stage->data->mapID <= maps->GetMaxUnlockedMapId(type)) {
                // The chapter opens first and the detail after it, so the detail comes up over the
                // right chapter.
                controller->OpenChapter(type, stage->data->chapterID, stage->data->mapID);
                controller->OpenMapInfo(stage);
            } else {
                controller->OpenChapter(type, 0, 0);
            }
        });
    // The challenge chapters: the daily stages' card, each daily stage and the god challenge.
    auto challenge = [](EMapSubType page, Game::FunctionType chapterFunction) {
        UI::UIMgr* ui = Ui();
        auto* view = ui ? ui->Open<View::SelectChallengeChapterView>(SELECT_CHALLENGE_CHAPTER_VIEW) : nullptr;
        if (!view)
            return;
        // The page is switched before the single chapter is opened, as the chapter belongs to that
        // page. Function Null leaves the player on the page without opening a chapter.
        view->SwitchMapType(page);
        if (chapterFunction != Game::FunctionType::Null)
            view->OpenChapterWithFunc(chapterFunction);
    };
    add(Game::FunctionType::DailyCopymap,
        [challenge](uint64_t) { challenge(EMapSubType::Activity, Game::FunctionType::Null); });
    add(Game::FunctionType::GodChallenge,
        [challenge](uint64_t) { challenge(EMapSubType::GodChallenge, Game::FunctionType::Null); });
    for (uint32_t id : kDailyStageFunctions) {
        const auto function = static_cast<Game::FunctionType>(id);
        add(function, [challenge, function](uint64_t) { challenge(EMapSubType::Activity, function); });
    }
}

void MapController::OpenMapInfo(const MapInfoPtr& mi) {
    if (!mi || !mi->data)
        return;
    MapProxy* proxy = MapProxy::Instance();
    // Stage ids rise along a track, so an id above the highest unlocked one is locked. Isolated
    // stages stand outside that order and skip the test, and without a proxy a normal stage counts
    // as locked.
    if (!mi->m_isIsolatedMap &&
        (!proxy || mi->data->mapID > proxy->GetMaxUnlockedMapId(mi->data->mapSubType))) {
        FlyWord(14849001);
        return;
    }
    UI::UIMgr* ui = Ui();
    if (auto* view = ui ? ui->Open<View::ChapterInfoDetailView>(CHAPTER_INFO_DETAIL_VIEW) : nullptr)
        view->SetMapInfo(mi);
}

// Chooses where the player goes after a battle: home when a tutorial or function guide asks for
// it, otherwise the screen of the battle's mode, and home again when that mode has no screen to
// offer.
void MapController::ShowChapter() {
    Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    const auto& info = battle ? battle->BattleStartInfo() : nullptr;
    // Without a battle the id stays 0, which matches none of the tutorial stages.
    const uint32_t mapId = info && info->mapData ? info->mapData->mapID : 0;
    Battle::View::BattleScreenLinks& guide = Battle::View::BattleScreenLinks::Get();
    const int tutorialMode = Game::GameData::GetGameData().tutorialMode;
    auto home = [] {
        if (Game::GameController* gc = Game::GameController::Instance())
            gc->LoadHome();
    };
    // The tutorial's first stages lead straight home, where its next step waits.
    if (guide.InNewHand() && tutorialMode == 0 &&
        std::find(std::begin(kTutorialHomeMaps), std::end(kTutorialHomeMaps), mapId) !=
            std::end(kTutorialHomeMaps))
        return home();
    if ((guide.InNewHand() && tutorialMode == 1 && !guide.GuideHasStep("TW01300")) ||
        guide.InFunctionOpenStep())
        return home();
    if (OpenExitBattleView())
        return;
    home();
}

thread_local MapController::FoundWorldBossLinks MapController::foundWorldBoss;

// Without a hook the answer is false and closeAction is not called, so a caller that needs it must
// run it itself.
bool MapController::ShowFoundWorldBoss(std::function<void()> closeAction) {
    return foundWorldBoss.show && foundWorldBoss.show(std::move(closeAction));
}

// False tells ShowChapter that no screen was opened for this mode and that it should go home, for
// instance when there is no battle or the mode's function is closed to the player.
bool MapController::OpenExitBattleView() {
    Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance;
    if (!battle || !battle->BattleStartInfo())
        return false;
    const auto& info = *battle->BattleStartInfo();
    const EMapSubType type = info.eMapSubType;
    const uint32_t mapId = info.mapData ? info.mapData->mapID : 0;
    auto row = Model::MapData::GetMapData(mapId);
    const uint32_t chapter = row ? row->chapterID : 0;
    Game::GameProxy* game = Game_();
    // Opens a mode's screen by path when its function is unlocked. A locked function gives false,
    // and the player goes home.
    auto open = [game](uint32_t function, const char* path) {
        if (!game || !game->FunctionIsOpen(static_cast<Game::FunctionType>(function), true))
            return false;
        if (UI::UIMgr* ui = Ui())
            ui->Open(path);
        return true;
    };
    switch (type) {
        case EMapSubType::Normal:
        case EMapSubType::Hard:
        case EMapSubType::Epic:
        case EMapSubType::Legend:
        case EMapSubType::Elite_Boss:
        case EMapSubType::Epic_Boss:
            OpenChapter(type, chapter, mapId);
            ShowFoundWorldBoss();
            return true;
        case EMapSubType::Activity:
        case EMapSubType::GodChallenge:
            if (UI::UIMgr* ui = Ui())
                if (auto* select = ui->Open<View::SelectChallengeChapterView>(SELECT_CHALLENGE_CHAPTER_VIEW))
                    select->SwitchMapType(row ? row->mapSubType : type);
            OpenChapter(type, chapter, mapId);
            ShowFoundWorldBoss();
            return true;
        case EMapSubType::Arena:
            // The arena's controller installs its way back; the arena must be open to the player.
            if (!game || !game->FunctionIsOpen(Game::FunctionType::Arena, true))
                return false;
            return Battle::View::BattleScreenLinks::Get().OpenModeScreen(type, true);
        case EMapSubType::Expedition:
            return open(40, "ui/crusade/crusade_view");
        case EMapSubType::Treasure:
            return open(76, "ui/treasure/treasure_view");
        case EMapSubType::CenterCity:
            return open(207, "ui/center_city/center_city_view");
        case EMapSubType::ServerJiFenWar:
        case EMapSubType::ServerZhengbaWar:
        case EMapSubType::Ghost:
        case EMapSubType::Territory:
        case EMapSubType::WorldBoss:
        case EMapSubType::Guild:
        case EMapSubType::Guild_War:
            // These modes install their way back while their controllers run (a guild screen only for a
            // player in a guild).
            return Battle::View::BattleScreenLinks::Get().OpenModeScreen(type, true);
        default:
            return false;
    }
}

void MapController::TryShowChallengeLetter(uint32_t chapterId, bool autoShow) {
    // The test uses the current track, so SetCurrentMapType or OpenChapter must have run for the
    // chapter being shown.
    if (_defaultMapType != EMapSubType::Normal)
        return;
    // No letter over a screen a guide points at.
    Battle::View::BattleScreenLinks& guide = Battle::View::BattleScreenLinks::Get();
    if (!guide.CurrentFunctionOpenName().empty() || guide.InNewHand())
        return;
    MapProxy* proxy = MapProxy::Instance();
    auto chapter = proxy ? proxy->GetChapterById(chapterId) : nullptr;
    if (!chapter)
        return;
    // The callback holds its own handle on the chapter, because the story may call it after this
    // method has returned.
    auto show = [chapter] {
        UI::UIMgr* ui = Ui();
        if (auto* view =
                ui ? ui->Open<View::ChapterChallengeLetterView>(CHAPTER_CHALLENGE_LETTER_VIEW) : nullptr)
            view->SetData(chapter);
    };
    if (autoShow) {
        // A newly reached chapter plays its story first and shows the letter as the story's finish
        // callback. Without a story id this branch is passed over and the cleared case decides.
        if (chapter->CanAutoShowChallengeLetterOnNew() && chapter->data->challengeStoryId != 0) {
            if (Story::StoryController* story = Story::StoryController::Instance())
                story->PlayStory(chapter->data->challengeStoryId, show);
            else
                show();  // no story player: the letter at once
            return;
        }
        if (chapter->CanAutoShowNewChallengeLetterOnCleared())
            show();
        return;
    }
    // A request by the player needs just the challenge stage to be reached; the rules for
    // automatic showing do not apply.
    if (chapter->ChallengeMapReached())
        show();
}

bool MapController::ActivityChapterIsOpenDayOfWeek(const Model::ActivityData& activityData) {
    Game::GameProxy* game = Game_();
    if (!game)
        return false;
    const std::tm now = game->ServerTime();
    // The C library counts Sunday as 0, while the activity rows use 7 for it. Sunday thus becomes
    // 7 and Wednesday stays 3. The server's clock is used, so the device's date has no influence.
    const uint32_t day = now.tm_wday == 0 ? 7 : static_cast<uint32_t>(now.tm_wday);
    for (uint32_t d : activityData.openDayOfWeekArr)
        if (d == day)
            return true;
    return false;
}

void MapController::TryOpenEpicBossStageView(int32_t index) {
    MapProxy* proxy = MapProxy::Instance();
    if (!proxy || index < 0 || static_cast<size_t>(index) >= proxy->EpicBossList().size())
        return;
    const Model::EpicBossInfo& boss = proxy->EpicBossList()[index];
    if (boss.Defeated()) {
        FlyWord(14849006);
        return;
    }
    // The chapter behind the boss view is switched when it is not the boss's own. Passing chapter
    // and track also updates the defaults, so the player is in the right place after closing the
    // view.
    if (boss.ChapterId() != _defaultChapterId)
        OpenChapter(TrackOf(EMapSubType::Epic_Boss), boss.ChapterId(), 0);
    if (UI::UIMgr* ui = Ui()) {
        if (auto* view = ui->Open<View::EpicBossStageView>(EPIC_BOSS_STAGE_VIEW))
            view->SetData(index);
        // The list closes after the boss view has its data, and also when that view could not be
        // opened.
        ui->Close(EPIC_BOSS_LIST_VIEW);
    }
}

void MapController::TryStartEpicBossFight(int32_t index) {
    MapProxy* proxy = MapProxy::Instance();
    // The index is checked again, because a refresh from the server may have replaced the list
    // since the boss view opened.
    if (!proxy || index < 0 || static_cast<size_t>(index) >= proxy->EpicBossList().size())
        return;
    // This path builds its request itself, so it has to note the challenge as
    // SendMsg_C2S_ChallengeReq does. Without the note the reply could take the type of another
    // waiting request.
    RememberChallenge(proxy->EpicBossList()[index].MapId(), Game::EBattleReqType::BATTLE);
    P::CLIENT2LOBBY_ChallengeInstanceReq req;
    req.set_instanceid(proxy->EpicBossList()[index].MapId());
    req.set_sweeptimes(0);
    Game::GameController::SendProtocol(req);
}

void MapController::OpenChapterChest(int32_t index) {
    // The task runs under a fixed name, so repeated calls share one slot and do not open several
    // chests side by side.
    RestartCoroutine(OpenChapterChestTask(index), kChapterChestTask);
}

Engine::Task MapController::OpenChapterChestTask(int32_t index) {
    // Waiting for the end of the frame lets a chapter screen that was opened in the same frame
    // finish its setup. What is open is therefore looked up after the wait and not before it.
    co_await Engine::EndOfFrame();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui || !ui->IsOpen(CHAPTER_INFO_VIEW)) {
        MDebug::LogWarning("OpenChapterChest: the chapter screen is not open");
        co_return;
    }
    if (auto* view = ui->Get<View::ChapterInfoView>(CHAPTER_INFO_VIEW))
        view->ClickChapterChest(index);
}

}  // namespace Zel::MapNew::Controller
