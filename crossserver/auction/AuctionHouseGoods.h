#pragma once

#include <cstdint>

#include "game/GameResData.h"

namespace Zel::Protocol {
class AuctionGoodsAttr;
class AuctionGoodsStatus;
class AuctionHouseGoods;
}  // namespace Zel::Protocol

namespace Zel::ServerGuildAuction::Model {

enum class AuctionType : uint32_t { GuildAuction = 0, WorldAuction = 1, Null = 2 };
enum class GuildAuctionNotOpenType : uint32_t {
    Null = 0,
    NoGuild = 1,
    OutRank = 2,
    RecentlyJoined = 3,
    NotInTime = 4,
    Open = 5
};
enum class TipsType : uint32_t { Null = 0, BuyForFixPrice = 1, AbandonBid = 2, FirstBid = 3, FirstFix = 4 };

// The fixed terms of one lot, its prices multiplied out of price units once.
class AuctionGoodsAttr {
public:
    AuctionGoodsAttr() = default;
    explicit AuctionGoodsAttr(const Protocol::AuctionGoodsAttr& attr);

    uint32_t id = 0;
    Game::GameResData goods;
    Game::GameResData coust;  // the currency; its count is the amount of one price unit
    uint32_t basePrice = 0;
    uint32_t upPrice = 0;
    uint32_t fixPrice = 0;
};

// The changing state of one lot; `isBeExceeded` only for lots I bid on.
class AuctionGoodsStatus {
public:
    AuctionGoodsStatus() = default;
    AuctionGoodsStatus(const Protocol::AuctionGoodsStatus& status, bool isMine);

    uint32_t id = 0;
    uint32_t currentPrice = 0;
    uint64_t maxPriceCharId = 0;
    bool isFinish = false;
    bool isBeExceeded = false;
};

class AuctionHouseGoods {
public:
    AuctionHouseGoods() = default;
    explicit AuctionHouseGoods(const Protocol::AuctionHouseGoods& goods);

    void RefreshAuctionStatus(const Protocol::AuctionGoodsStatus& status);
    void AbandonBid();

    AuctionGoodsAttr auctionGoodsAttr;
    AuctionGoodsStatus auctionStatus;
    uint32_t myPrice = 0;
    bool isMyGoods = false;
};

}  // namespace Zel::ServerGuildAuction::Model
