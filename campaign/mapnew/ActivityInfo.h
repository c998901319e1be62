#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>

#include "campaign/mapnew/ActivityData.h"
#include "campaign/mapnew/MapInfo.h"

namespace Zel::Protocol {
class ClientInstanceEvaluation;
}

namespace Zel::MapNew::Model {

// One activity or god-challenge chapter: its stages (created locked, in row order) and today's entries.
class ActivityInfo {
public:
    using MapInfoPtr = std::shared_ptr<MapInfo>;

    explicit ActivityInfo(std::shared_ptr<const ActivityData> row);

    MapInfoPtr GetMapInfo(const MapData& mapData);
    MapInfoPtr GetMapInfoByIndex(int32_t index) const;
    int32_t GetMapCount() const { return data ? data->GetMapCount() : 0; }
    bool IsChallengeInfo() const { return data && data->IsChallengeInfo(); }
    uint32_t ChapterId() const { return data ? data->festivityID : 0; }

    void RefreshMapInfo(const Protocol::ClientInstanceEvaluation& record, MapInfo& mapInfo);
    void RefreshInfo(const Protocol::ClientInstanceEvaluation& record, const MapData& mapData);
    // The level lock of every stage, and for a god-challenge chapter its required heroes.
    void FixMapLock(uint32_t playerLevel);

    const tsl::ordered_map<uint32_t, MapInfoPtr>& Maps() const { return _chapterMaps; }

    std::shared_ptr<const ActivityData> data;
    uint32_t m_uiChallengeTimes = 0;

private:
    tsl::ordered_map<uint32_t, MapInfoPtr> _chapterMaps;
};

}  // namespace Zel::MapNew::Model
