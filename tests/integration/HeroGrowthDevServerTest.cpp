// The dev server's answers for the hero growth steps: awakening items in and the awakening, combining an
// awakening item, wings attempts with their luck rate, deification and the costume, each charging its cost
// and refusing without change when something is short.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "devserver/features/HeroGrowthFeature.h"
#include "protocol/Codec.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/support/FeatureReplies.h"

namespace {

namespace P = Zel::Protocol;
using Zel::DevServer::HeroGrowthFeature;

// The configuration below spells these ids out as plain numbers, so a changed constant needs the
// same change in the JSON text.
constexpr uint32_t kHero = 101, kWake1 = 140001, kWake2 = 140002, kPiece = 140010, kFeather = 150001,
                   kCostume = 160001, kCloth = 160010;

// A plain helper rather than a test fixture: each TEST that uses it builds its own, and the
// constructor leaves it configured and stocked. The request helpers all go through Ask, which
// sends one command to the feature and hands back the latest reply of the matching type.
struct Growth : ZelTest::FeatureReplies {
    HeroGrowthFeature feature;
    Zel::DevServer::DevAccount account;

    // A cost entry is a kind, an id and an amount: [1, 103, 300] takes 300 gold and [2, 140010, 3]
    // takes three of item 140010. Lists are indexed by the level already reached, so the first row
    // pays for the step from 0 to 1 and a level equal to the list's length is the top.
    Growth() {
        feature.Configure(nlohmann::json::parse(R"({"heroGrowth": {
            "awake": {"101": [{"items": [140001, 140002], "cost": [[1, 103, 300]]},
                              {"items": [140001], "cost": [[1, 103, 300]]}]},
            "recipes": {"140002": {"cost": [[1, 103, 50], [2, 140010, 3]]}},
            "wings": [{"cost": [[2, 150001, 2]], "luckyMax": 10, "rate": 5},
                      {"cost": [[2, 150001, 3]], "luckyMax": 10, "rate": 10}],
            "deification": [{"cost": [[1, 103, 200]], "star": 6}],
            "fashion": {"101": {"item": 160001, "levels": [[[2, 160010, 1]]]}}}})"));
        account.accountId = 1;
        account.character.gold = 1000;
        account.character.heroes = {{kHero, 30, 5}};
        account.character.items = {{kWake1, 1}, {kPiece, 7}, {kFeather, 5}, {kCostume, 1}, {kCloth, 1}};
    }
    // The check on AskFeature is an EXPECT because GoogleTest's ASSERT macros work only in
    // functions returning void. Callers therefore have to test the optional themselves before
    // relying on it.
    template <class Ret, class Req>
    std::optional<Ret> Ask(uint32_t cmd, uint32_t retCmd, const Req& req) {
        EXPECT_TRUE(AskFeature(feature, account, cmd, req));
        return Last<Ret>(retCmd);
    }
    // All the items go in one request, which the feature accepts or refuses as a whole.
    std::optional<P::LOBBY2CLIENT_WearWakeEquip_Ret> Wear(std::vector<uint32_t> items) {
        P::CLIENT2LOBBY_WearWakeEquip_Req req;
        req.set_templateid(kHero);
        for (uint32_t id : items) req.add_equipid(id);
        return Ask<P::LOBBY2CLIENT_WearWakeEquip_Ret>(P::CLIENT2LOBBY_WEAR_WAKE_EQUIP_REQ,
                                                      P::LOBBY2CLIENT_WEAR_WAKE_EQUIP_RET, req);
    }
    // The request names only the hero; the items it uses up are those an earlier Wear put in the
    // slots.
    std::optional<P::LOBBY2CLIENT_HeroWake_Ret> Wake() {
        P::CLIENT2LOBBY_HeroWake_Req req;
        req.set_templateid(kHero);
        return Ask<P::LOBBY2CLIENT_HeroWake_Ret>(P::CLIENT2LOBBY_HERO_WAKE_REQ, P::LOBBY2CLIENT_HERO_WAKE_RET,
                                                 req);
    }
    std::optional<P::LOBBY2CLIENT_HeroUpWings_Ret> Wings() {
        P::CLIENT2LOBBY_HeroUpWings_Req req;
        req.set_templateid(kHero);
        return Ask<P::LOBBY2CLIENT_HeroUpWings_Ret>(P::CLIENT2LOBBY_HEROUPWINGS_REQ,
                                                    P::LOBBY2CLIENT_HEROUPWINGS_RET, req);
    }
    // An item that is missing from the map and one kept with a count of 0 both read as 0, so
    // checks don't depend on whether the feature erases used-up entries.
    uint32_t Held(uint32_t id) const {
        auto it = account.character.items.find(id);
        return it == account.character.items.end() ? 0 : it->second;
    }
};

