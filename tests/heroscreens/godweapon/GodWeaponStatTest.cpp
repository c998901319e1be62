// God weapons in the stat pipeline: every hero gains exactly the totals' change, and a battle side reads its
// own handbook.
#include <gtest/gtest.h>

#include "battle/BattleStartInfo.h"
#include "framework/net/CommandName.h"
#include "game/EMapSubType.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/godweapon/GodWeaponController.h"
#include "heroscreens/godweapon/GodWeaponData.h"
#include "heroscreens/godweapon/GodWeaponProxy.h"
#include "protocol/proto/hero.pb.h"
#include "tests/hero/stats/StatTestWorld.h"
#include "tests/support/TestProviders.h"

namespace {

namespace P = Zel::Protocol;
using HeroTest::HeroRecord;
using Zel::GodWeapon::Model::GodWeaponProxy;

// Follows god-weapon levels into hero stats and into the data of a battle side. GodStatWorld
// serves this table and adds the proxy and controller; Promote then plays the server's reply, and
// the tests compare hero properties before and after. Each row holds the whole bonus for its
// level, not an increment: weapon 10 gives 200 and 10 at level 1, and 500 and 25 in all at level
// 2. In the property cell, 4 feeds hpMax, 5 basePhyAtk and 7 basePhyDef.
const char* kTable =
    "ID,weaponID,lv,name,Drawings,icon,quality,site,explain,statusex,materialnum,materialid,property\n"
    "1,10,1,0,a,a,3,1,0,0,1:103:1,1:104:1,4:200:0:0:0;5:10:0:0:0\n"
    "2,10,2,0,a,a,3,1,0,0,1:103:1,1:104:1,4:500:0:0:0;5:25:0:0:0\n"
    "3,20,1,0,a,a,3,2,0,0,1:103:1,1:104:1,7:4:0:0:0\n";

struct GodStatWorld : StatTest::StatWorld {
    std::shared_ptr<ZelTest::MemoryProvider> tables = std::make_shared<ZelTest::MemoryProvider>();
    GodStatWorld() {
        tables->Put(Zel::GodWeapon::Model::GodWeaponData::PATH, kTable);
        Engine::Resources::Get().AddProvider(tables);
        root->AddComponent<GodWeaponProxy>();
        root->AddComponent<Zel::GodWeapon::Controller::GodWeaponController>();
        runtime.Step(0.0);
    }
    // The resource registry is reached through a global accessor and outlives this world, so the
    // provider is taken out again; otherwise later tests could still find this table.
    ~GodStatWorld() { Engine::Resources::Get().RemoveProvider(tables.get()); }

    // Sends a successful reply straight through the facade, skipping the request and its cost
    // check, so no resources are needed. The body is a heap copy, independent of the local
    // message.
    void Promote(uint32_t weapon, uint32_t level) {
        P::LOBBY2CLIENTHandBookStrengthRet r;
        r.set_ret(0);
        r.set_charid(1);
        r.set_weaponindex(weapon);
        r.set_weaponlv(level);
        root->GetComponent<Observers::Facade>()->SendNotification(
            Zel::Net::CommandName(P::LOBBY2CLIENT_HANDBOOK_STRENGTH_RET),
            std::make_shared<P::LOBBY2CLIENTHandBookStrengthRet>(r));
    }
    // Dereferences without checking, so the hero must have been given through Own first.
    const Zel::Game::PropertyData& Of(uint32_t hero) { return *heroes->GetHeroByDataID(hero)->HeroPD(); }
};

TEST(GodWeaponStat, APromotionRaisesEveryHeroByExactlyTheRowDifferenceAlsoFromLevelZero) {
    GodStatWorld world;
    world.Own({HeroRecord(101), HeroRecord(102)});
    google::protobuf::RepeatedPtrField<P::ClientHandBook> none;
    GodWeaponProxy::Instance()->InitGodWeaponLevels(none);
    // Copied by value after the levels are set to zero; a reference could follow the promotions
    // and make every difference 0.
    const Zel::Game::PropertyData start101 = world.Of(101), start102 = world.Of(102);

    struct Step {
        uint32_t weapon, level;
        float hp, atk, def;  // the summed gain since the start
    } steps[] = {{10, 1, 200, 10, 0}, {10, 2, 500, 25, 0}, {20, 1, 500, 25, 4}};
    // The gains are cumulative. The second step may add only 300 and 15 to reach 500 and 25;
    // adding the full row again would give 700 and 35. The third brings in another weapon, whose 4
    // defence must leave the earlier gains alone.
    for (const Step& s : steps) {
        world.Promote(s.weapon, s.level);
        for (auto [id, start] : {std::pair{101u, start101}, std::pair{102u, start102}}) {
            const auto& now = world.Of(id);
            EXPECT_FLOAT_EQ(now.hpMax - start.hpMax, s.hp) << id << " after " << s.weapon << ":" << s.level;
            EXPECT_FLOAT_EQ(now.basePhyAtk - start.basePhyAtk, s.atk) << id;
            EXPECT_FLOAT_EQ(now.basePhyDef - start.basePhyDef, s.def) << id;
        }
    }
}

TEST(GodWeaponStat, ABattleSideReadsItsOwnHandbook) {
    GodStatWorld world;
    P::ClientBattlePlayer player = StatTest::Player(9, {StatTest::BattleHero(101, 0)});
    // The account is given no levels in this test, so the expected numbers have to come from this
    // player's handbook: weapon 10 at level 2.
    P::ClientHandBook* book = player.add_handbook();
    book->set_key(10);
    book->set_val(2);
    auto info = std::make_shared<Zel::Battle::Model::BattleStartInfo>();
    Zel::Battle::BattleUtil::ParseClientBattlePlayer(player, *info, true, Zel::Game::EMapSubType::Normal);
    // Level 2 counts as its own row alone, 500 and 25, without level 1's 200 and 10 on top.
    EXPECT_FLOAT_EQ(info->enemyGodWeaponPDValue.hpMax, 500);
    EXPECT_FLOAT_EQ(info->enemyGodWeaponPDValue.basePhyAtk, 25);
}

}  // namespace
