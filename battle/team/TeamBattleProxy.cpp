#include "battle/team/TeamBattleProxy.h"

#include <algorithm>
#include <cctype>

#include "battle/team/TeamBattleData.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/FunctionData.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "ui/component/GameResUtil.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::TeamBattle::Model {

thread_local TeamBattleProxy* TeamBattleProxy::instance = nullptr;

TeamBattleRoomInfo::TeamBattleRoomInfo(const Protocol::ClientRaidTeamArmy& army, uint64_t me)
    : index(army.index()),
      playerCount(static_cast<uint32_t>(army.player_size())),
      friendList(army.player().begin(), army.player().end()),
      leaderId(army.leaderid()),
      bossHp(army.maxhealth()),
      needTime(army.needtime()),
      monsterId(army.monsterindex()),
      count(army.count()),
      status(army.status()) {
    for (const auto& p : army.player()) {
        effctList.push_back(p.effect());
        if (p.charid() == leaderId)
            leaderName = p.charname();
    }
    for (const auto& p : army.applyplayer())
        if (p.charid() == me)
            appleType = ApplyType::Waiting;
}

std::optional<TeamBattlePlayerInfo> TeamBattlePlayerInfo::From(const Protocol::ClientRaidTeamInfo& record) {
    if (record.hero_size() == 0) {
        MDebug::LogWarning("raid player " + std::to_string(record.charid()) + " without a hero refused");
        return std::nullopt;
    }
    TeamBattlePlayerInfo info;
    info.crti = record;
    info.crthi = record.hero(0);
    return info;
}

void TeamBattleProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "TeamBattleProxy must be singleton");
}

void TeamBattleProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

int64_t TeamBattleProxy::NowTicks() const {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicks100NS() : 0;
}

uint64_t TeamBattleProxy::MyId() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    return game && game->playerInfo() ? game->playerInfo()->charId : 0;
}

bool TeamBattleProxy::AddRoomToDic(
    const google::protobuf::RepeatedPtrField<Protocol::ClientRaidTeamArmy>& armies) {
    _teamRoomDic.clear();
    const uint64_t me = MyId();
    for (const auto& army : armies) {
        // A later room of the same leader replaces the earlier one.
        _teamRoomDic.erase(army.leaderid());
        _teamRoomDic.emplace(army.leaderid(), TeamBattleRoomInfo(army, me));
    }
    _requestQueue.clear();
    addRoomListHandler.Invoke(_teamRoomDic);
    return true;
}

void TeamBattleProxy::SetRoomHandler(const Protocol::ClientRaidTeamArmy& army) {
    _teamRoomDic.erase(army.leaderid());
    auto it = _teamRoomDic.emplace(army.leaderid(), TeamBattleRoomInfo(army, MyId())).first;
    updateRoomHandler.Invoke(it->second);
}

void TeamBattleProxy::SetMyTeamRoomInfo(const Protocol::ClientRaidTeamArmy& army) {
    myTeamRoomInfo.emplace(army, MyId());
}

void TeamBattleProxy::AddNewRequests(const Protocol::ClientRaidTeamArmy& army) {
    for (const auto& applicant : army.applyplayer())
        if (auto info = TeamBattlePlayerInfo::From(applicant))
            _requestQueue.push_back(std::move(*info));
    addRequestHanler.Invoke();
}

std::optional<TeamBattlePlayerInfo> TeamBattleProxy::GetNextRequest() {
    if (_teamMemberDic.size() >= GetTotalCount() || _requestQueue.empty())
        return std::nullopt;
    TeamBattlePlayerInfo next = std::move(_requestQueue.front());
    _requestQueue.pop_front();
    return next;
}

void TeamBattleProxy::SetBattleStartNT(uint32_t seconds) {
    _battleStartNT = seconds;
    Game::GameProxy* game = Game::GameProxy::Instance();
    _battleStartST = game ? game->ServerTimeTicksSEC() : 0;
    battleTimerStartHandler.Invoke();
}

uint32_t TeamBattleProxy::GetBattleStartNT() const {
    Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    const int64_t left = static_cast<int64_t>(_battleStartNT) + _battleStartST - now;
    return left < 1 ? 0 : static_cast<uint32_t>(left);
}

bool TeamBattleProxy::ImLeader() const {
    return myTeamRoomInfo && myTeamRoomInfo->leaderId == MyId();
}

uint32_t TeamBattleProxy::GetOpenLevel() {
    auto row = Game::FunctionData::GetFunctionData(static_cast<uint32_t>(Game::FunctionType::TeamBattle));
    return row ? row->playerLevel : 0;
}

uint64_t TeamBattleProxy::GetFightingCacpcity(const std::vector<uint64_t>& powers) {
    if (powers.empty())
        return 0;
    uint64_t sum = 0;
    for (uint64_t p : powers) sum += p;
    return sum / powers.size();
}

uint32_t TeamBattleProxy::GetTotalCount() const {
    auto row = TeamBattleData::GetTeamBattleDataByid(_roomId);
    return row ? row->team : 0;
}

bool TeamBattleProxy::AddMemberToRoom(uint64_t charId, const TeamBattlePlayerInfo& info) {
    if (_teamMemberDic.contains(charId))
        RemoveMemberFromRoom(charId);
    _teamMemberDic[charId] = info;
    addMemberHandler.Invoke(info);
    addTeamBattlePlayerInfoHandler.Invoke(info);
    addTeamChatHandler.Invoke(Language::GetLanguageById(WordMemberJoined, info.crti.charname()), false);
    return true;
}

