// The hero screen and the hero detail screen: what each hero function opens, the list's four groups and a
// formation change from it, reopening, and the strengthen tab against the dev server's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "features/HeroScreenSeams.h"
#include "game/EBaseResType.h"
#include "game/EQuality.h"
#include "game/FunctionType.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "hero/stats/BattleUtil.h"
#include "heroscreens/equipview/NeedResView.h"
#include "heroscreens/view/EArrangeHeroType.h"
#include "heroscreens/view/HeroArrangeAvatarView.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "heroscreens/view/HeroViewStrengthen.h"
#include "heroscreens/view/StrengthenEffects.h"
#include "heroscreens/view/StrengthenSuccessView.h"
#include "protocol/proto/battle.pb.h"
#include "tests/heroscreens/view/HeroScreenWorld.h"
#include "tests/support/Restore.h"
#include "ui/alert/SelectView.h"
#include "ui/alert/TodayAlertView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace {

using HeroScreenTest::HeroScreenWorld;
using Zel::Game::FunctionType;
using Zel::Hero::View::EArrangeHeroType;
using Zel::Hero::View::HeroArrangeAvatarView;
using Zel::Hero::View::HeroArrangeView;
using Zel::Hero::View::HeroDetailView;
using Zel::Hero::View::HeroScreenLinks;
using Zel::Hero::View::HeroViewStrengthen;
using Zel::Hero::View::StrengthenSuccessView;
namespace P = Zel::Protocol;

// Heroes 101 (the male main hero), 102 and 105 owned; 101 and 102 in the sortie.
void OwnThree(HeroScreenWorld& w, uint32_t gold = 5000) {
    w.Own(gold, {}, {{101, 12, 5}, {102, 10, 4}, {105, 8, 3}}, {101, 102});
}

TEST(HeroWindows, EachHeroFunctionOpensItsScreenOnItsTabAndHero) {
    struct Case {
        const char* name;
        FunctionType type;
        uint64_t hero;
        bool detail;  // the detail screen, else the hero screen
        int32_t tab;
        uint64_t shown;
    };
    const std::vector<Case> cases = {
        {"main menu: always the main hero", FunctionType::Fate, 102, false, 0, 101},
        {"main screen button", FunctionType::HeroLineupAndSlot, 0, false, 0, 101},
        {"hero with a hero", FunctionType::Hero, 105, false, 0, 105},
        {"hero without one: the main hero", FunctionType::Hero, 0, false, 0, 101},
        {"train", FunctionType::Train, 102, false, 1, 102},
        {"strengthen", FunctionType::Break, 105, false, 2, 105},
        {"talent strengthening: the detail screen", FunctionType::TalentStrengthen, 102, true, 4, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroScreenWorld w;
        OwnThree(w);
        w.world.game->OpenFunctionWindow(c.type, c.hero);
        w.world.Step(3);
        if (c.detail) {
            auto* view = w.world.ui->Get<HeroDetailView>(HeroDetailView::PrefabPath);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->CurrentSelectedIndex(), c.tab);
            ASSERT_NE(view->CurrentHeroInfo(), nullptr);
            EXPECT_EQ(view->CurrentHeroInfo()->guid, c.shown);
            continue;
        }
        auto* view = w.world.ui->Get<HeroArrangeView>(HeroArrangeView::PrefabPath);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->CurrentSelectedIndex(), c.tab);
        ASSERT_NE(view->CurrentHeroInfo(), nullptr);
        EXPECT_EQ(view->CurrentHeroInfo()->guid, c.shown);
        EXPECT_EQ(view->changeToHeroID, 0u) << "the hero to select is used once";
        // The tab shown has the hero; the other tabs' panels are hidden.
        for (int i = 0; i < HeroArrangeView::TabCount; ++i) {
            Engine::SceneObject* content =
                w.world.ViewPart(HeroArrangeView::PrefabPath, "core/contents/content" + std::to_string(i));
            ASSERT_NE(content, nullptr);
            EXPECT_EQ(content->activeSelf(), i == c.tab) << i;
        }
        if (auto* panel = view->Content(c.tab)) {
            ASSERT_NE(panel->HeroInfo(), nullptr);
            EXPECT_EQ(panel->HeroInfo()->guid, c.shown);
        }
    }
}

TEST(HeroWindows, AFunctionNotOpenYetOpensNothing) {
    HeroScreenWorld w;
    OwnThree(w);
    w.world.game->OpenFunctionWindow(FunctionType::HeroGod, 101);  // opens at level 30
    w.world.Step(3);
    EXPECT_EQ(w.world.ui->Get(HeroDetailView::PrefabPath), nullptr);
    EXPECT_EQ(w.world.ui->Get(HeroArrangeView::PrefabPath), nullptr);
}

struct GroupsTable {
    // Hero 104 is shown to teams without being owned: its icon keeps its place in the table (a gap).
    static constexpr const char* kHeroes =
        "HeroID,NameUIWordsID,BaseStar,Country,HeroMod,Property,HeroSoulNum,IsShowInTeam,costtype,"
        "StrengthenMax\n"
        "101,9101,5,2,models/hero/guanyu/a,4:1000;5:100;7:20,,0,1,10\n"
        "102,9102,4,2,models/hero/zhangfei/a,4:900;5:90;7:10,,1,1,10\n"
        "103,9103,5,2,models/hero/zhaoyun/a,4:700;5:70,,1,2,10\n"
        "104,9104,5,1,models/hero/caocao/a,4:800;5:80;7:10,2:31010104:10,1,2,10\n"
        "105,9105,3,3,models/hero/sunquan/a,4:500,,1,1,10\n";
};

