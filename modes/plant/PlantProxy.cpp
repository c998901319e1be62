/*
 * Holds the farm's data and serves it to the views: protocol records become grounds and wells,
 * while seeds and notices are stored by key. Grounds and wells exist twice, and isMyPlant picks
 * the copy that Side and WellSide return, so it has to be right before RefreshPlant, RefreshWell
 * or the getters run; RefreshFarmInfo bypasses it and writes to the own farm. The seed and notice
 * maps exist from Awake on, and Need turns earlier access into an exception. The lists for display
 * are sorted copies that share their objects with the maps.
 */
#include "modes/plant/PlantProxy.h"

#include <stdexcept>

#include "engine/ui/UISort.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "modes/plant/PlantUtil.h"
#include "protocol/proto/territory.pb.h"

namespace Zel::Plant::Model {

using GameBase::MDebug;

thread_local PlantProxy* PlantProxy::instance = nullptr;

namespace {
// Tells a map that was not created yet from one that is merely empty: the first throws with the
// caller's text, the second is returned as it is.
template <class Map>
Map& Need(std::optional<Map>& map, const char* text) {
    if (!map)
        throw std::runtime_error(text);
    return *map;
}
template <class Map>
const Map& Need(const std::optional<Map>& map, const char* text) {
    if (!map)
        throw std::runtime_error(text);
    return *map;
}
// Ids that differ only above the low 32 bits share a key: 0x100000005 and 5 both give 5.
// InitAllNotices then keeps the later notice, AddNotice the one already stored.
uint32_t Key(uint64_t noticeId) {
    return static_cast<uint32_t>(noticeId & 0xFFFFFFFFu);
}
}  // namespace

void PlantProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "PlantProxy must be singleton");
    m_dictSeedInfo.emplace();
    m_dictNoticeInfo.emplace();
}

void PlantProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// Created on the first read, so a caller has a usable well before RefreshWell has delivered a
// record; a later record overwrites it.
WellInfo& PlantProxy::MyWeelInfo() {
    std::optional<WellInfo>& well = WellSide();
    if (!well) {
        well.emplace(1u);
        well->curExp = 0;
        well->curLV = 1;
        well->curWater = Game::GameData::GetGameData().waterMax;
    }
    return *well;
}

PlantProxy::Grounds& PlantProxy::FarmInfos() {
    if (Side().empty())
        RefreshPlant({});
    return Side();
}

void PlantProxy::FarmInfos(Grounds grounds) {
    Side() = std::move(grounds);
}

std::shared_ptr<FarmInfo> PlantProxy::GetFarmInfo(uint32_t groundId) {
    Grounds& grounds = FarmInfos();
    auto it = grounds.find(groundId);
    return it == grounds.end() ? nullptr : it->second;
}

// Puts new FarmInfo objects in place of the old ones, so a pointer taken earlier from GetFarmInfo
// keeps the old record. RefreshFarmInfo instead updates the object in place, and its holders see
// the change.
void PlantProxy::RefreshPlant(const std::vector<Protocol::GroundInfo>& grounds) {
    Side() = Build(grounds);
}

PlantProxy::Grounds PlantProxy::Build(const std::vector<Protocol::GroundInfo>& grounds) {
    Grounds map;
    for (const Protocol::GroundInfo& ground : grounds) {
        auto info = std::make_shared<FarmInfo>(ground.groundid());
        info->SetData(ground);
        // A ground sent twice: the later record wins, in the place of the first.
        map[ground.groundid()] = std::move(info);
    }
    // The gaps are filled after the sent grounds: records for 1003 and 1001 give the order 1003,
    // 1001, 1002, 1004 and on to 1009. The result is never empty, which lets FarmInfos take an
    // empty map as one not filled yet.
    for (uint32_t id = FirstGround; id <= LastGround; ++id)
        if (map.find(id) == map.end())
            map.emplace(id, std::make_shared<FarmInfo>(id));
    return map;
}

void PlantProxy::RefreshFarmInfo(const Protocol::GroundInfo& ground) {
    // The own farm always has its nine grounds, also before the first farm notice.
    if (_farmInfos.empty())
        _farmInfos = Build({});
    auto it = _farmInfos.find(ground.groundid());
    if (it != _farmInfos.end())
        it.value()->SetData(ground);
}

void PlantProxy::RefreshFarmsInfo(const std::vector<Protocol::GroundInfo>& grounds) {
    for (const Protocol::GroundInfo& ground : grounds) RefreshFarmInfo(ground);
}

