/*
 * Sends the raid requests, turns the server's answers into changes on the shared raid model, and
 * builds the start data of the raid battle. Start routes four lobby messages here; room notices go
 * on to HandleRoomNotice, which branches on the notice's opt and updates the model before it
 * starts a battle or asks for a countdown. A restart notice is the exception: KeepBattleRestart
 * holds it until the battle scene sees CanSetNextBattleData, pays it out with SetTeamBattleReward
 * and then applies it with BattleRestartReal, in that order.
 */
#include "battle/team/TeamBattleController.h"

#include <vector>

#include "battle/BattleRows.h"
#include "battle/BattleSoldierInfo.h"
#include "battle/BattleStartInfo.h"
#include "battle/team/TeamBattleData.h"
#include "battle/team/TeamBattleProxy.h"
#include "framework/hub/MessageOf.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "framework/net/CommandName.h"
#include "game/FunctionType.h"
#include "game/GameController.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/MonsterData.h"
#include "protocol/proto/packet_def.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::TeamBattle::Controller {

namespace P = Zel::Protocol;

// Both statics are thread_local, so a controller or battleSetUp hook installed on one thread is
// not seen from another.
thread_local TeamBattleController* TeamBattleController::instance = nullptr;
thread_local std::function<std::shared_ptr<Battle::Model::BattleStartInfo>(uint32_t)>
    TeamBattleController::battleSetUp;

namespace {
constexpr uint32_t AssistHeroType = 4;

Model::TeamBattleProxy* Proxy() {
    return Model::TeamBattleProxy::instance;
}
// Gives 0 while the game model or player info is missing. HandleRoomNotice then takes a notice
// about any nonzero character id as being about somebody else.
uint64_t MyId() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->charId : 0;
}
bool RoomScreenOpen() {
    UI::UIMgr* ui = UI::UIMgr::Instance();
    return ui && ui->Get(TeamBattleController::RoomViewPath) != nullptr;
}
}  // namespace

void TeamBattleController::Awake() {
    Engine::ClaimSingleton(instance, this, "TeamBattleController must be singleton");
}

const std::vector<TeamBattleController::Route>& TeamBattleController::Routes() {
    using C = TeamBattleController;
    // Built on the first call and shared afterwards. A new reply needs a row here and a handler of
    // the same signature; Start hands the whole table over.
    static const std::vector<Route> routes = {
        {Net::CommandName(P::LOBBY2CLIENT_GET_RAID_TEAM_RET), &C::OnGetRaidTeamRet},
        {Net::CommandName(P::LOBBY2CLIENT_CREATE_RAID_TEAM_RET), &C::OnCreateRaidTeamRet},
        {Net::CommandName(P::LOBBY2CLIENT_OPT_RAID_TEAM_RET), &C::OnOptRaidTeamRet},
        {Net::CommandName(P::LOBBY2CLIENT_RAID_TEAM_NTF), &C::OnRaidTeamNtf},
    };
    return routes;
}

void TeamBattleController::Start() {
    _routes.Register(this, Routes(), "TeamBattleController");
    // The raid's window: the room while the player is in one, else the lobby.
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->RegisterFunctionWindow(Game::FunctionType::TeamBattle, [](uint64_t) {
            // The lambda captures nothing and looks up the UI manager and the raid model when it
            // runs, so it holds no pointer to this controller that could go stale.
            UI::UIMgr* ui = UI::UIMgr::Instance();
            if (!ui)
                return;
            const Model::TeamBattleProxy* raid = Proxy();
            ui->Open(raid && raid->GetFriendCount() != 0 ? RoomViewPath : MainViewPath);
        });
}

void TeamBattleController::OnDestroy() {
    // Routes go before the instance is released, so no message is delivered to a controller that
    // is being torn down.
    _routes.Remove();
    Engine::ReleaseSingleton(instance, this);
}

// --- requests

void TeamBattleController::C2SGetRaidTeam() {
    P::CLIENT2LOBBYGetRaidTeamReq req;
    req.set_section(0);
    req.set_status(0);
    Game::GameController::SendProtocol(req);
}

void TeamBattleController::C2SCreateRaidTeam(uint32_t raidId) {
    P::CLIENT2LOBBYCreateRaidTeamReq req;
    req.set_index(raidId);
    Game::GameController::SendProtocol(req);
}

