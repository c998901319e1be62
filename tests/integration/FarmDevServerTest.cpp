// The dev server's farm: the login bundle's farm, reclaiming for gold, planting from the stock, watering from
// the well, the harvest credited to the bag once ripe, the friends' farms and their wells, thanks and the
// well's upgrade.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "devserver/DevServer.h"
#include "devserver/features/FarmFeature.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/territory.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::FarmFeature;

// The amounts are picked to work with the fixture's 1500 gold. A reclaim costs 1000, so one can be
// paid and a second cannot. Seed 6002 grows for 3600 seconds and yields five of item 5001, which
// leaves time to see an unripe ground, and helpPerDay 1 makes a second watering of a friend's well
// the refused one.
constexpr const char* kData = R"({"farm": {
    "seeds": {"6001": {"time": 0, "gains": [[5001, 2]]}, "6002": {"time": 3600, "gains": [[5001, 5]]}},
    "startSeeds": [[6001, 1], [6002, 2]], "reclaimed": 1, "reclaimCost": 1000, "helpPerDay": 1,
    "thankRewards": [[5001, 1]],
    "notices": [{"charId": 2001, "name": "Bea", "type": 1, "status": 1, "ago": 60}]}})";

// Calls the farm feature directly, with no server or socket: a request goes in through Ask, and
// what the feature sends back is collected in replies, where a test reads the latest message of a
// kind. GoogleTest builds a new fixture for each test, so gold, stock and well start afresh.
struct FarmDevServer : ::testing::Test {
    ZelTest::FeatureReplies replies;
    Zel::DevServer::DevAccount account;
    FarmFeature f;
    void SetUp() override {
        account.accountId = 9;
        account.character.name = "Ann";
        account.character.gold = 1500;
        f.Configure(nlohmann::json::parse(kData));
        // The friend list is a hook on the feature, filled here with a fixed answer. Only 2001 is
        // a friend, so any other id, such as 4242 below, counts as a stranger.
        f.friendsOf = [](const Zel::DevServer::DevAccount&) {
            return std::vector<std::pair<uint64_t, std::string>>{{2001, "Bea"}};
        };
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        // This checks AskFeature's own result, not the outcome of the request: a refusal such as
        // kNoGold still passes here and is read from the reply's ret. A fatal assertion in a
        // helper ends only the helper, so the calling test carries on.
        ASSERT_TRUE(replies.AskFeature(f, account, cmd, req));
    }
    void Plant(uint32_t ground, uint32_t seed) {
        P::CLIENT2LOBBY_PlantGround_Req req;
        req.set_groundid(ground);
        req.set_seedid(seed);
        Ask(P::CLIENT2LOBBY_PLANTGROUND_REQ, req);
    }
};

TEST_F(FarmDevServer, TheLoginBundleCarriesGroundsWellNoticesAndSeeds) {
    f.AddToLoginBundle(account, replies.Sink());
    auto info = replies.Last<P::LOBBY2Client_FarmInfo_Ntf>(P::LOBBY2CLIENT_FARMINFO_NTF);
    ASSERT_TRUE(info);
    // Nine grounds come from the feature itself, since kData gives only how many are reclaimed.
    // With reclaimed at 1, ground 0 is open and ground 1 is still closed.
    ASSERT_EQ(info->grounds_size(), 9);
    EXPECT_TRUE(info->grounds(0).isreclaimed());
    EXPECT_FALSE(info->grounds(1).isreclaimed());
    EXPECT_EQ(info->well().water(), 50u);
    auto notices = replies.Last<P::LOBBY2CLIENT_FarmNotice_Ntf>(P::LOBBY2CLIENT_FARMNOTICE_NTF);
    ASSERT_TRUE(notices);
    ASSERT_EQ(notices->notice_size(), 1);
    EXPECT_EQ(notices->notice(0).charname(), "Bea");
    auto seeds = replies.Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF);
    ASSERT_TRUE(seeds);
    // One entry for each kind of seed: 6001 with one and 6002 with two make two entries, not
    // three.
    EXPECT_EQ(seeds->seed_size(), 2);
}

TEST_F(FarmDevServer, ReclaimingPaysGoldOnceAndRefusesWithoutIt) {
    P::CLIENT2Lobby_ReclaimGround_Req req;
    req.set_groundid(1002);
    Ask(P::CLIENT2LOBBY_RECLAIMGROUND_REQ, req);
    auto ret = replies.Last<P::LOBBY2CLIENT_ReclaimGround_Ret>(P::LOBBY2CLIENT_RECLAIMGROUND_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_TRUE(ret->ground().isreclaimed());
    EXPECT_EQ(account.character.gold, 500u);
    // Only 500 gold is left of the 1500, less than the 1000 asked, so this ground is refused. The
    // gold is checked again afterwards to show that a refusal takes nothing.
    req.set_groundid(1003);
    Ask(P::CLIENT2LOBBY_RECLAIMGROUND_REQ, req);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_ReclaimGround_Ret>(P::LOBBY2CLIENT_RECLAIMGROUND_RET)->ret(),
              FarmFeature::kNoGold);
    EXPECT_EQ(account.character.gold, 500u);
}

