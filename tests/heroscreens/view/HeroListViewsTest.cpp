// The hero list, the recommended line-ups, the story, the fates-and-combos tab and the soul tip: the list's
// order and fates, a choice that changes the formation, line-ups switched by country, the tab's rows, and
// where the screens place the tab, the story button and the soul tip.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIToggle.h"
#include "features/HeroScreenSeams.h"
#include "features/ItemLinks.h"
#include "game/ConfigCacheRegistry.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroListView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroSoulTipView.h"
#include "heroscreens/view/HeroStoryView.h"
#include "heroscreens/view/HeroViewLeague.h"
#include "heroscreens/view/InfoTemplates.h"
#include "heroscreens/view/RecommendHeroView.h"
#include "heroscreens/view/TitleView.h"
#include "items/model/ItemData.h"
#include "items/tips/TipsView.h"
#include "protocol/proto/battle.pb.h"
#include "tests/heroscreens/view/HeroScreenWorld.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/GameUtil.h"

namespace {

using HeroScreenTest::HeroScreenWorld;
using namespace Zel::Hero::View;
namespace P = Zel::Protocol;

// Every test gets its own HeroScreenWorld, but the links and config caches used here are reached
// through static calls and outlive it. A test may therefore change them freely only because
// TearDown puts them back.
struct Lists : ::testing::Test {
    HeroScreenWorld w;

    // Runs after the test body has ended and while w still exists. The hooks set by the tests
    // capture locals of that body by reference, such as shown or calls, so none of them may stay
    // installed past this point.
    void TearDown() override {
        // Back to the client's start-up wiring, whatever the test changed.
        HeroScreenLinks::ResetAll();
        // Must come after the reset, which would otherwise drop the wiring made here.
        Zel::Features::LinkHeroScreens();
        Zel::Features::LinkItems();
        // Rows parsed from a test's own tables, such as config/tuijian below, must not be served
        // to the next test from the cache.
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
    std::shared_ptr<Zel::Hero::Model::HeroInfo> Hero(uint32_t id) const {
        return w.world.heroes->GetHero(id);
    }
    // The soul tip of the test layout, opened for a copy of hero 101 whose row names that soul item.
    HeroSoulTipView* OpenSoulTipOfItem(uint32_t soulItem) {
        // The caller must have put the layout under test/soul before this, and must check the
        // result: null means the layout has no part "tip" or that part carries no HeroSoulTipView.
        w.world.ui->Open("test/soul");
        w.world.Step();
        Engine::SceneObject* part = w.world.ViewPart("test/soul", "tip");
        auto* tip = part ? part->GetComponent<HeroSoulTipView>() : nullptr;
        if (!tip)
            return nullptr;
        auto hero = Hero(101)->Copy();
        // The soul id is written to a duplicate of the row, and the duplicate is hung on the
        // copied hero. Writing through the hero's own row would change the data that other holders
        // of that row see.
        auto row = std::make_shared<Zel::Hero::Model::HeroData>(*hero->data);
        row->heroSoulID = soulItem;
        hero->data = row;
        tip->SetInfo(hero);
        return tip;
    }
    // Gives the template ids in display order, so one comparison with a vector checks which heroes
    // are listed, how many there are and how they are sorted. Each shown row must have its
    // heroInfo set.
    static std::vector<uint32_t> Order(const HeroListView& view) {
        std::vector<uint32_t> ids;
        for (HeroListTemplateView* row : view.ShownRows()) ids.push_back(row->heroInfo->TemplateId());
        return ids;
    }
};

// The heroes are given as id, level, stars. 103 has the fewest stars of the three candidates (2)
// yet leads with one fate; 104 and 105 have none, so 5 stars at level 10 go before 3 stars at
// level 40.
TEST_F(Lists, TheHeroListSortsByFatesThenStarsAndAChoiceChangesTheFormation) {
    Zel::Features::LinkHeroScreens();
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}, {103, 20, 2}, {104, 10, 5}, {105, 40, 3}}, {101, 102});
    // Without this mark a change between heroes of the same cost type stops at a confirm dialog,
    // and the request awaited below would not go out until that was answered.
    Zel::UI::GameUtil::SetTodayNeverAlert(HeroArrangeView::TODAY_KEY);
    auto* arrange = HeroArrangeView::Open(0, 102);
    w.world.Step(3);
    ASSERT_NE(arrange, nullptr);
    // If the list sorted by the count it finds on the hero, this 7 would put 104 ahead of 103 with
    // its 1. The later check for 0 proves that the count is made anew for each candidate.
    Hero(104)->sortingFateCount = 7;  // left by an earlier sort
    arrange->ClickChangeHero();       // the place of hero 102
    w.world.Step();
    auto* list = w.world.ui->Get<HeroListView>(HeroListView::PrefabPath);
    ASSERT_NE(list, nullptr);
    // 103 completes a fate of 101 (with 102 gone); then the higher star before the higher level.
    EXPECT_EQ(Order(*list), (std::vector<uint32_t>{103, 104, 105}));
    HeroListTemplateView* first = list->ShownRows()[0];
    EXPECT_EQ(first->fateCount, 1u);
    EXPECT_EQ(first->heroInfo->sortingFateCount, 1) << "the hero keeps the row's count";
    EXPECT_EQ(list->ShownRows()[1]->heroInfo->sortingFateCount, 0) << "no earlier count stays";
    EXPECT_EQ(first->fate->text(), HeroScreenWorld::Word(10100416, 1));
    EXPECT_EQ(list->ShownRows()[1]->fate->text(), "");
    EXPECT_EQ(first->heroLevel->text(), HeroScreenWorld::Word(10100420, 20));
    // Each row carries the whole formation as it would be after choosing its hero: 102 sat at
    // index 1, so 101, 102 becomes 101, 103, and the remaining seats of the six are 0. The support
    // list likewise has a fixed length, twelve places.
    EXPECT_EQ(first->formationTempHeroIDList, (std::vector<uint32_t>{101, 103, 0, 0, 0, 0}));
    EXPECT_EQ(first->supportTempHeroIDList.size(), 12u);

    Engine::SceneObject* button = first->gameObject()->Find("btnArrange");
    ASSERT_NE(button, nullptr);
    Engine::UIEventListener::Get(button)->onClick.Invoke(button);
    // The request does not have to be out when the click returns, so the test steps the world
    // until it is recorded.
    ASSERT_TRUE(w.StepUntil([&] {
        return !w.Requests<P::CLIENT2LOBBY_ChangeFormation_Req>(P::CLIENT2LOBBY_CHANGEFO_RMATION_REQ).empty();
    }));
    const auto sent = w.Requests<P::CLIENT2LOBBY_ChangeFormation_Req>(P::CLIENT2LOBBY_CHANGEFO_RMATION_REQ);
    ASSERT_GE(sent[0].formation_size(), 2);
    // Index 1 is the seat 102 held; the new hero takes exactly that place and 101 keeps index 0.
    EXPECT_EQ(sent[0].formation(1), 103u);
    EXPECT_EQ(w.world.ui->Get<HeroListView>(HeroListView::PrefabPath), nullptr);
}

