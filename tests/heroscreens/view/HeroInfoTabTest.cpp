// The info tab of the hero screens: its blocks in info and skill mode, the base block's values, icons and
// pop-ups, break skills by strengthen level, the fate buttons' ways of getting, and the skill list block.
#include <gtest/gtest.h>

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/ConfigCacheRegistry.h"
#include "game/FunctionType.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/SkillData.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroViewInfo.h"
#include "heroscreens/view/InfoTemplates.h"
#include "heroscreens/view/SkillTemplateView.h"
#include "tests/heroscreens/view/HeroScreenWorld.h"
#include "tests/support/Restore.h"
#include "ui/component/GameResBigView.h"
#include "ui/util/UIUtil.h"

namespace {

using HeroScreenTest::HeroScreenWorld;
using namespace Zel::Hero::View;
using Zel::Hero::Model::SkillData;

// Hero 101 has skills 5001 (normal) and 5002 (break, at strengthen 1) and combos 801 and 803 (skills 6801,
// 6803); hero 102 only combos 801 and 802; hero 105 nothing. Names and descriptions are words of the tables.
const char* kSkills =
    "SkillID,NameUIWordsID,DesUIWordsID,UISkillType,Icon,Atlas,NeedStrengthenLv,SkillType,BaseVal,"
    "AtkerDataRatio,PropertyAdd\n"
    "5001,10100007,10100590,11,skill_slash,skills,0,1,40,2,\n"
    "5002,10100008,10100590,21,skill_break,skills,1,2,0,0,5:10:0:0:0\n"
    "6801,10100004,10100590,14,skill_combo,skills,0,5,7,0,\n"
    "6802,10100024,10100590,14,skill_combo2,skills,0,5,8,0,\n"
    "6803,10100025,10100590,14,skill_combo3,skills,0,5,9,0,\n";

// Fixture for the info tab. Members are destroyed in reverse order, so keepAccessWay, declared
// first, goes last, after the world and the recorded calls. Keep it first: the link set in SetUp
// captures this fixture and writes to ways.
struct InfoTab : ::testing::Test {
    TestSupport::Restore<decltype(HeroScreenLinks::openAccessWay)> keepAccessWay{
        HeroScreenLinks::openAccessWay};
    HeroScreenWorld w;
    // One entry for each call of the access-way link, in call order: the resource asked for and
    // the title passed with it.
    std::vector<std::pair<Zel::Game::GameResData, std::string>> ways;

    void SetUp() override {
        // The skill table goes in before the caches are cleared, so the next lookup reads these
        // rows and not ones kept from an earlier test. Own comes after both, so the heroes are set
        // up against the new table.
        w.world.overrides->Put("config/skill", kSkills);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}, {105, 8, 3}}, {101, 102});
        // Records the request in place of opening a window, so a test can compare the exact
        // resource and title.
        HeroScreenLinks::openAccessWay = [this](const Zel::Game::GameResData& res, const std::string& title) {
            ways.emplace_back(res, title);
        };
    }
    void TearDown() override {}

    // Gives the info tab of the detail screen for one of the owned heroes. The hero is set before
    // the tab is opened, with frames stepped after each. Tab 0 shows the info blocks and tab 1 the
    // skill list. The result is null when the screen does not open or the content is of another
    // type, so callers assert on it before use.
    HeroViewInfo* DetailTab(uint32_t heroId, int32_t tab) {
        auto* view = HeroDetailView::Open();
        if (!view)
            return nullptr;
        view->CurrentHeroInfo(w.world.heroes->GetHero(heroId));
        w.world.Step(3);
        view->OpenContent(tab);
        w.world.Step(2);
        return dynamic_cast<HeroViewInfo*>(view->Content(tab));
    }
    // Reads a label below a block, whether or not it is showing. A null block, an unknown path or
    // an object without a label gives a marker holding the path, so a failed comparison tells
    // which node was not found.
    static std::string Text(Engine::SceneObject* block, const std::string& path) {
        Engine::SceneObject* o = block ? block->Find(path) : nullptr;
        auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
        return label ? label->text() : "<missing " + path + ">";
    }
    // The level the tests expect in skill texts, taken from the hero's DaZhaoLv property. The
    // fraction is cut, so 2.9 gives 2. No property data, zero or a negative value gives 0; the
    // check comes before the cast because converting a negative float to unsigned is undefined.
    static uint32_t Level(const Zel::Hero::Model::HeroInfo& hero) {
        const float v = hero.HeroPD() ? hero.HeroPD()->GetProperty(Zel::Game::EPropertyType::DaZhaoLv) : 0;
        return v > 0 ? static_cast<uint32_t>(v) : 0;
    }
};

