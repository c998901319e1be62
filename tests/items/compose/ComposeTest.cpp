// Composing: the recipe table, the rules of offering and affording, the controller and the compose view.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "game/EItemType.h"
#include "game/FunctionType.h"
#include "items/compose/ComposeBagView.h"
#include "items/compose/ComposeController.h"
#include "items/compose/ComposeData.h"
#include "items/compose/ComposeUtil.h"
#include "items/itembag/ItemMultiUseView.h"
#include "items/itembag/ItemTemplate.h"
#include "items/itembag/ItemWrap.h"
#include "items/itembag/SelectNumView.h"
#include "items/model/ItemInfo.h"
#include "items/rewards/GetAwardView.h"
#include "items/tips/TipsView.h"
#include "tests/items/recycle/RecycleWorld.h"
#include "tests/support/LogCapture.h"
#include "ui/component/GameResBigView.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/widgets/ItemBtnView.h"

namespace {

using namespace RecycleTest;
using Zel::Compose::ComposeUtil;
using Zel::Compose::Model::ComposeData;
using Zel::Compose::View::ComposeBagView;
using Zel::Game::EBaseResType;

// The prefab path is both the key under which the view manager finds the view and the base for the
// node paths given to In, Text and Press.
constexpr const char* View = ComposeBagView::m_strPrefabPath;
constexpr const char* Picker = Zel::Item::View::ItemMultiUseView::PrefabPath;

// Googletest constructs the fixture anew for each test, so each one starts with its own world and
// must log in and set gold itself.
struct Compose : ::testing::Test {
    RecycleWorld world;

