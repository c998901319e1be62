/*
 * Checks the table that tells where an item can be got, and the rows that show those ways and lead
 * to them. A lookup by type and id gives a list of pairs, a function and a value such as a stage
 * id. The view turns that list into rows over several frames, so a test must step the world before
 * it looks for them. Each row works out from the campaign's progress whether it is open and how
 * many fights are left, and a click then sweeps the stage, opens the function's window or names
 * the lock. The number of sweeps chosen is held statically by the view and read by its stage rows.
 */
#include <gtest/gtest.h>

#include "campaign/mapnew/ClearMapView.h"
#include "campaign/mapnew/MapInfo.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISprite.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EBaseResType.h"
#include "game/FunctionData.h"
#include "game/StatusType.h"
#include "items/tips/AccessWayData.h"
#include "items/tips/AccessWayItem.h"
#include "items/tips/AccessWayItemInShow.h"
#include "items/tips/AccessWayView.h"
#include "modes/plant/PlantControl.h"
#include "modes/plant/PlantInfo.h"
#include "modes/plant/PlantProxy.h"
#include "tests/items/TipsWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace {

using ItemsTest::TipsWorld;
using Zel::AccessWay::Model::AccessWayData;
using Zel::AccessWay::View::AccessWayItem;
using Zel::AccessWay::View::AccessWayItemInShow;
using Zel::AccessWay::View::AccessWayView;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
using Produce = AccessWayData::Produce;

constexpr const char* VIEW = "ui/access_way/access_way_view";
constexpr uint32_t HARD_STAGE = 1020101;    // chapter 1, 5 fights a day
constexpr uint32_t NORMAL_STAGE = 1010101;  // chapter 1, no daily limit
constexpr uint32_t NO_CHAPTER = 101;        // a stage of no chapter

TEST(AccessWayTable, KeysByTypeAndIdAndTheLaterRowWins) {
    TipsWorld world;
    // The key is the type's number, an underscore and the id, so ITEM, which is 2, gives
    // "2_121000070".
    EXPECT_EQ(AccessWayData::Key(EGameResType::ITEM, 121000070), "2_121000070");
    const auto row = AccessWayData::GetAccessWayData(5001, EGameResType::ITEM);
    ASSERT_NE(row, nullptr);
    // The order of the list counts as well as its content, since the rows are built in this order:
    // a way without a stage first, then the hard stage.
    EXPECT_EQ(
        row->produceList,
        (std::vector<Produce>{{13, 0}, {28, HARD_STAGE}, {12, 0}, {28, NO_CHAPTER}, {28, NORMAL_STAGE}}));
    // The same id under another type is a different key, so the item's row must not be found for a
    // resource.
    EXPECT_EQ(AccessWayData::GetAccessWayData(5001, EGameResType::RES), nullptr);
}

// A bad entry costs that entry alone: its neighbours stay in the list, and the rows for other keys
// can still be looked up.
TEST(AccessWayTable, AnEntryWithoutColonIsSkippedAndTheTableStillLoads) {
    TipsWorld world;
    const auto row = AccessWayData::GetAccessWayData(5002, EGameResType::ITEM);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->produceList, (std::vector<Produce>{{12, 0}, {28, 0}}));
    ASSERT_NE(AccessWayData::GetAccessWayData(31010201, EGameResType::ITEM), nullptr);
    // A row with an empty list differs from no row at all; the view shows its "none" text for the
    // former.
    EXPECT_TRUE(AccessWayData::GetAccessWayData(31010201, EGameResType::ITEM)->produceList.empty());
    EXPECT_NE(AccessWayData::GetAccessWayData(103, EGameResType::RES), nullptr);
}

TEST(AccessWayTable, TheStartUpClearReadsTheTableAgain) {
    TipsWorld world;
    const auto before = AccessWayData::GetAccessWayData(5001, EGameResType::ITEM);
    ASSERT_NE(before, nullptr);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    const auto after = AccessWayData::GetAccessWayData(5001, EGameResType::ITEM);
    ASSERT_NE(after, nullptr);
    // A different address shows that the row was built again and not handed out from the old
    // cache.
    EXPECT_NE(before.get(), after.get());
}

struct AccessWayRows : ::testing::Test {
    TipsWorld world;
    AccessWayView* view = nullptr;

