// The recruit preview lists heroes by country with owned counts, its buttons follow the bag, a hero opens its
// illustrated page, the fate list puts active fates first and a fate row leads to where its partner comes
// from, and the combo list sizes its background to its rows.
#include <gtest/gtest.h>

#include "economy/lottery/ChemistryDetailNewView.h"
#include "economy/lottery/ChemistryPreviewView.h"
#include "economy/lottery/ComboSkillItemView.h"
#include "economy/lottery/HeroButtonView.h"
#include "economy/lottery/HeroIllustrationView.h"
#include "economy/lottery/RecruitPreviewView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UIToggle.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "protocol/proto/hero.pb.h"
#include "tests/economy/lottery/LotteryWorld.h"

namespace LotteryTest {
namespace {

using Zel::Lottery::View::ChemistryPreviewView;
using Zel::Lottery::View::HeroIllustrationView;
using Zel::Lottery::View::RecruitPreviewView;

struct PreviewTest : ::testing::Test {
    LotteryWorld w;
    std::shared_ptr<ZelTest::MemoryProvider> tables = std::make_shared<ZelTest::MemoryProvider>();
    void SetUp() override {
        // Two Wei heroes with fates on each other, a Shu hero, and a hidden one.
        tables->Put(
            "config/hero",
            "HeroID,NameUIWordsID,DesUIWordsID,BaseStar,Country,IsShowInTeam,HeroMod,SkillID,ComboSkill,"
            "FateID,HeroSoulID\n"
            "301,9101,9101,5,1,1,models/hero/guanyu/a,5001,,901;902,125000201\n"
            "302,9102,9102,9,1,1,models/hero/guanyu/a,5001,,,0\n"
            "303,9103,9103,6,2,1,models/hero/guanyu/a,5001,,,0\n"
            "304,9104,9104,6,2,0,models/hero/guanyu/a,5001,,,0\n");
        tables->Put("config/fate",
                    "FateID,FateType,FateHeroEquip,FateproVal,FateproPer,DesUIWordID\n"
                    "901,1,303,5:10,0,0\n"
                    "902,1,302,5:20,0,0\n");
        Engine::Resources::Get().AddProvider(tables);
        if (!Zel::Hero::Model::HeroProxy::instance)
            w.root->AddComponent<Zel::Hero::Model::HeroProxy>();
        Zel::Game::ConfigCacheRegistry::ClearAll();
        LotteryWorld::SetPrices();
    }
    void TearDown() override { Engine::Resources::Get().RemoveProvider(tables.get()); }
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
    RecruitPreviewView* Open() {
        auto* v = w.ui->Open<RecruitPreviewView>(RecruitPreviewView::PrefabPath);
        if (v)
            v->HeroDataList(RecruitPreviewView::RecruitHeroes(false));
        w.Step();
        return v;
    }
};

TEST_F(PreviewTest, ListsHeroesByCountryAndCountsTheOwnedAmongTheShown) {
    ASSERT_TRUE(Zel::Hero::Model::HeroProxy::instance);
    Own(302);
    RecruitPreviewView* v = Open();
    ASSERT_TRUE(v);
    ASSERT_EQ(v->_heroButtonViewList.size(), 3u) << "the hidden hero is left out";
    EXPECT_EQ(v->_heroButtonViewList.front()->HeroData()->id, 302u) << "highest base star first";
    EXPECT_EQ(v->prev_country, 0u);
    EXPECT_EQ(w.Text(RecruitPreviewView::PrefabPath, "core/labelOwnHeroCount"), "Owned: 1/3");
    v->SwitchTo(2);
    EXPECT_EQ(w.Text(RecruitPreviewView::PrefabPath, "core/labelOwnHeroCount"), "Owned: 0/1");
    EXPECT_FALSE(v->_heroButtonViewList.front()->gameObject()->activeSelf());
    // The toggles map to countries: the first is Wei.
    v->countryToggleList[0]->value(true);
    EXPECT_EQ(v->prev_country, 1u);
    EXPECT_EQ(w.Text(RecruitPreviewView::PrefabPath, "core/labelOwnHeroCount"), "Owned: 1/2");
}

TEST_F(PreviewTest, SoulCountsFollowTheBagAndAHeroOpensItsPage) {
    RecruitPreviewView* v = Open();
    ASSERT_TRUE(v);
    Zel::Lottery::View::HeroButtonView* wei = nullptr;
    for (auto& b : v->_heroButtonViewList)
        if (b->HeroData()->id == 301)
            wei = b.get();
    ASSERT_TRUE(wei);
    w.Hold(125000201, 7);
    ASSERT_TRUE(wei->m_lbHeroSoulCount);
    EXPECT_EQ(wei->m_lbHeroSoulCount->text(), "Souls: 7/0");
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
    HeroIllustrationView* page = w.ui->Open<HeroIllustrationView>(HeroIllustrationView::PrefabPath);
    ASSERT_TRUE(page);
    page->HeroData(Zel::Hero::Model::HeroData::GetHeroData(301));
    w.Step();
    ChemistryPreviewView* fates = page->chemistryPreviewView.get();
    ASSERT_TRUE(fates);
    ASSERT_EQ(fates->Rows().size(), 2u);
    // 902 needs 302, which is owned: active, listed before 901, whose partner 303 is not owned.
    EXPECT_EQ(fates->Rows()[0]->Fate()->fateID, 902u);
    EXPECT_TRUE(fates->Rows()[0]->Active());
    EXPECT_FALSE(fates->Rows()[1]->Active());
    fates->Rows()[1]->Click();
    EXPECT_TRUE(w.ui->Get("ui/access_way/access_way_view"));
}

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

// A combo list of two rows whose labels are 40 high: a background 2 x (40 + 10) + 25 = 125 high, and a hero
// set for each row; a hero without combo skills shows the prompt instead.
TEST(ComboSkillPreview, TheBackgroundIsAsTallAsTheRows) {
    LotteryWorld w;
    auto tables = std::make_shared<ZelTest::MemoryProvider>();
    tables->Put("config/comboskill",
                "ComboSkillID,SkillID,NameWordID,DesWordID,PriorityLV,HeroArr\n801,0,0,0,5,201;202\n802,0,0,"
                "0,5,203\n");
    Engine::Resources::Get().AddProvider(tables);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    Engine::SceneObject* root = Engine::SceneObject::Create("combo", w.root);
    Engine::SceneObject* table = Engine::SceneObject::Create("comboTable", root);
    Engine::SceneObject::Create("comboSkillItemTable", table)->AddComponent<Engine::UITable>();
    Engine::SceneObject* templ = Engine::SceneObject::Create("comboSkillItemTemplate", table);
    Engine::SceneObject::Create("comboSkillDesLabel", templ)->AddComponent<Engine::UILabel>()->height(40);
    templ->AddComponent<Zel::Lottery::View::ComboSkillItemView>();
    Engine::SceneObject::Create("comboSkillItemsBG", table)->AddComponent<Engine::UISprite>();
    Engine::SceneObject::Create("heroSetGrid", table)->AddComponent<Engine::UIGrid>();
    Engine::SceneObject::Create("heroSetTemplate", table)->AddComponent<Engine::UIGrid>();
    Engine::SceneObject::Create("prompt", root)->AddComponent<Engine::UILabel>();
    auto* view = root->AddComponent<Zel::Lottery::View::ComboSkillPreviewView>();
    Zel::Hero::Model::HeroData hero;
    hero.combosSkillIDArr = {801, 802};
    view->SetData(&hero);
    EXPECT_EQ(view->BackgroundHeight(), 125);
    EXPECT_EQ(table->Find("comboSkillItemsBG")->GetComponent<Engine::UISprite>()->height(), 125);
    EXPECT_EQ(table->Find("heroSetGrid")->children().size(), 2u);
    EXPECT_EQ(table->Find("heroSetGrid/set801")->children().size(), 2u) << "one icon a hero of the set";
    hero.combosSkillIDArr.clear();
    view->SetData(&hero);
    EXPECT_FALSE(table->activeSelf());
    EXPECT_EQ(view->prompt->text(), LotteryWorld::Word(139000505));
    Engine::Resources::Get().RemoveProvider(tables.get());
}

}  // namespace
}  // namespace LotteryTest