    // Returns a bare pointer while the local handle ends with the call, so it relies on the recipe
    // table keeping the row alive. A missing recipe is recorded as a failure but does not stop the
    // test, and the caller then gets null.
    static const ComposeData* Row(uint32_t id) {
        auto row = ComposeData::GetComposeData(id);
        EXPECT_TRUE(row) << id;
        return row.get();
    }
    // Opens the view through the game's function entry, with the tab index as its argument, and
    // steps once before looking it up.
    ComposeBagView* OpenOn(uint64_t tab) {
        world.game->OpenFunctionWindow(Zel::Game::FunctionType::Compose, tab);
        world.Step();
        return world.ui->Get<ComposeBagView>(View);
    }
    // Reads the page's list of recipes rather than its cells, because a long page has more recipes
    // than cells: 80 against 35 on tab 2.
    std::vector<uint32_t> Ids(ComposeBagView* view) const {
        std::vector<uint32_t> out;
        for (const auto& row : view->currPageItemListTemp) out.push_back(row->composeID);
        return out;
    }
};

TEST_F(Compose, RowsWithoutTargetOrGoldCostAreSkipped) {
    // Declared before the lookups so that what they log is captured.
    ZelTest::LogCapture log;
    EXPECT_FALSE(ComposeData::GetComposeData(24));
    EXPECT_FALSE(ComposeData::GetComposeData(25));
    EXPECT_TRUE(log.Contains("compose recipe 24 without a target or gold cost"));
    const ComposeData* row = Row(21);
    ASSERT_TRUE(row);
    // tabInt is one higher than the index used to open the view: recipe 21 has 2 here and is
    // listed by OpenOn(1).
    EXPECT_EQ(row->tabInt, 2u);
    ASSERT_EQ(row->composeCost.size(), 2u);
    EXPECT_EQ(row->composeCost[0].eGameResType, Zel::Game::EGameResType::EQUIP);
    EXPECT_FALSE(row->drawingRes);
    // Recipe 22 has two limits, on player level and on VIP level; the next test walks both.
    EXPECT_EQ(Row(22)->unlocklimitDic.size(), 2u);
}

TEST_F(Compose, UnlockLimitsAndDrawingDecideWhatIsOffered) {
    struct Case {
        uint32_t level, vip;
        bool offered;
    };
    // Both limits are inclusive and both must hold: 29/2 fails on level, 30/1 fails on VIP, 30/2
    // meets each exactly, and 45/5 exceeds both.
    for (const Case& c : {Case{29, 2, false}, Case{30, 1, false}, Case{30, 2, true}, Case{45, 5, true}}) {
        world.game->SetBaseRes(EBaseResType::Level, c.level, 0);
        world.game->SetBaseRes(EBaseResType::VipLevel, c.vip, 0);
        EXPECT_EQ(ComposeUtil::CheckIsShowCompose(Row(22)), c.offered) << c.level << "/" << c.vip;
    }
    EXPECT_TRUE(ComposeUtil::CheckIsShowCompose(Row(21))) << "no limit, no drawing";
    world.Login({{125000101, 1}});
    EXPECT_TRUE(ComposeUtil::CheckIsShowCompose(Row(12)));
    // A second login with no stacks takes the drawing away again, which shows that the offer
    // follows what is held now.
    world.Login({});
    EXPECT_FALSE(ComposeUtil::CheckIsShowCompose(Row(12))) << "the drawing is gone";
}

TEST_F(Compose, TheMaximumIsTheSmallestQuotientAndZeroCostsDoNotLimit) {
    world.Login({{31010201, 5}, {141000100, 7}});
    world.Gold(1000);
    // Gold allows 1000 / 300 = 3 and souls allow 5 / 2 = 2, both rounded down, so the smaller, 2,
    // wins.
    EXPECT_EQ(ComposeUtil::MaxComposeCount(Row(11)), 2u) << "1000 / 300 gold and 5 / 2 souls";
    EXPECT_TRUE(ComposeUtil::CheckComposeItemRestric(Row(11)));
    // Recipe 26 takes two of 141000100, so the 7 held give 7 / 2 = 3. A cost of zero has to be
    // left out of the minimum, as it can't be a divisor.
    EXPECT_EQ(ComposeUtil::MaxComposeCount(Row(26)), 3u) << "gold 0 and a material of count 0 set no limit";
    world.Gold(250);
    // 250 gold is below the 300 for a single compose, so the quotient is 0 whatever the souls
    // allow, and the recipe counts as not affordable.
    EXPECT_EQ(ComposeUtil::MaxComposeCount(Row(11)), 0u);
    EXPECT_FALSE(ComposeUtil::CheckComposeItemRestric(Row(11)));
}

TEST_F(Compose, EquipmentCostsCountOnlyUnwornUnworkedPieces) {
    world.Login({{5001, 9}}, {{101, 10}},
                {RecycleWorld::PieceRecord(3101, 1), RecycleWorld::PieceRecord(3101, 2, 1),
                 RecycleWorld::PieceRecord(3101, 3)});
    world.Gold(5000);
    // Three pieces of 3101 are held, but guid 2 has strengthening level 1 and is left out, so
    // guids 1 and 3 make 2.
    EXPECT_EQ(ComposeUtil::OwnedCost({Zel::Game::EGameResType::EQUIP, 3101, 2}), 2u);
    EXPECT_TRUE(ComposeUtil::CheckComposeItemRestric(Row(21)));
    // Recipe 21 takes two pieces of 3101, one 5001 and 500 gold: 2 / 2 = 1, 9 / 1 = 9 and 5000 /
    // 500 = 10, so the pieces set the limit of 1.
    EXPECT_EQ(ComposeUtil::MaxComposeCount(Row(21)), 1u);
}

TEST_F(Compose, TheRedPointNeedsARecipeOfferedAndAffordable) {
    // The reminder feed is asked by this name, and its answer must agree with the direct call both
    // when nothing is affordable and when something is.
    const char* name = Zel::UI::Reminder::ComposeUtil::CheckComposeRestric;
    world.Login({});
    world.Gold(0);
    EXPECT_FALSE(ComposeUtil::CheckComposeRestric());
    EXPECT_FALSE(Zel::UI::ReminderFeed::Get().Test(name));
    // One unit is short of the two that recipe 26 takes, so the red point here has to come from
    // another recipe.
    world.Login({{141000100, 1}});
    world.Gold(10);
    EXPECT_TRUE(ComposeUtil::CheckComposeRestric());
    EXPECT_TRUE(Zel::UI::ReminderFeed::Get().Test(name));
}

// An item cell's item form works out the stack's resource, kind, page and red point (a soul: enough held to
// combine); its compose form shows the entry's target under the compose id, with the entry's red point.
TEST_F(Compose, AnItemCellsItemAndComposeFormsWorkOutWhatTheyShow) {
    // The cell is built from its real layout, so the test also covers the widgets that the layout
    // binds to it.
    auto asset = GameBase::Language::Language::Load(Zel::UI::ItemBtnView::TEMPLATE_PATH);
    ASSERT_TRUE(asset.has_value());
    std::string error;
    Engine::SceneObject* built = Engine::UILayout::Build(
        std::string(asset->bytes.begin(), asset->bytes.end()), world.ui->Root(), "cell", &error);
    ASSERT_NE(built, nullptr) << error;
    auto* cell = built->GetComponent<Zel::UI::ItemBtnView>();
    ASSERT_NE(cell, nullptr);
    // Soul 31010201: combined from 30, page 2.
    for (const auto& [count, dot] : std::vector<std::pair<uint32_t, bool>>{{30, true}, {29, false}}) {
        auto stack = std::make_shared<Zel::Item::Model::ItemInfo>(31010201, count);
        cell->SetTempletValue(stack, false);
        ASSERT_TRUE(cell->resBigView);
        EXPECT_EQ(cell->resBigView->IsShowRedPoint(), dot) << count;
        EXPECT_EQ(cell->resBigView->GameResData(),
                  Zel::Game::GameResData(Zel::Game::EGameResType::ITEM, 31010201, count));
        // Pointer equality: the cell keeps the very stack object it was given, not a copy.
        EXPECT_EQ(cell->itemInfo, stack);
        EXPECT_EQ(cell->m_uiItemCfgId, 31010201u);
        EXPECT_EQ(cell->m_eItemType, Zel::Game::EItemType::HeroSoul);
        EXPECT_EQ(cell->m_tabIndex, 2u);
    }
    // Recipe 26 takes two of 141000100 and no gold.
    auto entry = ComposeData::GetComposeData(26);
    ASSERT_TRUE(entry && entry->targetGameRes);
    for (const auto& [held, dot] : std::vector<std::pair<uint32_t, bool>>{{2, true}, {1, false}}) {
        // The login comes before the cell is filled, so the red point is worked out against the
        // new holding: 2 of 2 shows it, 1 of 2 does not.
        world.Login({{141000100, held}});
        cell->SetComposeTempletValue(entry, false);
        EXPECT_EQ(cell->m_uiItemCfgId, 26u);
        EXPECT_EQ(cell->resBigView->GameResData(), *entry->targetGameRes);
        EXPECT_EQ(cell->resBigView->IsShowRedPoint(), dot) << held;
    }
}

TEST_F(Compose, TheViewOpensOnTheTabItIsGivenWithTheHighestRecipeSelected) {
    world.Login({{5001, 2}});
    // With this stock recipe 23 is affordable, while 26 lacks its two 141000100 and 21 lacks its
    // pieces and has 300 of 500 gold.
    world.Gold(300);
    auto* view = OpenOn(1);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->m_listToggle[1]->value());
    // 22 is locked by its limits; 24 and 25 cannot be read.
    EXPECT_EQ(Ids(view), (std::vector<uint32_t>{26, 23, 21}));
    // The list runs from the highest id down and its first entry is selected, even though this one
    // can't be afforded.
    EXPECT_EQ(view->m_uiSelectComposeID, 26u);
    EXPECT_TRUE(view->DetailShown());
    EXPECT_EQ(view->Cells().size(), 3u);
    EXPECT_EQ(world.Text(View, "core/m_spItemInfoWin/m_lbNeedGoldCount"), "0");
    // The tab red points: the equipment tab has an affordable recipe (23), the hero tab none.
    EXPECT_TRUE(world.In(View, "core/tabs/tab1/tip")->activeSelf());
    EXPECT_FALSE(world.In(View, "core/tabs/tab0/tip")->activeSelf());
    // The red points, the detail panel and the cell template are the layout's own widgets.
    ASSERT_EQ(view->m_listTipIcon.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(
            view->m_listTipIcon[i].get(),
            world.In(View, "core/tabs/tab" + std::to_string(i) + "/tip")->GetComponent<Engine::UISprite>())
            << i;
    EXPECT_EQ(view->m_spItemInfoWin.get(),
              world.In(View, "core/m_spItemInfoWin")->GetComponent<Engine::UISprite>());
    ASSERT_TRUE(view->m_T_ItemBtn);
    EXPECT_EQ(view->m_T_ItemBtn->gameObject(), world.In(View, "core/m_T_ItemBtn"));
    EXPECT_FALSE(view->m_T_ItemBtn->gameObject()->activeSelf());
}

TEST_F(Compose, CostRowsShowOwnedAgainstNeededInRedWhenShort) {
    world.Login({{5001, 1}}, {}, {RecycleWorld::PieceRecord(3101, 1)});
    world.Gold(250);
    auto* view = OpenOn(1);
    // In compose form a cell's m_uiItemCfgId is the recipe id, not the id of the target item, so
    // that is what the search compares. A cell without the component is passed over.
    for (auto* cell : view->Cells())
        if (auto* btn = cell->GetComponent<Zel::UI::ItemBtnView>(); btn && btn->m_uiItemCfgId == 21) {
            ASSERT_TRUE(btn->composeResData);
            EXPECT_EQ(btn->composeResData->composeID, 21u) << "the cell holds the entry it shows";
            view->ClickItemBtn(btn);
        }
    world.Step();
    ASSERT_EQ(view->m_uiSelectComposeID, 21u);
    // Looks below the named node as well, so a path may name either the label itself or a parent
    // of it.
    auto label = [&](const std::string& path) {
        return world.In(View, "core/m_spItemInfoWin/" + path)->GetComponentInChildren<Engine::UILabel>();
    };
    EXPECT_EQ(label("costs/cost0/m_countLabel")->text(), "1/2");
    // The red channel alone tells the two colours apart: 1.0 for a cost that falls short, 0.0 for
    // one that is met.
    EXPECT_EQ(label("costs/cost0/m_countLabel")->color().r, 1.0f);
    EXPECT_EQ(label("costs/cost1/m_countLabel")->text(), "1/1");
    EXPECT_EQ(label("costs/cost1/m_countLabel")->color().r, 0.0f);
    // Recipe 21 has two material costs, so the third row must be hidden; gold has its own label.
    EXPECT_FALSE(world.In(View, "core/m_spItemInfoWin/costs/cost2")->activeSelf());
    EXPECT_EQ(label("m_lbNeedGoldCount")->text(), "500");
    EXPECT_EQ(label("m_lbNeedGoldCount")->color().r, 1.0f) << "250 of 500 gold";
}

TEST_F(Compose, ALongTabKeepsThirtyFiveCellsFiveToARow) {
    world.Login({});
    auto* view = OpenOn(2);
    ASSERT_EQ(view->currPageItemListTemp.size(), 80u);
    // The cells are capped at 35, seven rows of five, while the 80 recipes need 80 / 5 = 16 rows,
    // the number that appears negated in minIndex.
    EXPECT_EQ(view->Cells().size(), 35u);
    ASSERT_TRUE(view->itemWrap);
    EXPECT_EQ(view->itemWrap->minIndex, -16);
    EXPECT_EQ(view->itemWrap->countInEachRow, 5u);
    EXPECT_EQ(view->m_uiSelectComposeID, 179u);
}

TEST_F(Compose, ComposingAsksTheNumberAndSendsIt) {
    world.Login({{5001, 1}});
    // Recipe 21 needs 500 gold and two pieces of 3101, so pressing compose must give the flying
    // word and leave the number picker closed.
    world.Gold(100);
    auto* view = OpenOn(1);
    for (auto* cell : view->Cells())
        if (auto* btn = cell->GetComponent<Zel::UI::ItemBtnView>(); btn && btn->m_uiItemCfgId == 21)
            view->ClickItemBtn(btn);
    world.Press(View, "core/m_spItemInfoWin/btnCompose");
    EXPECT_FALSE(world.Open(Picker));
    EXPECT_EQ(world.FlyTexts(),
              std::vector<std::string>{RecycleWorld::Word(ComposeBagView::WordNothingToCompose)});

    // Recipe 23 now has its gold and its one 5001, so the same button opens the picker instead.
    world.Gold(700);
    for (auto* cell : view->Cells())
        if (auto* btn = cell->GetComponent<Zel::UI::ItemBtnView>(); btn && btn->m_uiItemCfgId == 23)
            view->ClickItemBtn(btn);
    world.Press(View, "core/m_spItemInfoWin/btnCompose");
    auto* picker = world.ui->Get<Zel::Item::View::ItemMultiUseView>(Picker);
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->selectNum->maxLimit, 1) << "one ore for one compose";
    picker->ClickUseMulti();
    world.Step();
    // Requests are recorded, not sent, so the test reads back what the picker's confirmation
    // produced: the recipe id and the chosen number.
    auto sent = world.Sent<P::CLIENT2LOBBY_SynSource_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->synid(), 23u);
    EXPECT_EQ(sent[0]->synnum(), 1u);
    // The mask is still up because no answer has been delivered.
    EXPECT_TRUE(world.Masked());
}

