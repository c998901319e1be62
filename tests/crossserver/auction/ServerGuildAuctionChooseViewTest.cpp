// The auction chooser: the world auction open without a guild, entering an auction, and the countdowns that
// close the chooser or ask again once the guild auction opens.
#include <gtest/gtest.h>

#include "crossserver/auction/ServerGuildAuctionChooseView.h"
#include "engine/device/Device.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "tests/crossserver/CrossServerWorld.h"
#include "ui/util/TimeUtil.h"

namespace {

using namespace CrossServerTest;
using Zel::ServerGuildAuction::Model::AuctionType;
using Zel::ServerGuildAuction::Model::GuildAuctionNotOpenType;
using Zel::ServerGuildAuction::View::ServerGuildAuctionChooseView;
using V = ServerGuildAuctionChooseView;

// Signed and 64 bits wide, so day arithmetic can pass zero without wrapping.
constexpr int64_t Day = 86400;

// Today (noon) is calendar day `day`.
struct ChooserWorld : CrossServerWorld {
    // Read before the constructor body sets the offset to 0, because member initializers run
    // first. The destructor puts this value back, so the device setting does not leak into later
    // tests.
    int32_t oldZone = Engine::Device::Get().timeZoneOffset();
    int64_t open;
    // Today's midnight less the days already passed. Day 1 is the opening day itself, so day 4
    // puts the opening at midnight three days ago.
    explicit ChooserWorld(int64_t day) : open(static_cast<int64_t>(Noon) - 12 * 3600 - (day - 1) * Day) {
        Engine::Device::Get().timeZoneOffset(0);
        Settings().serverCompareOpenDateTime = static_cast<std::time_t>(open);
    }
    ~ChooserWorld() { Engine::Device::Get().timeZoneOffset(oldZone); }
    V* Chooser() { return ui->Get<V>(V::m_strPrefabPath); }
};

TEST(ServerGuildAuctionChooseView, WithoutAGuildTheWorldAuctionStillOpensAndIsEntered) {
    ChooserWorld w(4);
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::ServerGuildAuction);
    w.Step();
    V* view = w.Chooser();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->guildType, GuildAuctionNotOpenType::NoGuild);
    // Index 0 of the paired labels is the world auction and index 1 is the guild auction.
    EXPECT_EQ(view->titleLable[1]->text(), w.Word(19384007));
    EXPECT_FALSE(view->guildAuction->enabled());
    EXPECT_TRUE(view->worldAuction->enabled());
    EXPECT_EQ(view->titleLable[0]->text(), w.Word(19384004));
    // Day 4's world auction (P's, days 4-5) ends at the end of day 5: 36 hours from noon of day 4.
    EXPECT_EQ(view->timeLable[0]->text(), Zel::UI::TimeUtil::FormatTimeToHMS2(36 * 3600));
    view->OpenWorldAuction();
    auto asked = w.Sent<P::Client2Lobby_GetAuctionGoods_Req>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->type(), 1u);
    EXPECT_EQ(w.auction->auctionType, AuctionType::WorldAuction);
}

TEST(ServerGuildAuctionChooseView, TheWorldCountdownPassingZeroClosesTheChooser) {
    ChooserWorld w(4);
    w.auction->OpenAuctionChooseView();
    w.Step();
    ASSERT_TRUE(w.Chooser());
    // One second past the 36 hours that remain at noon of day 4. The steps afterwards let the
    // countdown notice the new time.
    w.game->SetServerTime(CrossServerWorld::Noon + 36 * 3600 + 1);
    w.Step(1.0, 2);
    EXPECT_FALSE(w.ui->IsOpening(V::m_strPrefabPath));
}

TEST(ServerGuildAuctionChooseView, AGuildAuctionThatOpensWhileWaitingAsksForAccessAgain) {
    ChooserWorld w(3);  // P runs; its guild auction opens on day 4
    w.InGuild(1, {});
    // InitAuctionChooseInfo skips its work when nowDay already equals today's number, which is 3
    // here, so 0 makes it look up the rows.
    w.auction->nowDay = 0;
    w.auction->InitAuctionChooseInfo();
    ASSERT_TRUE(w.auction->nowCompareData);
    // Opening the chooser directly skips the access check, and the sent messages are cleared
    // below, so the member request counted at the end comes from the countdown.
    w.auction->CreateChooseViewWithNotOpenGuildAuction(GuildAuctionNotOpenType::NotInTime);
    w.Step();
    V* view = w.Chooser();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->timeLable[1]->gameObject()->activeSelf());
    // From noon of day 3 to the midnight that begins day 4.
    EXPECT_EQ(view->timeLable[1]->text(), Zel::UI::TimeUtil::FormatTimeToHMS2(12 * 3600));
    w.ClearSent();
    w.game->SetServerTime(CrossServerWorld::Noon + 12 * 3600 + 1);
    w.Step(1.0, 2);
    EXPECT_EQ(w.Sent<P::Client2Lobby_GetCenterGuildMembers_Req>().size(), 1u) << "the access check again";
    EXPECT_TRUE(w.auction->isForAuction);
}

}  // namespace
