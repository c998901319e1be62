#include "battle/team/TeamBattleProxy.h"

#include <algorithm>
#include <cctype>

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "ui/component/GameResUtil.h"

using GameBase::MDebug;
using GameBase::Language::Language;

namespace Zel::TeamBattle::Model {

thread_local TeamBattleProxy* TeamBattleProxy::instance = nullptr;

TeamBattleRoomInfo::TeamBattleRoomInfo(const Protocol::ClientRaidTeamArmy& army)
    : index(army.index()),
      playerCount(static_cast<uint32_t>(army.player_size())),
      leaderId(army.leaderid()),
      bossHp(army.maxhealth()),
      needTime(army.needtime()),
      monsterId(army.monsterindex()),
      count(army.count()),
      status(army.status()) {}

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

bool TeamBattleProxy::AddMemberToRoom(uint64_t charId, const TeamBattlePlayerInfo& info) {
    if (_teamMemberDic.contains(charId))
        RemoveMemberFromRoom(charId);
    _teamMemberDic[charId] = info;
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
    removeTeamBattlePlayerInfoHandler.Invoke(charId);
    return true;
}

bool TeamBattleProxy::TeamCancel() {
    disposeTeamBattleHandler.Invoke();
    myTeamRoomInfo.reset();
    _teamMemberDic.clear();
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
