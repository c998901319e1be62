// The auction house and its dialogs: the lots of the entered auction, a first bid that takes the lead moves
// the lot to my lots, my lots with the outbid first, the dividend of the guild auction, the raise dialog's
// rules, abandoning, closing back to all lots or out of the auction, the time running out, and the history.
#include <gtest/gtest.h>

#include <algorithm>

#include "crossserver/auction/ServerGuildAuctiomGoodsTemplate.h"
#include "crossserver/auction/ServerGuildAuctionChangeView.h"
#include "crossserver/auction/ServerGuildAuctionRecordTemplate.h"
#include "crossserver/auction/ServerGuildAuctionRecordView.h"
#include "crossserver/auction/ServerGuildAuctionTipsView.h"
#include "crossserver/auction/ServerGuildAuctionView.h"
#include "engine/device/Device.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tests/crossserver/CrossServerWorld.h"
#include "ui/util/TimeUtil.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerGuildAuction::Model::AuctionType;
using Zel::ServerGuildAuction::Model::TipsType;
using Zel::ServerGuildAuction::View::ServerGuildAuctiomGoodsTemplate;
using Zel::ServerGuildAuction::View::ServerGuildAuctionChangeView;
using Zel::ServerGuildAuction::View::ServerGuildAuctionRecordTemplate;
using Zel::ServerGuildAuction::View::ServerGuildAuctionRecordView;
using Zel::ServerGuildAuction::View::ServerGuildAuctionTipsView;
using Zel::ServerGuildAuction::View::ServerGuildAuctionView;
using V = ServerGuildAuctionView;

constexpr int64_t Day = 86400;

// Expected texts go through the same language lookup as the screens, so the tests check the word
// id and its values and not the wording.
template <class... A>
std::string Words(uint32_t id, A... values) {
    return GameBase::Language::Language::GetLanguageById(id, values...);
}

// Lots bid for in diamonds (base 10, step 2, fixed price 100 unless given).
P::AuctionHouseGoods Lot(uint32_t id, uint32_t current, uint64_t owner, uint32_t mine, bool sold = false) {
    P::AuctionHouseGoods g;
    auto* a = g.mutable_attr();
    a->set_id(id);
    auto* u = a->mutable_unit_price();
    u->set_sourcetype(1);
    u->set_sourceid(104);
    u->set_sourcenum(1);
    a->set_base_price(10);
    a->set_up_price(2);
    a->set_fix_price(100);
    auto* goods = a->mutable_goods();
    goods->set_sourcetype(2);
    goods->set_sourceid(5001);
    // Two items in a lot, so that the name in the raise dialog ends in a count that can be
    // checked.
    goods->set_sourcenum(2);
    auto* s = g.mutable_status();
    s->set_id(id);
    s->set_current_price(current);
    s->set_current_owner(owner);
    s->set_finished(sold);
    g.set_my_price(mine);
    return g;
}
// A status as a bid reply or update carries it; the price must be the full amount and the id must
// match a delivered lot.
P::AuctionGoodsStatus Status(uint32_t id, uint32_t price, uint64_t owner, bool sold = false) {
    P::AuctionGoodsStatus s;
    s.set_id(id);
    s.set_current_price(price);
    s.set_current_owner(owner);
    s.set_finished(sold);
    return s;
}

// Calendar day 4 at noon: P's guild auction (day 4) and world auction (days 4-5) run.
struct AuctionWorld : CrossServerWorld {
    int32_t oldZone = Engine::Device::Get().timeZoneOffset();
    // The order matters: the zone and the opening time must be set before InitAuctionChooseInfo,
    // which finds today's auction rows from them. The screen's remaining time depends on those
    // rows.
    AuctionWorld() {
        Engine::Device::Get().timeZoneOffset(0);
        Settings().serverCompareOpenDateTime = static_cast<std::time_t>(Noon - 12 * 3600 - 3 * Day);
        Settings().basePercent3 = 0.5f;
        Settings().addPercent1 = 1.1f;
        Settings().addPercent2 = 1.5f;
        // Enough for every bid in these tests, so no bid is turned down for lack of diamonds.
        game->SetBaseRes(Zel::Game::EBaseResType::Diamond, 1000);
        auction->InitAuctionChooseInfo();
    }
    ~AuctionWorld() { Engine::Device::Get().timeZoneOffset(oldZone); }

