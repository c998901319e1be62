// The growth pop-ups of the hero screens against the dev server's growth answers: the combine pop-up's walk
// down a recipe and back and its combine, the awakening preview, the wings activation, the wings window's
// panels and the deification success pop-up.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/ui/UIGrid.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "features/HeroScreenSeams.h"
#include "features/ItemLinks.h"
#include "game/EPropertyType.h"
#include "game/GameData.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/WingsData.h"
#include "heroscreens/view/HeroAwakeCompoundView.h"
#include "heroscreens/view/HeroAwakeResPreviewView.h"
#include "heroscreens/view/HeroAwakeResView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroView.h"
#include "heroscreens/view/HeroViewAwake.h"
#include "heroscreens/view/HeroViewHuaShen.h"
#include "heroscreens/view/HeroViewWings.h"
#include "heroscreens/view/HeroWingPreviewView.h"
#include "heroscreens/view/HeroWingUpView.h"
#include "heroscreens/view/HeroWingsView.h"
#include "heroscreens/view/HuaShenSuccessView.h"
#include "heroscreens/view/WingsActivateView.h"
#include "tests/heroscreens/view/HeroScreenWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace {

using HeroScreenTest::HeroScreenWorld;
using namespace Zel::Hero::View;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;
namespace P = Zel::Protocol;

// Item ids shared by the server's growth table below and the recipes the tests write themselves;
// the numbers in both places have to agree.
constexpr uint32_t kWake1 = 140001, kWake2 = 140002, kWakeFixed = 140003, kPiece = 140010, kFeather = 150001,
                   kCloth = 160010, kHuaShenItem = 5001;

// Members are initialised in order, so saved copies the global settings after the world is made
// and before a test body changes them. TearDown writes that copy back.
struct PopUps : ::testing::Test {
    HeroScreenWorld w;
    Zel::Game::GameData saved = Zel::Game::GameData::GetGameData();

    void SetUp() override {
        // Each cost entry reads as kind, id and count: [2, 140010, 3] is three of kPiece and [1,
        // 103, 50] is fifty of resource 103. The wings rows drive the level-up test: the first
        // fills its luckyMax of 1 with one attempt at rate 1, while the second gains 5 of 10 per
        // attempt and so needs two.
        w.growth.Configure(nlohmann::json::parse(R"({"heroGrowth": {
            "awake": {"101": [{"items": [140001, 140002], "cost": [[1, 103, 300]]}]},
            "recipes": {"140002": {"cost": [[1, 103, 50], [2, 140010, 3]]}},
            "wings": [{"cost": [[2, 150001, 1]], "luckyMax": 1, "rate": 1},
                      {"cost": [[2, 150001, 2]], "luckyMax": 10, "rate": 5},
                      {"cost": [[2, 150001, 2]], "luckyMax": 10, "rate": 5}],
            "deification": [{"cost": [[1, 103, 1000], [2, 5001, 3]], "star": 6}]}})"));
        Zel::Features::LinkHeroScreens();
    }
    void TearDown() override {
        // GetGameData hands out a reference to the shared settings, so this assignment undoes what
        // a test wrote there, such as heroWingMode or wingsNeedResList.
        Zel::Game::GameData::GetGameData() = saved;
        // Back to the client's start-up wiring, whatever the test changed.
        HeroScreenLinks::ResetAll();
        Zel::Features::LinkHeroScreens();
        Zel::Features::LinkItems();
    }
    // Gold and items vary by test, but heroes 101 and 102 are the same throughout. Tests work on
    // one and use the other to prove that a foreign event is ignored.
    void Own(uint32_t gold, std::vector<std::pair<uint32_t, uint32_t>> items) {
        w.Own(gold, items, {{101, 30, 5}, {102, 10, 4}}, {101, 102});
    }
    std::shared_ptr<Zel::Hero::Model::HeroInfo> Hero(uint32_t id) const {
        return w.world.heroes->GetHero(id);
    }
    template <class T>
    T* Get(const char* path) const {
        return w.world.ui->Get<T>(path);
    }
    // Counts the frames the server received under one command id, without decoding them. The tests
    // use it to show that a refused click sent nothing.
    size_t Sent(uint32_t cmd) const {
        size_t n = 0;
        for (const auto& f : w.server.Frames()) n += f.id == cmd;
        return n;
    }
    // Sets the count, it does not add to it, and does so on both sides: the server's account
    // first, then the client's bag. If just one side changed, the client's own check and the
    // server's charge would disagree.
    void Give(uint32_t item, uint32_t count) {
        {
            // The inner block releases the lock before the client's bag is changed and the world
            // is stepped.
            std::lock_guard<std::mutex> guard(w.lock);
            w.account.character.items[item] = count;
        }
        if (auto* proxy = Zel::Item::Model::ItemProxy::Instance())
            proxy->InitAllItems({Zel::Item::Model::ItemInfo(item, count)});
        w.world.Step();
    }
    std::string Label(const char* view, const std::string& path) const { return w.Text(view, path); }
};

