/*
 * Works out which day of the competition calendar it is, who may enter the guild auction, which
 * lots are listed and what a bid button leads to. The access check runs in steps:
 * OpenAuctionChooseView loads the day's rows and asks for the guild members,
 * CheckIsRecentlyJoinedForLast tests the join time and asks for the rank, and SetGuildAuctionInfo
 * turns the rank into the chooser's state. The three lot lists share the same objects, so a status
 * change made through one is seen in the others, while fenHongPoint holds the sum of their points.
 * The bid checks are static and only return a BidDecision; ApplyBid alone acts on it.
 */
#include "crossserver/auction/ServerGuildAuctionProxy.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "crossserver/auction/ServerGuildAuctionController.h"
#include "crossserver/guildgodlist/ServerCompareController.h"
#include "crossserver/serverguild/ServerGuildController.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "engine/SafeSort.h"
#include "engine/device/Device.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "game/ResTipsType.h"
#include "protocol/proto/cross_guild.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::ServerGuildAuction::Model {

using GameBase::MDebug;
using GameBase::Language::Language;
using ServerGuildGodList::Model::ServerCompareData;

// One pointer per thread: a thread on which no proxy has claimed it reads null, so callers test
// Instance() before use.
thread_local ServerGuildAuctionProxy* ServerGuildAuctionProxy::instance = nullptr;
thread_local std::function<void(GuildAuctionNotOpenType)> ServerGuildAuctionProxy::chooseViewSetup;

namespace {
constexpr int64_t Day = 86400;

// Null while there is no game proxy; callers must treat that like a player who is not loaded.
const Game::PlayerInfo* Me() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->playerInfo() : nullptr;
}
int64_t Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}
// Clamps where a plain cast would wrap: 4294967296 becomes 4294967295, not 0.
uint32_t Saturate(uint64_t v) {
    return v > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                    : static_cast<uint32_t>(v);
}
}  // namespace

void ServerGuildAuctionProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "ServerGuildAuctionProxy must be singleton");
}

void ServerGuildAuctionProxy::OnDestroy() {
    Engine::ReleaseSingleton(instance, this);
}

// --- calendar

namespace {
// The configured opening date read as a local time of the device.
int64_t LocalOpeningDate() {
    return static_cast<int64_t>(Game::GameData::GetGameData().serverCompareOpenDateTime) -
           Engine::Device::Get().timeZoneOffset();
}
}  // namespace

int64_t ServerGuildAuctionProxy::GetAuctionOpenTime() {
    const Game::PlayerInfo* me = Me();
    // Without player info the hours count as 0, so the result is then the bare opening date in
    // device time.
    const int64_t hours = me ? me->serverTimezoneDValue : 0;
    return LocalOpeningDate() + hours * 3600;
}

// Day 1 starts at `open` itself: open + 86399 is still day 1 and open + 86400 is day 2. The
// division truncates toward zero, so open - 1 also gives 1, and open - 86400 gives 0.
int64_t ServerGuildAuctionProxy::DayNumber(int64_t now, int64_t open) {
    return (now - open) / Day + 1;
}

// Inverse of DayNumber from the opening on: day 1 yields the opening time, day 3 two full days
// later.
int64_t ServerGuildAuctionProxy::CompetitionDayStart(int64_t day) {
    return GetAuctionOpenTime() + (day - 1) * Day;
}

int64_t ServerGuildAuctionProxy::CompetitionRankStart(int64_t day) {
    return LocalOpeningDate() + (day - 1) * Day;
}

// Days covered by the completed loops, added to a row's days to place it on the calendar: 14-day
// loops with loopNum 2 give 28.
uint32_t ServerGuildAuctionProxy::loopTime() const {
    return ServerCompareData::GetLoopDay() * loopNum;
}

