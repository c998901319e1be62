/*
 * Tests single fighters and the library that reads their behaviour trees. Most tests make a
 * fighter from a hero record and call it directly, and a battle is added only where a death has to
 * reach its lists and handlers. The tree library is shared by the whole process, so tags added by
 * one test stay known to the trees parsed after it.
 */
#include "BattleTestWorld.h"
#include "battle/skill/SkillInstance.h"
#include "battle/soldier/SoldierBTLib.h"
#include "tests/support/TestProviders.h"

using namespace BattleTest;
using Zel::Game::EModelPos;

// Pausing is a counter, not a switch, and the fighter is paused only while it is above zero. The
// calls here take it through 1, 2, 1, 0, -1 and back to 0.
TEST(Soldier, PauseCountsAndGoesBelowZero) {
    BattleWorld world(false);
    SoldierInstance* s = SoldierInstance::CreateSoldierInstance(
        HeroRecord(Hero("h", {}, {1001}, Attributes(10, 1, 1)), 0), "");
    s->IsPause(true);
    s->IsPause(true);
    EXPECT_TRUE(s->IsPause());
    s->IsPause(false);
    EXPECT_TRUE(s->IsPause());
    s->IsPause(false);
    s->IsPause(false);
    EXPECT_EQ(s->PauseCount(), -1);
    s->IsPause(true);  // a single pause now leaves it unpaused
    EXPECT_FALSE(s->IsPause());
}

TEST(Soldier, AttachmentPointsFallBack) {
    BattleWorld world(false);
    SoldierInstance* s = SoldierInstance::CreateSoldierInstance(
        HeroRecord(Hero("h", {}, {1001}, Attributes(10, 1, 1)), 0), "");
    // Of the points asked for in this test, this is the one without a fallback: it gives null, so
    // a caller has to check.
    EXPECT_EQ(s->GetTransformByPos(EModelPos::Effect1), nullptr);
    // A record without a model name leaves the body without a model: the head point is the body itself.
    EXPECT_EQ(s->SoldierModel(), nullptr);
    EXPECT_EQ(s->GetTransformByPos(EModelPos::Head), s->gameObject());
    EXPECT_EQ(s->GetTransformByPos(static_cast<EModelPos>(9)), s->gameObject());
    EXPECT_EQ(s->GetTransformByPos(EModelPos::WeaponL), s->gameObject());
}

TEST(Soldier, SkillRotationPlaysStartSkillsOnceThenCyclesAndSurvivesEmptyLists) {
    BattleWorld world(false);
    // In the first case the start skills 1004 and 1003 come once, then 1001 and 1002 repeat for as
    // long as skills are asked for.
    struct Case {
        std::vector<uint32_t> start, normal;
        std::vector<uint32_t> expected;
    } cases[] = {
        {{1004, 1003}, {1001, 1002}, {1004, 1003, 1001, 1002, 1001, 1002}},
        {{}, {1001}, {1001, 1001, 1001}},
        {{1004}, {}, {1004, 0, 0}},  // no normal list: the normal attack id (0 here) rather than a crash
    };
    for (const auto& c : cases) {
        auto h = Hero("h", c.start, c.normal, Attributes(10, 1, 1));
        // The normal attack id is set to 0, so the fallback for an empty normal list shows up as 0
        // in the results.
        h->normalSkillId = 0;
        SoldierInstance* s = SoldierInstance::CreateSoldierInstance(HeroRecord(h, 0), "");
        std::vector<uint32_t> ids;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            auto* skill = s->PlayNextSkill();
            // No skill and a skill without data are both noted as 0, so neither is dereferenced.
            ids.push_back(skill && skill->skillData ? skill->skillData->id : 0);
        }
        EXPECT_EQ(ids, c.expected);
    }
}

TEST(Soldier, TreeTextsAreReadWithTheSoldierVocabulary) {
    auto& lib = Zel::Battle::Soldier::SoldierBTLib::Instance();
    EXPECT_TRUE(lib.ParseBehaviourTreeFromXML(
        "<root><sequence><find/><move_to_target/><adjust_pos/><attack/></sequence></root>"));
    // A tag nobody registered stops the parse with an error instead of being skipped.
    EXPECT_THROW(lib.ParseBehaviourTreeFromXML("<root><fly_away/></root>"), std::runtime_error);
    // The name is already taken, and a second registration is refused instead of replacing the
    // first parser.
    EXPECT_THROW(lib.AddNodeParser("find", {}), std::logic_error);
    // Two roots: the last one is the tree.
    auto tree = lib.ParseBehaviourTreeFromXML(
        "<bt><root><find/></root><root><sequence><find/><attack/></sequence></root></bt>");
    ASSERT_TRUE(tree);
    // The first root holds only a find node, so a sequence here can only come from the second.
    EXPECT_EQ(tree->Children().front()->TypeName(), "Sequence");
}