// Lists the materials a player can see, in display order. Null and inactive icons are skipped, so
// icons left over from a longer recipe do not count.
std::vector<uint32_t> ShownMaterials(const HeroAwakeCompoundView& view) {
    std::vector<uint32_t> ids;
    for (const auto& icon : view.Materials())
        if (icon && icon->gameObject()->activeSelf())
            ids.push_back(icon->GameResData().subId);
    return ids;
}

TEST_F(PopUps, TheCombinePopUpWalksDownARecipeAndCutsThePathBack) {
    Own(1000, {{kWake1, 1}});
    // 140002: five materials (four shown, no connector); 140010: three; 140001: one; 140003 has no recipe.
    const std::map<uint32_t, std::vector<GameResData>> recipes = {
        {kWake2,
         {{EGameResType::RES, 103, 50},
          {EGameResType::ITEM, kPiece, 3},
          {EGameResType::ITEM, kWake1, 1},
          {EGameResType::ITEM, kWakeFixed, 1},
          {EGameResType::ITEM, kFeather, 1},
          {EGameResType::ITEM, kCloth, 1}}},
        {kPiece,
         {{EGameResType::RES, 103, 10},
          {EGameResType::ITEM, kWake1, 2},
          {EGameResType::ITEM, kWakeFixed, 1},
          {EGameResType::ITEM, kFeather, 1}}},
        {kWake1, {{EGameResType::RES, 103, 5}, {EGameResType::ITEM, kWakeFixed, 1}}},
        {kWakeFixed, {}},
    };
    // Replaces the recipe lookup for this test. An id missing from the map gives nullopt, while
    // kWakeFixed is present with an empty list; the pop-up is expected to treat that empty list as
    // having no recipe. The map is captured by reference, so the lookup may be used only while
    // this test body runs.
    HeroScreenLinks::itemRecipe = [&](uint32_t id) -> std::optional<std::vector<GameResData>> {
        auto it = recipes.find(id);
        return it == recipes.end() ? std::nullopt : std::optional(it->second);
    };
    auto* view = w.world.ui->Open<HeroAwakeCompoundView>(HeroAwakeCompoundView::PrefabPath);
    ASSERT_NE(view, nullptr);
    view->Init({EGameResType::ITEM, kWake2, 1});
    w.world.Step();
    // The gold entry is not a material; it goes to the cost label checked below. Of the five items
    // left, the fifth, kCloth, is not shown.
    EXPECT_EQ(ShownMaterials(*view), (std::vector<uint32_t>{kPiece, kWake1, kWakeFixed, kFeather}));
    EXPECT_FALSE(view->resCountLine3->activeSelf());
    EXPECT_FALSE(view->resCountLine4->activeSelf());
    EXPECT_EQ(Label(HeroAwakeCompoundView::PrefabPath, "core/costCount"), "50");
    EXPECT_FALSE(view->Materials()[1]->IsGray());  // 140001 is owned
    // No kPiece was given to the account, so its icon is grey although it can itself be combined.
    EXPECT_TRUE(view->Materials()[0]->IsGray());

    view->ClickNeedRes(view->Materials()[0].get());  // 140010: three materials
    // A click on a material with a recipe appends it to the path and makes it the new target.
    EXPECT_EQ(view->PathIds(), (std::vector<uint32_t>{kWake2, kPiece}));
    EXPECT_EQ(ShownMaterials(*view), (std::vector<uint32_t>{kWake1, kWakeFixed, kFeather}));
    EXPECT_TRUE(view->resCountLine3->activeSelf());
    EXPECT_FLOAT_EQ(view->needResGrid->cellWidth, 100.0f);
    // Materials()[0] is read again for each click because the list is redrawn: the same index was
    // kPiece a moment ago and is kWake1 now.
    view->ClickNeedRes(view->Materials()[0].get());  // 140001
    EXPECT_EQ(view->PathIds(), (std::vector<uint32_t>{kWake2, kPiece, kWake1}));
    view->ClickNeedRes(view->Materials()[0].get());  // 140003: no recipe, its ways of getting it
    // The path stays at three entries, because an item with nothing to combine opens the tips and
    // does not become a target.
    EXPECT_EQ(view->PathIds().size(), 3u);
    ASSERT_FALSE(w.tips.empty());
    EXPECT_EQ(w.tips.back().first.subId, kWakeFixed);
    EXPECT_EQ(w.tips.back().second, Zel::Game::ResTipsType::Normal);
    ASSERT_EQ(view->PathRows().size(), 3u);
    // The first row starts the path, so nothing leads to it and its arrow is hidden; later rows
    // show one.
    EXPECT_FALSE(view->PathRows()[0]->arrow->activeSelf());
    EXPECT_TRUE(view->PathRows()[2]->arrow->activeSelf());

    // The first entry: back to one entry and the first item's recipe.
    view->Refresh(view->PathRows()[0]->resView.get());
    // Going back to the first row drops the two entries after it, so the path shrinks from three
    // to one.
    EXPECT_EQ(view->PathIds(), (std::vector<uint32_t>{kWake2}));
    EXPECT_EQ(view->TargetResData().subId, kWake2);
    EXPECT_EQ(ShownMaterials(*view), (std::vector<uint32_t>{kPiece, kWake1, kWakeFixed, kFeather}));
    // The third connector was on for the three-material recipe and has to go off again here, which
    // proves that the redraw resets it and does not merely switch it on.
    EXPECT_FALSE(view->resCountLine3->activeSelf());
}