void ServerGuildAuctionProxy::InitAuctionChooseInfo() {
    const int64_t day = DayNumber(Now(), GetAuctionOpenTime());
    // The rows are looked up again only when the day changes. They are replaced together with
    // loopNum and the two flags, because the offsets below combine them and would mix two days
    // otherwise.
    if (day == nowDay)
        return;
    nowDay = day;
    const ServerCompareData::AuctionDay rows = ServerCompareData::GetAuctionCompareData(day);
    nowCompareData = rows.nowCompareData;
    guildAuctionData = rows.guildAuctionData;
    worldAuctionData = rows.worldAuctionData;
    loopNum = rows.loopNum;
    isTheLastGuild = rows.isTheLastGuild;
    isTheLastWorld = rows.isTheLastWorld;
}

// A row flagged as the last one lies one loop back: with 14-day loops and loopNum 2 the offset is
// 14 instead of 28. loopNum is widened to a signed type before the subtraction, so a loopNum of 0
// gives -14 and does not wrap.
int64_t ServerGuildAuctionProxy::GuildOffset() const {
    const int64_t loop = ServerCompareData::GetLoopDay();
    return isTheLastGuild ? loop * (static_cast<int64_t>(loopNum) - 1) : static_cast<int64_t>(loopTime());
}

int64_t ServerGuildAuctionProxy::WorldOffset() const {
    const int64_t loop = ServerCompareData::GetLoopDay();
    return isTheLastWorld ? loop * (static_cast<int64_t>(loopNum) - 1) : static_cast<int64_t>(loopTime());
}

int64_t ServerGuildAuctionProxy::WindowOpenTime(uint32_t beginDay, int64_t offset) const {
    // beginDay counts from 1, hence the day taken off: beginDay 3 with offset 14 opens 16 days
    // after the opening time.
    return GetAuctionOpenTime() + (beginDay + offset) * Day - Day;
}

int64_t ServerGuildAuctionProxy::GuildAuctionEndTime() const {
    if (!guildAuctionData)
        return 0;
    // No day is taken off here, so the window includes the whole of its last day: an end day of 5
    // with offset 0 gives the instant day 6 begins.
    return GetAuctionOpenTime() + (guildAuctionData->rwdTimeEnd + GuildOffset()) * Day;
}

int64_t ServerGuildAuctionProxy::WorldAuctionEndTime() const {
    // Zero stands for no row, as in GuildAuctionEndTime; callers must not read it as a real end.
    if (!worldAuctionData)
        return 0;
    return GetAuctionOpenTime() + (worldAuctionData->aucTimeEnd + WorldOffset()) * Day;
}

// The guild row decides if there is one, shifted back a loop when it is the last one; otherwise
// the current row is used with the full loop offset. For timeBegin 3, 14-day loops and loopNum 2,
// a last guild row begins on day 17. The result uses CompetitionRankStart because it is compared
// with join times.
std::optional<int64_t> ServerGuildAuctionProxy::GetLastServerCompareRankTime() const {
    int64_t begin = 0;
    const int64_t loop = ServerCompareData::GetLoopDay();
    if (guildAuctionData)
        begin = guildAuctionData->timeBegin +
                loop * (isTheLastGuild ? static_cast<int64_t>(loopNum) - 1 : loopNum);
    else if (nowCompareData)
        begin = nowCompareData->timeBegin + static_cast<int64_t>(loopTime());
    else
        return std::nullopt;
    return CompetitionRankStart(begin);
}

// --- access

void ServerGuildAuctionProxy::OpenAuctionChooseView() {
    // Must come first: the later steps of the access check read the rows and loop number set here.
    InitAuctionChooseInfo();
    const Game::PlayerInfo* me = Me();
    if (!me || me->serverGuildID == 0) {
        CreateChooseViewWithNotOpenGuildAuction(GuildAuctionNotOpenType::NoGuild);
        return;
    }
    // Raised before the request goes out and lowered by the next step, so it marks an access check
    // that is waiting for an answer.
    isForAuction = true;
    if (auto* c = ServerGuild::Controller::ServerGuildController::Instance())
        c->SendMsg_GetCenterGuildMembers();
}