namespace {
void AddTestWaveTag(Zel::Battle::Soldier::SoldierBTLib& lib) {
    using NodePtr = std::unique_ptr<GameBase::BT::Node<SoldierInstance*>>;
    // The parser ignores the element and its attributes and returns a leaf that succeeds at once.
    lib.AddNodeParser("test_wave", [](const pugi::xml_node&, std::string_view) -> NodePtr {
        return std::make_unique<GameBase::BT::ReturnSuccess<SoldierInstance*>>();
    });
}
}  // namespace

// A feature above the battle adds its tags through the library's hook, once however often it installs them.
TEST(Soldier, AddedTagSetsReachLaterTreesOnce) {
    using Zel::Battle::Soldier::SoldierBTLib;
    // The reference is taken before the tags are added and used again at the end, so it has to
    // stay valid while the library grows.
    SoldierBTLib& before = SoldierBTLib::Instance();
    // This has to run before the tags are added, as it shows that the tag is unknown until then.
    EXPECT_THROW(before.ParseBehaviourTreeFromXML("<root><test_wave/></root>"), std::runtime_error);
    SoldierBTLib::AddActionTags(&AddTestWaveTag);
    SoldierBTLib::AddActionTags(&AddTestWaveTag);  // a second add of the same tags would throw in the library
    // Null is accepted and adds nothing.
    SoldierBTLib::AddActionTags(nullptr);
    auto tree = SoldierBTLib::Instance().ParseBehaviourTreeFromXML(
        "<root><sequence><find/><test_wave/></sequence></root>");
    ASSERT_TRUE(tree);
    // Two children show that the new tag became a node of its own beside the find node.
    EXPECT_EQ(tree->Children().front()->Children().size(), 2u);
    EXPECT_TRUE(before.ParseBehaviourTreeFromXML("<root><find/></root>"))
        << "a library handed out earlier stays usable";
}

TEST(Soldier, ABodyWithoutATreeStillTakesHitsAndDiesOnce) {
    BattleWorld world(false);
    Engine::SceneObject* o = Engine::SceneObject::Create("Battle");
    auto* battle = o->AddComponent<BattleProxy>();
    SoldierInstance* s = SoldierInstance::CreateSoldierInstance(
        HeroRecord(Hero("h", {}, {1001}, Attributes(100, 1, 1)), 0), "missing_tree");
    s->BattleSoldierInfo()->Hp(100);
    // The fighter is put into the list by hand, so finding the list empty at the end shows that
    // the death removed it.
    battle->MySoldierList().push_back(s);
    int kills = 0;
    battle->killSoldierHandler.Add(&kills, [&](SoldierInstance*) { ++kills; });
    // The first hit takes 150 from 100 and kills. The second lands on a dead fighter and must not
    // raise the kill event again.
    s->ChangeHp(-150, true, false);
    s->ChangeHp(-150, true, false);
    EXPECT_TRUE(s->Dead());
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(battle->MySoldierList().empty());
}

// A body's tree text is found the way every asset is: an edition's language folder first, then the default
// folder, then the plain path.
TEST(Soldier, ATreeTextIsReadFromTheLanguageFoldersFirst) {
    BattleWorld world(false);
    auto memory = std::make_shared<ZelTest::MemoryProvider>();
    // The record names only the tree. The config folder and the language folder in front of it are
    // added by the lookup.
    memory->Put("i18n_default/config/ai/edition_tree", "<root><sequence><find/><attack/></sequence></root>",
                ".xml");
    Engine::Resources::Get().AddProvider(memory);
    SoldierInstance* s = SoldierInstance::CreateSoldierInstance(
        HeroRecord(Hero("h", {}, {1001}, Attributes(100, 1, 1)), 0), "edition_tree");
    // The tree is looked at after one frame, not straight after the fighter is made.
    world.Step(1.0 / 30);
    ASSERT_NE(s->Tree(), nullptr);
    EXPECT_EQ(s->Tree()->Children().front()->TypeName(), "Sequence");
    // The resources are shared between tests, so the provider is removed and later lookups cannot
    // find this tree.
    Engine::Resources::Get().RemoveProvider(memory.get());
}