TEST_F(PopUps, TheItemPopUpOpensTheCombineWhichMakesOneAndRedrawsFromTheBag) {
    // Exactly enough for one combine: three pieces for a recipe of three, and gold well above its
    // cost of 50. After it no piece is left, which the grey icon below depends on.
    Own(1000, {{kWake1, 1}, {kPiece, 3}});
    auto* item = w.world.ui->Open<HeroAwakeResView>(HeroAwakeResView::PrefabPath);
    ASSERT_NE(item, nullptr);
    item->Init({EGameResType::ITEM, kWake2, 1}, EHeroAwakeSlotType::CanCompound, 101);
    // The combine pop-up takes its target from the item pop-up; this test never calls Init on it.
    item->ClickCompoundHandler();
    w.world.Step();
    auto* view = Get<HeroAwakeCompoundView>(HeroAwakeCompoundView::PrefabPath);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->TargetResData().subId, kWake2);
    ASSERT_EQ(ShownMaterials(*view), (std::vector<uint32_t>{kPiece}));  // the table's recipe: 3 pieces
    EXPECT_FALSE(view->Materials()[0]->IsGray());
    view->ClickCompundHandler();
    // The bag changes when the server's answer arrives, so the test steps until it does. The item
    // info may still be null before that, hence the check before reading the count.
    ASSERT_TRUE(w.StepUntil([&] {
        const auto have = Zel::Item::Model::ItemProxy::Instance()->GetItemInfo(kWake2);
        return have && have->m_uiCount == 1;
    }));
    // The pieces are gone: the material shows grey, the pop-up is still open on the same item.
    ASSERT_TRUE(w.StepUntil([&] { return view->Materials()[0]->IsGray(); }));
    EXPECT_EQ(view->TargetResData().subId, kWake2);
    // One click must give one request, for one kWake2.
    const auto sent = w.Requests<P::CLIENT2LOBBY_SynWakeEquip_Req>(P::CLIENT2LOBBY_SYN_WAKEEQUIP_REQ);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].itemid(), kWake2);
    EXPECT_EQ(sent[0].itemnum(), 1u);
    EXPECT_EQ(sent[0].operate(), 1u);
}

