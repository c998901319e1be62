/*
 * Runs the client side of a guild war between the lobby's messages, the guild proxy and the war
 * screens. Requests go out through the game controller; the replies come back through the route
 * table to the handlers, which update the state held here or the war log in the proxy and then
 * raise a delegate of the guild controller for the screens. An attack takes two steps: the reply
 * to the start request stores both drawn players and opens the view of the drawn member, and
 * StartGuildWarBattle later turns the pair into a battle. Choosing an opponent relies on the
 * opponent list fetched before it, because the reply carries just a guild id.
 */
#include "social/guild/GuildWar.h"

#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/ComponentRegistry.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/ERefershType.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "protocol/proto/packet_def.pb.h"
#include "social/guild/GuildChooseWarOpponentView.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildGotOpponentMemberView.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildText.h"
#include "social/guild/GuildView.h"
#include "social/guild/GuildWarOpponentListTemplate.h"
#include "social/guild/GuildWarOpponentMemberView.h"
#include "social/guild/GuildWarRankingTemplate.h"
#include "social/guild/GuildWarRankingView.h"
#include "social/guild/GuildWarView.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Guild::Controller {

namespace {
namespace P = Protocol;
using GameBase::MDebug;
using GameBase::Language::Language;
using Model::GuildProxy;

// Language ids for GetLanguageById. kChooseAsk is filled with the guild's name and kWarLevel with
// the required level; the other three take no argument.
constexpr uint32_t kChooseAsk = 14448009;
constexpr uint32_t kNoOpponentLeader = 14440023;
constexpr uint32_t kNoOpponent = 14440016;
constexpr uint32_t kWarHidden = 14439005;
constexpr uint32_t kWarLevel = 14448010;

GuildController* Ctl() {
    return GuildController::Instance();
}
// Takes a pointer to a delegate member, so the controller is looked up at the moment of the call;
// without a controller the event is dropped. The cast forwards the arguments as std::forward
// would.
template <class D, class... A>
void Raise(D GuildController::*delegate, A&&... args) {
    if (GuildController* c = Ctl())
        GuildController::CallRefreshDelegate(c->*delegate, static_cast<A&&>(args)...);
}
// Zero means success. Another value is itself a language id, whose text is shown to the player,
// and the true result tells the handler to stop before it changes its state.
bool FailedRet(uint32_t ret) {
    if (ret == 0)
        return false;
    UI::Alert::FlyWordErr(Language::GetLanguageById(ret));
    return true;
}
UI::UIMgr* Ui() {
    return UI::UIMgr::Instance();
}
}  // namespace

// One hook per thread: it has to be installed on the thread that later calls RequestWarRanking.
thread_local std::function<void(uint32_t, bool)> GuildWar::requestRankData;

GuildWar* GuildWar::Current() {
    GuildController* c = Ctl();
    return c ? c->FeatureAs<GuildWar>(GuildController::EFeature::War) : nullptr;
}

// Built once, on the first call, and shared afterwards. A new message needs a row here as well as
// its handler, or it is not delivered to this class.
const std::vector<GuildWar::Route>& GuildWar::Routes() {
    using C = GuildWar;
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GUILDWARMSG_NTF), &C::LOBBY2CLIENT_GUILDWARMSG_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GUILDWARENDPLAYERMSG_NTF),
         &C::LOBBY2CLIENT_GUILDWARENDPLAYERMSG_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GUILDWARENDMSG_NTF), &C::LOBBY2CLIENT_GUILDWARENDMSG_NTF_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETGUILDWARINFO_RET), &C::LOBBY2CLIENT_GETGUILDWARINFO_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_GETGUILDWARENEMYLIST_RET),
         &C::LOBBY2CLIENT_GETGUILDWARENEMYLIST_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SELECTGUILDWARENEMY_RET),
         &C::LOBBY2CLIENT_SELECTGUILDWARENEMY_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_SHOWGUILDWARENEMYMEMBERS_RET),
         &C::LOBBY2CLIENT_SHOWGUILDWARENEMYMEMBERS_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ATTACKGUILDWARENEMY_RET),
         &C::LOBBY2CLIENT_ATTACKGUILDWARENEMY_RET_Handler},
        {Net::CommandName(P::LOBBY2CLIENT_ATTACKGUILDWARENEMYRESULT_RET),
         &C::LOBBY2CLIENT_ATTACKGUILDWARENEMYRESULT_RET_Handler},
    };
    return routes;
}