// The support group follows the hero order too, not the order the support seats were filled in.
TEST(HeroList, TheSupportGroupIsInTheHeroOrder) {
    HeroScreenWorld w;
    w.world.overrides->Put("config/hero", GroupsTable::kHeroes);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    w.Own(5000, {}, {{101, 12, 3}, {102, 30, 5}, {103, 20, 4}, {105, 8, 3}}, {101, 102}, {105, 103});
    auto* view = HeroArrangeView::Open(0, 0);
    w.world.Step(3);
    ASSERT_NE(view, nullptr);
    std::vector<uint32_t> support;
    for (HeroArrangeAvatarView* icon : view->Icons())
        if (icon->sortieHeroType == EArrangeHeroType::Support && icon->HeroInfo())
            support.push_back(icon->HeroInfo()->TemplateId());
    EXPECT_EQ(support, (std::vector<uint32_t>{103, 105}));
}

// The support power is each support hero's capacity in the support form, not with the hero's own set.
TEST(HeroList, TheSupportPowerSumsTheSupportFormOfEachSupportHero) {
    HeroScreenWorld w;
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}, {105, 8, 3}}, {101, 102}, {105});
    auto* view = HeroArrangeView::Open(0, 101);
    w.world.Step(3);
    ASSERT_NE(view, nullptr);
    auto hero = w.world.heroes->GetHero(105);
    ASSERT_NE(hero, nullptr);
    ASSERT_TRUE(hero->heroPD);
    // The hero's own set raised: the support form reads the formation's attributes, not this set.
    hero->heroPD->SetProperty(Zel::Game::EPropertyType::PhyAtk,
                              hero->heroPD->GetProperty(Zel::Game::EPropertyType::PhyAtk) + 5000);
    // A level event of the hero shown redraws the screen's formation figures.
    w.world.heroes->setLevelHandler.Invoke(101, 12, 12, w.world.heroes->GetHero(101)->Copy());
    w.world.Step();
    const uint64_t support = Zel::Battle::BattleUtil::BCalFightingCapacity(hero, false);
    const uint64_t own = Zel::Battle::BattleUtil::BCalFightingCapacity(hero, hero->HeroPD());
    ASSERT_NE(support, own) << "the two forms must differ for the check to mean anything";
    EXPECT_EQ(view->mSupportPower, support);
}

TEST(HeroList, FourGroupsInTheirOrderAndASupportHeroSelectedByTheOpener) {
    HeroScreenWorld w;
    w.world.overrides->Put("config/hero", GroupsTable::kHeroes);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    // Sortie 102 and 101 (the main hero sorts first) and, at level 12, two more open seats still empty;
    // support 105, 103 only owned, 104 not owned.
    w.Own(5000, {}, {{101, 12, 3}, {102, 30, 5}, {103, 20, 4}, {105, 8, 3}}, {102, 0, 101}, {105});
    auto* view = HeroArrangeView::Open(0, 105);
    w.world.Step(3);
    ASSERT_NE(view, nullptr);
    std::vector<std::tuple<uint32_t, EArrangeHeroType, int32_t>> got;
    for (HeroArrangeAvatarView* icon : view->Icons())
        got.emplace_back(icon->HeroInfo() ? icon->HeroInfo()->TemplateId() : 0, icon->sortieHeroType,
                         icon->Index());
    const std::vector<std::tuple<uint32_t, EArrangeHeroType, int32_t>> want = {
        {101, EArrangeHeroType::Sortie, 0},     {102, EArrangeHeroType::Sortie, 1},
        {0, EArrangeHeroType::Sortie, 2},       {0, EArrangeHeroType::Sortie, 3},
        {105, EArrangeHeroType::Support, 4},    {103, EArrangeHeroType::Null, 5},
        {104, EArrangeHeroType::NoHave, 6 + 3},  // 104 is the fourth key of the table
    };
    EXPECT_EQ(got, want);
    ASSERT_NE(view->CurrentHeroInfo(), nullptr);
    EXPECT_EQ(view->CurrentHeroInfo()->guid, 105u);
    // The list scrolls to the opener's hero, its place over the number of icons, and forgets the request.
    EXPECT_FLOAT_EQ(view->_pos, 4.0f / 7.0f);
    EXPECT_EQ(view->changeToHeroID, 0u);
    EXPECT_EQ(view->changeToHeroView.get(), nullptr);
    int frames = 0;
    for (HeroArrangeAvatarView* icon : view->Icons()) frames += icon->SelectFrameShown() ? 1 : 0;
    EXPECT_EQ(frames, 1);
    // The scroll target of a gapped position stays within the scroll range.
    EXPECT_GE(view->selectIndex, 0);
    // A tap on the not-owned hero shows where to get it and keeps the current hero.
    std::vector<std::pair<Zel::Game::GameResData, std::string>> ways;
    TestSupport::Restore keepAccessWay(HeroScreenLinks::openAccessWay);
    HeroScreenLinks::openAccessWay = [&](const Zel::Game::GameResData& res, const std::string& title) {
        ways.emplace_back(res, title);
    };
    view->SelectSlot(view->GetHeroViewAtIndex(9), true);
    ASSERT_EQ(ways.size(), 1u);
    EXPECT_EQ(ways[0].first.subId, 31010104u);
    EXPECT_EQ(view->CurrentHeroInfo()->guid, 105u);
}

