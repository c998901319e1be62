/*
 * Asks the lobby server for rankings and player details and passes the replies on. A ranking comes
 * from RankProxy's stored copy or from the server, and in both cases OpenWithType chooses the
 * screen by ranking kind, falling back on screens that other features installed. Hero, weapon and
 * five-hero replies open no screen here but go to RankProxy. Start registers the reply routes and
 * sets the hooks through which guild and UI code request rankings; OnDestroy undoes both.
 */
#include "modes/rank/RankController.h"

#include "framework/hub/INotification.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "hero/equip/EquipNewData.h"
#include "hero/model/HeroInfo.h"
#include "modes/rank/RankArenaView.h"
#include "modes/rank/RankProxy.h"
#include "modes/rank/RankView.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/enums.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/social.pb.h"
#include "social/friend/FriendController.h"
#include "social/guild/GuildRaidRankingView.h"
#include "social/guild/GuildWar.h"
#include "social/guild/GuildWarRankingView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Rank::Controller {

using GameBase::MDebug;
using GameBase::Language::Language;
using Model::RankProxy;
namespace P = Zel::Protocol;

// Both statics are per thread: an instance claimed or a hook set on one thread is not seen on
// another.
thread_local RankController* RankController::instance = nullptr;
thread_local std::function<bool(const RankController::RankLists&)> RankController::godListRewardTakes;

namespace {
// The handlers pass the server's result code straight in, so a nonzero code doubles as the id of
// the text to show.
void FlyWord(uint32_t word) {
    UI::Alert::FlyWordErr(Language::GetLanguageById(word));
}
UI::UIMgr* Ui() {
    return UI::UIMgr::Instance();
}
// The test is a closed range over enum values, so a new kind numbered between these two ends would
// also count as a god list.
bool IsGodListKind(int32_t type) {
    return type >= P::ERankType_God_DiamonCost && type <= P::ERankType_God_RechargeScoreCost;
}
}  // namespace

std::map<int32_t, RankController::FeatureScreen>& RankController::FeatureScreens() {
    // Being local to the function, the map is created on first use, so a feature can install its
    // screen without depending on the order in which statics are set up.
    static thread_local std::map<int32_t, FeatureScreen> screens;
    return screens;
}

void RankController::InstallFeatureScreen(int32_t type, FeatureScreen open) {
    // An empty function removes the entry instead of being stored, because OpenWithType calls what
    // it finds without testing it.
    if (open)
        FeatureScreens()[type] = std::move(open);
    else
        FeatureScreens().erase(type);
}

const std::vector<RankController::Route>& RankController::Routes() {
    using C = RankController;
    // The table pairs command names with member functions and holds no object, so one copy serves
    // every instance; Start supplies the object.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GETRANKDATA_RET), &C::LOBBY2CLIENT_GetRankData_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GET_TARGET_USERINFO_RET),
         &C::LOBBY2CLIENTGetTargetUserInfoRet_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETRANKHERO_RET), &C::LOBBY2CLIENT_GetRankHero_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETRANKWEAPON_RET), &C::LOBBY2CLIENT_GetRankWeapon_Ret_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETHERORANK_RET), &C::LOBBY2CLIENT_GetHeroRank_Ret_Handler},
    };
    return routes;
}

void RankController::Awake() {
    // The claim is made in Awake so that Instance() can already find the controller when Start
    // installs the hooks that rely on it.
    Engine::ClaimSingleton(instance, this, "RankController must be singleton");
}

void RankController::Start() {
    m_routes.Register(this, Routes(), "RankController");
    if (auto* friends = Friend::Controller::FriendController::Instance()) {
        friends->targetUserInfoAskedHandler.Add(this, &RankController::CardAsked);
        m_hooked = true;
    }
    // The hooks look the controller up at each call instead of capturing this, so a call made when
    // there is none does nothing.
    auto request = [](uint32_t type, bool force) {
        if (RankController* c = Instance())
            c->RequestRankData(static_cast<int32_t>(type), force);
    };
    Guild::Controller::GuildWar::requestRankData = request;
    // This hook passes the kind as a signed number and GuildWar's as an unsigned one, hence a
    // second lambda.
    UI::UIUtil::requestRankData = [](int32_t type, bool force) {
        if (RankController* c = Instance())
            c->RequestRankData(type, force);
    };
}

void RankController::OnDestroy() {
    m_routes.Remove();
    if (m_hooked)
        if (auto* friends = Friend::Controller::FriendController::Instance())
            friends->targetUserInfoAskedHandler.Remove(this, &RankController::CardAsked);
    // Only the claimed instance may clear the hooks; a duplicate being destroyed would otherwise
    // cut off the working controller. The test must come before ReleaseSingleton, which gives up
    // the claim it reads.
    if (instance == this) {
        Guild::Controller::GuildWar::requestRankData = nullptr;
        UI::UIUtil::requestRankData = nullptr;
    }
    Engine::ReleaseSingleton(instance, this);
}

