// The equipment catalogue and the illustration of one piece.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIToggle.h"
#include "game/FunctionType.h"
#include "hero/equip/EquipNewData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewUtil.h"
#include "heroscreens/equipview/EquipNewSuitTemplate.h"
#include "heroscreens/view/InfoTemplates.h"
#include "items/recycle/EquipNewButtonView.h"
#include "items/recycle/EquipNewFatePreviewView.h"
#include "items/recycle/EquipNewIllustrationView.h"
#include "items/recycle/EquipNewInfoPreviewView.h"
#include "items/recycle/RecruitPreviewEquipNewView.h"
#include "items/tips/AccessWayView.h"
#include "tests/items/recycle/RecycleWorld.h"
#include "ui/component/GameResBigView.h"

namespace {

using namespace RecycleTest;
using Zel::Hero::Model::EquipNewData;
using Zel::Recycle::View::EquipNewIllustrationView;
using Zel::Recycle::View::RecruitPreviewEquipNewView;

// The catalogue can be opened without a login, in which case no piece is owned. Tests that look at
// colour log in with a piece first.
struct EquipPreview : ::testing::Test {
    RecycleWorld world;

    RecruitPreviewEquipNewView* Catalogue() {
        world.game->OpenFunctionWindow(Zel::Game::FunctionType::EquipPreview, 0);
        world.Step();
        return world.ui->Get<RecruitPreviewEquipNewView>(RecruitPreviewEquipNewView::PrefabPath);
    }
    static std::vector<uint32_t> Ids(const std::vector<std::shared_ptr<const EquipNewData>>& rows) {
        std::vector<uint32_t> out;
        for (const auto& r : rows) out.push_back(r->newEquipID);
        return out;
    }
    // The list keeps its buttons when a tab filters them and only hides some, so visible ones are
    // picked by their active flag. Order is that of the list.
    std::vector<uint32_t> ShownButtons(RecruitPreviewEquipNewView* view) const {
        std::vector<uint32_t> out;
        for (const auto& b : view->_equipNewButtonViewList)
            if (b && b->gameObject()->activeSelf())
                out.push_back(b->EquipNewData()->newEquipID);
        return out;
    }
};

TEST_F(EquipPreview, TheCatalogueHoldsOpenTreasuresAndSuitPiecesHighestQualityFirst) {
    // Treasures 3103 (blue), 3201 (red) and the closed 3202; the suit's pieces 3001 and 3003 (purple).
    const auto rows = RecruitPreviewEquipNewView::CatalogueRows();
    // Only the two ends are fixed by quality: red 3201 first and blue 3103 last. The two purple
    // pieces between them may come in either order.
    const std::vector<uint32_t> ids = Ids(rows);
    ASSERT_EQ(ids.size(), 4u);
    EXPECT_EQ(ids.front(), 3201u);
    EXPECT_EQ(ids.back(), 3103u);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 3202u), 0) << "a closed row is left out";
}

TEST_F(EquipPreview, QualityTabsFilterAndOwnedPiecesShowInColour) {
    // Only 3001 is owned, with guid 5, so it is the one piece of the four that must not be gray.
    world.Login({}, {}, {RecycleWorld::PieceRecord(3001, 5)});
    auto* view = Catalogue();
    ASSERT_TRUE(view);
    world.Step();
    EXPECT_EQ(ShownButtons(view).size(), 4u) << "All";
    ASSERT_TRUE(view->labelAll && view->lableRed && view->labelDarkGold);
    EXPECT_EQ(view->labelAll->text(), Zel::Hero::Model::EquipNewUtil::GetEquipNewQuality(0));
    EXPECT_EQ(view->lableRed->text(), Zel::Hero::Model::EquipNewUtil::GetEquipNewQuality(7));
    EXPECT_EQ(view->labelDarkGold->text(), Zel::Hero::Model::EquipNewUtil::GetEquipNewQuality(9));
    // Two labels filled with the same word could hide a mix-up of the two qualities, so the words
    // must also differ.
    EXPECT_NE(view->lableRed->text(), view->labelDarkGold->text());
    // The toggle's index is not the quality number: Red is toggle 5, while its label above takes
    // the word of quality 7.
    view->toggleList[5]->value(true);  // Red
    world.Step();
    EXPECT_EQ(ShownButtons(view), std::vector<uint32_t>{3201});
    view->toggleList[2]->value(true);  // Purple
    world.Step();
    EXPECT_EQ(ShownButtons(view).size(), 2u);
    // This goes over all buttons, including those the Purple tab has hidden, so the gray state
    // must depend on ownership alone and not on the filter.
    for (const auto& b : view->_equipNewButtonViewList)
        EXPECT_EQ(b->resView->IsGray(), b->EquipNewData()->newEquipID != 3001)
            << b->EquipNewData()->newEquipID;
}