void TeamBattleController::C2SOptRaidTeam(P::RaidTeamOpt opt, uint32_t charId, uint64_t leaderId) {
    // Entering is the one operation held back while the raid function is closed; leaving, kicking
    // or starting the countdown goes out regardless. With no game model, an enter request is
    // dropped silently.
    if (opt == P::RTO_ENTER) {
        Game::GameProxy* game = Game::GameProxy::Instance();
        if (!game || !game->FunctionIsOpen(Game::FunctionType::TeamBattle))
            return;
    }
    P::CLIENT2LOBBYOptRaidTeamReq req;
    req.set_opt(opt);
    req.set_leaderid(leaderId);
    req.set_charid(charId);
    Game::GameController::SendProtocol(req);
}

bool TeamBattleController::RequestFriendHelp(uint64_t friendId) {
    P::CLIENT2LOBBY_InviteFriendTeam_Req req;
    req.set_friendid(friendId);
    Game::GameController::SendProtocol(req);
    // True means that the request was handed to SendProtocol, not that the friend was invited; the
    // outcome is not known here.
    return true;
}

// The result points into the caller's list, so it is valid only while that list lives and is not
// changed. Null means that no record has the id; with duplicates the first one wins.
const P::ClientRaidTeamInfo* TeamBattleController::GetRaidTeamInfoByCharId(
    uint64_t charId, const google::protobuf::RepeatedPtrField<P::ClientRaidTeamInfo>& list) {
    for (const auto& record : list)
        if (record.charid() == charId)
            return &record;
    return nullptr;
}

// --- replies

bool TeamBattleController::OnGetRaidTeamRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTGetRaidTeamRet>(n);
    // A message that yields no payload and a missing raid model both end quietly here; the handler
    // still returns true.
    if (msg)
        if (Model::TeamBattleProxy* raid = Proxy())
            raid->AddRoomToDic(msg->team());
    return true;
}

bool TeamBattleController::OnCreateRaidTeamRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTCreateRaidTeamRet>(n);
    // A nonzero ret doubles as the word id of the error text. Success shows nothing, because the
    // room itself arrives as a room notice.
    if (msg && msg->ret() != 0)
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
    return true;
}

bool TeamBattleController::OnOptRaidTeamRet(Observers::INotification* n) {
    auto msg = Observers::MessageOf<P::LOBBY2CLIENTOptRaidTeamRet>(n);
    if (!msg)
        return true;
    if (msg->ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(msg->ret()));
        return true;
    }
    if (msg->opt() != P::RTO_ENTER)
        return true;
    // A leader id already in the model means that a room is known, so the "applied" text would
    // mislead a player who is already inside.
    const Model::TeamBattleProxy* raid = Proxy();
    if (raid && raid->GetLeaderId() != 0)
        return true;
    // The server took the application; the room comes later.
    UI::Alert::FlyWordErr(Language::GetLanguageById(WordApplied));
    return true;
}

bool TeamBattleController::OnRaidTeamNtf(Observers::INotification* n) {
    if (auto msg = Observers::MessageOf<P::LOBBY2CLIENTRaidTeamNtf>(n))
        HandleRoomNotice(*msg);
    return true;
}

// --- the room notice