// Second step, which needs memberInfoList to be filled. The flag is lowered first, so each early
// exit leaves no check pending; it is raised again only for the rank request.
void ServerGuildAuctionProxy::CheckIsRecentlyJoinedForLast() {
    isForAuction = false;
    const Game::PlayerInfo* me = Me();
    const auto* guild = ServerGuild::Model::ServerGuildProxy::Instance();
    if (!me || !guild)
        return;
    const ServerGuild::Model::ServerGuildMemberInfo* mine = nullptr;
    for (const auto& m : guild->memberInfoList)
        if (m->charID == me->charId) {
            mine = m.get();
            break;
        }
    if (!mine) {
        // Without my own entry there is no join time to judge, so the check ends and no chooser is
        // opened.
        MDebug::Log("char is not in memberInfoList");
        return;
    }
    // A day without any competition row: the guild auction is not running.
    const std::optional<int64_t> rankTime = GetLastServerCompareRankTime();
    if (!rankTime) {
        CreateChooseViewWithNotOpenGuildAuction(GuildAuctionNotOpenType::NotInTime);
        return;
    }
    // Joining at the very second the competition starts already counts as too late; only an
    // earlier join passes.
    if (static_cast<int64_t>(mine->joinTime) >= *rankTime) {
        CreateChooseViewWithNotOpenGuildAuction(GuildAuctionNotOpenType::RecentlyJoined);
        return;
    }
    // The rank time may have come from nowCompareData alone, so the guild row can still be null
    // here, and compareId is read from it below.
    if (!guildAuctionData) {
        CreateChooseViewWithNotOpenGuildAuction(GuildAuctionNotOpenType::NotInTime);
        return;
    }
    isForAuction = true;
    if (auto* c = ServerGuildGodList::Controller::ServerCompareController::Instance())
        c->SendMsg_GetLastCGGodRank_Req(guildAuctionData->compareId);
}

// Last step of the access check: rank 0 means the guild is not ranked, any other rank opens the
// auction.
void ServerGuildAuctionProxy::SetGuildAuctionInfo(uint32_t myrank) {
    isForAuction = false;
    CreateChooseViewWithNotOpenGuildAuction(myrank != 0 ? GuildAuctionNotOpenType::Open
                                                        : GuildAuctionNotOpenType::OutRank);
}

void ServerGuildAuctionProxy::CreateChooseViewWithNotOpenGuildAuction(GuildAuctionNotOpenType type) {
    // Stored even if the screen fails to open. The set-up callback runs only after a successful
    // Open, since it fills the opened screen. The Open state takes this path too.
    notOpenType = type;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (ui->Open(ChooseViewPath) && chooseViewSetup)
            chooseViewSetup(type);
}

// --- lots

double ServerGuildAuctionProxy::LotPoint(const AuctionHouseGoods& goods) const {
    // A reached price counts exactly; only the share of an unbid lot's base price is a float product.
    if (goods.auctionStatus.currentPrice != 0)
        return static_cast<double>(goods.auctionStatus.currentPrice);
    // For example, a base price of 1000 with a share of 0.5 adds 500 points.
    return static_cast<float>(goods.auctionGoodsAttr.basePrice) * Game::GameData::GetGameData().basePercent3;
}

// A finished lot goes on neither list but stays in allAuctionsGoodsList, so it still counts in the
// pool.
void ServerGuildAuctionProxy::CheckTypeAuctionGoodsList(const std::shared_ptr<AuctionHouseGoods>& goods) {
    if (goods->auctionStatus.isFinish)
        return;
    (goods->isMyGoods ? myAuctionsGoodsList : auctionGoodsList).push_back(goods);
}

// Replaces all lots with new objects. A pointer kept from before no longer belongs to the lists,
// so later matching goes by lot id.
void ServerGuildAuctionProxy::InitAuctionGoodsInfo(
    const google::protobuf::RepeatedPtrField<Protocol::AuctionHouseGoods>& list) {
    auctionGoodsList.clear();
    myAuctionsGoodsList.clear();
    allAuctionsGoodsList.clear();
    fenHongPoint = 0;
    for (const Protocol::AuctionHouseGoods& g : list) {
        auto goods = std::make_shared<AuctionHouseGoods>(g);
        CheckTypeAuctionGoodsList(goods);
        allAuctionsGoodsList.push_back(goods);
        fenHongPoint += LotPoint(*goods);
    }
}