void PlantProxy::RefreshWell(const Protocol::FarmWell& record) {
    WellInfo well(record.level());
    well.curExp = record.exp();
    well.curLV = record.level();
    well.curWater = record.water();
    WellSide() = std::move(well);
}

PlantProxy::SeedPtr PlantProxy::GetSeedInfo(uint32_t itemCfgId) const {
    const auto& seeds = Need(m_dictSeedInfo, "PlantProxy's item info dict is null.");
    auto it = seeds.find(itemCfgId);
    return it == seeds.end() ? nullptr : it->second;
}

// Replaces the whole stock. For a repeated seed the first entry stays, because emplace does not
// overwrite.
void PlantProxy::InitAllSeeds(const std::vector<SeedsInfo>& list) {
    auto& seeds = Need(m_dictSeedInfo, "PlantProxy's item dict is null.");
    seeds.clear();
    for (const SeedsInfo& seed : list) {
        if (!seed.data) {
            MDebug::LogWarning("farm: seed " + std::to_string(seed.SeedId()) + " has no row; not kept");
            continue;
        }
        seeds.emplace(seed.data->seedID, std::make_shared<SeedsInfo>(seed));
    }
}

// The count in an entry is the new total, not an increment: a stock of 5 and an entry with 3 leave
// 3.
void PlantProxy::AddSeed(const std::vector<SeedsInfo>& list) {
    auto& seeds = Need(m_dictSeedInfo, "PlantProxy's item dict is null.");
    for (const SeedsInfo& seed : list) {
        auto it = seeds.find(seed.SeedId());
        if (it != seeds.end())
            it.value()->m_seedCount = seed.m_seedCount;
        else
            seeds.emplace(seed.SeedId(), std::make_shared<SeedsInfo>(seed));
    }
}

void PlantProxy::RemoveSeed(const std::vector<SeedsInfo>& list) {
    auto& seeds = Need(m_dictSeedInfo, "PlantProxy's item dict is null.");
    for (const SeedsInfo& seed : list) {
        auto it = seeds.find(seed.SeedId());
        if (it == seeds.end())
            continue;
        // The entry carries what is left, not what was taken. It is written before the erase, so a
        // holder of the pointer also sees the 0 of a used-up seed.
        it.value()->m_seedCount = seed.m_seedCount;
        if (seed.m_seedCount == 0)
            seeds.erase(it);
    }
}

std::vector<PlantProxy::SeedPtr> PlantProxy::GetSeedInfoList() const {
    const auto& seeds = Need(m_dictSeedInfo, "PlantProxy's item dict is null.");
    std::vector<SeedPtr> list;
    list.reserve(seeds.size());
    for (const auto& [id, seed] : seeds) list.push_back(seed);
    Engine::UIStableSort(list, PlantUtil::CompareSeedInfo);
    return list;
}

void PlantProxy::InitAllNotices(const std::vector<NoticeInfo>& list) {
    auto& notices = Need(m_dictNoticeInfo, "PlantProxy's item dict is null.");
    notices.clear();
    for (const NoticeInfo& notice : list)
        notices[Key(notice.noticeId())] = std::make_shared<NoticeInfo>(notice);
}

// Swaps in a new object under the same key; a holder of the old pointer keeps the old state until
// it fetches the notice again. A notice that is not in the map is ignored, not added.
void PlantProxy::RefreshNotice(const NoticeInfo& notice) {
    auto& notices = Need(m_dictNoticeInfo, "PlantProxy's item dict is null.");
    auto it = notices.find(Key(notice.noticeId()));
    if (it != notices.end())
        it.value() = std::make_shared<NoticeInfo>(notice);
}

void PlantProxy::AddNotice(const NoticeInfo& notice) {
    auto& notices = Need(m_dictNoticeInfo, "PlantProxy's mail dict is null.");
    notices.emplace(Key(notice.noticeId()), std::make_shared<NoticeInfo>(notice));
}

std::vector<PlantProxy::NoticePtr> PlantProxy::GetNoticeInfoList() const {
    const auto& notices = Need(m_dictNoticeInfo, "PlantProxy's mail dict is null.");
    std::vector<NoticePtr> list;
    list.reserve(notices.size());
    for (const auto& [id, notice] : notices) list.push_back(notice);
    Engine::UIStableSort(list, PlantUtil::CompareNoticeInfo);
    return list;
}

PlantProxy::NoticePtr PlantProxy::GetNoticeInfo(uint64_t noticeID) const {
    const auto& notices = Need(m_dictNoticeInfo, "PlantProxy's mail info dict is null.");
    auto it = notices.find(Key(noticeID));
    return it == notices.end() ? nullptr : it->second;
}

}  // namespace Zel::Plant::Model
