// The recruit preview lists heroes by country with owned counts, its buttons follow the bag, a hero opens its
// illustrated page, the fate list puts active fates first and a fate row leads to where its partner comes
// from, and the combo list sizes its background to its rows.
#include <gtest/gtest.h>

#include "battle/soldier/SoldierInstance.h"
#include "economy/lottery/ChemistryDetailNewView.h"
#include "economy/lottery/ChemistryPreviewView.h"
#include "economy/lottery/ComboSkillHeroesItemView.h"
#include "economy/lottery/ComboSkillItemView.h"
#include "economy/lottery/HeroButtonView.h"
#include "economy/lottery/HeroIllustrationView.h"
#include "economy/lottery/RecruitPreviewView.h"
#include "engine/device/AudioSink.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/FunctionType.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "items/tips/AccessWayItemInShow.h"
#include "items/tips/AccessWayView.h"
#include "modes/rank/RankProxy.h"
#include "modes/rank/RegisterRankViews.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/hero.pb.h"
#include "tests/economy/lottery/LotteryWorld.h"
#include "tests/support/Restore.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"

namespace LotteryTest {
namespace {

using Zel::Lottery::View::ChemistryPreviewView;
using Zel::Lottery::View::HeroIllustrationView;
using Zel::Lottery::View::RecruitPreviewView;

// Joins a LotteryWorld with a small set of in-memory tables. The provider stays a member so that a
// test can put further tables into it after SetUp; such a test then clears the config caches so
// the new rows are read.
struct PreviewTest : ::testing::Test {
    LotteryWorld w;
    std::shared_ptr<ZelTest::MemoryProvider> tables = std::make_shared<ZelTest::MemoryProvider>();
    void SetUp() override {
        // Two Wei heroes with fates on each other, a Shu hero, and a hidden one.
        tables->Put(
            "config/hero",
            "HeroID,NameUIWordsID,DesUIWordsID,BaseStar,Country,IsShowInTeam,HeroMod,SkillID,ComboSkill,"
            "FateID,HeroSoulID,HalfBody,ShowHalfBody\n"
            "301,9101,9101,5,1,1,models/hero/guanyu/a,5001,,901;902,125000201,gy,1\n"
            "302,9102,9102,9,1,1,models/hero/guanyu/a,5001,,,0,,0\n"
            "303,9103,9103,6,2,1,models/hero/guanyu/a,5001,,,0,,0\n"
            "304,9104,9104,6,2,0,models/hero/guanyu/a,5001,,,0,,0\n");
        // The gy in this path is the HalfBody value of hero 301, so the portrait can be found for
        // that hero.
        tables->Put("texture_hero/gy/b0_m", "mat", ".mat");
        tables->Put("texture/wujiang_xinxibg", "png", ".png");
        // The catalogue's two shortcuts, open from level 1.
        tables->Put("config/function",
                    "FunctionId,OpenConditionLv,OpenConditionVip,IconAtlas,Iconid,IconName,ISOrOpen,ISShow\n"
                    "120,1,0,main,icon,0,0,1\n216,1,0,main,icon,0,0,1\n");
        // Fate 901 names hero 303 as partner and 902 names 302, so owning 301 and 302 fulfils 902
        // and leaves 901 open.
        tables->Put("config/fate",
                    "FateID,FateType,FateHeroEquip,FateproVal,FateproPer,DesUIWordID\n"
                    "901,1,303,5:10,0,0\n"
                    "902,1,302,5:20,0,0\n");
        // The provider has to be in place before the caches are cleared below, so that the next
        // lookup reads these tables.
        Engine::Resources::Get().AddProvider(tables);
        // The instance is global, so a proxy is added just when none exists yet; Own and several
        // tests use it without a further check.
        if (!Zel::Hero::Model::HeroProxy::instance)
            w.root->AddComponent<Zel::Hero::Model::HeroProxy>();
        Zel::Rank::RegisterRankViews();
        Zel::Rank::AddRankComponents(w.root);
        // Drops rows that were cached while the world was being built, before these tables
        // existed. The prices are written after it, so they hold whatever the clearing touched.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        LotteryWorld::SetPrices();
    }
    // The resource registry outlives the fixture, so a provider left in it would feed these heroes
    // and fates to later tests.
    void TearDown() override { Engine::Resources::Get().RemoveProvider(tables.get()); }
    // The template id serves as instance id too, so two different heroes get different instances
    // and a repeated call names the same one. The hero goes in through the proxy's update method,
    // as level 1 with no progress.
    void Own(uint32_t templateId) {
        P::ClientHeroInfo h;
        h.set_templateid(templateId);
        h.set_instanceid(templateId);
        h.set_level(1);
        h.set_exp(0);
        h.set_evolutionlevel(0);
        h.set_forcelevel(0);
        Zel::Hero::Model::HeroProxy::instance->UpdateHeroInfo(h);
    }
    // The view is filled by hand because opening it by path does not pass it a hero list. When the
    // window can't be opened the result is null, so callers assert on it first.
    RecruitPreviewView* Open() {
        auto* v = w.ui->Open<RecruitPreviewView>(RecruitPreviewView::PrefabPath);
        if (v)
            v->HeroDataList(RecruitPreviewView::RecruitHeroes(false));
        w.Step();
        return v;
    }
    // The hero-rank requests sent so far, by hero id.
    std::vector<uint32_t> RankRequests() const {
        // Repeats are kept, so comparing the result with a list of one id also proves that the
        // request went out once.
        std::vector<uint32_t> ids;
        for (const auto& m : w.sent)
            if (auto* req = dynamic_cast<const P::CLIENT2LOBBY_GetHeroRank_Req*>(m.get()))
                ids.push_back(req->hero_id());
        return ids;
    }
    // Plays the server's answer to a ranking request. The step afterwards gives the client a frame
    // in which to open the window that the tests look for.
    void RankArrives(uint32_t heroId) {
        P::LOBBY2CLIENT_GetHeroRank_Ret ret;
        ret.set_ret(0);
        ret.set_hero_id(heroId);
        ret.set_myrank(3);
        w.Deliver(P::LOBBY2CLIENT_GETHERORANK_RET, ret);
        w.Step();
    }
};

TEST_F(PreviewTest, TheSixCountryCaptionsNameTheirCountriesInToggleOrder) {
    RecruitPreviewView* v = Open();
    ASSERT_TRUE(v);
    // The third toggle stands for all countries and has id 0, so position and country id do not
    // run in step: Wu is fourth in the row but country 3.
    const std::pair<Engine::Ref<Engine::UILabel>*, uint32_t> captions[] = {
        {&v->labelWei, 1}, {&v->labelShu, 2},      {&v->labelAll, 0},
        {&v->labelWu, 3},  {&v->labelQunXiong, 4}, {&v->labelWeiLai, 5}};
    for (const auto& [label, country] : captions) {
        ASSERT_TRUE(label->get()) << country;
        EXPECT_EQ((*label)->text(), Zel::UI::GameUtil::GetCountryName(country)) << country;
    }
    // The loop compares each label with the same lookup it should come from, which would also pass
    // if each country gave one and the same text; two captions that differ rule that out.
    EXPECT_NE(v->labelAll->text(), v->labelWei->text());
}

TEST_F(PreviewTest, ListsHeroesByCountryAndCountsTheOwnedAmongTheShown) {
    ASSERT_TRUE(Zel::Hero::Model::HeroProxy::instance);
    // Owned before the view opens, so the count is right from the first fill: 302 is the one owned
    // hero among the three shown.
    Own(302);
    RecruitPreviewView* v = Open();
    ASSERT_TRUE(v);
    // The table has four heroes and 304 is marked as not shown, which leaves 301, 302 and 303.
    ASSERT_EQ(v->_heroButtonViewList.size(), 3u) << "the hidden hero is left out";
    EXPECT_EQ(v->_heroButtonViewList.front()->HeroData()->id, 302u) << "highest base star first";
    EXPECT_EQ(v->prev_country, 0u);
    EXPECT_EQ(w.Text(RecruitPreviewView::PrefabPath, "core/labelOwnHeroCount"), "Owned: 1/3");
    // Country 2 shows 303 alone, because the other Shu hero is hidden, and 303 is not owned: 0 of
    // 1. The front button still belongs to 302, a Wei hero, so switching hides buttons and keeps
    // them in the list.
    v->SwitchTo(2);
    EXPECT_EQ(w.Text(RecruitPreviewView::PrefabPath, "core/labelOwnHeroCount"), "Owned: 0/1");
    EXPECT_FALSE(v->_heroButtonViewList.front()->gameObject()->activeSelf());
    // The toggles map to countries: the first is Wei.
    v->countryToggleList[0]->value(true);
    EXPECT_EQ(v->prev_country, 1u);
    // Wei has 301 and 302, of which 302 is owned, so the caption counts the heroes now shown and
    // not the whole list.
    EXPECT_EQ(w.Text(RecruitPreviewView::PrefabPath, "core/labelOwnHeroCount"), "Owned: 1/2");
}

TEST_F(PreviewTest, SoulCountsFollowTheBagAndAHeroOpensItsPage) {
    RecruitPreviewView* v = Open();
    ASSERT_TRUE(v);
    Zel::Lottery::View::HeroButtonView* wei = nullptr;
    // The list is sorted by stars, so the button is looked up by hero id instead of by position.
    for (auto& b : v->_heroButtonViewList)
        if (b->HeroData()->id == 301)
            wei = b.get();
    ASSERT_TRUE(wei);
    // The souls arrive while the view is already open, so the label has to follow the bag and
    // can't rely on what it read when it was filled.
    w.Hold(125000201, 7);
    ASSERT_TRUE(wei->m_lbHeroSoulCount);
    EXPECT_EQ(wei->m_lbHeroSoulCount->text(), "Souls: 7/0");
    // Calls the handler that a tap on the button would reach; the page is looked up after a step,
    // by its prefab path.
    v->ClickHero(wei);
    w.Step();
    auto* page = w.ui->Get(HeroIllustrationView::PrefabPath);
    ASSERT_TRUE(page);
    auto* illustration = page->GetComponent<HeroIllustrationView>();
    ASSERT_TRUE(illustration && illustration->HeroData());
    EXPECT_EQ(illustration->HeroData()->id, 301u);
    EXPECT_TRUE(illustration->Figure()) << "the page shows the hero's figure";
}

TEST_F(PreviewTest, ActiveFatesComeFirstAndARowLeadsToItsPartner) {
    Own(301);
    Own(302);
    // The page opens without the catalogue behind it, so the hero has to be given to it through
    // HeroData.
    HeroIllustrationView* page = w.ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath);
    ASSERT_TRUE(page);
    page->HeroData(Zel::Hero::Model::HeroData::GetHeroData(301));
    w.Step();
    ChemistryPreviewView* fates = page->chemistryPreviewView.get();
    ASSERT_TRUE(fates);
    // Hero 301 lists its fates as 901;902, so seeing 902 first shows that the rows were sorted by
    // state and not taken in config order.
    ASSERT_EQ(fates->Rows().size(), 2u);
    // 902 needs 302, which is owned: active, listed before 901, whose partner 303 is not owned.
    EXPECT_EQ(fates->Rows()[0]->Fate()->fateID, 902u);
    EXPECT_TRUE(fates->Rows()[0]->Active());
    EXPECT_FALSE(fates->Rows()[1]->Active());
    // Row 1 is fate 901, whose partner 303 is not owned, so the click has a hero to lead to.
    fates->Rows()[1]->Click();
    EXPECT_TRUE(w.ui->Get("ui/access_way/access_way_view"));
}

// The page's "where to get" tab is the embedded sources panel of its layout: the soul stone's icon, name and
// count, and one row per source, each with its icon, its open state and its jump.
TEST_F(PreviewTest, TheWhereToGetTabShowsTheSoulStoneAndARowPerSource) {
    // Two sources for the soul stone, functions 120 and 216, which SetUp's function table opens
    // from level 1; the player is level 60, so both rows must show as open. The table is put in
    // after SetUp has cleared the caches, hence the second clearing.
    tables->Put("config/systemget", "Type,ResID,ProduceList\n2,125000201,120:0;216:0\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    auto* page = w.ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath);
    ASSERT_TRUE(page);
    page->HeroData(Zel::Hero::Model::HeroData::GetHeroData(301));
    w.Step();
    // The player opens the tab.
    auto* tab = w.ui->Get(HeroIllustrationView::PrefabPath)->Find("core/tabs/tab1");
    ASSERT_TRUE(tab);
    tab->GetComponent<Engine::UIToggle>()->value(true);
    w.Step();
    Zel::AccessWay::View::AccessWayViewInShow* panel = page->accessWayView.get();
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->resPos && panel->scrollView && panel->m_templateGO)
        << "the layout gives the panel its parts";
    ASSERT_TRUE(panel->m_grbv) << "the soul stone's icon";
    // The id comes from hero 301's HeroSoulID column, so the panel has followed the hero to its
    // soul stone.
    EXPECT_EQ(panel->m_grbv->GameResData().subId, 125000201u);
    ASSERT_TRUE(panel->m_itemNameLabel);
    const std::string soul = Zel::UI::GameResUtil::GetGameResName(panel->m_grbv->GameResData());
    // Searching for an empty name would succeed in whatever text the label holds, so the name has
    // to be non-empty for the next check to mean something.
    ASSERT_FALSE(soul.empty());
    // A search instead of an equality, because the label carries the count beside the name.
    EXPECT_NE(panel->m_itemNameLabel->text().find(soul), std::string::npos);
    ASSERT_TRUE(panel->m_titleLabel);
    EXPECT_EQ(panel->m_titleLabel->text(), GameBase::Language::Language::GetLanguageById(136000001));
    EXPECT_FALSE(panel->m_noItemLabel->gameObject()->activeSelf());
    std::vector<Zel::AccessWay::View::AccessWayItemInShow*> rows;
    // Inactive children are passed over, so a hidden row does not raise the count.
    for (const auto& child : panel->scrollView->children())
        if (auto* row = child->GetComponent<Zel::AccessWay::View::AccessWayItemInShow>();
            row && child->activeSelf())
            rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    for (auto* row : rows) {
        ASSERT_TRUE(row->m_iconSprite && row->stateSprite && row->m_gotoLabel) << "the row template's parts";
        // The sprite name is the Iconid value of the function table, which both functions share.
        EXPECT_EQ(row->m_iconSprite->spriteName(), "icon");
        EXPECT_TRUE(row->isOpen());
        EXPECT_EQ(row->m_gotoLabel->text(), GameBase::Language::Language::GetLanguageById(
                                                Zel::AccessWay::View::AccessWayItemInShow::WordGoto));
    }
    // The y axis points up, so the second row has the smaller y; equal values would mean the rows
    // lie on top of each other.
    EXPECT_LT(rows[1]->gameObject()->localPosition().y, rows[0]->gameObject()->localPosition().y);
}

// The page's tab captions and rank button read their words.
TEST_F(PreviewTest, TheIllustrationsCaptionsReadTheirWords) {
    auto* page = w.ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath);
    ASSERT_TRUE(page);
    w.Step();
    // The labels are taken from the page's own fields, so a null entry means that the layout did
    // not supply that label.
    const std::pair<Engine::UILabel*, uint32_t> captions[] = {{page->labelHeroInfo.get(), 139000101},
                                                              {page->labelHeroSoul.get(), 139000102},
                                                              {page->labelChemistry.get(), 139000104},
                                                              {page->labelHeroLife.get(), 10100439},
                                                              {page->labelHeroRank.get(), 17870001}};
    for (const auto& [label, word] : captions) {
        ASSERT_TRUE(label) << word;
        EXPECT_EQ(label->text(), LotteryWorld::Word(word));
        // Both sides of the equality come from the same word lookup, so an unknown id would still
        // compare equal. This check fails when the lookup answered with its not-found text.
        EXPECT_EQ(label->text().find("can not find"), std::string::npos) << word;
    }
}

