/*
 * Connects the arena to the server: it sends the player's requests, and takes in the replies.
 * Start registers the reply routes, the arena's window, the prize and new-day listeners and the
 * two battle-screen links, and OnDestroy takes them back. The request methods test what can be
 * known locally, such as limits, prices and scores, and send only if that passes; the results
 * arrive later in the reply handlers. Those handlers pass data on to ArenaProxy, GameProxy or the
 * battle, and views learn of changes through the handlers they invoke. Two values outlive a call
 * here: the openArenaView flag, which links an info request to its reply, and the last fast-fight
 * result.
 */
#include "modes/arena/ArenaController.h"

#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleStartInfo.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/RefreshData.h"
#include "game/VipData.h"
#include "items/model/ItemProxy.h"
#include "items/tips/ResSystemTips.h"
#include "modes/arena/ArenaProxy.h"
#include "modes/arena/ArenaRewardData.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle.pb.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/RechargeEntry.h"

namespace Zel::Arena::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::ArenaProxy;
namespace P = Zel::Protocol;

// One instance per thread. Callbacks given to other systems look it up when they run instead of
// holding a pointer, so they do nothing once the controller is gone.
thread_local ArenaController* ArenaController::instance = nullptr;

namespace {
// May be null, so callers test the result before use.
ArenaProxy* Proxy() {
    return ArenaProxy::Instance();
}
// Refused replies pass their ret code straight in here: the code doubles as the id of the text to
// show.
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
std::string Word(uint32_t word) {
    return Language::GetLanguageById(word);
}
// Reads as 0 without a GameProxy, so a balance or score test treats the player as having nothing.
uint32_t BaseRes(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}
// Callers treat a null row as no allowance at all, which refuses the purchase.
std::shared_ptr<const Game::VipData> MyVipRow() {
    return Game::VipData::GetVipData(BaseRes(Game::EBaseResType::VipLevel));
}
// The opponents are copied out of the message, so the result does not depend on the message's
// lifetime.
Model::ArenaInfo InfoOf(uint32_t rank, uint32_t bestRank,
                        const google::protobuf::RepeatedPtrField<P::ClientArenaOpponent>& list) {
    Model::ArenaInfo info;
    info.rank = rank;
    info.bestRank = bestRank;
    info.opponentList.assign(list.begin(), list.end());
    return info;
}
}  // namespace

const std::vector<ArenaController::Route>& ArenaController::Routes() {
    using C = ArenaController;
    // Built on the first call and kept for the life of the program. The entries are member
    // function pointers, bound to a controller only when Start registers them. A new reply needs
    // an entry here to reach its handler.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GET_ARENAINFO_RET), &C::LOBBY2CLIENT_GetArenaInfo_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_CHALLENGE_ARENA_RET), &C::LOBBY2CLIENT_ChallengeArena_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_CHALLENGE_ARENA_REWARD),
         &C::LOBBY2CLIENT_ChallengeArenaReward_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_RESET_ARENA_RET), &C::LOBBY2CLIENT_ResetArena_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_CHANGE_FORMATION_RET),
         &C::LOBBY2CLIENT_ChangeFormation_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ARENAFASTFIGHT_RET), &C::LOBBY2CLIENT_ArenaFastFight_Ret_Handler},
    };
    return routes;
}

// The instance is claimed here, before Start installs callbacks that look it up.
void ArenaController::Awake() {
    Engine::ClaimSingleton(instance, this, "ArenaController must be singleton");
}