    // Goes past the chooser: sets the auction type and delivers a goods reply, which opens the
    // screen or refills the open one. A member count of 0 leaves the field unset. The result is
    // null if no screen opened.
    V* Enter(AuctionType type, std::vector<P::AuctionHouseGoods> lots, uint32_t members = 0) {
        // Set before the reply arrives, because the screen takes its title, dividend and remaining
        // time from the type.
        auction->auctionType = type;
        P::Lobby2Client_GetAuctionGoods_Ret goods;
        goods.set_ret(0);
        for (auto& l : lots) *goods.add_goods_list() = l;
        if (members)
            goods.set_cg_char_num(members);
        Deliver(P::LOBBY2CLIENT_GET_AUCTION_GOODS_RET, goods);
        return House();
    }
    V* House() { return ui->Get<V>(V::m_strPrefabPath); }
    // The rows as the screen holds them now, or none when it is closed. Fetch them again after a
    // delivery, since a reply can remove or rebuild rows.
    std::vector<ServerGuildAuctiomGoodsTemplate*> Rows() {
        std::vector<ServerGuildAuctiomGoodsTemplate*> rows;
        if (V* v = House())
            for (auto* o : v->Rows()) rows.push_back(o->GetComponent<ServerGuildAuctiomGoodsTemplate>());
        return rows;
    }
    // Keeps the screen's order, so a test can check sorting as well as membership.
    std::vector<uint32_t> RowIds() {
        std::vector<uint32_t> ids;
        for (auto* r : Rows()) ids.push_back(r->thisGoods->auctionGoodsAttr.id);
        return ids;
    }
    // Null when the lot has no row in the list on show. A lot with my bid is found only after
    // ClickOpenMyGoods.
    ServerGuildAuctiomGoodsTemplate* Row(uint32_t id) {
        for (auto* r : Rows())
            if (r->thisGoods->auctionGoodsAttr.id == id)
                return r;
        return nullptr;
    }
    ServerGuildAuctionTipsView* Tips() {
        return ui->Get<ServerGuildAuctionTipsView>(ServerGuildAuctionTipsView::m_strPrefabPath);
    }
    ServerGuildAuctionChangeView* Change() {
        return ui->Get<ServerGuildAuctionChangeView>(ServerGuildAuctionChangeView::m_strPrefabPath);
    }
    // Closing takes time, so a check that a screen or dialog is gone comes after this and not
    // right after the reply.
    void Settle() { Step(0.5, 20); }
};

// A missing label and a hidden one both count as not shown.
bool Shown(const Engine::Ref<Engine::UILabel>& label) {
    return label && label->gameObject()->activeSelf();
}

