// The older equipment bag: its item tab of the configured pages, its tab of unworn pieces, the item window
// and the model events it follows.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "game/FunctionType.h"
#include "items/equipbag/EquipBagView.h"
#include "items/rewards/GetAwardView.h"
#include "tests/items/recycle/RecycleWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/widgets/ItemBtnView.h"

namespace {

using namespace RecycleTest;
using Zel::Equip::View::EquipBagView;

constexpr const char* View = EquipBagView::m_strPrefabPath;

struct EquipBag : ::testing::Test {
    RecycleWorld world;

    // Opens the bag through the game's function entry and steps once before looking the view up.
    EquipBagView* Open() {
        world.game->OpenFunctionWindow(Zel::Game::FunctionType::Equip_Bag, 0);
        world.Step();
        return world.ui->Get<EquipBagView>(View);
    }
    // The pieces share one template and differ in guid, counting up from 100: three pieces get
    // 100, 101 and 102. Their strengthening and refining stay at 0.
    static std::vector<P::HeroEquipNew> Pieces(int n) {
        std::vector<P::HeroEquipNew> out;
        for (int i = 0; i < n; ++i)
            out.push_back(RecycleWorld::PieceRecord(3101, 100 + static_cast<uint64_t>(i)));
        return out;
    }
    // The helper sprite's height stands for the length of the list, which the sizing test turns
    // into rows.
    int HelperHeight() const {
        return world.In(View, "core/list/m_spSlideHelper")->GetComponent<Engine::UISprite>()->height();
    }
};

TEST_F(EquipBag, TheItemTabListsTheConfiguredPagesCombinableFirst) {
    // Page 1: tokens (not combinable) and a drawing; soul stones sit on page 2, ore on page 3.
    world.Login({{141000100, 5}, {141000200, 9}, {125000101, 1}, {31010201, 40}, {5001, 3}});
    // Of the five stacks, 31010201 and 5001 belong to other pages, so three are expected in the
    // list.
    auto* view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ShownItems(), (std::vector<uint32_t>{125000101, 141000200, 141000100}))
        << "higher quality first, then larger stacks";
    EXPECT_EQ(view->m_uiSelectItemID, 125000101u) << "the first item is selected";
    EXPECT_TRUE(world.In(View, "core/m_spItemInfoWin")->activeSelf());
    EXPECT_EQ(world.Text(View, "core/m_lbTitle"), RecycleWorld::Word(EquipBagView::WordTitle));
    // The tab captions are consecutive words counted from WordTabFirst, so tab 1 uses the first
    // word plus 1.
    EXPECT_EQ(world.Text(View, "core/tabs/tab1"), RecycleWorld::Word(EquipBagView::WordTabFirst + 1));
    // The info window's captions, each with its word.
    for (auto [label, word] :
         {std::pair{view->m_lbSaleSingle, 10140011u}, std::pair{view->m_lbSale, 10140033u},
          std::pair{view->m_lbGain, 10140013u}, std::pair{view->m_lbGainLong, 10140013u},
          std::pair{view->m_lbUse, 10140031u}, std::pair{view->m_lbHeroSoul, 10140032u}}) {
        ASSERT_TRUE(label) << word;
        EXPECT_EQ(label->text(), RecycleWorld::Word(word)) << word;
    }
}

TEST_F(EquipBag, EachItemButtonShowsItsStackWithItsKindPageAndRedPoint) {
    // Twelve soul stones of a page-1 soul that combines at ten carry a red point; tokens and the drawing do
    // not.
    world.Login({{141000100, 5}, {31099901, 12}, {125000101, 1}});
    auto* view = Open();
    ASSERT_TRUE(view);
    struct Case {
        uint32_t id;
        Zel::Game::EItemType kind;
        bool redPoint;
    };
    for (const Case& c : {Case{31099901, Zel::Game::EItemType::HeroSoul, true},
                          Case{141000100, Zel::Game::EItemType::RecruitToken, false},
                          Case{125000101, Zel::Game::EItemType::Consumable, false}}) {
        // The buttons are keyed by item id. The assertion comes first because at() throws when the
        // key is absent.
        ASSERT_TRUE(view->m_dictItemBtn.contains(c.id)) << c.id;
        Zel::UI::ItemBtnView* button = view->m_dictItemBtn.at(c.id).get();
        ASSERT_TRUE(button && button->resBigView) << c.id;
        EXPECT_EQ(button->m_eItemType, c.kind) << c.id;
        EXPECT_EQ(button->m_tabIndex, 1u) << c.id;
        EXPECT_EQ(button->resBigView->IsShowRedPoint(), c.redPoint) << c.id;
    }
    // A consumable's window shows its restriction line; a soul's does not.
    ASSERT_TRUE(view->restric);
    // Nothing has been clicked yet, so this looks at the item selected on opening; the click below
    // then moves to the consumable.
    EXPECT_FALSE(view->restric->gameObject()->activeSelf());
    view->ClickItemBtn(view->m_dictItemBtn.at(125000101).get());
    EXPECT_TRUE(view->restric->gameObject()->activeSelf());
}

