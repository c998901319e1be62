// The dev server's raid answers: attacks at the hit points the members left, results that wear the wave down
// and finish stages and chapters, chests taken once, and refusals that change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>

#include "devserver/DevServer.h"
#include "devserver/features/GuildRaidFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::GuildRaidFeature;

// Feeds requests straight into the raid feature, without client or network, and keeps the replies
// for Last. Each test gets a new feature and account, so wave damage and used attacks start from
// nothing.
struct GuildRaidDevServer : ::testing::Test, ZelTest::FeatureReplies {
    GuildRaidFeature feature;
    Zel::DevServer::DevAccount account;

    void SetUp() override {
        // Map 801 has an empty slot between two monsters, the second at half strength, which lets
        // the tests tell slots apart. Its two chests have different sources, 103 and 109, so a
        // claim shows which one was opened.
        feature.Configure(nlohmann::json::parse(R"({"guildRaid": {"dailyAttacks": 3, "chapters": [
            {"id": 1, "maps": [801, 802, 803, 804], "monsters": {"801": [100, 0, 50], "802": [10], "803": [10], "804": [10]},
             "chests": [[1, 103, 1000], [1, 109, 20]], "firstClear": [[1, 104, 50]]},
            {"id": 2, "maps": [805, 806, 807, 808], "monsters": {"805": [500]}}]}})"));
        account.accountId = 4242;
        account.character.name = "Liu Bei";
    }
    template <class T>
    void Ask(uint32_t cmd, const T& req) {
        ASSERT_TRUE(AskFeature(feature, account, cmd, req));
    }
    void Attack(uint32_t map) {
        P::CLIENT2LOBBY_AttackGuildMap_Req req;
        req.set_mapid(map);
        Ask(P::CLIENT2LOBBY_ATTACKGUILDMAP_REQ, req);
    }
    // Reports what the battle left, always with six records as the feature demands. Slots missing
    // from `left` count as 0, so {40, 0, 80} is sent as 40, 0, 80, 0, 0, 0.
    void Result(uint32_t map, std::vector<uint32_t> left, bool win) {
        P::CLIENT2LOBBY_AttackGuildMapResult_Req req;
        req.set_mapid(map);
        req.set_iswin(win);
        for (uint32_t slot = 0; slot < 6; ++slot) {
            P::GuildMapMonster* m = req.add_monster();
            m->set_monster_id(slot);
            m->set_hp_per(slot < left.size() ? left[slot] : 0);
        }
        Ask(P::CLIENT2LOBBY_ATTACKGUILDMAPRESULT_REQ, req);
    }
};

// Spends the three daily attacks along the way: two on map 801, which wear down and finish it, and
// one on map 802.
TEST_F(GuildRaidDevServer, AttacksWearTheWaveDownUntilTheStageAndThenTheChapterFall) {
    Attack(801);
    auto first = Last<P::LOBBY2CLIENT_AttackGuildMap_Ret>(P::LOBBY2CLIENT_ATTACKGUILDMAP_RET);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ret(), 0u);
    EXPECT_EQ(first->monster_size(), 0) << "an untouched wave is sent without records: full strength";
    EXPECT_EQ(first->attacked_times(), 1u);
    // A report of more than there was is not believed.
    Result(801, {40, 0, 80}, false);
    Attack(801);
    auto second = Last<P::LOBBY2CLIENT_AttackGuildMap_Ret>(P::LOBBY2CLIENT_ATTACKGUILDMAP_RET);
    ASSERT_TRUE(second);
    // Once a result has worn the wave down, the attack's answer carries a record for each
    // configured slot, the empty one included.
    ASSERT_EQ(second->monster_size(), 3);
    // The reported 40 is below the 100 that was there and is taken over. The 80 for the last slot
    // is above its 50, so that slot stays at 50.
    EXPECT_EQ(second->monster(0).hp_per(), 40u);
    EXPECT_EQ(second->monster(2).hp_per(), 50u);
    Result(801, {0, 0, 0}, true);
    auto info = Last<P::LOBBY2CLIENT_GuildMapInfo_Ntf>(P::LOBBY2CLIENT_GUILDMAPINFO_NTF);
    ASSERT_TRUE(info);
    ASSERT_GE(info->info().chapter_item_size(), 1);
    EXPECT_NE(info->info().chapter_item(0).map_item(0).pass_time(), 0u);
    EXPECT_EQ(info->info().chapter_item(0).map_item(0).pass_name(), "Liu Bei");
    // The daily attacks run out.
    Attack(802);
    // The fourth attack of the day, one over the limit of 3.
    Attack(802);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_AttackGuildMap_Ret>(P::LOBBY2CLIENT_ATTACKGUILDMAP_RET)->ret(),
              GuildRaidFeature::kNoAttacksLeft);
}