TEST(ServerGuildAuctionView, AFirstBidThatTakesTheLeadMovesTheLotToMyLotsWhereTheOutbidComeFirst) {
    AuctionWorld w;
    // Lot 1 has no bid, lot 2 is led by me, lot 3 is mine but outbid, and lot 4 is sold.
    V* view = w.Enter(AuctionType::WorldAuction, {Lot(1, 0, 0, 0), Lot(2, 40, CrossServerWorld::Me, 40),
                                                  Lot(3, 50, 5, 30), Lot(4, 60, 5, 0, true)});
    ASSERT_TRUE(view);
    EXPECT_EQ(w.RowIds(), std::vector<uint32_t>{1}) << "unsold lots without my bid";
    EXPECT_EQ(view->auctionTitle->text(), w.Word(19384010));
    EXPECT_FALSE(Shown(view->fenhongTitle)) << "the world auction shares no dividend";
    // Noon of day 4 to the end of day 5.
    EXPECT_EQ(view->remianLable->text(), w.Word(19384030) + Zel::UI::TimeUtil::FormatTimeToHMS2(36 * 3600));
    ServerGuildAuctiomGoodsTemplate* row = w.Row(1);
    EXPECT_EQ(row->currentPriceLable->text(), "10") << "a lot nobody bid on shows its base price";
    EXPECT_EQ(row->fixPriceLable->text(), "100");
    EXPECT_EQ(row->btnChanegPricaeLable->text(), w.Word(19384016));

    // Tapping the row sends nothing yet. It opens a confirmation, and the request goes out from
    // there.
    row->BidPrice();
    w.Step();
    ServerGuildAuctionTipsView* tips = w.Tips();
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->tipType, TipsType::FirstBid);
    // The dialog shows 2 while the request below carries 10 + 2 = 12, so the label and the price
    // sent are separate figures.
    EXPECT_EQ(tips->coustLable->text(), "2") << "a first bid shows only the step";
    tips->ClickConfirmHandler();
    auto bids = w.Sent<P::Client2Lobby_Bid_Req>();
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_EQ(bids[0]->type(), 1u);
    EXPECT_EQ(bids[0]->id(), 1u);
    EXPECT_EQ(bids[0]->price(), 12u) << "base price plus the step";
    EXPECT_TRUE(w.Tips()) << "the dialog waits for the reply";

    P::Lobby2Client_Bid_Ret led;
    led.set_ret(0);
    *led.mutable_status() = Status(1, 12, CrossServerWorld::Me);
    // The status names me as owner of a lot that had none, so the lot leaves this list, the
    // success word is shown and the dialog starts to close.
    w.Deliver(P::LOBBY2CLIENT_BID_RET, led);
    EXPECT_TRUE(w.RowIds().empty()) << "taking the lead removes the row";
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19384022));
    w.Settle();
    EXPECT_FALSE(w.Tips());

    view->ClickOpenMyGoods();
    EXPECT_TRUE(w.auction->isOpenMyAuctionGoods);
    const auto mine = w.RowIds();
    // Lot 1 has joined lots 2 and 3.
    ASSERT_EQ(mine.size(), 3u);
    EXPECT_EQ(mine[0], 3u) << "the outbid lot first";
    ServerGuildAuctiomGoodsTemplate* outbid = w.Row(3);
    EXPECT_TRUE(Shown(outbid->beExceededLable));
    // The outbid notice takes the place of the item's name, so the two are not shown together.
    EXPECT_FALSE(Shown(outbid->goodsName));
    EXPECT_EQ(outbid->btnChangePriceSprite->spriteName(), "bth_3_4");
    EXPECT_EQ(outbid->btnChanegPricaeLable->text(), w.Word(19384026));
    EXPECT_EQ(w.Row(1)->btnChangePriceSprite->spriteName(), "bth_3_3");
    // Inside my lots the buttons to my lots and to the history are hidden, and closing is the way
    // back.
    EXPECT_FALSE(view->btnMyGoods->activeSelf());
    EXPECT_FALSE(view->btnRecord->activeSelf());

    // Closing from my lots returns to all lots without leaving the auction.
    view->CloseHandler();
    EXPECT_FALSE(w.auction->isOpenMyAuctionGoods);
    EXPECT_TRUE(view->btnMyGoods->activeSelf());
    // Nothing is left for the general list: lots 1 to 3 carry my bids and lot 4 is sold.
    EXPECT_TRUE(w.RowIds().empty());
    EXPECT_TRUE(w.Sent<P::Client2Lobby_ExitAuction_Req>().empty());
    // The second close starts from the general list, so this one asks the server to leave.
    view->CloseHandler();
    auto exits = w.Sent<P::Client2Lobby_ExitAuction_Req>();
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0]->type(), 1u);
    EXPECT_TRUE(w.House()) << "the screen waits for the exit reply";
    P::Lobby2Client_ExitAuction_Ret out;
    out.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_EXIT_AUCTION_RET, out);
    w.Settle();
    EXPECT_FALSE(w.House());
}