// Whatever is registered here needs its counterpart in OnDestroy.
void ArenaController::Start() {
    m_routes.Register(this, Routes(), "ArenaController");
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::Arena, [](uint64_t) {
            if (ArenaController* c = Instance())
                c->TryOpenArenaView();
        });
    if (Game::GameController* gc = Game::GameController::Instance()) {
        gc->prizeInfoModelsHandler.Add(this, &ArenaController::OnPrizeInfo);
        gc->newDayModelsHandler.Add(this, &ArenaController::OnNewDay);
        // Notes that the listeners were really added, so OnDestroy removes them only in that case.
        m_hooked = true;
    }
    // Leaving an arena battle reopens the arena, whose info reply then shows the new-best view; fighting
    // again challenges the same opponent.
    Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::Arena, [](bool) {
        // A closed arena gives its notice and the return goes home instead.
        ArenaController* c = Instance();
        Game::GameProxy* game = Game::GameProxy::Instance();
        if (!c || !game || !game->FunctionIsOpen(Game::FunctionType::Arena))
            return false;
        c->TryOpenArenaView();
        return true;
    });
    // The opponent is read from the proxy when the player chooses to fight again, not when this is
    // installed. A negative index means there is nobody to challenge, and the link then does
    // nothing.
    Battle::View::BattleScreenLinks::InstallModeBattleAgain(Game::EMapSubType::Arena, [] {
        ArenaController* c = Instance();
        ArenaProxy* proxy = Proxy();
        if (c && proxy && proxy->ArenaEnemy().index >= 0)
            c->C2SChallengeArena(proxy->ArenaEnemy().index, proxy->ArenaEnemy().name,
                                 Game::EChallengeType::Arena);
    });
}

void ArenaController::OnDestroy() {
    m_routes.Remove();
    // Only the registered controller takes down the shared links and the window. Another one being
    // destroyed must leave those of the live controller in place.
    if (instance == this) {
        Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::Arena, {});
        Battle::View::BattleScreenLinks::InstallModeBattleAgain(Game::EMapSubType::Arena, {});
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->RemoveFunctionWindow(Game::FunctionType::Arena);
    }
    // Tested apart from the instance, because these listeners were added for this very object and
    // must go with it, whichever controller is registered.
    if (m_hooked)
        if (Game::GameController* gc = Game::GameController::Instance()) {
            gc->prizeInfoModelsHandler.Remove(this, &ArenaController::OnPrizeInfo);
            gc->newDayModelsHandler.Remove(this, &ArenaController::OnNewDay);
        }
    // Released last, since the ownership test above still needs the instance.
    Engine::ReleaseSingleton(instance, this);
}

// The message serves only as a signal; its contents are not read here.
void ArenaController::OnPrizeInfo(const P::LOBBY2CLIENT_PrizeInfoNtf&) {
    if (ArenaProxy* proxy = Proxy())
        proxy->SetArenaScoreInfo();
}

// Also just a signal: the proxy does its daily refresh without data from the message.
void ArenaController::OnNewDay(const P::LOBBY2CLIENT_NewDayUpdate_Ntf&) {
    if (ArenaProxy* proxy = Proxy())
        proxy->DailyRefresh();
}

// --- requests

void ArenaController::C2SGetArenaInfo(bool openView) {
    // The request does not carry this choice, so it is kept here until the reply. There is one
    // flag for all pending requests: after a call with true and then one with false, replies still
    // to come are stored without opening anything.
    openArenaView = openView;
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetArenaInfo_Req());
}

void ArenaController::C2SChallengeArena(int32_t index, const std::string& robotName,
                                        Game::EChallengeType type) {
    // Other challenge types are ignored without a log or a message.
    if (type != Game::EChallengeType::Arena)
        return;
    // The protocol field is unsigned, so -1 would be sent as 4294967295 if it were let through.
    if (index < 0) {
        MDebug::LogWarning("arena: challenge of opponent " + std::to_string(index) + " refused");
        return;
    }
    P::CLIENT2LOBBY_ChallengeArena_Req req;
    req.set_opponentindex(static_cast<uint32_t>(index));
    req.set_robotname(robotName);
    Game::GameController::SendProtocol(req);
}