// A main hero's page has no rank button and no third tab, and its tab row closes up; another hero's keeps
// both.
TEST_F(PreviewTest, AMainHerosPageHasNoRankButtonNorThirdTab) {
    // A reference into the shared game data. The Restore object must be created before the list is
    // changed, because it puts back at scope end what it saw here.
    auto& mains = Zel::Game::GameData::GetGameData().createPlayerId;
    TestSupport::Restore keepMains(mains);
    // Makes 302 a main hero while 301 stays an ordinary one, which gives the two cases below.
    mains = {302, 303};
    struct Case {
        uint32_t hero;
        bool main;
    };
    for (const Case c : {Case{301, false}, Case{302, true}}) {
        auto* page = w.ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath);
        ASSERT_TRUE(page);
        Engine::SceneObject* third = page->toggleList.at(2)->gameObject();
        // Read before the hero is set, so it is the layout's own position and serves as the
        // expected value for an ordinary hero.
        const float x = third->parent()->localPosition().x;
        page->HeroData(Zel::Hero::Model::HeroData::GetHeroData(c.hero));
        w.Step();
        EXPECT_EQ(page->rankBtn->activeSelf(), !c.main) << c.hero;
        EXPECT_EQ(third->activeSelf(), !c.main) << c.hero;
        // The tabs move by way of their parent: for hero 302 its x becomes -78.7, for 301 it stays
        // at the value read above.
        EXPECT_FLOAT_EQ(third->parent()->localPosition().x, c.main ? -78.7f : x) << c.hero;
        // Closing and stepping lets the second case open the page anew, so its starting position
        // does not depend on the first hero.
        w.ui->Close(HeroIllustrationView::PrefabPath, true);
        w.Step();
    }
}