TEST_F(EquipBag, CountDownEnablesTheUseButtonsWithTheirPressScale) {
    world.Login({{125000101, 2}});
    auto* view = Open();
    ASSERT_TRUE(view && view->m_btnUse && view->m_btnUseMulti);
    for (auto* button : {view->m_btnUse.get(), view->m_btnUseMulti.get()}) {
        auto* ui = button->GetComponent<Engine::UIButton>();
        // Both properties are turned off first, so finding them on afterwards can be put down to
        // CountDown alone.
        ui->isEnabled(false);
        ui->pressScale = false;
    }
    view->CountDown();
    for (auto* button : {view->m_btnUse.get(), view->m_btnUseMulti.get()}) {
        auto* ui = button->GetComponent<Engine::UIButton>();
        EXPECT_TRUE(ui->isEnabled()) << button->name();
        EXPECT_TRUE(ui->pressScale) << button->name();
    }
}

TEST_F(EquipBag, TheEquipmentTabShowsUnwornPiecesAndOpensTheFirst) {
    world.Login({{141000100, 5}}, {}, Pieces(3));
    auto* view = Open();
    // Setting the toggle's value switches tabs as a tap would, and the step lets the view refresh
    // before it is read.
    view->m_listToggle[1]->value(true);
    world.Step();
    // The newest guid comes first, so 102 is also the piece that is opened.
    EXPECT_EQ(view->ShownPieces(), (std::vector<uint64_t>{102, 101, 100})) << "the equipment list's order";
    EXPECT_TRUE(view->ShownItems().empty());
    EXPECT_TRUE(world.In(View, "core/equipInofView")->activeSelf());
    EXPECT_EQ(view->m_uiSelectEquipNewID, 102u);
    EXPECT_FALSE(world.In(View, "core/m_spItemInfoWin")->activeSelf());
    // The piece is removed in the model, not through the view, to show that the view follows the
    // model's event. Piece 100 is not the open one, yet the piece window closes while 102 stays in
    // the list.
    world.equips->RemoveEquip(100);
    world.Step();
    EXPECT_EQ(view->ShownPieces(), (std::vector<uint64_t>{102, 101}));
    EXPECT_FALSE(world.In(View, "core/equipInofView")->activeSelf());
}

TEST_F(EquipBag, AnItemWhoseLastUnitGoesLeavesItsTabAndClosesTheWindow) {
    world.Login({{125000101, 1}, {141000100, 2}});
    auto* view = Open();
    ASSERT_EQ(view->m_uiSelectItemID, 125000101u);
    P::LOBBY2CLIENT_ReduceThings taken;
    P::ItemInfo* r = taken.add_items();
    r->set_templateid(125000101);
    // The message gives the count that is left, so 0 means the last unit is gone.
    r->set_totalnum(0);
    world.Deliver(P::LOBBY2CLIENT_REDUCE_THINGS_NTF, taken);
    world.Step();
    EXPECT_EQ(view->ShownItems(), std::vector<uint32_t>{141000100});
    // An id of 0 stands for no selection: the view does not move on to the remaining item.
    EXPECT_EQ(view->m_uiSelectItemID, 0u);
    EXPECT_FALSE(world.In(View, "core/m_spItemInfoWin")->activeSelf());
    P::LOBBY2CLIENT_SendThings given;
    P::ItemInfo* g = given.add_items();
    g->set_templateid(141000200);
    // An item not held before is added while the view is open, and it joins the one left on the
    // page to make two.
    g->set_totalnum(4);
    world.Deliver(P::LOBBY2CLIENT_SEND_THINGS_NTF, given);
    world.Step();
    EXPECT_EQ(view->ShownItems().size(), 2u);
}

TEST_F(EquipBag, TheSizingSpriteCoversWholeRowsOfTheGrid) {
    struct Case {
        int pieces;
        int rows;
    };
    // Five cells fill a row: 12 pieces need three rows, the last one partly filled, and 10 fill
    // exactly two without adding an empty third. At 120 per row that is 360 and 240.
    for (const Case& c : {Case{12, 3}, Case{10, 2}}) {
        world.Login({}, {}, Pieces(c.pieces));
        auto* view = Open();
        view->m_listToggle[1]->value(true);
        world.Step();
        EXPECT_EQ(HelperHeight(), c.rows * 120) << c.pieces;
        // The view is closed at the end of each case, so the next one opens it afresh with its own
        // pieces.
        world.ui->Close(View, true);
        world.Step();
    }
}

TEST_F(EquipBag, UseSendsAndARecycleResultShowsTheRewards) {
    world.Login({{125000101, 3}});
    Open();
    auto* view = world.ui->Get<EquipBagView>(View);
    // The first item is already selected on opening, and this click sends the whole stack of 3 in
    // a single request.
    view->ClickUseMulti();
    auto uses = world.Sent<P::CLIENT2LOBBY_SynItemReq>();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0]->itemid(), 125000101u);
    EXPECT_EQ(uses[0]->composetype(), 2u);
    EXPECT_EQ(uses[0]->itemnum(), 3u);
    EXPECT_TRUE(world.Masked());
    // No answer to the use request is delivered here, so the mask is lowered by hand before the
    // next part.
    Zel::UI::Alert::HideMaskView();
    // The result arrives without a recycle request before it, so the reward window depends on the
    // message alone.
    P::LOBBY2CLIENT_ResolveRet done;
    done.set_ret(0);
    P::ClientSource* s = done.add_sources();
    s->set_sourcetype(1);
    s->set_sourceid(103);
    s->set_sourcenum(40);
    world.Deliver(P::LOBBY2CLIENT_RESOLVERET, done);
    world.Step();
    EXPECT_TRUE(world.Open(Zel::GetAward::View::GetAwardView::PrefabPath));
}

}  // namespace