TEST_F(Lists, TheGuidesHeroComesFirstAndAnEmptyListShowsNoRow) {
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}, {103, 20, 2}, {104, 10, 5}, {105, 40, 3}}, {101, 102});
    // Set before Init, which sorts the rows. 105 would come last by fates and stars, so its first
    // place below can only come from the guide.
    HeroScreenLinks::guideHeroId = [] { return 105u; };
    auto* list = HeroListView::Open();
    ASSERT_NE(list, nullptr);
    std::vector<uint32_t> chosen;
    list->Init(
        {Hero(103), Hero(104), Hero(105)}, EArrangeHeroType::Sortie, 1, Hero(102),
        [&](const std::vector<uint32_t>&, const std::vector<uint32_t>&, HeroListView::Hero hero) {
            chosen.push_back(hero->TemplateId());
        },
        nullptr);
    EXPECT_EQ(Order(*list), (std::vector<uint32_t>{105, 103, 104}));
    EXPECT_EQ(list->GetSpecificPosition(0), list->templateList[0]->gameObject());
    // Three rows hold positions 0 to 2; the first position past them gives null, which a caller
    // has to expect.
    EXPECT_EQ(list->GetSpecificPosition(3), nullptr);
    // The second Init on the same view has to remove the three rows of the first, and it must cope
    // with no hero in the place and no callbacks.
    list->Init({}, EArrangeHeroType::Sortie, 1, nullptr, nullptr, nullptr);
    EXPECT_TRUE(list->ShownRows().empty());
    // Filling the list, with rows or without, must not choose a hero by itself.
    EXPECT_TRUE(chosen.empty());
}