// A jump to one of the soul's sources closes the page; the source's own window opens.
TEST_F(PreviewTest, AJumpFromTheSoulPanelClosesThePage) {
    // One source, function 120, so the loop below finds a single row and it does not matter that
    // it keeps the last match.
    tables->Put("config/systemget", "Type,ResID,ProduceList\n2,125000201,120:0\n");
    Zel::Game::ConfigCacheRegistry::ClearAll();
    auto* page = w.ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath);
    ASSERT_TRUE(page);
    page->HeroData(Zel::Hero::Model::HeroData::GetHeroData(301));
    w.Step();
    // Turning on the second toggle opens the sources tab, the one the previous tests reach through
    // core/tabs/tab1.
    page->toggleList.at(1)->value(true);
    w.Step();
    Zel::AccessWay::View::AccessWayItemInShow* row = nullptr;
    for (const auto& child : page->accessWayView->scrollView->children())
        if (auto* r = child->GetComponent<Zel::AccessWay::View::AccessWayItemInShow>();
            r && child->activeSelf())
            row = r;
    ASSERT_TRUE(row);
    // The jump has two effects that are checked after one step: the page it started from is gone
    // and the target window is there.
    row->ClickGotoBtn();
    w.Step();
    EXPECT_FALSE(w.ui->Get(HeroIllustrationView::PrefabPath));
    EXPECT_TRUE(w.ui->Get(RecruitPreviewView::PrefabPath)) << "function 120 opens the catalogue in rank mode";
}