    // Opens the view for an item and runs time on in steps of 0.05 seconds, at most 60 of them.
    // The default of 2 seconds lets a list of five rows arrive and settle; 0.1 makes two steps,
    // enough where no rows are expected.
    void Open(uint32_t itemId, double seconds = 2.0) {
        view = AccessWayView::Open(GameResData(EGameResType::ITEM, itemId, 0),
                                   AccessWayData::GetAccessWayData(itemId, EGameResType::ITEM), "");
        ASSERT_NE(view, nullptr);
        for (int i = 0; i < 60 && seconds > 0; ++i, seconds -= 0.05) world.Step(0.05);
    }
    // Destroyed rows can stay among the children for a while, so those being destroyed are left
    // out. The result keeps the order of the children, which tests rely on when they take a row by
    // index.
    std::vector<AccessWayItem*> Rows() const {
        std::vector<AccessWayItem*> out;
        for (const auto& child : view->scrollView->children())
            if (auto* row = child->GetComponent<AccessWayItem>(); row && !child->destroying())
                out.push_back(row);
        return out;
    }
    // Both halves of the pair must match. Null means that no such row has been built, which early
    // on can also mean not yet.
    AccessWayItem* RowOf(Produce p) const {
        for (AccessWayItem* row : Rows())
            if (row->produce() == p)
                return row;
        return nullptr;
    }
    static std::string Label(const Engine::Ref<Engine::UILabel>& l) { return l ? l->text() : "<none>"; }
};

TEST_F(AccessWayRows, AStageRowShowsItsFightsLeftAndSweepsAsManyAsChosen) {
    // The last number is the fights already done today: 5 a day less 2 leaves the 3 shown in the
    // label below.
    world.Stages({{HARD_STAGE, 3, 2}, {NORMAL_STAGE, 3, 0}, {1010102, 0, 0}});
    Open(5001);
    AccessWayItem* row = RowOf({28, HARD_STAGE});
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->isOpen());
    EXPECT_TRUE(row->isSaoDang);
    EXPECT_EQ(Label(row->mapTimes), GameBase::Language::Language::GetLanguageById(136000031, 3u, 5u));
    // The chooser starts at one sweep, so one is offered although three fights are left.
    EXPECT_EQ(row->canSaoDangTimes(), 1u);
    EXPECT_EQ(row->btnSprite->spriteName(), "bth_3_1");
    EXPECT_TRUE(row->bgObj->activeSelf());
    EXPECT_TRUE(row->btnObj->activeSelf());
    EXPECT_FALSE(row->m_gotoSprite->gameObject()->activeSelf());
    // The chooser came with the stage row; 10 leaves the three fights there are, 1 asks for one.
    ASSERT_TRUE(view->chooseObj->activeSelf());
    view->ClickChooseBtnThree();
    // The choice itself stays at 10; the row caps it by the fights left, min(10, 3) = 3, and puts
    // that number on its button.
    EXPECT_EQ(AccessWayView::ChooseTimes, 10u);
    EXPECT_EQ(row->canSaoDangTimes(), 3u);
    EXPECT_EQ(Label(row->btnLabel), GameBase::Language::Language::GetLanguageById(10170013, 3u));
    view->ClickChooseBtnOne();
    EXPECT_EQ(row->canSaoDangTimes(), 1u);
    // The sweep button asks the campaign to sweep that many times.
    view->ClickChooseBtnTwo();
    row->ClickBtn();
    world.Step();
    auto* clear = world.ui->Get("ui/map_new/clear_map_view");
    ASSERT_NE(clear, nullptr);
    // The count handed to the campaign is the capped one, so the sweep never asks for more than
    // the three fights left.
    EXPECT_EQ(clear->GetComponent<Zel::MapNew::View::ClearMapView>()->touchTimes, 3u);
}