// Follows the same index rule as a single challenge, but is answered by the fast-fight reply,
// which brings a result instead of starting a battle.
void ArenaController::C2SChallengeArena5time(int32_t index) {
    if (index < 0) {
        MDebug::LogWarning("arena: fast fight of opponent " + std::to_string(index) + " refused");
        return;
    }
    P::CLIENT2LOBBY_ArenaFastFight_Req req;
    req.set_opponentindex(static_cast<uint32_t>(index));
    Game::GameController::SendProtocol(req);
}

// True means that the request was sent, not that the server accepted it. Types other than ResetBuy
// skip the local checks.
bool ArenaController::C2SResetArena(uint32_t type) {
    if (type == ResetBuy) {
        const Game::GameProxy* game = Game::GameProxy::Instance();
        const uint32_t used = game ? game->GetRefreshCount(Game::ERefershType::ResetArena) : 0;
        auto vip = MyVipRow();
        // The count used so far is both the test against the limit and the index of the next
        // price. With a limit of 3, a count of 2 passes and takes the price at index 2, and a
        // count of 3 is refused. A missing VIP row is refused in the same way.
        if (!vip || used >= vip->pvpResetJoinMax) {
            FlyWord(WordResetLimit);
            return false;
        }
        const uint32_t price =
            Game::RefreshData::GetrefreshValueArrByIndex(Game::ERefershType::ResetArena, used);
        // Having exactly the price is enough. Nothing is deducted here.
        if (BaseRes(Game::EBaseResType::Diamond) < price) {
            FlyWord(WordNoDiamond);
            return false;
        }
    }
    P::CLIENT2LOBBY_ResetArena_Req req;
    req.set_type(type);
    Game::GameController::SendProtocol(req);
    return true;
}

// True means only that the confirmation was shown; the request goes out when the player confirms.
// Counters other than attack and refresh times are refused with a log.
bool ArenaController::C2SGetAttackTimesOrRefreshTimes(Game::ERefershType type) {
    const bool attack = type == Game::ERefershType::ArenaAttackTimes;
    if (!attack && type != Game::ERefershType::ArenaRefreshTimes) {
        MDebug::LogWarning("arena: no purchase of counter " + std::to_string(static_cast<int>(type)));
        return false;
    }
    auto vip = MyVipRow();
    // A missing VIP row gives a limit of 0, and since no count is below 0 the purchase is refused
    // with the same message as a used-up limit.
    const uint32_t limit = !vip ? 0 : attack ? vip->arenaBuyLimit : vip->arenaRefreshBuyLimit;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t bought = game ? game->GetBuyTimes(type) : 0;
    if (bought >= limit) {
        FlyWord(WordBuyLimit);
        return false;
    }
    const uint32_t price = Game::RefreshData::GetrefreshValueArrByIndex(type, bought);
    // Paid with an item, not with diamonds as the opponent reset is.
    const Game::GameResData cost(Game::EGameResType::ITEM, BuyItemId, price);
    // The type and cost are captured by value because the callback runs after this method has
    // returned. The item count is read only then, as it may have changed while the dialog was
    // open; if it is too low, the shortage tip appears and nothing is sent.
    UI::Alert::Confirm(
        Word(attack ? WordBuyAttackTitle : WordBuyRefreshTitle), Word(WordBuyContent), cost, [type, cost] {
            const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
            if (items && items->GetItemCount(BuyItemId) >= cost.count) {
                P::CLIENT2LOBBY_BuyPriceTimes_Req req;
                req.set_type(static_cast<P::eRefershType>(type));
                Game::GameController::SendProtocol(req);
                return;
            }
            ResSystemTips::ResSystemTips::ShowResTips(cost, Game::ResTipsType::Lack, std::nullopt);
        });
    return true;
}