// The page shows its background, the effect behind the figure and the hero's half-body portrait; its rank
// button asks for the hero's ranking, which opens the ranking window when it arrives.
TEST_F(PreviewTest, TheIllustrationShowsItsPicturesAndItsRankButtonAsksForTheRanking) {
    auto* page = w.ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath);
    ASSERT_TRUE(page);
    page->HeroData(Zel::Hero::Model::HeroData::GetHeroData(301));
    w.Step();
    EXPECT_EQ(page->textureDetailBg->mainTexture(), "texture/wujiang_xinxibg");
    // Follows from the gy entry of hero 301 and the material that SetUp stored under that path.
    EXPECT_EQ(page->heroTextureBG->material(), "texture_hero/gy/b0_m");
    EXPECT_TRUE(page->effectNode->Find(HeroIllustrationView::BACKGROUND_EFFECT)) << "the page's effect";
    ASSERT_TRUE(page->Figure());
    EXPECT_TRUE(page->Figure()->gameObject()->GetComponent<Zel::Hero::View::HeroPlayAniAndRotate>())
        << "the figure turns when dragged";
    // With no request before the tap, the one found afterwards must come from the button and not
    // from opening the page.
    EXPECT_TRUE(RankRequests().empty());
    EXPECT_TRUE(w.Tap(HeroIllustrationView::PrefabPath, "core/rankBtn"));
    w.Step();
    EXPECT_EQ(RankRequests(), std::vector<uint32_t>{301});
    // The window depends on the server's reply, so the test delivers it by hand; the id matches
    // the hero that was asked about.
    RankArrives(301);
    EXPECT_TRUE(w.ui->Get(Zel::Rank::Model::RankProxy::RankHeroViewPath));
    // A hero without a portrait leaves the picture empty.
    page->HeroData(Zel::Hero::Model::HeroData::GetHeroData(302));
    // The same page is reused, so the portrait of 301 has to be cleared when 302, with
    // ShowHalfBody 0, takes its place.
    EXPECT_EQ(page->heroTextureBG->material(), "");
}