// The sortie group holds the formation's open seats, the empty ones after the heroes: the guide points at a
// place by its position, and a tap on an empty place asks the hero list for a hero for exactly that place.
TEST(HeroList, TheSortieGroupHoldsEveryOpenSeatAndAnEmptyOneAsksForAHero) {
    struct Case {
        const char* name;
        uint32_t level;
        std::vector<uint32_t> sortie;
        std::vector<uint32_t> want;  // hero of each sortie place, 0 for an empty one
    };
    // Seats open at levels 1, 1, 3, 10, 15 and 20 (config/function rows 15-19 and 74).
    const std::vector<Case> cases = {
        {"a new player's second seat", 1, {101}, {101, 0}},
        {"the third seat at level 3", 3, {101, 102}, {101, 102, 0}},
        {"four seats at level 12", 12, {102, 101}, {101, 102, 0, 0}},
        {"every open seat taken", 1, {101, 102}, {101, 102}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroScreenWorld w;
        w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}, {105, 8, 3}}, c.sortie);
        w.world.game->SetBaseRes(Zel::Game::EBaseResType::Level, c.level);
        auto* view = HeroArrangeView::Open(0, 0);
        w.world.Step(3);
        ASSERT_NE(view, nullptr);
        std::vector<uint32_t> places;
        for (HeroArrangeAvatarView* icon : view->Icons())
            if (icon->sortieHeroType == EArrangeHeroType::Sortie)
                places.push_back(icon->HeroInfo() ? icon->HeroInfo()->TemplateId() : 0);
        EXPECT_EQ(places, c.want);
        const auto empty = std::find(c.want.begin(), c.want.end(), 0u);
        if (empty == c.want.end()) {
            // Past the seats the positions hold the heroes outside the formation, and no place is free.
            EXPECT_EQ(view->GetFirstAvailablePosition(), nullptr);
            continue;
        }
        const int32_t at = static_cast<int32_t>(empty - c.want.begin());
        Engine::SceneObject* place = view->GetSpecificPosition(at);
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place, view->GetFirstAvailablePosition());
        auto* icon = place->GetComponent<HeroArrangeAvatarView>();
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->addGomeobject.get(), nullptr);
        EXPECT_TRUE(icon->addGomeobject->activeSelf());
        int32_t askedPlace = -1;
        uint32_t askedType = 0;
        bool askedWithHero = true;
        TestSupport::Restore keepHeroList(HeroScreenLinks::openHeroList);
        HeroScreenLinks::openHeroList = [&](const std::vector<HeroScreenLinks::Hero>&, uint32_t type,
                                            int32_t index, HeroScreenLinks::Hero inPlace,
                                            HeroScreenLinks::Chosen) {
            askedType = type;
            askedPlace = index;
            askedWithHero = inPlace != nullptr;
        };
        view->SelectSlot(icon, true);
        EXPECT_EQ(askedPlace, at);
        EXPECT_EQ(askedType, static_cast<uint32_t>(EArrangeHeroType::Sortie));
        EXPECT_FALSE(askedWithHero);
        EXPECT_EQ(view->CurrentHeroInfo(), nullptr);
        EXPECT_TRUE(icon->SelectFrameShown());
    }
}

// Every part an icon fills is in the shipped template; an empty place shows the plain white-quality border.
TEST(HeroList, TheShippedIconTemplateCarriesEveryPartTheIconFills) {
    HeroScreenWorld w;
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101});
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 1);
    auto* view = HeroArrangeView::Open(0, 0);
    w.world.Step(3);
    ASSERT_NE(view, nullptr);
    HeroArrangeAvatarView* empty = view->GetHeroViewAtIndex(1);
    ASSERT_NE(empty, nullptr);
    ASSERT_EQ(empty->HeroInfo(), nullptr);
    EXPECT_NE(empty->root.get(), nullptr);
    EXPECT_NE(empty->selectFrame.get(), nullptr);
    EXPECT_NE(empty->objSortie.get(), nullptr);
    EXPECT_NE(empty->addGomeobject.get(), nullptr);
    EXPECT_NE(empty->add.get(), nullptr);
    EXPECT_NE(empty->mainHeroTag.get(), nullptr);
    EXPECT_NE(empty->lbSupportTest.get(), nullptr);
    ASSERT_NE(empty->lockDesc.get(), nullptr);
    ASSERT_NE(empty->bgSprite.get(), nullptr);
    ASSERT_NE(empty->borderSprite.get(), nullptr);
    EXPECT_EQ(empty->lockDesc->text(), "");
    EXPECT_EQ(empty->borderSprite->spriteName(),
              Zel::UI::GameResUtil::GetFrameByQuality(static_cast<uint32_t>(Zel::Game::EQuality::White)));
    EXPECT_EQ(empty->borderSprite->color(), Zel::UI::UIUtil::NormalColor);
    EXPECT_EQ(empty->bgSprite->color(), Zel::UI::UIUtil::NormalColor);
}

// A copy of a place raised outside the screen (as the guide raises it above its mask) answers a tap as the
// place itself: the screen selects its own icon and asks the hero list for that place.
TEST(HeroList, ACopyOfAPlaceOutsideTheScreenTapsTheScreensOwnPlace) {
    HeroScreenWorld w;
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101});
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 1);
    auto* view = HeroArrangeView::Open(0, 0);
    w.world.Step(3);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* place = view->GetSpecificPosition(1);
    ASSERT_NE(place, nullptr);
    Engine::SceneObject* elsewhere = Engine::SceneObject::Create("elsewhere");
    Engine::SceneObject* copy = Engine::SceneObject::Instantiate(place, elsewhere);
    w.world.Step();
    int32_t askedPlace = -1;
    TestSupport::Restore keepHeroList(HeroScreenLinks::openHeroList);
    HeroScreenLinks::openHeroList = [&](const std::vector<HeroScreenLinks::Hero>&, uint32_t, int32_t index,
                                        HeroScreenLinks::Hero,
                                        HeroScreenLinks::Chosen) { askedPlace = index; };
    copy->SendMessage("Click");
    EXPECT_EQ(askedPlace, 1);
    EXPECT_TRUE(place->GetComponent<HeroArrangeAvatarView>()->SelectFrameShown());
    EXPECT_FALSE(copy->GetComponent<HeroArrangeAvatarView>()->SelectFrameShown());
    EXPECT_EQ(view->mPrevSelectedSlot.get(), place->GetComponent<HeroArrangeAvatarView>());
    // With the screen closed a copy's tap does nothing.
    askedPlace = -1;
    w.world.ui->Close(HeroArrangeView::PrefabPath, true);
    w.world.Step(2);
    copy->SendMessage("Click");
    EXPECT_EQ(askedPlace, -1);
    Engine::SceneObject::Destroy(elsewhere);
    w.world.Step();
}

