/*
 * Keeps the latest country war state and announces changes to it. A setter stores its value first
 * and invokes its event afterwards, so a listener that reads the proxy back during the call
 * already sees the new state. The events run inside the setter call, before it returns. The top
 * scorers, the reward list and the other public fields are written directly and fire nothing by
 * themselves; a replaced reward quest is announced through UpdateRewardStatus.
 */
#include "crossserver/serverwar/ServerWarProxy.h"

#include <algorithm>

#include "guide/task/TaskInfo.h"

namespace Zel::ServerWar::Model {

thread_local ServerWarProxy* ServerWarProxy::instance = nullptr;

void ServerWarProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "ServerWarProxy must be singleton");
}

void ServerWarProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

void ServerWarProxy::IsOpening(bool value) {
    m_isOpening = value;
    updateIsOpening.Invoke();
}

void ServerWarProxy::SetECountry(ECountry value) {
    m_country = value;
    selectedCountryHandler.Invoke(value);
}

void ServerWarProxy::JifenRank(uint32_t value) {
    m_jifenRank = value;
    changeJifenRankHandler.Invoke(value);
}

void ServerWarProxy::ZhengbaRank(uint32_t value) {
    m_zhengbaRank = value;
    changeZhengbaRankHandler.Invoke(value);
}

void ServerWarProxy::Score(uint32_t value) {
    m_score = value;
    changeScoreHandler.Invoke(value);
}

void ServerWarProxy::SortJifenOpponents(PlayerList& list) {
    std::stable_sort(list.begin(), list.end(), [](const Player& a, const Player& b) {
        const auto& x = a.battle_player();
        const auto& y = b.battle_player();
        // Power decides first and the character id breaks ties. Power and id pairs 500/7, 800/1
        // and 500/9 come out as 800/1, 500/9, 500/7.
        if (x.effect64() != y.effect64())
            return x.effect64() > y.effect64();
        return x.charid() > y.charid();
    });
}

void ServerWarProxy::JifenOpponentList(PlayerList list) {
    // Sorted while still a local list, so listeners never meet the server's order.
    SortJifenOpponents(list);
    m_jifenOpponents = std::move(list);
    updateJifenOpponentsHandler.Invoke();
}

void ServerWarProxy::ZhengbaOpponentList(PlayerList list) {
    m_zhengbaOpponents = std::move(list);
    updateZhengbaOpponentsHandler.Invoke();
}

void ServerWarProxy::JifenRankData(
    std::shared_ptr<const Protocol::LOBBY2CLIENT_ServerWarGetScoreRank_Ret> data) {
    m_jifenRankData = std::move(data);
    updateJifenRankDataHandler.Invoke();
}

void ServerWarProxy::ZhengbaRankData(
    std::shared_ptr<const Protocol::LOBBY2CLIENT_ServerWarGetFightRank_Ret> data) {
    m_zhengbaRankData = std::move(data);
    updateZhengbaRankDataHandler.Invoke();
}

void ServerWarProxy::UpdateRewardStatus(const TaskPtr& taskInfo) {
    if (!taskInfo)
        return;
    // Empty slots are skipped, and the search ends at the first quest with the same id. The event
    // therefore fires at most once per call, and not at all for an unlisted quest.
    for (TaskPtr& held : JifenRewardList)
        if (held && held->uiId == taskInfo->uiId) {
            held = taskInfo;
            updateRewardStatusHandler.Invoke(taskInfo);
            return;
        }
}

// Returns the address of the member itself, so a caller can fill or reset it in place. Two checks
// are needed before reading a player: the pointer is null for an unknown country, and the optional
// is empty while no top scorer is known.
std::optional<Player>* ServerWarProxy::TopPlayer(ECountry country) {
    switch (country) {
        case ECountry::Wei:
            return &JifenTopPlayerInfoWei;
        case ECountry::Shu:
            return &JifenTopPlayerInfoShu;
        case ECountry::Wu:
            return &JifenTopPlayerInfoWu;
        case ECountry::QunXiong:
            return &JifenTopPlayerInfoQunxiong;
        default:
            return nullptr;
    }
}

const std::optional<Player>* ServerWarProxy::TopPlayer(ECountry country) const {
    // Casting const away is harmless because the other overload only picks an address and writes
    // nothing; the result becomes pointer-to-const again on return.
    return const_cast<ServerWarProxy*>(this)->TopPlayer(country);
}

}  // namespace Zel::ServerWar::Model