// A base-star-5 hero shows four stars; the tab chosen as the page opens makes no click sound, a later tab
// change does and shows only its own panel.
TEST_F(PreviewTest, TheIllustrationShowsOneStarLessAndOnlyALaterTabChangeClicks) {
    auto* page = w.ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath);
    ASSERT_TRUE(page);
    page->HeroData(Zel::Hero::Model::HeroData::GetHeroData(301));
    w.Step();
    std::vector<bool> shown;
    // Copies the active state of each star into a list, so a failure prints the whole row. Base
    // star 5 less one gives four lit out of six.
    for (const auto& star : page->goStars) shown.push_back(star->activeSelf());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, false}));
    // Counts the recorded interface sounds with the tab's sound name and ignores other audio. It
    // is evaluated anew on each call, so it can be compared before and after the tap.
    auto clicks = [] {
        size_t n = 0;
        for (const auto& e : Engine::AudioSink::Get().record())
            if (e.kind == Engine::AudioSink::Kind::UI && e.name == "sound/ui/on")
                ++n;
        return n;
    };
    // The first tab is already selected at this point, as its visible panel shows, yet the
    // selection has left no sound.
    EXPECT_EQ(clicks(), 0u);
    EXPECT_TRUE(page->panelList[0]->activeSelf());
    ASSERT_TRUE(w.Tap(HeroIllustrationView::PrefabPath, "core/tabs/tab1"));
    w.Step();
    // Exactly one: the tab being switched off must not add a second sound to that of the tab being
    // switched on.
    EXPECT_EQ(clicks(), 1u);
    EXPECT_FALSE(page->panelList[0]->activeSelf());
    EXPECT_TRUE(page->panelList[1]->activeSelf());
}

// The rank shortcut opens the catalogue in rank mode: no counts on the icons, and a tap asks for that hero's
// ranking instead of opening its page; the recruit shortcut opens it in recruit mode.
TEST_F(PreviewTest, TheRankModeAsksForTheTappedHerosRanking) {
    // Goes through the main controller's function switch instead of opening the view by path,
    // because that switch decides the mode of the catalogue.
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::Hero_Rank);
    w.Step();
    auto* open = w.ui->Get(RecruitPreviewView::PrefabPath);
    ASSERT_TRUE(open);
    auto* v = open->GetComponent<RecruitPreviewView>();
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->isRank);
    EXPECT_FALSE(v->isShowHeroOrders);
    ASSERT_FALSE(v->_heroButtonViewList.empty());
    Zel::Lottery::View::HeroButtonView* first = v->_heroButtonViewList.front().get();
    // In recruit mode this label shows text such as "Souls: 7/0"; in rank mode it stays empty.
    EXPECT_EQ(first->m_lbHeroSoulCount->text(), "");
    v->ClickHero(first);
    w.Step();
    // The expected id is read from the tapped button, so the check does not depend on the sort
    // order.
    EXPECT_EQ(RankRequests(), std::vector<uint32_t>{first->HeroData()->id});
    EXPECT_FALSE(w.ui->Get(HeroIllustrationView::PrefabPath)) << "rank mode opens no page";
    RankArrives(first->HeroData()->id);
    EXPECT_TRUE(w.ui->Get(Zel::Rank::Model::RankProxy::RankHeroViewPath));
    // The catalogue is closed first so that the second shortcut has to open it and set the mode
    // itself.
    w.ui->Close(RecruitPreviewView::PrefabPath, true);
    w.Step();
    w.game->OpenFunctionWindow(Zel::Game::FunctionType::HeroPreview);
    w.Step();
    // The window is fetched again because the earlier pointer belongs to the catalogue that was
    // closed.
    open = w.ui->Get(RecruitPreviewView::PrefabPath);
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->GetComponent<RecruitPreviewView>()->isRank);
    EXPECT_TRUE(open->GetComponent<RecruitPreviewView>()->isShowHeroOrders);
}