TEST_F(PopUps, TheItemAndMarkedItemsPopUpsNameTheItemAndCloseThroughTheirCloseAnimation) {
    Own(1000, {{kWake1, 1}});
    auto* item = w.world.ui->Open<HeroAwakeResView>(HeroAwakeResView::PrefabPath);
    ASSERT_NE(item, nullptr);
    item->Init({EGameResType::ITEM, kWake1, 1}, EHeroAwakeSlotType::HaveItem, 101);
    ASSERT_TRUE(item->itemMarkName);
    const GameResData shown{EGameResType::ITEM, kWake1, 1};
    EXPECT_EQ(item->itemMarkName->text(), Zel::UI::GameResUtil::GetGameResName(shown));
    EXPECT_EQ(item->itemMarkName->color(), Zel::UI::GameResUtil::GetGameResColor(shown));
    // The item's attributes at level 0 (the table gives it 100 of type 4).
    Zel::Game::PropertyData add, percent;
    // The expected text is built by the same formatter from 100 HpMax and an empty percent set, so
    // the test holds whatever the wording is.
    add.SetProperty(Zel::Game::EPropertyType::HpMax, 100);
    ASSERT_TRUE(item->property);
    EXPECT_EQ(item->property->text(), Zel::UI::UIUtil::GetPropertyDataDescribe(&add, &percent));
    EXPECT_FALSE(item->property->text().empty());

    // Set before the list is opened, because the list fills itself from this link. One id gives
    // one row.
    HeroScreenLinks::markedItems = [] { return std::vector<uint32_t>{kWake1}; };
    auto* list = w.world.ui->Open<HeroAwakeSelectItemView>(HeroAwakeSelectItemView::PrefabPath);
    ASSERT_NE(list, nullptr);
    w.world.Step(2);
    ASSERT_EQ(list->RowCount(), 1u);
    // Reaches the icon through the grid's first row and its resRoot, the way the pop-up nests it.
    auto* icon = list->grid->gameObject()
                     ->children()[0]
                     ->Find("resRoot")
                     ->GetComponentInChildren<Zel::UI::GameResBigView>();
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isShowTip);

    // Each stays open while its close plays, then is gone.
    struct Case {
        const char* path;
        std::function<void()> close;
    };
    // The item pop-up is closed first and the list after it. Each lambda holds a raw pointer that
    // is used once, while its pop-up is still open.
    for (const Case& c : {Case{HeroAwakeResView::PrefabPath, [item] { item->CloseHandler(); }},
                          Case{HeroAwakeSelectItemView::PrefabPath, [list] { list->CloseHandler(); }}}) {
        SCOPED_TRACE(c.path);
        c.close();
        w.world.Step();
        // One step after the close the pop-up must still exist. Removing it at once would fail
        // here, and never removing it would fail on the next line.
        EXPECT_NE(w.world.ui->Get(c.path), nullptr);
        ASSERT_TRUE(w.StepUntil([&] { return w.world.ui->Get(c.path) == nullptr; }));
    }
}

TEST_F(PopUps, TheAwakeningPreviewListsTheLevelsLeftAndItsItemsOpenTheItemPopUp) {
    Own(1000, {{kWake1, 1}});
    auto* view = w.world.ui->Open<HeroAwakeResPreviewView>(HeroAwakeResPreviewView::PrefabPath);
    ASSERT_NE(view, nullptr);
    view->Init(Hero(101));  // two item levels: at level 0 only level 1 is left
    ASSERT_EQ(view->Rows().size(), 1u);
    EXPECT_EQ(Label(HeroAwakeResPreviewView::PrefabPath, "core/title"),
              HeroScreenWorld::Word(HeroAwakeResPreviewView::WordTitle));
    HeroAwakeResPreviewTemplate* row = view->Rows()[0].get();
    // The row describes awakening level 1, the level still to be reached, not the hero's current
    // level 0.
    EXPECT_EQ(row->awakeStar->text(), HeroViewAwake::GetAwakeStarDesc(1));
    ASSERT_EQ(row->IconCount(), 1u);
    auto* icon = row->grid->gameObject()->children()[0]->GetComponent<Zel::UI::GameResBigView>();
    ASSERT_NE(icon, nullptr);
    EXPECT_FALSE(icon->IsGray());
    // Calls the icon's click action directly, as a click on it would.
    icon->onClickAction1(icon);
    w.world.Step();
    auto* item = Get<HeroAwakeResView>(HeroAwakeResView::PrefabPath);
    ASSERT_NE(item, nullptr);
    // Opened from the preview the item belongs to no hero: equipHeroID is 0, the way-to-get button
    // shows and the equip button stays hidden.
    EXPECT_EQ(item->equipHeroID, 0u);
    EXPECT_TRUE(item->getWayBtn->activeSelf());
    EXPECT_FALSE(item->outFitBtn->activeSelf());
    // At the last level nothing is left to preview.
    Hero(101)->awakeLevel = 1;
    // Init runs a second time on the open pop-up, so it must also clear the row from the first
    // call.
    view->Init(Hero(101));
    EXPECT_TRUE(view->Rows().empty());
}

