// The formation summary panel: seats opened by the player's level, the support icons and power, the seated
// heroes' figures with their fate counts.
#include <gtest/gtest.h>

#include "battle/BattleScreens.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/motion/MotionComponents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "hero/model/HeroInfo.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/map/ArrangeHeroItemView.h"
#include "heroscreens/view/ArrangeView.h"
#include "heroscreens/view/HeroArrangeAvatarView.h"
#include "heroscreens/view/RegisterHeroViews.h"
#include "tests/campaign/map/FormationWorld.h"
#include "ui/effect/RenderChanger.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace {

using Zel::Hero::View::ArrangeView;

// Builds the panel's layout as text. The object names and nesting matter, because the tests reach
// the seats, avatars and labels through the view's own fields. Six seats and three avatars are
// written by loops, so the list sizes the tests assert, 6 and 3, come from the loop bounds here.
std::string Layout() {
    std::string seats;
    for (int i = 0; i < 6; ++i)
        seats += "<object name=\"seat" + std::to_string(i) +
                 "\"><ArrangeHeroItemView/>"
                 "<object name=\"halo\"><UITexture width=\"10\" height=\"10\"/></object>"
                 "<object name=\"tipRoot\"><object name=\"tipLabel\"><UILabel text=\"\"/></object>"
                 "<object name=\"spSuo\"/></object>"
                 "<object name=\"heroDragDropContainer\"><object name=\"heroDragDropItem\">"
                 "<object name=\"heroModelRoot\"/></object></object></object>";
    std::string support;
    // Avatar 0 alone carries isSupportBtn="true"; the other two leave the attribute out, so a test
    // can tell a value read from the layout from the default.
    for (int i = 0; i < 3; ++i)
        support += "<object name=\"avatar" + std::to_string(i) + "\"><HeroArrangeAvatarView" +
                   (i == 0 ? " isSupportBtn=\"true\"" : "") + "/><object name=\"root\"/></object>";
    // The panel's sortingOrder of 40 is the base for the figure's draw order: the figure test
    // expects 41. The support label starts as "x" so that a cleared text can be told from one
    // never touched.
    return "<layout><object name=\"arrange\" layer=\"UI\"><UIPanel sortingOrder=\"40\"/><ArrangeView/>"
           "<object name=\"power1\"><UILabel text=\"\"/></object><object name=\"power2\"><UILabel "
           "text=\"\"/></object>"
           "<object name=\"m_lbActiveFateCount\"><UILabel text=\"\"/></object>"
           "<object name=\"m_lbSupportAddition\"><UILabel text=\"x\"/></object>"
           "<object name=\"fateDetails\"><UILabel text=\"\"/></object>"
           "<object name=\"seats\">" +
           seats + "</object><object name=\"support\">" + support + "</object></object></layout>";
}

struct Panel : ::testing::Test {
    FormationTest::FormationWorld world;
    // Registration comes before any Make(), since the layout names its components by tag and is
    // built from text.
    void SetUp() override {
        Engine::InstallMotionLoaders();
        Zel::Battle::View::RegisterBattleViews();
        Zel::Hero::View::RegisterHeroViews();
    }
    // Builds the panel from the player state set beforehand, so call world.Player first. Init runs
    // before the step. A failed build is recorded with its error text and gives null, which is why
    // callers assert on the result.
    ArrangeView* Make() {
        std::string error;
        Engine::SceneObject* o = Engine::UILayout::Build(Layout(), world.ui->Root(), "arrange", &error);
        EXPECT_NE(o, nullptr) << error;
        auto* view = o ? o->GetComponent<ArrangeView>() : nullptr;
        if (view)
            view->Init();
        world.Step();
        return view;
    }
    // Formats the expected text from the language table, so the tests compare with the table's
    // wording instead of a copy of it.
    template <class... A>
    static std::string Word(uint32_t id, A&&... args) {
        return GameBase::Language::Language::GetLanguageById(id, std::forward<A>(args)...);
    }
};