bool TeamBattleProxy::RemoveMemberFromRoom(uint64_t charId) {
    auto it = _teamMemberDic.find(charId);
    if (it == _teamMemberDic.end())
        return false;
    addTeamChatHandler.Invoke(Language::GetLanguageById(WordMemberLeft, it->second.crti.charname()), false);
    _teamMemberDic.erase(it);
    removeMemberHandler.Invoke(charId);
    removeTeamBattlePlayerInfoHandler.Invoke(charId);
    return true;
}

bool TeamBattleProxy::TeamCancel() {
    disposeTeamBattleHandler.Invoke();
    disposeRoomHandler.Invoke();
    myTeamRoomInfo.reset();
    _teamMemberDic.clear();
    _requestQueue.clear();
    return true;
}

bool TeamBattleProxy::SetKillBossNT(const Protocol::ClientRaidTeamArmy& army, bool withServerOffset) {
    _killBossNT = static_cast<int64_t>(army.needtime()) * TicksPerSecond;
    _serverInterval =
        withServerOffset
            ? NowTicks() + (static_cast<int64_t>(army.needtime()) - static_cast<int64_t>(army.endtime())) *
                               TicksPerSecond
            : 0;
    _getBossHpST = NowTicks();
    return true;
}

bool TeamBattleProxy::SetTempTime() {
    _tempGetBossHpST = _getBossHpST;
    _tempKillBossNT = _killBossNT;
    _tempServerInterval = _serverInterval;
    return true;
}

float TeamBattleProxy::GetBossHpScale() const {
    if (!_showHpBar)
        return 1.0f;
    if (_tempKillBossNT == 0)
        return 0.0f;
    const int64_t left = _tempGetBossHpST + _tempKillBossNT - _tempServerInterval - NowTicks();
    if (left <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(left) / static_cast<double>(_tempKillBossNT));
}

void TeamBattleProxy::ResetKillBossNeedTime() {
    const int64_t now = NowTicks();
    _killBossNT = std::max<int64_t>(1, _getBossHpST + _killBossNT - _serverInterval - now);
    _getBossHpST = now;
}

bool TeamBattleProxy::AddHeroHpBar() {
    _showHpBar = true;
    ResetKillBossNeedTime();
    return true;
}

bool TeamBattleProxy::RemoveHeroHpBar() {
    _showHpBar = false;
    removeHeroHpBarHandler.Invoke();
    return true;
}

bool TeamBattleProxy::ResetBattleData(const Protocol::ClientRaidTeamArmy& army) {
    changeTeamBattleMonsterHandler.Invoke(army.monsterindex(), army.maxhealth(), army.needtime(),
                                          static_cast<uint16_t>(army.count()));
    return true;
}

bool TeamBattleProxy::AddRewardToList(std::vector<Protocol::ClientSource> box) {
    _boxRewardList.push_back(std::move(box));
    return true;
}

bool TeamBattleProxy::SetTeamBattleReward(const std::vector<Protocol::ClientSource>& rewards,
                                          uint32_t wordId) {
    if (rewards.empty())
        return false;
    if (!addTeamChatHandler.Empty()) {
        addTeamChatHandler.Invoke(Language::GetLanguageById(wordId), false);
        addTeamChatHandler.Invoke(GetRewardString(rewards), true);
    }
    AddRewardToDic(rewards);
    return true;
}

std::string TeamBattleProxy::GetRewardString(const std::vector<Protocol::ClientSource>& rewards) {
    std::string out;
    for (const auto& source : rewards) {
        Game::GameResData res = UI::GameResUtil::ConvertGameResDataFromClientSource(source);
        std::string hex = UI::GameResUtil::GetGameResColor(res).ToHex();
        std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
        out +=
            "[" + hex + "]" + UI::GameResUtil::GetGameResName(res) + "x" + std::to_string(res.count) + "[-],";
    }
    return out;
}

void TeamBattleProxy::AddRewardToDic(const std::vector<Protocol::ClientSource>& rewards) {
    for (const auto& source : rewards) {
        Game::GameResData res = UI::GameResUtil::ConvertGameResDataFromClientSource(source);
        addRewardHandler.Invoke(res);
        auto [it, added] = _rewardDic.try_emplace(RewardKey{res.eGameResType, res.subId}, res);
        if (!added)
            it.value().count += res.count;
    }
}

void TeamBattleProxy::ShowBoxReward() {
    if (_boxRewardList.empty())
        return;
    std::vector<Protocol::ClientSource> box = std::move(_boxRewardList.front());
    _boxRewardList.pop_front();
    SetTeamBattleReward(box, WordBoxRewards);
}

std::optional<std::vector<Game::GameResData>> TeamBattleProxy::GetShowBoxRewardList() const {
    if (_boxRewardList.empty())
        return std::nullopt;
    std::vector<Game::GameResData> out;
    for (const auto& source : _boxRewardList.front())
        out.push_back(UI::GameResUtil::ConvertGameResDataFromClientSource(source));
    return out;
}

void TeamBattleProxy::ShowUnableToGetRewards() {
    if (!addTeamChatHandler.Empty())
        addTeamChatHandler.Invoke(Language::GetLanguageById(WordNoMoreRewards), false);
}

}  // namespace Zel::TeamBattle::Model