TEST(HeroList, ChangingAFormationHeroSendsTheFormationChange) {
    HeroScreenWorld w;
    Zel::Features::LinkHeroScreens();
    OwnThree(w);
    Zel::UI::GameUtil::SetTodayNeverAlert(HeroArrangeView::TODAY_KEY);  // no confirm dialog today
    std::vector<std::shared_ptr<Zel::Hero::Model::HeroInfo>> offered;
    TestSupport::Restore keepHeroList(HeroScreenLinks::openHeroList);
    HeroScreenLinks::openHeroList = [&](const std::vector<HeroScreenLinks::Hero>& candidates, uint32_t,
                                        int32_t, HeroScreenLinks::Hero, HeroScreenLinks::Chosen chosen) {
        offered = candidates;
        chosen({101, 105}, {}, candidates.front());
    };
    auto* view = HeroArrangeView::Open(0, 102);
    w.world.Step(3);
    ASSERT_NE(view, nullptr);
    view->ClickChangeHero();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0]->TemplateId(), 105u);
    ASSERT_TRUE(w.StepUntil([&] {
        return !w.Requests<P::CLIENT2LOBBY_ChangeFormation_Req>(P::CLIENT2LOBBY_CHANGEFO_RMATION_REQ).empty();
    }));
    const auto sent = w.Requests<P::CLIENT2LOBBY_ChangeFormation_Req>(P::CLIENT2LOBBY_CHANGEFO_RMATION_REQ);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].formation_size(), 2);
    EXPECT_EQ(sent[0].formation(1), 105u);
    EXPECT_EQ(view->newChangeHero->TemplateId(), 105u);
    // With nobody left to put in, the change only says so.
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101, 102});
    view->ClickChangeHero();
    w.world.Step();
    const auto texts = w.FlyTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), HeroScreenWorld::Word(10100421)), texts.end());
}

// Putting in a hero of the same cost type as the one shown asks first, unless the player said not to be
// asked again today; a hero of another cost type goes in at once.
TEST(HeroList, ASameCostChangeAsksFirstAndTheTickStopsTheQuestionForToday) {
    struct Case {
        const char* name;
        bool suppressed;
        uint32_t putIn;  // 105 costs as the shown 102 (type 1), 103 does not (type 2)
        bool asks;
    };
    const std::vector<Case> cases = {
        {"same cost type asks", false, 105, true},
        {"another cost type goes in at once", false, 103, false},
        {"not asked again today", true, 105, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroScreenWorld w;
        Zel::Features::LinkHeroScreens();
        w.world.overrides->Put("config/hero", GroupsTable::kHeroes);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        w.Own(5000, {}, {{101, 12, 3}, {102, 30, 5}, {103, 20, 4}, {105, 8, 3}}, {101, 102});
        ASSERT_FALSE(Zel::UI::GameUtil::GetTodayAlert(HeroArrangeView::TODAY_KEY));
        if (c.suppressed)
            Zel::UI::GameUtil::SetTodayNeverAlert(HeroArrangeView::TODAY_KEY);
        TestSupport::Restore keepHeroList(HeroScreenLinks::openHeroList);
        HeroScreenLinks::openHeroList = [&](const std::vector<HeroScreenLinks::Hero>& candidates, uint32_t,
                                            int32_t, HeroScreenLinks::Hero, HeroScreenLinks::Chosen chosen) {
            for (const auto& hero : candidates)
                if (hero->TemplateId() == c.putIn)
                    chosen({101, c.putIn}, {}, hero);
        };
        auto* view = HeroArrangeView::Open(0, 102);
        w.world.Step(3);
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->CurrentHeroInfo()->TemplateId(), 102u);
        view->ClickChangeHero();
        w.world.Step(2);
        auto sent = [&] {
            return w.Requests<P::CLIENT2LOBBY_ChangeFormation_Req>(P::CLIENT2LOBBY_CHANGEFO_RMATION_REQ);
        };
        auto* alert = w.world.ui->Get<Zel::UI::TodayAlertView>(Zel::UI::TodayAlertView::PATH);
        if (!c.asks) {
            EXPECT_EQ(alert, nullptr);
            ASSERT_TRUE(w.StepUntil([&] { return !sent().empty(); }));
            EXPECT_EQ(sent()[0].formation(1), c.putIn);
            continue;
        }
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->Content(), "");
        EXPECT_EQ(alert->Content2(), HeroScreenWorld::Word(10100441));
        EXPECT_EQ(view->newChangeHero, nullptr);
        // The player ticks "not today" and confirms: the change goes out and the question stops for today.
        auto* tick = alert->gameObject()->Find("core/tips");
        ASSERT_NE(tick, nullptr);
        ASSERT_TRUE(tick->activeInHierarchy());
        tick->GetComponent<Engine::UIToggle>()->value(true);
        alert->Confirm();
        ASSERT_TRUE(w.StepUntil([&] { return !sent().empty(); }));
        EXPECT_EQ(sent()[0].formation(1), c.putIn);
        ASSERT_NE(view->newChangeHero, nullptr);
        EXPECT_EQ(view->newChangeHero->TemplateId(), c.putIn);
        EXPECT_TRUE(Zel::UI::GameUtil::GetTodayAlert(HeroArrangeView::TODAY_KEY));
    }
}

// The selection survives the screen (the icon selected last reads null once its screen is gone); a new
// screen selects in its own list only.
TEST(HeroList, AReopenedScreenSelectsInItsOwnListOnly) {
    HeroScreenWorld w;
    OwnThree(w);
    auto* first = HeroArrangeView::Open(0, 102);
    w.world.Step(3);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(HeroArrangeView::selectIndex, 1);
    w.world.ui->Close(HeroArrangeView::PrefabPath, true);
    w.world.Step(2);
    EXPECT_EQ(HeroArrangeView::selectIndex, 1) << "kept after the screen closed";
    EXPECT_EQ(HeroArrangeView::mPrevSelectedSlot.get(), nullptr) << "its icon is gone";
    auto* second = HeroArrangeView::Open(0, 0);
    w.world.Step(3);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(HeroArrangeView::selectIndex, 0);
    ASSERT_NE(HeroArrangeView::mPrevSelectedSlot.get(), nullptr);
    EXPECT_TRUE(HeroArrangeView::mPrevSelectedSlot->gameObject()->IsChildOf(second->gameObject()));
    int frames = 0;
    for (HeroArrangeAvatarView* icon : second->Icons()) frames += icon->SelectFrameShown() ? 1 : 0;
    EXPECT_EQ(frames, 1);
    second->SelectSlot(second->GetHeroViewAtIndex(1), true);
    EXPECT_FALSE(second->GetHeroViewAtIndex(0)->SelectFrameShown());
    EXPECT_TRUE(second->GetHeroViewAtIndex(1)->SelectFrameShown());
}