TEST(ServerGuildAuctionView, TheGuildAuctionShowsItsDividendAndFollowsEveryUpdate) {
    AuctionWorld w;
    // Three members, so that the second share below does not divide evenly and shows the rounding.
    V* view = w.Enter(AuctionType::GuildAuction, {Lot(1, 0, 0, 0), Lot(2, 40, 5, 0)}, 3);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->auctionTitle->text(), w.Word(19384011));
    EXPECT_TRUE(Shown(view->fenhongTitle));
    EXPECT_EQ(view->fenhongTitle->text(), w.Word(19384020));
    EXPECT_EQ(view->fenHongLable->text(), "15");  // (10 x 0.5 + 40) / 3
    EXPECT_EQ(view->remianLable->text(), w.Word(19384030) + Zel::UI::TimeUtil::FormatTimeToHMS2(12 * 3600))
        << "the guild auction of day 4 ends at midnight";
    P::Lobby2Client_AuctionUpdate_Ntf update;
    *update.add_status_list() = Status(2, 80, 6);
    // One update reaches both the dividend and the lot's row.
    w.Deliver(P::LOBBY2CLIENT_AUCTION_UPDATE_NTF, update);
    EXPECT_EQ(view->fenHongLable->text(), "29");  // (5 + 80) / 3, rounded up
    EXPECT_EQ(w.Row(2)->currentPriceLable->text(), "80");
    // Sold to another: the row goes.
    update.clear_status_list();
    *update.add_status_list() = Status(2, 80, 6, true);
    w.Deliver(P::LOBBY2CLIENT_AUCTION_UPDATE_NTF, update);
    EXPECT_EQ(w.RowIds(), std::vector<uint32_t>{1});
}

TEST(ServerGuildAuctionView, TheRaiseDialogChecksTypedAndPercentRaisesAndClosesWhenTheLotIsSold) {
    AuctionWorld w;
    // Current price 50, led by player 5, with my bid at 30. The step of 2 makes 52 the lowest
    // amount that may be typed.
    V* view = w.Enter(AuctionType::WorldAuction, {Lot(3, 50, 5, 30)});
    ASSERT_TRUE(view);
    // Lot 3 carries my bid, so it has no row in the general list, and Row(3) would be null without
    // this.
    view->ClickOpenMyGoods();
    w.Row(3)->BidPrice();
    w.Step();
    ServerGuildAuctionChangeView* change = w.Change();
    ASSERT_TRUE(change);
    EXPECT_TRUE(change->btnAbandon->activeSelf()) << "outbid: the bid may be abandoned";
    EXPECT_FALSE(Shown(change->hightestTipsLable));
    EXPECT_EQ(change->currentPriceLable->text(), "50");
    // Only the ending is compared, because the item's name comes from its configuration.
    EXPECT_EQ(change->goodsName->text().substr(change->goodsName->text().size() - 2), "x2");
    // The hint is stored as the field's real value, so submitting it untouched has to be handled
    // like any text that is no number.
    EXPECT_EQ(change->inpFreeAdd->value(), w.Word(ServerGuildAuctionChangeView::WordHint));

    change->CkickAddFree();
    EXPECT_TRUE(w.Sent<P::Client2Lobby_Bid_Req>().empty()) << "the hint is no amount";
    EXPECT_EQ(change->inpFreeAdd->value(), "");
    const struct {
        const char* typed;
        std::string fly;  // the refusal shown, if any
        uint32_t sent;    // the bid sent, 0 for none
        bool buyOut;      // the fixed-price confirmation opens
    } cases[] = {
        {"51", Words(19384038, 52u), 0, false},
        {"-5", Words(19384038, 52u), 0, false},
        {"abc", "", 0, false},
        {"52", "", 52, false},
        {"100", "", 0, true},
    };
    // All cases use the one open dialog, in order. The fixed price comes last because its
    // confirmation stays open and would break the check for no confirmation in a later case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w.ClearSent();
        // When no message is expected the count is compared, since the last message may be left
        // over from an earlier case.
        const size_t flown = w.FlyTexts().size();
        change->inpFreeAdd->value(c.typed);
        change->CkickAddFree();
        w.Step();
        // The field is emptied after every attempt, whether the amount was sent, refused or
        // unreadable.
        EXPECT_EQ(change->inpFreeAdd->value(), "");
        // No reply is delivered for the bid of 52, so the lot stays at 50 for the cases after it
        // and for the percentage raise.
        auto bids = w.Sent<P::Client2Lobby_Bid_Req>();
        EXPECT_EQ(bids.size(), c.sent ? 1u : 0u);
        if (c.sent && !bids.empty()) {
            EXPECT_EQ(bids[0]->price(), c.sent);
        }
        if (!c.fly.empty()) {
            EXPECT_EQ(w.FlyTexts().back(), c.fly);
        } else {
            EXPECT_EQ(w.FlyTexts().size(), flown);
        }
        EXPECT_EQ(static_cast<bool>(w.Tips()), c.buyOut);
        if (c.buyOut) {
            EXPECT_EQ(w.Tips()->tipType, TipsType::BuyForFixPrice);
            EXPECT_EQ(w.Tips()->coustLable->text(), "70") << "the fixed price less my bid";
        }
    }
    w.ClearSent();
    change->CkickAddTenPercent();
    auto bids = w.Sent<P::Client2Lobby_Bid_Req>();
    ASSERT_EQ(bids.size(), 1u);
    EXPECT_EQ(bids[0]->price(), 55u);  // 1.1 x 50

    // My own raise accepted: the dialog says so and shows that I lead.
    P::Lobby2Client_Bid_Ret raised;
    raised.set_ret(0);
    *raised.mutable_status() = Status(3, 55, CrossServerWorld::Me);
    // This dialog stays open for further raises, unlike the confirmation of a first bid, which
    // closes on success.
    w.Deliver(P::LOBBY2CLIENT_BID_RET, raised);
    EXPECT_TRUE(w.Change());
    EXPECT_TRUE(Shown(change->hightestTipsLable));
    EXPECT_FALSE(change->btnAbandon->activeSelf());
    EXPECT_EQ(change->currentPriceLable->text(), "55");

    P::Lobby2Client_AuctionUpdate_Ntf sold;
    *sold.add_status_list() = Status(3, 100, 6, true);
    // The sale reaches the open dialog through the general update: it shows a message and closes
    // by itself.
    w.Deliver(P::LOBBY2CLIENT_AUCTION_UPDATE_NTF, sold);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(19384051));
    w.Settle();
    EXPECT_FALSE(w.Change());
}