void TeamBattleController::HandleRoomNotice(const P::LOBBY2CLIENTRaidTeamNtf& received) {
    Model::TeamBattleProxy* raid = Proxy();
    if (!raid) {
        MDebug::LogError("raid notice dropped: no raid model");
        return;
    }
    // The room id is stored ahead of the ret check, so a refused notice updates it too. Everything
    // further down, including SetOPT, is skipped on refusal.
    raid->RoomId(received.team().index());
    if (received.ret() != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(received.ret()));
        return;
    }
    // An assist hero makes no portrait: the hero at position 0 stands in for it.
    P::LOBBY2CLIENTRaidTeamNtf notice = received;
    // Works on a copy because the received notice is const, and every later step must read the
    // copy to see the changed portraits. If photo names a hero of type 4 and the heroes sit at
    // positions 1 and 0, photo becomes the heroindex of the one at 0. With no hero at position 0,
    // or no row for the photo, it stays as sent.
    for (auto& player : *notice.mutable_team()->mutable_player()) {
        auto row = Hero::Model::HeroData::GetHeroData(player.photo());
        if (!row || row->heroType != AssistHeroType)
            continue;
        for (const auto& hero : player.hero())
            if (hero.position() == 0) {
                player.set_photo(hero.heroindex());
                break;
            }
    }
    raid->SetOPT(notice.opt());
    const P::ClientRaidTeamArmy& team = notice.team();
    const uint64_t me = MyId();
    switch (notice.opt()) {
        case P::RTN_DATA:
            raid->SetRoomHandler(team);
            break;
        case P::RTN_ENTER:
            // Somebody else came in, so one record is added to a room already shown. SetKillBossNT
            // sets the boss clock, its flag choosing whether the server offset is applied, and
            // SetTempTime then puts that clock into use.
            if (notice.charid() != me) {
                raid->SetMyTeamRoomInfo(team);
                raid->SetKillBossNT(team, true);
                raid->SetTempTime();
                if (const P::ClientRaidTeamInfo* record =
                        GetRaidTeamInfoByCharId(notice.charid(), team.player()))
                    AddMemberToRoom(*record, notice);
                else
                    MDebug::LogWarning("raid: entering character " + std::to_string(notice.charid()) +
                                       " is not in the room");
                break;
            }
            raid->SetMyTeamRoomInfo(team);
            // Must be reset before the members are added, since adding the last one may send the
            // countdown request. A flag left over from an earlier room would suppress it.
            _autoStartSent = false;
            AddMemberListToRoom(notice);
            if (!RoomScreenOpen() && team.leaderid() != me)
                UI::Alert::FlyWordErr(Language::GetLanguageById(WordEntered));
            // The room's status decides what entry means: a ready room is just created in the
            // model, while a room already fighting takes the player straight into the battle, with
            // the clock set first.
            if (team.status() == P::RTS_READY) {
                raid->CreateMyTeamRoom();
            } else if (team.status() == P::RTS_BATTLEING) {
                MDebug::Log("进入挂机组队战斗");
                raid->SetKillBossNT(team, false);
                raid->SetTempTime();
                BattleStart(notice);
            }
            break;
        case P::RTN_TEAM_CANCEL:
            MDebug::Log("队伍解散");
            // The countdown is stopped and the flag cleared, so a later room can fill up and start
            // its own countdown.
            raid->BattleTimerStop();
            raid->TeamCancel();
            _autoStartSent = false;
            break;
        case P::RTN_PERSON_CANCEL:
            MDebug::Log("有人退出");
            raid->SetKillBossNT(team, true);
            raid->SetTempTime();
            raid->SetMyTeamRoomInfo(team);
            // When another player leaves, just that member goes; when it is this player, the whole
            // room is dropped from the model.
            if (notice.charid() != me)
                raid->RemoveMemberFromRoom(notice.charid());
            else
                raid->TeamCancel();
            _autoStartSent = false;
            break;
        case P::RTN_KICK_PERSON:
            MDebug::Log("踢人");
            // Here dstcharid names the player removed, unlike the leave case, which goes by
            // charid.
            if (notice.dstcharid() != me) {
                raid->RemoveMemberFromRoom(notice.dstcharid());
                raid->SetMyTeamRoomInfo(team);
            } else {
                raid->TeamCancel();
                UI::Alert::FlyWordErr(Language::GetLanguageById(WordKicked));
            }
            // Runs for both branches: after a kick the room has lost a member, so a running
            // countdown no longer holds and a new filling may ask for another.
            raid->BattleTimerStop();
            _autoStartSent = false;
            break;
        case P::RTN_BATTLE_TIMER:
            MDebug::Log("战斗倒计时");
            raid->SetMyTeamRoomInfo(team);
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->Open(TimerViewPath);
            raid->SetBattleStartNT(notice.timer());
            break;
        case P::RTN_BATTLE_START:
            MDebug::Log("战斗开始");
            // Closes the room and countdown screens before the model and battle are set up. The
            // clock is in use by the time BattleStart runs, as in the entry into a fighting room.
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                ui->CloseAll();
            raid->SetMyTeamRoomInfo(team);
            raid->CreateBattleRoom(team);
            raid->SetKillBossNT(team, false);
            raid->SetTempTime();
            BattleStart(notice);
            break;
        case P::RTN_BATTLE_RESTART:
            KeepBattleRestart(notice);
            break;
        case P::RTN_REQUEST:
            MDebug::Log("请求加入");
            // Join requests matter to the leader alone; other members ignore the notice.
            if (me == raid->GetLeaderId())
                raid->AddNewRequests(team);
            break;
        default:  // refusals: nothing to change
            break;
    }
}

