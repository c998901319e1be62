#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>

#include "crossserver/godslist/CompareSchedule.h"
#include "game/CSVElementAttribute.h"
#include "protocol/proto/enums.pb.h"

namespace Zel::ServerGuildGodList::Model {

// A row of "config/servercompare": one competition of the cross-server guild's calendar, with the reward
// window (the guild auction's) and the world auction's window of a ranked row, in days of the first loop.
class ServerCompareData {
public:
    static constexpr const char* PATH = "config/servercompare";
    static constexpr const char* KEY = "CompareId";
    static constexpr uint32_t RankedType = 2;
    // The loop length of the rows the auctions follow past the first loop.
    static constexpr uint32_t AuctionLoopDays = 20;

    using Ptr = std::shared_ptr<const ServerCompareData>;
    using Schedule = GodList::Model::CompareSchedule<ServerCompareData>;

    static const tsl::ordered_map<uint32_t, Ptr>& GetCompareDataDic();
    static Ptr GetCompareData(uint32_t compareId);
    static void Clear();
    static const Game::CSVBindings<ServerCompareData>& Bindings();
    static uint32_t GetMaxDay();
    static uint32_t GetLoopDay();
    static uint32_t GetAuctionMaxDay();
    // The calendar at `seconds` since the cross-server calendar opened.
    static Schedule GetCompareDataListByTime(int64_t seconds);
    // The task row paired with a ranked row (same RankID, another id).
    static Ptr GetCompareDataByRankId(const ServerCompareData& row);

    // The rows of day `day` (1-based): today's running ranked row and the rows whose guild and world auctions
    // run, with the loop number and whether the auctions are those of the previous loop's last competition.
    struct AuctionDay {
        Ptr nowCompareData, guildAuctionData, worldAuctionData;
        uint32_t loopNum = 0;
        bool isTheLastGuild = false, isTheLastWorld = false;
    };
    static AuctionDay GetAuctionCompareData(int64_t day);

    bool isHaveRank() const { return haveRank == 1; }
    Protocol::GodRankType godRankType() const { return static_cast<Protocol::GodRankType>(rankType); }

    uint32_t compareId = 0;
    uint32_t name = 0;
    uint32_t type = 0;
    uint32_t haveRank = 0;
    uint32_t fuctionid = 0;
    uint32_t timeBegin = 0, timeEnd = 0;
    uint32_t rwdTimeBegin = 0, rwdTimeEnd = 0;
    uint32_t aucTimeBegin = 0, aucTimeEnd = 0;
    uint32_t RankID = 0;
    uint32_t describe = 0;
    uint32_t loopDays = 0;
    uint32_t rankType = 0;
};

}  // namespace Zel::ServerGuildGodList::Model
