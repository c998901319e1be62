// The classic hero screen: the bar's first hero, the power counting up, the fate names, a locked tab, a hero
// chosen in the bar, and a strengthening from its tab ending in the success pop-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "game/ConfigCacheRegistry.h"
#include "hero/model/HeroInfo.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/view/HeroAvatarView.h"
#include "heroscreens/view/HeroBarView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroView.h"
#include "heroscreens/view/HeroViewInfo.h"
#include "heroscreens/view/HeroViewStar.h"
#include "heroscreens/view/HeroViewStrengthen.h"
#include "heroscreens/view/StarView.h"
#include "heroscreens/view/StrengthenSuccessView.h"
#include "tests/heroscreens/view/HeroScreenWorld.h"
#include "tests/support/Restore.h"

namespace {

using HeroScreenTest::HeroScreenWorld;
using Zel::Hero::View::HeroView;

// GoogleTest builds a new Classic for each TEST_F, so heroes, gold and open screens do not carry
// over from one test to the next. The config caches and the static screen links live outside the
// fixture, so a test that changes them has to deal with them itself.
struct Classic : ::testing::Test {
    HeroScreenWorld w;
    HeroView* Open() {
        auto* view = w.world.ui->Open<HeroView>(HeroView::PrefabPath);
        // These steps let the new screen settle on its first hero and tab before a test looks at
        // it. A test that wants to watch the opening itself has to call ui->Open directly, as the
        // backdrop test does.
        w.world.Step(3);
        return view;
    }
    // Reads the number as the label shows it at this moment, not the hero's real power, so it can
    // be sampled in the middle of the count.
    std::string Power() const { return w.Text(HeroView::PrefabPath, "core/main/fightForceLabel"); }
};

TEST_F(Classic, TheBarsFirstHeroIsShownAndItsPowerCountsUpFromZero) {
    // In each triple the first number is the hero's id and the last its star; the closing list
    // holds the seated heroes. Own comes before Open so that the bar has heroes to list when the
    // screen appears.
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}, {105, 8, 3}}, {101, 102});
    HeroView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Bar(), nullptr);
    EXPECT_EQ(view->Bar()->HeroAvatarViewList().size(), 3u);
    ASSERT_NE(view->CurrentHeroInfo(), nullptr);
    EXPECT_EQ(view->CurrentHeroInfo()->guid, 101u) << "the main hero sorts first";
    auto* info = dynamic_cast<Zel::Hero::View::HeroViewInfo*>(view->Content(0));
    ASSERT_NE(info, nullptr);
    // This compares pointers: the first tab has to hold the very HeroInfo object the screen holds,
    // not an equal copy.
    EXPECT_EQ(info->HeroInfo(), view->CurrentHeroInfo());
    // The talent grade comes from the hero table's GradeVal column (1.5 for hero 101).
    ASSERT_NE(view->CurrentHeroInfo()->data, nullptr);
    EXPECT_FLOAT_EQ(view->CurrentHeroInfo()->data->gradeVal, 1.5f);
    EXPECT_EQ(w.Text(HeroView::PrefabPath, "core/main/talentShowLable"),
              HeroScreenWorld::Word(HeroView::WordTalent, 1.5f));
    // The expected power is calculated from the shown hero instead of being written down, so a
    // change in the hero tables moves both sides of the comparison together.
    const uint64_t power = Zel::Battle::BattleUtil::BCalFightingCapacity(view->CurrentHeroInfo(),
                                                                         view->CurrentHeroInfo()->HeroPD());
    // A tiny power would make the halfway check meaningless: with a power of 1 the label could
    // show only 0 or 1, and neither lies strictly between the two ends.
    ASSERT_GT(power, 10u);
    // 0.3 s of waiting, then half of the second-long count.
    w.world.runtime.Step(0.3);
    // Sixteen steps of 1/32 s make 0.5 s. 1/32 is exact in binary, so the steps add up without
    // rounding error.
    for (int i = 0; i < 16; ++i) w.world.runtime.Step(1.0 / 32);
    // stoull throws on text without a number, so an empty label ends the test here instead of
    // passing as zero.
    const uint64_t halfway = std::stoull(Power());
    EXPECT_GT(halfway, 0u);
    EXPECT_LT(halfway, power);
    // The label punches its scale while it counts, and is back at its size at the end.
    Engine::SceneObject* label = w.world.ViewPart(HeroView::PrefabPath, "core/main/fightForceLabel");
    ASSERT_NE(label, nullptr);
    float furthest = 0;
    // Forty steps of 1/32 s cover 1.25 s, well past the half second of counting that remains. The
    // largest deviation is kept because a single sample could fall on a moment when the scale
    // happens to be 1. The punch has to leave z alone.
    for (int i = 0; i < 40; ++i) {
        w.world.runtime.Step(1.0 / 32);
        furthest = std::max(furthest, std::abs(label->localScale().x - 1.0f));
        EXPECT_FLOAT_EQ(label->localScale().z, 1.0f);
    }
    EXPECT_GT(furthest, 0.01f) << "the power label punches its scale";
    EXPECT_EQ(Power(), std::to_string(power));
    EXPECT_NEAR(label->localScale().x, 1.0f, 1e-3);
    EXPECT_EQ(view->CurrentUIPower(), power);
}

