// The one-key set strengthening screen: master rows per kind, the group's slots, the one-key costs per step
// and the kept step choice, and what a slot tap opens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIToggle.h"
#include "hero/equip/EquipNewController.h"
#include "hero/model/HeroTexts.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewSystemStrengView.h"
#include "heroscreens/equipview/EquipNewSystemTemplate.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/equipview/EquipNewWindows.h"
#include "protocol/proto/hero.pb.h"
#include "tests/heroscreens/equipview/EquipNewWidgetsWorld.h"
#include "tests/support/Restore.h"
#include "ui/util/UIUtil.h"

namespace {

using EquipNewTest::EquipWorld;
using GameBase::Language::Language;
using Zel::EquipNew::View::EEquipSoltType;
using Zel::EquipNew::View::EquipNewSystemStrengView;
using Zel::EquipNew::View::EquipNewView;
using Zel::Game::EBaseResType;
namespace P = Zel::Protocol;

// Strengthen and treasure functions open; the refine functions at level 60.
const char* kFunctions =
    "FunctionId,OpenConditionLv,OpenConditionVip,IconAtlas,Iconid,IconName,ISOrOpen,ISShow,IsDisplay,"
    "WordsID,Words,Reward,SDKID\n"
    "22,1,0,main,i,9022,0,1,0,0,,,\n"
    "39,60,0,main,i,9039,0,1,0,0,,,\n"
    "66,1,0,main,i,9066,0,1,0,0,,,\n"
    "67,60,0,main,i,9067,0,1,0,0,,,\n"
    "76,1,0,main,i,9076,0,1,0,0,,,\n"
    "84,1,0,main,i,9084,0,1,0,0,,,\n";

// Two strengthen master levels (every piece at 1, at 3) and one quality level (every piece of quality 4).
const char* kGoals =
    "GoalID,GoalType,GoalLevel,GoalVal,GoalproVal,GoalproPer\n"
    "1,1,1,1,5:50,0\n"
    "2,1,2,3,5:120,0\n"
    "3,5,1,4,4:30,0\n"
    "4,2,1,1,4:10,0\n";

struct SetWorld : EquipWorld {
    TestSupport::Restore<decltype(EquipNewView::openSelectList)> keepSelectList{EquipNewView::openSelectList};
    SetWorld() {
        Table("config/function", kFunctions);
        Table("config/equipgoal", kGoals);
        Globals({3001, 3010, 3030, 3020});
        root->AddComponent<Zel::Hero::Controller::EquipNewController>();
        Engine::PlayerPrefs::DeleteKey(EquipNewSystemStrengView::PREF_ONE_KEY_TIMES);
        Step();
    }
    ~SetWorld() { Engine::PlayerPrefs::DeleteKey(EquipNewSystemStrengView::PREF_ONE_KEY_TIMES); }
    EquipNewSystemStrengView* Open(std::shared_ptr<Zel::Hero::Model::HeroInfo> hero, int tab = 0) {
        auto* view = EquipNewSystemStrengView::OpenFor(std::move(hero), tab);
        Step();
        return view;
    }
    std::string Core(const std::string& path) const {
        return Text(EquipNewSystemStrengView::PATH, "core/" + path);
    }
    bool OneKeyShown() const { return Shown(EquipNewSystemStrengView::PATH, "core/oneKeyStrengthObj"); }
    // The hero wearing the four equipment pieces at these strengthen levels.
    std::shared_ptr<Zel::Hero::Model::HeroInfo> Wearing(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        return Hero(101, {{1, 3001, a}, {2, 3010, b}, {3, 3020, c}, {4, 3030, d}});
    }
};

TEST(EquipNewSystemStrengView, OneKeyCostsSumEveryPiecesStepsUpToItsLimitAndTheStepChoiceIsKept) {
    SetWorld world;
    world.Res(EBaseResType::Gold, 2000);
    EquipNewSystemStrengView* view = world.Open(world.Wearing(0, 2, 3, 4));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->goalType, Zel::Hero::Model::EEquipNewGoalType::EquipStreng);
    // The weakest piece (0) is below the first row: no current row, the next is the kind's first row.
    EXPECT_EQ(world.Core("currLevel"), Language::GetLanguageById(10410025, 0));
    EXPECT_EQ(world.Core("nextLevel"), Language::GetLanguageById(10410025, 1));
    EXPECT_EQ(world.Core("nextLevelTip"), Language::GetLanguageById(10410030, 1));
    EXPECT_TRUE(world.OneKeyShown());
    // One step each: levels 1, 3, 4 and 5 cost 100 + 300 + 400 + 500 gold, summed in one icon.
    ASSERT_EQ(view->Costs().size(), 1u);
    EXPECT_EQ(view->Costs()[0].subId, 103u);
    EXPECT_EQ(view->Costs()[0].count, 1300u);
    // In slot order: weapon, helmet, armour (guid 4), boots (guid 3).
    EXPECT_EQ(view->equipIDs, (std::vector<uint64_t>{1, 2, 4, 3}));
    EXPECT_EQ(world.Core("oneKeyStrengthObj/btnOneKey/Label"),
              world.Word(10410113) + "(" + Language::GetLanguageById(137000233, 1) + ")");
    view->ClickOneKeyStrengthHandler();
    auto sent = world.Sent<P::CLIENT2LOBBY_StrengEquip_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->strengtimes(), 1u);
    ASSERT_EQ(sent[0]->equipid_size(), 4);

    // Five steps: a piece stops at the limit 5 (the one at 4 pays one step, the one at 2 three).
    view->ClickOpenTimes();
    EXPECT_EQ(view->OneKeyTimes, 5u);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(EquipNewSystemStrengView::PREF_ONE_KEY_TIMES), 5);
    EXPECT_TRUE(
        world.Shown(EquipNewSystemStrengView::PATH, "core/oneKeyStrengthObj/btnOpenTimes/openSprite"));
    ASSERT_EQ(view->Costs().size(), 1u);
    EXPECT_EQ(view->Costs()[0].count, 1500u + 1200u + 900u + 500u);
    // 4100 of 2000 gold: the lack tips of gold, nothing sent.
    view->ClickOneKeyStrengthHandler();
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_StrengEquip_Req>().size(), 1u);
    ASSERT_FALSE(world.tips.empty());
    EXPECT_EQ(world.tips.back().first.subId, 103u);
    EXPECT_EQ(world.tips.back().second, Zel::Game::ResTipsType::Lack);

    // A screen opened later keeps the five steps.
    view->RealClose();
    world.Step();
    auto hero = world.heroes->GetHero(101);
    EquipNewSystemStrengView* again = world.Open(hero);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->OneKeyTimes, 5u);
    EXPECT_EQ(world.Core("oneKeyStrengthObj/btnOpenTimes/openLabel"), Language::GetLanguageById(10410112, 5));
}

