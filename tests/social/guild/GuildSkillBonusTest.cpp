/*
 * Runs a guild skill's bonus through the hero stat pipeline and checks the HP that comes out.
 * SkillBonusWorld adds a skill table with two levels and the guild's components to the stat world.
 * The test owns two heroes, invokes the login handler, then sends level-up notifications and
 * compares each hero's HP with the baseline.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/hub/Facade.h"
#include "framework/net/CommandName.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/packet_def.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/RegisterGuildViews.h"
#include "tests/hero/stats/StatTestWorld.h"
#include "tests/support/TestProviders.h"

namespace GuildTest {
namespace {

namespace P = Zel::Protocol;

// The stat pipeline's world with the guild's model and controller and a skill table of one skill.
struct SkillBonusWorld : StatTest::StatWorld {
    std::shared_ptr<ZelTest::MemoryProvider> tables = std::make_shared<ZelTest::MemoryProvider>();
    SkillBonusWorld() {
        tables->Put("config/guildskill",
                    "DisID,skillid,GuildSkillLv,SkillAddPro,LvUpCost\n"
                    "1,1,1,4:300:0:0:0,1:127:10\n2,1,2,4:700:0:0:0,1:127:20\n");
        Engine::Resources::Get().AddProvider(tables);
        Zel::Guild::RegisterGuildViews();
        Zel::Guild::AddGuildComponents(root);
        runtime.Step(0.0);
    }
    // The provider sits in a shared registry, so leaving it there would feed this table to later
    // tests.
    ~SkillBonusWorld() { Engine::Resources::Get().RemoveProvider(tables.get()); }

    float Hp(uint32_t hero) const {
        auto h = heroes->GetHeroByDataID(hero);
        // -1 marks a missing hero or missing stats, which the ASSERT_GT on the baseline catches.
        return h && h->HeroPD() ? h->HeroPD()->hpMax : -1;
    }
    void LevelUp(uint32_t level) {
        P::LOBBY2CLIENT_UpGuildSkill_Ret r;
        r.set_ret(0);
        r.set_skillid(1);
        r.set_skilllevel(level);
        root->GetComponent<Observers::Facade>()->SendNotification(
            Zel::Net::CommandName(P::LOBBY2CLIENT_UPGUILDSKILL_RET),
            std::make_shared<P::LOBBY2CLIENT_UpGuildSkill_Ret>(r));
    }
};

TEST(GuildSkillBonus, LearningASkillRaisesEveryHeroByItsBonusOnce) {
    SkillBonusWorld w;
    w.Own({HeroTest::HeroRecord(101), HeroTest::HeroRecord(102)});
    // An empty login message leaves the skill at level 0, so the HP read next is the baseline
    // without a guild bonus.
    Zel::Game::GameController::Instance()->charInfoModelsHandler.Invoke(P::LOBBY2CLIENT_CharInfo());
    const float hp101 = w.Hp(101), hp102 = w.Hp(102);
    ASSERT_GT(hp101, 0);
    w.LevelUp(1);
    EXPECT_FLOAT_EQ(w.Hp(101), hp101 + 300);
    EXPECT_FLOAT_EQ(w.Hp(102), hp102 + 300) << "every hero, not only the formation's";
    w.LevelUp(1);
    EXPECT_FLOAT_EQ(w.Hp(101), hp101 + 300) << "the same level again adds nothing more";
    // 700 takes the place of 300; adding the rows up would give 1000.
    w.LevelUp(2);
    EXPECT_FLOAT_EQ(w.Hp(101), hp101 + 700) << "a row holds the skill's whole bonus at its level";
}

}  // namespace
}  // namespace GuildTest
