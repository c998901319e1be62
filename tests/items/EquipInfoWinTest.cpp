/*
 * Opens the equipment info panel in a test world and checks what it shows for chosen pieces. A
 * case hands over a piece as id, strengthen level and refine level, steps the world, then reads
 * labels by path or components through the panel's fields. The panel stays open for the whole
 * case, so showing a second piece checks that nothing of the first is left. Button cases go on to
 * look at which other windows opened and what was sent.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/model/SkillData.h"
#include "heroscreens/equipview/SuitEquipNewTipView.h"
#include "items/itembag/EquipInfoWinView.h"
#include "items/tips/AccessWayView.h"
#include "tests/items/ItemsWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/GameUtil.h"

namespace {

using GameBase::Language::Language;
using ItemsTest::ItemsWorld;
using Zel::Hero::Model::EquipNewInfo;
using Zel::Item::View::EquipInfoWinView;

constexpr const char* PANEL = "ui/itembag/equip_info_win_view";

struct EquipInfoWin : ::testing::Test {
    ItemsWorld world;
    EquipInfoWinView* panel = nullptr;

    // A fatal failure here makes gtest skip the test body, so the cases can use panel without
    // checking it again.
    void SetUp() override {
        panel = world.ui->Open<EquipInfoWinView>(PANEL);
        ASSERT_NE(panel, nullptr);
        world.Step();
    }
    // Calling this twice refills the same panel instead of opening a new one, which the leftover
    // cases depend on. Labels are read after the step.
    void Show(uint32_t id, uint32_t strengthen, uint32_t refine) {
        panel->SetEquip(std::make_shared<EquipNewInfo>(id, strengthen, refine));
        world.Step();
    }
    std::string Label(const std::string& path) const { return world.Text(PANEL, path); }
};

TEST_F(EquipInfoWin, NameCarriesTheStrengthenLevelInItsQualityColour) {
    Show(3101, 12, 0);
    EXPECT_EQ(Label("equipName"), "Dragon Blade+12");
    EXPECT_EQ(panel->equipName->color(), Zel::UI::GameUtil::GetColorByQuality(5u));
    ASSERT_TRUE(panel->resBigView);
    EXPECT_EQ(panel->resBigView->GameResData().subId, 3101u);
    EXPECT_FLOAT_EQ(panel->resBigView->Scale(), EquipInfoWinView::IconScale);
    EXPECT_TRUE(panel->resBigView->IsShowDetail);
}

// The piece has more attributes than the panel has lines, so the extra one is dropped. The texts
// are checked for the " +" between name and value, not for the numbers, and the two lines must
// differ so that one attribute isn't printed twice.
TEST_F(EquipInfoWin, ThreeStrengthenAttributesShowOnlyTwoLines) {
    Show(3101, 1, 0);
    const std::string first = Label("strengPropertyTitle1");
    const std::string second = Label("strengPropertyTitle2");
    EXPECT_NE(first.find(" +"), std::string::npos) << first;
    EXPECT_NE(second.find(" +"), std::string::npos) << second;
    EXPECT_NE(first, second);
    EXPECT_NE(Label("refineProperty_1").find(" +"), std::string::npos);
    EXPECT_NE(Label("refineProperty_2").find(" +"), std::string::npos);
}

// 3101 goes first to fill both lines. Shown alone, 3102 would leave the second line empty even if
// the panel never cleared it.
TEST_F(EquipInfoWin, OneAttributeLeavesTheSecondLineEmptyAfterAFullerPiece) {
    Show(3101, 1, 0);
    Show(3102, 1, 0);
    EXPECT_NE(Label("strengPropertyTitle1"), "");
    EXPECT_EQ(Label("strengPropertyTitle2"), "");
    EXPECT_EQ(Label("refineProperty_1"), "");
}

TEST_F(EquipInfoWin, SuitShowsItsPiecesAndOnlyTheBonusStepsItHas) {
    Show(3101, 0, 0);
    ASSERT_TRUE(panel->suitGo);
    EXPECT_TRUE(panel->suitGo->activeSelf());
    // The caption loses its trailing spaces and the name follows directly.
    EXPECT_EQ(Label("suitGo/suitTitle"), "Suit:Dragon Set");
    // rfind with position 0 can match only at the very start, so this is a prefix check; the
    // colour code and bonus text after the bracket stay free.
    EXPECT_EQ(Label("suitGo/suitTitle_2").rfind("2 pieces:[", 0), 0u) << Label("suitGo/suitTitle_2");
    EXPECT_EQ(Label("suitGo/suitTitle_4").rfind("4 pieces:[", 0), 0u);
    EXPECT_EQ(Label("suitGo/suitTitle_6"), "");
    ASSERT_EQ(panel->suitList.size(), 4u);
    // The order matters: the cells are compared by index, with the shown piece 3101 in the first.
    const std::vector<uint32_t> pieces{3101, 3003, 3004, 3005};
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(panel->suitList[i]->shownId(), pieces[i]);
        EXPECT_TRUE(panel->suitList[i]->gameObject()->activeSelf());
        ASSERT_TRUE(panel->suitList[i]->resBigView);
        EXPECT_TRUE(panel->suitList[i]->resBigView->isShowTip);
        EXPECT_FLOAT_EQ(panel->suitList[i]->resBigView->Scale(), 50);
    }
}

// The suit piece comes first so that there are texts and cells to clear. Hiding the section isn't
// enough: its labels must be emptied and its cells switched off too.
TEST_F(EquipInfoWin, APieceWithoutSuitHidesTheSectionAndEmptiesItsLines) {
    Show(3101, 0, 0);
    Show(3102, 0, 0);
    EXPECT_FALSE(panel->suitGo->activeSelf());
    for (const char* label : {"suitGo/suitTitle", "suitGo/suitTitle_2", "suitGo/suitTitle_4"})
        EXPECT_EQ(Label(label), "") << label;
    for (const auto& tip : panel->suitList) EXPECT_FALSE(tip->gameObject()->activeSelf());
}

// At refine 7 the skill that needs 5 is active (5 <= 7) and the one that needs 10 is locked, yet
// both are named.
TEST_F(EquipInfoWin, RefineSkillsNameTheirLevelReachedOrNot) {
    Show(3101, 0, 7);
    // Takes the skill's name from its table row, so the expected text follows the table. The row
    // is dereferenced at once, so the id must exist.
    const auto skill = [](uint32_t id) {
        return Language::GetLanguageById(Zel::Hero::Model::SkillData::GetSkillData(id)->nameWordsId);
    };
    EXPECT_EQ(Label("refineSkillTitle"), "Refine skills");
    EXPECT_EQ(Label("refineSkill/table/refineSkillDesc"),
              skill(5001) + " refine 5 active;" + skill(5002) + " refine 10 locked;");
}

// 3101 leaves a full description behind, so the empty text shows that 3102 cleared it while the
// caption stayed.
TEST_F(EquipInfoWin, RefineListsOfDifferentLengthsShowOnlyTheCaption) {
    Show(3101, 0, 7);
    Show(3102, 0, 7);
    EXPECT_EQ(Label("refineSkillTitle"), "Refine skills");
    EXPECT_EQ(Label("refineSkill/table/refineSkillDesc"), "");
}

TEST_F(EquipInfoWin, SellButtonOnlyForRecyclablePieces) {
    Show(3101, 0, 0);
    EXPECT_TRUE(panel->btnSell->gameObject()->activeSelf());
    EXPECT_EQ(Label("btnSell"), "Sell");
    EXPECT_EQ(Label("btnGet"), "Where to get");
    Show(3102, 0, 0);
    EXPECT_FALSE(panel->btnSell->gameObject()->activeSelf());
}

TEST_F(EquipInfoWin, SellOnlyAsksWhetherRecycleIsOpen) {
    Show(3101, 0, 0);
    // Level 5 is below the opening level of 20, so the tap must end in a notice.
    world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 5);
    ASSERT_TRUE(world.Touch(PANEL, "btnSell"));
    world.Step();
    // Recycle opens at level 20: its own notice, and the panel hands nothing on.
    EXPECT_NE(world.ui->Get("ui/alert/select_view"), nullptr);
    EXPECT_TRUE(world.sent.empty());
    EXPECT_EQ(world.ui->Get("ui/access_way/access_way_view"), nullptr);
}

TEST_F(EquipInfoWin, WhereToGetOpensTheWaysOfThePiece) {
    Show(3101, 0, 0);
    ASSERT_TRUE(world.Touch(PANEL, "btnGet"));
    world.Step();
    auto* ways = world.ui->Get("ui/access_way/access_way_view");
    ASSERT_NE(ways, nullptr);
    auto* view = ways->GetComponent<Zel::AccessWay::View::AccessWayView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->shown().eGameResType, Zel::Game::EGameResType::EQUIP);
    EXPECT_EQ(view->shown().subId, 3101u);
}

// A null piece is ignored, not treated as a request to clear, so the name keeps its "+3".
TEST_F(EquipInfoWin, NoPieceLeavesThePanelAsItWas) {
    Show(3101, 3, 0);
    panel->SetEquip(nullptr);
    world.Step();
    EXPECT_EQ(Label("equipName"), "Dragon Blade+3");
    // And the where-to-get button of a panel that never had a piece does nothing.
    EquipInfoWinView* empty = world.root->AddComponent<EquipInfoWinView>();
    // The handler is called directly on a bare component that was never given a piece, so it has
    // to cope with having none itself.
    empty->ClickEquipDropHandler();
    world.Step();
    EXPECT_EQ(world.ui->Get("ui/access_way/access_way_view"), nullptr);
}

}  // namespace