TEST(EquipNewSystemStrengView, TheReplyRedrawsAndTheTopRowHidesTheOneKeyBlock) {
    SetWorld world;
    world.Res(EBaseResType::Gold, 5000);
    EquipNewSystemStrengView* view = world.Open(world.Wearing(2, 3, 3, 4));
    ASSERT_TRUE(view);
    // The weakest at 2: row 1 is current, row 2 (every piece at 3) next.
    EXPECT_EQ(world.Core("currLevel"), Language::GetLanguageById(10410025, 1));
    EXPECT_EQ(world.Core("curLevelTip"), Language::GetLanguageById(10410030, 1));
    EXPECT_EQ(world.Core("slots/slot0/progressValue"),
              Language::GetLanguageById(139006008, Language::GetLanguageById(10100568, 2), 3));
    EXPECT_EQ(world.Core("slots/slot1/progressValue"),
              Language::GetLanguageById(10100569, Language::GetLanguageById(139006008, 3, 3)));
    EXPECT_NE(world.Core("currProperty1"), "");
    view->ClickOneKeyStrengthHandler();
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_StrengEquip_Req>().size(), 1u);
    // The server raised the weapon to 3: the top row of the kind, no next row, no one-key block.
    P::LOBBY2CLIENT_StrengEquip_Ret ret;
    ret.set_ret(0);
    auto* e = ret.add_equips();
    e->set_equipid(1);
    e->set_strenglevel(3);
    e->set_strengtimes(1);
    world.Deliver(P::LOBBY2CLIENT_STRENG_EQUIP_RET, ret);
    world.Step();
    EXPECT_EQ(world.Core("currLevel"), Language::GetLanguageById(10410025, 2));
    EXPECT_EQ(world.Core("nextLevel"), "");
    EXPECT_FALSE(world.OneKeyShown());
    EXPECT_FALSE(world.Shown(EquipNewSystemStrengView::PATH, "core/nextProperty1"));
    EXPECT_EQ(world.Core("slots/slot0/progressValue"),
              Language::GetLanguageById(10100569, Language::GetLanguageById(139006008, 3, 3)));
}

