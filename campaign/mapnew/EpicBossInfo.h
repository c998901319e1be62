/*
 * Holds one epic boss as a snapshot: the constructor fills it from the protocol record, and the
 * getters answer from the stored rows without looking them up again.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "battle/MapData.h"
#include "campaign/mapnew/ChapterData.h"

namespace Zel::Protocol {
class EpicBoss;
}

namespace Zel::MapNew::Model {

// An epic boss of a chapter as the server reports it.
class EpicBossInfo {
public:
    explicit EpicBossInfo(const Protocol::EpicBoss& boss);

    bool Defeated() const { return mHasDefeated; }
    // The id getters that read a row return 0 when that row is missing, so callers need no null
    // check of their own.
    uint32_t ChapterId() const { return mChapterData ? mChapterData->chapterID : 0; }
    uint32_t MapId() const { return mMapId; }
    uint32_t BossId() const { return mMapData ? mMapData->bossID : 0; }
    uint32_t BossQuality() const { return mBossQuality; }
    std::string ChapterName() const;
    std::string BossName() const;

    uint32_t mMapId = 0;
    bool mHasDefeated = false;
    std::shared_ptr<const MapData> mMapData;
    std::shared_ptr<const ChapterData> mChapterData;
    uint32_t mBossQuality = 0;
};

}  // namespace Zel::MapNew::Model
