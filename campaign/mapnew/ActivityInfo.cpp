/*
 * Builds the stage objects of one activity chapter from its row, copies protocol records into them
 * and works out which are locked. The stage map is shared by these steps, so a record for a stage
 * outside the row adds an entry that later lock passes visit too. FixMapLock overwrites a lock
 * flag that a record has cleared, so it has to run after the records for its result to stand.
 */
#include "campaign/mapnew/ActivityInfo.h"

#include "framework/lang/Language.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "protocol/proto/shared_records.pb.h"

namespace Zel::MapNew::Model {

using GameBase::Language::Language;

ActivityInfo::ActivityInfo(std::shared_ptr<const ActivityData> row) : data(std::move(row)) {
    if (!data || !data->_getMapIDArr)
        return;
    // The map keeps the row's order, and a repeated id keeps its first object: 5, 7, 5 gives two
    // stages.
    for (uint32_t id : *data->_getMapIDArr)
        if (!_chapterMaps.contains(id))
            _chapterMaps.insert({id, std::make_shared<MapInfo>(id)});
}

ActivityInfo::MapInfoPtr ActivityInfo::GetMapInfo(const MapData& mapData) {
    auto it = _chapterMaps.find(mapData.mapID);
    if (it != _chapterMaps.end())
        return it->second;
    auto info = std::make_shared<MapInfo>(mapData.mapID);
    // A stage without a row gets a copy of the caller's, since FixMapLock skips stages that have
    // none.
    if (!info->data)
        info->data = std::make_shared<MapData>(mapData);
    _chapterMaps.insert({mapData.mapID, info});
    return info;
}

ActivityInfo::MapInfoPtr ActivityInfo::GetMapInfoByIndex(int32_t index) const {
    if (!data)
        return nullptr;
    // The position is resolved through the row, not the map, because GetMapInfo can append stages
    // that the row does not list.
    const uint32_t id = data->GetMapID(index);
    auto it = _chapterMaps.find(id);
    return it == _chapterMaps.end() ? nullptr : it->second;
}

void ActivityInfo::RefreshMapInfo(const Protocol::ClientInstanceEvaluation& record, MapInfo& mapInfo) {
    mapInfo.m_uiStar = record.evaluation();
    mapInfo.m_uiResetTimes = record.resettimes();
    mapInfo.m_uiChallengeTimes = record.challengetimes();
    // Stars can only open a stage here; a record with zero stars leaves the lock as it was.
    if (mapInfo.m_uiStar != 0)
        mapInfo.m_bLock = false;
}

void ActivityInfo::RefreshInfo(const Protocol::ClientInstanceEvaluation& record, const MapData& mapData) {
    RefreshMapInfo(record, *GetMapInfo(mapData));
}

void ActivityInfo::FixMapLock(uint32_t playerLevel) {
    for (auto& [id, info] : _chapterMaps) {
        info->m_sLockReason.clear();
        if (!info->data)
            continue;
        // With enterPlayerLv 30, level 29 locks the stage and level 30 opens it.
        if (playerLevel < info->data->enterPlayerLv) {
            info->m_bLock = true;
            info->m_sLockReason = Language::GetLanguageById(10170004, info->data->enterPlayerLv);
        } else {
            info->m_bLock = false;
        }
        if (!IsChallengeInfo())
            continue;
        const int32_t position = data->GetMapIdx(id);
        const uint32_t heroId = data->GetRequiredHeroId(position);
        if (heroId == 0)
            continue;
        auto heroRow = Hero::Model::HeroData::GetHeroData(heroId);
        const std::string name = heroRow ? heroRow->NameWithColor() : std::to_string(heroId);
        Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance;
        auto hero = heroes ? heroes->GetHeroByDataID(heroId) : nullptr;
        if (!hero) {
            // The hero test comes after the level test and replaces its reason, so when both fail
            // the player reads about the hero. A missing hero proxy counts as not owning the hero.
            info->m_bLock = true;
            info->m_sLockReason = Language::GetLanguageById(10171006, name);
        } else if (const uint32_t need = data->GetRequiredHeroStrengthenLv(position);
                   hero->StrengthenLevel() < need) {
            info->m_bLock = true;
            info->m_sLockReason = Language::GetLanguageById(10171005, name, need);
        }
    }
}

}  // namespace Zel::MapNew::Model