TEST_F(Lists, LineUpsSwitchByCountryAndACountryWithoutLineUpsKeepsTheLastShown) {
    // Country 1 has three line-ups, country 2 has one and country 3 has none. The third line-up
    // mixes heroes the player does not own (104, 105) with an id that has no hero row (999).
    w.world.overrides->Put("config/tuijian",
                           "ID,Country,ArrayNameWordsID,ArrayDesWordsID,HeroArr\n"
                           "1,1,9101,0,101;102\n2,1,9101,0,103\n3,1,9101,0,104;105;999\n4,2,9101,0,102\n");
    // Needed after the Put: a table already parsed and cached would hide the new text.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101, 102});
    std::vector<uint32_t> shown;
    HeroScreenLinks::openIllustration = [&](uint32_t id) { shown.push_back(id); };
    auto* view = w.world.ui->Open<RecommendHeroView>(RecommendHeroView::PrefabPath);
    ASSERT_NE(view, nullptr);
    w.world.Step(2);
    ASSERT_EQ(view->ShownTemplates().size(), 3u);  // Wei first
    EXPECT_EQ(view->toggleLableList[0]->text(), Zel::UI::GameUtil::GetCountryName(1));
    auto icons = view->ShownTemplates()[0]->Icons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_FALSE(icons[0]->IsGray());  // owned
    auto third = view->ShownTemplates()[2]->Icons();
    // All three ids get an icon, the unknown 999 included, so a tap on an icon without a hero row
    // is possible and is tried below.
    ASSERT_EQ(third.size(), 3u);
    EXPECT_TRUE(third[0]->IsGray());       // 104 is not owned
    // The toggle at index i stands for country i + 1.
    view->toggleList[1]->Set(true, true);  // Shu: one line-up
    EXPECT_EQ(view->ShownTemplates().size(), 1u);
    view->toggleList[2]->Set(true, true);  // Wu: none, Shu's stays
    EXPECT_EQ(view->ShownTemplates().size(), 1u);
    view->toggleList[0]->Set(true, true);
    EXPECT_EQ(view->ShownTemplates().size(), 3u);
    // The icons are fetched again because the list has been switched to other countries and back
    // since they were last read; the earlier pointers may not belong to the rows shown now.
    third = view->ShownTemplates()[2]->Icons();
    view->ShownTemplates()[2]->ClickHeroHandler(third[0]);
    view->ShownTemplates()[2]->ClickHeroHandler(third[2]);  // 999 has no row
    // One entry after two taps: 104 opens although it is not owned, and 999 is dropped.
    EXPECT_EQ(shown, (std::vector<uint32_t>{104}));
}

TEST_F(Lists, TheStoryShowsTheHerosNameAndNothingForAnUnknownHero) {
    auto* view = w.world.ui->Open<HeroStoryView>(HeroStoryView::PrefabPath);
    ASSERT_NE(view, nullptr);
    view->showStoryByHeroID(101);
    EXPECT_EQ(view->labelTitle->text(), Zel::Hero::Model::HeroData::GetHeroData(101)->NameWithColor());
    // A marker text. Without it the label would still hold the name of 101, and the check below
    // could not tell an untouched label from one written again.
    view->labelTitle->text("kept");
    view->showStoryByHeroID(4242);
    EXPECT_EQ(view->labelTitle->text(), "kept");
}

// The three row templates lie outside "parent", so the children of "parent" are the built rows
// alone and can be compared with the row count.
constexpr const char* kLeague = R"(<layout>
  <object name="league" layer="UI">
    <UIPanel depth="20"/>
    <object name="tab">
      <HeroViewLeague/>
      <object name="root"><UIPanel depth="21" clipping="SoftClip" clipRegion="0,0,500,400"/>
        <object name="parent"><UITable columns="1"/></object>
      </object>
      <object name="templates">
        <object name="combTemplate"><CombSkillView/><object name="skillName"><UILabel text=""/></object><object name="describe"><UILabel text=""/></object></object>
        <object name="fateTemplate"><FateView/><object name="title"><UILabel text=""/></object><object name="describe"><UILabel text=""/></object></object>
        <object name="titleTemplate"><TitleView/><object name="describe"><UILabel text=""/></object></object>
      </object>
    </object>
  </object>
</layout>)";