bool TeamBattleController::AddMemberListToRoom(const P::LOBBY2CLIENTRaidTeamNtf& notice) {
    // The result for each record is ignored, so one member that cannot be converted does not keep
    // the rest out.
    for (const auto& record : notice.team().player()) AddMemberToRoom(record, notice);
    return true;
}

bool TeamBattleController::AddMemberToRoom(const P::ClientRaidTeamInfo& record,
                                           const P::LOBBY2CLIENTRaidTeamNtf& notice) {
    Model::TeamBattleProxy* raid = Proxy();
    auto info = Model::TeamBattlePlayerInfo::From(record);
    if (!raid || !info)
        return false;
    // The member goes into the model before the full check below, because that check reads the
    // model's count.
    raid->AddMemberToRoom(record.charid(), *info);
    const uint64_t me = MyId();
    const auto& team = notice.team();
    // Without a row the needed size is unknown, so the room never counts as full. Otherwise both
    // the notice and the model must reach it: with team 3, three players in the notice but a
    // friend count of 2 does not start the countdown yet.
    auto row = Model::TeamBattleData::GetTeamBattleDataByid(team.index());
    const bool full =
        row && static_cast<uint32_t>(team.player_size()) == row->team && raid->GetFriendCount() >= row->team;
    // A full room starts its countdown without the leader pressing start, once per filling.
    if (full && !_autoStartSent && RoomScreenOpen() && team.leaderid() == me) {
        // Set before sending, so further members of the same list cannot send the request again.
        // Own entry, a member leaving, a kick and a disbanded room clear it.
        _autoStartSent = true;
        C2SOptRaidTeam(P::RTO_BATTLE_TIMER, static_cast<uint32_t>(me), team.leaderid());
    }
    MDebug::Log("有人加入:" + std::to_string(notice.charid()) + "myid:" + std::to_string(me));
    return true;
}

// --- the battle

bool TeamBattleController::BattleStart(const P::LOBBY2CLIENTRaidTeamNtf& notice) {
    Game::GameController* gc = Game::GameController::Instance();
    if (!gc) {
        MDebug::LogError("raid battle not started: no main controller");
        return false;
    }
    // Stops a second start notice from replacing a battle that is still being entered. This and
    // the checks below all return before anything is handed to the game controller.
    if (gc->WaitingEnterBattle()) {
        MDebug::LogWarning("正在挂机战斗中。。。怎么会再次开始");
        return false;
    }
    const P::ClientRaidTeamArmy& team = notice.team();
    auto row = Model::TeamBattleData::GetTeamBattleDataByid(team.index());
    if (!row) {
        MDebug::LogError("raid battle not started: raid " + std::to_string(team.index()) + " has no row");
        return false;
    }
    auto boss = Hero::Model::MonsterData::GetMonsterData(team.monsterindex());
    if (!boss) {
        MDebug::LogError("raid battle not started: boss " + std::to_string(team.monsterindex()) +
                         " has no monster row");
        return false;
    }
    // An uninstalled hook and a map that cannot be set up both come out as null and share one
    // error.
    std::shared_ptr<Battle::Model::BattleStartInfo> info = battleSetUp ? battleSetUp(row->mapId) : nullptr;
    if (!info) {
        MDebug::LogError("raid battle not started: map " + std::to_string(row->mapId) + " cannot be set up");
        return false;
    }
    info->eMapSubType = Game::EMapSubType::Team;
    const uint64_t me = MyId();
    // One default-constructed block is passed for every property argument, so no separate bonuses
    // are supplied for the raid.
    Game::PropertyData none;
    Battle::Model::BattleStartInfo::SoldierList fighters;
    for (int i = 0; i < team.player_size(); ++i) {
        const P::ClientRaidTeamInfo& member = team.player(i);
        if (member.hero_size() == 0)
            continue;  // logged by the model: no hero to fight with
        auto hero = Battle::Rows::HeroInfo::FromHero(std::make_shared<Hero::Model::HeroInfo>(member));
        if (!hero)
            continue;
        // The number passed is the member's index in the notice, kept even when earlier members
        // are skipped or the own fighter moves to the front. For players A, B and me, the list
        // becomes me (2), A (0), B (1); if B has no hero, it is me (2), A (0).
        auto record =
            std::make_shared<Battle::Model::BattleSoldierInfo>(hero, none, none, none, none, i, false);
        record->playerCharId = member.charid();
        // The player's own fighter leads the list.
        if (member.charid() == me && (fighters.empty() || fighters.front()->playerCharId != me))
            fighters.insert(fighters.begin(), record);
        else
            fighters.push_back(record);
    }
    info->mySoldierInfoList = std::move(fighters);
    // Both sides get the same fixed figure; it is not computed from the fighters.
    info->myFightingCapacity(1);
    info->enemyFightingCapacity(1);
    // Drops any support fighters the common map set-up put in, on both sides. The enemy list is
    // likewise replaced outright by the single boss at slot 0.
    info->mySupportSoldierInfoList.clear();
    info->enemySupportSoldierInfoList.clear();
    info->enemySoldierInfoList = {
        std::make_shared<Battle::Model::BattleSoldierInfo>(boss, none, none, 0, true)};
    // Comes last, as info is moved away here and must not be used afterwards.
    gc->BattleStartInfo(std::move(info));
    return true;
}