TEST_F(InfoTab, InfoModeBuildsBaseBreakFateAndFateButtonBlocksInOrder) {
    HeroViewInfo* tab = DetailTab(101, 0);
    ASSERT_NE(tab, nullptr);
    const auto& blocks = tab->Blocks();
    // An assertion, not an expectation, because the lines below index the four blocks.
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_NE(dynamic_cast<BaseInfoTemplateView*>(blocks[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<BreakTemplateView*>(blocks[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<FateView*>(blocks[2].get()), nullptr);
    auto* buttons = dynamic_cast<HeroViewInfoFateBtnTemplate*>(blocks[3].get());
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->buttons.size(), 3u) << "one button a fate id";
    EXPECT_EQ(Text(blocks[2]->gameObject(), "title"), HeroScreenWorld::Word(13380009));
    EXPECT_FALSE(Text(blocks[2]->gameObject(), "describe").empty());
    // The templates are held as the blocks they are, each a hidden one the blocks were cloned from.
    ASSERT_TRUE(tab->bitv && tab->btv && tab->fvTemplate && tab->hvifbt && tab->stv);
    // The skill list's template is checked too, although this mode makes no block from it: it has
    // to stay hidden as well.
    for (const TemplateView* model : std::initializer_list<const TemplateView*>{
             tab->bitv.get(), tab->btv.get(), tab->fvTemplate.get(), tab->hvifbt.get(), tab->stv.get()}) {
        EXPECT_FALSE(model->gameObject()->activeSelf()) << model->gameObject()->name();
        for (const auto& block : blocks) EXPECT_NE(block.get(), model);
    }
    // Every block sits under the scroll view's table, and a second hero replaces them.
    EXPECT_EQ(tab->parent->children().size(), 4u);
    // No frame is stepped between the change of hero and the count, so the old blocks must leave
    // the table at once; if they stayed, there would be 8 children.
    tab->HeroInfo(w.world.heroes->GetHero(105));
    EXPECT_EQ(tab->parent->children().size(), 4u);
    // A hero without fates still gets the button block in fourth place, only with no buttons in
    // it.
    EXPECT_EQ(dynamic_cast<HeroViewInfoFateBtnTemplate*>(tab->Blocks()[3].get())->buttons.size(), 0u);
}

TEST_F(InfoTab, BaseBlockShowsValuesShortenedAndPercentsByTheGlobalLists) {
    HeroViewInfo* tab = DetailTab(101, 0);
    ASSERT_NE(tab, nullptr);
    auto hero = w.world.heroes->GetHero(101);
    // Only three properties are set, so any other property the block shows must read as zero.
    Zel::Game::PropertyData pd;
    pd.SetProperty(Zel::Game::EPropertyType::HpMax, 1234567.0f);
    pd.SetProperty(Zel::Game::EPropertyType::PhyAtk, 999.9f);
    pd.SetProperty(Zel::Game::EPropertyType::DodgeLv, 12.0f);
    hero->SetProperData(pd);
    // The hero is handed to the tab again so that the blocks are rebuilt from the new values. The
    // base block is fetched after this call, since the one from before has been replaced.
    tab->HeroInfo(hero);
    Engine::SceneObject* base = tab->BaseView()->gameObject();
    // The demo global lists: shown 4;5;7;8;9;10, percent 9;10.
    EXPECT_EQ(Text(base, "props/prop0"), Zel::UI::UIUtil::ParseResCount(1234567));
    EXPECT_NE(Text(base, "props/prop0"), "1234567") << "a million or more is shortened";
    // The fraction is cut and not rounded: 999.9 shows as 999, not 1000.
    EXPECT_EQ(Text(base, "props/prop1"), "999");
    // The third shown property, 7 in the list, was not set above.
    EXPECT_EQ(Text(base, "props/prop2"), "0");
    // The fifth shown property is 9, which is also in the percent list, so DodgeLv's 12 goes
    // through a word instead of standing as a bare number.
    EXPECT_EQ(Text(base, "props/prop4"), HeroScreenWorld::Word(10100590, "12"));
    // No pop-up has been opened in this test: the labels must be filled when the block is built,
    // not on the click.
    EXPECT_EQ(Text(base, "propertyDesc0/label"), HeroScreenWorld::Word(10013004));
    EXPECT_EQ(Text(base, "propertyDesc3/label"), HeroScreenWorld::Word(10013008));
}

TEST_F(InfoTab, SkillIconsAndPopupsFollowTheSkillKinds) {
    HeroViewInfo* tab = DetailTab(101, 0);
    ASSERT_NE(tab, nullptr);
    BaseInfoTemplateView* base = tab->BaseView();
    ASSERT_NE(base, nullptr);
    auto hero = w.world.heroes->GetHero(101);
    const uint32_t level = Level(*hero);
    auto normal = SkillData::GetSkillData(5001);
    ASSERT_TRUE(normal);
    EXPECT_EQ(base->skillIconList[0]->spriteName(), "skill_slash");
    EXPECT_EQ(base->skillIconList[1]->spriteName(), "icon_bisha")
        << "no unique skill: the layout's icon stays";
    // The group has one icon for two combos, and the first combo supplies it: 6801 has
    // skill_combo, while 6803 would give skill_combo3.
    EXPECT_EQ(base->skillIconList[2]->spriteName(), "skill_combo");
    EXPECT_TRUE(base->combineObj->activeSelf());
    // The number in a skill text is BaseVal plus AtkerDataRatio times the level. For skill 5001 at
    // level 3 that is 40 + 2 * 3 = 46, the value checked further down.
    EXPECT_EQ(Text(base->gameObject(), "skillDesc0/skillDesc"), SkillText(*normal, level));
    // Both combos share one pop-up, in combo order, with a line break between them.
    EXPECT_EQ(Text(base->gameObject(), "skillDesc2/skillDesc"),
              SkillText(*SkillData::GetSkillData(6801), level) + "\n" +
                  SkillText(*SkillData::GetSkillData(6803), level));
    // The skill text: name with level, then the description with the level's number.
    EXPECT_EQ(
        SkillText(*normal, 3),
        HeroScreenWorld::Word(10100545, HeroScreenWorld::Word(10100007) + HeroScreenWorld::Word(10100420, 3u),
                              HeroScreenWorld::Word(10100590, 46.0)));

    // One pop-up at a time; a hide button closes all.
    auto shown = [&] {
        // Builds one character for each pop-up: three skill pop-ups first, then four property
        // ones, with a dash for a closed one. So "----P--" means that only propertyDesc1 is open,
        // and one comparison covers all seven.
        std::string s;
        for (int i = 0; i < 3; ++i)
            s += base->gameObject()->Find("skillDesc" + std::to_string(i))->activeSelf() ? 'S' : '-';
        for (int i = 0; i < 4; ++i)
            s += base->gameObject()->Find("propertyDesc" + std::to_string(i))->activeSelf() ? 'P' : '-';
        return s;
    };
    EXPECT_EQ(shown(), "-------");
    tab->ClickPADesc();
    EXPECT_EQ(shown(), "----P--");
    // The property pop-up opened before must close here, so the skill and property pop-ups shut
    // each other and not just their own kind.
    tab->ClickComboSkillDesc();
    EXPECT_EQ(shown(), "--S----");
    tab->ClickNormalSkillDesc();
    EXPECT_EQ(shown(), "S------");
    tab->HideSkillDesc();
    EXPECT_EQ(shown(), "-------");
}

// Hero 105 has neither skills nor combos. The base block is still built; the combo group is
// switched off and the normal skill keeps the icon from the layout.
TEST_F(InfoTab, AHeroWithoutCombosHidesTheComboGroup) {
    HeroViewInfo* tab = DetailTab(105, 0);
    ASSERT_NE(tab, nullptr);
    BaseInfoTemplateView* base = tab->BaseView();
    ASSERT_NE(base, nullptr);
    EXPECT_FALSE(base->combineObj->activeSelf());
    EXPECT_EQ(base->skillIconList[0]->spriteName(), "icon_pugong");
}

// Skill 5002 needs strengthen level 1. The cases sit below, at and above that level, so a strict
// comparison would fail at 1 and an equality test would fail at 2.
TEST_F(InfoTab, ABreakSkillIsActivatedExactlyAtItsStrengthenLevel) {
    HeroViewInfo* tab = DetailTab(101, 0);
    ASSERT_NE(tab, nullptr);
    auto hero = w.world.heroes->GetHero(101);
    auto skill = SkillData::GetSkillData(5002);
    const std::string condition = HeroScreenWorld::Word(10100557, 1u);
    const std::string desc = [&] {
        // The table's description and the generated property text are joined, then leading blanks
        // and line breaks are dropped. If nothing but blanks were left, find_first_not_of would
        // give npos and the erase would empty the string.
        std::string d = HeroScreenWorld::Word(10100590) + Zel::UI::UIUtil::BreakSkillDesc(skill);
        d.erase(0, d.find_first_not_of(" \t\n"));
        return d;
    }();
    // The inner text is the same in each case; only the outer word around it tells an active skill
    // from an inactive one.
    const std::string entry = HeroScreenWorld::Word(10100571, desc, condition);
    const struct {
        uint32_t strengthen;
        uint32_t word;
    } cases[] = {{0, 10100562}, {1, 10100563}, {2, 10100563}};
    for (const auto& c : cases) {
        hero->StrengthenLevel(c.strengthen);
        tab->HeroInfo(hero);
        // Fetched anew in each round, because giving the tab a hero rebuilds its blocks and a
        // pointer from the round before would be stale.
        auto* block = dynamic_cast<BreakTemplateView*>(tab->Blocks()[1].get());
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->isActivate, c.strengthen >= 1) << c.strengthen;
        EXPECT_EQ(Text(block->gameObject(), "title"), HeroScreenWorld::Word(10100554));
        EXPECT_EQ(Text(block->gameObject(), "content"), HeroScreenWorld::Word(c.word, entry)) << c.strengthen;
    }
}

TEST_F(InfoTab, SkillModeListsEverySkillButTheBreakOnesThenTheCombos) {
    HeroViewInfo* tab = DetailTab(101, 1);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->Blocks().size(), 2u) << "the skill list, then the break block";
    auto* skills = dynamic_cast<SkillTemplateView*>(tab->Blocks()[0].get());
    ASSERT_NE(skills, nullptr);
    EXPECT_NE(dynamic_cast<BreakTemplateView*>(tab->Blocks()[1].get()), nullptr);
    // Skill mode has no base block, so code that uses BaseView has to allow for null.
    EXPECT_EQ(tab->BaseView(), nullptr);
    EXPECT_EQ(Text(skills->gameObject(), "title"), HeroScreenWorld::Word(10013020));
    const uint32_t level = Level(*w.world.heroes->GetHero(101));
    // Three rows for hero 101: skill 5001, then 6801 and 6803 from the combos. Break skill 5002 is
    // left to the block below.
    ASSERT_EQ(skills->temList.size(), 3u);
    EXPECT_EQ(skills->temList[0]->skillDesc->text(), SkillText(*SkillData::GetSkillData(5001), level));
    // A row's icon stands for the kind of skill. It is not the skill's own icon from the table,
    // which the base block shows.
    EXPECT_EQ(skills->temList[0]->skillIcon->spriteName(), SkillInfoTemplate::NORMAL_SKILL);
    EXPECT_EQ(skills->temList[1]->skillDesc->text(), SkillText(*SkillData::GetSkillData(6801), level));
    EXPECT_EQ(skills->temList[2]->skillIcon->spriteName(), SkillInfoTemplate::COMBINE_SKILL);
}

TEST_F(InfoTab, ASkillListBlockClearsItsEarlierRows) {
    HeroViewInfo* tab = DetailTab(102, 1);
    ASSERT_NE(tab, nullptr);
    auto* skills = dynamic_cast<SkillTemplateView*>(tab->Blocks()[0].get());
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->temList.size(), 2u);
    // The first list holds skill ids and the second combo ids, so 803 becomes skill 6803. Of the
    // four skill ids only 5001 makes a row: 5002 is a break skill, 0 is no id and 4242 is not in
    // the table. With the combo that gives two rows.
    skills->SetInfo({5001, 5002, 0, 4242}, {803}, 2);
    ASSERT_EQ(skills->temList.size(), 2u) << "unknown, zero and break ids are skipped";
    // The list had two rows before the call as well, so its size alone proves little. The scene
    // children are counted too: rows dropped from the list but left in the scene would make four.
    EXPECT_EQ(skills->root->children().size(), 2u) << "the earlier rows are gone";
    EXPECT_EQ(skills->temList[1]->skillDesc->text(), SkillText(*SkillData::GetSkillData(6803), 2));
}