TEST(ServerGuildAuctionView, AnAbandonedBidClosesBothDialogsAndRemovesItsRow) {
    AuctionWorld w;
    // Lot 5 is a second outbid lot that must survive, which shows that one row is removed and not
    // the whole list.
    V* view = w.Enter(AuctionType::WorldAuction, {Lot(3, 50, 5, 30), Lot(5, 20, 5, 16)});
    view->ClickOpenMyGoods();
    w.Row(3)->BidPrice();
    w.Step();
    ASSERT_TRUE(w.Change());
    // Opens a confirmation above the raise dialog. The request is sent from the confirmation.
    w.Change()->ClickAbandon();
    w.Step();
    ASSERT_TRUE(w.Tips());
    EXPECT_EQ(w.Tips()->tipType, TipsType::AbandonBid);
    EXPECT_EQ(w.Tips()->coustLable->text(), "30") << "my bid comes back";
    w.Tips()->ClickConfirmHandler();
    auto abandons = w.Sent<P::Client2Lobby_AbandonBid_Req>();
    ASSERT_EQ(abandons.size(), 1u);
    EXPECT_EQ(abandons[0]->id(), 3u);
    // The lot's id is left unset in this reply, yet lot 3's row is the one to go, so the row is
    // chosen by what was being abandoned and not by the reply.
    P::Lobby2Client_AbandonBid_Ret back;
    back.set_ret(0);
    auto* s = back.mutable_sources();
    s->set_sourcetype(1);
    s->set_sourceid(104);
    s->set_sourcenum(30);
    w.Deliver(P::LOBBY2CLIENT_ABANDON_BID_RET, back);
    EXPECT_EQ(w.RowIds(), std::vector<uint32_t>{5});
    w.Settle();
    // The raise dialog underneath has to close too, because it still shows the abandoned lot.
    EXPECT_FALSE(w.Change());
    EXPECT_FALSE(w.Tips());
    EXPECT_TRUE(w.House());
}