TEST_F(AccessWayRows, NoFightsLeftOffersAResetInWhite) {
    // Five of five fights are done, so nothing can be swept; the button changes its sprite and the
    // times label turns white.
    world.Stages({{HARD_STAGE, 3, 5}});
    Open(5001);
    AccessWayItem* row = RowOf({28, HARD_STAGE});
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->canSaoDangTimes(), 0u);
    EXPECT_EQ(row->btnSprite->spriteName(), "bth_3_3");
    EXPECT_EQ(row->mapTimes->color(), (Engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(Label(row->mapTimes), GameBase::Language::Language::GetLanguageById(136000032, 0u, 5u));
    // A stage without a daily limit shows no times.
    AccessWayItem* normal = RowOf({28, NORMAL_STAGE});
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(Label(normal->mapTimes), "");
}

TEST_F(AccessWayRows, ALockedStageShowsClosedAndAClickNamesTheLock) {
    world.Stages({{NORMAL_STAGE, 3, 0}});  // chapter 2's stages stay locked
    Open(5003);
    // The row for a locked stage is still built. It keeps its background but hides the button, so
    // the player sees the way and learns from a click why it is closed.
    AccessWayItem* row = RowOf({13, 1010201});
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isOpen());
    EXPECT_TRUE(row->bgObj->activeSelf());
    EXPECT_FALSE(row->btnObj->activeSelf());
    EXPECT_EQ(Label(row->mapTimes), "");
    int opened = 0;
    // Registered to prove a negative: the click must show the lock's word and must not reach this
    // window.
    world.game->RegisterFunctionWindow(Zel::Game::FunctionType::NormalCopymap, [&](uint64_t) { ++opened; });
    row->ClickGotoBtn();
    world.Step();
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{TipsWorld::Word(136000016)});
    EXPECT_EQ(opened, 0);
}

TEST_F(AccessWayRows, AStageWhoseChapterIsNotFoundIsShownClosed) {
    // The stage is given progress on purpose. It is closed because its chapter cannot be looked
    // up, not because it was never reached.
    world.Stages({{NO_CHAPTER, 3, 0}});
    Open(5001);
    AccessWayItem* row = RowOf({28, NO_CHAPTER});
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->isOpen());
    EXPECT_FALSE(row->btnObj->activeSelf());
    EXPECT_TRUE(row->m_unopenLabel->gameObject()->activeSelf());
}

// Each handler notes its own function number beside the value it receives, so the final comparison
// shows which window opened, with what, and in which order.
TEST_F(AccessWayRows, AFunctionRowJumpsAndTheWholeCampaignOpensAsNormalStages) {
    std::vector<std::pair<int, uint64_t>> opened;
    world.game->RegisterFunctionWindow(Zel::Game::FunctionType::NormalCopymap, [&](uint64_t v) {
        opened.push_back({13, v});
    });
    world.game->RegisterFunctionWindow(Zel::Game::FunctionType::GeneralShop, [&](uint64_t v) {
        opened.push_back({37, v});
    });
    view = AccessWayView::Open(GameResData(EGameResType::RES, 103, 0),
                               AccessWayData::GetAccessWayData(103, EGameResType::RES), "");
    world.Step(0.5, 4);
    // The whole campaign is listed under function 10000, yet its jump arrives at the window for
    // normal stages, with the 5 passed on as the value.
    AccessWayItem* campaign = RowOf({10000, 5});
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(Label(campaign->m_itemContentLabel), TipsWorld::Word(136000019));
    EXPECT_FALSE(campaign->isSaoDang);
    EXPECT_FALSE(campaign->bgObj->activeSelf());
    int followed = 0;
    // The listener sits on the campaign row alone, so the shop row's click leaves the count at 1.
    // The address of the counter serves as the listener's key.
    campaign->clickAction.Add(&followed, [&] { ++followed; });
    campaign->ClickGotoBtn();
    ASSERT_NE(RowOf({37, 0}), nullptr);
    RowOf({37, 0})->ClickGotoBtn();
    EXPECT_EQ(opened, (std::vector<std::pair<int, uint64_t>>{{13, 5}, {37, 0}}));
    EXPECT_EQ(followed, 1);
}