TEST_F(InfoTab, AFateButtonOpensTheWaysOfGettingItsPartner) {
    HeroViewInfo* tab = DetailTab(101, 0);
    ASSERT_NE(tab, nullptr);
    auto* block = dynamic_cast<HeroViewInfoFateBtnTemplate*>(tab->Blocks()[3].get());
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->buttons.size(), 3u);
    // The first through the button's own binding in the layout.
    auto* button = block->buttons[0]->gameObject()->GetComponent<Engine::UIButton>();
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
    // The third button is called directly on the block, which covers a fate that needs equipment
    // and not a hero.
    block->ClickChemistryDetailButton(block->buttons[2].get());
    ASSERT_EQ(ways.size(), 2u);
    // The request names the partner with count 0, unlike the button's icon, which carries count 1.
    EXPECT_EQ(ways[0].first, (Zel::Game::GameResData{Zel::Game::EGameResType::HERO, 102, 0}));
    EXPECT_EQ(ways[0].second, HeroScreenWorld::Word(136000001));
    EXPECT_EQ(ways[1].first, (Zel::Game::GameResData{Zel::Game::EGameResType::EQUIP, 3001, 0}));
}

// A fate button shows the icon of what the fate needs (the partner hero, the equipment piece), the fate's
// description and the go label; shown for a hero, a hero fate still shows its first partner.
TEST_F(InfoTab, AFateButtonShowsWhatItNeedsItsDescriptionAndTheGoLabel) {
    HeroViewInfo* tab = DetailTab(101, 0);
    ASSERT_NE(tab, nullptr);
    auto* block = dynamic_cast<HeroViewInfoFateBtnTemplate*>(tab->Blocks()[3].get());
    ASSERT_NE(block, nullptr);
    ASSERT_EQ(block->buttons.size(), 3u);
    using Zel::Game::EGameResType;
    using Zel::Hero::Model::FateData;
    // Pairs a button's position with its fate id: the buttons follow the order of the hero's
    // fates, 701 to 703.
    const struct {
        size_t button;
        uint32_t fate;
        EGameResType icon;
    } cases[] = {{0, 701, EGameResType::HERO}, {2, 703, EGameResType::EQUIP}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fate);
        ChemistryDetailButton* button = block->buttons[c.button].get();
        ASSERT_TRUE(button->resBigView);
        EXPECT_EQ(button->resBigView->GameResData().eGameResType, c.icon);
        EXPECT_EQ(button->chemistryDescriptionLabel->text(),
                  Zel::UI::UIUtil::GetFateDescribe(FateData::GetFateData(c.fate).get()));
        EXPECT_FALSE(button->chemistryDescriptionLabel->text().empty());
        EXPECT_EQ(button->goLabel->text(), HeroScreenWorld::Word(139000301));
        // The resource view draws the icon, so the button's plain sprite must be hidden.
        EXPECT_FALSE(button->iconSprite->gameObject()->activeSelf());
    }
    EXPECT_EQ(block->buttons[0]->resBigView->GameResData(),
              (Zel::Game::GameResData{EGameResType::HERO, 102, 1}));
    // For a hero: a hero fate shows its first partner, another fate the hero given.
    ChemistryDetailButton* button = block->buttons[1].get();
    // Fate 702 needs a hero, so the icon stays with partner 102 although hero 101 is passed in.
    button->SetData(FateData::GetFateData(702), Zel::Hero::Model::HeroData::GetHeroData(101));
    EXPECT_EQ(button->resBigView->GameResData(), (Zel::Game::GameResData{EGameResType::HERO, 102, 1}));
    // Fate 703 needs equipment. With a hero passed in, the icon turns to that hero, where the
    // tab's own button showed the equipment piece.
    button->SetData(FateData::GetFateData(703), Zel::Hero::Model::HeroData::GetHeroData(101));
    EXPECT_EQ(button->resBigView->GameResData(), (Zel::Game::GameResData{EGameResType::HERO, 101, 1}));
    EXPECT_EQ(button->HeroData()->id, 101u);
}

// Opens the hero screen through the game's function window with hero 102 as its argument, and
// checks that the first tab is already showing that hero without a further click.
TEST_F(InfoTab, TheHeroScreensFirstTabIsTheInfoTab) {
    w.world.game->OpenFunctionWindow(Zel::Game::FunctionType::Hero, 102);
    w.world.Step(3);
    auto* view = w.world.ui->Get<HeroArrangeView>(HeroArrangeView::PrefabPath);
    ASSERT_NE(view, nullptr);
    auto* tab = dynamic_cast<HeroViewInfo*>(view->Content(0));
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->HeroInfo(), nullptr);
    EXPECT_EQ(tab->HeroInfo()->guid, 102u);
    EXPECT_TRUE(tab->gameObject()->activeInHierarchy());
    ASSERT_NE(tab->BaseView(), nullptr);
    // One block fewer than on the detail screen, where even hero 105, who has no fate buttons,
    // gets four: here the fate text block is left out.
    EXPECT_EQ(tab->Blocks().size(), 3u) << "base, break skills, fate buttons";
}

}  // namespace