// The screen pops open on its core and loads its three backdrops.
TEST_F(Classic, TheScreenPopsOpenAndLoadsItsBackdrops) {
    // The pictures are registered before the screen opens, since opening is what starts loading
    // them.
    for (const char* picture : {"texture/texture_herobg", "texture/texture_dizuo", "texture/wujiang_xinxibg"})
        w.world.overrides->Put(picture, "png", ".png");
    w.Own(5000, {}, {{101, 12, 5}}, {101});
    // The Open helper is bypassed because its steps would use up part of the animation before the
    // first sample is taken.
    auto* view = w.world.ui->Open<HeroView>(HeroView::PrefabPath);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* core = w.world.ViewPart(HeroView::PrefabPath, "core");
    ASSERT_NE(core, nullptr);
    float furthest = 0;
    // Twelve frames of 1/60 s sample the first 0.2 s of the animation; the loop keeps the furthest
    // distance from scale 1, whether the core is smaller or larger at that time.
    for (int i = 0; i < 12; ++i) {
        w.world.runtime.Step(1.0 / 60);
        furthest = std::max(furthest, std::abs(core->localScale().x - 1.0f));
    }
    EXPECT_GT(furthest, 0.01f) << "the open animation runs on the core";
    w.world.Step(30);
    EXPECT_NEAR(core->localScale().x, 1.0f, 1e-3);
    ASSERT_TRUE(view->textureBg && view->textureDetailBg && view->heroDiZuo);
    EXPECT_EQ(view->textureBg->mainTexture(), "texture/texture_herobg");
    EXPECT_EQ(view->textureDetailBg->mainTexture(), "texture/wujiang_xinxibg");
    EXPECT_EQ(view->heroDiZuo->mainTexture(), "texture/texture_dizuo");
}

TEST_F(Classic, ActiveFatesComeFirstInWhiteAndTheRestKeepTheLayoutColour) {
    // Hero 101's fates 701 to 703, named by words of the tables.
    w.world.overrides->Put("config/fate",
                           "FateID,FateType,FateHeroEquip,FateproVal,FateproPer,DesUIWordID\n"
                           "701,1,102,5:10,4:5,10100007\n702,1,102;103,5:20,0,10100008\n"
                           "703,2,3001,4:50,5:10,10100004\n");
    // The caches are emptied after the new table is put in place and before heroes are created, so
    // that the next lookup reads these three fates and not a table parsed earlier.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}, {105, 8, 3}}, {101, 102});
    HeroView* view = Open();
    ASSERT_NE(view, nullptr);
    // Three labels are needed for the three fates and a fourth for the check that a spare label
    // stays blank.
    ASSERT_GE(view->fateNameList.size(), 4u);
    size_t filled = 0;
    bool inactiveSeen = false;
    // inactiveSeen turns true at the first label that is not white and stays so. White, grey, grey
    // passes; white, grey, white fails at the third label. Blank labels are skipped, so unused
    // slots do not count as inactive fates.
    for (const auto& label : view->fateNameList) {
        if (label->text().empty())
            continue;
        ++filled;
        const bool white = label->color() == Engine::Color{1, 1, 1, 1};
        EXPECT_FALSE(white && inactiveSeen) << "an active fate after an inactive one";
        inactiveSeen = inactiveSeen || !white;
        if (!white) {
            EXPECT_EQ(label->color(), view->tempColor);
        }
    }
    EXPECT_EQ(filled, 3u) << "hero 101 has three fates";
    // 701 asks for hero 102, who is seated beside 101.
    EXPECT_EQ(view->fateNameList[0]->text(),
              HeroScreenWorld::Word(10100563, HeroScreenWorld::Word(10100007)));
    // With three fates and at least four labels, the last one has nothing to show and has to be
    // blank.
    EXPECT_TRUE(view->fateNameList.back()->text().empty());
}

