/*
 * Checks the hero rules against the config rows a HeroWorld supplies, using two fixtures. The
 * first calls the helpers directly, on heroes built by hand or on lists filled through
 * InitHeroList and InitEquipList. The second starts from a player with two owned heroes, sends
 * server replies through Notify and compares the events raised and the properties recalculated
 * afterwards. Expected ids and bonuses depend on those config rows, so changing a row means
 * changing the tables here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UITexture.h"
#include "framework/net/CommandName.h"
#include "hero/equip/EquipNewUtil.h"
#include "hero/model/HeroBodyPicture.h"
#include "hero/model/HeroExpData.h"
#include "hero/model/HeroUtil.h"
#include "hero/model/MonsterData.h"
#include "protocol/proto/hero.pb.h"
#include "tests/hero/model/HeroTestWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/util/GameUtil.h"

namespace {

using namespace Zel::Hero::Model;
using HeroTest::PieceRecord;
namespace P = Zel::Protocol;

// Keeps the order of the input, so comparing the result checks the order of the fates as well as
// which ones are there. Entries must not be null.
std::vector<uint32_t> IdsOf(const std::vector<std::shared_ptr<const FateData>>& fates) {
    std::vector<uint32_t> ids;
    for (const auto& f : fates) ids.push_back(f->fateID);
    return ids;
}

std::vector<uint32_t> IdsOf(const std::vector<HeroUtil::Combo>& combos) {
    std::vector<uint32_t> ids;
    for (const auto& c : combos) ids.push_back(c->comboSkillID);
    return ids;
}

// Builds a hero with its pieces linked both ways: the hero's list holds the piece and the piece
// names the hero. Guids restart at 1 on each call, so pieces of two heroes built this way share
// guids.
std::shared_ptr<HeroInfo> Wearing(uint32_t heroId, std::vector<uint32_t> pieces, uint32_t awake = 0) {
    auto hero = std::make_shared<HeroInfo>(heroId);
    uint64_t guid = 1;
    for (uint32_t id : pieces) {
        auto piece = std::make_shared<EquipNewInfo>(id);
        piece->guid = guid++;
        piece->awakeLevel = awake;
        piece->isEquippedOnHeroId = heroId;
        hero->equipNewList.push_back(piece);
    }
    return hero;
}

// One row of the fate table, filled by position. The flat bonuses run attack then hp, but the
// percentages run hp then attack, so {10, 0, 5, 0} means +10 attack and 5 percent hp.
struct FateCase {
    const char* name;
    std::vector<std::shared_ptr<HeroInfo>> team;
    std::vector<std::shared_ptr<HeroInfo>> support;
    uint32_t hero;
    std::vector<uint32_t> heroFates;  // the hero's active fates
    float addAtk, addHp, percentHp, percentAtk;
    std::vector<uint32_t> activeHeroFates;  // distinct active fates of type HeroFate
    size_t teamSize;                        // after support heroes joined
};

// GoogleTest constructs a new fixture for each test, so heroes and pieces put into the world by
// one test are not seen by the next.
class HeroRulesTest : public ::testing::Test {
protected:
    HeroTest::HeroWorld world;
};

// Bonuses of a hero's active fates add up: 701 alone gives 10 attack, and with 702 also active the
// total is 30, while the hp percentage stays at 5. Fate 703 counts for its wearer but is absent
// from activeHeroFates, which takes only fates of type HeroFate.
TEST_F(HeroRulesTest, FateDetailCases) {
    auto h = [](uint32_t id) { return std::make_shared<HeroInfo>(id); };
    const std::vector<FateCase> cases = {
        {"alone: no partner", {h(101)}, {}, 101, {}, 0, 0, 0, 0, {}, 1},
        {"partner in the team", {h(101), h(102)}, {}, 101, {701}, 10, 0, 5, 0, {701, 704}, 2},
        {"partner's own fate", {h(101), h(102)}, {}, 102, {704}, 0, 0, 0, 0, {701, 704}, 2},
        {"partners from support",
         {h(101)},
         {h(102), h(103)},
         101,
         {701, 702},
         30,
         0,
         5,
         0,
         {701, 702, 704},
         3},
        {"support hero already in the team",
         {h(101), h(102)},
         {h(102)},
         101,
         {701},
         10,
         0,
         5,
         0,
         {701, 704},
         2},
        {"equipment fate of a worn piece", {Wearing(101, {3001})}, {}, 101, {703}, 0, 50, 0, 10, {}, 1},
        {"equipment fate needs the piece", {Wearing(101, {3002})}, {}, 101, {}, 0, 0, 0, 0, {}, 1},
        {"hero without a row gets an empty entry", {h(4242)}, {}, 4242, {}, 0, 0, 0, 0, {}, 1},
    };
    for (const FateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // CalHeroFateDetail appends the support heroes to the team it is given, so it works on a
        // copy. A support hero already in the team is not added again, hence size 2 in that case.
        auto team = c.team;
        HeroFateDetail detail;
        HeroUtil::CalHeroFateDetail(team, c.support, detail);
        EXPECT_EQ(team.size(), c.teamSize);
        // This has to come before the lookups below: indexing a missing hero would insert a zeroed
        // entry, and the cases that expect no bonus would pass without one.
        ASSERT_TRUE(detail.fateAdd.count(c.hero)) << "every team hero has an entry";
        EXPECT_EQ(IdsOf(detail.activeFatesByHero[c.hero]), c.heroFates);
        EXPECT_FLOAT_EQ(detail.fateAdd[c.hero].basePhyAtk, c.addAtk);
        EXPECT_FLOAT_EQ(detail.fateAdd[c.hero].hpMax, c.addHp);
        EXPECT_FLOAT_EQ(detail.fatePercent[c.hero].hpMax, c.percentHp);
        EXPECT_FLOAT_EQ(detail.fatePercent[c.hero].basePhyAtk, c.percentAtk);
        EXPECT_EQ(IdsOf(detail.activeHeroFates), c.activeHeroFates);
    }
}

// Listing a fate is not the same as activating it: 702 is listed for heroes 101 and 102, though
// the table above shows it active only once 103 has joined.
TEST_F(HeroRulesTest, FateListsAndCountsByEquipment) {
    auto guanYu = Wearing(101, {});
    EXPECT_EQ(IdsOf(HeroUtil::GetFateList({guanYu, std::make_shared<HeroInfo>(102)}, EFateType::HeroFate)),
              (std::vector<uint32_t>{701, 702, 704}));
    EXPECT_EQ(IdsOf(HeroUtil::GetFateList({guanYu}, EFateType::EquipFateType)), (std::vector<uint32_t>{703}));
    EXPECT_EQ(HeroUtil::GetFateCountByEquip(guanYu.get(), 3001), 1u);
    EXPECT_EQ(HeroUtil::GetFateCountByEquip(guanYu.get(), 3002), 0u);
    EXPECT_EQ(HeroUtil::GetFateCountByEquip(nullptr, 3001), 0u);

    // Judged with the heroes the player owns.
    auto fate = FateData::GetFateData(701);
    EXPECT_FALSE(HeroUtil::CheckActivateFate(fate.get(), guanYu.get()));
    google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
    *bag.Add() = HeroTest::HeroRecord(102);
    // Only the partner 102 enters the owned list. Hero 101 is passed in as an argument and need
    // not be owned for fate 701 to become active.
    world.heroes->InitHeroList(bag);
    EXPECT_TRUE(HeroUtil::CheckActivateFate(fate.get(), guanYu.get()));
}

// CalComboSkillHero has two forms. The one with output lists takes combos by priority and uses up
// their members; the other only lists the combos the heroes could form.
TEST_F(HeroRulesTest, ComboSkillsByPriorityAndByListing) {
    // Expected split of the given ids: each lands either in inCombo or in inNone, so a limit of 0
    // combos leaves them all in inNone.
    struct ComboCase {
        std::vector<uint32_t> ids;
        uint32_t maxNum;
        std::vector<uint32_t> combos, inCombo, inNone;
    };
    const std::vector<ComboCase> cases = {
        // 802 (priority 9) takes 102 and 103 first; 801 and 803 then lack a member.
        {{101, 102, 103}, 5, {802}, {102, 103}, {101}},
        {{101, 102, 103}, 0, {}, {}, {101, 102, 103}},
        {{101, 102}, 5, {801}, {101, 102}, {}},
        // 803 (1) after 804 (2) is impossible: 804 took 103.
        {{101, 103}, 5, {804}, {103}, {101}},
        {{104, 105}, 5, {}, {}, {104, 105}},
    };
    for (const ComboCase& c : cases) {
        // Fresh output lists for each case, so no result can carry over from the case before.
        std::vector<HeroUtil::Combo> combos;
        std::vector<uint32_t> inCombo, inNone;
        HeroUtil::CalComboSkillHero(c.ids, c.maxNum, combos, inCombo, inNone);
        EXPECT_EQ(IdsOf(combos), c.combos);
        EXPECT_EQ(inCombo, c.inCombo);
        EXPECT_EQ(inNone, c.inNone);
    }
    // Nobody is used up here, so all four combos appear although they share heroes. The order is
    // not by priority either: 802, with priority 9, comes third. The 0 stands for an empty seat
    // and adds nothing.
    EXPECT_EQ(IdsOf(HeroUtil::CalComboSkillHero({101, 0, 102, 103}, true)),
              (std::vector<uint32_t>{801, 803, 802, 804}));
    // Hero 103 forms 804 alone, whereas 101 takes part only in combos that need a partner, so it
    // gets none.
    EXPECT_EQ(HeroUtil::CalSingleComboSkill(103)->comboSkillID, 804u);
    EXPECT_FALSE(HeroUtil::CalSingleComboSkill(101));
    EXPECT_FALSE(HeroUtil::CalSingleComboSkill(4242));
}

TEST_F(HeroRulesTest, MasterRowsAndBetterPieces) {
    struct GoalCase {
        uint32_t value;
        uint32_t goalId;  // 0: none
    };
    // The row returned is the highest one whose threshold is reached: 9 still gives goal 1 and 10
    // gives goal 2. Below the first threshold, at 4, there is no row, which the check below turns
    // into 0.
    for (const GoalCase& c : std::vector<GoalCase>{{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {25, 3}}) {
        auto row = EquipNewUtil::GetEquipNewGoalData(c.value, EEquipNewGoalType::EquipStreng);
        EXPECT_EQ(row ? row->goalID : 0u, c.goalId) << "value " << c.value;
    }
    EXPECT_FALSE(EquipNewUtil::GetEquipNewGoalData(10, EEquipNewGoalType::TreasureRefine))
        << "a kind without rows";

    // Pieces: worn 3001 (quality 4) at strengthen 3; unworn 3001 at 3 with refine 1, 3002 (quality 5).
    google::protobuf::RepeatedPtrField<P::HeroEquipNew> bag;
    *bag.Add() = PieceRecord(3001, 11, 3, 0);
    *bag.Add() = PieceRecord(3001, 12, 3, 1);
    world.equips->InitEquipList(bag);
    auto worn = world.equips->GetEquipInfo(11);
    // Set on the object the proxy handed out, so the proxy sees piece 11 as worn. That is why only
    // one of the two 3001 pieces is counted further down.
    worn->isEquippedOnHeroId = 101;
    EquipNewProxy::Piece better;
    EXPECT_TRUE(EquipNewUtil::IsHavePerfect(1, worn.get(), better));
    EXPECT_EQ(better->guid, 12u) << "same quality, same strengthen, higher refine";
    EXPECT_FALSE(EquipNewUtil::IsHavePerfect(2, worn.get(), better));
    EXPECT_EQ(world.equips->GetEquipCountByType(3001), 1u);
    // The spare piece 12 counts for its type but not as a base piece; it stands at strengthen 3
    // and refine 1.
    EXPECT_EQ(world.equips->GetBaseEqiupCountByXMLId(3001), 0u);
    // The worn piece leads the list even though piece 12 has the higher refine.
    EXPECT_EQ(world.equips->EquipList().front()->guid, 11u);
}

TEST_F(HeroRulesTest, HeroRecordRules) {
    auto hero = std::make_shared<HeroInfo>(101, 1, 3);
    hero->StarLevel(9);
    EXPECT_EQ(hero->StarLevel(), 7) << "clamped to HeroStarMax";
    hero->HuaShenLevel(40);
    EXPECT_EQ(hero->HuaShenLevel(), 15u);
    // The colour index is 7, the clamped star level, not the 9 that was passed in.
    EXPECT_EQ(hero->FullName(), "[" + Zel::UI::GameUtil::GetColorStringByQuality(7) + "]Guan Yu +3[-]");
    hero->heroName = "Yunchang";
    EXPECT_NE(hero->ColorName().find("Yunchang"), std::string::npos);

    // The flag switches the last path part from a to b. A path without that part gets /a appended,
    // so both spellings of a model lead to a full path.
    EXPECT_EQ(HeroUtil::GetHeroModel("hero/guanyu/a", true), "hero/guanyu/b");
    EXPECT_EQ(HeroUtil::GetHeroModel("hero/guanyu/a", false), "hero/guanyu/a");
    EXPECT_EQ(HeroUtil::GetHeroModel("hero/zhangfei", false), "hero/zhangfei/a");

    hero->wingsLevel = 2;
    EXPECT_EQ(HeroUtil::GetWingsModelName(hero.get()), "wing_b");
    hero->wingsLevel = 3;
    EXPECT_EQ(HeroUtil::GetWingsModelName(hero.get()), "") << "no wings row at that level";
    EXPECT_EQ(HeroUtil::getHeroMaxWingLevel(), 2u);

    EXPECT_EQ(HeroExpData::GetHeroExp(2, 4), 240u);
    // The largest uint32_t marks a missing entry. Read as required experience it is practically
    // out of reach, where a 0 would look like a level already earned.
    EXPECT_EQ(HeroExpData::GetHeroExp(2, 2), 4294967295u) << "a star below the first entry";
    EXPECT_EQ(HeroExpData::GetHeroExp(9, 3), 4294967295u);

    auto copy = hero->Copy();
    hero->level = 50;
    EXPECT_EQ(copy->level, 1);
    auto mock = HeroInfo::GetMockInitHeroInfo(104);
    EXPECT_EQ(mock->StarLevel(), 5);
    EXPECT_EQ(mock->level, 1);
}

}  // namespace

namespace {

using namespace Zel::Hero::Model;
namespace P = Zel::Protocol;

// Starts each test with heroes 101 and 102 owned but only 101 in the formation and no support.
// Their shared fates therefore stay inactive, and the hp totals below contain no fate percentage.
class HeroReplyTest : public ::testing::Test {
protected:
    HeroTest::HeroWorld world;
    // Bound to the proxy inside world, so world must stay declared above it: members are
    // initialised in declaration order.
    HeroProxy& heroes = *world.heroes;

    void SetUp() override {
        world.NewPlayer();
        world.game->SetFormation({101});
        world.game->SetSupportFormation({});
        google::protobuf::RepeatedPtrField<P::ClientHeroInfo> bag;
        *bag.Add() = HeroTest::HeroRecord(101);
        *bag.Add() = HeroTest::HeroRecord(102);
        heroes.InitHeroList(bag);
    }
};

TEST_F(HeroReplyTest, WingsReplyRaisesLevelOrRateAndCostumeReplyRevaluesEveryHero) {
    std::vector<std::string> events;
    // Both handlers write into one list, so a single comparison shows which of them fired, in what
    // order and with which values.
    heroes.setWingsLevelHandler.Add(&events, [&](uint64_t g, uint32_t o, uint32_t n, HeroProxy::OldCopy) {
        events.push_back("level " + std::to_string(g) + " " + std::to_string(o) + "->" + std::to_string(n));
    });
    heroes.setWingsRateHandler.Add(&events, [&](uint64_t g, uint32_t o, uint32_t n) {
        events.push_back("rate " + std::to_string(g) + " " + std::to_string(o) + "->" + std::to_string(n));
    });
    P::LOBBY2CLIENT_HeroUpWings_Ret wings;
    wings.set_ret(0);
    wings.set_templateid(101);
    wings.set_wingslev(0);
    wings.set_wingsrate(30);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEROUPWINGS_RET), wings);
    // The message is reused with its hero and result code. This reply raises the level and drops
    // the rate from 30 to 0, yet only the level event is expected: a rate change is reported when
    // the level stays the same.
    wings.set_wingslev(1);
    wings.set_wingsrate(0);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HEROUPWINGS_RET), wings);
    EXPECT_EQ(events, (std::vector<std::string>{"rate 101 0->30", "level 101 0->1"}));
    // Wings row 901 at wings level 1: +10 + 5 hp.
    EXPECT_FLOAT_EQ(heroes.GetHero(101)->HeroPD()->hpMax, 1015);

    std::vector<std::pair<uint32_t, bool>> fashion;
    heroes.setFashionHandler.Add(&fashion, [&](uint32_t id, bool on) { fashion.push_back({id, on}); });
    P::LOBBY2CLIENT_UpFashion_Ret up;
    up.set_ret(0);
    up.set_hero_id(101);
    up.set_fashion_lv(1);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_UP_FASHION_RET), up);
    EXPECT_EQ(fashion, (std::vector<std::pair<uint32_t, bool>>{{101, true}}));
    EXPECT_FLOAT_EQ(heroes.GetHero(102)->HeroPD()->hpMax, 1000)
        << "the collection bonus reaches the other hero";
    P::LOBBY2CLIENT_PutFashion_Ret put;
    put.set_ret(0);
    put.set_heroid(101);
    put.set_flag(0);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PUTFASHION_RET), put);
    EXPECT_FALSE(heroes.GetHero(101)->isActivateFashion);
    // Hero 102 falls from 1000 back to 900 when 101 takes the costume off, so the bonus of 100
    // depends on it being worn and is withdrawn from every hero.
    EXPECT_FLOAT_EQ(heroes.GetHero(102)->HeroPD()->hpMax, 900);
}

TEST_F(HeroReplyTest, AwakeningRepliesReplaceItemsAndCapTheLevel) {
    std::vector<uint32_t> added;
    heroes.setHeroAwakeListHandler.Add(&added, [&](uint32_t, std::vector<uint32_t> ids) { added = ids; });
    P::LOBBY2CLIENT_WearWakeEquip_Ret wear;
    wear.set_ret(0);
    wear.set_templateid(101);
    wear.add_wakeequips(11);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_WEAR_WAKE_EQUIP_RET), wear);
    // Appends to the same message, so the second reply carries 11 and 12. The handler overwrites
    // its list each time, which leaves just what the last event reported.
    wear.add_wakeequips(12);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_WEAR_WAKE_EQUIP_RET), wear);
    EXPECT_EQ(added, (std::vector<uint32_t>{12})) << "only the ids that were not worn before";

    P::LOBBY2CLIENT_HeroWake_Ret wake;
    wake.set_ret(0);
    wake.set_templateid(101);
    wake.set_newwakelevel(9);
    // The bonus is taken from the reply as sent: hp goes from 1000 to 1300, even though the level
    // 9 in the same reply is cut to 2.
    auto* prop = wake.mutable_property()->add_prop();
    prop->set_index(4);
    prop->set_base(300);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_HERO_WAKE_RET), wake);
    auto hero = heroes.GetHero(101);
    EXPECT_EQ(hero->awakeLevel, 2u) << "capped at the count of the row's awakening resources";
    EXPECT_TRUE(hero->awakeItemList.empty());
    EXPECT_FLOAT_EQ(hero->HeroPD()->hpMax, 1300);
}

TEST_F(HeroReplyTest, BodyPicturesAndUnlockSkill) {
    auto guanYu = HeroData::GetHeroData(101);
    auto zhangFei = HeroData::GetHeroData(102);
    auto material = HeroUtil::LoadHeroBodyMat(guanYu.get());
    ASSERT_TRUE(material);
    EXPECT_NE(material->bytes.find("guan yu"), std::string::npos);
    EXPECT_TRUE(HeroUtil::LoadHeroBodyMat(101u));
    EXPECT_FALSE(HeroUtil::LoadHeroBodyMat(zhangFei.get())) << "a row that shows no half body";
    EXPECT_FALSE(HeroUtil::LoadHeroBodyMat(4242u));

    // Skill 5002 is reported before strengthen level 1 and nothing once it is reached, so the
    // result is a skill still ahead of the hero, not one already gained.
    EXPECT_EQ(HeroUtil::GetUnLockSkill(heroes.GetHero(101).get())->id, 5002u);
    heroes.SetStrengthenLevel(101, 1);
    EXPECT_FALSE(HeroUtil::GetUnLockSkill(heroes.GetHero(101).get()));

    Engine::SceneObject* cube = HeroUtil::LoadWeaponModel("missing");
    ASSERT_TRUE(cube);
    EXPECT_EQ(cube->name(), "Cube");
}

// A body picture on a texture goes through the loader; a missing one keeps its name after a log line, and a
// row without a half body clears the texture.
TEST_F(HeroReplyTest, ABodyPictureOnATextureKeepsItsNameWhenTheContentLacksIt) {
    Engine::SceneObject* node = Engine::SceneObject::Create("picture");
    auto* texture = node->AddComponent<Engine::UITexture>();
    auto guanYu = HeroData::GetHeroData(101);
    ASSERT_TRUE(guanYu);
    const std::string guanYuBody = "texture_hero/" + guanYu->halfBody + "/b0_m";
    ZelTest::LogCapture logs;
    EXPECT_TRUE(ShowHeroBodyMat(texture, guanYu.get()));
    EXPECT_EQ(texture->material(), guanYuBody);
    EXPECT_FALSE(ShowHeroBodyMat(texture, HeroData::GetHeroData(102).get()));
    EXPECT_EQ(texture->material(), "") << "a row that shows no half body";
    EXPECT_TRUE(ShowHeroBodyMat(texture, 101u));
    EXPECT_EQ(texture->material(), guanYuBody);
    // Has to stand before the absent_body call, which writes exactly this text to the same
    // capture.
    EXPECT_FALSE(logs.Contains("no material"));
    // The string form takes the body name itself, with no hero row involved, and builds the path
    // in the same pattern as the row form.
    EXPECT_FALSE(ShowHeroBodyMat(texture, std::string_view("absent_body")));
    EXPECT_EQ(texture->material(), "texture_hero/absent_body/b0_m");
    EXPECT_TRUE(logs.Contains("no material texture_hero/absent_body/b0_m"));
    EXPECT_FALSE(ShowHeroBodyMat(texture, 4242u));
    EXPECT_TRUE(logs.Contains("hero 4242 has no config row"));
    EXPECT_FALSE(ShowHeroBodyMat(nullptr, 101u));
    Engine::SceneObject::Destroy(node);
}

}  // namespace