TEST_F(Compose, ASuccessShowsTheRewardsAndRebuildsARefusalChangesNothing) {
    world.Login({{5001, 3}});
    world.Gold(1000);
    auto* view = OpenOn(1);
    for (auto* cell : view->Cells())
        if (auto* btn = cell->GetComponent<Zel::UI::ItemBtnView>(); btn && btn->m_uiItemCfgId == 23)
            view->ClickItemBtn(btn);
    // Recipe 23 is chosen on purpose instead of the default 26: a rebuild selects the first entry
    // again, so the selected id shows whether one took place.
    ASSERT_EQ(view->m_uiSelectComposeID, 23u);

    P::LOBBY2CLIENT_SynSource_Ret refused;
    refused.set_ret(13921026);
    // No request is made in this test, so the mask is raised by hand to show that the answer takes
    // it down, even a refusal.
    Zel::UI::Alert::ShowMaskView();
    world.Deliver(P::LOBBY2CLIENT_SYNSOURCE_RET, refused);
    world.Step();
    EXPECT_FALSE(world.Masked());
    EXPECT_FALSE(world.Open(Zel::GetAward::View::GetAwardView::PrefabPath));
    EXPECT_EQ(view->m_uiSelectComposeID, 23u) << "no refresh";

    P::LOBBY2CLIENT_SynSource_Ret done;
    // A ret of 0 means success; the refusal above carries another value.
    done.set_ret(0);
    done.set_synid(23);
    done.set_synnum(1);
    P::ClientSource* s = done.add_sources();
    s->set_sourcetype(4);
    s->set_sourceid(3003);
    s->set_sourcenum(2);
    world.Deliver(P::LOBBY2CLIENT_SYNSOURCE_RET, done);
    world.Step();
    EXPECT_TRUE(world.Open(Zel::GetAward::View::GetAwardView::PrefabPath));
    EXPECT_EQ(view->m_uiSelectComposeID, 26u) << "the page is rebuilt and its first recipe selected";
}