void GuildWar::RegisterProtocol() {
    _routes.Register(this, Routes(), "GuildWar");
    // The flag keeps a repeated registration from installing the screen hook twice. The lambda
    // captures nothing and asks Current() when it runs, so it holds no pointer to a handler that
    // may be gone by then; without a war handler it answers false.
    if (!_hooked) {
        _hooked = true;
        Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::Guild_War, [](bool) {
            GuildWar* war = Current();
            return war && war->OpenHomeUIViewsWhenLeavingGuildWar();
        });
    }
}

// Undoes RegisterProtocol: an empty function takes the place of the war's mode screen, and
// clearing the flag lets a later registration install it again.
void GuildWar::RemoveProtocol() {
    _routes.Remove();
    if (_hooked) {
        _hooked = false;
        Battle::View::BattleScreenLinks::InstallModeScreen(Game::EMapSubType::Guild_War, {});
    }
}

// Drops what belongs to the guild just left, including a drawn pair that has not been fought.
// Routes and the screen hook stay, and the war log in the proxy is not touched here.
void GuildWar::ClearGuildRecords() {
    _currentInWarEnemy.reset();
    _isWarInProgress = false;
    _warRemainSeconds = 0;
    _opponentGuildList.clear();
    _myPlayer.reset();
    _enemyPlayer.reset();
}

bool GuildWar::ShowMainReminder() const {
    GuildProxy* proxy = GuildProxy::Instance();
    return proxy && proxy->ShowGuildWarReminder();
}

// --- notices

bool GuildWar::LOBBY2CLIENT_GUILDWARMSG_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GuildWarMsg_Ntf>(n);
    GuildProxy* proxy = GuildProxy::Instance();
    // The empty check also protects the access to the last entry below, where msg_size() - 1 would
    // be -1.
    if (!msg || !proxy || msg->msg().empty())
        return true;
    RefreshWarMessage(msg->msg(), false);
    GuildProxy::SendToChat(msg->msg());
    // Totals replace each other rather than add up, so the last entry decides: with totals 120,
    // 135 and 150 the guild ends at 150.
    RefreshMyGuildWarExp(msg->msg(msg->msg_size() - 1).total_exp());
    return true;
}

bool GuildWar::LOBBY2CLIENT_GUILDWARENDPLAYERMSG_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GuildWarEndPlayerMsg_Ntf>(n);
    GuildProxy* proxy = GuildProxy::Instance();
    if (!msg || !proxy || !msg->has_msg())
        return true;
    RefreshWarEndPlayerMessage(msg->msg());
    return true;
}

void GuildWar::RefreshWarEndPlayerMessage(const P::ClientGuildWarEndMsg& msg) {
    if (GuildProxy* proxy = GuildProxy::Instance())
        proxy->RefreshWarEndMessages(msg);
    Raise(&GuildController::refreshWarMsgHandler);
}

bool GuildWar::LOBBY2CLIENT_GUILDWARENDMSG_NTF_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GuildWarEndMsg_Ntf>(n);
    GuildProxy* proxy = GuildProxy::Instance();
    if (!msg || !proxy)
        return true;
    RefreshWarEndMessage(msg->msg());
    // Raised after the closing lines are in the log, so a follower that reads the log on this
    // event finds them there.
    Raise(&GuildController::endGuildWarHandler);
    return true;
}

void GuildWar::RefreshWarEndMessage(const google::protobuf::RepeatedPtrField<P::ClientGuildWarEndMsg>& list) {
    if (GuildProxy* proxy = GuildProxy::Instance())
        proxy->RefreshWarEndMessages(list);
    Raise(&GuildController::refreshWarMsgHandler);
}

// --- war information

bool GuildWar::LOBBY2CLIENT_GETGUILDWARINFO_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetGuildWarInfo_Ret>(n);
    if (!msg)
        return true;
    // A protobuf getter returns a default object for an unset field, so has_enemyguild() is what
    // tells "no opponent" from a guild with empty values; null then clears the stored opponent.
    RefreshWarInfo(msg->has_enemyguild() ? &msg->enemyguild() : nullptr, msg->opening(), msg->seconds());
    // This reply replaces the log, unlike the notice, which appends. An empty list leaves the
    // present lines standing instead of wiping them.
    if (!msg->msg().empty())
        RefreshWarMessage(msg->msg(), true);
    RefreshMyGuildWarExp(msg->total_exp());
    if (GuildProxy* proxy = GuildProxy::Instance())
        proxy->RefreshWarStat();
    return true;
}