TEST_F(EquipPreview, TheFateTabIsOfferedOnlyForRicherPiecesWithFates) {
    auto* catalogue = Catalogue();
    ASSERT_TRUE(catalogue);
    // Tapping a catalogue button is just the way to get the illustration opened. Which piece comes
    // first does not matter, as the rows are set directly afterwards.
    catalogue->ClickEquipNewHandler(catalogue->_equipNewButtonViewList.front().get());
    world.Step();
    auto* view = world.ui->Get<EquipNewIllustrationView>(EquipNewIllustrationView::PrefabPath);
    ASSERT_TRUE(view);
    // Works on a copy of the config row, because the original belongs to the shared table and
    // changes to it would reach other tests.
    auto withFates = [](uint32_t id, uint32_t quality) {
        auto row = std::make_shared<EquipNewData>(*EquipNewData::GetEquipNewData(id));
        row->quality = quality;
        row->equipFateArray = {{101, 801}};
        return row;
    };
    struct Case {
        const char* name;
        std::shared_ptr<const EquipNewData> row;
        bool fate;
    };
    // Quality and fates are both needed: quality 3 with a fate gets no tab, quality 5 with the
    // same fate gets one, and a row without fates gets none.
    const Case cases[] = {{"blue with fates", withFates(3103, 3), false},
                          {"orange with fates", withFates(3201, 5), true},
                          {"orange without fates", EquipNewData::GetEquipNewData(3202), false}};
    for (const Case& c : cases) {
        view->EqiupNewData(c.row);
        world.Step();
        EXPECT_EQ(view->FateTabShown(), c.fate) << c.name;
        EXPECT_EQ(view->infoView->EquipNewData(), c.row) << c.name;
    }
    // The last row has no fates, yet one is still listed: when the tab is not offered, the fate
    // panel keeps what an earlier row put there. Its list must therefore not be read as the
    // current piece's unless the tab is shown.
    EXPECT_EQ(view->fateView->shownFates.size(), 1u);
    // The orange piece's row is the hero screens' fate button; its tap leads to where the fate's hero comes
    // from.
    view->EqiupNewData(withFates(3201, 5));
    world.Step();
    // The row is set again because the loop ended on a piece without fates. With a single fate
    // there is one active child in the grid, which the search below picks out from any hidden
    // ones.
    Engine::SceneObject* grid = view->fateView->grid->gameObject();
    Engine::SceneObject* row = nullptr;
    for (const auto& child : grid->children())
        if (child->activeSelf())
            row = child.get();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->GetComponent<Zel::Hero::View::ChemistryDetailButton>());
    auto* tap = row->GetComponent<Engine::UIButton>();
    ASSERT_TRUE(tap);
    tap->OnClick();
    EXPECT_TRUE(world.ui->Get("ui/access_way/access_way_view"));
}

// Each fate row is a copy of the panel's fate-button template; its tap hands the row itself to the panel,
// which leads to the ways of getting the fate's hero for an equipment fate and to an empty list otherwise.
TEST_F(EquipPreview, AFateRowsTapLeadsToItsHeroOnlyForAnEquipmentFate) {
    auto* catalogue = Catalogue();
    ASSERT_TRUE(catalogue);
    catalogue->ClickEquipNewHandler(catalogue->_equipNewButtonViewList.front().get());
    world.Step();
    auto* view = world.ui->Get<EquipNewIllustrationView>(EquipNewIllustrationView::PrefabPath);
    ASSERT_TRUE(view && view->fateView);
    // A copy again, this time with its own quality kept and two fates of different kinds, so that
    // both outcomes of a tap can be seen on one panel.
    auto row = std::make_shared<EquipNewData>(*EquipNewData::GetEquipNewData(3201));
    row->equipFateArray = {{101, 801}, {102, 802}};  // an equipment fate, then a hero fate
    view->EqiupNewData(row);
    world.Step();
    ASSERT_TRUE(view->fateView->chemistryDetailButtonPrefab);
    // Rows are collected in grid order, which has to match the order of equipFateArray, since the
    // cases below address them by index. The template itself stays hidden and is not among them.
    std::vector<Engine::UIButton*> taps;
    for (const auto& child : view->fateView->grid->gameObject()->children())
        if (child->activeSelf())
            taps.push_back(child->GetComponent<Engine::UIButton>());
    ASSERT_EQ(taps.size(), 2u);
    EXPECT_FALSE(view->fateView->chemistryDetailButtonPrefab->gameObject()->activeSelf());
    struct Case {
        size_t row;
        Zel::Game::EGameResType type;
        uint32_t id;
    };
    // Row 0 comes from {101, 801} and must lead to hero 101, the first number of the pair. Row 1
    // is a hero fate: the window still opens, but with type Null and id 0.
    for (const Case c :
         {Case{0, Zel::Game::EGameResType::HERO, 101}, Case{1, Zel::Game::EGameResType::Null, 0}}) {
        ASSERT_TRUE(taps[c.row]);
        taps[c.row]->OnClick();
        world.Step();
        auto* ways = world.ui->Get<Zel::AccessWay::View::AccessWayView>(
            Zel::AccessWay::View::AccessWayView::PrefabPath);
        ASSERT_TRUE(ways) << c.row;
        EXPECT_EQ(ways->shown().eGameResType, c.type) << c.row;
        EXPECT_EQ(ways->shown().subId, c.id) << c.row;
        // Closed after each case, so that the window fetched for the next row was opened by that
        // row's own tap and does not show the previous hero.
        world.ui->Close(Zel::AccessWay::View::AccessWayView::PrefabPath);
        world.Step();
    }
}

