// The dev server's answers for the account-wide bonuses: unlocking a row grants its hero, promotions pay
// gold up to the last level, medal tasks pay their points once.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/features/BonusFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/raid.pb.h"
#include "protocol/proto/social.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::BonusFeature;

using Replies = ZelTest::FeatureReplies;

// Sends bonus requests to a BonusFeature and compares the replies, and the account's gold and
// heroes, with values that follow from the small JSON each test configures. Configure has to come
// first, as it supplies the rows, prices and chains that later requests are answered from.
// AskFeature returns whether the feature took the request and leaves the frames in Replies, where
// Last finds them by command. A refusal still counts as taken: it shows in the reply's ret. Login
// data takes another path, with AddToCharInfo filling a CharInfo message directly.
template <class T>
bool Ask(BonusFeature& feature, Zel::DevServer::DevAccount& account, Replies& replies, uint32_t cmd,
         const T& req) {
    return replies.AskFeature(feature, account, cmd, req);
}

// The setup sits in the constructor, so each test that declares a Bonus starts from the same gold,
// levels and tasks.
struct Bonus {
    BonusFeature feature;
    Zel::DevServer::DevAccount account;
    Replies replies;
    Bonus() {
        // Row 1 is still locked and row 2 is open. Weapon 1 stands at level 1, so its next
        // promotion costs the second price, 200. Item 1 becomes 2 and 2 becomes 3, where the chain
        // ends. Task 9001 is complete at 1 of 1, while 9002 has 2 of 5.
        feature.Configure(nlohmann::json::parse(R"({"bonus": {
            "awakeRows": {"1": 106}, "awaked": [2],
            "godWeapons": {"1": [100, 200]}, "godWeaponLevels": {"1": 1},
            "medal": 5, "equipChain": {"1": 2, "2": 3}, "equipGold": 100,
            "medalTasks": [{"id": 9001, "target": 1, "count": 1, "points": 10},
                           {"id": 9002, "target": 5, "count": 2, "points": 20, "show": 0}]}})"));
        account.accountId = 1;
        // 250 pays for one promotion at 200 or two strengthenings at 100, and either way 50 is
        // left.
        account.character.gold = 250;
        account.character.heroes.push_back({101, 1, 0});
    }
};

TEST(BonusDevServer, TheLoginBundleCarriesUnlockedRowsWeaponLevelsTasksAndMedalPoints) {
    Bonus b;
    P::LOBBY2CLIENT_CharInfo info;
    b.feature.AddToCharInfo(b.account, info);
    ASSERT_EQ(info.awakeheroes_size(), 1);
    EXPECT_EQ(info.awakeheroes(0), 2u);
    ASSERT_EQ(info.handbook_size(), 1);
    EXPECT_EQ(info.handbook(0).val(), 1u);
    ASSERT_EQ(info.quests_size(), 2);
    // The tasks keep the order of the data: 9001 first, then the unfinished 9002, whose "show" of
    // 0 arrives as isshow.
    EXPECT_EQ(info.quests(0).complete(), 1u);
    EXPECT_EQ(info.quests(1).complete(), 0u);
    EXPECT_EQ(info.quests(1).isshow(), 0u);
    ASSERT_EQ(info.coins_size(), 1);
    EXPECT_EQ(info.coins(0).attrtype(), P::CoinType_Achievement);
    EXPECT_EQ(info.coins(0).attrval(), 5u);
    // A malformed key is refused with a reason.
    BonusFeature bad;
    EXPECT_THROW(bad.Configure(nlohmann::json::parse(R"({"bonus": {"godWeapons": {"x": [1]}}})")),
                 std::runtime_error);
}