// The levels sit on both sides of a threshold: 2 and 3 around the third seat, 9 and 10 around the
// fourth. An off-by-one in the comparison would change one of the strings.
TEST_F(Panel, ASeatOpensExactlyAtItsFunctionsLevel) {
    // The demo content opens the seats at levels 1, 1, 3, 10, 15 and 20.
    const struct {
        uint32_t level;
        std::string open;
    } cases[] = {{2, "11----"}, {3, "111---"}, {9, "111---"}, {10, "1111--"}, {20, "111111"}};
    for (const auto& c : cases) {
        world.Player(c.level, {{101, 10}}, {101});
        ArrangeView* view = Make();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->heroItemViewList.size(), 6u);
        std::string open, lockShown;
        for (const auto& seat : view->heroItemViewList) {
            open += seat->IsOpen() ? '1' : '-';
            // The conditional applies to the whole && expression: a seat gives '-' when both the
            // lock and the tip are active. A closed seat that shows just one of the two gives '1'
            // and fails the comparison below.
            lockShown += seat->spSuo->activeSelf() && seat->tipRoot->activeSelf() ? '-' : '1';
        }
        EXPECT_EQ(open, c.open) << c.level;
        EXPECT_EQ(lockShown, c.open) << c.level;
        // Seat 4 names its level, 15, in every case, including level 20 where the seat is already
        // open.
        EXPECT_EQ(view->heroItemViewList[4]->tipLabel->text(), Word(13380208, 15u));
        // The panel is destroyed and the world stepped before the next case builds another one
        // under the same root.
        Engine::SceneObject::Destroy(view->gameObject());
        world.Step();
    }
}

TEST_F(Panel, SupportIconsAndPowerFollowTheSupportFormation) {
    // The 0 in the support formation is an empty place. It must keep its position, so hero 103
    // stays at index 2 and does not move up to 1.
    world.Player(20, {{101, 10}, {102, 12}, {103, 8}}, {101}, {102, 0, 103});
    ArrangeView* view = Make();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->arrangeAvatarList.size(), 3u);
    EXPECT_EQ(view->arrangeAvatarList[0]->HeroInfo()->guid, 102u);
    EXPECT_EQ(view->arrangeAvatarList[1]->HeroInfo(), nullptr);
    EXPECT_EQ(view->arrangeAvatarList[2]->HeroInfo()->guid, 103u);
    EXPECT_EQ(view->arrangeAvatarList[2]->Index(), 2);
    // The layout marks its support entry.
    EXPECT_TRUE(view->arrangeAvatarList[0]->isSupportBtn);
    EXPECT_FALSE(view->arrangeAvatarList[1]->isSupportBtn);
    // The expected power is the sum over the two supporting heroes; seated hero 101 is left out of
    // it.
    const uint64_t power = Zel::Battle::BattleUtil::BCalFightingCapacity(world.heroes->GetHero(102), false) +
                           Zel::Battle::BattleUtil::BCalFightingCapacity(world.heroes->GetHero(103), false);
    EXPECT_EQ(view->_currentSupportPower, power);
    EXPECT_EQ(view->power2->text(), Word(10100409, Zel::UI::UIUtil::ParseResCount(power)));
    EXPECT_EQ(view->m_lbSupportAddition->text(), "");
    EXPECT_EQ(view->fateDetails->text(), Word(13380006));
}

TEST_F(Panel, SeatedHeroesGetFiguresNamedWithTheirFateCounts) {
    world.Player(20, {{101, 10}, {102, 12}}, {101, 0, 102});
    // The stars are set before Make(), so the halos checked below are coloured from 3 and 5.
    world.heroes->GetHero(101)->StarLevel(3);
    world.heroes->GetHero(102)->StarLevel(5);
    ArrangeView* view = Make();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->heroItemViewList.size(), 6u);
    EXPECT_EQ(view->heroItemViewList[0]->modelRoot->children().size(), 1u);
    EXPECT_EQ(view->heroItemViewList[1]->modelRoot->children().size(), 0u);
    ASSERT_EQ(view->heroItemViewList[2]->modelRoot->children().size(), 1u);
    // Each seat's halo takes its hero's star colour; an empty seat's the default white.
    using Zel::UI::GameUtil;
    EXPECT_EQ(view->heroItemViewList[0]->haloTexture->color(), GameUtil::GetColorByHeroStar(3));
    EXPECT_EQ(view->heroItemViewList[1]->haloTexture->color(), (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(view->heroItemViewList[2]->haloTexture->color(), GameUtil::GetColorByHeroStar(5));
    auto* si = view->heroItemViewList[0]
                   ->modelRoot->children()[0]
                   ->GetComponent<Zel::Battle::Soldier::SoldierInstance>();
    ASSERT_NE(si, nullptr);
    // Drawn just above the panel it sits in.
    auto* order = si->gameObject()->GetComponent<Zel::UI::RenderChanger>();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(order->sortingOrder, 41);
    ASSERT_NE(si->SoldierHeadView(), nullptr);
    // A hero without an entry in the dictionary counts as zero fates, which avoids at() throwing
    // on a missing key.
    const auto fates = view->fateCountDic.count(101) ? view->fateCountDic.at(101).size() : 0u;
    const std::string name = si->SoldierHeadView()->nameLabel->text();
    // rfind with position 0 matches at the start alone, so this is a prefix test: the fate count
    // line comes first, and what follows the line break is left unchecked.
    EXPECT_EQ(name.rfind(Word(13380204, fates) + "\n", 0), 0u) << name;
}

}  // namespace