TEST(ServerGuildAuctionView, WhenTheTimeRunsOutTheScreenAndItsDialogsCloseTogether) {
    AuctionWorld w;
    V* view = w.Enter(AuctionType::WorldAuction, {Lot(1, 0, 0, 0)});
    ASSERT_TRUE(view);
    // Opens the fixed-price confirmation, so that a dialog lies above the screen when the time
    // ends.
    w.Row(1)->BuyFixPrice();
    w.Step();
    ASSERT_TRUE(w.Tips());
    EXPECT_EQ(w.Tips()->tipType, TipsType::FirstFix);
    EXPECT_EQ(w.Tips()->coustLable->text(), "100");
    // One second past the end of the world auction. The single step lets the countdown see it, and
    // settling lets both windows close.
    w.game->SetServerTime(CrossServerWorld::Noon + 36 * 3600 + 1);
    w.Step(1.0);
    w.Settle();
    EXPECT_FALSE(w.House());
    EXPECT_FALSE(w.Tips());
}

TEST(ServerGuildAuctionView, RechargeOpensTheShopOnlyOnceRechargeIsOpen) {
    AuctionWorld w;
    V* view = w.Enter(AuctionType::WorldAuction, {Lot(1, 0, 0, 0)});
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 5);  // recharge opens at level 11
    // Below the opening level the tap must not open the shop.
    view->ClickCharge();
    EXPECT_FALSE(w.ui->IsOpening(V::RechargeShopPath));
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 12);
    view->ClickCharge();
    EXPECT_TRUE(w.ui->IsOpening(V::RechargeShopPath)) << "no first-recharge offer to show first";
}