TEST(BonusDevServer, UnlockingGrantsTheHeroAndPromotionsPayGoldUpToTheLastLevel) {
    Bonus b;
    P::CLIENT2LOBBY_HeroAwake_Req unlock;
    unlock.set_templateid(1);
    ASSERT_TRUE(Ask(b.feature, b.account, b.replies, P::CLIENT2LOBBY_HERO_AWAKE_REQ, unlock));
    auto ret = b.replies.Last<P::LOBBY2CLIENT_HeroAwake_Ret>(P::LOBBY2CLIENT_HERO_AWAKE_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->sources_size(), 1);
    // The reply names the hero that row 1 maps to, not the row; the account then holds 106 beside
    // 101.
    EXPECT_EQ(ret->sources(0).sourceid(), 106u);
    ASSERT_TRUE(b.replies.Last<P::LOBBY2CLIENT_SendThings>(P::LOBBY2CLIENT_SEND_THINGS_NTF));
    EXPECT_EQ(b.account.character.heroes.size(), 2u);
    // Row 9 is not in awakeRows, so the request is answered with a refusal.
    unlock.set_templateid(9);
    Ask(b.feature, b.account, b.replies, P::CLIENT2LOBBY_HERO_AWAKE_REQ, unlock);
    EXPECT_EQ(b.replies.Last<P::LOBBY2CLIENT_HeroAwake_Ret>(P::LOBBY2CLIENT_HERO_AWAKE_RET)->ret(),
              BonusFeature::kNoSuchRow);

    P::CLIENT2LOBBYHandBookStrengthReq promote;
    promote.set_weaponindex(1);
    // The first promotion takes 200 of the 250 gold and raises the weapon from level 1 to 2. With
    // two prices listed, 2 is the last level, so the second request is refused, still reports
    // level 2 and leaves the 50 gold.
    struct Step {
        uint32_t ret;
        uint64_t level;
        uint32_t gold;
    } steps[] = {{0, 2, 50}, {BonusFeature::kHighestLevel, 2, 50}};
    for (const Step& s : steps) {
        Ask(b.feature, b.account, b.replies, P::CLIENT2LOBBY_HANDBOOK_STRENGTH_REQ, promote);
        auto r = b.replies.Last<P::LOBBY2CLIENTHandBookStrengthRet>(P::LOBBY2CLIENT_HANDBOOK_STRENGTH_RET);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ret(), s.ret);
        EXPECT_EQ(r->weaponlv(), s.level);
        EXPECT_EQ(b.account.character.gold, s.gold);
    }
}

TEST(BonusDevServer, AMedalTaskPaysItsPointsOnceAndOnlyWhenComplete) {
    Bonus b;
    P::CLIENT2LOBBY_CommitQuestReq claim;
    claim.set_questid(9001);
    ASSERT_TRUE(Ask(b.feature, b.account, b.replies, P::CLIENT2LOBBY_COMMIT_QUEST_REQ, claim));
    EXPECT_EQ(b.replies.Last<P::LOBBY2CLIENT_CommitQuestRet>(P::LOBBY2CLIENT_COMMIT_QUEST_RET)->ret(), 0u);
    auto points = b.replies.Last<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE);
    ASSERT_TRUE(points);
    // The update carries the new total, 5 + 10, and not just the points gained.
    EXPECT_EQ(points->attrlist(0).attrval(), 15u);
    // The same claim again: the task is still complete, but its points have been paid, so ret must
    // not be 0.
    Ask(b.feature, b.account, b.replies, P::CLIENT2LOBBY_COMMIT_QUEST_REQ, claim);
    EXPECT_NE(b.replies.Last<P::LOBBY2CLIENT_CommitQuestRet>(P::LOBBY2CLIENT_COMMIT_QUEST_RET)->ret(), 0u);
    claim.set_questid(9002);
    Ask(b.feature, b.account, b.replies, P::CLIENT2LOBBY_COMMIT_QUEST_REQ, claim);
    EXPECT_NE(b.replies.Last<P::LOBBY2CLIENT_CommitQuestRet>(P::LOBBY2CLIENT_COMMIT_QUEST_RET)->ret(), 0u);
    // Another feature's task is not this feature's to answer.
    claim.set_questid(1);
    // Task 1 is not among the medalTasks, so the feature returns false instead of sending a
    // refusal of its own.
    EXPECT_FALSE(Ask(b.feature, b.account, b.replies, P::CLIENT2LOBBY_COMMIT_QUEST_REQ, claim));
}