// The row other views embed: the function's icon, the open or closed state, a stage's fights left, and the
// jump, which a locked stage refuses with its word.
TEST_F(AccessWayRows, TheEmbeddedRowShowsIconStateAndFightsLeftAndJumps) {
    world.Stages({{HARD_STAGE, 3, 2}, {NORMAL_STAGE, 3, 0}});
    std::string error;
    // Builds the row from a layout written out here, since it has no view of its own. The object
    // names are what the component binds its fields by, so they have to match, and the children
    // must exist before the component is added.
    auto row = [&](Produce produce) {
        Engine::SceneObject* o = Engine::UILayout::Build(R"(<layout><object name="row">
              <object name="m_itemNameLabel"><UILabel/></object>
              <object name="m_itemContentLabel"><UILabel/></object>
              <object name="goto"><UISprite/><object name="Label"><UILabel/></object></object>
              <object name="m_unopenLabel"><UILabel/></object>
              <object name="mapTimes"><UILabel/></object>
              <object name="m_iconSprite"><UISprite/></object>
              <object name="stateSprite"><UISprite/></object>
            </object></layout>)",
                                                         world.root, "embedded row", &error);
        EXPECT_NE(o, nullptr) << error;
        auto* r = o->AddComponent<AccessWayItemInShow>();
        r->SetData(produce);
        return r;
    };
    // The expected sprite is asked from the same helper the game uses, so the test checks the
    // choice between enabled and disabled and not the sprite names.
    auto state = [](bool open) {
        return Zel::UI::UIUtil::GetStatusSpriteName(
            static_cast<int32_t>(open ? Zel::Game::StatusType::Enable : Zel::Game::StatusType::Disable));
    };
    AccessWayItemInShow* hard = row({28, HARD_STAGE});
    AccessWayItemInShow* locked = row({13, 1010201});
    world.Step();
    ASSERT_TRUE(hard->isOpen());
    EXPECT_EQ(Label(hard->mapTimes), GameBase::Language::Language::GetLanguageById(136000031, 3u, 5u));
    EXPECT_EQ(hard->stateSprite->spriteName(), state(true));
    EXPECT_EQ(Label(hard->m_gotoLabel), TipsWorld::Word(AccessWayItemInShow::WordGoto));
    const auto function = Zel::Game::FunctionData::GetFunctionData(28u);
    ASSERT_NE(function, nullptr);
    // Without this check the next comparison would also pass if both names were empty.
    EXPECT_FALSE(function->iconName.empty());
    EXPECT_EQ(hard->m_iconSprite->spriteName(), function->iconName);
    EXPECT_FALSE(locked->isOpen());
    EXPECT_EQ(locked->stateSprite->spriteName(), state(false));
    EXPECT_TRUE(locked->m_unopenLabel->gameObject()->activeSelf());
    std::vector<uint64_t> opened;
    world.game->RegisterFunctionWindow(Zel::Game::FunctionType::NormalCopymap,
                                       [&](uint64_t v) { opened.push_back(v); });
    locked->ClickGotoBtn();
    world.Step();
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{TipsWorld::Word(136000016)});
    // The window's handler has been in place since before the locked row was clicked, so a list
    // holding just this stage also shows that the locked click opened nothing.
    AccessWayItemInShow* normal = row({13, NORMAL_STAGE});
    int followed = 0;
    normal->clickAction.Add(&followed, [&] { ++followed; });
    normal->ClickGotoBtn();
    EXPECT_EQ(opened, std::vector<uint64_t>{NORMAL_STAGE});
    EXPECT_EQ(followed, 1);
}

TEST_F(AccessWayRows, RowsSlideInOneAfterTheOtherAndANewListStopsTheOld) {
    world.Stages({{HARD_STAGE, 3, 0}});
    view = AccessWayView::Open(GameResData(EGameResType::ITEM, 5001, 0),
                               AccessWayData::GetAccessWayData(5001, EGameResType::ITEM), "");
    // A step of no time is enough for the first row; the next one waits for its delay, which 0.16
    // seconds covers.
    world.Step(0.0);
    EXPECT_EQ(Rows().size(), 1u);
    EXPECT_FALSE(view->chooseObj->activeSelf());  // the first row is no stage
    world.Step(0.16);
    EXPECT_EQ(Rows().size(), 2u);
    // The chooser appears with the first stage row, here the second in the list, and not when the
    // view opens.
    EXPECT_TRUE(view->chooseObj->activeSelf());
    // A second SetData destroys the rows built so far and builds only its own list.
    view->SetData(GameResData(EGameResType::ITEM, 5002, 0),
                  AccessWayData::GetAccessWayData(5002, EGameResType::ITEM));
    world.Step(0.2, 10);
    ASSERT_EQ(Rows().size(), 2u);
    EXPECT_EQ(Rows()[0]->produce(), (Produce{12, 0}));
    EXPECT_EQ(Rows()[1]->produce(), (Produce{28, 0}));
    // The second row hangs one interval below the first, and y grows upwards, hence the minus. Its
    // x has reached 0 because the slide has ended by now.
    EXPECT_FLOAT_EQ(Rows()[1]->gameObject()->localPosition().y, -AccessWayView::intervalY);
    EXPECT_NEAR(Rows()[1]->gameObject()->localPosition().x, 0, 0.01);
}