TEST(EquipNewSystemStrengView, QualityTabsHaveNoOneKeyBlockAndAClosedRefineTabKeepsThePreviousOne) {
    SetWorld world;
    EquipNewSystemStrengView* view = world.Open(world.Wearing(0, 0, 0, 0));
    ASSERT_TRUE(view);
    // The refine functions are closed: their tabs are hidden, and a refine tab chosen anyway refuses.
    EXPECT_FALSE(view->toggleList[1]->gameObject()->activeSelf());
    EXPECT_FALSE(view->toggleList[3]->gameObject()->activeSelf());
    EXPECT_TRUE(view->toggleList[4]->gameObject()->activeSelf());
    view->SelectTab(1);
    world.Step();
    EXPECT_EQ(view->goalType, Zel::Hero::Model::EEquipNewGoalType::EquipStreng);
    EXPECT_EQ(view->currToggle.get(), view->toggleList[0].get());
    EXPECT_TRUE(view->toggleList[0]->value());
    // Every piece is of quality 4: the quality row is current and the top of its kind.
    view->SelectTab(4);
    world.Step();
    EXPECT_EQ(view->goalType, Zel::Hero::Model::EEquipNewGoalType::EquipQuality);
    EXPECT_FALSE(world.OneKeyShown());
    EXPECT_EQ(world.Core("currLevel"), Language::GetLanguageById(10410101, 1));
    EXPECT_EQ(world.Core("curLevelTip"), "");
    EXPECT_EQ(world.Core("nextLevel"), world.Word(137000309));
    const std::string top = world.Word(100100159);
    EXPECT_EQ(world.Core("slots/slot0/progressValue"),
              Language::GetLanguageById(10100569, Language::GetLanguageById(10410109, top, top)));
    // A worn piece of a quality tab opens the detail screen on the strengthen tab.
    Zel::EquipNew::View::EquipNewSystemTemplate* slot = view->equipTemplateList[0].get();
    ASSERT_EQ(slot->soltState, EEquipSoltType::Have);
    view->ClickEqiupHandler(slot->equipType, slot->soltState, slot->_equip);
    world.Step();
    auto* detail = world.ui->Get<EquipNewView>(EquipNewView::PATH);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->equip->guid, 1u);
    EXPECT_EQ(detail->equipControlView->CurrentSelectedIndex(), 0);
}

TEST(EquipNewSystemStrengView, AQualityShortOfTheNextRowShowsOnlyTheCurrentQualityAsShort) {
    SetWorld world;
    // A weapon of quality 1 alone: no current quality row, the next is the kind's first (quality 4).
    EquipNewSystemStrengView* view = world.Open(world.Hero(101, {{1, 3003}}), 4);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->goalType, Zel::Hero::Model::EEquipNewGoalType::EquipQuality);
    const std::string shortOf = Language::GetLanguageById(10100568, world.Word(100100151));
    EXPECT_EQ(world.Core("slots/slot0/progressValue"),
              Language::GetLanguageById(10100569,
                                        Language::GetLanguageById(10410109, shortOf, world.Word(100100154))));
}