TEST_F(FarmDevServer, APlantedSeedGrowsIsWateredAndIsHarvestedIntoTheBag) {
    Plant(1001, 6002);
    auto planted = replies.Last<P::LOBBY2CLIENT_PlantGround_Ret>(P::LOBBY2CLIENT_PLANTGROUND_RET);
    ASSERT_TRUE(planted);
    EXPECT_EQ(planted->ret(), 0u);
    EXPECT_EQ(planted->ground().seed().seedid(), 6002u);
    auto taken = replies.Last<P::LOBBY2CLIENT_ReduceThings>(P::LOBBY2CLIENT_REDUCE_THINGS_NTF);
    ASSERT_TRUE(taken);
    // The stock held two seeds of 6002, and planting one leaves a total of 1.
    EXPECT_EQ(taken->seed(0).totalnum(), 1u);
    // Not ripe yet: no harvest.
    P::CLIENT2LOBBY_HarvestGround_Req harvest;
    harvest.set_groundid(1001);
    Ask(P::CLIENT2LOBBY_HARVESTGROUND_REQ, harvest);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_HarvestGround_Ret>(P::LOBBY2CLIENT_HARVESTGROUND_RET)->ret(),
              FarmFeature::kNotRipe);
    // Five waterings from a well of 50: 50 water used, 50 s taken off.
    P::CLIENT2LOBBY_WaterGround_Req water;
    water.set_groundid(1001);
    // Asks for more than the well can give. Each watering uses 10 of the 50 water, so nine are cut
    // down to five and the request still succeeds with ret 0.
    water.set_times(9);
    Ask(P::CLIENT2LOBBY_WATERGROUND_REQ, water);
    auto watered = replies.Last<P::LOBBY2CLIENT_WaterGround_Ret>(P::LOBBY2CLIENT_WATERGROUND_RET);
    ASSERT_TRUE(watered);
    EXPECT_EQ(watered->ret(), 0u);
    EXPECT_EQ(watered->times(), 5u) << "as many as the well holds";
    // Watering moves the planting time back instead of shortening the growth, so the older reply
    // holds the larger value. Five waterings at 10 seconds each make the 50.
    EXPECT_EQ(planted->ground().seed().planttime() - watered->ground().seed().planttime(), 50u);
    // The same request again finds the well empty. With no watering possible it is refused, where
    // the earlier one was only cut down.
    Ask(P::CLIENT2LOBBY_WATERGROUND_REQ, water);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_WaterGround_Ret>(P::LOBBY2CLIENT_WATERGROUND_RET)->ret(),
              FarmFeature::kNoWater);
    // Ripen it, then harvest: the gains go to the bag.
    P::CLIENT2LOBBY_RipeImmediately_Req ripe;
    // The seed still has most of its 3600 seconds to go, so without this step the second harvest
    // would be refused as kNotRipe like the first.
    ripe.set_groundid(1001);
    Ask(P::CLIENT2LOBBY_RIPEIMMEDIATELY_REQ, ripe);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_RipeImmediately_Ret>(P::LOBBY2CLIENT_RIPEIMMEDIATELY_RET)->ret(),
              0u);
    Ask(P::CLIENT2LOBBY_HARVESTGROUND_REQ, harvest);
    auto reaped = replies.Last<P::LOBBY2CLIENT_HarvestGround_Ret>(P::LOBBY2CLIENT_HARVESTGROUND_RET);
    ASSERT_TRUE(reaped);
    EXPECT_EQ(reaped->ret(), 0u);
    // Harvesting empties the ground, so the planting at the end of the test meets a free ground
    // and is refused for its seed alone.
    EXPECT_FALSE(reaped->ground().has_seed());
    ASSERT_EQ(reaped->sources_size(), 1);
    EXPECT_EQ(reaped->sources(0).sourcenum(), 5u);
    EXPECT_EQ(account.character.items[5001], 5u);
    // A seed the stock does not hold is refused.
    Plant(1001, 7777);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_PlantGround_Ret>(P::LOBBY2CLIENT_PLANTGROUND_RET)->ret(),
              FarmFeature::kNoSeed);
}