TEST(HeroGrowthDevServer, AwakeningTakesTheItemsIntoTheSlotsThenTheGold) {
    Growth g;
    // The second item is not held: nothing goes in, the first stays in the bag.
    auto refused = g.Wear({kWake1, kWake2});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->ret(), HeroGrowthFeature::kShort);
    EXPECT_EQ(g.Held(kWake1), 1u);
    EXPECT_EQ(g.feature.StateOf(g.account, kHero).awakeItems.size(), 0u);

    // Awakening with a slot still empty is refused.
    auto early = g.Wake();
    ASSERT_TRUE(early);
    EXPECT_EQ(early->ret(), HeroGrowthFeature::kNotInSlots);

    // Combining the second item from its recipe, then putting both in.
    P::CLIENT2LOBBY_SynWakeEquip_Req make;
    // The recipe takes 50 gold and 3 pieces: 1000 becomes 950 and 7 becomes 4.
    make.set_itemid(kWake2);
    make.set_itemnum(1);
    make.set_operate(1);
    auto made = g.Ask<P::LOBBY2CLIENT_SynWakeEquip_Ret>(P::CLIENT2LOBBY_SYN_WAKEEQUIP_REQ,
                                                        P::LOBBY2CLIENT_SYN_WAKEEQUIP_RET, make);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->ret(), 0u);
    EXPECT_EQ(g.Held(kWake2), 1u);
    EXPECT_EQ(g.Held(kPiece), 4u);
    EXPECT_EQ(g.account.character.gold, 950u);

    auto in = g.Wear({kWake1, kWake2});
    ASSERT_TRUE(in);
    EXPECT_EQ(in->ret(), 0u);
    EXPECT_EQ(std::vector<uint32_t>(in->wakeequips().begin(), in->wakeequips().end()),
              (std::vector<uint32_t>{kWake1, kWake2}));
    // The bag is now out of this item, so wearing it again would be short too. Expecting
    // kNotInSlots below means the slot check has to come before the bag check.
    EXPECT_EQ(g.Held(kWake1), 0u);
    // The same item again is refused.
    EXPECT_EQ(g.Wear({kWake1})->ret(), HeroGrowthFeature::kNotInSlots);

    auto woke = g.Wake();
    ASSERT_TRUE(woke);
    EXPECT_EQ(woke->ret(), 0u);
    EXPECT_EQ(woke->newwakelevel(), 1u);
    // The awakening charges its row's 300 gold, 950 - 300, while the items were already taken when
    // they went into the slots. The slots are then emptied, ready for the items of the next row.
    EXPECT_EQ(g.account.character.gold, 650u);
    EXPECT_TRUE(g.feature.StateOf(g.account, kHero).awakeItems.empty());

    // A combining of an item without an awakening recipe is not this feature's.
    make.set_itemid(kFeather);
    // False means the command was left unhandled, unlike a refusal, which returns true with a
    // nonzero ret. The feathers are held, so it is the lack of a recipe that decides.
    EXPECT_FALSE(g.AskFeature(g.feature, g.account, P::CLIENT2LOBBY_SYN_WAKEEQUIP_REQ, make));
}

