/*
 * Checks who a skill reaches: the receiver filters, the distance and sector measures behind them,
 * and the helpers for centres and nearest fighters. The fixture puts one sender at the origin on
 * the player's side, and Pick fills the enemy side and returns the chosen names in order. The
 * enemies stay in the battle after Pick returns, so several tests call it only to place fighters.
 */
#include "BattleTestWorld.h"
#include "battle/soldier/ai/Find.h"
#include "hero/stats/BattleUtil.h"

using namespace BattleTest;
using Zel::Battle::BattleUtil;
using Zel::Battle::Soldier::AI::Find;

namespace {

struct Candidate {
    const char* name;
    // Place in the formation: 0 to 2 is the front row and 3 to 5 the back row.
    int32_t slot;
    float x, z;
    float hp, hpMax;
};

// A battle with no fight running: the sides are filled by hand, the sender stands at the origin.
struct Targeting : ::testing::Test {
    BattleWorld world{false};
    BattleProxy* battle = nullptr;
    SoldierInstance* sender = nullptr;

    void SetUp() override {
        Engine::SceneObject* o = Engine::SceneObject::Create("Battle");
        battle = o->AddComponent<BattleProxy>();
        sender = Make({"sender", 0, 0, 0, 100, 100}, false);
        // The sender is in its own side's list, so a skill aimed at friends can find it.
        battle->MySoldierList().push_back(sender);
    }
    SoldierInstance* Make(const Candidate& c, bool enemy) {
        auto rec = HeroRecord(Hero(c.name, {}, {1001}, Attributes(c.hpMax, 10, 10)), c.slot);
        rec->isEnemy = enemy;
        // Current and maximum hit points are set apart, so a candidate can start wounded.
        rec->Hp(c.hp);
        SoldierInstance* s = SoldierInstance::CreateSoldierInstance(rec, "", nullptr);
        s->formationIndex = static_cast<int8_t>(c.slot);
        s->Position({c.x, 0, c.z});
        return s;
    }
    // The second filter sets order and number, the first one the side: 2 looks at the enemies and
    // 1 at the sender's own side.
    std::vector<std::string> Pick(uint32_t filter2, const std::vector<Candidate>& enemies,
                                  uint32_t filter1 = 2) {
        // The side is rebuilt on every call, because a search may leave the list in another order
        // and that must not reach the next case.
        battle->EnemySoldierList().clear();
        for (const auto& c : enemies) battle->EnemySoldierList().push_back(Make(c, true));
        Rows::SkillData skill;
        skill.eSkillReceiverFilter1 = static_cast<Rows::ESkillReceiverFilter1>(filter1);
        skill.eSkillReceiverFilter2 = filter2;
        std::vector<std::string> names;
        for (SoldierInstance* s : Find::CalReceiverList(sender, &skill))
            names.push_back(s->BattleSoldierInfo()->soldierName);
        return names;
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(Targeting, ReceiverFiltersPickByTheirOrders) {
    // BattleFindWeightX is 2 in the fixtures.
    const std::vector<Candidate> three = {
        {"a", 0, 3, 0, 50, 100}, {"b", 1, 1, 0, 80, 100}, {"c", 4, 2, 0, 30, 100}};
    // With x weighted by 2, the three stand at distances 6, 2 and 4, so nearest first is b, c, a
    // and farthest first a, c, b. All three have the same maximum, so filter 14 has to go by
    // current hit points and picks b with 80. Filter 30 takes the highest slots first: c in 4,
    // then b in 1.
    struct Case {
        uint32_t filter;
        std::vector<Candidate> enemies;
        Names expected;
    } cases[] = {
        {1, three, {"b"}},                                              // Default: the nearest
        {3, three, {"b", "c"}},                                         // Front2
        {4, {{"a", 0, 3, 0, 1, 1}, {"b", 1, 1, 0, 1, 1}}, {"b", "a"}},  // Front3 of two gives both
        {7, three, {"a", "c"}},                                         // Back2
        {11, {{"a", 0, 3, 0, 1, 1}}, {"a"}},                            // Random2 of one gives it
        {13, three, {"a", "b", "c"}},                                   // All, list order
        {14, three, {"b"}},                                             // HpMax
        {15, three, {"c"}},                                             // HpMin among the wounded
        {15,
         {{"full", 0, 1, 0, 900, 1000}, {"small", 1, 2, 0, 500, 500}},
         {"full"}},  // wounded beats unwounded
        {15,
         {{"near", 0, 1, 0, 5, 5}, {"far", 1, 3, 0, 5, 5}},
         {"far"}},                // all full: lowest hp, ties the farthest
        {27, three, {"a"}},       // FormationForeword1
        {30, three, {"c", "b"}},  // FormationBackword2
        {35, {{"x", 3, 1, 0, 1, 1}, {"y", 5, 2, 0, 1, 1}}, {"x", "y"}},  // FrontRow, all at the back: all
        {35, three, {"a", "b"}},                                         // FrontRow: slots 0 to 2
        {36, {{"x", 0, 1, 0, 1, 1}, {"y", 2, 2, 0, 1, 1}}, {"y", "x"}},  // BackRow, all in front: all
        {36, three, {"c"}},                                              // BackRow: slots 3 to 5
        {99, three, {}},                                                 // unknown filter: nobody
    };
    // The filter number is added to the message, since several cases share the same candidates.
    for (const auto& c : cases) EXPECT_EQ(Pick(c.filter, c.enemies), c.expected) << "filter " << c.filter;
}

// Without the weight the diagonal candidate would win with 1 + 2.25 = 3.25 against 5.76, so the
// first check fails if the weight is lost.
TEST_F(Targeting, DistanceWeighsXAndTheSearchSortsTheLiveList) {
    // 1 in x and 1.5 in z: 2² + 1.5² = 6.25 comes after 2.4 in z only (5.76).
    EXPECT_EQ(Pick(2, {{"diagonal", 0, 1, 1.5f, 1, 1}, {"straight", 1, 0, 2.4f, 1, 1}}), Names{"straight"});
    // The result is dropped on purpose: what counts is the order the search leaves behind,
    // farthest first, with x going 3, 2, 1.
    Pick(7, {{"a", 0, 1, 0, 1, 1}, {"b", 1, 2, 0, 1, 1}, {"c", 2, 3, 0, 1, 1}});
    Names live;
    for (SoldierInstance* s : battle->EnemySoldierList()) live.push_back(s->BattleSoldierInfo()->soldierName);
    EXPECT_EQ(live, (Names{"c", "b", "a"}));  // Back2 leaves the side reversed
}

TEST_F(Targeting, AFriendSkillWithDefaultPicksTheSender) {
    // The enemy is in the battle as well but is not considered, because the first filter is 1.
    EXPECT_EQ(Pick(1, {{"a", 0, 3, 0, 1, 1}}, 1), Names{"sender"});
}

TEST_F(Targeting, RandomOrderDrawsFromTheBattleGeneratorOnly) {
    std::vector<Candidate> five;
    for (int i = 0; i < 5; ++i) five.push_back({"", i, static_cast<float>(i + 1), 0, 1, 1});
    const char* names[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i) five[static_cast<size_t>(i)].name = names[i];
    battle->Random().Seed(9);
    Names first = Pick(12, five);
    // The count is read before the generator is seeded again, so it belongs to the first search.
    uint64_t draws = battle->Random().draws();
    battle->Random().Seed(9);
    // The same seed has to give the same three names in the same order. A draw from another source
    // could make the two searches differ.
    EXPECT_EQ(Pick(12, five), first);
    // This shows that the battle's generator was really used, since a fixed order would pass the
    // comparison above as well.
    EXPECT_GT(draws, 0u);
    EXPECT_EQ(first.size(), 3u);
}

// The angle is measured to each side of the direction, so 30 covers 60 degrees in all. The factors
// 0.866 and 0.5 are the cosine and sine of 30 degrees and put a point exactly on the bound, while
// 0.819 and 0.574 belong to 35 degrees.
TEST(Sector, PointsInsideAndOutside) {
    struct Case {
        float radius, angle, px, py;
        bool inside;
    } cases[] = {
        {10, 30, 5, 0, true},                             // on the direction
        {10, 30, 5 * 0.8660254f, 5 * 0.5f, true},         // 30 degrees off, bound included
        {10, 30, 5 * 0.8191520f, 5 * 0.5735764f, false},  // 35 degrees off
        {10, 30, 10, 0, true},                            // exactly on the radius
        {10, 30, 10.01f, 0, false},                       // beyond it
        {0, 30, -50, 3, true},                            // radius 0: no restriction
        {10, 400, -50, 3, true},                          // angle beyond 360: no restriction
        {10, 180, -5, 0.01f, true},                       // behind, within a half-width of 180
    };
    // The sector starts at the origin and points along +x in every case.
    for (const auto& c : cases)
        EXPECT_EQ(BattleUtil::IsPointInSector(0, 0, 1, 0, c.radius, c.angle, c.px, c.py), c.inside)
            << c.radius << " " << c.angle << " (" << c.px << "," << c.py << ")";
}

TEST_F(Targeting, DirectSenderWideningDropsWhoIsOutsideTheSector) {
    // Filter 13 takes everyone in list order, so it serves here only to place the two enemies,
    // with the one behind at index 1.
    Pick(13, {{"ahead", 0, 2, 0, 1, 1}, {"behind", 1, -2, 0, 1, 1}});
    sender->Rotation(Engine::Quaternion::Euler(0, 90, 0));  // facing +x
    Rows::SkillData skill;
    skill.eSkillShowType = Rows::ESkillShowType::DirectSender;
    skill.skillRange = {3, 45};
    // The list starts with the enemy that must not be hit, so the filter has to drop it and also
    // find the other one itself. That one is 2 away straight ahead, inside the range of 3, while
    // the first is 180 degrees off and outside the 45.
    std::vector<SoldierInstance*> receivers = {battle->EnemySoldierList()[1]};
    Find::FilterReceiverBySkillRange(sender, &skill, receivers);
    ASSERT_EQ(receivers.size(), 1u);
    EXPECT_EQ(receivers[0]->BattleSoldierInfo()->soldierName, "ahead");
}

TEST_F(Targeting, CentresAndNearest) {
    Pick(13, {{"a", 0, 2, 4, 1, 1}, {"b", 1, 6, -2, 1, 1}});
    // The centre is the plain mean: (2 + 6) / 2 = 4 in x and (4 - 2) / 2 = 1 in z.
    Engine::Vector3 c = BattleUtil::GetSoldierCenterPos(battle->EnemySoldierList());
    EXPECT_FLOAT_EQ(c.x, 4);
    EXPECT_FLOAT_EQ(c.z, 1);
    EXPECT_FLOAT_EQ(BattleUtil::GetSoldierMaxXPos(battle->EnemySoldierList()).x, 6);
    SoldierInstance* nearest = nullptr;
    // This distance is not weighted: a is at the root of 4 + 16 = 20 and b at the root of 36 + 4 =
    // 40. With x counted double, a would be at the root of 32.
    EXPECT_NEAR(BattleUtil::GetMinDistance(sender, battle->EnemySoldierList(), nearest), std::sqrt(20.0f),
                1e-5);
    EXPECT_EQ(nearest->BattleSoldierInfo()->soldierName, "a");
    // With nobody to measure, the distance is the largest float and the pointer from the call
    // before is reset to null.
    EXPECT_EQ(BattleUtil::GetMinDistance(sender, {}, nearest), std::numeric_limits<float>::max());
    EXPECT_EQ(nearest, nullptr);
    // An empty list is marked by a y of -1, while the fighters placed here stand at y 0.
    EXPECT_EQ(BattleUtil::GetSoldierMaxXPos({}).y, -1);
}
