/*
 * Turns ids and server records into the farm's model objects. The constructors that take an id or
 * level look up the matching config row, which may be null, while SetData and NoticeInfo copy
 * fields out of protocol messages.
 */
#include "modes/plant/PlantInfo.h"

#include "protocol/proto/territory.pb.h"

namespace Zel::Plant::Model {

FarmInfo::FarmInfo(uint32_t id) : data(FarmData::GetFarmData(id)), groundId(id) {}

void FarmInfo::SetData(const Protocol::GroundInfo& ground) {
    groundId = ground.groundid();
    isReclaimed = ground.isreclaimed();
    if (ground.has_seed()) {
        seedId = ground.seed().seedid();
        plantTime = ground.seed().planttime();
    } else {
        // A seedId of 0 marks the ground as empty.
        seedId = 0;
    }
}

std::optional<Game::GameResData> FarmInfo::GetUnlockCost() const {
    if (!data || data->unlockCost.empty())
        return std::nullopt;
    const Game::GameResData& first = data->unlockCost.front();
    // Only the type, sub id and count are passed on.
    return Game::GameResData(first.eGameResType, first.subId, first.count);
}

WellInfo::WellInfo(uint32_t level) : data(WellData::GetWellData(level)) {}

// The id is stored beside the row so that SeedId still answers when the table has no such seed.
SeedsInfo::SeedsInfo(uint32_t seedId, uint32_t count)
    : m_seedCount(count), data(SeedData::GetSeedData(seedId)), m_seedId(seedId) {}

NoticeInfo::NoticeInfo(const Protocol::FarmNoticeInfo& record)
    : _noticeId(record.id()),
      _noticeTime(record.time()),
      _charID(record.charid()),
      _charName(record.charname()),
      _noticeType(static_cast<Game::ENoticeType>(record.type())),
      _thinkType(static_cast<Game::EThinkType>(record.status())) {}

}  // namespace Zel::Plant::Model
