// The dev server's answers for the equipment: the pieces at login, strengthening one piece or a set within
// the gold and the limit, refining, treasure feeding and the wear, take-off and replace requests.
#include <gtest/gtest.h>

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/features/EquipFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::EquipFeature;

// Checks the dev server's equipment feature by sending it requests in process and comparing the
// replies, the gold on the account and the login bundle. The struct joins one configured feature
// and one account with the packet collector it derives from, so a test creates it and asks away.
// The feature keeps levels, owners and used-up pieces between requests while the gold lives on the
// account, which tests change directly to reach a price boundary. Steps inside a test therefore
// build on each other, and tests that need other tables configure a feature of their own.
struct Equip : ZelTest::FeatureReplies {
    EquipFeature feature;
    Zel::DevServer::DevAccount account;

    // A piece with a hero is worn and one without lies in the bag: 1 and 2 are on hero 101, 3 to 6
    // are free. The strengthening price is looked up by the current level, and levels past the
    // table pay its last entry.
    Equip() {
        feature.Configure(nlohmann::json::parse(R"({"equip": {
            "pieces": [{"guid": 1, "id": 3201, "part": 1, "streng": 2, "hero": 101},
                       {"guid": 2, "id": 3202, "part": 2, "hero": 101},
                       {"guid": 3, "id": 3213, "part": 1},
                       {"guid": 4, "id": 3205, "part": 5, "exp": 5},
                       {"guid": 5, "id": 3214, "part": 5}, {"guid": 6, "id": 3206, "part": 6}],
            "strengGold": [100, 200, 300], "strengLimit": 6, "refineLimit": 2, "refineGold": 50,
            "treasureExp": 10, "treasureLevelExp": 12, "crit": 0}})"));
        // The account lists no heroes, yet pieces go on heroes 101 and 102 below: the feature
        // takes the hero id from the request and does not look for it on the account.
        account.accountId = 1;
        account.character.gold = 1000;
    }
    // Returns whether the feature took the command, not whether it granted the request: a refusal
    // also counts as taken and shows in the reply's ret. Earlier packets are kept, so Last gives
    // the newest of its kind.
    template <class T>
    bool Ask(uint32_t cmd, const T& req) {
        return AskFeature(feature, account, cmd, req);
    }
    // The guids go out in the given order, which is also the order in which a set is paid for and
    // reported. times is the number of steps wanted for each piece, an upper bound rather than a
    // promise.
    std::optional<P::LOBBY2CLIENT_StrengEquip_Ret> Streng(std::vector<uint64_t> guids, uint32_t times) {
        P::CLIENT2LOBBY_StrengEquip_Req req;
        for (uint64_t g : guids) req.add_equipid(g);
        req.set_strengtimes(times);
        EXPECT_TRUE(Ask(P::CLIENT2LOBBY_STRENG_EQUIP_REQ, req));
        return Last<P::LOBBY2CLIENT_StrengEquip_Ret>(P::LOBBY2CLIENT_STRENG_EQUIP_RET);
    }
};

TEST(EquipDevServer, TheLoginBundleCarriesTheBagAndTheWornPiecesOnTheirHero) {
    Equip e;
    P::LOBBY2CLIENT_CharInfo info;
    // The hero entry has to exist before AddToCharInfo runs, since worn pieces are attached to the
    // entry with their hero's template id. The six pieces split into four for the bag and two for
    // hero 101.
    P::ClientHeroInfo* hero = info.add_herobag();
    hero->set_templateid(101);
    e.feature.AddToCharInfo(e.account, info);
    ASSERT_EQ(info.equipnewbag_size(), 4);
    ASSERT_EQ(info.herobag(0).equipnewlist_size(), 2);
    EXPECT_EQ(info.herobag(0).equipnewlist(0).instanceid(), 1u);
    EXPECT_EQ(info.herobag(0).equipnewlist(0).strenglevel(), 2u);
}

