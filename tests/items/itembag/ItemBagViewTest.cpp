/*
 * Drives the item bag window through a simulated game: a login supplies the stacks, the bag
 * function opens the window, and steps advance time. One group of tests checks pages, sorting,
 * selection, detail buttons and captions against the owned stacks, including what happens when a
 * stack is used or runs out. The other follows the reveal of rewards, where cells pop in one by
 * one and a hero interrupts the sequence with its own show until that is closed. Login comes
 * before opening, and the window is looked at after a step.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/effects/ParticleScale.h"
#include "engine/motion/TweenPosition.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIToggle.h"
#include "game/FunctionType.h"
#include "heroscreens/view/HeroFigure.h"
#include "items/itembag/ItemBagView.h"
#include "items/itembag/ItemTemplate.h"
#include "items/model/ItemInfo.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/items/bag/BagWorld.h"
#include "tests/support/TestProviders.h"
#include "ui/UIMgr.h"
#include "ui/alert/MaskView.h"
#include "ui/effect/RenderChanger.h"
#include "ui/widgets/ItemBtnView.h"

namespace BagTest {
namespace {

using Zel::Game::EGameResType;
using Zel::Item::View::ItemBagView;
using Zel::Item::View::sReward;

constexpr const char* Path = ItemBagView::m_strPrefabPath;
constexpr uint32_t SoulA = 31000101, SoulB = 31000102, ChipA = 41000001, Box = 51000001;

// World and window are new for each test. The helpers read the window by object path or through
// its cells, so object names in the prefab are part of what is tested.
struct ItemBag : ::testing::Test {
    BagWorld world;

    // The value goes unchanged to the bag function, which takes the tab from it. Callers check the
    // result for null before using it.
    ItemBagView* Open(uint64_t value = 0) {
        world.game->OpenFunctionWindow(Zel::Game::FunctionType::Bag, value);
        world.Step();
        return world.ui->Get<ItemBagView>(Path);
    }
    // A path that does not exist counts as not shown, the same as a hidden object. Only the
    // object's own flag is read, so a child under a hidden parent can still count as shown.
    bool Shown(const std::string& path) {
        Engine::SceneObject* o = world.In(Path, path);
        return o && o->activeSelf();
    }
    // Returns the ids in cell order, which is how the sorting is checked, and skips hidden cells.
    // It also checks on the way that each visible cell holds the stack whose id it shows, so a
    // call can fail the test by itself.
    std::vector<uint32_t> CellIds(ItemBagView* view) {
        std::vector<uint32_t> out;
        for (Engine::SceneObject* cell : view->Cells())
            if (cell->activeSelf()) {
                auto* btn = cell->GetComponent<Zel::UI::ItemBtnView>();
                out.push_back(btn->m_uiItemCfgId);
                // The cell holds the owned stack it shows.
                EXPECT_TRUE(btn->itemInfo && btn->itemInfo->GetItemId() == btn->m_uiItemCfgId)
                    << btn->m_uiItemCfgId;
            }
        return out;
    }
};

TEST_F(ItemBag, PagesComeFromTheGlobalSettingAndTheValueChoosesTheFirstTab) {
    world.Login({{SoulA, 3}, {SoulB, 12}, {ChipA, 2}, {Box, 1}}, {}, {});
    ItemBagView* view = Open(0x100000001ULL);  // only the low 32 bits count: tab 1
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->SelectTagKey(), 1);
    // "BagTypeShow" 1:2:3:4:7 gives five tabs; the sixth toggle stays hidden.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shown("core/tabs/tab" + std::to_string(i))) << i;
    EXPECT_FALSE(Shown("core/tabs/tab5"));
    EXPECT_EQ(world.Text(Path, "core/tabs/tab1"), BagWorld::Word(10140042));
    // Page 2, the souls: the combinable stack first, then by quality.
    EXPECT_EQ(CellIds(view), (std::vector<uint32_t>{SoulB, SoulA}));
    // Nothing was clicked: the bag selects the first cell of the page by itself, here SoulB,
    // because its 12 pieces can be combined and the 3 of SoulA cannot.
    EXPECT_EQ(view->SelectedItemId(), SoulB);
    EXPECT_TRUE(view->DetailShown());
}

TEST_F(ItemBag, DetailButtonsFollowTheItem) {
    world.Login({{ChipA, 2}, {Box, 1}}, {}, {});
    ItemBagView* view = Open(0);  // page 1: the box (consumable, no price, usable)
    ASSERT_NE(view, nullptr);
    // The chip is owned too but belongs to another page, so the box is the first and selected item
    // here.
    EXPECT_EQ(view->SelectedItemId(), Box);
    EXPECT_TRUE(Shown("core/m_spItemInfoWin/m_btnGainLong"));
    EXPECT_FALSE(Shown("core/m_spItemInfoWin/m_btnRealSell"));
    EXPECT_TRUE(Shown("core/m_spItemInfoWin/m_multiNormalSelect"));
    // The expected text is built from the language entry with 1 filled in, the count the panel
    // shows for a single owned box.
    EXPECT_EQ(world.Text(Path, "core/m_spItemInfoWin/m_lbItemUseCount"),
              GameBase::Language::Language::GetLanguageById(10140035, 1));
    // Switching goes through the toggle, as a tap would, and has to select the new page's first
    // item. Index 3 is page 4 because tabs count from 0.
    world.In(Path, "core/tabs/tab3")->GetComponent<Engine::UIToggle>()->value(true);  // page 4: the chip
    world.Step();
    EXPECT_EQ(view->SelectedItemId(), ChipA);
    EXPECT_TRUE(Shown("core/m_spItemInfoWin/m_btnRealSell"));
    EXPECT_TRUE(Shown("core/m_spItemInfoWin/m_btnGain"));
    EXPECT_FALSE(Shown("core/m_spItemInfoWin/m_btnGainLong"));
    EXPECT_EQ(world.Text(Path, "core/m_spItemInfoWin/m_btnRealSell/m_lbPrice"), "10");
}

// Every fixed caption of the detail panel carries its word once the bag starts, the hidden buttons' too.
TEST_F(ItemBag, TheDetailPanelsCaptionsCarryTheirWords) {
    world.Login({{ChipA, 2}, {Box, 1}}, {}, {});
    ItemBagView* view = Open(0);
    ASSERT_NE(view, nullptr);
    // Each row ties a path in the prefab to a word and to the view's field for that label. The
    // member pointer lets one loop check that the field refers to this very label and not to
    // another with the same word; both gain labels, for example, use 10140013.
    const struct {
        const char* path;
        uint32_t word;
        Engine::Ref<Engine::UILabel> ItemBagView::*member;
    } captions[] = {
        {"core/m_spItemInfoWin/combineGroup/m_lbChipCombine", 10140010, &ItemBagView::m_lbChipCombine},
        {"core/m_spItemInfoWin/m_btnSale/m_lbSale", 10140033, &ItemBagView::m_lbSale},
        {"core/m_spItemInfoWin/m_btnGain/m_lbGain", 10140013, &ItemBagView::m_lbGain},
        {"core/m_spItemInfoWin/m_btnGainLong/m_lbGainLong", 10140013, &ItemBagView::m_lbGainLong},
        {"core/m_spItemInfoWin/m_btnRealSell/m_lbSaleSingle", 10140011, &ItemBagView::m_lbSaleSingle},
        {"core/m_spItemInfoWin/m_btnRealSell/m_lbRealSell", 10140012, &ItemBagView::m_lbRealSell},
        {"core/m_spItemInfoWin/m_btnUse/m_lbUse", 10140031, &ItemBagView::m_lbUse},
        {"core/m_spItemInfoWin/m_multiSecect/selectLabel", 10140031, &ItemBagView::selectLabel},
        {"core/m_spItemInfoWin/m_multiNormalSelect/nomalUseLabel", 10140031, &ItemBagView::nomalUseLabel},
        {"core/m_spItemInfoWin/m_resolve/m_wakenItemResolve", 10140064, &ItemBagView::m_wakenItemResolve},
        {"m_heroPanel/m_btnClose/m_labelTips", 10140052, &ItemBagView::m_labelTips},
    };
    for (const auto& c : captions) {
        // An empty word would equal the text of a label that was never filled, so the word itself
        // has to exist first.
        ASSERT_FALSE(BagWorld::Word(c.word).empty()) << c.word;
        Engine::SceneObject* o = world.In(Path, c.path);
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        ASSERT_NE(label, nullptr) << c.path;
        EXPECT_EQ((view->*c.member).get(), label) << "the view keeps " << c.path;
        EXPECT_EQ(label->text(), BagWorld::Word(c.word)) << c.path;
    }
}

// The hero-show entrance effect is drawn in the order of its place: the sorting changer it brings is dropped.
TEST_F(ItemBag, TheEntranceEffectDropsTheSortingChangerItBrings) {
    // The effect is supplied from memory as a bare object with a RenderChanger, so the test surely
    // has a changer to drop. The provider is added before the bag opens, since the view looks for
    // the effect after that.
    auto effects = std::make_shared<ZelTest::MemoryProvider>();
    effects->Put(std::string(Zel::UI::UIMgr::EFFECT_FOLDER) + "ui_wujiangchuchang",
                 "<layout><object name=\"ui_wujiangchuchang\"><RenderChanger/></object></layout>", ".xml");
    Engine::Resources::Get().AddProvider(effects);
    // Resources are shared by the whole test program, so the provider must go even when an ASSERT
    // leaves the test early. The raw pointer stays valid in the destructor because effects is
    // declared before drop and so destroyed after it.
    struct Drop {
        const Engine::ResourceProvider* p;
        ~Drop() { Engine::Resources::Get().RemoveProvider(p); }
    } drop{effects.get()};
    world.Login({{Box, 1}}, {}, {});
    ItemBagView* view = Open(0);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->rootGo.get(), view->gameObject()) << "the view keeps its own object";
    world.Step();
    Engine::SceneObject* fx = world.In(Path, "m_goShowModel/goFxRecruitHero/ui_wujiangchuchang");
    ASSERT_NE(fx, nullptr) << "the effect is added under its place";
    EXPECT_EQ(fx->GetComponent<Zel::UI::RenderChanger>(), nullptr);
}

TEST_F(ItemBag, UsingTheLastPieceSendsAtOnceBehindTheMask) {
    // With a single box there is no count to choose, so one click is enough to send the request
    // with itemnum 1.
    world.Login({{Box, 1}}, {}, {});
    ItemBagView* view = Open(0);
    ASSERT_NE(view, nullptr);
    view->ClickNomalUse();
    world.Step();
    auto sent = world.Sent<P::CLIENT2LOBBY_SynItemReq>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->itemid(), Box);
    EXPECT_EQ(sent[0]->composetype(), 2u);
    EXPECT_EQ(sent[0]->itemnum(), 1u);
    EXPECT_TRUE(world.ui->IsOpening(Zel::UI::MaskView::PATH));
}

TEST_F(ItemBag, RemovingTheSelectedStackSelectsTheNextAndTheLastEmptiesThePage) {
    world.Login({{SoulA, 3}, {SoulB, 12}}, {}, {});
    ItemBagView* view = Open(1);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->SelectedItemId(), SoulB);
    // The number is what is left, not what is taken away: 0 removes the stack of 12 altogether.
    // The selection then has to move on, as its item no longer exists.
    world.ReduceThings({{SoulB, 0}});
    world.Step();
    EXPECT_EQ(view->SelectedItemId(), SoulA);
    EXPECT_EQ(CellIds(view), (std::vector<uint32_t>{SoulA}));
    world.ReduceThings({{SoulA, 0}});
    world.Step();
    EXPECT_TRUE(view->Cells().empty());
    EXPECT_FALSE(view->DetailShown());
}

TEST_F(ItemBag, TheRevealStepsThroughTheRewardsAndAHeroPausesIt) {
    world.Login({{Box, 1}}, {}, {});
    ItemBagView* view = Open(0);
    ASSERT_NE(view, nullptr);
    // The hero stands between two items so that both sides can be seen: cell 0 finishes before the
    // show, and cell 2 must not finish until the show is closed.
    view->InstantiateObject({{EGameResType::ITEM, ChipA, 2, false},
                             {EGameResType::HERO, 203, 1, true},
                             {EGameResType::ITEM, SoulA, 5, false}});
    world.Step();
    ASSERT_EQ(view->RevealCount(), 3u);
    EXPECT_TRUE(Shown("m_heroPanel"));
    // The close control stays hidden while cells are still to come; it is expected only after cell
    // 2 has finished.
    EXPECT_FALSE(Shown("m_heroPanel/m_btnClose"));
    auto finished = [&](int k) { return view->GetDictTemplate(k)->IsFinish(); };
    // Twenty steps of 0.1 make two seconds, during which the start effect plays; the cells come in
    // after that.
    world.Step(0.1, 20);  // the start effect's time
    world.Step(0.1, 3);   // cell 0 pops in, then cell 1 (the hero)
    EXPECT_TRUE(finished(0));
    world.Step(0.1, 3);
    // ShowIndex is the reveal index of the hero being shown, here 1, and goes back to -1 when no
    // show is running.
    EXPECT_EQ(view->ShowIndex(), 1);
    EXPECT_EQ(view->Shown().heroId, 203u);
    EXPECT_EQ(view->Shown().clip, "win");
    EXPECT_FALSE(finished(1));
    view->OnClickCloseHeroModelHandler();  // the entrance has not ended: the show stays
    EXPECT_EQ(view->ShowIndex(), 1);
    // Three more seconds bring the entrance to its end. That alone must not release cell 2; only
    // the close call below, which now takes effect, does so.
    world.Step(0.1, 30);
    EXPECT_FALSE(finished(2));  // waits for the show
    EXPECT_GE(view->Shown().tweens, 4);
    view->OnClickCloseHeroModelHandler();
    EXPECT_EQ(view->ShowIndex(), -1);
    world.Step(0.1, 5);
    EXPECT_TRUE(finished(2));
    EXPECT_TRUE(Shown("m_heroPanel/m_btnClose"));
    // The panel's close control hands the panel itself over to be hidden.
    world.In(Path, "m_heroPanel/m_btnClose")->GetComponent<Engine::UIButton>()->onClick.Invoke();
    EXPECT_EQ(view->RevealCount(), 0u);
    EXPECT_FALSE(Shown("m_heroPanel"));
}

// A hero-orders item's rewards go to the open bag's reveal, in the drawn order.
TEST_F(ItemBag, AHeroOrdersItemsRewardsAreRevealedInTheOpenBag) {
    world.Login({{Box, 1}}, {}, {});
    // Type 3 comes with the hero's id and type 2 with the chip's. Both calls below use the same
    // sources, so the only difference between them is whether a bag is open.
    Zel::Item::Model::ItemProxy::Sources sources;
    for (auto [type, id] : {std::pair{3u, 203u}, std::pair{2u, ChipA}}) {
        auto* s = sources.Add();
        s->set_sourcetype(type);
        s->set_sourceid(id);
        s->set_sourcenum(1);
    }
    world.items->ShowHeroView(sources);  // no bag open: nothing to reveal in
    ItemBagView* view = Open(0);
    ASSERT_NE(view, nullptr);
    // The call made before opening must leave nothing behind: a bag opened later starts with no
    // reveal instead of catching up on those rewards.
    EXPECT_EQ(view->RevealCount(), 0u);
    // The returned order has one entry per source and the reveal one cell per entry, so two
    // sources give two cells.
    auto order = world.items->ShowHeroView(sources);
    ASSERT_EQ(order.size(), 2u);
    ASSERT_EQ(view->RevealCount(), 2u);
    world.Step();
    EXPECT_TRUE(Shown("m_heroPanel"));
}

// Closing the reveal hides the object it is given, whichever that is, after destroying the cells.
TEST_F(ItemBag, ClosingTheRevealHidesTheObjectItIsGiven) {
    world.Login({{Box, 1}}, {}, {});
    ItemBagView* view = Open(0);
    ASSERT_NE(view, nullptr);
    view->InstantiateObject({{EGameResType::ITEM, Box, 1, false}, {EGameResType::ITEM, ChipA, 2, false}});
    ASSERT_EQ(view->RevealCount(), 2u);
    // The grid is handed over instead of the usual panel, so the test can tell the argument from a
    // fixed target: the grid must be hidden while m_heroPanel stays shown.
    Engine::SceneObject* grid = world.In(Path, "m_heroPanel/m_heroGrid");
    ASSERT_NE(grid, nullptr);
    view->CloseCallHandler(grid);
    EXPECT_EQ(view->RevealCount(), 0u);
    EXPECT_FALSE(grid->activeSelf());
    EXPECT_TRUE(Shown("m_heroPanel"));
}

// The show's figure is drawn just above the bag on the UI layer with its particles at 0.4; its controls come
// in one after another, each when the previous move has ended, and only the last makes the show closable.
TEST_F(ItemBag, TheHeroShowsFigureIsDrawnAboveTheBagAndItsControlsComeInStepByStep) {
    world.Login({{Box, 1}}, {}, {});
    ItemBagView* view = Open(0);
    ASSERT_NE(view, nullptr);
    view->InstantiateObject({{EGameResType::HERO, 203, 1, true}});
    Engine::SceneObject* model = world.In(Path, "m_goShowModel/m_goModel");
    ASSERT_NE(model, nullptr);
    // t adds up the simulated time. Steps of 0.01 are fine enough to measure the gaps below, the
    // shortest of which may be 0.05.
    double t = 0;
    auto step = [&] {
        world.Step(0.01);
        t += 0.01;
    };
    while (view->ShowIndex() != 0 && t < 10) step();
    // The wait above gives up after ten simulated seconds, so a show that never starts fails here
    // instead of hanging the test.
    ASSERT_EQ(view->ShowIndex(), 0);
    ASSERT_EQ(model->childCount(), 1);
    Engine::SceneObject* body = model->GetChild(0);
    const auto* panel = view->gameObject()->GetComponent<Engine::UIPanel>();
    auto* changer = body->GetComponent<Zel::UI::RenderChanger>();
    ASSERT_NE(changer, nullptr);
    // A view without a panel counts as order 0, so the figure is expected at 1; with a panel at
    // order 20 it would be 21.
    EXPECT_EQ(changer->sortingOrder, (panel ? panel->sortingOrder() : 0) + 1);
    EXPECT_EQ(body->layer(), Zel::Hero::View::HeroFigure::UILayer());
    auto* particles = model->GetComponent<Engine::ParticleScale>();
    // The particle scale sits on the holder m_goModel, not on the figure, which is the holder's
    // only child.
    ASSERT_NE(particles, nullptr);
    EXPECT_FLOAT_EQ(particles->scale, 0.4f);

    auto* background = world.In(Path, "m_goShowModel");
    auto* collider = background ? background->GetComponent<Engine::UIBoxCollider>() : nullptr;
    auto active = [&](const char* part) { return Shown(std::string("m_goShowModel/") + part); };
    // Time at which each stage was first seen, with -1 for not yet. A stage is recorded once, so
    // later changes do not move its time.
    double moved = -1, des = -1, trans = -1, close = -1;
    while (close < 0 && t < 20) {
        step();
        // The holder's own move counts as ended when its position tween is no longer enabled; that
        // is the starting point for the other gaps.
        if (moved < 0 && !model->GetComponent<Engine::TweenPosition>()->enabled())
            moved = t;
        if (des < 0 && active("goDes"))
            des = t;
        if (trans < 0 && active("goModelTrans"))
            trans = t;
        if (close < 0 && active("goModelCloseBtn"))
            close = t;
        // Checked at every step, after close has been updated: the background must start taking
        // taps in the same step in which the close control appears, neither earlier nor later.
        if (collider) {
            EXPECT_EQ(collider->enabled(), close >= 0) << "at " << t;
        }
    }
    ASSERT_GT(moved, 0);
    ASSERT_GT(close, 0);
    // The bounds leave room for the step length and for stages starting a frame late. If the move
    // ends at 3.00, goDes has to appear between 3.45 and 3.60; the next two stages follow 0.05 to
    // 0.2 after the one before.
    EXPECT_GE(des - moved, 0.45);
    EXPECT_LE(des - moved, 0.6);
    EXPECT_GE(trans - des, 0.05);
    EXPECT_LE(trans - des, 0.2);
    EXPECT_GE(close - trans, 0.05);
    EXPECT_LE(close - trans, 0.2);
    view->OnClickCloseHeroModelHandler();
    // Closing is accepted now that the last control is in, and it also has to remove the figure,
    // leaving the holder empty for the next hero.
    EXPECT_EQ(view->ShowIndex(), -1);
    EXPECT_EQ(model->childCount(), 0);
}

}  // namespace
}  // namespace BagTest