// Does more than test: when the checks pass it also sends the claim, so it should not be called
// just to ask. An id of 0 skips the row and score checks and is sent as it is.
bool ArenaController::CanGetPrize(uint32_t id) {
    if (id != 0) {
        auto row = Model::ArenaRewardData::GetArenaRewardData(id);
        if (!row) {
            MDebug::LogWarning("arena: no score chest " + std::to_string(id));
            return false;
        }
        // Reaching the required score exactly is enough: with a record of 10, a score of 10 passes
        // and 9 is refused.
        if (BaseRes(Game::EBaseResType::ArenaScore) < row->record) {
            FlyWord(WordScoreTooLow);
            return false;
        }
    }
    P::CLIENT2LOBBYGetPrizeReq req;
    req.set_choose(P::ePrizeGet_ArenaScore);
    req.set_para(id);
    Game::GameController::SendProtocol(req);
    return true;
}

// Both the arena's function window and the return from an arena battle come through here, so both
// pass the same test that the arena is open.
void ArenaController::TryOpenArenaView() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->FunctionIsOpen(Game::FunctionType::Arena))
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(ArenaProxy::ArenaViewPath);
}

// --- handlers

bool ArenaController::LOBBY2CLIENT_GetArenaInfo_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetArenaInfo_Ret>(n);
    if (!msg)
        return true;
    // A refusal carries no formation: applying it would wipe the player's main formation.
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    const Model::ArenaInfo info = InfoOf(msg->rank(), msg->bestrank(), msg->opponentlist());
    // Done before the proxy is looked up, so the formation is updated even when there is no arena
    // proxy.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->SetFormation(std::vector<uint32_t>(msg->formation().begin(), msg->formation().end()));
    ArenaProxy* proxy = Proxy();
    if (!proxy)
        return true;
    // The choice made in C2SGetArenaInfo is applied here: only a request that asked for the view
    // goes on to OpenWinView.
    if (openArenaView) {
        proxy->GetArenaInfo(info);
        proxy->OpenWinView();
    } else {
        proxy->StoreArenaInfo(info);
    }
    // Invoked after the proxy has been given the new info, so a shop listener that consults the
    // proxy does so after the update.
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->refreshShopGoodsRestrictHandler.Invoke(Game::FunctionType::ArenaShop);
    return true;
}

// Turns an accepted challenge into a battle start. A refusal shows its text, and no battle begins.
bool ArenaController::LOBBY2CLIENT_ChallengeArena_Ret_Handler(Observers::INotification* n) {
    auto msg =
        Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ChallengeArena_Ret>(n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    ArenaProxy* proxy = Proxy();
    // An opponent without a map of its own, or a missing proxy, gives 0, which is replaced by the
    // general arena map from the game data.
    uint32_t mapId = proxy ? proxy->ArenaEnemy().mapId : 0;
    if (mapId == 0)
        mapId = Game::GameData::GetGameData().pvpMapID;
    // An unset protobuf sub-message reads as an empty default object, so presence is tested and
    // null is passed for a side that is absent.
    auto start = MapNew::MapNewUtil::InitBattleStartInfo(
        Game::EMapSubType::Arena, mapId, msg->has_battle_player() ? &msg->battle_player() : nullptr,
        msg->has_enemy_player() ? &msg->enemy_player() : nullptr);
    // Without start data the battle is not begun; the map id is logged because it decides where
    // the fight takes place.
    if (!start) {
        MDebug::LogError("arena: map " + std::to_string(mapId) + " cannot be fought");
        return true;
    }
    if (Game::GameController* gc = Game::GameController::Instance())
        gc->BattleStartInfo(start);
    return true;
}

bool ArenaController::LOBBY2CLIENT_ChallengeArenaReward_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChallengeArenaReward>(n);
    if (!msg)
        return true;
    // Unlike other refusals, this one opens a dialog whose confirmation reloads the game.
    if (msg->ret() != 0) {
        UI::Alert::Confirm("", Word(msg->ret()), [] { Game::GameController::ReLoadGame(); });
        return true;
    }
    // The result goes two ways: ranks and rewards are kept in the proxy for the arena, and the
    // reward list with the win flag goes to the battle. Either part is skipped on its own if its
    // receiver is absent.
    Model::ArenaReward reward;
    reward.newRank = msg->newrank();
    reward.bestRank = msg->lastbestrank();
    reward.coinDiamond = msg->coindiamond();
    reward.csLst.assign(msg->items().begin(), msg->items().end());
    reward.isShow = true;
    if (ArenaProxy* proxy = Proxy())
        proxy->SetChallengeArenaReward(reward);
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        const std::vector<Game::GameResData> rewards = UI::GameResUtil::ParseGameResDataList(&msg->items());
        battle->SetRewardGameResDataList(&rewards, msg->isskip() != 0, msg->iswin(), 255);
    }
    return true;
}