// Sorts the existing lots into the two lists again. Changing isMyGoods or the finished state of a
// lot does not move it by itself; the pool is left as it is.
void ServerGuildAuctionProxy::RefreshAuctionGoodsInfo() {
    auctionGoodsList.clear();
    myAuctionsGoodsList.clear();
    for (const auto& goods : allAuctionsGoodsList) CheckTypeAuctionGoodsList(goods);
}

void ServerGuildAuctionProxy::RefreshAuctionGoodsStatus(const Protocol::AuctionGoodsStatus& status,
                                                        bool isMyBid) {
    // Summed afresh during the loop, so handlers raised inside it would read a partial sum; the
    // full one is ready when ReFreshFenHongPointHandle fires.
    fenHongPoint = 0;
    const auto lots = allAuctionsGoodsList;  // handlers may rebuild the lists
    for (const auto& goods : lots) {
        if (goods->auctionGoodsAttr.id == status.id()) {
            const AuctionGoodsStatus old = goods->auctionStatus;
            // A lot ended by someone else is only removed; no refresh is raised for it, whatever
            // its price.
            if (!isMyBid && status.finished()) {
                ReMoveGoodsTemplateHandle.Invoke(*goods, false);
            } else if (status.current_price() != old.currentPrice) {
                if (!isMyBid) {
                    RefreshGoodsTemplateHandle.Invoke(status, false);
                } else {
                    if ((old.maxPriceCharId != status.current_owner() && !isOpenMyAuctionGoods) ||
                        status.finished())
                        ReMoveGoodsTemplateHandle.Invoke(*goods, true);
                    // ApplyBid noted this price when the bid was sent. It is put on the lot before
                    // the refresh event, so handlers already find the lot marked as mine.
                    goods->myPrice = myPrice;
                    goods->isMyGoods = true;
                    RefreshGoodsTemplateHandle.Invoke(status, true);
                }
            }
            // Comes after the events on purpose of order: handlers given the lot still see its
            // previous price and owner, while the new values are in `status`.
            goods->RefreshAuctionStatus(status);
        }
        fenHongPoint += LotPoint(*goods);
    }
    ReFreshFenHongPointHandle.Invoke();
}

// Compares ids, not pointers, because the lists may have been rebuilt since Abandon kept its lot.
void ServerGuildAuctionProxy::RefreshAbandonStatus() {
    if (!abandonBidGoods)
        return;
    for (const auto& goods : allAuctionsGoodsList)
        if (goods->isMyGoods && goods->auctionGoodsAttr.id == abandonBidGoods->auctionGoodsAttr.id)
            goods->AbandonBid();
}

void ServerGuildAuctionProxy::InitAuctionRecordInfo(
    const Protocol::Lobby2Client_GetAuctionRecord_Ret& reply) {
    auctionHouseRecordInfo = AuctionHouseRecordInfo(reply);
}

uint32_t ServerGuildAuctionProxy::GetFengHong() const {
    if (guildMemberNum == 0)
        return 0;
    // Rounded up: a pool of 1000 shared by 3 members gives 334 each. The check above keeps a zero
    // count out of the division.
    return Saturate(static_cast<uint64_t>(std::ceil(fenHongPoint / static_cast<double>(guildMemberNum))));
}

int ServerGuildAuctionProxy::CompareMyGoodsInfo(const AuctionHouseGoods& a, const AuctionHouseGoods& b) {
    if (a.auctionStatus.isBeExceeded == b.auctionStatus.isBeExceeded)
        return 0;
    return a.auctionStatus.isBeExceeded ? -1 : 1;
}

void ServerGuildAuctionProxy::SortMyGoods() {
    Engine::SafeSort(myAuctionsGoodsList,
                     [](const auto& a, const auto& b) { return CompareMyGoodsInfo(*a, *b) < 0; });
}