TEST(BonusDevServer, AnOlderItemStrengthensAlongItsChainForGold) {
    Bonus b;
    P::CLIENT2LOBBY_EquipForce_Req req;
    req.set_templateid(101);
    req.set_equipindex(0);
    req.set_optype(1);
    // Each step costs 100: 250 to 150 for item 2, then 150 to 50 for item 3. Nothing follows 3 in
    // the chain, so the third request is refused and the gold stays at 50.
    struct Step {
        uint32_t ret, item, gold;
    } steps[] = {{0, 2, 150}, {0, 3, 50}, {BonusFeature::kHighestLevel, 0, 50}};
    for (const Step& s : steps) {
        ASSERT_TRUE(Ask(b.feature, b.account, b.replies, P::CLIENT2LOBBY_EQUIP_FORCE_REQ, req));
        auto r = b.replies.Last<P::LOBBY2CLIENT_EquipForce_Ret>(P::LOBBY2CLIENT_EQUIP_FORCE_RET);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ret(), s.ret);
        // A refusal carries no new item, which the table writes as 0.
        EXPECT_EQ(r->has_newequipinfo() ? r->newequipinfo().templateid() : 0u, s.item);
        EXPECT_EQ(b.account.character.gold, s.gold);
    }
}

}  // namespace

namespace {

// The heroes the data dresses in older items wear them at login, one entry per slot, and a strengthening
// shows at the next login; a hero the data leaves out wears none.
TEST(BonusDevServer, TheLoginBundleDressesTheHeroesInTheirOlderItems) {
    BonusFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"bonus": {"equipChain": {"1": 2, "2": 3}, "equipGold": 100,
        "olderEquip": {"105": [1, 2]}}})"));
    Zel::DevServer::DevAccount account;
    account.accountId = 1;
    account.character.gold = 250;
    Replies replies;
    // Each call builds a new message and puts the heroes in before AddToCharInfo, which adds the
    // items to them. The account is captured by reference, so a later call sees what a request has
    // changed.
    auto login = [&feature, &account] {
        P::LOBBY2CLIENT_CharInfo info;
        for (uint32_t hero : {101u, 105u}) info.add_herobag()->set_templateid(hero);
        feature.AddToCharInfo(account, info);
        std::vector<std::vector<uint32_t>> worn;
        for (const P::ClientHeroInfo& hero : info.herobag()) {
            // Every hero gets a list, even an empty one, so 101 without items still shows up as {}
            // in the comparison.
            worn.emplace_back();
            for (const P::HeroEquipInfo& item : hero.equip()) worn.back().push_back(item.templateid());
        }
        return worn;
    };
    EXPECT_EQ(login(), (std::vector<std::vector<uint32_t>>{{}, {1, 2}}));
    P::CLIENT2LOBBY_EquipForce_Req req;
    req.set_templateid(105);
    // Slots count from 0, so this is the second one: its item 2 becomes 3 while slot 0 keeps item
    // 1, which turns {1, 2} into {1, 3} at the next login.
    req.set_equipindex(1);
    req.set_optype(1);
    ASSERT_TRUE(Ask(feature, account, replies, P::CLIENT2LOBBY_EQUIP_FORCE_REQ, req));
    auto r = replies.Last<P::LOBBY2CLIENT_EquipForce_Ret>(P::LOBBY2CLIENT_EQUIP_FORCE_RET);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ret(), 0u);
    EXPECT_EQ(login(), (std::vector<std::vector<uint32_t>>{{}, {1, 3}}));
    // A hero's items must be a list.
    BonusFeature bad;
    // Here 105 has the bare number 1 where the accepted data above has [1, 2].
    EXPECT_THROW(bad.Configure(nlohmann::json::parse(R"({"bonus": {"olderEquip": {"105": 1}}})")),
                 std::runtime_error);
}

}  // namespace
