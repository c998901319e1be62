#pragma once

#include <cstdint>
#include <vector>

#include "game/GameResData.h"

namespace Zel::Protocol {
class AuctionHouseRecord;
class Lobby2Client_GetAuctionRecord_Ret;
}  // namespace Zel::Protocol

namespace Zel::ServerGuildAuction::Model {

// One line of my auction history.
class AuctionHouseRecord {
public:
    explicit AuctionHouseRecord(const Protocol::AuctionHouseRecord& record);

    uint32_t time = 0;
    Game::GameResData goods;
    Game::GameResData price;
    bool isUnsold = false;  // nobody bought the lot
    bool isFix = false;     // bought at the fixed price
};

// One page of my auction history (pages count from 1).
class AuctionHouseRecordInfo {
public:
    AuctionHouseRecordInfo() = default;
    explicit AuctionHouseRecordInfo(const Protocol::Lobby2Client_GetAuctionRecord_Ret& reply);

    std::vector<AuctionHouseRecord> auctionRecordList;
    uint32_t totalPage = 0;
    uint32_t page = 0;
};

}  // namespace Zel::ServerGuildAuction::Model