TEST(DetailScreen, ArrowsStepThroughTheSeatedHeroesAndWrap) {
    HeroScreenWorld w;
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}, {105, 8, 3}}, {101, 0, 102, 0, 105});
    auto* view = HeroDetailView::Open();
    ASSERT_NE(view, nullptr);
    view->CurrentHeroInfo(w.world.heroes->GetHero(105));
    w.world.Step(2);
    EXPECT_TRUE(view->ArrowsShown());
    view->ClickRightArrow();
    w.world.Step(2);
    EXPECT_EQ(view->CurrentHeroInfo()->guid, 101u);
    view->ClickLeftArrow();
    w.world.Step(2);
    EXPECT_EQ(view->CurrentHeroInfo()->guid, 105u);
}

TEST(DetailScreen, NoArrowsForOneSeatedHeroOrAHeroOutsideTheFormation) {
    HeroScreenWorld alone;
    alone.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101, 0, 0});
    auto* single = HeroDetailView::Open();
    ASSERT_NE(single, nullptr);
    single->CurrentHeroInfo(alone.world.heroes->GetHero(101));
    EXPECT_FALSE(single->ArrowsShown()) << "one seated hero among empty seats";
    single->CurrentHeroInfo(alone.world.heroes->GetHero(102));
    EXPECT_FALSE(single->ArrowsShown()) << "a hero outside the formation";
}

// --- strengthening

struct StrengthenFixture : ::testing::Test {
    HeroScreenWorld w;
    HeroViewStrengthen* Open(uint32_t gold, uint32_t heroLevel) {
        // Steps of their own, as the fixture's server has them: the first wants hero level 10.
        w.world.overrides->Put("config/advanced",
                               "AdvancedID,HeroLv,Cost\n1001,10,1:103:500\n1002,15,1:103:1000\n");
        Zel::Game::ConfigCacheRegistry::ClearAll();
        w.Own(gold, {}, {{101, heroLevel, 5}, {102, 10, 4}}, {101, 102});
        w.world.game->OpenFunctionWindow(FunctionType::Break, 101);
        w.world.Step(3);
        auto* view = w.world.ui->Get<HeroArrangeView>(HeroArrangeView::PrefabPath);
        return view ? dynamic_cast<HeroViewStrengthen*>(view->Content(2)) : nullptr;
    }
};

TEST_F(StrengthenFixture, TooFewResourcesOpenTheLackPromptAndSendNothing) {
    HeroViewStrengthen* tab = Open(100, 12);
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(w.Text(HeroArrangeView::PrefabPath, "core/contents/content2/strengthenGame/currencyCount"),
              HeroScreenWorld::Word(10410070, 500));
    w.world.Tap(w.world.ViewPart(HeroArrangeView::PrefabPath, "core/contents/content2/btnStrengthen"));
    w.Settle();
    EXPECT_TRUE(w.Strengthens().empty());
    ASSERT_EQ(w.tips.size(), 1u);
    EXPECT_EQ(w.tips[0].first, (Zel::Game::GameResData{Zel::Game::EGameResType::RES, 103, 500}));
    EXPECT_EQ(w.tips[0].second, Zel::Game::ResTipsType::Lack);
}

TEST_F(StrengthenFixture, AHeroBelowTheStepsLevelIsRefusedWithoutARequest) {
    HeroViewStrengthen* tab = Open(5000, 8);
    ASSERT_NE(tab, nullptr);
    tab->ClickStrengthenHandler();
    w.Settle();
    EXPECT_TRUE(w.Strengthens().empty());
    EXPECT_TRUE(w.tips.empty());
    const auto texts = w.FlyTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), HeroScreenWorld::Word(10100509)), texts.end());
}

TEST_F(StrengthenFixture, AStrengthenStepIsSentAndItsAnswerOpensTheSuccessView) {
    HeroViewStrengthen* tab = Open(5000, 12);
    ASSERT_NE(tab, nullptr);
    tab->ClickStrengthenHandler();
    ASSERT_TRUE(w.StepUntil([&] { return w.world.heroes->GetHero(101)->StrengthenLevel() == 1; }));
    ASSERT_EQ(w.Strengthens().size(), 1u);
    EXPECT_EQ(w.Strengthens()[0].templateid(), 101u);
    EXPECT_EQ(w.world.ui->Get(StrengthenSuccessView::PrefabPath), nullptr)
        << "the pop-up waits for the effect";
    for (int i = 0; i < 60; ++i) w.world.Step();
    auto* success = w.world.ui->Get<StrengthenSuccessView>(StrengthenSuccessView::PrefabPath);
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->currName->text(), w.world.heroes->GetHero(101)->FullName());
    EXPECT_EQ(success->prevName->text(), w.world.heroes->GetHero(101)->FullNamePrevStrengthenLv());
    // The tab shows the next step now: level 15 needed.
    EXPECT_EQ(w.Text(HeroArrangeView::PrefabPath, "core/contents/content2/strengthenGame/needLevel"),
              HeroScreenWorld::Word(10100548, 12, 15));
}