void GuildWar::RefreshWarMessage(const google::protobuf::RepeatedPtrField<P::ClientGuildWarMsg>& list,
                                 bool shouldClearList) {
    if (GuildProxy* proxy = GuildProxy::Instance())
        proxy->RefreshWarMessages(list, shouldClearList);
    Raise(&GuildController::refreshWarMsgHandler);
}

void GuildWar::RefreshWarInfo(const P::ClientGuildInfo* opponentGuildInfo, bool isInProgress,
                              uint32_t remainSeconds) {
    // The guild is copied, so the stored opponent outlives the message it came from.
    if (opponentGuildInfo)
        _currentInWarEnemy = *opponentGuildInfo;
    else
        _currentInWarEnemy.reset();
    _isWarInProgress = isInProgress;
    _warRemainSeconds = remainSeconds;
    // Comes after opponent, phase and seconds are set, so followers read three values from the
    // same reply.
    Raise(&GuildController::refreshWarInfoHandler);
}

void GuildWar::RefreshMyGuildWarExp(uint32_t totalWarExp) {
    GuildProxy* proxy = GuildProxy::Instance();
    // The total lives in the guild record, so without a guild there is nowhere to put it and no
    // event is raised.
    if (!proxy || !proxy->MyGuildInfo()) {
        MDebug::LogWarning("guild war points without a guild");
        return;
    }
    proxy->MyGuildInfo()->warExp = totalWarExp;
    Raise(&GuildController::refreshWarExpHandler);
}

// --- opponents

bool GuildWar::LOBBY2CLIENT_GETGUILDWARENEMYLIST_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_GetGuildWarEnemyList_Ret>(n);
    if (!msg)
        return true;
    // A refused request keeps the list of the previous answer.
    if (FailedRet(msg->ret()))
        return false;
    // Replaces the whole list. The handler of the selection reply searches this copy, so the list
    // has to arrive before a choice can be taken over.
    _opponentGuildList.assign(msg->item().begin(), msg->item().end());
    Raise(&GuildController::refreshWarOpponentListHandler);
    return true;
}

bool GuildWar::LOBBY2CLIENT_SELECTGUILDWARENEMY_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_SelectGuildWarEnemy_Ret>(n);
    if (!msg)
        return true;
    if (FailedRet(msg->ret()))
        return false;
    // The reply names the guild by id; the full record comes from the stored list. If the id is
    // not found, the opponent stays as it was and the choice view remains open.
    for (const P::ClientGuildInfo& guild : _opponentGuildList)
        if (guild.info().id() == msg->guildid()) {
            // Just the opponent changes here; phase and remaining seconds keep the values of the
            // last war information.
            _currentInWarEnemy = guild;
            Raise(&GuildController::refreshWarInfoHandler);
            if (UI::UIMgr* ui = Ui())
                ui->Close(CHOOSE_OPPONENT_VIEW);
            return true;
        }
    MDebug::LogWarning("guild war: chosen guild " + std::to_string(msg->guildid()) + " is not in the list");
    return true;
}

bool GuildWar::LOBBY2CLIENT_SHOWGUILDWARENEMYMEMBERS_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_ShowGuildWarEnemyMembers_Ret>(n);
    if (!msg)
        return true;
    if (FailedRet(msg->ret()))
        return false;
    // The members are not kept in this class: they exist for the length of the event, so a
    // follower that needs them later has to copy them.
    const std::vector<P::ClientGuildMember> members(msg->item().begin(), msg->item().end());
    Raise(&GuildController::refreshOpponentMembersList, members);
    return true;
}

// --- attacks