void TeamBattleController::KeepBattleRestart(const P::LOBBY2CLIENTRaidTeamNtf& notice) {
    MDebug::Log("战斗继续");
    // Overwrites an earlier notice that has not been applied yet, so the latest one counts. The
    // flag at the end is what the waiting battle scene polls.
    _battleRestartProtocolCache = notice;
    if (Model::TeamBattleProxy* p = Proxy()) {
        p->SetMyTeamRoomInfo(notice.team());
        p->SetKillBossNT(notice.team(), false);
    }
    _hasBattleRestartProtocolCache = true;
}

void TeamBattleController::SetTeamBattleReward() {
    Model::TeamBattleProxy* p = Proxy();
    if (!p)
        return;
    // Read before this payout adds to the queue. With 19 boxes waiting the new one is still shown;
    // with 20 it is not, and its entries stay among the plain rewards, so nothing is lost.
    const uint32_t waiting = p->GetBoxRewardNumber();
    const auto& notice = _battleRestartProtocolCache;
    p->ShowBox(notice && notice->boxes_size() > 0 && waiting <= 19);
    // ShowBox has been set to false by now, so a caller reading it afterwards does not act on the
    // previous boss's box. The held notice is not cleared by a payout: calling this twice pays
    // twice.
    if (!notice)
        return;
    // A copy, because the boxed entries are taken out of it while the held notice stays as
    // received.
    std::vector<P::ClientSource> sources(notice->sources().begin(), notice->sources().end());
    if (p->ShowBox()) {
        p->AddRewardToList({notice->boxes().begin(), notice->boxes().end()});
        // Each boxed entry leaves the plain rewards once (the last plain entry of its id), so a box of
        // several entries is not paid a second time as plain rewards.
        for (const auto& boxed : notice->boxes())
            for (size_t i = sources.size(); i-- > 0;)
                if (sources[i].sourceid() == boxed.sourceid()) {
                    // For plain ids 5, 7, 5 and one boxed 5, the list becomes 5, 7; with two boxed
                    // 5s just 7 is left. The break is needed because erasing shifts the elements
                    // behind i.
                    sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
    }
    p->SetTeamBattleReward(sources, Model::TeamBattleProxy::WordBossRewards);
}

void TeamBattleController::BattleRestartReal() {
    if (!_hasBattleRestartProtocolCache || !_battleRestartProtocolCache)
        return;
    // Cleared before the model check, so a notice is applied at most once and is dropped if there
    // is no model. The notice itself stays stored.
    _hasBattleRestartProtocolCache = false;
    Model::TeamBattleProxy* p = Proxy();
    if (!p)
        return;
    // Puts the clock that KeepBattleRestart set into use before the boss data is replaced, so the
    // next boss does not run on the old clock.
    p->SetTempTime();
    p->ResetBattleData(_battleRestartProtocolCache->team());
    p->RemoveHeroHpBar();
    if (_battleRestartProtocolCache->attackcount() == 0)
        p->ShowUnableToGetRewards();
}

}  // namespace Zel::TeamBattle::Controller