// The fixture's steps cost gold alone: no item cell shows. The step to 1 unlocks hero 101's break skill,
// named with its level and described below the title; the step to 2 unlocks none and leaves the title alone.
TEST_F(StrengthenFixture, ACurrencyOnlyStepShowsNoItemCellsAndTheUnlockLineNamesTheBreakSkill) {
    HeroViewStrengthen* tab = Open(5000, 12);
    ASSERT_NE(tab, nullptr);
    ASSERT_FALSE(tab->itemRes.empty()) << "the layout's cells";
    for (const auto& cell : tab->itemRes) {
        ASSERT_TRUE(cell);
        EXPECT_FALSE(cell->gameObject()->activeSelf());
    }
    EXPECT_EQ(tab->currencyCount->text(), "500");
    auto hero = w.world.heroes->GetHero(101);
    const std::string title = HeroScreenWorld::Word(HeroViewStrengthen::WordUnlockTitle);
    auto skill = Zel::Hero::Model::HeroUtil::GetUnLockSkill(hero.get());
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(
        tab->unlockSkillTitle->text(),
        title +
            HeroScreenWorld::Word(HeroViewStrengthen::WordUnlockSkill,
                                  HeroScreenWorld::Word(skill->nameWordsId), skill->needHeroStrengthenLv) +
            "\n" + Zel::UI::UIUtil::BreakSkillDesc(skill.get()));
    hero->StrengthenLevel(1);
    ASSERT_EQ(Zel::Hero::Model::HeroUtil::GetUnLockSkill(hero.get()), nullptr);
    tab->HeroInfo(hero);
    EXPECT_EQ(tab->unlockSkillTitle->text(), title);
}

// At the last step of the hero's strengthen list the tab shows the last-step texts and hides the next step,
// yet below the strengthen maximum the button still sends the request, on the cost it showed before, and the
// server's answer shows: here a fourth step the server grants, then its refusal. Only at the maximum does the
// button refuse by itself.
TEST_F(StrengthenFixture, TheLastStepStillAsksTheServerAndTheButtonRefusesOnlyAtTheMaximum) {
    w.world.overrides->Put("config/advanced",
                           "AdvancedID,HeroLv,Cost\n1001,10,1:103:500\n1002,15,1:103:1000\n"
                           "1003,20,1:103:2000\n1004,25,1:103:4000\n");
    {
        std::lock_guard<std::mutex> guard(w.lock);
        w.feature.Configure(nlohmann::json::parse(R"({"hero": {"strengthen": [
            {"heroLevel": 10, "gold": 500}, {"heroLevel": 15, "gold": 1000},
            {"heroLevel": 20, "gold": 2000}, {"heroLevel": 20, "gold": 2000}]}})"));
    }
    Zel::Game::ConfigCacheRegistry::ClearAll();
    w.Own(20000, {}, {{101, 30, 5}, {102, 10, 4}}, {101, 102});
    w.world.game->OpenFunctionWindow(FunctionType::Break, 101);
    w.world.Step(3);
    auto* arrange = w.world.ui->Get<HeroArrangeView>(HeroArrangeView::PrefabPath);
    ASSERT_NE(arrange, nullptr);
    auto* tab = dynamic_cast<HeroViewStrengthen*>(arrange->Content(2));
    ASSERT_NE(tab, nullptr);
    auto hero = w.world.heroes->GetHero(101);
    ASSERT_TRUE(hero && hero->data);
    const size_t steps = hero->data->strengthenIdArr.size();
    ASSERT_EQ(steps, 4u) << "the demo hero's list";
    ASSERT_LT(steps, hero->data->strengthenLevelMax);
    const auto strengthenTo = [&](uint32_t level) {
        tab->ClickStrengthenHandler();
        const bool reached =
            w.StepUntil([&] { return w.world.heroes->GetHero(101)->StrengthenLevel() == level; });
        for (int i = 0; i < 90; ++i) w.world.Step();  // the effect, then the screen redraws the tab
        return reached;
    };
    for (uint32_t level = 1; level < steps; ++level) ASSERT_TRUE(strengthenTo(level)) << level;
    tab = dynamic_cast<HeroViewStrengthen*>(arrange->Content(2));
    ASSERT_NE(tab, nullptr);
    const std::string last = HeroScreenWorld::Word(HeroViewStrengthen::WordLastStep);
    for (const auto& label : {tab->nextPhyAttack, tab->nextHp, tab->nextPhyDef, tab->nextMagicDef}) {
        ASSERT_TRUE(label);
        EXPECT_NE(label->text().find(last), std::string::npos) << label->text();
    }
    ASSERT_TRUE(tab->unOpen);
    EXPECT_EQ(tab->unOpen->text(), HeroScreenWorld::Word(HeroViewStrengthen::WordUnOpen));
    EXPECT_EQ(tab->unOpen->color(), (Engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(tab->unlockSkillTitle->text(), "");
    EXPECT_FALSE(tab->strengthenGame->activeSelf());
    EXPECT_FALSE(tab->arrowObj->activeSelf());
    EXPECT_FALSE(tab->nextObj->activeSelf());
    EXPECT_EQ(tab->currencyCount->text(), "2000") << "the cost part keeps the step it showed";

    const auto flown = [&](uint32_t word) {
        const auto texts = w.FlyTexts();
        return std::count(texts.begin(), texts.end(), HeroScreenWorld::Word(word));
    };
    // Past the list's last step: the server grants a step of its own.
    ASSERT_TRUE(strengthenTo(static_cast<uint32_t>(steps)));
    ASSERT_EQ(w.Strengthens().size(), steps);
    EXPECT_EQ(flown(HeroViewStrengthen::WordAtMax), 0);
    EXPECT_EQ(w.world.game->GetBaseRes(Zel::Game::EBaseResType::Gold), 20000u - 500 - 1000 - 2000 - 2000);
    // Once more: the server has no step left and its refusal is the word shown.
    tab->ClickStrengthenHandler();
    ASSERT_TRUE(w.StepUntil([&] { return flown(HeroViewStrengthen::WordAtMax) == 1; }));
    EXPECT_EQ(w.Strengthens().size(), steps + 1);
    EXPECT_EQ(w.world.heroes->GetHero(101)->StrengthenLevel(), steps);
    // At the maximum the button refuses by itself and sends nothing.
    const auto before = flown(HeroViewStrengthen::WordAtMax);
    hero = w.world.heroes->GetHero(101);
    hero->StrengthenLevel(hero->data->strengthenLevelMax);
    tab->HeroInfo(hero);
    tab->ClickStrengthenHandler();
    EXPECT_EQ(flown(HeroViewStrengthen::WordAtMax), before + 1);
    w.Settle();
    EXPECT_EQ(w.Strengthens().size(), steps + 1);
}

// A level-up flies the new level, and the strengthen hint once the hero reaches the next step's level (10
// here).
TEST_F(StrengthenFixture, ALevelUpFliesTheStrengthenHintOnlyAtTheNextStepsLevel) {
    ASSERT_NE(Open(5000, 8), nullptr);
    auto flownWith = [&](const std::string& part) {
        for (const std::string& text : w.FlyTexts())
            if (text.find(part) != std::string::npos)
                return true;
        return false;
    };
    const std::string hint = HeroScreenWorld::Word(10100599);
    ASSERT_FALSE(hint.empty());
    ASSERT_TRUE(w.world.heroes->SetLevel(101, 9));
    w.world.Step();
    EXPECT_TRUE(flownWith(HeroScreenWorld::Word(10100585, w.world.heroes->GetHero(101)->RealName(), 9)));
    EXPECT_FALSE(flownWith(hint)) << "level 9 is below the step's 10";
    ASSERT_TRUE(w.world.heroes->SetLevel(101, 10));
    // Flying words queue up: the second comes a moment after the first.
    EXPECT_TRUE(w.StepUntil([&] { return flownWith(hint); }));
}

}  // namespace

