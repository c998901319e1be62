/*
 * Tests the checks that tell whether a hero, a piece of equipment or a formation seat has
 * something the player can do now, together with sale ordering, server answers and some record
 * conversions. A test usually sets player level and resources, hands heroes or pieces to the
 * proxies of its HeroWorld and then calls static helpers that read this shared state. Table tests
 * put values on both sides of a threshold, for instance 100 gold against 99. Answer tests send
 * protobuf messages through Notify and count the events the proxies raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/net/CommandName.h"
#include "game/EBaseResType.h"
#include "hero/equip/EquipController.h"
#include "hero/equip/EquipInfo.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/equip/EquipProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/TuiJianData.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/raid.pb.h"
#include "tests/hero/model/HeroTestWorld.h"

namespace {

using namespace Zel::Hero::Model;
using HeroTest::HeroRecord;
using HeroTest::PieceRecord;
using Zel::Game::EBaseResType;
using Zel::Game::FunctionType;
namespace P = Zel::Protocol;

// The red-dot fixture: hero 101 (main hero, two strengthen steps needing levels 5 and 10 and 100 gold each,
// wings steps 900 -> 901 -> 902 costing 100 and 200 gold, deification 1 at star 4 for 100 gold, awakening 1
// at level 10 with item 7001 worn and 50 gold); pieces 3001 (weapon) and 3002 (treasure), each refining to 2
// for 10 and 20 gold and strengthening by 100 gold a level; player levels 1, 10, 20 and 30 with strengthen
// limits 1, 3, 3 and 10.
class HeroChecksTest : public ::testing::Test {
protected:
    // This world is given the checks/ directory beneath the fixture path, so the ids, costs and
    // levels in the tests follow the fixture described above.
    HeroTest::HeroWorld world{HeroTest::FixturePath() + "checks/"};

    // Runs before each test body, so NewPlayer has been called by the time Player and Own write
    // resources and heroes.
    void SetUp() override { world.NewPlayer(); }

    // Sets absolute amounts, so a call inside a loop replaces the values of the case before. Other
    // resources, such as the diamond used as training item, are left to the test.
    void Player(uint32_t level, uint32_t gold) {
        world.game->SetBaseRes(EBaseResType::Level, level);
        world.game->SetBaseRes(EBaseResType::Gold, gold);
    }

    // Loads a single hero and returns the proxy's own object, not a copy of the record. Tests keep
    // the pointer to see what later calls such as SetLevel change.
    HeroProxy::Hero Own(const P::ClientHeroInfo& record) {
        google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
        *bag.Add() = record;
        world.heroes->InitHeroList(bag);
        return world.heroes->GetHero(record.templateid());
    }

    // Loads the heroes with one InitHeroList call, for tests in which formations, spare heroes or
    // a second wearer matter.
    void OwnAll(const std::vector<P::ClientHeroInfo>& records) {
        google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
        for (const auto& r : records) *bag.Add() = r;
        world.heroes->InitHeroList(bag);
    }
};

// --- per-hero tests: a table of hero states and player resources against each test

struct HeroCase {
    const char* name;
    // These six values go into the hero record. The rows below are positional, so a field added
    // here has to be added at the same place in each of them.
    uint32_t level, strengthen, star, wings, huaShen, awake;
    std::vector<uint32_t> wakeItems;
    uint32_t playerLevel, gold;
    // A plain function pointer: a row can only name a static helper that takes a const HeroInfo
    // pointer and returns bool.
    bool (*test)(const HeroInfo*);
    bool expected;
};

// googletest finds this overload through the argument's type and prints the case name in failure
// output instead of the raw bytes of the struct.
void PrintTo(const HeroCase& c, std::ostream* os) {
    *os << c.name;
}

// Each group of rows opens with a state that passes, followed by states that fail on one
// condition. The costs belong to the step the hero stands on: a hero at wings step 0 passes with
// 100 gold, while at step 1 even 199 is short, as the next step costs 200.
std::vector<HeroCase> HeroCases() {
    // Taking an address into auto compiles only while the helper has a single overload; a second
    // one would need a cast here.
    auto S = &HeroUtil::CheckHeroStengthenState;
    auto W = &HeroUtil::CheckHeroWing;
    auto G = &HeroUtil::CheckHeroHuaShenState;
    auto A = &HeroUtil::CheckHeroWakenUpgrade;
    auto U = &HeroUtil::CheckHeroUpgradeState;
    return {
        {"strengthen: level and gold reached", 5, 0, 3, 0, 0, 0, {}, 10, 100, S, true},
        {"strengthen: hero level below the step", 4, 0, 3, 0, 0, 0, {}, 10, 100, S, false},
        {"strengthen: gold short", 5, 0, 3, 0, 0, 0, {}, 10, 99, S, false},
        {"strengthen: second step needs level 10", 9, 1, 3, 0, 0, 0, {}, 10, 500, S, false},
        {"strengthen: at the row's maximum", 30, 2, 3, 0, 0, 0, {}, 30, 500, S, false},
        {"strengthen: function closed before level 1", 5, 0, 3, 0, 0, 0, {}, 0, 500, S, false},
        {"wings: first step paid", 1, 0, 3, 0, 0, 0, {}, 1, 100, W, true},
        {"wings: first step short", 1, 0, 3, 0, 0, 0, {}, 1, 99, W, false},
        {"wings: second step costs 200", 1, 0, 3, 1, 0, 0, {}, 1, 199, W, false},
        {"wings: last step has no next", 1, 0, 3, 2, 0, 0, {}, 1, 9999, W, false},
        {"deification: star reached and paid", 1, 0, 4, 0, 0, 0, {}, 1, 100, G, true},
        {"deification: star below the row's", 1, 0, 3, 0, 0, 0, {}, 1, 100, G, false},
        {"deification: no row for the next level", 1, 0, 4, 0, 1, 0, {}, 1, 9999, G, false},
        {"awakening: item worn, level and gold reached", 10, 0, 3, 0, 0, 0, {7001}, 10, 50, A, true},
        {"awakening: item not worn", 10, 0, 3, 0, 0, 0, {}, 10, 50, A, false},
        {"awakening: hero level below the limit", 9, 0, 3, 0, 0, 0, {7001}, 10, 50, A, false},
        {"awakening: past the last level", 10, 0, 3, 0, 0, 1, {7001}, 10, 50, A, false},
        {"level-up: below the cap with a training item", 4, 0, 3, 0, 0, 0, {}, 1, 0, U, true},
        {"level-up: at the cap of the player's level", 5, 0, 3, 0, 0, 0, {}, 1, 0, U, false},
    };
}

// TEST_P needs both the fixture and the parameter interface. Joining them in a subclass leaves
// HeroChecksTest itself free for the plain TEST_F tests.
class HeroCheckTable : public HeroChecksTest, public ::testing::WithParamInterface<HeroCase> {};

TEST_P(HeroCheckTable, RedDotOfOneHero) {
    const HeroCase& c = GetParam();
    Player(c.playerLevel, c.gold);
    // Given to every row, so the level-up rows are decided by the hero's level against the cap and
    // not by a missing item.
    world.game->SetBaseRes(EBaseResType::Diamond, 1);  // the fixture's training item
    P::ClientHeroInfo r = HeroRecord(101, c.level, c.strengthen);
    // The remaining growth values are written from the row, zeros included, so the outcome does
    // not depend on what HeroRecord fills in.
    r.set_evolutionlevel(c.star);
    r.set_wingslevel(c.wings);
    r.set_deificationlevel(c.huaShen);
    r.set_wakelevel(c.awake);
    for (uint32_t id : c.wakeItems) r.add_wakeequips(id);
    auto hero = Own(r);
    // Stops the test if the hero was not taken in, before the pointer reaches the helper.
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(c.test(hero.get()), c.expected);
}

// Test names may hold only letters, digits and underscores, and must be unique after the
// replacement: "wings: first step paid" becomes "wings__first_step_paid".
INSTANTIATE_TEST_SUITE_P(Cases, HeroCheckTable, ::testing::ValuesIn(HeroCases()), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return n;
});

TEST_F(HeroChecksTest, RedDotOfAFunctionPicksItsTest) {
    Player(10, 100);
    auto hero = Own(HeroRecord(101, 5, 0));  // can strengthen; no training item, so no level-up
    // One hero, different answers by function: Break is true because level 5 and 100 gold meet the
    // first step, Train is false, and Null is true although Train fails. A null hero gives false.
    EXPECT_TRUE(HeroUtil::CheckHeroRedPoint(hero.get(), FunctionType::Break));
    EXPECT_FALSE(HeroUtil::CheckHeroRedPoint(hero.get(), FunctionType::Train));
    EXPECT_TRUE(HeroUtil::CheckHeroRedPoint(hero.get(), FunctionType::Null));
    EXPECT_FALSE(HeroUtil::CheckHeroRedPoint(nullptr, FunctionType::Null));

    // Only heroes of the sortie formation count.
    world.game->SetFormation({0, 102});
    // Id 0 is an empty seat and 102 is not owned, so this formation yields no hero to ask. Hero
    // 101 could strengthen but has no seat.
    EXPECT_FALSE(HeroUtil::CheckHerosRedPoint(FunctionType::Break));
    world.game->SetFormation({101});
    EXPECT_TRUE(HeroUtil::CheckHerosRedPoint(FunctionType::Break));
    EXPECT_FALSE(HeroUtil::CheckHerosRedPoint(FunctionType::Train));
}

TEST_F(HeroChecksTest, FormationWideTestsAskEverySortieHero) {
    // 100 gold pays for the first wings step and also for deification 1, which needs star 4 on
    // top.
    Player(1, 100);
    P::ClientHeroInfo low = HeroRecord(102, 1);
    P::ClientHeroInfo winged = HeroRecord(101, 1);
    winged.set_evolutionlevel(4);
    OwnAll({low, winged});
    world.game->SetFormation({102});
    EXPECT_FALSE(HeroUtil::CheckAllHeroWing());
    EXPECT_FALSE(HeroUtil::CheckAllHeroChangeGod());
    // The hero that fails both tests sits first, so a true result shows that the search goes on
    // past it to 101.
    world.game->SetFormation({102, 101});
    EXPECT_TRUE(HeroUtil::CheckAllHeroWing());
    EXPECT_TRUE(HeroUtil::CheckAllHeroChangeGod());
}

// --- equipment

TEST_F(HeroChecksTest, EquipmentStrengthenFollowsThePlayersLimitAndCost) {
    struct Case {
        uint32_t playerLevel, gold, pieceLevel;
        bool expected;
    } cases[] = {
        {1, 100, 0, true},     // limit 1, row 1 costs 100
        {1, 99, 0, false},     // gold short
        {1, 9999, 1, false},   // at the limit of level 1
        {10, 200, 1, true},    // limit 3, row 2 costs 200
        {10, 9999, 2, false},  // no cost row for level 3
    };
    for (const Case& c : cases) {
        Player(c.playerLevel, c.gold);
        // Template id and strengthen level are enough to build the piece; it needs neither bag nor
        // wearer, because limit and gold come from the player.
        EquipNewInfo piece(3001, c.pieceLevel);
        EXPECT_EQ(EquipNewUtil::CheckEquipCanStrength(piece), c.expected)
            << "player " << c.playerLevel << " gold " << c.gold << " piece " << c.pieceLevel;
    }
}

// Refining needs its functions open, a refine level below RefineLim and the gold for the next
// level. Treasure 3002 shows the extra function: it is refused at player level 10 with 9999 gold
// and accepted at level 30 with just 10.
TEST_F(HeroChecksTest, RefineNeedsItsFunctionsACostRowAndTheCost) {
    struct Case {
        uint32_t configId, refine, playerLevel, gold;
        bool expected;
    } cases[] = {
        {3001, 0, 10, 10, true},    {3001, 1, 10, 19, false},    // refine 2 costs 20
        {3001, 2, 10, 9999, false},                              // at RefineLim
        {3001, 0, 9, 9999, false},                               // EquipRefine opens at 10
        {3002, 0, 10, 9999, false},                              // a treasure also needs TreasureRefine (30)
        {3002, 0, 30, 10, true},    {3003, 0, 30, 9999, false},  // RefineLim 0
    };
    for (const Case& c : cases) {
        Player(c.playerLevel, c.gold);
        EquipNewInfo piece(c.configId, 0, c.refine);
        EXPECT_EQ(HeroUtil::CheckEquipNewRefine(&piece), c.expected) << c.configId << " refine " << c.refine;
    }
    // Null is an accepted argument and means nothing to refine.
    EXPECT_FALSE(HeroUtil::CheckEquipNewRefine(nullptr));
}

TEST_F(HeroChecksTest, SortieEquipmentAndEmptySlotsLightTheEquipmentDot) {
    Player(10, 10);  // enough to refine 3001 once, not to strengthen
    P::ClientHeroInfo r = HeroRecord(101, 10, 0);
    *r.add_equipnewlist() = PieceRecord(3001, 70001);
    OwnAll({r, HeroRecord(102, 10, 0)});
    // Hero 102 wears nothing, so with 101 off the formation there is no worn piece to refine, even
    // though 101 is owned.
    world.game->SetFormation({102});
    EXPECT_FALSE(EquipNewUtil::CheckAllHeroEquipCanRefine());
    world.game->SetFormation({102, 101});
    EXPECT_TRUE(EquipNewUtil::CheckAllHeroEquipCanRefine());
    EXPECT_FALSE(EquipNewUtil::CheckAllHeroEquipCanStrength());
    // Refining alone lights this dot: 10 gold covers refine level 1 but not the 100 gold of a
    // strengthen step.
    EXPECT_TRUE(HeroUtil::CheckHeroEquipmentsCanUpgrade(world.heroes->GetHero(101).get()));

    // Hero 102 wears nothing: a spare piece it may wear fills a slot; 3003 needs strengthen level 5.
    auto other = world.heroes->GetHero(102);
    EXPECT_FALSE(HeroUtil::CheckHeroEquipmentsCanUpgrade(other.get()));
    google::protobuf::RepeatedPtrField<P::HeroEquipNew> bag;
    *bag.Add() = PieceRecord(3003, 70009);
    world.equips->InitEquipList(bag);
    // The spare piece alone is not enough while 102 is at strengthen 0. Raising it to 5 is the
    // only change before the result turns true, and other sees it because it is the proxy's own
    // hero.
    EXPECT_FALSE(HeroUtil::CheckHeroEquipmentsCanUpgrade(other.get()));
    world.heroes->SetStrengthenLevel(102, 5);
    EXPECT_TRUE(HeroUtil::CheckHeroEquipmentsCanUpgrade(other.get()));
}

TEST_F(HeroChecksTest, SellOrdersPutTheCheapestFirst) {
    EquipNewInfo low(3003), high(3001), refined(3001, 0, 1), strong(3001, 2, 1);
    low.guid = 1, high.guid = 2, refined.guid = 3, strong.guid = 4;
    // A negative result puts the first argument earlier. In these three lines the guids would
    // decide the other way, since the larger guid goes first: refined (3) would follow strong (4).
    // The results therefore show that quality, refine level and strengthen level are compared
    // before the guid.
    EXPECT_LT(EquipNewUtil::CompareEquipInfoOnSell(low, high), 0);        // lower quality first
    EXPECT_LT(EquipNewUtil::CompareEquipInfoOnSell(high, refined), 0);    // then lower refine level
    EXPECT_LT(EquipNewUtil::CompareEquipInfoOnSell(refined, strong), 0);  // then lower strengthen level
    // A copy that differs from high in its guid only, so the last tie-break has to decide.
    EquipNewInfo twin = high;
    twin.guid = 9;
    EXPECT_LT(EquipNewUtil::CompareEquipInfoOnSell(twin, high), 0);  // then the larger guid
    EXPECT_EQ(EquipNewUtil::CompareEquipInfoOnSell(high, high), 0);

    // For heroes the higher value comes first on every key. The pairs isolate one key each after
    // the star: d and c differ only in strengthen level, c and b only in level, e and b only in
    // id.
    HeroInfo a(102, 10, 0), b(101, 10, 0), c(101, 12, 0), d(101, 12, 1);
    a.StarLevel(5), b.StarLevel(3), c.StarLevel(3), d.StarLevel(3);
    EXPECT_LT(HeroUtil::CompareHeroInfoOnSell(a, b), 0);  // higher star first
    EXPECT_LT(HeroUtil::CompareHeroInfoOnSell(d, c), 0);  // then higher strengthen level
    EXPECT_LT(HeroUtil::CompareHeroInfoOnSell(c, b), 0);  // then higher level
    HeroInfo e(103, 10, 0);
    e.StarLevel(3);
    EXPECT_LT(HeroUtil::CompareHeroInfoOnSell(e, b), 0);  // then the larger hero id
}

// --- main hero stars, formation seats, older equipment

TEST_F(HeroChecksTest, MainHeroStarUpNeedsItsFunctionLevelAndTheStarsGold) {
    // Star 3 reads cost index 2, one below the star, but star 6 reads index 4 and not 5, so 500
    // gold is enough there.
    struct Case {
        uint32_t hero, star, playerLevel, gold;
        bool expected;
    } cases[] = {
        {101, 3, 20, 300, true},                               // index 2 costs 300
        {101, 3, 20, 299, false},  {101, 3, 19, 9999, false},  // function 69 opens at 20
        {101, 6, 20, 500, true},                               // from star 6 on the costs of index 4
        {101, 7, 20, 9999, false},                             // at HeroStarMax
        {102, 3, 20, 9999, false},                             // not a main hero
    };
    for (const Case& c : cases) {
        Player(c.playerLevel, c.gold);
        // The hero is never handed to the proxy: id and star are read from this object, level and
        // gold from the player.
        HeroInfo hero(c.hero, 1, 0);
        hero.StarLevel(c.star);
        EXPECT_EQ(HeroUtil::CheckMainHeroUpgradeStarState(&hero), c.expected)
            << c.hero << " star " << c.star << " level " << c.playerLevel << " gold " << c.gold;
    }
}

TEST_F(HeroChecksTest, EmptyOpenSeatWithASpareHeroLightsTheFormationDot) {
    Player(1, 0);  // sortie seats 0 and 1 open; support closed until 10
    OwnAll({HeroRecord(101), HeroRecord(102), HeroRecord(103)});
    // Seat 1 is open and empty, and 102 and 103 sit in neither formation, so there is both a seat
    // and a hero for it.
    world.game->SetFormation({101, 0, 0, 0, 0, 0});
    world.game->SetSupportFormation({});
    EXPECT_TRUE(HeroUtil::CheckFormationSolt());
    EXPECT_FALSE(HeroUtil::CheckSupportSolt());
    // Hero 103 is still spare, but the zeros in seats 2 to 5 belong to closed seats and must not
    // light the dot.
    world.game->SetFormation({101, 102, 0, 0, 0, 0});  // the open seats are full
    EXPECT_FALSE(HeroUtil::CheckFormationSolt());

    Player(10, 0);  // seats 2 and 3 and the first two support seats open
    EXPECT_TRUE(HeroUtil::CheckFormationSolt());
    // The support formation is still an empty list, so an open seat that the list does not reach
    // counts as empty, just like a 0.
    EXPECT_TRUE(HeroUtil::CheckSupportSolt());
    // Now 101 and 102 are in the sortie and 103 in support. Open seats remain in both formations,
    // yet a hero seated in one is not spare for the other.
    world.game->SetSupportFormation({103});  // no spare hero left
    EXPECT_FALSE(HeroUtil::CheckFormationSolt());
    EXPECT_FALSE(HeroUtil::CheckSupportSolt());
}

TEST_F(HeroChecksTest, OlderEquipmentSlotsUnlockByLevelAndUpgradeByCost) {
    Player(1, 100);
    P::ClientHeroInfo r = HeroRecord(101, 8);
    for (uint32_t id : {501u, 501u, 501u, 501u}) {
        auto* e = r.add_equip();
        e->set_templateid(id);
        e->set_star(0);
    }
    auto hero = Own(r);
    // Starts at a wrong value to show that the helper overwrites total instead of adding to it;
    // the null hero further down must likewise reset it, from 3 to 0.
    uint32_t total = 99;
    HeroUtil::GetHeroTalentTotal(total, hero.get());
    EXPECT_EQ(total, 1u);  // unlock levels 1, 10, 30; the fourth slot has none
    // Level 30 also reaches the limits 10 and 30. The count stops at 3 although the hero wears
    // four pieces.
    world.heroes->SetLevel(101, 30);
    HeroUtil::GetHeroTalentTotal(total, hero.get());
    EXPECT_EQ(total, 3u);
    HeroUtil::GetHeroTalentTotal(total, nullptr);
    EXPECT_EQ(total, 0u);

    EquipInfo first(501, 0), last(502, 0);
    HeroInfo novice(101, 7, 0);
    // The hero is at level 30 by now and the player holds 100 gold, exactly the cost of this step,
    // as the failure with 99 below shows.
    EXPECT_TRUE(HeroUtil::CheckTalentStrengthenState(&first, hero.get()));
    EXPECT_FALSE(HeroUtil::CheckTalentStrengthenState(&first, &novice));    // 502 needs level 8
    EXPECT_FALSE(HeroUtil::CheckTalentStrengthenState(&last, hero.get()));  // no next row
    world.game->SetBaseRes(EBaseResType::Gold, 99);
    EXPECT_FALSE(HeroUtil::CheckTalentStrengthenState(&first, hero.get()));
    // The check over a whole hero follows the same cost: nothing passes with 99 gold, and one more
    // gold piece turns it true.
    EXPECT_FALSE(HeroUtil::CheckHeroTalentStrengthenState(hero.get()));
    world.game->SetBaseRes(EBaseResType::Gold, 100);
    EXPECT_TRUE(HeroUtil::CheckHeroTalentStrengthenState(hero.get()));
    world.game->SetFormation({101});
    EXPECT_TRUE(HeroUtil::CheckAllHeroTalentStrengthenState());
}

TEST_F(HeroChecksTest, OlderEquipmentStrengthenAnswerReplacesTheSlot) {
    // The proxy carries the event and the controller handles the answer. Both must be in place and
    // stepped once before the first Notify, or no handler would be there to change the slot.
    world.root->AddComponent<EquipProxy>();
    world.root->AddComponent<Zel::Hero::Controller::EquipController>();
    world.runtime.Step(0.0);  // starts the controller: its handler
    EquipProxy* proxy = EquipProxy::instance;
    ASSERT_NE(proxy, nullptr);
    P::ClientHeroInfo r = HeroRecord(101, 8);
    auto* slot = r.add_equip();
    slot->set_templateid(501);
    slot->set_star(0);
    auto hero = Own(r);

    std::vector<std::pair<uint32_t, uint32_t>> raised;  // new and previous template ids (0 for none)
    // The address of raised is the key under which the listener is kept, and Remove takes the same
    // key. The previous item can be null, namely when an answer adds a slot, so it is tested
    // before use.
    proxy->setStrengthen.Add(&raised, [&](uint64_t heroId, EquipProxy::Item item, EquipProxy::Item previous) {
        EXPECT_EQ(heroId, 101u);
        raised.emplace_back(item->templateId, previous ? previous->templateId : 0);
    });
    // Sends a strengthen answer (operation 1) whose new item has star 1. A ret of 0 means
    // accepted, and index counts the slots from 0.
    auto answer = [&](uint32_t ret, uint32_t heroId, uint32_t index, uint32_t templateId) {
        P::LOBBY2CLIENT_EquipForce_Ret msg;
        msg.set_ret(ret);
        msg.set_templateid(heroId);
        msg.set_equipindex(index);
        msg.set_optype(1);
        auto* e = msg.mutable_newequipinfo();
        e->set_templateid(templateId);
        e->set_star(1);
        world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_EQUIP_FORCE_RET), msg);
    };
    GameTest::LogCapture log;
    answer(0, 101, 0, 502);
    ASSERT_EQ(hero->equip.size(), 1u);
    EXPECT_EQ(hero->equip[0].templateId, 502u);
    ASSERT_NE(hero->equip[0].data, nullptr);
    EXPECT_EQ(hero->equip[0].star, 1u);
    answer(0, 101, 1, 501);  // one past the end adds the slot
    EXPECT_EQ(hero->equip.size(), 2u);
    // The first answer turned 501 into 502; the second added a slot, so there was no previous item
    // and 0 is recorded.
    EXPECT_EQ(raised, (std::vector<std::pair<uint32_t, uint32_t>>{{502, 501}, {501, 0}}));

    answer(0, 555, 0, 502);         // a hero the player does not own
    // The hero has two slots by now, so index 5 is not the position one past the end and is
    // rejected instead of leaving a gap.
    answer(0, 101, 5, 502);         // a slot the hero does not have
    answer(10100506, 101, 0, 501);  // refused
    // None of the three answers raised an event, and slot 0 keeps 502.
    EXPECT_EQ(raised.size(), 2u);
    EXPECT_EQ(hero->equip[0].templateId, 502u);
    EXPECT_TRUE(log.Contains("hero 555 is not owned"));
    EXPECT_TRUE(log.Contains("has no slot 5"));
    // The listener captures a local by reference, so it has to go before that local does.
    proxy->setStrengthen.Remove(&raised);
}

// The answer echoes the operation; only a strengthen (1) hands the slot its new item.
TEST_F(HeroChecksTest, OlderEquipmentAnswerOfAnotherOperationLeavesTheSlot) {
    world.root->AddComponent<EquipProxy>();
    world.root->AddComponent<Zel::Hero::Controller::EquipController>();
    world.runtime.Step(0.0);
    EquipProxy* proxy = EquipProxy::instance;
    ASSERT_NE(proxy, nullptr);
    P::ClientHeroInfo r = HeroRecord(101, 8);
    r.add_equip()->set_templateid(501);
    auto hero = Own(r);
    int raised = 0;
    proxy->setStrengthen.Add(&raised, [&](uint64_t, EquipProxy::Item, EquipProxy::Item) { ++raised; });
    struct Case {
        uint32_t opType;
        uint32_t expectTemplate;
        int expectRaised;
    };
    // The strengthen must stay last, because hero and raised are shared by all rows. Once it has
    // put 502 into the slot, a row expecting 501 and no event would fail.
    const Case cases[] = {{0, 501, 0}, {2, 501, 0}, {3, 501, 0}, {1, 502, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opType);
        P::LOBBY2CLIENT_EquipForce_Ret msg;
        msg.set_ret(0);
        msg.set_templateid(101);
        msg.set_equipindex(0);
        msg.set_optype(c.opType);
        msg.mutable_newequipinfo()->set_templateid(502);
        // A capture for each row, so that the message of an earlier row does not count for this
        // one.
        GameTest::LogCapture log;
        world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_EQUIP_FORCE_RET), msg);
        ASSERT_EQ(hero->equip.size(), 1u);
        EXPECT_EQ(hero->equip[0].templateId, c.expectTemplate);
        EXPECT_EQ(raised, c.expectRaised);
        // Works both ways: the message must appear for operations 0, 2 and 3 and be absent for 1.
        EXPECT_EQ(log.Contains("is no strengthen"), c.opType != 1);
    }
    proxy->setStrengthen.Remove(&raised);
}

// --- other records

TEST_F(HeroChecksTest, RaidMemberPortraitTakesTheFirstRaidHerosGrowth) {
    P::ClientRaidTeamInfo member;
    member.set_charid(77);
    member.set_charname("Lu Bu");
    member.set_photo(102);
    member.set_charlevel(40);
    auto* first = member.add_hero();
    first->set_heroindex(101);
    first->set_isfashion(1);
    first->set_evolutionlevel(6);
    first->set_forcelevel(2);
    first->set_position(0);
    first->set_wingslevel(1);
    first->set_fashion_lv(3);
    // The second hero differs in its growth, so reading the last entry instead of the first would
    // give star 1 and not 6.
    auto* second = member.add_hero();
    second->set_heroindex(103);
    second->set_isfashion(0);
    second->set_evolutionlevel(1);
    second->set_forcelevel(0);
    second->set_position(1);

    HeroInfo portrait(member);
    // The sources are mixed: the template is the member's photo 102 and not the raid hero 101, the
    // name is the member's, and star, strengthen, wings and costume come from the first raid hero.
    EXPECT_EQ(portrait.TemplateId(), 102u);
    // The member's level 40 is not carried over.
    EXPECT_EQ(portrait.level, 1u);
    EXPECT_EQ(portrait.StarLevel(), 6u);
    EXPECT_EQ(portrait.StrengthenLevel(), 2u);
    EXPECT_EQ(portrait.WingLv(), 1u);
    EXPECT_TRUE(portrait.isActivateFashion);
    EXPECT_EQ(portrait.fashionLv, 3u);
    EXPECT_EQ(portrait.RealName(), "Lu Bu");

    GameTest::LogCapture log;
    // With the list emptied there is no first entry to read; the constructor must still give a
    // usable hero and log the gap.
    member.clear_hero();
    HeroInfo bare(member);
    EXPECT_EQ(bare.StarLevel(), 4u);  // the template's base star
    EXPECT_TRUE(log.Contains("raid member 77 carries no raid hero"));
}

TEST_F(HeroChecksTest, RecommendedLineUpsAreGroupedByCountryInTableOrder) {
    auto byCountry = TuiJianData::CountryDataDic();
    ASSERT_EQ(byCountry.size(), 2u);
    // Asserted because the next lines index entries 0 and 1, which would be out of bounds on a
    // shorter list.
    ASSERT_EQ(byCountry[ECountry::Shu].size(), 2u);
    EXPECT_EQ(byCountry[ECountry::Shu][0]->id, 1u);
    EXPECT_EQ(byCountry[ECountry::Shu][1]->id, 3u);
    EXPECT_EQ(byCountry[ECountry::Shu][0]->heroArr, (std::vector<uint32_t>{101, 102}));
    EXPECT_EQ(byCountry[ECountry::Wei].front()->arrayDesWordsID, 13u);
}

}  // namespace

namespace {

TEST_F(HeroChecksTest, SaleRemovesOwnedPiecesAndTellsOnceThatPiecesWereDeleted) {
    google::protobuf::RepeatedPtrField<P::HeroEquipNew> bag;
    *bag.Add() = PieceRecord(3001, 70001);
    *bag.Add() = PieceRecord(3002, 70002);
    *bag.Add() = PieceRecord(3003, 70003);
    world.equips->InitEquipList(bag);
    // removed counts the event raised for each piece, deleted the notice given once per answer.
    int removed = 0, deleted = 0;
    world.equips->removeEquipHandler.Add(&removed, [&](uint64_t, EquipNewProxy::Piece) { ++removed; });
    world.equips->deleteEquipUpdateHandler.Add(&deleted, [&] { ++deleted; });
    GameTest::LogCapture log;
    P::LOBBY2CLIENT_SaleEquip_Ret sale;
    sale.set_ret(0);
    // The id that is not owned stands in the middle, so the removal of 70002 shows that the loop
    // goes on after it. Two pieces go, one notice follows and 70003 stays.
    for (uint64_t guid : {70001u, 99999u, 70002u}) sale.add_equipid(guid);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SALE_EQUIP_RET), sale);
    EXPECT_EQ(removed, 2);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(world.equips->Count(), 1u);
    EXPECT_TRUE(log.Contains("equipment 99999 is not owned"));

    P::LOBBY2CLIENT_SaleEquip_Ret unknown;
    unknown.set_ret(0);
    unknown.add_equipid(99999);
    // This answer is accepted but names only an unknown piece, so the notice has to depend on an
    // actual removal and not on ret.
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_SALE_EQUIP_RET), unknown);
    EXPECT_EQ(deleted, 1);  // nothing was removed
    world.equips->removeEquipHandler.Remove(&removed);
    world.equips->deleteEquipUpdateHandler.Remove(&deleted);
}

}  // namespace