TEST(EquipDevServer, StrengtheningClimbsWhileGoldAndTheLimitAllowAndRefusesWhenNeither) {
    Equip e;
    // Level 2 to 3 costs 300 and then 300 a level (the last entry): 1000 pays three.
    auto ret = e.Streng({1}, 5);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    ASSERT_EQ(ret->equips_size(), 1);
    EXPECT_EQ(ret->equips(0).strenglevel(), 5u);
    // Reports the steps actually paid for, not the five asked: 3 * 300 = 900, which leaves 100.
    EXPECT_EQ(ret->equips(0).strengtimes(), 3u);
    EXPECT_EQ(e.account.character.gold, 100u);
    // The 100 left does not cover the next 300. Partial success needs at least one paid step; with
    // none the reply is an error without pieces.
    ret = e.Streng({1}, 1);
    EXPECT_EQ(ret->ret(), EquipFeature::kNoGold);
    EXPECT_EQ(ret->equips_size(), 0);
    e.account.character.gold = 5000;
    // A set: each piece climbs in turn; the one at the limit is left out.
    ret = e.Streng({1, 2}, 5);
    // The five steps count per piece. Piece 1 has room for one, from 5 to the limit of 6, for 300;
    // piece 2 climbs from 0 to 5 for 100 + 200 + 300 + 300 + 300 = 1200.
    ASSERT_EQ(ret->equips_size(), 2);
    EXPECT_EQ(ret->equips(0).strenglevel(), 6u);
    EXPECT_EQ(ret->equips(1).strenglevel(), 5u);
    // About 3500 gold remains, so this refusal comes from the limit and not from the price. A
    // piece at the limit is an error when nothing else in the request can climb.
    ret = e.Streng({1}, 1);
    EXPECT_EQ(ret->ret(), EquipFeature::kAtLimit);
    ret = e.Streng({99}, 1);
    EXPECT_EQ(ret->ret(), EquipFeature::kNoPiece);
}

TEST(EquipDevServer, RefiningStopsAtItsLimitAndTreasureFeedingUsesUpTheMaterials) {
    Equip e;
    P::CLIENT2LOBBY_RefineTreasure_Req refine;
    refine.set_treasureid(4);
    for (uint32_t want : {1u, 2u}) {
        ASSERT_TRUE(e.Ask(P::CLIENT2LOBBY_REFINE_TREASURE_REQ, refine));
        auto ret = e.Last<P::LOBBY2CLIENT_RefineTreasure_Ret>(P::LOBBY2CLIENT_REFINE_TREASURE_RET);
        EXPECT_EQ(ret->ret(), 0u);
        EXPECT_EQ(ret->refinelevel(), want);
    }
    e.Ask(P::CLIENT2LOBBY_REFINE_TREASURE_REQ, refine);
    EXPECT_EQ(e.Last<P::LOBBY2CLIENT_RefineTreasure_Ret>(P::LOBBY2CLIENT_REFINE_TREASURE_RET)->ret(),
              EquipFeature::kAtLimit);
    // Two refinings at 50 each were paid from 1000; the third, refused at the limit, cost nothing.
    EXPECT_EQ(e.account.character.gold, 900u);

    // 5 + 2 * 10 = 25: two levels of 12 and 1 left; the treasure itself or a worn piece is no material.
    P::CLIENT2LOBBY_StrengTreasure_Req feed;
    feed.set_treasureid(4);
    feed.add_materialid(4);
    e.Ask(P::CLIENT2LOBBY_STRENG_TREASURE_REQ, feed);
    EXPECT_EQ(e.Last<P::LOBBY2CLIENT_StrengTreasure_Ret>(P::LOBBY2CLIENT_STRENG_TREASURE_RET)->ret(),
              EquipFeature::kNoPiece);
    // The request is reused, so the treasure's own guid has to go first; left in the list, it
    // would get this feed refused as well.
    feed.clear_materialid();
    feed.add_materialid(5);
    feed.add_materialid(6);
    e.Ask(P::CLIENT2LOBBY_STRENG_TREASURE_REQ, feed);
    auto fed = e.Last<P::LOBBY2CLIENT_StrengTreasure_Ret>(P::LOBBY2CLIENT_STRENG_TREASURE_RET);
    EXPECT_EQ(fed->ret(), 0u);
    EXPECT_EQ(fed->strenglevel(), 2u);
    EXPECT_EQ(fed->strengexp(), 1u);
    EXPECT_EQ(fed->materialid_size(), 2);
    e.Ask(P::CLIENT2LOBBY_STRENG_TREASURE_REQ, feed);  // the materials are gone
    EXPECT_EQ(e.Last<P::LOBBY2CLIENT_StrengTreasure_Ret>(P::LOBBY2CLIENT_STRENG_TREASURE_RET)->ret(),
              EquipFeature::kNoPiece);
}