TEST_F(Classic, ALockedTabLeavesThePanelShownBefore) {
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101, 102});
    HeroView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->CurrentSelectedIndex(), 0);
    // The deification tab opens at player level 30; the player is 12.
    view->toggleList[4]->value(true);
    w.world.Step(2);
    // Setting the fifth toggle on is refused, so the index, the toggle and the panel all have to
    // agree on the first tab again. Checking the index alone would miss a toggle left lit over the
    // wrong panel.
    EXPECT_EQ(view->CurrentSelectedIndex(), 0);
    EXPECT_TRUE(view->toggleList[0]->value());
    EXPECT_TRUE(view->contentList[0]->activeSelf());
    EXPECT_FALSE(view->contentList[4]->activeSelf());
    // An open tab is tried next, to show that the refusal has not blocked later switching.
    view->toggleList[1]->value(true);
    w.world.Step(2);
    EXPECT_EQ(view->CurrentSelectedIndex(), 1);
    EXPECT_TRUE(view->contentList[1]->activeSelf());
    EXPECT_FALSE(view->contentList[0]->activeSelf());
}

TEST_F(Classic, AHeroChosenInTheBarIsShownWithItsFigureAtOnce) {
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}, {105, 8, 3}}, {101, 102});
    HeroView* view = Open();
    ASSERT_NE(view, nullptr);
    w.world.runtime.Step(0.5);  // the first figure comes 0.4 s after the first choice
    w.world.Step();
    ASSERT_EQ(view->modelContainer->children().size(), 1u);
    const auto& avatars = view->Bar()->HeroAvatarViewList();
    // The avatar is looked up by the hero's guid, so the test does not depend on where the bar
    // sorts hero 102.
    auto second = std::find_if(avatars.begin(), avatars.end(),
                               [](const auto& a) { return a->HeroInfo()->guid == 102u; });
    ASSERT_NE(second, avatars.end());
    (*second)->gameObject()->GetComponent<Engine::UIToggle>()->value(true);
    // One step is enough here, without the 0.4 s wait: the delay belongs to the first choice. The
    // container still has to hold a single figure afterwards, so the first hero's figure must be
    // gone by then.
    w.world.Step();
    EXPECT_EQ(view->CurrentHeroInfo()->guid, 102u);
    EXPECT_EQ(view->ViewedHeroCount(), 2u);
    ASSERT_EQ(view->modelContainer->children().size(), 1u);
    EXPECT_NE(view->modelContainer->children()[0]->name().find(view->CurrentHeroInfo()->RealName()),
              std::string::npos)
        << view->modelContainer->children()[0]->name();
}

TEST_F(Classic, AStrengtheningFromItsTabMasksTheScreenUntilTheSuccessPopup) {
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101, 102});
    HeroView* view = Open();
    ASSERT_NE(view, nullptr);
    view->toggleList[1]->value(true);
    w.world.Step(2);
    auto* tab = dynamic_cast<Zel::Hero::View::HeroViewStrengthen*>(view->Content(1));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->HeroInfo(), view->CurrentHeroInfo());
    tab->ClickStrengthenHandler();
    // The new level arrives through the server's answer, so the test steps until the model shows
    // it. The mask has to be up at that very moment, with the pop-up still to come.
    ASSERT_TRUE(w.StepUntil([&] { return w.world.heroes->GetHero(101)->StrengthenLevel() == 1; }));
    EXPECT_TRUE(view->masking->activeSelf());
    EXPECT_FALSE(w.world.ui->IsOpen(Zel::Hero::View::StrengthenSuccessView::PrefabPath));
    // After this wait the pop-up has to be open and the mask down; a mask left active would keep
    // covering the screen.
    w.world.runtime.Step(1.9);
    w.world.Step();
    EXPECT_TRUE(w.world.ui->IsOpen(Zel::Hero::View::StrengthenSuccessView::PrefabPath));
    EXPECT_FALSE(view->masking->activeSelf());
    EXPECT_EQ(view->CurrentHeroInfo()->StrengthenLevel(), 1u);
}

}  // namespace

