/*
 * Reads the guild competitions' table and works out from a day or a time which competition is
 * running, rewarded or auctioned. The rows hold days of the first round; later rounds reuse them
 * with a shift of whole loops. The lengths this needs are the largest values found in the rows, so
 * editing a single row can move the schedule of them all.
 */
#include "crossserver/guildgodlist/ServerCompareData.h"

#include <algorithm>

#include "framework/log/MDebug.h"
#include "game/ConfigTable.h"

namespace Zel::ServerGuildGodList::Model {

namespace {
// Each thread has its own table, so Clear empties only that of the calling thread.
Game::ConfigTable<ServerCompareData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<ServerCompareData, uint32_t> table(ServerCompareData::PATH,
                                                                             ServerCompareData::KEY);
    return table;
}

struct Extent {
    uint32_t maxDay = 0, loopDay = 0, auctionMaxDay = 0;
};
// Scans the table on each call, so the result follows a reload. An empty table gives zeros.
Extent Extents() {
    Extent e;
    for (const auto& [id, row] : Table().All()) {
        e.maxDay = std::max(e.maxDay, row->timeEnd);
        e.loopDay = std::max(e.loopDay, row->loopDays);
        e.auctionMaxDay = std::max(e.auctionMaxDay, row->aucTimeEnd);
    }
    return e;
}
using GodList::Model::DayWithin;
}  // namespace

const Game::CSVBindings<ServerCompareData>& ServerCompareData::Bindings() {
    using R = ServerCompareData;
    static const Game::CSVBindings<R> bindings = {
        {"CompareId", &R::compareId},
        {"Name", &R::name, ""},
        {"Type", &R::type, ""},
        {"HaveRank", &R::haveRank, ""},
        {"fuctionid", &R::fuctionid, ""},
        {"TimeBegin", &R::timeBegin, ""},
        {"TimeEnd", &R::timeEnd, ""},
        {"RwdTimeBegin", &R::rwdTimeBegin, ""},
        {"RwdTimeEnd", &R::rwdTimeEnd, ""},
        {"AucTimeBegin", &R::aucTimeBegin, ""},
        {"AucTimeEnd", &R::aucTimeEnd, ""},
        {"RankID", &R::RankID, ""},
        {"Describe", &R::describe, ""},
        {"loopDays", &R::loopDays, ""},
        {"RankType", &R::rankType, ""},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, ServerCompareData::Ptr>& ServerCompareData::GetCompareDataDic() {
    return Table().All();
}

ServerCompareData::Ptr ServerCompareData::GetCompareData(uint32_t compareId) {
    // An unknown id is logged and returned as null, so callers must check the result.
    Ptr row = Table().Get(compareId);
    if (!row)
        GameBase::MDebug::LogError("can not find compareId id:" + std::to_string(compareId));
    return row;
}

// Returns the first other row in table order that shares the RankID. The row itself is left out by
// its compareId; without a partner the result is null.
ServerCompareData::Ptr ServerCompareData::GetCompareDataByRankId(const ServerCompareData& row) {
    for (const auto& [id, other] : Table().All())
        if (other->RankID == row.RankID && other->compareId != row.compareId)
            return other;
    GameBase::MDebug::LogError("can not find compareData RankID:" + std::to_string(row.RankID));
    return nullptr;
}

ServerCompareData::Schedule ServerCompareData::GetCompareDataListByTime(int64_t seconds) {
    const Extent e = Extents();
    return GodList::Model::RunCompareSchedule(Table().All(), {e.maxDay, e.loopDay}, seconds, PATH);
}

void ServerCompareData::Clear() {
    Table().Clear();
}

uint32_t ServerCompareData::GetMaxDay() {
    return Extents().maxDay;
}

uint32_t ServerCompareData::GetLoopDay() {
    return Extents().loopDay;
}

uint32_t ServerCompareData::GetAuctionMaxDay() {
    return Extents().auctionMaxDay;
}

// Days up to maxDay belong to the first round and keep loopNum at 0, with no shift. A later day is
// first placed in its loop, then compared with the rows' shifted windows.
ServerCompareData::AuctionDay ServerCompareData::GetAuctionCompareData(int64_t day) {
    AuctionDay out;
    const Extent e = Extents();
    if (day > static_cast<int64_t>(e.maxDay)) {
        // Without a loop there is no later competition to auction.
        if (e.loopDay == 0) {
            // An empty table has a maxDay of 0 and so gets here on day 1 already; the error is
            // logged only when there are rows.
            if (!Table().All().empty())
                GameBase::MDebug::LogError(std::string(PATH) + ": no row has loopDays, no auction past day " +
                                           std::to_string(e.maxDay));
            return out;
        }
        const int64_t loop = e.loopDay;
        // True on the first day of each new loop, when the guild auction still belongs to the
        // competition that closed the loop before. With maxDay 20 and a loop of 20 these are days
        // 21, 41 and so on.
        out.isTheLastGuild = ((day - 1) - static_cast<int64_t>(e.maxDay)) % loop == 0;
        out.isTheLastWorld = (day - static_cast<int64_t>(e.auctionMaxDay)) % loop == 0;
        // Rounds up, so a loop begins right after maxDay: with both at 20, day 21 gives 20 / 20 =
        // 1, day 40 gives 39 / 20 = 1 and day 41 gives 40 / 20 = 2.
        out.loopNum = static_cast<uint32_t>((day - static_cast<int64_t>(e.maxDay) + loop - 1) / loop);
    }
    const int64_t shift = static_cast<int64_t>(out.loopNum) * e.loopDay;
    for (const auto& [id, row] : Table().All()) {
        if (row->type != RankedType)
            continue;
        // Past the first loop the auctions follow only the rows of the twenty-day loop.
        if (out.loopNum != 0 && row->loopDays != AuctionLoopDays)
            continue;
        if (DayWithin(day, row->timeBegin, row->timeEnd, shift)) {
            out.nowCompareData = row;
            // A row whose competition is still running is not considered for an auction.
            continue;
        }
        // On a loop's first day the shifted window would point into the new loop, so the row that
        // ends last is taken. If several rows match, the last in table order wins.
        if (out.isTheLastGuild ? row->timeEnd == e.maxDay
                               : DayWithin(day, row->rwdTimeBegin, row->rwdTimeEnd, shift))
            out.guildAuctionData = row;
        // The same rule for the world auction, measured against auctionMaxDay: with 22 and a loop
        // of 20 it applies on days 22 and 42.
        if (out.isTheLastWorld ? row->aucTimeEnd == e.auctionMaxDay
                               : DayWithin(day, row->aucTimeBegin, row->aucTimeEnd, shift))
            out.worldAuctionData = row;
    }
    return out;
}

}  // namespace Zel::ServerGuildGodList::Model