// With the per-piece experience and the level table, a feed costs its experience in gold and climbs the
// table's levels; requests the table or the gold cannot serve are refused and change nothing.
TEST(EquipDevServer, TreasureFeedingUsesEachPiecesExperienceTheLevelTableAndTheGold) {
    EquipFeature feature;
    // The flat treasureExp of 99 and treasureLevelExp of 1 are set to misleading values: they must
    // give way to the experience and treasureLevels tables, and any use of them would upset the
    // sums below. The limit of 9 lies above the three levels of the table, so the table is what
    // ends the climb. Treasure 1 is worn, which does not keep it from being fed.
    feature.Configure(nlohmann::json::parse(R"({"equip": {
        "pieces": [{"guid": 1, "id": 3205, "part": 5, "hero": 101, "exp": 4},
                   {"guid": 2, "id": 3214, "part": 5}, {"guid": 3, "id": 3006, "part": 5},
                   {"guid": 4, "id": 3201, "part": 1}, {"guid": 5, "id": 3212, "part": 12},
                   {"guid": 6, "id": 3211, "part": 11}],
        "treasureExp": 99, "treasureLevelExp": 1, "strengLimit": 9,
        "experience": {"3214": 10, "3006": 30, "3201": 10, "3211": 0, "3212": 10},
        "treasureLevels": [10, 15, 20]}})"));
    Zel::DevServer::DevAccount account;
    account.accountId = 1;
    account.character.gold = 100;
    ZelTest::FeatureReplies replies;
    auto feed = [&](std::vector<uint64_t> materials) {
        P::CLIENT2LOBBY_StrengTreasure_Req req;
        req.set_treasureid(1);
        for (uint64_t g : materials) req.add_materialid(g);
        // Dropping the earlier packets makes sure that the reply, and the gold update read later,
        // belong to this very feed.
        replies.frames.clear();
        EXPECT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_STRENG_TREASURE_REQ, req));
        return replies.Last<P::LOBBY2CLIENT_StrengTreasure_Ret>(P::LOBBY2CLIENT_STRENG_TREASURE_RET);
    };
    struct Refused {
        std::vector<uint64_t> materials;
        uint32_t ret;
        const char* why;
    };
    // Each case fails for one reason. Piece 4 has 10 experience in the table, so its part alone
    // rules it out, while piece 6 is a treasure whose experience is 0. In {2, 1} the valid piece 2
    // must survive the refusal, because the successful feed below uses it.
    for (const Refused& c : std::vector<Refused>{{{2, 2}, EquipFeature::kNoPiece, "named twice"},
                                                 {{4}, EquipFeature::kNoPiece, "not a treasure part"},
                                                 {{6}, EquipFeature::kNoPiece, "gives no experience"},
                                                 {{2, 1}, EquipFeature::kNoPiece, "the treasure itself"},
                                                 {{}, EquipFeature::kNoPiece, "nothing"}}) {
        auto ret = feed(c.materials);
        ASSERT_TRUE(ret) << c.why;
        EXPECT_EQ(ret->ret(), c.ret) << c.why;
        EXPECT_EQ(account.character.gold, 100u) << c.why;
    }
    // 4 + 10 + 30 = 44 covers levels 1 (10) and 2 (15) and leaves 19 of the 20 of level 3; gold pays 40.
    auto ret = feed({2, 3});
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->strenglevel(), 2u);
    EXPECT_EQ(ret->strengexp(), 19u);
    EXPECT_EQ(ret->materialid_size(), 2);
    // Only the experience of the materials is paid for, 10 + 30 = 40; the 4 the treasure already
    // had is free.
    EXPECT_EQ(account.character.gold, 60u);
    // The gold left reaches the client.
    auto gold = replies.Last<P::LOBBY2CLIENT_CharBaseInfoUpdate>(P::LOBBY2CLIENT_CHAR_BASEINFO_UPDATE);
    ASSERT_TRUE(gold);
    ASSERT_EQ(gold->attrlist_size(), 1);
    EXPECT_EQ(gold->attrlist(0).attrval(), 60u);
    // 10 more: level 3, then the table ends and the experience stays on the highest level.
    account.character.gold = 9;
    // One gold short of the 10 this piece costs. The refusal must keep piece 5, as the same feed
    // is repeated with exactly 10 gold and then succeeds.
    ret = feed({5});
    EXPECT_EQ(ret->ret(), EquipFeature::kNoGold);
    EXPECT_EQ(account.character.gold, 9u);
    account.character.gold = 10;
    ret = feed({5});
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->strenglevel(), 3u);
    // 19 + 10 = 29 pays the 20 of level 3 and leaves 9, with no further level to spend it on.
    EXPECT_EQ(ret->strengexp(), 9u);
    EXPECT_EQ(account.character.gold, 0u);
}

