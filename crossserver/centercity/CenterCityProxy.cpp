/*
 * Holds the client's state of the city war and answers what the screens ask about it. Server data
 * enters through the setters, which rebuild, replace or extend the stored state; several of them
 * then raise an event or open a view. My city is the same shared object as its entry in the city
 * map, and the guild count of its tab has to change along with it. SetCenterCityInfo lays down the
 * table's cities first, and single-city updates then replace entries in that map.
 */
#include "crossserver/centercity/CenterCityProxy.h"

#include <algorithm>
#include <cmath>

#include "engine/SafeSort.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "ui/UIMgr.h"

namespace Zel::CenterCity::Model {

using GameBase::MDebug;

// Each thread has its own pointer, so Instance() finds the proxy on the thread where it was set.
thread_local CenterCityProxy* CenterCityProxy::instance = nullptr;

void CenterCityProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "CenterCityProxy must be singleton");
}

void CenterCityProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

uint64_t CenterCityProxy::MyCharId() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    return me ? me->charId : 0;
}

// A guild id of 0 becomes NoGuild, so a player without a guild does not match a master whose
// guildid is 0.
uint32_t CenterCityProxy::MyGuildId() {
    const Guild::Model::GuildProxy* guilds = Guild::Model::GuildProxy::Instance();
    const auto* mine = guilds ? guilds->MyGuildInfo().get() : nullptr;
    return mine && mine->id != 0 ? mine->id : NoGuild;
}

void CenterCityProxy::SetCenterCityInfo(
    const google::protobuf::RepeatedPtrField<Protocol::CenterCity>& list) {
    m_cities.clear();
    m_guildNum.clear();
    m_myCity = nullptr;
    // Each city of the table starts empty, so a city the message leaves out counts as unheld.
    // m_maxTab only grows here.
    for (const auto& [id, row] : CenterCityData::GetCenterCityDataDic()) {
        m_cities[id] = std::make_shared<CenterCityInfo>(id, nullptr);
        m_maxTab = std::max(m_maxTab, row->CityTab);
    }
    const uint64_t me = MyCharId();
    const uint32_t guild = MyGuildId();
    for (const Protocol::CenterCity& c : list) {
        auto info = std::make_shared<CenterCityInfo>(c.cityid(), c.has_master() ? &c.master() : nullptr);
        m_cities[c.cityid()] = info;
        const Protocol::CenterCityMaster* master = info->Master();
        if (!master)
            continue;
        if (master->charid() == me)
            m_myCity = info;
        if (master->guildid() == guild)
            ++m_guildNum[info->Tab()];
    }
}

// An entry that reaches 0 is erased, because the guild screens treat a present tab as one with
// cities and an empty map as none.
void CenterCityProxy::Uncount(uint32_t tab) {
    if (MyGuildId() == NoGuild)
        return;
    auto it = m_guildNum.find(tab);
    if (it == m_guildNum.end())
        return;
    if (--it->second == 0)
        m_guildNum.erase(it);
}

void CenterCityProxy::RefreshCenterCityInfo(const Protocol::CenterCity& city) {
    if (city.cityid() == 0)
        return;
    // A new object replaces the old one, so a view still holding the old pointer keeps its old
    // data until the event below hands it this one.
    auto info = std::make_shared<CenterCityInfo>(city.cityid(), city.has_master() ? &city.master() : nullptr);
    m_cities[city.cityid()] = info;
    const Protocol::CenterCityMaster* master = info->Master();
    if (master && master->charid() == MyCharId()) {
        m_myCity = info;
        if (master->guildid() == MyGuildId()) {
            auto it = m_guildNum.find(info->Tab());
            // The flag marks a city that passed from one guild member to another: its tab already
            // counts it, so the number stays.
            if (it == m_guildNum.end())
                m_guildNum[info->Tab()] = 1;
            else if (!IsAttackSameGuildMember)
                ++it->second;
        }
    } else if (m_myCity && !master && m_myCity->CityId() == info->CityId()) {
        m_myCity = nullptr;
        Uncount(info->Tab());
    }
    // Raised after the map, my city and the counts are updated, because listeners read them back
    // from the proxy. The flag is cleared afterwards and so serves one refresh.
    RefreshCenterCityViewHandler.Invoke(info);
    IsAttackSameGuildMember = false;
}

void CenterCityProxy::CleanMyCenterCity() {
    if (!m_myCity)
        return;
    // The id is taken from my city before that pointer is dropped; the tab is then read from the
    // replacement.
    auto empty = std::make_shared<CenterCityInfo>(m_myCity->CityId(), nullptr);
    m_cities[empty->CityId()] = empty;
    m_myCity = nullptr;
    Uncount(empty->Tab());
    RefreshCenterCityViewHandler.Invoke(empty);
}

void CenterCityProxy::RefreshHoldTotleTime(uint32_t totalTime) {
    if (!m_myCity)
        return;
    // Changed in place: the city map and any view holding this city see the new total through the
    // same object.
    if (Protocol::CenterCityMaster* master = m_myCity->MutableMaster())
        master->mutable_hold_info()->set_totaltime(totalTime);
    RefreshCenterCityDetailViewHandler.Invoke();
    RefreshCenterCityViewHandler.Invoke(m_myCity);
}

void CenterCityProxy::RefreshCenterCityBattleInfo(
    const google::protobuf::RepeatedPtrField<Protocol::CityMasterChange>& list) {
    for (const Protocol::CityMasterChange& c : list) {
        m_log.emplace_back(c);
        // The whole 64-bit id: the next request asks for records after it.
        m_maxRecordId = std::max(m_maxRecordId, c.recordid());
    }
}