TEST(EquipNewSystemStrengView, SlotsOfferTheBagsPiecesOrWhereToGetOne) {
    SetWorld world;
    auto hero = world.Hero(101, {{2, 3010}});
    world.Piece(11, 3003);
    world.Piece(12, 3001);
    EquipNewSystemStrengView* view = world.Open(hero);
    ASSERT_TRUE(view);
    auto* weapon = view->equipTemplateList[0].get();
    auto* boots = view->equipTemplateList[3].get();
    EXPECT_EQ(weapon->soltState, EEquipSoltType::HaveBag);
    EXPECT_TRUE(world.Shown(EquipNewSystemStrengView::PATH, "core/slots/slot0/add"));
    EXPECT_EQ(boots->soltState, EEquipSoltType::Null);
    // An empty slot without an unworn piece shows where to get the part's default piece.
    view->ClickEqiupHandler(boots->equipType, boots->soltState, nullptr);
    ASSERT_EQ(world.tips.size(), 1u);
    EXPECT_EQ(world.tips[0].first.subId, 3020u);
    // The weapons in the bag, the better first; the choice puts it on (nothing worn there yet).
    std::vector<Zel::Game::RecycleResData> offered;
    EquipNewView::SelectCallback choose;
    EquipNewView::openSelectList = [&](const EquipNewView::Selection& entries,
                                       EquipNewView::SelectCallback select,
                                       const EquipNewView::HeroPtr& who) {
        offered = entries;
        choose = std::move(select);
        EXPECT_EQ(who.get(), hero.get());
    };
    view->ClickEqiupHandler(weapon->equipType, weapon->soltState, nullptr);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].guid, 12u);
    ASSERT_TRUE(choose);
    // The worn helmet first ends the selection: nothing is sent.
    Zel::Game::RecycleResData worn(Zel::Game::EGameResType::EQUIP, 3010, 1);
    worn.guid = 2;
    choose({worn, offered[0]});
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_Equip_Req>().empty());
    choose({offered[0]});
    auto sent = world.Sent<P::CLIENT2LOBBY_Equip_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->heroid(), 101u);
    EXPECT_EQ(sent[0]->equipid(), 12u);
}

TEST(EquipNewSystemStrengView, TheRefineTabRefinesEveryPieceThatCanStillTakeAStep) {
    SetWorld world;
    world.Res(EBaseResType::Level, 60);
    world.Res(EBaseResType::Gold, 1000);
    EquipNewSystemStrengView* view = world.Open(world.Wearing(0, 0, 0, 0), 1);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->goalType, Zel::Hero::Model::EEquipNewGoalType::EquipRefine);
    EXPECT_FALSE(view->isStreng);
    // Only the weapon refines (the other rows stop at refine level 0): its first level costs 100 gold.
    EXPECT_EQ(view->equipIDs, (std::vector<uint64_t>{1}));
    ASSERT_EQ(view->Costs().size(), 1u);
    EXPECT_EQ(view->Costs()[0].count, 100u);
    EXPECT_EQ(world.Core("oneKeyStrengthObj/btnOpenTimes/openLabel"), Language::GetLanguageById(10410114, 1));
    EXPECT_EQ(world.Core("oneKeyStrengthObj/btnOneKey/Label"),
              world.Word(10410115) + "(" + Language::GetLanguageById(137000233, 1) + ")");
    view->ClickOneKeyStrengthHandler();
    auto sent = world.Sent<P::CLIENT2LOBBY_RefineEquip_Req>();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0]->equipid_size(), 1);
    EXPECT_EQ(sent[0]->equipid(0), 1u);
    EXPECT_EQ(sent[0]->times(), 1u);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_StrengEquip_Req>().empty());
}

TEST(EquipNewSystemStrengView, TheStrengthenFunctionsWithoutAPieceOpenTheSetStrengtheningInModeZero) {
    struct Case {
        uint32_t function;
        uint8_t mode;
        int32_t tab;
    };
    for (const Case& c :
         {Case{22, 0, 0}, Case{66, 0, 2}, Case{22, 1, -1}, Case{66, 1, -1}, Case{39, 0, -1}, Case{67, 0, -1}})
        EXPECT_EQ(Zel::EquipNew::View::EquipNewWindows::SetTabFor(c.function, c.mode), c.tab) << c.function;
    SetWorld world;
    world.Wearing(1, 1, 1, 1);
    // The hero screen opens on the main hero, 101.
    auto data = std::make_unique<Zel::Game::GameData>();
    data->createPlayerId = {101, 101};
    Zel::Game::GameData::SetGameData(std::move(data));
    world.Res(EBaseResType::PlayerGender, 1);
    world.game->SetFormation({101});
    world.root->AddComponent<Zel::EquipNew::View::EquipNewWindows>();
    world.Step();
    world.game->OpenFunctionWindow(Zel::Game::FunctionType::TreasureStrengthen, 0);
    for (int frame = 0; frame < 10; ++frame) world.Step();
    auto* view = world.ui->Get<EquipNewSystemStrengView>(EquipNewSystemStrengView::PATH);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->_hero);
    EXPECT_EQ(view->_hero->guid, 101u);
    EXPECT_EQ(view->goalType, Zel::Hero::Model::EEquipNewGoalType::TreasureStreng);
}