// A formation's fates: per hero of the sortie list, then per support hero not in it, a name line in the
// hero's colours followed by that hero's fate rows.
TEST_F(PreviewTest, TheFormationsFatesAreListedUnderEachHerosName) {
    Own(301);
    Own(302);
    auto* page = w.ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath);
    ASSERT_TRUE(page);
    w.Step();
    ChemistryPreviewView* fates = page->chemistryPreviewView.get();
    ASSERT_TRUE(fates);
    const auto* heroes = Zel::Hero::Model::HeroProxy::instance;
    // Hero 301 is in both lists and must appear once, under the sortie heroes; 302 is in the
    // support list alone and follows after them.
    fates->ShowAllFate({heroes->GetHeroByDataID(301)},
                       {heroes->GetHeroByDataID(301), heroes->GetHeroByDataID(302)});
    ASSERT_TRUE(fates->chemistryDetailsGrid);
    std::vector<std::string> lines;
    // The grid mixes name lines and fate rows as siblings, so each active child is turned into a
    // line of text and the order is compared in one go.
    for (const auto& child : fates->chemistryDetailsGrid->gameObject()->children()) {
        if (!child->activeSelf())
            continue;
        // The test for a fate row comes first, because a name line is recognised merely by having
        // a label somewhere below it.
        if (auto* row = child->GetComponent<Zel::Lottery::View::ChemistryDetailNewView>()) {
            lines.push_back("fate " + std::to_string(row->Fate()->fateID));
            // Each partner's icon is a shown clone of the row's hidden icon template.
            ASSERT_TRUE(row->resBigView && row->m_grid);
            EXPECT_FALSE(row->resBigView->gameObject()->activeSelf());
            const auto& icons = row->m_grid->gameObject()->children();
            // One icon per partner, so one each for fates 901 and 902. All icons are active while
            // the template is hidden, which means the template is not itself a child of this grid.
            EXPECT_EQ(icons.size(), row->Fate()->fateHeroEquipArr.size());
            for (const auto& icon : icons) {
                EXPECT_TRUE(icon->activeSelf());
                EXPECT_NE(icon->GetComponent<Zel::UI::GameResBigView>(), nullptr);
            }
        } else if (auto* name = child->GetComponentInChildren<Engine::UILabel>(true))
            lines.push_back(name->text());
    }
    using Zel::Hero::Model::HeroData;
    // Fate 902 precedes 901 because its partner 302 is owned. Hero 302 has no fates of its own,
    // yet its name line is still listed.
    EXPECT_EQ(lines, (std::vector<std::string>{HeroData::GetHeroData(301)->NameWithColor(), "fate 902",
                                               "fate 901", HeroData::GetHeroData(302)->NameWithColor()}));
}

// Hero 303 has an empty FateID field, which must give an empty list and not a row for a fate with
// no id.
TEST_F(PreviewTest, AHeroWithoutFatesListsNone) {
    auto* page = w.ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath);
    ASSERT_TRUE(page);
    page->HeroData(Zel::Hero::Model::HeroData::GetHeroData(303));
    EXPECT_TRUE(page->chemistryPreviewView->Rows().empty());
}

}  // namespace
}  // namespace LotteryTest

