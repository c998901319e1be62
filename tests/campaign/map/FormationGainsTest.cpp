#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "campaign/map/ArrangeHeroView.h"
#include "campaign/map/ArrangeSupportHeroView.h"
#include "campaign/map/FateDetailView.h"
#include "campaign/map/MapProxy.h"
#include "campaign/map/SelectHeroBtnView.h"
#include "economy/lottery/ChemistryPreviewView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/equipview/EquipNewEffect.h"
#include "heroscreens/map/ArrangeHeroItemView.h"
#include "tests/campaign/map/FormationWorld.h"
#include "tests/support/BoundMembers.h"
#include "ui/alert/FlyWord.h"
#include "ui/util/UIUtil.h"

namespace {

using FormationTest::FormationWorld;
using Zel::Map::View::ArrangeHeroMainView;
using Zel::Map::View::ArrangeHeroView;
using Zel::Map::View::ArrangeSupportHeroView;
using List = std::vector<uint32_t>;
using Zel::Hero::Model::FateData;
using Zel::Hero::Model::HeroData;
using Zel::UI::UIUtil;

const std::string kMain = ArrangeHeroMainView::PREFAB_PATH;

class FormationGains : public ::testing::Test {
protected:
    FormationWorld world;
    std::vector<Engine::SceneObject*> buttons;

    ~FormationGains() override {
        for (Engine::SceneObject* b : buttons) Engine::SceneObject::Destroy(b);
    }