// Two steps are kept apart here: setting the hero builds the rows at once, while the table moves
// to its place only in a later update.
TEST_F(Lists, TheFatesAndCombosTabRebuildsItsRowsAndLaysThemOutOnTheNextUpdate) {
    w.world.overrides->Put("test/league", kLeague, ".xml");
    w.Own(5000, {}, {{101, 12, 5}, {104, 10, 5}, {105, 8, 3}}, {101});
    w.world.ui->Open("test/league");
    w.world.Step();
    Engine::SceneObject* tabObject = w.world.ViewPart("test/league", "tab");
    ASSERT_NE(tabObject, nullptr);
    auto* tab = tabObject->GetComponent<HeroViewLeague>();
    ASSERT_NE(tab, nullptr);
    struct Case {
        uint32_t hero;
        size_t rows;
    };
    // 101: a title, two combos, a title, three fates; 104: one of each; 105: none.
    for (const Case& c : std::vector<Case>{{101, 7}, {101, 7}, {104, 4}, {105, 0}}) {
        tab->HeroInfo(Hero(c.hero));
        EXPECT_EQ(tab->Rows().size(), c.rows) << c.hero;
        // No step runs between setting the hero and this count, so old rows have to leave the
        // parent at once and not at the end of the frame.
        EXPECT_EQ(tab->parent->children().size(), c.rows) << c.hero << ": no row of an earlier hero stays";
    }
    tab->HeroInfo(Hero(104));
    // Puts the table at a known place while the layout is still pending, so that the move made by
    // the next update can be seen.
    tab->table->gameObject()->localPosition({0, 0, 0});
    ASSERT_EQ(tab->Rows().size(), 4u);
    // The casts check the kind of each row, since titles, combos and fates share one list: for 104
    // it is title, combo, title, fate.
    EXPECT_NE(dynamic_cast<TitleView*>(tab->Rows()[0].get()), nullptr);
    EXPECT_EQ(tab->Rows()[0]->describe->text(), HeroScreenWorld::Word(10170018));
    EXPECT_NE(dynamic_cast<CombSkillView*>(tab->Rows()[1].get()), nullptr);
    EXPECT_EQ(tab->Rows()[2]->describe->text(), HeroScreenWorld::Word(10100006));
    EXPECT_NE(dynamic_cast<FateView*>(tab->Rows()[3].get()), nullptr);
    EXPECT_EQ(tab->table->gameObject()->localPosition().x, 0.0f) << "not before the next update";
    w.world.Step(2);
    EXPECT_EQ(tab->table->gameObject()->localPosition().x, HeroViewLeague::TableX);
    EXPECT_EQ(tab->table->gameObject()->localPosition().y, HeroViewLeague::TableY);
}

// The button takes the presses, and "tipsPos" is the anchor handed to openItemTips; its name
// appears in the recorded calls.
constexpr const char* kSoulTip = R"(<layout>
  <object name="soul" layer="UI">
    <UIPanel depth="20"/>
    <object name="tip"><HeroSoulTipView/>
      <object name="btn"><UIBoxCollider size="60,60"/></object>
      <object name="tipsPos"/>
    </object>
  </object>
</layout>)";

TEST_F(Lists, TheSoulTipOpensOnOnePressAndClosesOnTheNext) {
    Zel::Features::LinkHeroScreens();  // the item rows through the client's own wiring
    w.world.overrides->Put("test/soul", kSoulTip, ".xml");
    w.Own(5000, {}, {{101, 12, 5}}, {101});
    std::vector<std::string> calls;
    // The two hooks are replaced after LinkHeroScreens, so the recording versions are the ones in
    // force when the button is pressed.
    HeroScreenLinks::openItemTips = [&](const Zel::Item::Model::ItemData& row,
                                        Engine::SceneObject* anchor) -> Engine::SceneObject* {
        calls.push_back("open " + std::to_string(row.itemId) + " at " + anchor->name());
        return w.world.ui->gameObject();  // stands for the tips view, which stays open until closed
    };
    HeroScreenLinks::closeTips = [&] { calls.push_back("close"); };
    HeroSoulTipView* tip = OpenSoulTipOfItem(120000001);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->m_ItemData, Zel::Item::Model::ItemData::GetItemData(120000001)) << "the soul item's row";
    // The comparison above would also hold if both pointers were null, so the row itself has to be
    // checked as well.
    ASSERT_TRUE(tip->m_ItemData);
    Engine::SceneObject* btn = w.world.ViewPart("test/soul", "tip/btn");
    auto* listener = Engine::UIEventListener::Get(btn);
    // True is a press and false a release. Press, release, press records only "open" and "close":
    // the release neither closes the tip nor counts as a press.
    listener->onPress.Invoke(btn, true);
    listener->onPress.Invoke(btn, false);
    listener->onPress.Invoke(btn, true);
    const std::string soul = "120000001";
    EXPECT_EQ(calls, (std::vector<std::string>{"open " + soul + " at tipsPos", "close"}));
    // Opens the tip a third time so that "open" is the last call; the "close" found at the end can
    // then only come from closing the widget.
    listener->onPress.Invoke(btn, true);
    w.world.ui->Close("test/soul", true);
    EXPECT_EQ(calls.back(), "close") << "an open tip closes with the widget";
}