namespace LotteryTest {
namespace {

// A hero-set row of three slots with two signs between them.
Engine::SceneObject* HeroSetTemplate(Engine::SceneObject* parent) {
    // The children get the names that the tests later look up. The component is added last because
    // it is not handed its slots and has to find them, so they should exist by then.
    Engine::SceneObject* set = Engine::SceneObject::Create("heroSetTemplate", parent);
    set->AddComponent<Engine::UIGrid>();
    for (int i = 0; i < 3; ++i) Engine::SceneObject::Create("heroAvatar" + std::to_string(i), set);
    for (int i = 0; i < 2; ++i) Engine::SceneObject::Create("combinationSign" + std::to_string(i), set);
    set->AddComponent<Zel::Lottery::View::ComboSkillHeroesItemView>();
    return set;
}

// A combo list of two rows whose labels are 40 high: a background 2 x (40 + 10) + 25 = 125 high, and a hero
// set for each row; a hero without combo skills shows the prompt instead.
TEST(ComboSkillPreview, TheBackgroundIsAsTallAsTheRows) {
    LotteryWorld w;
    auto tables = std::make_shared<ZelTest::MemoryProvider>();
    // Skill 801 needs two heroes and 802 one, so the test sees a set with a sign and a set
    // without.
    tables->Put("config/comboskill",
                "ComboSkillID,SkillID,NameWordID,DesWordID,PriorityLV,HeroArr\n801,0,0,0,5,201;202\n802,0,0,"
                "0,5,203\n");
    Engine::Resources::Get().AddProvider(tables);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    Engine::SceneObject* root = Engine::SceneObject::Create("combo", w.root);
    Engine::SceneObject* table = Engine::SceneObject::Create("comboTable", root);
    Engine::SceneObject::Create("comboSkillItemTable", table)->AddComponent<Engine::UITable>();
    Engine::SceneObject* templ = Engine::SceneObject::Create("comboSkillItemTemplate", table);
    // The fixed label height of 40 is what makes the expected background height a known number.
    Engine::SceneObject::Create("comboSkillDesLabel", templ)->AddComponent<Engine::UILabel>()->height(40);
    templ->AddComponent<Zel::Lottery::View::ComboSkillItemView>();
    Engine::SceneObject::Create("comboSkillItemsBG", table)->AddComponent<Engine::UISprite>();
    Engine::SceneObject::Create("heroSetGrid", table)->AddComponent<Engine::UIGrid>();
    HeroSetTemplate(table);
    Engine::SceneObject::Create("prompt", root)->AddComponent<Engine::UILabel>();
    // Added after the tree is complete, since the view receives no references and must find the
    // table, grid and prompt itself.
    auto* view = root->AddComponent<Zel::Lottery::View::ComboSkillPreviewView>();
    // A hero built by hand with nothing but its combo skills, so the hero table plays no part in
    // what is listed.
    Zel::Hero::Model::HeroData hero;
    hero.combosSkillIDArr = {801, 802};
    view->SetData(&hero);
    // Checked twice, as the computed value and as the sprite's height, to show that the result is
    // also applied to the picture.
    EXPECT_EQ(view->BackgroundHeight(), 125);
    EXPECT_EQ(table->Find("comboSkillItemsBG")->GetComponent<Engine::UISprite>()->height(), 125);
    EXPECT_EQ(table->Find("heroSetGrid")->children().size(), 2u);
    // Skill 801 has two heroes: two slots with an icon each, the sign between them, the rest hidden.
    Engine::SceneObject* set = table->Find("heroSetGrid/set801");
    ASSERT_TRUE(set);
    auto* heroes = set->GetComponent<Zel::Lottery::View::ComboSkillHeroesItemView>();
    ASSERT_TRUE(heroes);
    EXPECT_EQ(heroes->HeroIDList(), (std::vector<uint32_t>{201, 202}));
    for (int i = 0; i < 2; ++i) {
        auto* icon =
            set->Find("heroAvatar" + std::to_string(i))->GetComponentInChildren<Zel::UI::GameResBigView>();
        ASSERT_TRUE(icon) << i;
        // Slot i holds the i-th id of the skill's HeroArr, so slot 0 shows 201 and slot 1 shows
        // 202.
        EXPECT_EQ(icon->GameResData().subId, 201u + i);
        EXPECT_TRUE(icon->isShowResDrop);
    }
    EXPECT_TRUE(set->Find("heroAvatar1")->activeSelf());
    // Two heroes fill slots 0 and 1 and need one sign between them, so the third slot and the
    // second sign are hidden.
    EXPECT_FALSE(set->Find("heroAvatar2")->activeSelf());
    EXPECT_TRUE(set->Find("combinationSign0")->activeSelf());
    EXPECT_FALSE(set->Find("combinationSign1")->activeSelf());
    // Skill 802 has one hero: no sign.
    EXPECT_FALSE(table->Find("heroSetGrid/set802/combinationSign0")->activeSelf());
    // The same view is given an empty list, so it must hide the table it has just filled and show
    // the prompt in its place.
    hero.combosSkillIDArr.clear();
    view->SetData(&hero);
    EXPECT_FALSE(table->activeSelf());
    EXPECT_EQ(view->prompt->text(), LotteryWorld::Word(139000505));
    Engine::Resources::Get().RemoveProvider(tables.get());
}

// After the hero sets are in, the description table is laid out again and the scroll area shows its start,
// wherever it had been dragged to.
TEST(ComboSkillPreview, TheListIsLaidOutAgainAndShowsItsStart) {
    LotteryWorld w;
    auto tables = std::make_shared<ZelTest::MemoryProvider>();
    // Three skills here, so the content is taller than the clip area set up below.
    tables->Put("config/comboskill",
                "ComboSkillID,SkillID,NameWordID,DesWordID,PriorityLV,HeroArr\n801,0,0,0,5,201;202\n802,0,0,"
                "0,5,203\n803,0,0,0,5,204\n");
    Engine::Resources::Get().AddProvider(tables);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    // The pieces a test needs from one built list. The pointers do not own anything; the objects
    // hang below the world's root.
    struct Fixture {
        Engine::SceneObject* root;
        Engine::UITable* table;
        Zel::Lottery::View::ComboSkillPreviewView* view;
    };
    // Builds the same tree as the test above, with a clipped panel and a scroll view on its root.
    // It is a function because the test needs two equal lists, one dragged and one left alone.
    auto make = [&w](const char* name) {
        Engine::SceneObject* root = Engine::SceneObject::Create(name, w.root);
        auto* panel = root->AddComponent<Engine::UIPanel>();
        panel->clipping = Engine::UIPanel::Clipping::SoftClip;
        // The view is 100 high, while three rows of the kind measured above take 3 x (40 + 10) +
        // 25 = 175, so there is something to scroll.
        panel->baseClipRegion({0, 0, 400, 100});
        root->AddComponent<Engine::UIScrollView>();
        Engine::SceneObject* table = Engine::SceneObject::Create("comboTable", root);
        // The combo table is itself laid out as one column here, which lets the test watch its
        // layout separately from that of the description table inside it.
        table->AddComponent<Engine::UITable>()->columns = 1;
        auto* items =
            Engine::SceneObject::Create("comboSkillItemTable", table)->AddComponent<Engine::UITable>();
        Engine::SceneObject* templ = Engine::SceneObject::Create("comboSkillItemTemplate", table);
        Engine::SceneObject::Create("comboSkillDesLabel", templ)->AddComponent<Engine::UILabel>()->height(40);
        templ->AddComponent<Zel::Lottery::View::ComboSkillItemView>();
        Engine::SceneObject::Create("comboSkillItemsBG", table)->AddComponent<Engine::UISprite>();
        Engine::SceneObject::Create("heroSetGrid", table)->AddComponent<Engine::UIGrid>();
        HeroSetTemplate(table);
        Engine::SceneObject::Create("prompt", root)->AddComponent<Engine::UILabel>();
        return Fixture{root, items, root->AddComponent<Zel::Lottery::View::ComboSkillPreviewView>()};
    };
    Zel::Hero::Model::HeroData hero;
    hero.combosSkillIDArr = {801, 802, 803};
    Fixture still = make("still");
    int layouts = 0, outer = 0;
    // Both counters are hooked up before SetData, so that each layout it causes is counted. The
    // callbacks hold references to locals, which have to live as long as the tables can fire.
    still.table->onReposition.Add(&layouts, [&layouts] { ++layouts; });
    auto* comboTable = still.root->Find("comboTable")->GetComponent<Engine::UITable>();
    // The check inside the callback ties the order down: when the outer table is laid out, all
    // three hero sets must already be in the grid, or it would be arranged around an unfinished
    // one.
    comboTable->onReposition.Add(&outer, [&outer, &still] {
        ++outer;
        EXPECT_EQ(still.root->Find("comboTable/heroSetGrid")->children().size(), 3u) << "after the hero sets";
    });
    still.view->SetData(&hero);
    EXPECT_EQ(layouts, 2) << "once for the background, once after the hero sets";
    EXPECT_EQ(outer, 1) << "the combo table holding both";
    ASSERT_NE(still.view->comboScrollView, nullptr);

    Fixture dragged = make("dragged");
    // The drag happens before the data is set, so SetData has a displaced list to bring back.
    dragged.root->GetComponent<Engine::UIScrollView>()->MoveRelative({0, 150, 0});
    dragged.view->SetData(&hero);
    // The list that was not dragged gives the expected position, so the test needs no fixed
    // coordinate; the small tolerance allows for rounding.
    EXPECT_NEAR(dragged.root->localPosition().y, still.root->localPosition().y, 0.01);
    Engine::Resources::Get().RemoveProvider(tables.get());
}

// More heroes than slots is refused before anything shows; a tap on a hero opens where it is got.
TEST(ComboSkillPreview, AHeroSetFitsItsSlotsAndATapLeadsToTheHerosSources) {
    // No config tables are needed, because the hero ids are passed to the row directly.
    LotteryWorld w;
    Engine::SceneObject* set = HeroSetTemplate(w.root);
    auto* heroes = set->GetComponent<Zel::Lottery::View::ComboSkillHeroesItemView>();
    ASSERT_TRUE(heroes);
    // Four heroes for three slots. The refusal must leave no trace: the id list stays empty and
    // the first slot gets no icon.
    EXPECT_FALSE(heroes->SetData({201, 202, 203, 204}));
    EXPECT_TRUE(heroes->HeroIDList().empty());
    EXPECT_FALSE(set->Find("heroAvatar0")->GetComponentInChildren<Zel::UI::GameResBigView>());
    // The same row accepts a list that fits, so the refusal has not left it unusable. Three heroes
    // need both signs, hence the check on the second one.
    ASSERT_TRUE(heroes->SetData({201, 202, 203}));
    EXPECT_TRUE(set->Find("combinationSign1")->activeSelf());
    auto* icon = set->Find("heroAvatar2")->GetComponentInChildren<Zel::UI::GameResBigView>();
    ASSERT_TRUE(icon && icon->onClickAction1);
    // Calls the icon's click action directly, with the icon itself as the argument.
    icon->onClickAction1(icon);
    w.Step();
    Engine::SceneObject* access = w.ui->Get(Zel::AccessWay::View::AccessWayView::PrefabPath);
    ASSERT_TRUE(access);
    auto* view = access->GetComponent<Zel::AccessWay::View::AccessWayView>();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->shown().subId, 203u);
    // The request is for the hero itself, type HERO and id 203 from the third slot, and not for an
    // item such as its soul stone.
    EXPECT_EQ(view->shown().eGameResType, Zel::Game::EGameResType::HERO);
    ASSERT_TRUE(view->m_titleLabel);
    EXPECT_EQ(view->m_titleLabel->text(), LotteryWorld::Word(136000001));
}

}  // namespace
}  // namespace LotteryTest