bool GuildWar::LOBBY2CLIENT_ATTACKGUILDWARENEMY_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_AttackGuildWarEnemy_Ret>(n);
    if (!msg)
        return true;
    if (FailedRet(msg->ret())) {
        // A refusal can mean that the state held here is out of date, so the war information is
        // fetched again.
        SendRetrieveWarInfoRequest();
        return false;
    }
    // Both sides are emptied first, so a reply that carries one side cannot be paired with the
    // other side of an earlier draw.
    _myPlayer.reset();
    _enemyPlayer.reset();
    if (msg->has_battle_player())
        _myPlayer = msg->battle_player();
    if (msg->has_enemy_player())
        _enemyPlayer = msg->enemy_player();
    // Opened after the pair is stored, so the view can read EnemyPlayer() as soon as it appears.
    if (UI::UIMgr* ui = Ui())
        ui->Open(GOT_OPPONENT_MEMBER_VIEW);
    return true;
}

void GuildWar::StartGuildWarBattle() {
    if (UI::UIMgr* ui = Ui())
        ui->Close(GOT_OPPONENT_MEMBER_VIEW);
    // A battle needs both sides. With one missing, a new attack request goes out, and its reply
    // opens the view of the drawn member again.
    if (!_myPlayer || !_enemyPlayer) {
        SendStartWarRequest();
        return;
    }
    auto start = MapNew::MapNewUtil::InitBattleStartInfo(Game::EMapSubType::Guild_War, WAR_MAP_ID,
                                                         &*_myPlayer, &*_enemyPlayer);
    // A draw serves for one start, even when the map cannot be fought: the next call finds both
    // sides empty and asks for a new draw.
    _myPlayer.reset();
    _enemyPlayer.reset();
    if (!start) {
        MDebug::LogError("guild war: map " + std::to_string(WAR_MAP_ID) + " cannot be fought");
        return;
    }
    // The start info is moved into the game controller, so `start` must not be used after this
    // line.
    if (Game::GameController* game = Game::GameController::Instance())
        game->BattleStartInfo(std::move(start));
}

// Hands the outcome of a fought attack to the battle: the rewards first, then the number of
// attacks used, which replaces the stored count. Without a battle proxy neither is stored. A
// refused result fetches the war information again, as a refused attack does.
bool GuildWar::LOBBY2CLIENT_ATTACKGUILDWARENEMYRESULT_RET_Handler(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENT_AttackGuildWarEnemyResult_Ret>(n);
    if (!msg)
        return true;
    if (FailedRet(msg->ret())) {
        SendRetrieveWarInfoRequest();
        return false;
    }
    if (Battle::Model::BattleProxy* battle = Battle::Model::BattleProxy::instance) {
        const std::vector<Game::GameResData> rewards = UI::GameResUtil::ParseGameResDataList(&msg->sources());
        battle->SetRewardGameResDataList(&rewards);
        if (Game::GameProxy* game = Game::GameProxy::Instance())
            game->SetRefreshCount(Game::ERefershType::GuildWarTimes, msg->attacked_times());
    }
    return true;
}

// --- requests

void GuildWar::SendRetrieveWarInfoRequest() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetGuildWarInfo_Req());
}

void GuildWar::SendRetrieveOpponentListRequest() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_GetGuildWarEnemyList_Req());
}

void GuildWar::SendRetrieveOpponentMembersRequest(uint32_t targetGuildId) {
    P::CLIENT2LOBBY_ShowGuildWarEnemyMembers_Req req;
    req.set_guildid(targetGuildId);
    Game::GameController::SendProtocol(req);
}

void GuildWar::SendChooseWarOpponentRequest(const P::ClientGuildInfo& targetGuild) {
    // The id is copied out because the confirm callback runs after this method has returned, when
    // the reference to the guild may no longer be valid. Closing the question without confirming
    // sends nothing.
    const uint32_t id = targetGuild.info().id();
    UI::Alert::ConfirmWithClose("",
                                Language::GetLanguageById(kChooseAsk, PlainText(targetGuild.info().name())),
                                [id] {
                                    P::CLIENT2LOBBY_SelectGuildWarEnemy_Req req;
                                    req.set_guildid(id);
                                    Game::GameController::SendProtocol(req);
                                },
                                {});
}

void GuildWar::SendStartWarRequest() {
    Game::GameController::SendProtocol(P::CLIENT2LOBBY_AttackGuildWarEnemy_Req());
}

void GuildWar::SendGuildWarResultRequest(bool win) {
    if (GuildController* guild = GuildController::Instance())
        guild->SendGuildWarResultRequest(win);
}