// The tip counts as open only while the tips view lives: once another widget closes the shared tips view,
// the next press opens it again instead of closing what is gone.
TEST_F(Lists, TheSoulTipOpensAgainAfterTheTipsViewWasClosedElsewhere) {
    // The hooks stay the real ones here, because the test depends on a real tips view that can be
    // closed from outside.
    Zel::Features::LinkHeroScreens();
    w.world.overrides->Put("test/soul", kSoulTip, ".xml");
    w.Own(5000, {}, {{101, 12, 5}}, {101});
    HeroSoulTipView* tip = OpenSoulTipOfItem(120000001);
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->m_ItemData);
    Engine::SceneObject* btn = w.world.ViewPart("test/soul", "tip/btn");
    auto* listener = Engine::UIEventListener::Get(btn);
    const char* tips = Zel::Tips::View::TipsView::m_strPrefabPath;
    listener->onPress.Invoke(btn, true);
    w.world.Step();
    ASSERT_NE(w.world.ui->Get<Zel::Tips::View::TipsView>(tips), nullptr)
        << "the first press opens the tips view";
    EXPECT_TRUE(tip->TipOpen());
    w.world.ui->Close(tips, true);  // as another widget sharing the tips view would
    w.world.Step();
    ASSERT_EQ(w.world.ui->Get<Zel::Tips::View::TipsView>(tips), nullptr);
    EXPECT_FALSE(tip->TipOpen());
    listener->onPress.Invoke(btn, true);
    w.world.Step();
    EXPECT_NE(w.world.ui->Get<Zel::Tips::View::TipsView>(tips), nullptr)
        << "the next press opens the tip again";
    EXPECT_TRUE(tip->TipOpen());
    listener->onPress.Invoke(btn, true);
    w.world.Step();
    EXPECT_EQ(w.world.ui->Get<Zel::Tips::View::TipsView>(tips), nullptr) << "and the one after closes it";
}

// The detail screen's tenth tab through its real layout: the combos, then the fates, each fate row filled
// with its own line and marked when its partner is owned.
TEST_F(Lists, TheDetailScreensFatesTabFillsEveryFateRow) {
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101, 102});
    auto* detail = HeroDetailView::Open();
    ASSERT_NE(detail, nullptr);
    detail->CurrentHeroInfo(Hero(101));
    w.world.Step(3);
    // The fates tab is the last one, so its index plus one is the number of toggles.
    ASSERT_EQ(detail->toggleList.size(), static_cast<size_t>(HeroDetailView::LeagueTab + 1));
    Engine::UIToggle* toggle = detail->toggleList[HeroDetailView::LeagueTab].get();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->gameObject()->activeSelf());
    EXPECT_EQ(toggle->group, detail->toggleList[0]->group) << "one group with the other tabs";
    EXPECT_EQ(w.Text(HeroDetailView::PrefabPath, "core/tabs/tab9/label"), HeroScreenWorld::Word(10100902));
    toggle->value(true);
    w.world.Step(2);
    auto* tab = dynamic_cast<HeroViewLeague*>(detail->Content(HeroDetailView::LeagueTab));
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->gameObject()->activeInHierarchy());
    ASSERT_EQ(tab->Rows().size(), 7u) << "a title, two combos, a title, three fates";
    // Returns a marker text for a row of another kind or without a label, so a wrong row order
    // shows up as a readable mismatch and not as a null access.
    auto fateText = [&](size_t i) {
        auto* row = dynamic_cast<FateView*>(tab->Rows()[i].get());
        return row && row->describe ? row->describe->text() : std::string("<not a fate row>");
    };
    auto fateWord = [](uint32_t id) {
        auto fate = Zel::Hero::Model::FateData::GetFateData(id);
        return fate ? HeroScreenWorld::Word(fate->desUIWordID) : std::string("<no fate>");
    };
    // An empty word would make the comparison for row 5 pass on a blank label, and the final check
    // for an empty row would prove nothing.
    ASSERT_FALSE(fateWord(702).empty());
    // Rows 0 to 3 are title, combo, combo, title, so the fates start at 4. A fulfilled fate has
    // its line wrapped in word 10100563; the other two show the bare line.
    EXPECT_EQ(fateText(4), HeroScreenWorld::Word(10100563, fateWord(701))) << "its partner 102 is owned";
    EXPECT_EQ(fateText(5), fateWord(702)) << "hero 103 is not owned";
    EXPECT_EQ(fateText(6), fateWord(703)) << "the blade is not worn";
    // A fate id without a row leaves the row empty.
    tab->Rows()[5]->SetInfo(4242, Hero(101));
    EXPECT_EQ(fateText(5), "");
}