TEST_F(FarmDevServer, AFriendsFarmIsVisitedAndItsWellTakesTheDaysWatering) {
    Ask(P::CLIENT2LOBBY_CANADDWATER_REQ, P::CLIENT2LOBBY_CanAddWater_Req());
    P::CLIENT2LOBBY_OtherPlayerFarm_Req visit;
    visit.set_charid(2001);
    Ask(P::CLIENT2LOBBY_OTHERPLAYERFARM_REQ, visit);
    auto farm = replies.Last<P::LOBBY2CLIENT_OtherPlayerFarm_Ret>(P::LOBBY2CLIENT_OTHERPLAYERFARM_RET);
    ASSERT_TRUE(farm);
    EXPECT_EQ(farm->ret(), 0u);
    EXPECT_EQ(farm->otherfarm().charname(), "Bea");
    EXPECT_EQ(farm->otherfarm().grounds_size(), 9);
    // The friend's well is not set in kData, so its level is read first and the later check is
    // relative to it: one help adds 10.
    const uint32_t before = farm->otherfarm().well().water();
    ASSERT_LT(before, 50u);
    P::CLIENT2LOBBY_AddWater_Req add;
    add.set_charid(2001);
    Ask(P::CLIENT2LOBBY_ADDWATER_REQ, add);
    auto added = replies.Last<P::LOBBY2CLIENT_AddWater_Ret>(P::LOBBY2CLIENT_ADDWATER_RET);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->ret(), 0u);
    EXPECT_EQ(added->friendwater(), before + 10);
    auto count = replies.Last<P::LOBBY2CLIENT_RefershTimes_Ntf>(P::LOBBY2CLIENT_REFERSHTIMES_NTF);
    ASSERT_TRUE(count);
    // The value counts helps used today, not helps left: after the single allowed help it reads 1.
    // That uses up helpPerDay, so the next request gets kNoHelpLeft.
    EXPECT_EQ(count->value(), 1u);
    Ask(P::CLIENT2LOBBY_ADDWATER_REQ, add);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_AddWater_Ret>(P::LOBBY2CLIENT_ADDWATER_RET)->ret(),
              FarmFeature::kNoHelpLeft);
    // Strangers' farms are not visited.
    visit.set_charid(4242);
    Ask(P::CLIENT2LOBBY_OTHERPLAYERFARM_REQ, visit);
    EXPECT_EQ(replies.Last<P::LOBBY2CLIENT_OtherPlayerFarm_Ret>(P::LOBBY2CLIENT_OTHERPLAYERFARM_RET)->ret(),
              FarmFeature::kNoFriend);
}

TEST_F(FarmDevServer, ANoticeIsThankedOnceAndTheWellLevelsUp) {
    // The login bundle has to come first, because the notice's id is taken from the message it
    // sends.
    f.AddToLoginBundle(account, replies.Sink());
    const uint64_t id =
        replies.Last<P::LOBBY2CLIENT_FarmNotice_Ntf>(P::LOBBY2CLIENT_FARMNOTICE_NTF)->notice(0).id();
    P::CLIENT2LOBBY_ThinkTo_Req thank;
    thank.set_noticeid(id);
    Ask(P::CLIENT2LOBBY_THINKTO_REQ, thank);
    auto ret = replies.Last<P::LOBBY2CLIENT_ThinkTo_Ret>(P::LOBBY2CLIENT_THINKTO_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->notice().status(), P::FarmNoticeStatus_IsThinked);
    EXPECT_EQ(account.character.items[5001], 1u);
    Ask(P::CLIENT2LOBBY_THINKTO_REQ, thank);
    // Any code but 0 will do here; the test fixes that a second thanks is refused, not which word
    // it gets.
    EXPECT_NE(replies.Last<P::LOBBY2CLIENT_ThinkTo_Ret>(P::LOBBY2CLIENT_THINKTO_RET)->ret(), 0u);
    P::CLIENT2LOBBY_UpWater_Req up;
    // Four upgrade steps cost 400 gold, 100 each, which takes 1500 down to 1100. They fill the
    // first level exactly, so the well stands at level 2 with 0 experience left over.
    up.set_times(4);
    Ask(P::CLIENT2LOBBY_UPWATER_REQ, up);
    auto well = replies.Last<P::LOBBY2CLIENT_UpWater_Ret>(P::LOBBY2CLIENT_UPWATER_RET);
    ASSERT_TRUE(well);
    EXPECT_EQ(well->ret(), 0u);
    EXPECT_EQ(well->well().level(), 2u);
    EXPECT_EQ(well->well().exp(), 0u);
    EXPECT_EQ(account.character.gold, 1100u);
}

}  // namespace