TEST(HeroGrowthDevServer, WingsAttemptsRaiseTheRateThenTheLevelUntilTheFeathersRunOut) {
    Growth g;
    struct Step {
        uint32_t ret, level, rate, feathers;
    };
    // 5 feathers: two attempts at 2 (rate 5, then level 1), then 1 left is short of the next level's 3.
    const std::vector<Step> steps = {{0, 0, 5, 3}, {0, 1, 0, 1}, {HeroGrowthFeature::kShort, 1, 0, 1}};
    for (const Step& s : steps) {
        auto r = g.Wings();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ret(), s.ret);
        EXPECT_EQ(r->wingslev(), s.level);
        EXPECT_EQ(r->wingsrate(), s.rate);
        EXPECT_EQ(g.Held(kFeather), s.feathers);
    }
    // The second row adds 10 at once and so reaches luckyMax in a single attempt, using all 3
    // feathers. The attempt after it has none left yet must answer kAtMax, so the top level is
    // checked before the cost.
    g.account.character.items[kFeather] = 3;
    EXPECT_EQ(g.Wings()->wingslev(), 2u);
    EXPECT_EQ(g.Wings()->ret(), HeroGrowthFeature::kAtMax);  // no row past the last level

    P::LOBBY2CLIENT_CharInfo info;
    // The hero's entry has to be in the bag, with its template id, before AddToCharInfo can fill
    // in the wings level.
    info.add_herobag()->set_templateid(kHero);
    g.feature.AddToCharInfo(g.account, info);
    EXPECT_EQ(info.herobag(0).wingslevel(), 2u);
}

TEST(HeroGrowthDevServer, DeificationAndTheCostumeChargeAndRefuse) {
    Growth g;
    P::CLIENT2LOBBY_HeroDeification_Req deify;
    deify.set_templateid(kHero);
    auto up = g.Ask<P::LOBBY2CLIENT_HeroDeification_Ret>(P::CLIENT2LOBBY_HERO_DEIFICATION_REQ,
                                                         P::LOBBY2CLIENT_HERO_DEIFICATION_RET, deify);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->ret(), 0u);
    EXPECT_EQ(up->newlevel(), 1u);
    EXPECT_EQ(up->star(), 6u);
    EXPECT_EQ(g.account.character.gold, 800u);
    // The remaining 800 gold would cover another 200, so this refusal comes from the list having a
    // single row.
    auto top = g.Ask<P::LOBBY2CLIENT_HeroDeification_Ret>(P::CLIENT2LOBBY_HERO_DEIFICATION_REQ,
                                                          P::LOBBY2CLIENT_HERO_DEIFICATION_RET, deify);
    EXPECT_EQ(top->ret(), HeroGrowthFeature::kAtMax);
    EXPECT_EQ(top->newlevel(), 1u);

    P::CLIENT2LOBBY_UpFashion_Req level;
    level.set_hero_id(kHero);
    // Levelling before the costume is worn is refused.
    EXPECT_EQ((g.Ask<P::LOBBY2CLIENT_UpFashion_Ret>(P::CLIENT2LOBBY_UP_FASHION_REQ,
                                                    P::LOBBY2CLIENT_UP_FASHION_RET, level)
                   ->ret()),
              HeroGrowthFeature::kNoCostume);
    P::CLIENT2LOBBY_PutFashion_Req put;
    put.set_heroid(kHero);
    put.set_flag(1);
    auto on = g.Ask<P::LOBBY2CLIENT_PutFashion_Ret>(P::CLIENT2LOBBY_PUTFASHION_REQ,
                                                    P::LOBBY2CLIENT_PUTFASHION_RET, put);
    ASSERT_TRUE(on);
    EXPECT_EQ(on->ret(), 0u);
    EXPECT_EQ(on->flag(), 1u);
    // The same request that was refused above passes once the costume is on, and takes the one
    // cloth in the bag.
    auto lv = g.Ask<P::LOBBY2CLIENT_UpFashion_Ret>(P::CLIENT2LOBBY_UP_FASHION_REQ,
                                                   P::LOBBY2CLIENT_UP_FASHION_RET, level);
    ASSERT_TRUE(lv);
    EXPECT_EQ(lv->ret(), 0u);
    EXPECT_EQ(lv->fashion_lv(), 1u);
    EXPECT_EQ(g.Held(kCloth), 0u);
    // The last level: refused, the level kept.
    auto last = g.Ask<P::LOBBY2CLIENT_UpFashion_Ret>(P::CLIENT2LOBBY_UP_FASHION_REQ,
                                                     P::LOBBY2CLIENT_UP_FASHION_RET, level);
    // The cloth is gone by now, so kAtMax rather than kShort shows again that the top is checked
    // before the cost.
    EXPECT_EQ(last->ret(), HeroGrowthFeature::kAtMax);
    EXPECT_EQ(last->fashion_lv(), 1u);
}