TEST_F(Lists, TheHeroScreensStoryButtonShowsTheCurrentHerosStory) {
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101, 102});
    auto* arrange = HeroArrangeView::Open(0, 102);
    w.world.Step(3);
    ASSERT_NE(arrange, nullptr);
    const std::string button = "core/hero/goHeroTopBar/storyBtn";
    EXPECT_EQ(w.Text(HeroArrangeView::PrefabPath, button + "/lbStory"), HeroScreenWorld::Word(10100901));
    // The screen was opened on 102, not on the main hero 101, so the title checked below shows
    // that the button follows the current hero.
    w.world.Tap(w.world.ViewPart(HeroArrangeView::PrefabPath, button));
    w.world.Step();
    auto* story = w.world.ui->Get<HeroStoryView>(HeroStoryView::PrefabPath);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->labelTitle->text(), Zel::Hero::Model::HeroData::GetHeroData(102)->NameWithColor());
}

TEST_F(Lists, TheHeroScreensSoulTipShowsForAHeroWithASoulItemOnly) {
    // The demo rows of heroes 101 and 102 name their soul items; hero 104's names none.
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}, {104, 8, 5}}, {101, 102});
    // Guards the premise: if the row of 104 named a soul item, the hidden tip expected below would
    // be wrong for reasons outside the screen.
    ASSERT_EQ(Hero(104)->data->heroSoulID, 0u);
    std::vector<std::string> calls;
    HeroScreenLinks::openItemTips = [&](const Zel::Item::Model::ItemData& row,
                                        Engine::SceneObject* anchor) -> Engine::SceneObject* {
        calls.push_back("open " + std::to_string(row.itemId) + " at " + anchor->name());
        return w.world.ui->gameObject();  // stands for the tips view, which stays open until closed
    };
    HeroScreenLinks::closeTips = [&] { calls.push_back("close"); };
    auto* arrange = HeroArrangeView::Open(0, 104);
    w.world.Step(3);
    ASSERT_NE(arrange, nullptr);
    const std::string path = "core/hero/goHeroTopBar/soulTip";
    Engine::SceneObject* tip = w.world.ViewPart(HeroArrangeView::PrefabPath, path);
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->activeSelf()) << "hero 104's row names no soul item";
    // The same widget is reused for each hero, so its visibility has to be set again in both
    // directions whenever the current hero changes.
    arrange->CurrentHeroInfo(Hero(101));
    w.world.Step();
    EXPECT_TRUE(tip->activeSelf());
    Engine::SceneObject* btn = w.world.ViewPart(HeroArrangeView::PrefabPath, path + "/btn");
    ASSERT_NE(btn, nullptr);
    auto* listener = Engine::UIEventListener::Get(btn);
    listener->onPress.Invoke(btn, true);
    // A second press without a release between them still closes the tip, since each press toggles
    // it.
    listener->onPress.Invoke(btn, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"open 31010101 at tipsPos", "close"}));
    arrange->CurrentHeroInfo(Hero(102));
    EXPECT_TRUE(tip->activeSelf()) << "hero 102 has a soul item of its own";
    // Checked without a step after the change, so the screen has to hide the widget while setting
    // the hero and not in a later update.
    arrange->CurrentHeroInfo(Hero(104));
    EXPECT_FALSE(tip->activeSelf());
}

}  // namespace