namespace {

TEST_F(Classic, EverySixteenthDifferentHeroShownReleasesMemoryAndStartsAnEmptySet) {
    std::string table = "HeroID,NameUIWordsID,BaseStar,HeroMod,Property\n";
    std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> heroes;
    // Seventeen heroes are made, one more than the sixteen needed to empty the set, so that the
    // count can be seen starting again. Their rows differ only in the id.
    for (uint32_t id = 101; id <= 117; ++id) {
        table += std::to_string(id) + ",9101,3,models/hero/guanyu/a,4:1000;5:100;7:20\n";
        heroes.emplace_back(id, 10, 3);
    }
    w.world.overrides->Put("config/hero", table);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    w.Own(5000, {}, heroes, {101});
    HeroView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->ViewedHeroCount(), 1u) << "the bar's first choice";
    view->SelectedHeroAvatarHandler(w.world.heroes->GetHero(101), true);
    EXPECT_EQ(view->ViewedHeroCount(), 1u) << "the same hero again";
    view->SelectedHeroAvatarHandler(w.world.heroes->GetHero(102), false);
    EXPECT_EQ(view->ViewedHeroCount(), 1u) << "a deselection";
    // The count already holds hero 101; ids 102 to 115 add fourteen more, which gives 15. Hero 116
    // is the sixteenth and brings the count to 0, and hero 117 then counts as 1.
    for (uint32_t id = 102; id <= 115; ++id)
        view->SelectedHeroAvatarHandler(w.world.heroes->GetHero(id), true);
    EXPECT_EQ(view->ViewedHeroCount(), 15u);
    view->SelectedHeroAvatarHandler(w.world.heroes->GetHero(116), true);
    EXPECT_EQ(view->ViewedHeroCount(), 0u) << "the sixteenth is not kept";
    EXPECT_EQ(view->CurrentHeroInfo()->guid, 116u);
    view->SelectedHeroAvatarHandler(w.world.heroes->GetHero(117), true);
    EXPECT_EQ(view->ViewedHeroCount(), 1u);
}

}  // namespace

namespace {

TEST_F(Classic, TheWingsButtonOpensTheActivationOnlyOnceTheWingsAreOpen) {
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101, 102});
    // asked is declared before keepWings, so it is destroyed after it. The link that captures
    // asked by reference is therefore replaced by the kept one while the vector still exists.
    std::vector<uint64_t> asked;
    TestSupport::Restore keepWings(Zel::Hero::View::HeroScreenLinks::openWingsActivate);
    Zel::Hero::View::HeroScreenLinks::openWingsActivate = [&](Zel::Hero::View::HeroScreenLinks::Hero hero,
                                                              int32_t, std::function<void(int32_t)>) {
        asked.push_back(hero->guid);
    };
    HeroView* view = Open();
    ASSERT_NE(view, nullptr);
    view->ClickWings();
    EXPECT_TRUE(asked.empty()) << "the wings open at player level 20";
    // The level is raised while the screen stays open, so the second click has to go by the
    // player's level at that moment and not by one remembered from opening.
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 20);
    view->ClickWings();
    EXPECT_EQ(asked, (std::vector<uint64_t>{101}));
}

}  // namespace