// --- bid rules

uint32_t ServerGuildAuctionProxy::NextBidPrice(const AuctionHouseGoods& goods) {
    const AuctionGoodsStatus& s = goods.auctionStatus;
    // Without a leading bidder the step is added to the base price, so even the first bid lies
    // above it: base 100 and step 10 give 110. The 64-bit sum cannot wrap before it is clamped.
    const uint64_t base = s.maxPriceCharId != 0 ? s.currentPrice : goods.auctionGoodsAttr.basePrice;
    return Saturate(base + goods.auctionGoodsAttr.upPrice);
}

TipsType ServerGuildAuctionProxy::BidOffer(const AuctionHouseGoods& goods) {
    const uint64_t next =
        static_cast<uint64_t>(goods.auctionStatus.currentPrice) + goods.auctionGoodsAttr.upPrice;
    // With a fixed price of 500 and a step of 10, a current price of 495 would lead to 505, so
    // buying out is offered; at 490 the next bid is exactly 500 and stays a normal bid.
    return goods.auctionGoodsAttr.fixPrice < next ? TipsType::FirstFix : TipsType::FirstBid;
}

uint32_t ServerGuildAuctionProxy::PercentPrice(float percent, uint32_t currentPrice) {
    // Rounds up, so 1.5 times 101 gives 152.
    const float price = std::ceil(percent * static_cast<float>(currentPrice));
    // Written as a negation so that NaN is caught as well; converting NaN or a value beyond the
    // range to an integer is undefined.
    if (!(price < static_cast<float>(std::numeric_limits<uint32_t>::max())))
        return std::numeric_limits<uint32_t>::max();
    return price > 0 ? static_cast<uint32_t>(price) : 0;
}

ServerGuildAuctionProxy::BidDecision ServerGuildAuctionProxy::CheckRaise(const AuctionHouseGoods& goods,
                                                                         uint32_t price, uint64_t owned) {
    const uint32_t current = goods.auctionStatus.currentPrice;
    // Reaching the fixed price wins over all other outcomes, including a lack of funds, and the
    // price is cut to it: 600 on a lot fixed at 500 asks to confirm 500.
    if (price >= goods.auctionGoodsAttr.fixPrice)
        return {BidDecision::Kind::ConfirmFix, goods.auctionGoodsAttr.fixPrice, 0};
    // Must precede the subtraction below, which is unsigned and would wrap for a price under the
    // current one.
    if (current >= price)
        return {BidDecision::Kind::TooLow, 0, current};
    // Only the difference has to be owned: going from 100 to 150 with 40 in hand reports a lack of
    // 50.
    if (owned < price - current)
        return {BidDecision::Kind::Lack, price - current, 0};
    return {BidDecision::Kind::Send, price, 0};
}

ServerGuildAuctionProxy::BidDecision ServerGuildAuctionProxy::CheckTypedRaise(const AuctionHouseGoods& goods,
                                                                              std::string_view text,
                                                                              uint64_t owned) {
    int32_t typed = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), typed);
    // The whole text must be a number: an empty field, "12a", a leading plus sign or a value
    // beyond 2147483647 leads to Nothing, with no message.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return {};
    const uint64_t least =
        static_cast<uint64_t>(goods.auctionStatus.currentPrice) + goods.auctionGoodsAttr.upPrice;
    // Tested before the minimum step, so a buyout is possible when less than a step remains: at
    // 495 with step 10, typing 500 on a lot fixed at 500 is accepted although the least bid is
    // 505.
    if (typed >= 0 && static_cast<uint32_t>(typed) >= goods.auctionGoodsAttr.fixPrice)
        return {BidDecision::Kind::ConfirmFix, goods.auctionGoodsAttr.fixPrice, 0};
    // The sign is tested first because a negative number cast to unsigned would pass as a huge
    // bid. At 100 with step 10, typing 105 is refused and the message names 110.
    if (typed < 0 || static_cast<uint64_t>(typed) < least)
        return {BidDecision::Kind::TooLow, 0, Saturate(least)};
    return CheckRaise(goods, static_cast<uint32_t>(typed), owned);
}