TEST_F(PopUps, ActivationInModeOneChargesTheCostThenShowsTheWingsTab) {
    // The mode and the price are global settings, set before the screens open; TearDown restores
    // them.
    Zel::Game::GameData::GetGameData().heroWingMode = 1;
    Zel::Game::GameData::GetGameData().wingsNeedResList = {{EGameResType::ITEM, kFeather, 1}};
    Own(1000, {});
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 20);  // the wings tab opens at 20
    auto* detail = HeroDetailView::Open();
    ASSERT_NE(detail, nullptr);
    detail->CurrentHeroInfo(Hero(101));
    w.world.Step(2);
    // The tab has to be visible before it is toggled, which is why the player's level was raised
    // to 20 above.
    ASSERT_TRUE(detail->toggleList[6]->gameObject()->activeSelf());
    detail->toggleList[6]->Set(true, true);  // the wings tab of a hero without wings
    w.world.Step();
    auto* pop = Get<WingsActivateView>(WingsActivateView::PrefabPath);
    ASSERT_NE(pop, nullptr);
    // Without wings the toggle opens the activation pop-up and the selection must not land on tab
    // 6. It gets there after the activation succeeds, as checked at the end.
    EXPECT_NE(detail->CurrentSelectedIndex(), 6);
    EXPECT_TRUE(pop->resView->IsGray());
    // The client checks the price itself: with no feather it shows the Lack tip, and the count
    // after Settle proves that no request went out.
    pop->ActivateWings();  // no feather
    ASSERT_FALSE(w.tips.empty());
    EXPECT_EQ(w.tips.back().second, Zel::Game::ResTipsType::Lack);
    w.Settle();
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ), 0u);
    // Another hero's first wings leave this pop-up open.
    w.world.heroes->setWingsLevelHandler.Invoke(102, 0, 1, nullptr);
    // The event names hero 102, while the pop-up was opened for 101, so it has to compare the hero
    // before closing.
    EXPECT_NE(Get<WingsActivateView>(WingsActivateView::PrefabPath), nullptr);

    // The feather is given to server and client alike, so the client's check passes and the server
    // can charge it.
    Give(kFeather, 1);
    pop->ActivateWings();
    // The order of the waits follows the flow: the answer raises the level, the pop-up closes,
    // then the tab behind it is selected.
    ASSERT_TRUE(w.StepUntil([&] { return Hero(101)->WingLv() == 1; }));
    ASSERT_TRUE(w.StepUntil([&] { return !Get<WingsActivateView>(WingsActivateView::PrefabPath); }));
    EXPECT_EQ(detail->CurrentSelectedIndex(), 6);
    // One request in total for two clicks, since the first was refused before sending.
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ), 1u);
}

// With no price in the settings the request still goes: the server decides.
TEST_F(PopUps, ActivationWithoutACostListStillSendsTheRequest) {
    // Mode 1 again, but with an empty price list, so the client has nothing to compare with the
    // bag. An empty list must mean "nothing lacking", not "cannot pay".
    Zel::Game::GameData::GetGameData().heroWingMode = 1;
    Zel::Game::GameData::GetGameData().wingsNeedResList.clear();
    Own(1000, {{kFeather, 5}});
    // No callback is passed, so sending the request must not depend on one.
    auto* pop = WingsActivateView::Open(Hero(101), 0, nullptr);
    ASSERT_NE(pop, nullptr);
    pop->ActivateWings();
    w.Settle();
    // Settle gives the request time to reach the server before the frames are counted.
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ), 1u);
    EXPECT_TRUE(w.tips.empty()) << "nothing is lacking";
}