// Other screens reach the set strengthening through UIUtil while the equipment windows are there; without
// them the call is refused.
TEST(EquipNewSystemStrengView, UIUtilOpensTheSetStrengtheningOnTheTabItNames) {
    SetWorld world;
    world.Wearing(1, 1, 1, 1);
    auto data = std::make_unique<Zel::Game::GameData>();
    data->createPlayerId = {101, 101};
    Zel::Game::GameData::SetGameData(std::move(data));
    world.Res(EBaseResType::PlayerGender, 1);
    world.game->SetFormation({101});
    Zel::Hero::Model::InstallHeroTexts();
    auto* windows = world.root->AddComponent<Zel::EquipNew::View::EquipNewWindows>();
    world.Step();
    EXPECT_TRUE(Zel::UI::UIUtil::OpenEquipNewSystemStrengViewDirect({2}));
    for (int frame = 0; frame < 10; ++frame) world.Step();
    auto* view = world.ui->Get<EquipNewSystemStrengView>(EquipNewSystemStrengView::PATH);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->_hero);
    EXPECT_EQ(view->_hero->guid, 101u);
    EXPECT_EQ(view->goalType, Zel::Hero::Model::EEquipNewGoalType::TreasureStreng);
    Engine::SceneObject::Destroy(windows);
    world.Step();
    EXPECT_FALSE(Zel::UI::UIUtil::OpenEquipNewSystemStrengViewDirect({0}));
    Zel::UI::UIUtil::SetHeroTexts(nullptr);
}

TEST(EquipNewSystemStrengView, AThresholdOfZeroFillsTheBarInsteadOfDividingByIt) {
    SetWorld world;
    world.Table("config/equipgoal",
                "GoalID,GoalType,GoalLevel,GoalVal,GoalproVal,GoalproPer\n"
                "1,3,1,0,5:10,0\n"
                "2,3,2,2,5:20,0\n");
    auto hero = world.Hero(101, {{7, 5001}});
    EquipNewSystemStrengView* view = world.Open(hero, 2);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->goalType, Zel::Hero::Model::EEquipNewGoalType::TreasureStreng);
    auto* horse = view->equipTemplateList[0].get();
    ASSERT_EQ(horse->_equip->guid, 7u);
    ASSERT_TRUE(horse->slider);
    EXPECT_FLOAT_EQ(horse->slider->value(), 1.0f);
    EXPECT_EQ(world.Core("slots/slot0/progressValue"),
              Language::GetLanguageById(10100569, Language::GetLanguageById(139006008, 0, 0)));
    // The jewel slot is empty and the only two slots of the treasure group show.
    EXPECT_FALSE(world.Shown(EquipNewSystemStrengView::PATH, "core/slots/slot2"));
    EXPECT_EQ(view->equipTemplateList[1]->equipType, 6u);
}

}  // namespace

TEST(EquipNewSystemStrengView, EachTabsToggleDrawsItsOwnKind) {
    SetWorld world;
    EquipNewSystemStrengView* view = world.Open(world.Wearing(0, 0, 0, 0));
    ASSERT_TRUE(view);
    using K = Zel::Hero::Model::EEquipNewGoalType;
    struct Case {
        size_t tab;
        K kind;
        uint32_t tip;
        bool equipment;
    };
    // The refine tabs are closed in this world; the other four are pressed one after another, and back.
    const Case cases[] = {{2, K::TreasureStreng, 10410036, false},
                          {4, K::EquipQuality, 10410105, true},
                          {5, K::TreasureQuality, 10410106, false},
                          {0, K::EquipStreng, 10410029, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        view->toggleList[c.tab]->Set(true);
        world.Step();
        EXPECT_EQ(view->goalType, c.kind);
        EXPECT_EQ(view->currToggle.get(), view->toggleList[c.tab].get());
        EXPECT_EQ(world.Core("tip"), world.Word(c.tip));
        EXPECT_EQ(view->equipTemplateList[2]->gameObject()->activeSelf(), c.equipment);
    }
}
