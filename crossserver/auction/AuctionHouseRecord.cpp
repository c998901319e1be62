/*
 * Turns the server's history reply into plain models: a reply becomes one page, and each record in
 * its list one entry, in the order received.
 */
#include "crossserver/auction/AuctionHouseRecord.h"

#include "protocol/proto/cross_guild.pb.h"

namespace Zel::ServerGuildAuction::Model {

// The unsold flag is derived: a price with source number 0 means no sale.
AuctionHouseRecord::AuctionHouseRecord(const Protocol::AuctionHouseRecord& record)
    : time(record.time()),
      goods(record.source()),
      price(record.price()),
      isUnsold(record.price().sourcenum() == 0),
      isFix(record.fix()) {}

AuctionHouseRecordInfo::AuctionHouseRecordInfo(const Protocol::Lobby2Client_GetAuctionRecord_Ret& reply)
    : totalPage(reply.total_page()), page(reply.page()) {
    for (const Protocol::AuctionHouseRecord& r : reply.record_list()) auctionRecordList.emplace_back(r);
}

}  // namespace Zel::ServerGuildAuction::Model