namespace {

// The order of the heroes outside both formations, which the hero screen's list shows after the formations.
TEST(HeroOrder, OtherHeroesSortMainHeroFirstThenStarsThenLevelThenGuid) {
    HeroScreenWorld w;
    w.Own(0, {}, {{101, 1, 3}, {102, 50, 4}, {103, 60, 3}, {104, 50, 4}, {105, 50, 5}}, {});
    using Zel::Hero::Model::HeroUtil;
    auto h = [&](uint32_t id) { return *w.world.heroes->GetHero(id); };
    struct Case {
        uint32_t a, b;
        int32_t order;
    };
    for (const Case& c : {Case{101, 105, -1}, Case{105, 102, -1}, Case{102, 103, -1}, Case{104, 102, -1},
                          Case{102, 104, 1}, Case{103, 103, 0}}) {
        SCOPED_TRACE(std::to_string(c.a) + " vs " + std::to_string(c.b));
        EXPECT_EQ(HeroUtil::CompareHeroInfoNew(h(c.a), h(c.b)), c.order);
    }
    EXPECT_EQ(w.world.game->GetBackupFormation(), (std::vector<uint32_t>{101, 105, 104, 102, 103}));
}

}  // namespace

namespace {

// The main hero levels with the player, so it has no train tab; the tab follows the hero shown.
TEST(HeroTabs, TheTrainTabFollowsTheHeroShown) {
    HeroScreenWorld w;
    OwnThree(w);
    auto* view = HeroArrangeView::Open(0, 0);
    w.world.Step(3);
    ASSERT_NE(view, nullptr);
    Engine::SceneObject* trainTab = w.world.ViewPart(HeroArrangeView::PrefabPath, "core/tabs/tab1");
    ASSERT_NE(trainTab, nullptr);
    EXPECT_FALSE(trainTab->activeSelf());
    view->SelectSlot(view->GetHeroViewAtIndex(1), true);  // hero 102
    EXPECT_TRUE(trainTab->activeSelf());
    w.world.Tap(trainTab);
    EXPECT_EQ(view->CurrentSelectedIndex(), 1);
    view->SelectSlot(view->GetHeroViewAtIndex(0), true);  // the main hero again
    w.world.Step();
    EXPECT_FALSE(trainTab->activeSelf());
    EXPECT_EQ(view->CurrentSelectedIndex(), 0);
}

}  // namespace

namespace {

// A button of the hero screen pressed as its layout binds it.
void Press(HeroScreenWorld& w, const std::string& path) {
    Engine::SceneObject* o = w.world.ViewPart(HeroArrangeView::PrefabPath, path);
    ASSERT_NE(o, nullptr) << path;
    auto* button = o->GetComponent<Engine::UIButton>();
    ASSERT_NE(button, nullptr) << path;
    button->onClick.Invoke();
}

// The screen's backdrops come from the language-aware loader; its formation and formation-fates buttons open
// the arrange-hero view and the fate list.
TEST(HeroTabs, TheScreensBackdropsAndItsFormationAndFatesButtons) {
    HeroScreenWorld w;
    for (const char* picture : {"texture/hero_bg", "texture/texture_dizuo", "texture/wujiang_xinxibg"})
        w.world.overrides->Put(picture, "png", ".png");
    OwnThree(w);
    auto* view = HeroArrangeView::Open(0, 0);
    w.world.Step(3);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->textureBg && view->heroDiZuo && view->textureDetailBg);
    EXPECT_EQ(view->textureBg->mainTexture(), "texture/hero_bg");
    EXPECT_EQ(view->heroDiZuo->mainTexture(), "texture/texture_dizuo");
    EXPECT_EQ(view->textureDetailBg->mainTexture(), "texture/wujiang_xinxibg");
    EXPECT_EQ(w.Text(HeroArrangeView::PrefabPath, "core/hero/otherGameobject/gridBtn/wakenBtn/lbWaken"),
              HeroScreenWorld::Word(HeroArrangeView::WordWaken));

    Press(w, "core/fates/allFateBtn");
    w.world.Step();
    EXPECT_TRUE(w.world.ui->Get("ui/map/fate_detail_view"));
    w.world.ui->Close("ui/map/fate_detail_view", true);
    w.world.Step();
    Press(w, "core/hero/goHeroTopBar/arrangeBtn");
    w.world.Step();
    EXPECT_TRUE(w.world.ui->Get("ui/map/arrange_hero_main_view"));
}