TEST_F(AccessWayRows, NoWaysShowTheNoneTextAndAnEmptyTitleTheDefault) {
    // The item has a row in the table but no ways in it, so two steps are enough: there is nothing
    // to slide in.
    Open(31010201, 0.1);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(view->m_noItemLabel->gameObject()->activeSelf());
    EXPECT_EQ(Label(view->m_noItemLabel), TipsWorld::Word(136000005));
    EXPECT_EQ(Label(view->m_titleLabel), TipsWorld::Word(136000001));
    view->title("Gold");
    EXPECT_EQ(Label(view->m_titleLabel), "Gold");
}

TEST_F(AccessWayRows, AFragmentShowsOwnedOfNeededAndFollowsNewPieces) {
    world.Login({{31010201, 12}});
    Open(31010201, 0.1);
    const auto owned = [](const char* text) {
        return GameBase::Language::Language::GetLanguageById(136000002, std::string(text));
    };
    EXPECT_EQ(Label(view->m_itemNumLabel), owned("12/10"));
    // The record carries the new total, not a gain: 12 becomes 15, not 27. The label must follow
    // without the view being opened again or the world stepped.
    world.items->AddItem(ItemsTest::ItemsWorld::Records({{31010201, 15}}));
    EXPECT_EQ(Label(view->m_itemNumLabel), owned("15/10"));
}

// The icon shows the amount its opener names (a lack names what is wanted) and no "0" when it names none:
// the owned line beside it tells what is held.
TEST_F(AccessWayRows, TheIconShowsTheNamedAmountAndNoZero) {
    world.Login({{31010201, 12}});
    for (const uint32_t named : {0u, 30u}) {
        SCOPED_TRACE(named);
        view = AccessWayView::Open(GameResData(EGameResType::ITEM, 31010201, named),
                                   AccessWayData::GetAccessWayData(31010201, EGameResType::ITEM), "");
        ASSERT_NE(view, nullptr);
        world.Step(0.0);
        ASSERT_TRUE(view->m_grbv);
        ASSERT_TRUE(view->m_grbv->count);
        EXPECT_EQ(view->m_grbv->count->gameObject()->activeSelf(), named != 0);
        // The text is compared just for the named amount, since with 0 the label is hidden and
        // what it holds does not matter.
        if (named != 0) {
            EXPECT_EQ(view->m_grbv->count->text(), std::to_string(named));
        }
        EXPECT_EQ(Label(view->m_itemNumLabel),
                  GameBase::Language::Language::GetLanguageById(136000002, std::string("12/10")));
        // The view is closed and the world stepped before the next round, so that round starts
        // from a newly opened view and not from the state of this one.
        view->RealClose();
        world.Step(0.0);
    }
}

// A seed's name takes its quality colour from the farm's seed table, and its count the seeds the player
// holds.
TEST_F(AccessWayRows, ASeedIsNamedInTheColourOfItsQualityWithTheSeedsHeld) {
    world.root->AddComponent<Zel::Plant::Model::PlantProxy>();
    world.root->AddComponent<Zel::Plant::Controller::PlantControl>();  // tells the reward helpers its seeds
    world.Step();
    Zel::Plant::Model::PlantProxy::Instance()->InitAllSeeds({Zel::Plant::Model::SeedsInfo(6002, 4)});
    // A seed is opened without any table row, so the view has to accept null here and still fill
    // in name and count.
    view = AccessWayView::Open(GameResData(EGameResType::Seed, 6002, 0), nullptr, "");
    ASSERT_NE(view, nullptr);
    world.Step();
    const std::string name = TipsWorld::Word(18030002);
    EXPECT_EQ(Label(view->m_itemNameLabel),
              Zel::UI::UIUtil::FormatBBCodeString(Zel::UI::GameUtil::GetColorByQuality(3u), name));
    // A seed has no needed amount, so the owned line is the bare 4 and not a pair such as 12/10.
    EXPECT_EQ(Label(view->m_itemNumLabel),
              GameBase::Language::Language::GetLanguageById(136000002, std::string("4")));
}

}  // namespace