// Guards the attack request: without a stored opponent nothing is sent and the player gets a text
// instead.
void GuildWar::TryStartWar() {
    if (_currentInWarEnemy) {
        SendStartWarRequest();
        return;
    }
    GuildProxy* proxy = GuildProxy::Instance();
    // Positions 0 and 1 get the first text, 2 and above the second. A missing proxy or guild
    // counts as position 0.
    const uint32_t job = proxy && proxy->MyGuildInfo() ? proxy->MyGuildInfo()->myPosition : 0;
    UI::Alert::FlyWordErr(Language::GetLanguageById(job <= 1 ? kNoOpponentLeader : kNoOpponent));
}

// --- screens

void GuildWar::OpenGuildWar() {
    // Three checks in a fixed order: a guild, the function being shown, the guild's level. The
    // first that fails decides what the player sees; without a guild it is the left-guild event
    // instead of a text.
    GuildProxy* proxy = GuildProxy::Instance();
    // The conditional yields a temporary, whose life the const reference extends to the end of the
    // method.
    const auto& guild = proxy ? proxy->MyGuildInfo() : nullptr;
    if (!guild) {
        Raise(&GuildController::leftGuildHandler);
        return;
    }
    auto function = Game::FunctionData::GetFunctionData(Game::FunctionType::GuildWar);
    if (!function || !function->isShow) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(kWarHidden));
        return;
    }
    const uint32_t open = Game::GameData::GetGameData().guildWarOpenLevel;
    // An open level of 0 means no limit. With 5, a guild of level 4 is refused with the 5 in the
    // text, and one of level 5 gets in.
    if (open == 0 || guild->level >= open) {
        if (UI::UIMgr* ui = Ui())
            ui->Open(WAR_VIEW);
        return;
    }
    UI::Alert::FlyWordErr(Language::GetLanguageById(kWarLevel, open));
}

bool GuildWar::OpenHomeUIViewsWhenLeavingGuildWar() {
    GuildProxy* proxy = GuildProxy::Instance();
    UI::UIMgr* ui = Ui();
    // Nothing has been opened at this point, so false leaves the caller free to choose another
    // screen.
    if (!proxy || !proxy->MyGuildInfo() || !ui)
        return false;
    // The window opened from a battle's result takes the player home when it closes.
    if (auto* window = ui->Open<View::GuildView>(GuildController::GUILD_VIEW))
        window->whenExitLoadHome = true;
    // Opened after the guild window. Its own checks may still refuse the war screen, yet the
    // result stays true because the guild window has been asked for.
    OpenGuildWar();
    return true;
}

void GuildWar::OpenChooseGuildWarOpponent() {
    if (UI::UIMgr* ui = Ui())
        ui->Open(CHOOSE_OPPONENT_VIEW);
}

void GuildWar::OpenGuildWarOpponentMembersView(uint32_t targetGuildId) {
    if (UI::UIMgr* ui = Ui())
        if (auto* view = ui->Open<View::GuildWarOpponentMemberView>(OPPONENT_MEMBER_VIEW))
            view->SetInfo(targetGuildId);
}

void GuildWar::OpenGuildWarRanking() {
    if (UI::UIMgr* ui = Ui())
        ui->Open(RANKING_VIEW);
}

void GuildWar::RequestWarRanking() {
    // The leaderboards ask for it afresh and open the war ranking when it arrives.
    if (requestRankData)
        requestRankData(RANK_TYPE_GUILD_WAR, true);
}

// Has to run before the war screens are opened and before the controller builds its features. The
// factory installed at the end creates a GuildWar each time it is called; none exists yet when
// this function returns.
void RegisterGuildWarViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::GuildWarView>();
    ComponentRegistry::Register<View::GuildChooseWarOpponentView>();
    ComponentRegistry::Register<View::GuildWarOpponentListTemplate>();
    ComponentRegistry::Register<View::GuildGotOpponentMemberView>();
    ComponentRegistry::Register<View::GuildWarOpponentMemberView>();
    ComponentRegistry::Register<View::GuildWarRankingView>();
    ComponentRegistry::Register<View::GuildWarRankingTemplate>();
    GuildController::InstallFeature(GuildController::EFeature::War,
                                    [] { return std::make_unique<GuildWar>(); });
}

}  // namespace Zel::Guild::Controller