void CenterCityProxy::SetEnemyPlayerInfo(const google::protobuf::RepeatedPtrField<Protocol::CityEnemy>& list,
                                         bool all) {
    std::vector<CityEnemyInfo> enemies;
    enemies.reserve(static_cast<size_t>(list.size()));
    for (const Protocol::CityEnemy& e : list) enemies.emplace_back(e);
    // Highest Times first, for both lists.
    Engine::SafeSort(enemies,
                     [](const CityEnemyInfo& a, const CityEnemyInfo& b) { return a.Times > b.Times; });
    if (all) {
        m_allEnemies = std::move(enemies);
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->Open(EnemyViewPath);
    } else {
        m_searchEnemies = std::move(enemies);
        SetSearchEnemyListViewHandler.Invoke();
    }
}

// The map iterates in insertion order, and replacing a value keeps its place, so cities come out
// in the order SetCenterCityInfo first added them.
std::vector<CityPtr> CenterCityProxy::GetCenterCitysByTab(uint32_t tab) const {
    std::vector<CityPtr> cities;
    for (const auto& [id, info] : m_cities)
        if (info->Data() && info->Data()->CityTab == tab)
            cities.push_back(info);
    return cities;
}

uint32_t CenterCityProxy::GetNullCenterCityByStarLV(uint32_t star) const {
    if (m_maxTab == 0)
        return 1;
    for (uint32_t page = 1; page <= m_maxTab; ++page)
        for (const CityPtr& city : GetCenterCitysByTab(page)) {
            uint32_t level = 0;
            const CenterCityData& row = *city->Data();
            if (!CheckLimit(row.restrictDicMax, true, level) || !CheckLimit(row.restrictDicMin, false, level))
                continue;
            if (row.StarLV == star && !city->Master())
                return page;
        }
    return 1;
}

// Both bounds are inclusive: with a maximum of 50, level 50 passes, while 51 fails and sets
// `level` to 50. A missing entry passes.
bool CenterCityProxy::CheckLimit(const Limits& limits, bool isMax, uint32_t& level) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t mine = game ? game->GetBaseRes(Game::EBaseResType::Level) : 0;
    level = 0;
    auto it = limits.find(1);
    if (it == limits.end())
        return true;
    if (isMax ? mine > it->second : mine < it->second) {
        level = it->second;
        return false;
    }
    return true;
}

uint32_t CenterCityProxy::GetCitybattleProportion(uint64_t masterPower) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    const Game::GameData& gd = Game::GameData::GetGameData();
    return Proportion(masterPower, me ? me->PlayerEffect : 0, gd.Citybattleproportion, gd.Cumulativeresource);
}

// Finds the band [bounds[i], bounds[i+1]) holding the power ratio in percent; the last band is
// open-ended. With bounds 0, 80, 120 and values 50, 40, 30, powers 150 against 100 give ratio 150
// and so 30. The bounds must ascend. A ratio below the first bound, or a band without a value,
// gives 1.
uint32_t CenterCityProxy::Proportion(uint64_t masterPower, uint64_t myPower,
                                     const std::vector<uint32_t>& bounds,
                                     const std::vector<uint32_t>& values) {
    if (myPower == 0) {
        MDebug::LogWarning("city war: share asked while my power is 0");
        return 1;
    }
    // masterPower * 100 / myPower without wrapping the product.
    const uint64_t whole = masterPower / myPower, rest = masterPower % myPower;
    const double r =
        static_cast<double>(whole) * 100.0 + static_cast<double>(rest) * 100.0 / static_cast<double>(myPower);
    const float ratio = static_cast<float>(std::floor(r));
    for (size_t i = 0; i < bounds.size(); ++i) {
        if (ratio < static_cast<float>(bounds[i]))
            continue;
        if (i + 1 == bounds.size() || ratio < static_cast<float>(bounds[i + 1]))
            return i < values.size() ? values[i] : 1;
    }
    return 1;
}

// A count of 20 with a 10 percent bonus gives 22.
float CenterCityProxy::HarvestRate(uint32_t count, uint32_t bonusPercent) {
    const float c = static_cast<float>(count);
    return bonusPercent == 0 ? c : c + static_cast<float>(bonusPercent) * c / 100.0f;
}

// The rate is per 600 seconds: 20 over 900 seconds gives 30. A hold that has not begun yet gives
// 0, and fractions are cut off.
int32_t CenterCityProxy::Gathered(float rate, int64_t now, int64_t holdBegin) {
    const int64_t held = now - holdBegin;
    if (held <= 0)
        return 0;
    const float got = rate * static_cast<float>(held) / 600.0f;
    // Capped before the cast, since converting a float beyond the int32_t range is undefined.
    return got >= 2147483647.0f ? 2147483647 : static_cast<int32_t>(got);
}

// Multiplies first and rounds down: 30 percent of 155 is 46.
int64_t CenterCityProxy::Takeable(int64_t gathered, uint32_t percent) {
    return gathered * static_cast<int64_t>(percent) / 100;
}

// Whole days are dropped, except that exactly 86400 seconds gives 24: 90000 seconds gives 1.
uint32_t CenterCityProxy::HourCount(uint64_t seconds) {
    if (seconds == 86400)
        return 24;
    return static_cast<uint32_t>((seconds % 86400) / 3600);
}

}  // namespace Zel::CenterCity::Model