TEST_F(PopUps, ThePreviewOpensOnTheNextRowAndPagesRoundBothEnds) {
    Own(1000, {});
    // A lambda called on the spot opens the hero screen and returns its wings tab. OpenContent(6)
    // shows the tab directly instead of going through the toggle, and the cast gives null if
    // another view sits at that index.
    auto* tab = [&] {
        auto* detail = HeroDetailView::Open();
        detail->CurrentHeroInfo(Hero(101));
        w.world.Step(2);
        detail->OpenContent(6);
        w.world.Step();
        return dynamic_cast<HeroViewWings*>(detail->Content(6));
    }();
    ASSERT_NE(tab, nullptr);
    tab->ClickPreview();
    w.world.Step(2);
    auto* window = Get<HeroWingsView>(HeroWingsView::PrefabPath);
    ASSERT_NE(window, nullptr);
    // The window finds its panel through its content field. The same window can hold the level-up
    // panel instead, as the next test does.
    auto* preview = window->content->GetComponent<HeroWingPreviewView>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(window->content.get(), preview) << "the window's panel is the layout's preview";
    ASSERT_TRUE(window->bg);
    EXPECT_EQ(window->bg->gameObject(), window->gameObject()->Find("bg"));
    // Mode 0, wings level 0 of three rows: the row of level 1 first, its name shown.
    ASSERT_NE(preview->Wd(), nullptr);
    // The rows 900, 901 and 902 stand for wings levels 0, 1 and 2. The hero is at 0, so the
    // preview starts on 901, the row after its own.
    EXPECT_EQ(preview->Wd()->id, 901u);
    EXPECT_EQ(preview->currWingsLv, 1);
    EXPECT_TRUE(preview->wingsName->gameObject()->activeSelf());
    // The name is wrapped in a colour tag made from the row's quality, here 2, and closed by [-].
    EXPECT_EQ(preview->wingsName->text(), "[" + Zel::UI::GameUtil::GetColorStringByQuality(2) + "]" +
                                              HeroScreenWorld::Word(10100721) + " Lv.1[-]");
    preview->RightChangeWingsHandler();
    EXPECT_EQ(preview->Wd()->id, 902u);
    preview->RightChangeWingsHandler();  // past the last row: the first, whose name is hidden (level 0)
    EXPECT_EQ(preview->Wd()->id, 900u);
    EXPECT_FALSE(preview->wingsName->gameObject()->activeSelf());
    preview->LeftChangeWingsHandler();
    // Left from the first row wraps to the last, so from 900 the preview lands on 902.
    EXPECT_EQ(preview->Wd()->id, 902u);
    EXPECT_TRUE(preview->effect->activeSelf());
}

// The level-up panel in the wings window instead of the preview.
constexpr const char* kUpWindow = R"(<layout>
  <object name="wings_view" layer="UI">
    <UIPanel depth="20"/>
    <HeroWingsView/>
    <object name="core">
      <object name="title"><UILabel text=""/></object>
      <object name="content">
        <HeroWingUpView/>
        <object name="modelContainer"/>
        <object name="curr"><object name="currWingName"><UILabel text=""/></object><object name="currProperty"><UILabel text=""/></object></object>
        <object name="next"><object name="nextWingName"><UILabel text=""/></object><object name="nextProperty"><UILabel text=""/></object></object>
        <object name="bottom">
          <object name="slider"><UIProgressBar value="0"/></object>
          <object name="sliderLabel"><UILabel text=""/></object>
          <object name="needResIcon"/>
          <object name="needResCount"><UILabel text=""/></object>
          <object name="needTotalResCount"><UILabel text="" color="ffcc00"/></object>
        </object>
        <object name="auto" active="false"><object name="autoSlider"><UIProgressBar value="0"/></object></object>
        <object name="arrows"><object name="arrow0" active="false"/><object name="arrow1" active="false"/></object>
      </object>
    </object>
  </object>
</layout>)";