bool ArenaController::LOBBY2CLIENT_ResetArena_Ret_Handler(Observers::INotification* n) {
    auto msg =
        Observers::AcceptedMessageOf<P::LOBBY2CLIENT_ResetArena_Ret>(n, [&](auto ret) { FlyWord(ret); });
    if (!msg)
        return true;
    ArenaProxy* proxy = Proxy();
    if (!proxy)
        return true;
    // The reply brings only new opponents, so the rank and best rank are carried over from a copy
    // of the stored info. Building the info from the reply alone would lose both.
    const Model::ArenaInfo stored = proxy->GetArenaInfo();
    proxy->GetArenaInfo(InfoOf(stored.rank, stored.bestRank, msg->opponentlist()));
    // Invoked after the new list is handed over, so listeners do not redraw the old opponents.
    proxy->resetOppHandler.Invoke();
    return true;
}

bool ArenaController::LOBBY2CLIENT_ChangeFormation_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ChangeFormation_Ret>(n);
    // A missing message is logged as an error here, whereas the other handlers end silently.
    if (!msg) {
        MDebug::LogError("S2C: receive null message (challenge formation ret).");
        return true;
    }
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return true;
    }
    const std::vector<uint32_t> formation(msg->formation().begin(), msg->formation().end());
    if (Game::GameProxy* game = Game::GameProxy::Instance()) {
        game->SetFormation(formation);
        game->SetSupportFormation(
            std::vector<uint32_t>(msg->assistformation().begin(), msg->assistformation().end()));
        game->SetBackupFormation(game->GetBackupFormation());
    }
    // Comes after GameProxy has taken the formations, so a listener may also read them there. It
    // is handed the main formation only, not the support one.
    if (ArenaProxy* proxy = Proxy())
        proxy->refreshArenaDefenceHandler.Invoke(formation);
    return true;
}

bool ArenaController::LOBBY2CLIENT_ArenaFastFight_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ArenaFastFight_Ret>(n);
    if (!msg)
        return true;
    const uint32_t ret = msg->ret();
    // These codes lead to a dialog and must be tested before the general refusal below, which
    // would show them as plain text. Both recharge codes give the same offer, and the shop opens
    // only if the player confirms.
    if (ret == RetRecharge1 || ret == RetRecharge2) {
        UI::Alert::Confirm("", Word(WordNoRechargeLeft),
                           [] { UI::RechargeEntry::OpenRechargeShop(0, UI::RechargeEntry::ECheck::None); });
        return true;
    }
    // A lack of energy offers to buy some; the fast fight is not sent again from here.
    if (ret == RetNoEnergy) {
        UI::Alert::ShowBuyEnergy(WordBuyEnergy);
        return true;
    }
    if (ret != 0) {
        FlyWord(ret);
        return true;
    }
    // Copied before the view opens and announced after it, so a view can read the stored result
    // while opening or receive it through the handler once it listens. The member keeps the result
    // after the message is gone.
    lastFastFight.CopyFrom(*msg);
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(msg->isboss() ? ArenaProxy::BossFightViewPath : ArenaProxy::FightViewPath);
    fastFightHandler.Invoke(lastFastFight);
    // Comes last, after the fight view has been opened and given its result.
    if (ArenaProxy* proxy = Proxy())
        proxy->OpenWinView();
    return true;
}

}  // namespace Zel::Arena::Controller