namespace {

// Six tabs: the layout names them and starts the first; the sixth is the star tab (function 69), whose
// star-up goes to the server and whose answer redraws it with the new star.
TEST_F(Classic, TheSixthTabRaisesTheShownHerosStarAndRedrawsOnTheAnswer) {
    // These are the server's own costs for hero 102, one list per star from 1 upwards, each entry
    // ending in its amount. At star 4 the fourth list applies: 4000 gold and 8 of item 31010201,
    // which the 5000 gold and 12 items granted below cover.
    w.growth.Configure(nlohmann::json::parse(R"({"heroGrowth": {"stars": {"102": [
        [[1, 103, 500], [2, 31010201, 2]], [[1, 103, 1000], [2, 31010201, 4]],
        [[1, 103, 2000], [2, 31010201, 6]], [[1, 103, 4000], [2, 31010201, 8]]]}}})"));
    w.Own(5000, {{31010201, 12}}, {{101, 12, 5}, {102, 10, 4}}, {101, 102});
    HeroView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->toggleList.size(), 6u);
    const uint32_t captions[] = {10100007, 10100028, 10100004, 10100024, 10100025, 10100030};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(view->toggleLableList[i]->text(), HeroScreenWorld::Word(captions[i])) << "tab " << i;
        EXPECT_TRUE(view->toggleList[i]->gameObject()->activeSelf()) << "tab " << i;
        EXPECT_EQ(view->toggleList[i]->group, view->toggleList[0]->group) << "one group, tab " << i;
    }
    EXPECT_NE(view->toggleList[0]->group, 0);
    EXPECT_EQ(view->CurrentSelectedIndex(), 0) << "the layout starts the first tab";

    const auto& avatars = view->Bar()->HeroAvatarViewList();
    auto second = std::find_if(avatars.begin(), avatars.end(),
                               [](const auto& a) { return a->HeroInfo()->guid == 102u; });
    ASSERT_NE(second, avatars.end());
    (*second)->gameObject()->GetComponent<Engine::UIToggle>()->value(true);
    // The hero is changed while the first tab is showing and the star tab is opened afterwards, so
    // the star tab has to pick up hero 102 when it is shown, not hero 101 from the start.
    view->toggleList[5]->value(true);
    w.world.Step(2);
    ASSERT_EQ(view->CurrentSelectedIndex(), 5);
    EXPECT_FALSE(view->contentList[0]->activeSelf());
    auto* tab = dynamic_cast<Zel::Hero::View::HeroViewStar*>(view->Content(5));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->HeroInfo(), view->CurrentHeroInfo());
    EXPECT_EQ(tab->currStar->StarNum(), 4);
    EXPECT_EQ(tab->nextStar->StarNum(), 5);
    EXPECT_EQ(tab->currencyCount->text(), "4000") << "the cost of star 4 from the hero table";

    w.world.Tap(tab->upgradeStarBtn->gameObject());
    ASSERT_TRUE(w.StepUntil([&] { return w.world.heroes->GetHero(102)->StarLevel() == 5; }));
    // at(0) throws when no request was recorded. The id sent has to be that of the hero chosen in
    // the bar.
    EXPECT_EQ(w.Requests<HeroScreenTest::P::CLIENT2LOBBY_HeroEvolution_Req>(
                   HeroScreenTest::P::CLIENT2LOBBY_HERO_EVOLUTION_REQ)
                  .at(0)
                  .templateid(),
              102u);
    // The model already has the new star; this step gives the screen its turn to redraw before the
    // labels are read.
    w.world.Step();
    EXPECT_EQ(view->CurrentHeroInfo()->StarLevel(), 5);
    EXPECT_EQ(tab->currStar->StarNum(), 5);
    EXPECT_EQ(tab->nextStar->StarNum(), 6);
    EXPECT_EQ(tab->currencyCount->text(), HeroScreenWorld::Word(10410070, 8000))
        << "the next star costs more than the 1000 gold left";
}

// A locked star tab keeps the panel shown before (function 69 opens at level 10; this player is 9).
TEST_F(Classic, ALockedStarTabLeavesThePanelShownBefore) {
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101, 102});
    // The level is lowered after Own and before Open. At the usual level of 12 function 69 would
    // already be open and the tab would not be refused.
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 9);
    HeroView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->toggleList.size(), 6u);
    view->toggleList[5]->value(true);
    w.world.Step(2);
    EXPECT_EQ(view->CurrentSelectedIndex(), 0);
    EXPECT_TRUE(view->toggleList[0]->value());
    EXPECT_FALSE(view->contentList[5]->activeSelf());
}

}  // namespace