// The awaken button shows only for a hero with awakening. It opens the detail screen on the awaken tab when
// that tab is shown; while the tab is locked it opens nothing and says why: the function's own not-open
// prompt below its player level, the hero level awakening starts at once the function is open.
TEST(HeroTabs, TheAwakenButtonOpensTheAwakenTabOnlyWhenItIsShown) {
    HeroScreenWorld w;
    w.Own(5000, {}, {{101, 12, 5}, {102, 10, 4}}, {101, 102});  // player level 12: awakening opens at 30
    auto* view = HeroArrangeView::Open(0, 0);
    w.world.Step(3);
    ASSERT_NE(view, nullptr);
    const std::string button = "core/hero/otherGameobject/gridBtn/wakenBtn";
    Engine::SceneObject* waken = w.world.ViewPart(HeroArrangeView::PrefabPath, button);
    ASSERT_NE(waken, nullptr);
    EXPECT_EQ(w.Text(HeroArrangeView::PrefabPath, button + "/lbWaken"),
              HeroScreenWorld::Word(HeroArrangeView::WordWaken));
    view->SelectSlot(view->GetHeroViewAtIndex(1), true);  // hero 102: no awakening in its config
    w.world.Step();
    EXPECT_FALSE(waken->activeSelf());
    view->SelectSlot(view->GetHeroViewAtIndex(0), true);  // hero 101: wake lists, the first limit at level 10
    w.world.Step();
    EXPECT_TRUE(waken->activeSelf());

    Press(w, button);
    w.world.Step(3);
    EXPECT_FALSE(w.world.ui->Get(HeroDetailView::PrefabPath)) << "a locked tab opens nothing";
    auto* prompt = w.world.ui->Get<Zel::UI::SelectView>(Zel::UI::SelectView::PATH);
    ASSERT_NE(prompt, nullptr) << "the function's not-open prompt";
    EXPECT_NE(prompt->content.find("30"), std::string::npos) << prompt->content;
    w.world.ui->Close(Zel::UI::SelectView::PATH, true);
    w.world.Step();

    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 30);
    w.world.heroes->GetHero(101)->level = 9;
    Press(w, button);
    w.world.Step(3);
    EXPECT_FALSE(w.world.ui->Get(HeroDetailView::PrefabPath));
    const auto texts = w.FlyTexts();
    EXPECT_NE(
        std::find(texts.begin(), texts.end(), HeroScreenWorld::Word(HeroArrangeView::WordAwakenLevel, 10)),
        texts.end());

    w.world.heroes->GetHero(101)->level = 12;
    Press(w, button);
    w.world.Step(3);
    auto* detail = w.world.ui->Get<HeroDetailView>(HeroDetailView::PrefabPath);
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->CurrentHeroInfo());
    EXPECT_EQ(detail->CurrentHeroInfo()->TemplateId(), 101u);
    EXPECT_EQ(detail->CurrentSelectedIndex(), 8) << "the awaken tab shown";
}

// The detail screen loads its three backdrops; its quality show gets the hero shown and ends, 7.5 s later,
// in the strengthen pop-up.
TEST(HeroTabs, TheDetailScreensBackdropsAndItsQualityShowEndingInTheStrengthenPopup) {
    HeroScreenWorld w;
    for (const char* picture : {"texture/texture_herobg", "texture/texture_dizuo", "texture/wujiang_xinxibg"})
        w.world.overrides->Put(picture, "png", ".png");
    OwnThree(w);
    auto* detail = HeroDetailView::Open();
    ASSERT_NE(detail, nullptr);
    detail->CurrentHeroInfo(Zel::Hero::Model::HeroProxy::instance->GetHero(102));
    w.world.Step(3);
    ASSERT_TRUE(detail->textureBg && detail->heroDiZuo && detail->textureDetailBg);
    EXPECT_EQ(detail->textureBg->mainTexture(), "texture/texture_herobg");
    EXPECT_EQ(detail->heroDiZuo->mainTexture(), "texture/texture_dizuo");
    EXPECT_EQ(detail->textureDetailBg->mainTexture(), "texture/wujiang_xinxibg");

    detail->QualityEffect();
    w.world.Step();
    auto* show =
        w.world.ui->Get<Zel::Hero::View::HeroQualityEffect>(Zel::Hero::View::HeroQualityEffect::PrefabPath);
    ASSERT_NE(show, nullptr);
    ASSERT_TRUE(show->CurrentHeroInfo());
    EXPECT_EQ(show->CurrentHeroInfo()->TemplateId(), 102u);
    w.world.runtime.Step(0.1, 70);
    EXPECT_EQ(w.world.ui->Get(StrengthenSuccessView::PrefabPath), nullptr) << "not before 7.5 s";
    w.world.runtime.Step(0.1, 6);
    EXPECT_NE(w.world.ui->Get(StrengthenSuccessView::PrefabPath), nullptr);
}

// The detail screen's diamond: outside a guide a first-recharge offer goes first; during a guide, or when
// no offer applies, the recharge shop opens.
TEST(HeroTabs, TheDetailScreensDiamondKeepsAGuideOnTheRechargeShop) {
    HeroScreenWorld w;
    OwnThree(w);
    w.world.game->SetBaseRes(Zel::Game::EBaseResType::Level, 60);
    TestSupport::Restore keepGuide(Zel::UI::BaseView::guideRunning);
    TestSupport::Restore keepOffer(HeroScreenLinks::openFirstRecharge);
    struct Case {
        bool guide, offered;
        int offers;
        bool shop;
    };
    for (const Case c :
         {Case{false, true, 1, false}, Case{false, false, 1, true}, Case{true, true, 0, true}}) {
        int offers = 0;
        Zel::UI::BaseView::guideRunning = [&] { return c.guide; };
        HeroScreenLinks::openFirstRecharge = [&] {
            ++offers;
            return c.offered;
        };
        auto* detail = HeroDetailView::Open();
        ASSERT_NE(detail, nullptr);
        w.world.Step();
        detail->ClickDiamond();
        w.world.Step();
        EXPECT_EQ(offers, c.offers) << c.guide << c.offered;
        EXPECT_EQ(w.world.ui->Get(HeroDetailView::RechargeShopPath) != nullptr, c.shop)
            << c.guide << c.offered;
        w.world.ui->Close(HeroDetailView::RechargeShopPath, true);
        w.world.ui->Close(HeroDetailView::PrefabPath, true);
        w.world.Step();
    }
}

}  // namespace
