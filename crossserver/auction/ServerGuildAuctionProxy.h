#pragma once

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crossserver/auction/AuctionHouseGoods.h"
#include "crossserver/auction/AuctionHouseRecord.h"
#include "crossserver/guildgodlist/ServerCompareData.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zel::ServerGuildAuction::Model {

// The cross-server guild's auction house: the calendar of its two auctions, the access check of the guild
// auction, the lots with the dividend pool, my history and the bid rules the screens apply before a bid.
// A singleton component of the start scene.
class ServerGuildAuctionProxy final : public Engine::Component {
    ZEL_COMPONENT(ServerGuildAuctionProxy)

public:
    static thread_local ServerGuildAuctionProxy* instance;
    static ServerGuildAuctionProxy* Instance() { return instance; }

    static constexpr const char* ChooseViewPath = "ui/server_guild_auction/server_guild_auction_choose";
    static constexpr uint32_t WordTooLow = 19384038;
    using CompareRow = ServerGuildGodList::Model::ServerCompareData::Ptr;

    using ReMoveGoodsTemplateDelegate = Engine::Event<AuctionHouseGoods&, bool>;
    ReMoveGoodsTemplateDelegate ReMoveGoodsTemplateHandle;
    using RefreshGoodsTemplateDelegate = Engine::Event<const Protocol::AuctionGoodsStatus&, bool>;
    RefreshGoodsTemplateDelegate RefreshGoodsTemplateHandle;
    using ExitAuctionDelegate = Engine::Event<>;
    ExitAuctionDelegate ExitAuctionHandle;
    using ReFreshFenHongPointDelegate = Engine::Event<>;
    ReFreshFenHongPointDelegate ReFreshFenHongPointHandle;
    using AbandonBidDelegate = Engine::Event<>;
    AbandonBidDelegate AbandonBidtHandle;
    using CloseAllAuctionViewDelegate = Engine::Event<>;
    CloseAllAuctionViewDelegate CloseAllAuctionViewtHandle;
    // The chooser's set-up, installed by the chooser screen: called with the guild auction's state once the
    // chooser is open.
    static thread_local std::function<void(GuildAuctionNotOpenType)> chooseViewSetup;

    int64_t nowDay = 0;
    CompareRow nowCompareData, guildAuctionData, worldAuctionData;
    uint32_t loopNum = 0;
    bool isForAuction = false;
    bool isTheLastGuild = false, isTheLastWorld = false;
    bool isOpenMyAuctionGoods = false;
    std::vector<std::shared_ptr<AuctionHouseGoods>> auctionGoodsList, myAuctionsGoodsList,
        allAuctionsGoodsList;
    AuctionHouseRecordInfo auctionHouseRecordInfo;
    AuctionType auctionType = AuctionType::Null;
    double fenHongPoint = 0;
    std::shared_ptr<AuctionHouseGoods> abandonBidGoods;
    uint32_t myPrice = 0;
    uint32_t guildMemberNum = 0;
    // The guild auction's state the chooser was last opened with.
    GuildAuctionNotOpenType notOpenType = GuildAuctionNotOpenType::Null;

    // --- calendar
    static int64_t GetAuctionOpenTime();
    // The calendar day (1-based) of a server time; 0 or less before the day before the opening.
    static int64_t DayNumber(int64_t now, int64_t open);
    // The instant calendar day `day` begins (server seconds).
    static int64_t CompetitionDayStart(int64_t day);
    // The start of a competition beginning on calendar day `day` as the server reckons who joined in time:
    // the opening date's midnight without the server's time-zone hours.
    static int64_t CompetitionRankStart(int64_t day);
    uint32_t loopTime() const;
    void InitAuctionChooseInfo();
    // Start of the competition whose ranking decides the guild auction; none without a competition row.
    std::optional<int64_t> GetLastServerCompareRankTime() const;
    // Window ends and openings of the two auctions (server seconds).
    int64_t GuildAuctionEndTime() const;
    int64_t WorldAuctionEndTime() const;
    int64_t WindowOpenTime(uint32_t beginDay, int64_t offset) const;
    // The day offsets of the guild's and the world's auction windows.
    int64_t GuildOffset() const;
    int64_t WorldOffset() const;

    // --- access to the guild auction
    void OpenAuctionChooseView();
    void CheckIsRecentlyJoinedForLast();
    void SetGuildAuctionInfo(uint32_t myrank);
    void CreateChooseViewWithNotOpenGuildAuction(GuildAuctionNotOpenType type);

    // --- lots
    void InitAuctionGoodsInfo(const google::protobuf::RepeatedPtrField<Protocol::AuctionHouseGoods>& list);
    void CheckTypeAuctionGoodsList(const std::shared_ptr<AuctionHouseGoods>& goods);
    void RefreshAuctionGoodsInfo();
    void RefreshAuctionGoodsStatus(const Protocol::AuctionGoodsStatus& status, bool isMyBid);
    void RefreshAbandonStatus();
    void InitAuctionRecordInfo(const Protocol::Lobby2Client_GetAuctionRecord_Ret& reply);
    // My share of the dividend pool; 0 while the member count is unknown.
    uint32_t GetFengHong() const;
    static int CompareMyGoodsInfo(const AuctionHouseGoods& a, const AuctionHouseGoods& b);
    void SortMyGoods();

    // --- bid rules: what a bid button leads to, before anything is sent
    struct BidDecision {
        enum class Kind { Nothing, Send, ConfirmFix, TooLow, Lack };
        Kind kind = Kind::Nothing;
        uint32_t price = 0;    // the bid to send (Send) or the amount lacking (Lack)
        uint32_t wordArg = 0;  // the amount the refusal names (TooLow)
        bool operator==(const BidDecision&) const = default;
    };
    static uint32_t NextBidPrice(const AuctionHouseGoods& goods);
    // The confirmation that tapping a lot's bid button (list of all lots) asks for.
    static TipsType BidOffer(const AuctionHouseGoods& goods);
    static uint32_t PercentPrice(float percent, uint32_t currentPrice);
    static BidDecision CheckRaise(const AuctionHouseGoods& goods, uint32_t price, uint64_t owned);
    static BidDecision CheckTypedRaise(const AuctionHouseGoods& goods, std::string_view text, uint64_t owned);
    static BidDecision CheckConfirmed(const AuctionHouseGoods& goods, TipsType type, uint64_t owned);
    // The amount the confirmation of that kind shows.
    static uint32_t TipsAmount(const AuctionHouseGoods& goods, TipsType type);
    // Carries a decision out: the bid request, the refusal word, or the lack-of-resource tips; a fixed-price
    // confirmation goes to `confirmFix`.
    void ApplyBid(const AuctionHouseGoods& goods, const BidDecision& decision,
                  const std::function<void()>& confirmFix = {});
    void Abandon(const std::shared_ptr<AuctionHouseGoods>& goods);
    // What I own of a lot's currency.
    static uint64_t Owned(const AuctionHouseGoods& goods);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    double LotPoint(const AuctionHouseGoods& goods) const;
};

}  // namespace Zel::ServerGuildAuction::Model
