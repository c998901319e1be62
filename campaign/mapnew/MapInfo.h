#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/MapData.h"

namespace Zel::MapNew::Model {

// One stage's player state: stars, today's challenges and resets, the lock and its reason.
class MapInfo {
public:
    MapInfo() = default;
    // A locked record with the stage's row (null when the id is unknown).
    explicit MapInfo(uint32_t mapId) : data(MapData::GetMapData(mapId)) {}
    explicit MapInfo(std::shared_ptr<const MapData> row) : data(std::move(row)) {}

    uint32_t MapId() const { return data ? data->mapID : 0; }
    bool isLock() const { return m_bLock; }
    void isLock(bool v) { m_bLock = v; }
    const std::string& LockReason() const { return m_sLockReason; }
    void LockReason(std::string text) { m_sLockReason = std::move(text); }
    bool IsIsolatedMap() const { return m_isIsolatedMap; }
    void IsIsolatedMap(bool v) { m_isIsolatedMap = v; }

    std::shared_ptr<const MapData> data;
    uint32_t m_uiStar = 0;
    uint32_t m_uiChallengeTimes = 0;
    uint32_t m_uiResetTimes = 0;
    bool m_bLock = true;
    std::string m_sLockReason;
    bool m_isIsolatedMap = false;
};

}  // namespace Zel::MapNew::Model