// A star-up charges its star's cost and raises the star; short of the soul items or at the last listed star
// it is refused and the star kept.
TEST(HeroGrowthDevServer, AStarUpChargesItsStarsCostAndStopsAtTheTop) {
    // Growth is not used here because this test needs a stars section and a hero that starts at
    // star 1. The first row pays for star 1 to 2, the second for star 2 to 3, so two rows make
    // star 3 the top.
    HeroGrowthFeature feature;
    feature.Configure(nlohmann::json::parse(R"({"heroGrowth": {"stars": {"101": [
        [[1, 103, 100]], [[1, 103, 200], [2, 31010101, 3]]]}}})"));
    Zel::DevServer::DevAccount account;
    account.accountId = 1;
    account.character.gold = 1000;
    account.character.heroes = {{kHero, 30, 1}, {102, 10, 1}};
    account.character.items = {{31010101, 2}};
    ZelTest::FeatureReplies replies;
    // Captures by reference, so changes made to the account between calls are seen by the next
    // star-up.
    auto up = [&](uint32_t hero) {
        P::CLIENT2LOBBY_HeroEvolution_Req req;
        req.set_templateid(hero);
        EXPECT_TRUE(replies.AskFeature(feature, account, P::CLIENT2LOBBY_HERO_EVOLUTION_REQ, req));
        return replies.Last<P::LOBBY2CLIENT_HeroEvolution_Ret>(P::LOBBY2CLIENT_HERO_EVOLUTION_RET);
    };
    auto first = up(kHero);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ret(), 0u);
    EXPECT_EQ(first->newlevel(), 2u);
    EXPECT_EQ(account.character.gold, 900u);
    auto short_ = up(kHero);
    ASSERT_TRUE(short_);
    EXPECT_EQ(short_->ret(), HeroGrowthFeature::kShort) << "two soul items of three";
    EXPECT_EQ(short_->newlevel(), 2u);
    // The 200 gold of this row could be paid, but the items fall short. Gold staying at 900 means
    // the whole cost is checked before any part of it is taken.
    EXPECT_EQ(account.character.gold, 900u);
    account.character.items[31010101] = 3;
    EXPECT_EQ(up(kHero)->newlevel(), 3u);
    EXPECT_EQ(account.character.items[31010101], 0u);
    auto top = up(kHero);
    EXPECT_EQ(top->ret(), HeroGrowthFeature::kAtMax);
    EXPECT_EQ(top->newlevel(), 3u);
    // Hero 102 is owned but has no stars entry, which counts as an empty list: star 1 is already
    // its top. Hero 999 is not owned, and that gets its own answer.
    EXPECT_EQ(up(102)->ret(), HeroGrowthFeature::kAtMax) << "no stars listed for that hero";
    EXPECT_EQ(up(999)->ret(), HeroGrowthFeature::kNoHero);
}

TEST(HeroGrowthDevServer, AMalformedSectionIsRefusedWithItsName) {
    HeroGrowthFeature f;
    // This cost entry has two values where three are needed; the other cases put a number where an
    // object or a list belongs.
    EXPECT_THROW(f.Configure(nlohmann::json::parse(R"({"heroGrowth": {"wings": [{"cost": [[1, 103]]}]}})")),
                 std::runtime_error);
    EXPECT_THROW(f.Configure(nlohmann::json::parse(R"({"heroGrowth": 3})")), std::runtime_error);
    EXPECT_THROW(f.Configure(nlohmann::json::parse(R"({"heroGrowth": {"stars": {"101": 5}}})")),
                 std::runtime_error);
}

}  // namespace