// --- requests

void RankController::RequestRankData(int32_t type, bool forceRefresh) {
    // The kind arrives as a plain integer, so it is checked against the protocol's enum before the
    // cast below. An unknown number is logged and nothing is sent.
    if (!P::ERankType_IsValid(type)) {
        MDebug::LogWarning("rank: no ranking kind " + std::to_string(type));
        return;
    }
    const RankProxy* proxy = RankProxy::Instance();
    // A stored ranking opens its screen within this call. With forceRefresh, no proxy or nothing
    // stored, the request goes out and the screen has to wait for the reply.
    if (!forceRefresh && proxy && proxy->HasRanking(type)) {
        OpenWithType(*proxy->GetClientRankList(type), type);
        return;
    }
    P::CLIENT2LOBBY_GetRankData_Req req;
    req.set_type(static_cast<P::ERankType>(type));
    Game::GameController::SendProtocol(req);
}

void RankController::OpenWithType(const RankLists& list, int32_t type) {
    const bool empty = Model::IsEmptyRanking(list);
    UI::UIMgr* ui = Ui();
    // A case either finishes here, with its own screen or a notice that the ranking is empty, or
    // breaks out to the installed screens below. The arena and the general RankView open even for
    // an empty ranking.
    switch (type) {
        case P::ERankType_Arena:
            if (ui)
                if (auto* view = ui->Open<View::RankArenaView>(RankArenaViewPath))
                    view->CreateItems(list, type);
            return;
        case P::ERankType_GuildWar:
            if (empty) {
                FlyWord(WordGuildWarEmpty);
                return;
            }
            if (ui)
                if (auto* view =
                        ui->Open<Guild::View::GuildWarRankingView>(Guild::Controller::GuildWar::RANKING_VIEW))
                    view->CreateItems(list);
            return;
        case P::ERankType_GuildMapHarm:
            if (empty) {
                FlyWord(WordRankingEmpty);
                return;
            }
            if (ui)
                if (auto* view =
                        ui->Open<Guild::View::GuildRaidRankingView>(Guild::View::GuildRaidRankingView::PATH))
                    view->CreateItems(&list);
            return;
        case P::ERankType_SecretHoleStar:
        case P::ERankType_Diagram:
            if (empty) {
                FlyWord(WordRankingEmpty);
                return;
            }
            break;
        default:
            // God-list kinds fall through to the installed screens; every other kind without a
            // case of its own uses the general RankView.
            if (!IsGodListKind(type)) {
                if (ui)
                    if (auto* view = ui->Open<View::RankView>(RankViewPath))
                        view->CreateItems(list, type);
                return;
            }
            break;
    }
    // The ghost, uncharted and god-list screens belong to their features.
    auto it = FeatureScreens().find(type);
    if (it == FeatureScreens().end()) {
        MDebug::LogWarning("rank: no screen for ranking kind " + std::to_string(type));
        return;
    }
    // The function is copied before the call because the screen may install or remove an entry for
    // its own kind, which would destroy the stored function while it runs.
    FeatureScreen open = it->second;
    open(list, type);
}

void RankController::RequestRankFiveHero(uint64_t charid, uint32_t formationType) {
    // FriendController also deals with the user-info reply. The flag makes the handler here accept
    // it, and the call below tells the friend side that the question came from elsewhere; both
    // happen before the request is sent.
    m_fiveHeroAsked = true;
    if (auto* friends = Friend::Controller::FriendController::Instance())
        friends->TargetUserInfoAskedElsewhere();
    P::CLIENT2LOBBYGetTargetUserinfoReq req;
    req.set_dstcharid(charid);
    // A formation type outside the enum leaves the field unset, and the request is still sent.
    if (P::ChangeFormationType_IsValid(static_cast<int>(formationType)))
        req.set_type(static_cast<P::ChangeFormationType>(formationType));
    Game::GameController::SendProtocol(req);
}

void RankController::RequestRankHero(uint64_t charid, uint32_t templateId) {
    P::CLIENT2LOBBY_GetRankHero_Req req;
    req.set_charid(charid);
    req.set_templateid(templateId);
    Game::GameController::SendProtocol(req);
}

// The request names the weapon by its instance, but the reply is read by template id to find the
// equipment row.
void RankController::RequestRankWeapon(uint64_t charid, uint64_t instanceId) {
    P::CLIENT2LOBBY_GetRankWeapon_Req req;
    req.set_charid(charid);
    req.set_instanceid(instanceId);
    Game::GameController::SendProtocol(req);
}