TEST(EquipDevServer, ReplacingTakesOffTheWornPieceOfTheSamePart) {
    Equip e;
    P::CLIENT2Lobby_ReplaceEquip_Req replace;
    replace.set_heroid(101);
    replace.set_onequipid(3);
    // Piece 3 and the worn piece 1 share part 1, so the request names just the new piece and the
    // feature finds the one to take off.
    ASSERT_TRUE(e.Ask(P::CLIENT2LOBBY_REPLACEEQUIP_REQ, replace));
    auto ret = e.Last<P::LOBBY2CLIENT_ReplaceEquip_Ret>(P::LOBBY2CLIENT_REPLACEEQUIP_RET);
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    EXPECT_EQ(ret->unequip().instanceid(), 1u);
    EXPECT_EQ(ret->onequip().instanceid(), 3u);
    // The piece taken off is in the bag now: it can be worn, and the new one taken off.
    P::CLIENT2LOBBY_UnEquip_Req off;
    off.set_heroid(101);
    off.set_equipid(3);
    e.Ask(P::CLIENT2LOBBY_UNEQUIP_REQ, off);
    EXPECT_EQ(e.Last<P::LOBBY2CLIENT_UnEquip_Ret>(P::LOBBY2CLIENT_UNEQUIP_RET)->ret(), 0u);
    P::CLIENT2LOBBY_Equip_Req on;
    on.set_heroid(102);
    on.set_equipid(1);
    // Hero 102 can wear what hero 101 wore a moment ago: a piece is tied to a hero only while it
    // is worn.
    e.Ask(P::CLIENT2LOBBY_EQUIP_REQ, on);
    EXPECT_EQ(e.Last<P::LOBBY2CLIENT_Equip_Ret>(P::LOBBY2CLIENT_EQUIP_RET)->ret(), 0u);
    e.Ask(P::CLIENT2LOBBY_EQUIP_REQ, on);  // already worn
    EXPECT_EQ(e.Last<P::LOBBY2CLIENT_Equip_Ret>(P::LOBBY2CLIENT_EQUIP_RET)->ret(), EquipFeature::kNoPiece);
    // A replacement for a part the hero does not wear is refused.
    replace.set_heroid(103);
    // Piece 3 is back in the bag by now, so the refusal is due to hero 103 having nothing on that
    // part.
    e.Ask(P::CLIENT2LOBBY_REPLACEEQUIP_REQ, replace);
    EXPECT_EQ(e.Last<P::LOBBY2CLIENT_ReplaceEquip_Ret>(P::LOBBY2CLIENT_REPLACEEQUIP_RET)->ret(),
              EquipFeature::kNoPiece);
}