// The hero-show panel's reward cell holds the tip of its reward's kind while pressed, through the handlers
// its layout binds; the panel's close control hides the panel.
TEST_F(Compose, TheShowPanelsCellHoldsTheTipOfItsKindWhilePressed) {
    world.Login({{5001, 2}});
    auto* view = OpenOn(0);
    ASSERT_TRUE(view);
    Engine::SceneObject* cell = world.In(View, "m_heroPanel/m_hero_Template");
    auto* reward = cell->GetComponent<Zel::Item::View::ItemTemplate>();
    ASSERT_TRUE(reward);
    using Zel::Tips::View::TipsView;
    struct Case {
        Zel::Game::EGameResType kind;
        uint32_t id;
        bool newHero;
        Zel::Game::ETipsType tip;
    };
    for (const Case& c :
         {Case{Zel::Game::EGameResType::ITEM, 5001, false, Zel::Game::ETipsType::Item},
          Case{Zel::Game::EGameResType::HERO, 101, true, Zel::Game::ETipsType::Hero},
          Case{Zel::Game::EGameResType::EQUIP, 3001, false, Zel::Game::ETipsType::EquipNew}}) {
        SCOPED_TRACE(c.id);
        reward->SetData(c.kind, c.id, 1, c.newHero);
        // Press and release are invoked as the button's own events, so the handlers bound by the
        // layout run. The data must be set beforehand, since the kind decides which tip opens.
        cell->GetComponent<Engine::UIButton>()->onPress.Invoke();
        // The tip is looked up before any step, so the press itself must have opened it; its
        // closing is checked after a step.
        auto* tips = world.ui->Get<TipsView>(TipsView::m_strPrefabPath);
        ASSERT_TRUE(tips);
        EXPECT_EQ(tips->m_eType, c.tip);
        world.Step();
        cell->GetComponent<Engine::UIButton>()->onRelease.Invoke();
        world.Step();
        EXPECT_FALSE(world.ui->IsOpening(TipsView::m_strPrefabPath));
    }
    Engine::SceneObject* panel = world.In(View, "m_heroPanel");
    ASSERT_TRUE(view->m_heroPanel) << "the show panel is a panel of its own";
    EXPECT_EQ(view->m_heroPanel->gameObject(), panel);
    // Shown by hand, so that the later check proves the close control hid the panel.
    panel->SetActive(true);
    world.In(View, "m_heroPanel/btnClose")->GetComponent<Engine::UIButton>()->onClick.Invoke();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