TEST(ServerGuildAuctionView, TheHistoryPagesThroughTheServersPages) {
    AuctionWorld w;
    // The history shows its times in the server's zone, so 12:00 UTC appears as 20:00.
    w.game->ServerTimezone(8);
    // Opening the history only sends a request for page 1. The screen itself appears with the
    // reply.
    w.Enter(AuctionType::WorldAuction, {Lot(1, 0, 0, 0)})->ClickOpenAuctionRecord();
    auto asked = w.Sent<P::Client2Lobby_GetAuctionRecord_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->page(), 1u);
    P::Lobby2Client_GetAuctionRecord_Ret page;
    page.set_ret(0);
    page.set_total_page(2);
    page.set_page(1);
    auto* bought = page.add_record_list();
    bought->set_time(CrossServerWorld::Noon);
    bought->mutable_source()->set_sourcetype(2);
    bought->mutable_source()->set_sourceid(5001);
    bought->mutable_source()->set_sourcenum(1);
    bought->mutable_price()->set_sourcetype(1);
    bought->mutable_price()->set_sourceid(104);
    bought->mutable_price()->set_sourcenum(100);
    bought->set_fix(true);
    // Adding an element keeps `bought` valid, because a repeated message field stores pointers to
    // its elements. That is what allows the copy on the next line.
    auto* unsold = page.add_record_list();
    *unsold = *bought;
    // A price of 0 marks a record as unsold, so its row shows the unsold mark in place of the
    // cost.
    unsold->mutable_price()->set_sourcenum(0);
    unsold->set_fix(false);
    w.Deliver(P::LOBBY2CLIENT_GET_AUCTION_RECORD_RET, page);
    auto* history = w.ui->Get<ServerGuildAuctionRecordView>(ServerGuildAuctionRecordView::m_strPrefabPath);
    ASSERT_TRUE(history);
    auto rows = history->Rows();
    ASSERT_EQ(rows.size(), 2u);
    auto* first = rows[0]->GetComponent<ServerGuildAuctionRecordTemplate>();
    auto* second = rows[1]->GetComponent<ServerGuildAuctionRecordTemplate>();
    EXPECT_EQ(first->goodsName->text().substr(first->goodsName->text().size() - 2), "x1")
        << "one item still shows its count";
    EXPECT_TRUE(first->costSprite->gameObject()->activeSelf());
    EXPECT_EQ(first->costLable->text(), "100");
    EXPECT_EQ(first->costTitle->text(), w.Word(19384055));
    EXPECT_FALSE(first->unSold->gameObject()->activeSelf());
    EXPECT_TRUE(second->unSold->gameObject()->activeSelf());
    EXPECT_FALSE(second->costSprite->gameObject()->activeSelf());
    EXPECT_EQ(first->timeLable->text(), "2027.01.15 20:00:00") << "noon UTC in the server's zone";
    EXPECT_EQ(history->pageLable->text(), Words(19384050, 1u, 2u));
    EXPECT_FALSE(history->btnLeft->isEnabled());
    EXPECT_TRUE(history->btnRight->isEnabled());
    w.ClearSent();
    // Called directly although the button is disabled, so the handler has to keep the page within
    // range itself.
    history->ClickLeftPageBtn();
    EXPECT_TRUE(w.Sent<P::Client2Lobby_GetAuctionRecord_Req>().empty()) << "no page before the first";
    EXPECT_EQ(history->page, 1u);

    w.ClearSent();
    history->ClickRightPageBtn();
    asked = w.Sent<P::Client2Lobby_GetAuctionRecord_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->page(), 2u);
    // The arrows follow the requested page before its reply has arrived, so a quick second tap
    // cannot go past the last page.
    EXPECT_FALSE(history->btnRight->isEnabled()) << "the page moves as soon as the arrow is tapped";
    page.set_page(2);
    // Removes one record starting at index 1, the unsold one, so the second page has a different
    // number of rows from the first.
    page.mutable_record_list()->DeleteSubrange(1, 1);
    w.Deliver(P::LOBBY2CLIENT_GET_AUCTION_RECORD_RET, page);
    EXPECT_EQ(w.ui->Get<ServerGuildAuctionRecordView>(ServerGuildAuctionRecordView::m_strPrefabPath), history)
        << "the open history is updated, not opened again";
    EXPECT_EQ(history->Rows().size(), 1u);
    EXPECT_TRUE(history->btnLeft->isEnabled());
    w.ClearSent();
    // The same limit at the other end: the page is already 2 of 2.
    history->ClickRightPageBtn();
    EXPECT_TRUE(w.Sent<P::Client2Lobby_GetAuctionRecord_Req>().empty()) << "no page past the last";
    EXPECT_EQ(history->page, 2u);

    // With no records and no page total, the arrows and the page text are hidden and not merely
    // disabled.
    P::Lobby2Client_GetAuctionRecord_Ret empty;
    empty.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_GET_AUCTION_RECORD_RET, empty);
    EXPECT_TRUE(history->Rows().empty());
    EXPECT_FALSE(history->btnLeft->gameObject()->activeSelf());
    EXPECT_FALSE(history->btnRight->gameObject()->activeSelf());
    EXPECT_FALSE(history->pageLable->gameObject()->activeSelf());
    // A later history with pages shows the arrows and the page text again.
    w.Deliver(P::LOBBY2CLIENT_GET_AUCTION_RECORD_RET, page);
    EXPECT_TRUE(history->btnLeft->gameObject()->activeSelf());
    EXPECT_TRUE(history->btnRight->gameObject()->activeSelf());
    EXPECT_TRUE(history->pageLable->gameObject()->activeSelf());
}

// A goods reply while the auction screen is open fills that same screen again with the new lists.
TEST(ServerGuildAuctionView, AGoodsReplyWhileTheScreenIsOpenRefillsIt) {
    AuctionWorld w;
    V* house = w.Enter(AuctionType::WorldAuction, {Lot(1, 0, 0, 0)});
    ASSERT_TRUE(house);
    w.Settle();
    EXPECT_EQ(w.RowIds(), std::vector<uint32_t>{1});
    // Enter returns the open screen, so comparing pointers shows that the second reply reused it.
    EXPECT_EQ(w.Enter(AuctionType::WorldAuction, {Lot(2, 0, 0, 0), Lot(3, 0, 0, 0)}), house)
        << "the open screen, not a second one";
    w.Settle();
    auto ids = w.RowIds();
    // Sorted because this test is about which lots are shown and leaves their order open.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<uint32_t>{2, 3}));
}

}  // namespace