TEST(EquipDevServer, OneKeyWearPutsOnEveryPieceOrNoneAtAll) {
    Equip e;
    auto ask = [&](std::vector<uint64_t> guids) {
        P::CLIENT2LOBBY_ChangeEquip_Req req;
        req.set_heroid(101);
        for (uint64_t g : guids) req.add_equipid(g);
        EXPECT_TRUE(e.Ask(P::CLIENT2LOBBY_CHANGEEQUIP_REQ, req));
        return e.Last<P::LOBBY2CLIENT_ChangeEquip_Ret>(P::LOBBY2CLIENT_CHANGEEQUIP_RET);
    };
    // Two pieces of one part, a worn piece, an unknown one: nothing changes.
    for (const auto& bad : std::vector<std::vector<uint64_t>>{{4, 5}, {6, 2}, {6, 99}}) {
        // The first guid of each list could be worn on its own, so a feature that put pieces on
        // before checking them all would leave 4 or 6 worn. The good request below needs both
        // still free and would then be refused.
        auto ret = ask(bad);
        ASSERT_TRUE(ret);
        EXPECT_EQ(ret->ret(), EquipFeature::kNoPiece) << bad[1];
        EXPECT_EQ(ret->onequipid_size(), 0);
    }
    // The weapon replaces the worn one; the treasures go into empty parts.
    auto ret = ask({3, 4, 6});
    ASSERT_TRUE(ret);
    EXPECT_EQ(ret->ret(), 0u);
    // The pieces put on are reported in the order of the request; of the three, only piece 3
    // displaces another, so piece 1 is the single one taken off.
    EXPECT_EQ(std::vector<uint64_t>(ret->onequipid().begin(), ret->onequipid().end()),
              (std::vector<uint64_t>{3, 4, 6}));
    EXPECT_EQ(std::vector<uint64_t>(ret->unequipid().begin(), ret->unequipid().end()),
              std::vector<uint64_t>{1});
    // The login bundle shows the new set.
    P::LOBBY2CLIENT_CharInfo info;
    info.add_herobag()->set_templateid(101);
    e.feature.AddToCharInfo(e.account, info);
    // Pieces 3, 4 and 6 plus piece 2, whose part the request did not touch.
    EXPECT_EQ(info.herobag(0).equipnewlist_size(), 4);
}

TEST(EquipDevServer, AMalformedKeyIsRefusedWithTheFeaturesName) {
    EquipFeature feature;
    // In turn: a value that is not an object, a piece without a guid, a negative price and an
    // evolve entry of the wrong shape.
    for (const char* bad : {R"({"equip": 3})", R"({"equip": {"pieces": [{"id": 1}]}})",
                            R"({"equip": {"strengGold": [-1]}})", R"({"equip": {"evolve": {"x": 1}}})"}) {
        try {
            feature.Configure(nlohmann::json::parse(bad));
            // Reached only when Configure accepts the bad input; it records the failure without
            // stopping, so the other inputs are still tried.
            ADD_FAILURE() << bad;
        } catch (const std::runtime_error& e) {
            // rfind with position 0 tests for a prefix. The JSON library's own exceptions do not
            // derive from std::runtime_error, so one that got out of Configure unconverted would
            // miss this handler and fail the test.
            EXPECT_EQ(std::string(e.what()).rfind("equip:", 0), 0u) << e.what();
        }
    }
}

}  // namespace