ServerGuildAuctionProxy::BidDecision ServerGuildAuctionProxy::CheckConfirmed(const AuctionHouseGoods& goods,
                                                                             TipsType type, uint64_t owned) {
    if (type != TipsType::FirstBid && type != TipsType::FirstFix && type != TipsType::BuyForFixPrice)
        return {};
    const uint32_t price = type == TipsType::FirstBid ? NextBidPrice(goods) : goods.auctionGoodsAttr.fixPrice;
    const uint32_t current = goods.auctionStatus.currentPrice;
    // Buying out my own lot pays only the difference; a price below my bid needs nothing more.
    const uint32_t needed =
        type == TipsType::BuyForFixPrice ? (price > current ? price - current : 0) : price;
    // For a buyout at 500 of a lot standing at 300, owning 200 is enough, yet the decision still
    // carries the full 500 as the price to send.
    if (owned < needed)
        return {BidDecision::Kind::Lack, needed, 0};
    return {BidDecision::Kind::Send, price, 0};
}

uint32_t ServerGuildAuctionProxy::TipsAmount(const AuctionHouseGoods& goods, TipsType type) {
    switch (type) {
        case TipsType::BuyForFixPrice:
            // Shows what is left to pay on top of my bid: 500 against 300 shows 200, and a bid
            // above the fixed price shows 0 instead of wrapping.
            return goods.auctionGoodsAttr.fixPrice > goods.myPrice
                       ? goods.auctionGoodsAttr.fixPrice - goods.myPrice
                       : 0;
        case TipsType::AbandonBid:
            return goods.myPrice;
        case TipsType::FirstBid:
            return goods.auctionGoodsAttr.upPrice;
        case TipsType::FirstFix:
            return goods.auctionGoodsAttr.fixPrice;
        default:
            return 0;
    }
}

uint64_t ServerGuildAuctionProxy::Owned(const AuctionHouseGoods& goods) {
    return UI::GameResUtil::GetGameResCount(goods.auctionGoodsAttr.coust);
}

void ServerGuildAuctionProxy::ApplyBid(const AuctionHouseGoods& goods, const BidDecision& decision,
                                       const std::function<void()>& confirmFix) {
    switch (decision.kind) {
        case BidDecision::Kind::Send:
            // Noted before sending, because RefreshAuctionGoodsStatus copies it to the lot once
            // the bid is confirmed as mine.
            myPrice = decision.price;
            if (auto* c = Controller::ServerGuildAuctionController::Instance())
                c->SendMsg_Bid_Req(static_cast<uint32_t>(auctionType), goods.auctionGoodsAttr.id,
                                   decision.price);
            break;
        case BidDecision::Kind::TooLow:
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordTooLow, decision.wordArg));
            break;
        case BidDecision::Kind::Lack:
            UI::UIUtil::ShowResTips(goods.auctionGoodsAttr.coust, Game::ResTipsType::Lack);
            break;
        // Sends nothing itself. The price goes out only when a later decision of kind Send is
        // applied; without a callback the tap has no effect.
        case BidDecision::Kind::ConfirmFix:
            if (confirmFix)
                confirmFix();
            break;
        case BidDecision::Kind::Nothing:
            break;
    }
}

void ServerGuildAuctionProxy::Abandon(const std::shared_ptr<AuctionHouseGoods>& goods) {
    if (!goods)
        return;
    // Kept before the request so that RefreshAbandonStatus knows which lot is meant; the shared
    // pointer keeps it alive even if the lists are rebuilt meanwhile.
    abandonBidGoods = goods;
    if (auto* c = Controller::ServerGuildAuctionController::Instance())
        c->SendMsg_AbandonBid_Req(static_cast<uint32_t>(auctionType), goods->auctionGoodsAttr.id);
}

}  // namespace Zel::ServerGuildAuction::Model