    ArrangeHeroMainView* Open(uint32_t level, const List& formation, const List& support = {}) {
        world.Player(level, {{101, 30}, {102, 20}, {103, 10}, {104, 10}}, formation, support);
        ArrangeHeroMainView* view = world.OpenFormation();
        EXPECT_NE(view, nullptr);
        return view;
    }
    ArrangeHeroView* Sortie() {
        return world.ViewPart(kMain, "core/objSortie")->GetComponent<ArrangeHeroView>();
    }
    ArrangeSupportHeroView* Support() {
        return world.ViewPart(kMain, "core/objSupport")->GetComponent<ArrangeSupportHeroView>();
    }
    Zel::Map::View::SelectHeroBtnView* Button(uint32_t hero, Zel::Game::EArrangeHeroType type) {
        Engine::SceneObject* o = Engine::SceneObject::Create("button");
        buttons.push_back(o);
        auto* view = o->AddComponent<Zel::Map::View::SelectHeroBtnView>();
        view->SetTempletValue(world.heroes->GetHero(hero), type);
        return view;
    }
    std::vector<std::string> Flown() {
        std::vector<std::string> texts;
        for (auto* w : world.root->GetComponentsInChildren<Zel::UI::FlyWord>()) texts.push_back(w->text);
        return texts;
    }
    static std::string Prompt(uint32_t fate, uint32_t hero) {
        return UIUtil::GetFatePrompt(FateData::GetFateData(fate).get(), HeroData::GetHeroData(hero).get());
    }
    static std::string Sum(const std::vector<uint32_t>& fates) {
        std::vector<Zel::Game::PropertyData> adds, percents;
        for (uint32_t id : fates) {
            adds.push_back(FateData::GetFateData(id)->propertyFateAdd);
            percents.push_back(FateData::GetFateData(id)->propertyFatePercent);
        }
        const auto add = UIUtil::TidyPropertyAddtionList(adds);
        const auto percent = UIUtil::TidyPropertyAddtionList(percents);
        return UIUtil::GetPropertyDataDescribe(&add, &percent, false, false, {}, false, true);
    }
};

// The content: 101 lists fates 701 (partner 102), 702 (partners 102, 103) and the equipment fate 703; 102
// lists 704 (partner 101); combinations 801 (101, 102), 802 (102, 103), 803 (101, 103), 804 (103 alone).
TEST_F(FormationGains, ASortieButtonSeatsItsHeroAndFliesWhatItGained) {
    Open(30, {101});
    using T = Zel::Game::EArrangeHeroType;
    Sortie()->ClickHero(Button(102, T::Sortie));
    EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{101, 102, 0, 0, 0, 0}));
    EXPECT_EQ(Sortie()->Seat(1)->HeroId(), 102u);
    // 801 forms; 101's fate 701 names 102 (told as 101's), 102's own 704 holds (told as 102's).
    const std::string expected = GameBase::Language::Language::GetLanguageById(
                                     13380201, GameBase::Language::Language::GetLanguageById(0)) +
                                 "\n" + Prompt(701, 101) + Prompt(704, 102) + Sum({701, 704});
    EXPECT_EQ(Sortie()->GainedBonusText(*world.heroes->GetHero(102)), expected);
    EXPECT_EQ(Flown(), std::vector<std::string>{expected});
    // A hero not in the list gains nothing and nothing flies for it.
    EXPECT_EQ(Sortie()->GainedBonusText(*world.heroes->GetHero(104)), "");

    // The same button again takes the hero out and empties its seat; the text of a removal is not flown.
    world.Step(90);
    Sortie()->ClickHero(Button(102, T::Sortie));
    EXPECT_EQ(*world.sortie->GetTempSortieHeroIDList(), (List{101, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Sortie()->Seat(1)->HeroId(), 0u);
    EXPECT_TRUE(Flown().empty());
}

TEST_F(FormationGains, ASortieButtonRefusesAFullListOrLockedSeats) {
    using T = Zel::Game::EArrangeHeroType;
    struct Case {
        uint32_t level;
        List formation;
        std::string error;
    };
    // Level 1 opens the first two seats; the next opens at 3.
    for (const Case& c : {Case{1, {101, 102}, "More seats open at level 3"},
                          Case{80, {101, 102, 103, 104, 105, 106}, "The sortie is full"}}) {
        SCOPED_TRACE(c.error);
        world.Player(c.level, {{101, 30}, {102, 20}, {103, 10}, {104, 10}, {105, 10}, {106, 10}, {107, 1}},
                     c.formation);
        ArrangeHeroMainView* view = world.OpenFormation();
        ASSERT_NE(view, nullptr);
        auto heroes = [&] {
            List ids;
            for (uint32_t id : *world.sortie->GetTempSortieHeroIDList())
                if (id != 0)
                    ids.push_back(id);
            return ids;
        };
        Sortie()->ClickHero(Button(107, T::Sortie));
        EXPECT_EQ(heroes(), c.formation);
        EXPECT_EQ(Flown(), std::vector<std::string>{c.error});
        world.ui->Close(kMain, true);
        world.Step(90);
    }
}

TEST_F(FormationGains, ASupportButtonTellsTheFatesItCompletesForTheSortieHeroes) {
    Open(80, {101, 102});
    using T = Zel::Game::EArrangeHeroType;
    Support()->ClickHero(Button(103, T::Support));
    EXPECT_EQ(world.support->GetTempSupportHeroIDList()->at(0), 103u);
    // Only 702 of 101 names 103; no combinations are told on the support side.
    EXPECT_EQ(Flown(), std::vector<std::string>{Prompt(702, 101) + Sum({702})});
}

// The sortie panel lists its combinations; the count of active fates shows once, on the screen's own label,
// and the panel's fate label is left as the layout has it.
TEST_F(FormationGains, TheSortiePanelListsItsCombinationsAndTheScreenCountsTheFates) {
    Open(30, {101});
    auto* none = world.ViewPart(kMain, "core/objSortie/m_lbNoComboSkill");
    auto* panelFates =
        world.ViewPart(kMain, "core/objSortie/m_lbActivatedFate")->GetComponent<Engine::UILabel>();
    auto* fates = world.ViewPart(kMain, "core/lbFate")->GetComponent<Engine::UILabel>();
    EXPECT_TRUE(Sortie()->ComboSkillNames().empty());
    EXPECT_TRUE(none->activeSelf());
    EXPECT_EQ(fates->text(), "Fates active: 0");

    Sortie()->ClickHero(Button(103, Zel::Game::EArrangeHeroType::Sortie));
    // 101 and 103 form 803, 103 alone 804.
    EXPECT_EQ(Sortie()->ComboSkillNames().size(), 2u);
    EXPECT_FALSE(none->activeSelf());
    Sortie()->ClickHero(Button(102, Zel::Game::EArrangeHeroType::Sortie));
    // The server takes the formation: the screen counts again.
    const std::vector<uint32_t> taken = *world.sortie->GetTempSortieHeroIDList();
    world.game->SetFormation(taken);
    Zel::Map::Model::MapProxy::instance->Event_ChangeFormationHandler.Invoke(taken);
    EXPECT_EQ(fates->text(), "Fates active: 3");  // 701, 702 and 704
    EXPECT_EQ(panelFates->text(), "") << "the count shows once";
}

TEST_F(FormationGains, TheFateButtonOpensTheOverviewOfTheWholeTeam) {
    ArrangeHeroMainView* main = Open(30, {101});
    auto* view = world.ui->Open<Zel::Map::View::FateDetailView>(Zel::Map::View::FateDetailView::PrefabPath);
    ASSERT_NE(view, nullptr);
    // The overview frames the recruitment screens' fate list, which the layout places in it.
    auto* preview = dynamic_cast<Zel::Lottery::View::ChemistryPreviewView*>(view->chemistryPreviewView.get());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(view->label_current_formation_fate->text(), "Fates of the formation");

    // The team's fates: a name line for the seated hero, then one row per fate of his.
    main->ClictFateBtn();
    ASSERT_NE(preview->chemistryDetailsGrid.get(), nullptr);
    const auto* heroRow = world.heroes->GetHero(101)->data.get();
    ASSERT_NE(heroRow, nullptr);
    EXPECT_EQ(preview->Rows().size(), heroRow->fateIDArr.size());
    EXPECT_FALSE(preview->Rows().empty());
    view->SetFateDetail(world.heroes->GetHero(102));
    ASSERT_NE(preview->HeroInfo(), nullptr);
    EXPECT_EQ(preview->HeroInfo()->TemplateId(), 102u);

    world.Tap(view->gameObject()->Find("btnClose"));
    world.Step(30);
    EXPECT_EQ(world.ui->Get(Zel::Map::View::FateDetailView::PrefabPath), nullptr);
}

// With both counts above 0 the two labels take turns through the row's effects; one count alone shows its
// label steadily.
TEST_F(FormationGains, APanelButtonWithBothGainsLetsItsLabelsTakeTurns) {
    Open(30, {101});
    using T = Zel::Game::EArrangeHeroType;
    Engine::SceneObject* o = Engine::SceneObject::Create("button");
    buttons.push_back(o);
    auto* manager = o->AddComponent<Zel::EquipNew::EquipNewEffectManager>();
    for (const char* name : {"m_lbActivatedComboSkill", "m_lbActivatedFate"}) {
        Engine::SceneObject* label = Engine::SceneObject::Create(name, o);
        label->AddComponent<Engine::UILabel>();
        label->AddComponent<Zel::EquipNew::EquipNewEffect>()->manager = manager;
    }
    for (const char* name : {"m_sldHpBar", "m_sldMpBar", "m_lbHeroName"}) {
        Engine::SceneObject* part = Engine::SceneObject::Create(name, o);
        if (name[2] == 's')
            part->AddComponent<Engine::UISlider>();
        else
            part->AddComponent<Engine::UILabel>();
    }
    auto* view = o->AddComponent<Zel::Map::View::SelectHeroBtnView>();
    view->SetTempletValue(world.heroes->GetHero(102), T::Sortie);
    // A panel button shows the hero's name, never the battle bars.
    EXPECT_EQ(view->m_lbHeroName->text(), world.heroes->GetHero(102)->FullName());
    EXPECT_FALSE(o->Find("m_sldHpBar")->activeSelf());
    EXPECT_FALSE(o->Find("m_sldMpBar")->activeSelf());
    view->Refresh(false, false);  // 801 and the fates 701, 702
    ASSERT_EQ(manager->Items().size(), 2u);
    EXPECT_TRUE(view->effectCombinSkill->isOpen);
    EXPECT_TRUE(view->effectFate->isOpen);
    EXPECT_TRUE(view->m_lbActivatedComboSkill->gameObject()->activeSelf());
    EXPECT_TRUE(view->m_lbActivatedFate->gameObject()->activeSelf());
    // The fate label fades in first.
    world.Step(8);
    EXPECT_GT(view->effectFate->Alpha(), 0.0f);
    EXPECT_EQ(view->effectCombinSkill->Alpha(), 0.0f);

    view->CloneSetValue(1, 0);
    EXPECT_TRUE(manager->Items().empty());
    EXPECT_TRUE(view->m_lbActivatedComboSkill->gameObject()->activeSelf());
    EXPECT_FALSE(view->m_lbActivatedFate->gameObject()->activeSelf());
    EXPECT_EQ(view->effectCombinSkill->Alpha(), 1.0f);
    EXPECT_FALSE(view->effectFate->isOpen);
}

// The support panel's own hero buttons hide the heroes that sit in either list and show the others.
TEST_F(FormationGains, TheSupportPanelsButtonsFollowBothLists) {
    Open(80, {101});
    // The panel's list and template are members bound to its own layout objects.
    Engine::SceneObject* panel = Support()->gameObject();
    ASSERT_NE(panel->Find("selectHeroButtonViewTemplate"), nullptr);
    EXPECT_EQ(Support()->selectHeroButtonViewTemplate.get(), panel->Find("selectHeroButtonViewTemplate"));
    ASSERT_NE(Support()->selectHeroButtonGrid.get(), nullptr);
    EXPECT_EQ(Support()->selectHeroButtonGrid->gameObject(),
              panel->Find("selectHeroButtonScrollView/selectHeroButtonGrid"));
    ASSERT_NE(Support()->selectHeroButtonScrollView.get(), nullptr);
    EXPECT_EQ(Support()->selectHeroButtonScrollView->gameObject(), panel->Find("selectHeroButtonScrollView"));
    EXPECT_EQ(Support()->promptPosTransform.get(), panel->Find("promptPosTransform"));
    ASSERT_NE(Support()->theGeneralsTitleLabel.get(), nullptr);
    EXPECT_EQ(Support()->theGeneralsTitleLabel->gameObject(), panel->Find("theGeneralsTitleLabel"));
    std::map<uint32_t, Zel::Map::View::SelectHeroBtnView*> made;
    for (uint32_t id : {101u, 103u, 104u})
        made[id] = Support()->CloneSelectHeroButton(world.heroes->GetHero(id));
    for (auto& [id, b] : made) ASSERT_NE(b, nullptr) << id;
    // A second copy of a hero is not recorded: the refreshes leave it alone.
    Zel::Map::View::SelectHeroBtnView* extra = Support()->CloneSelectHeroButton(world.heroes->GetHero(103));
    ASSERT_NE(extra, nullptr);
    Support()->RefreshSelectHeroButtons();
    EXPECT_FALSE(made[101]->gameObject()->activeSelf());  // in the sortie
    EXPECT_TRUE(made[103]->gameObject()->activeSelf());
    Support()->ClickHero(made[103]);
    EXPECT_FALSE(made[103]->gameObject()->activeSelf());
    EXPECT_TRUE(extra->gameObject()->activeSelf());
    EXPECT_TRUE(made[104]->gameObject()->activeSelf());
    Support()->ClickHero(made[103]);  // out again
    EXPECT_TRUE(made[103]->gameObject()->activeSelf());
}

// The sortie panel's labels and parts are members bound to its own layout objects.
TEST_F(FormationGains, TheSortiePanelsPartsAreMembersBoundToItsLayout) {
    Open(80, {101});
    Engine::SceneObject* panel = Sortie()->gameObject();
    auto* view = Sortie();
    const TestSupport::BoundMember parts[] = {
        {&view->m_lbComboSkillTitle, "m_lbComboSkillTitle"},
        {&view->m_tableComboSkill, "m_tableComboSkill"},
        {&view->m_lbNoComboSkill, "m_lbNoComboSkill"},
        {&view->m_lbComboSkillItemTemplate, "m_lbComboSkillItemTemplate"},
        {&view->m_lbFate, "m_lbFate"},
        {&view->m_lbActivatedFate, "m_lbActivatedFate"},
        {&view->m_lbFateDetail, "m_lbFateDetail"},
        {&view->m_lbTheGenerals, "m_lbTheGenerals"},
        {&view->m_spSliderHelper, "m_spSliderHelper"},
        {&view->m_trTipsStartPoint, "m_trTipsStartPoint"},
    };
    ASSERT_NO_FATAL_FAILURE(TestSupport::ExpectBoundAt(panel, parts));
    EXPECT_EQ(view->m_lbFate->text(), FormationWorld::Word(13380009));
}

}  // namespace