TEST_F(PopUps, TheLevelUpPanelUpgradesAndItsAutoModeStopsWhenTheFeathersRunOut) {
    // The replacement layout has to be in place before Open, which loads the prefab by this path.
    w.world.overrides->Put("ui/hero/wings_view", kUpWindow, ".xml");
    Own(1000, {{kFeather, 4}});
    auto* window = w.world.ui->Open<HeroWingsView>(HeroWingsView::PrefabPath);
    ASSERT_NE(window, nullptr);
    // The hero is set on the window, which hands it on to the panel in its content.
    window->CurrentHeroInfo(Hero(101));
    auto* panel = window->content->GetComponent<HeroWingUpView>();
    ASSERT_NE(panel, nullptr);
    // Level 0 shows the first row as the current one and the second as the next.
    ASSERT_NE(panel->Wd(), nullptr);
    EXPECT_EQ(panel->Wd()->id, 900u);
    // The two names differ: each row's level, in its quality's colour.
    EXPECT_EQ(panel->currWingName->text(), "[" + Zel::UI::GameUtil::GetColorStringByQuality(1) + "]" +
                                               HeroScreenWorld::Word(10100721) + " Lv.0[-]");
    EXPECT_EQ(panel->nextWingName->text(), "[" + Zel::UI::GameUtil::GetColorStringByQuality(2) + "]" +
                                               HeroScreenWorld::Word(10100721) + " Lv.1[-]");
    // The total is what the bag holds, 4 feathers; the other label is the price of one attempt, 2.
    EXPECT_EQ(panel->needTotalResCount->text(), "4");
    EXPECT_EQ(panel->needResCount->text(), "2");

    // One upgrade: owned 4 against a cost of 2 (the first row's cost) is enough.
    panel->UpgradeWings();
    // The server's first row charges one feather and fills at once, so a single attempt reaches
    // level 1 and leaves 3 of the 4.
    ASSERT_TRUE(w.StepUntil([&] { return Hero(101)->WingLv() == 1; }));
    // Hands the changed hero to the window again, so the panel redraws for level 1 before auto
    // mode starts.
    window->CurrentHeroInfo(Hero(101));
    EXPECT_EQ(panel->Wd()->id, 900u);  // level 1 still shows the first row
    panel->AutoUpgradeWings();
    // Three feathers cover the price of 2, so auto mode may start.
    ASSERT_TRUE(panel->IsAuto());
    EXPECT_TRUE(panel->autoGroup->activeSelf());
    bool filled = false;
    ASSERT_TRUE(w.StepAnswered<P::CLIENT2LOBBY_HeroUpWings_Req>(P::LOBBY2CLIENT_HEROUPWINGS_RET, [&] {
        // The bar is sampled on every check and the result is kept, because the bar may be empty
        // again by the time the rate changes.
        filled = filled || panel->AutoSliderValue() > 0.5f;
        // The server's second row gives 5 per attempt, so a rate of 5 means exactly one automatic
        // attempt was answered.
        return Hero(101)->WingRate() == 5;
    }));
    EXPECT_TRUE(filled) << "the interval bar fills before an attempt";
    // That attempt cost 2 of the 3 feathers. The one left is below the price, so auto mode must
    // end by itself, without another request.
    ASSERT_TRUE(w.StepAnswered<P::CLIENT2LOBBY_HeroUpWings_Req>(P::LOBBY2CLIENT_HEROUPWINGS_RET,
                                                                [&] { return !panel->IsAuto(); }));
    w.Settle();
    // 4 feathers: 1 for level 1 (server), then the panel's cost of 2 once; 1 left is short.
    EXPECT_EQ(Sent(P::CLIENT2LOBBY_HEROUPWINGS_REQ), 2u);
    EXPECT_FALSE(panel->autoGroup->activeSelf());
    // The bar moves gradually towards 5 of 10, so the test waits until it is nearly at 0.5 before
    // checking that it stays there.
    ASSERT_TRUE(w.StepUntil([&] { return panel->SliderValue() > 0.49f; }));
    // Another hero's rate does not move this bar.
    w.world.heroes->setWingsRateHandler.Invoke(102, 0, 9);
    w.Settle();
    // Had the bar followed hero 102's rate of 9, it would stand near 0.9, far outside the
    // tolerance.
    EXPECT_NEAR(panel->SliderValue(), 0.5f, 0.01f);
}

TEST_F(PopUps, ADeificationStepOpensTheSuccessPopUpWithTheRisenAttributes) {
    // Enough for one step: 1000 of the 5000 gold and all three items.
    Own(5000, {{kHuaShenItem, 3}});
    auto* detail = HeroDetailView::Open();
    ASSERT_NE(detail, nullptr);
    detail->CurrentHeroInfo(Hero(101));
    w.world.Step(2);
    // Index 5 is the deification tab, opened directly as the wings tab was above.
    detail->OpenContent(5);
    w.world.Step();
    auto* tab = dynamic_cast<HeroViewHuaShen*>(detail->Content(5));
    ASSERT_NE(tab, nullptr);
    tab->ClickHuaShenHandler();
    ASSERT_TRUE(
        w.StepUntil([&] { return Get<HuaShenSuccessView>(HuaShenSuccessView::PrefabPath) != nullptr; }));
    auto* pop = Get<HuaShenSuccessView>(HuaShenSuccessView::PrefabPath);
    const char* path = HuaShenSuccessView::PrefabPath;
    // The previous and current names take the level from before and after the step, 0 and 1.
    EXPECT_EQ(Label(path, "core/prev/prevName"), HeroScreenWorld::Word(HuaShenSuccessView::WordLevel, 0, 0));
    EXPECT_EQ(Label(path, "core/curr/currName"), HeroScreenWorld::Word(HuaShenSuccessView::WordLevel, 1, 1));
    EXPECT_EQ(Label(path, "core/title/label"), HeroScreenWorld::Word(HuaShenSuccessView::WordTitle));
    // The step raises the star to 6: the quality unlock shows, and at least one attribute rose.
    EXPECT_FALSE(Label(path, "core/unlockQuality").empty());
    // Checked before the loop, because with an empty list the loop would pass as long as every
    // arrow was hidden.
    ASSERT_FALSE(pop->ShowIndexList().empty());
    for (size_t i = 0; i < pop->arrowList.size(); ++i) {
        // The index list counts attributes from 1 while the arrows count from 0, hence i + 1:
        // arrow 0 belongs to attribute 1.
        const bool rose = std::find(pop->ShowIndexList().begin(), pop->ShowIndexList().end(), i + 1) !=
                          pop->ShowIndexList().end();
        EXPECT_EQ(pop->arrowList[i]->activeSelf(), rose) << i;
    }
    pop->CloseHandler();
    pop->CloseHandler();  // a second click does nothing more
    ASSERT_TRUE(w.StepUntil([&] { return !Get<HuaShenSuccessView>(HuaShenSuccessView::PrefabPath); }));
}

