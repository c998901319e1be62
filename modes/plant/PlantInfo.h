#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/ENoticeType.h"
#include "game/EThinkType.h"
#include "game/GameResData.h"
#include "modes/plant/PlantData.h"

namespace Zel::Protocol {
class GroundInfo;
class FarmNoticeInfo;
}  // namespace Zel::Protocol

namespace Zel::Plant::Model {

// One ground of a farm (not the message record of the same name).
class FarmInfo {
public:
    FarmInfo() = default;
    // A ground with the config row of its id (none when the table has no row).
    explicit FarmInfo(uint32_t groundId);

    // The ground's state of a server record; a record without seed empties the ground and keeps plantTime.
    void SetData(const Protocol::GroundInfo& ground);
    // The first entry of the row's cost; none without a row or a cost entry.
    std::optional<Game::GameResData> GetUnlockCost() const;

    std::shared_ptr<const FarmData> data;
    uint32_t groundId = 0;
    bool isReclaimed = false;
    uint32_t seedId = 0;
    uint32_t plantTime = 0;  // server seconds of the sowing
};

// The well of a farm.
class WellInfo {
public:
    WellInfo() = default;
    explicit WellInfo(uint32_t level);

    std::shared_ptr<const WellData> data;
    uint32_t curExp = 0;
    uint32_t curLV = 0;
    uint32_t curWater = 0;
};

// The player's stock of one seed.
class SeedsInfo {
public:
    SeedsInfo() = default;
    SeedsInfo(uint32_t seedId, uint32_t count);

    uint32_t SeedId() const { return data ? data->seedID : m_seedId; }

    uint32_t m_seedCount = 0;
    std::shared_ptr<const SeedData> data;

private:
    uint32_t m_seedId = 0;
};

// One notice of the player's farm.
class NoticeInfo {
public:
    NoticeInfo() = default;
    explicit NoticeInfo(const Protocol::FarmNoticeInfo& record);

    uint64_t noticeId() const { return _noticeId; }
    uint32_t noticeTime() const { return _noticeTime; }
    uint64_t charID() const { return _charID; }
    const std::string& charName() const { return _charName; }
    Game::ENoticeType noticeType() const { return _noticeType; }
    Game::EThinkType thinkType() const { return _thinkType; }

private:
    uint64_t _noticeId = 0;
    uint32_t _noticeTime = 0;
    uint64_t _charID = 0;
    std::string _charName;
    Game::ENoticeType _noticeType = Game::ENoticeType::Null;
    Game::EThinkType _thinkType = Game::EThinkType::Null;
};

}  // namespace Zel::Plant::Model