void RankController::RequestHeroRank(uint32_t heroID) {
    P::CLIENT2LOBBY_GetHeroRank_Req req;
    req.set_hero_id(heroID);
    Game::GameController::SendProtocol(req);
}

// --- handlers

bool RankController::LOBBY2CLIENT_GetRankData_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetRankData_Ret>(n);
    if (!msg)
        return true;
    // A refused request shows its text and returns false, whereas an unreadable message returns
    // true without a word.
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return false;
    }
    const int32_t type = msg->info().type();
    // The world boss asks for these through the same message and reads its own replies.
    if (type == P::ERankType_Exploits || type == P::ERankType_Harm)
        return true;
    // The screens and the proxy take a list of rankings, so the single reply is wrapped as a list
    // of one. Exploits and Harm have already left and are not stored here.
    RankLists list{msg->info()};
    // Storing comes before the hook and the screen, so a later unforced request can be served from
    // the proxy even if the hook takes this reply.
    if (RankProxy* proxy = RankProxy::Instance())
        proxy->AddClientRankList(list, type);
    // When the hook returns true it has consumed the reply and no screen opens; an unset hook is
    // passed over.
    if (godListRewardTakes && godListRewardTakes(list))
        return true;
    OpenWithType(list, type);
    return true;
}

bool RankController::LOBBY2CLIENTGetTargetUserInfoRet_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTGetTargetUserInfoRet>(n);
    // The reply may answer a question from the friend side, so it is left alone unless a five-hero
    // request was made here.
    if (!msg || !m_fiveHeroAsked)
        return true;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return false;
    }
    // The user information is rebuilt as an arena opponent, the form in which the five-hero tip
    // takes a player.
    auto opponent = std::make_shared<P::ClientArenaOpponent>();
    opponent->set_totalwin(0);
    P::ClientBattlePlayer* player = opponent->mutable_battle_player();
    player->set_charid(msg->mycharid());
    player->set_charname(msg->charname());
    player->set_charlevel(msg->charlevel());
    player->set_photo(msg->photo());
    player->set_viplevel(msg->viplevel());
    player->set_effect64(msg->effect());
    player->set_isrobot(0);
    for (const P::ClientHeroInfo& info : msg->formationhero()) {
        P::ClientBattleHero* hero = player->add_hero();
        hero->set_templateid(info.templateid());
        hero->set_level(info.level());
        // Only the template and level are taken from the reply; the rest gets fixed values. A
        // level 30 hero is therefore passed on with evolution 1 and force level 1.
        hero->set_evolutionlevel(1);
        hero->set_forcelevel(1);
        hero->set_heroname("");
    }
    if (RankProxy* proxy = RankProxy::Instance())
        proxy->ShowFiveHeroTip(opponent);
    return true;
}

bool RankController::LOBBY2CLIENT_GetRankHero_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetRankHero_Ret>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return false;
    }
    auto hero = std::make_shared<Hero::Model::HeroInfo>(msg->templateid(), msg->level(), 1);
    // Only the low byte is kept as the star level: 261, or 0x105, becomes 5.
    hero->StarLevel(msg->star() & 0xFFu);
    hero->power = msg->effect();
    if (RankProxy* proxy = RankProxy::Instance())
        proxy->ShowHeroTip(hero);
    return true;
}

bool RankController::LOBBY2CLIENT_GetRankWeapon_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetRankWeapon_Ret>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        FlyWord(msg->ret());
        return false;
    }
    auto row = Hero::Model::EquipNewData::GetEquipNewData(msg->templateid());
    // A template id without an equipment row is logged and shows no tip, but still returns true,
    // unlike an error from the server.
    if (!row) {
        MDebug::LogError("templateid not exist=" + std::to_string(msg->templateid()));
        return true;
    }
    if (RankProxy* proxy = RankProxy::Instance())
        proxy->ShowWeaponTip(row);
    return true;
}

bool RankController::LOBBY2CLIENT_GetHeroRank_Ret_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetHeroRank_Ret>(n);
    // Unlike in the other handlers, a server error here is dropped without a notice and returns
    // true.
    if (!msg || msg->ret() != 0)
        return true;
    // The items are copied into a vector of their own, so the proxy does not depend on the
    // message's lifetime.
    if (RankProxy* proxy = RankProxy::Instance())
        proxy->UpdateHeroRankInfoList(msg->hero_id(), msg->myrank(),
                                      std::vector<P::ClientHeroRank>(msg->item().begin(), msg->item().end()));
    return true;
}

}  // namespace Zel::Rank::Controller