TEST_F(GuildRaidDevServer, AResultForAMapNotAttackedOrWithoutSixRecordsIsRefused) {
    // Six records are sent even here, so the refusal can only be about the missing attack and not
    // about the number of monsters.
    Result(801, {0}, true);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_AttackGuildMapResult_Ret>(P::LOBBY2CLIENT_ATTACKGUILDMAPRESULT_RET)->ret(),
              GuildRaidFeature::kNotAttacked);
    Attack(801);
    // Map 801 is under attack now, so the missing records are the only thing wrong with this
    // result, and claiming a win does not help it.
    P::CLIENT2LOBBY_AttackGuildMapResult_Req few;
    few.set_mapid(801);
    few.set_iswin(true);
    Ask(P::CLIENT2LOBBY_ATTACKGUILDMAPRESULT_REQ, few);
    EXPECT_EQ(Last<P::LOBBY2CLIENT_AttackGuildMapResult_Ret>(P::LOBBY2CLIENT_ATTACKGUILDMAPRESULT_RET)->ret(),
              GuildRaidFeature::kWrongMonsters);
}

TEST_F(GuildRaidDevServer, AChestOfAPassedStageIsTakenOnce) {
    P::CLIENT2LOBBYGetPrizeReq claim;
    claim.set_choose(P::ePrizeGet_GuildMapReward);
    claim.set_para(1);
    claim.set_para2(1);
    // Chests are counted from 1 in the claim: 2 means the second one, whose source is 109 and
    // which is item(1) in the chest list further down.
    claim.set_para3(2);
    Ask(P::CLIENT2LOBBY_GET_PRIZE_REQ, claim);
    EXPECT_EQ(Last<P::LOBBY2CLIENTGetPrizeRet>(P::LOBBY2CLIENT_GET_PRIZE_RET)->ret(),
              GuildRaidFeature::kStageNotPassed);
    // The same claim is sent again after the win. That it now succeeds shows that the early
    // refusal did not use the chest up.
    Attack(801);
    Result(801, {0, 0, 0}, true);
    Ask(P::CLIENT2LOBBY_GET_PRIZE_REQ, claim);
    auto prize = Last<P::LOBBY2CLIENTGetPrizeRet>(P::LOBBY2CLIENT_GET_PRIZE_RET);
    ASSERT_TRUE(prize);
    EXPECT_EQ(prize->ret(), 0u);
    ASSERT_EQ(prize->sources_size(), 1);
    EXPECT_EQ(prize->sources(0).sourceid(), 109u);
    auto records = Last<P::LOBBY2CLIENT_PrizeInfoNtf>(P::LOBBY2CLIENT_PRIZEINFO_NTF);
    ASSERT_TRUE(records);
    ASSERT_EQ(records->item_size(), 1);
    EXPECT_EQ(records->item(0).value(), 101);
    Ask(P::CLIENT2LOBBY_GET_PRIZE_REQ, claim);
    EXPECT_EQ(Last<P::LOBBY2CLIENTGetPrizeRet>(P::LOBBY2CLIENT_GET_PRIZE_RET)->ret(),
              GuildRaidFeature::kChestTaken);
    // The chest list names the opener.
    P::CLIENT2LOBBY_GetGuildMapRewardList_Req list;
    list.set_chapterid(1);
    Ask(P::CLIENT2LOBBY_GETGUILDMAPREWARDLIST_REQ, list);
    auto chests = Last<P::LOBBY2CLIENT_GetGuildMapRewardList_Ret>(P::LOBBY2CLIENT_GETGUILDMAPREWARDLIST_RET);
    ASSERT_TRUE(chests);
    // One entry for each of the chapter's four maps, whether passed or not. In the first, only the
    // opened chest bears a name and its neighbour stays empty.
    ASSERT_EQ(chests->item_size(), 4);
    EXPECT_EQ(chests->item(0).item(1).name(), "Liu Bei");
    EXPECT_TRUE(chests->item(0).item(0).name().empty());
}

}  // namespace