TEST_F(EquipPreview, TheSuitBlockShowsOwnedPiecesInColour) {
    world.Login({}, {}, {RecycleWorld::PieceRecord(3003, 9)});
    auto* catalogue = Catalogue();
    catalogue->ClickEquipNewHandler(catalogue->_equipNewButtonViewList.front().get());
    world.Step();
    auto* view = world.ui->Get<EquipNewIllustrationView>(EquipNewIllustrationView::PrefabPath);
    // Piece 3001 is chosen as the one shown although the player owns 3003, which makes the suit
    // block hold one missing and one owned piece.
    view->EqiupNewData(EquipNewData::GetEquipNewData(3001));
    world.Step();
    // The trailing slash serves the paths of the slots; it is cut off again below to name the suit
    // block itself.
    const std::string info = "core/panels/panel0/suitGO/";
    ASSERT_TRUE(
        world.In(EquipNewIllustrationView::PrefabPath, info.substr(0, info.size() - 1))->activeSelf());
    // The icon is searched below the slot, not on it. The result can be null, so both icons are
    // checked before they are used.
    auto icon = [&](int i) {
        return world.In(EquipNewIllustrationView::PrefabPath, info + "suitList/piece" + std::to_string(i))
            ->GetComponentInChildren<Zel::UI::GameResBigView>();
    };
    ASSERT_TRUE(icon(0) && icon(1));
    EXPECT_TRUE(icon(0)->IsGray()) << "3001 is not owned";
    EXPECT_FALSE(icon(1)->IsGray()) << "3003 is owned";
    EXPECT_FALSE(world.In(EquipNewIllustrationView::PrefabPath, info + "suitList/piece2")->activeSelf())
        << "a two-piece suit leaves the other slots hidden";
    // The slots are the equipment screens' suit pieces: the owned one holds the player's piece.
    ASSERT_GE(view->infoView->suitList.size(), 2u);
    ASSERT_TRUE(view->infoView->suitList[0] && view->infoView->suitList[1]);
    // The slots are in suit order: 3001 in slot 0 without a player's piece, 3003 in slot 1 holding
    // the one with guid 9.
    EXPECT_EQ(view->infoView->suitList[0]->equipID, 3001u);
    EXPECT_FALSE(view->infoView->suitList[0]->isHave);
    EXPECT_TRUE(view->infoView->suitList[1]->isHave);
    ASSERT_TRUE(view->infoView->suitList[1]->equip);
    EXPECT_EQ(view->infoView->suitList[1]->equip->guid, 9u);
    // A tap on the owned piece's icon shows that piece.
    view->infoView->suitList[1]->onClick(view->infoView->suitList[1].get());
    EXPECT_EQ(view->EqiupNewData()->newEquipID, 3003u);
    // Back to 3001 first, since the tap above has already switched to 3003 and the second way of
    // getting there would otherwise prove nothing.
    view->EqiupNewData(EquipNewData::GetEquipNewData(3001));
    // A suit piece's tap shows that piece.
    view->ClickSuitEquipNewSuitHandler(EquipNewData::GetEquipNewData(3003), 3003);
    EXPECT_EQ(view->EqiupNewData()->newEquipID, 3003u);
}

}  // namespace