// Two labels serve as colour samples: currPhyAttack for a risen attribute and prevFightingValue
// for an unchanged one. Clearly different colours are put on them before SetInfo, so a colour
// cached when the pop-up was made would show up.
TEST_F(PopUps, TheDeificationPopUpTakesItsRiseAndKeepColoursFromItsLabelsWhenFilled) {
    Own(1000, {});
    auto* pop = w.world.ui->Open<HuaShenSuccessView>(HuaShenSuccessView::PrefabPath);
    w.world.Step();
    ASSERT_NE(pop, nullptr);
    ASSERT_NE(pop->currPhyAttack.get(), nullptr);
    ASSERT_NE(pop->prevFightingValue.get(), nullptr);
    // The labels' colours as they stand when the pop-up is filled, not as it was made.
    const Engine::Color rise{1, 0, 0, 1}, kept{0, 0, 1, 1};
    pop->currPhyAttack->color(rise);
    pop->prevFightingValue->color(kept);
    auto hero = Hero(101);
    ASSERT_NE(hero, nullptr);
    // The hero may have no attributes computed yet, in which case the test starts from an empty
    // set.
    Zel::Game::PropertyData now = hero->HeroPD().value_or(Zel::Game::PropertyData());
    now.SetProperty(Zel::Game::EPropertyType::PhyAtk, 200);
    now.SetProperty(Zel::Game::EPropertyType::HpMax, 1000);
    hero->heroPD = now;
    // The copy is taken after the hero's attributes are set, then given a lower attack. Old and
    // new differ in one attribute: PhyAtk goes from 150 to 200 and HpMax stays at 1000.
    auto old = hero->Copy();
    Zel::Game::PropertyData before = now;
    before.SetProperty(Zel::Game::EPropertyType::PhyAtk, 150);
    old->heroPD = before;
    pop->SetInfo(0, 1, hero, old);
    EXPECT_EQ(pop->currPhyAttack->color(), rise);
    // Health did not change, so its label takes the unchanged colour from prevFightingValue.
    EXPECT_EQ(pop->currHp->color(), kept);
    // Attack is the only attribute that rose, and its one-based index is 1.
    EXPECT_EQ(pop->ShowIndexList(), std::vector<uint32_t>{1});
}

TEST_F(PopUps, TheClassicScreenOpensTheDeificationPopUpOnlyForItsHero) {
    Own(5000, {{kHuaShenItem, 3}});
    auto* view = w.world.ui->Open<HeroView>(HeroView::PrefabPath);
    w.world.Step(3);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->CurrentHeroInfo(), nullptr);
    const uint64_t shown = view->CurrentHeroInfo()->guid;
    // Whichever hero the screen selected first, the other one is used for the foreign event, so
    // the test does not depend on the sort order.
    const uint64_t other = shown == 101 ? 102 : 101;
    auto old = Hero(other)->Copy();
    // The event is complete, with a valid old copy, so the pop-up stays away because of the hero
    // it names and not because of missing data.
    w.world.heroes->setHuaShenLevelHandler.Invoke(other, 0, 1, old);
    EXPECT_EQ(Get<HuaShenSuccessView>(HuaShenSuccessView::PrefabPath), nullptr);
    // The copy is made before the level is raised, so it still holds level 0 when the pop-up
    // compares old and new.
    old = Hero(shown)->Copy();
    Hero(shown)->HuaShenLevel(1);
    w.world.heroes->setHuaShenLevelHandler.Invoke(shown, 0, 1, old);
    ASSERT_NE(Get<HuaShenSuccessView>(HuaShenSuccessView::PrefabPath), nullptr);
    // The pop-up shows level 0 as the previous one, taken from the event for the hero on screen.
    EXPECT_EQ(Label(HuaShenSuccessView::PrefabPath, "core/prev/prevName"),
              HeroScreenWorld::Word(HuaShenSuccessView::WordLevel, 0, 0));
}

}  // namespace
