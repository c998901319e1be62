// The equipment detail screen, its strengthen/refine container and the strengthen panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/device/AudioSink.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "features/HeroScreenSeams.h"
#include "features/ItemLinks.h"
#include "hero/equip/EquipNewController.h"
#include "hero/equip/EquipNewProxy.h"
#include "heroscreens/equipview/EffectDestory.h"
#include "heroscreens/equipview/EquipNewAwakeView.h"
#include "heroscreens/equipview/EquipNewBagTemplateView.h"
#include "heroscreens/equipview/EquipNewBagView.h"
#include "heroscreens/equipview/EquipNewEffect.h"
#include "heroscreens/equipview/EquipNewEvolvedView.h"
#include "heroscreens/equipview/EquipNewRefineEffect.h"
#include "heroscreens/equipview/EquipNewRefineView.h"
#include "heroscreens/equipview/EquipNewStrengView.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewSuitTemplate.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/equipview/EquipNewWindows.h"
#include "heroscreens/equipview/NeedResView.h"
#include "heroscreens/view/HeroScreenLinks.h"
#include "items/model/ItemProxy.h"
#include "items/model/ItemResSource.h"
#include "protocol/proto/hero.pb.h"
#include "tests/heroscreens/equipview/EquipNewWidgetsWorld.h"
#include "tests/support/Restore.h"
#include "ui/alert/MaskView.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace {

using EquipNewTest::EquipWorld;
using GameBase::Language::Language;
using Zel::EquipNew::View::EquipNewStrengthenRefineView;
using Zel::EquipNew::View::EquipNewStrengView;
using Zel::EquipNew::View::EquipNewView;
using Zel::EquipNew::View::EquipNewWindows;
using Zel::Game::EBaseResType;
namespace P = Zel::Protocol;

// Every growth function open except Treasure_Strengthen 135, which opens at 60.
const char* kFunctions =
    "FunctionId,OpenConditionLv,OpenConditionVip,IconAtlas,Iconid,IconName,ISOrOpen,ISShow,IsDisplay,"
    "WordsID,Words,Reward,SDKID\n"
    "22,1,0,main,i,9022,0,1,0,0,,,\n"
    "39,1,0,main,i,9039,0,1,0,0,,,\n"
    "66,1,0,main,i,9066,0,1,0,0,,,\n"
    "67,1,0,main,i,9067,0,1,0,0,,,\n"
    "76,1,0,main,i,9076,0,1,0,0,,,\n"
    "111,1,0,main,i,9111,0,1,0,0,,,\n"
    "112,1,0,main,i,9112,0,1,0,0,,,\n"
    "135,60,0,main,i,9135,0,1,0,0,,,\n";

// Base of the screen tests: writes the function table, sets the default globals and starts the
// equipment controller, which turns delivered replies into model changes. Tests then open the
// screen on a piece, press through the handlers and read the sent requests, the labels and the
// flown words.
struct Detail : EquipWorld {
    Detail() {
        Table("config/function", kFunctions);
        Globals({});
        root->AddComponent<Zel::Hero::Controller::EquipNewController>();
        Step();
    }
    // A negative tab leaves the choice to the screen's own default, while 0 and above asks for
    // that tab; the container may still show another one if the asked tab is hidden. The step lets
    // the opened screen draw before a test reads it.
    EquipNewView* Open(std::shared_ptr<Zel::Hero::Model::HeroInfo> hero,
                       std::shared_ptr<Zel::Hero::Model::EquipNewInfo> piece, int tab = -1) {
        auto* view = ui->Open<EquipNewView>(EquipNewView::PATH);
        if (!view)
            return nullptr;
        if (tab < 0)
            view->OpenUI(hero, piece);
        else
            view->OpenUI(hero, piece, tab);
        Step();
        return view;
    }
    // The server's reply of a refine that succeeded: the piece now at that refine level.
    void RefineSucceeded(uint64_t equipId, uint32_t level) {
        P::LOBBY2CLIENT_RefineEquip_Ret ret;
        // A ret of 0 means success; the tests that stand for a refusal put another value here.
        ret.set_ret(0);
        auto* e = ret.add_equips();
        e->set_equipid(equipId);
        e->set_refinelevel(level);
        Deliver(P::LOBBY2CLIENT_REFINE_EQUIP_RET, ret);
    }
    EquipNewStrengthenRefineView* Container(EquipNewView* view) { return view->equipControlView.get(); }
    EquipNewStrengView* Streng(EquipNewView* view) {
        return dynamic_cast<EquipNewStrengView*>(Container(view)->Panel(0));
    }
    std::string Core(const std::string& path) const { return Text(EquipNewView::PATH, "core/" + path); }
    bool MaskOpen() const { return ui->Get(Zel::UI::MaskView::PATH) != nullptr; }
};

// The part decides only in mode 0: the horse 5001 starts on tab 1 and the weapon 3001 on tab 0.
// Mode 1 sends both to tab 0 and mode 2 both to tab 1. The second table maps a function id to the
// tab it opens, again depending on the mode for function 66.
TEST(EquipNewView, TheDefaultTabFollowsTheRefineModeAndTheTreasureParts) {
    Detail world;
    struct Case {
        uint8_t mode;
        uint32_t id;
        int32_t tab;
    };
    for (const Case& c : {Case{0, 5001, 1}, Case{0, 3001, 0}, Case{1, 5001, 0}, Case{1, 3001, 0},
                          Case{2, 5001, 1}, Case{2, 3001, 1}}) {
        // The default tab reads the mode from the global settings, so it is set anew for each row.
        world.Globals({}, c.mode);
        EXPECT_EQ(EquipNewView::DefaultTab(Zel::Hero::Model::EquipNewInfo(c.id)), c.tab)
            << int(c.mode) << " " << c.id;
    }
    // A function id that belongs to no tab, here 84, gives -1.
    struct Window {
        uint32_t function;
        uint8_t mode;
        int32_t tab;
    };
    for (const Window& w : {Window{22, 0, 0}, Window{66, 0, 1}, Window{66, 1, 0}, Window{39, 0, 2},
                            Window{67, 1, 2}, Window{84, 0, -1}})
        EXPECT_EQ(EquipNewWindows::TabFor(w.function, w.mode), w.tab) << w.function;
}

// Opened without a hero, the screen has no wearer: taking off and replacing are hidden, recycling
// stays, every suit piece counts as owned and closing reports no gains.
TEST(EquipNewView, FromTheBagEveryPieceCountsAndThereIsNoTakeOffOrReplace) {
    Detail world;
    EquipNewView* view = world.Open(nullptr, world.Piece(1, 3001, 2, 1));
    ASSERT_TRUE(view);
    EXPECT_EQ(world.Core("equipName"), world.Word(14821001) + " +2");
    EXPECT_FALSE(world.Shown(EquipNewView::PATH, "core/btnGrid/btnUnfix"));
    EXPECT_FALSE(world.Shown(EquipNewView::PATH, "core/btnGrid/btnReplace"));
    EXPECT_TRUE(world.Shown(EquipNewView::PATH, "core/btnGrid/btnRecycle"));
    EXPECT_EQ(world.Core("btnGrid/btnRecycle/Label"), world.Word(10140033));
    // The three button labels are the screen's own.
    ASSERT_TRUE(view->btnUnfixLabel && view->btnReplaceLabel && view->btnRecycleLabel);
    EXPECT_EQ(view->btnUnfixLabel->text(), world.Word(10410008));
    EXPECT_EQ(view->btnReplaceLabel->text(), world.Word(10410009));
    EXPECT_EQ(view->btnRecycleLabel.get(),
              view->gameObject()->Find("core/btnGrid/btnRecycle/Label")->GetComponent<Engine::UILabel>());
    EXPECT_EQ(world.Core("strengTitle"), Language::GetLanguageById(10410002, world.Word(10410001), 2, 5));
    EXPECT_NE(world.Core("strengPropertyTitle1"), "");
    // The attribute labels are the screen's own, kept in its two lists in order.
    EXPECT_EQ(view->strengPropertyTitle1->text(), world.Core("strengPropertyTitle1"));
    ASSERT_EQ(view->strengPropertyList.size(), 2u);
    EXPECT_EQ(view->strengPropertyList[1].get(), view->strengPropertyTitle2.get());
    ASSERT_EQ(view->refinePropertyList.size(), 2u);
    EXPECT_EQ(view->refinePropertyList[0].get(), view->refineProperty_1.get());
    EXPECT_EQ(view->refineProperty_2.get(),
              view->gameObject()->Find("core/refineProperty_2")->GetComponent<Engine::UILabel>());
    // Four pieces count as owned: every bonus in the active form.
    const std::string tiers[] = {"suitGo/suitTitle_2", "suitGo/suitTitle_4", "suitGo/suitTitle_6"};
    const uint32_t words[] = {10410005, 10410006, 10410007};
    // rfind with position 0 tests the start of the string only, so the check covers the tier word
    // in its active form and leaves the bonus text after it open.
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(world.Core(tiers[k]).rfind(Language::GetLanguageById(10410046, world.Word(words[k])), 0),
                  0u)
            << k;
    for (const auto& piece : view->suitList) EXPECT_FALSE(piece->ResBigView()->IsGray());
    // Closing from the bag flies no gains.
    view->RealClose();
    world.Step();
    EXPECT_TRUE(world.FlyTexts().empty());
    EXPECT_FALSE(world.ui->Get(EquipNewView::PATH));
}

// Three worn pieces reach the first two of the three suit bonuses; the third is written in grey. A
// tap then depends on the piece: an unworn one opens the tip on where to get it, a worn one
// becomes the piece shown by the screen, the container and the strengthen panel.
TEST(EquipNewView, AHeroWithThreeSuitPiecesHasTwoBonusesAndATapOnAPieceSwitchesToIt) {
    Detail world;
    auto hero = world.Hero(101, {{1, 3001}, {2, 3010}, {3, 3020}});
    ASSERT_TRUE(hero);
    auto weapon = world.equips->GetEquipInfo(1);
    EquipNewView* view = world.Open(hero, weapon);
    ASSERT_TRUE(view);
    EXPECT_TRUE(world.Shown(EquipNewView::PATH, "core/btnGrid/btnUnfix"));
    EXPECT_EQ(
        world.Core("suitGo/suitTitle_4").rfind(Language::GetLanguageById(10410046, world.Word(10410006)), 0),
        0u);
    // The third bonus reads in the inactive form: its tier word and bonus inside word 10410048.
    const std::string inactive = world.Core("suitGo/suitTitle_6");
    // The inactive form wraps its text in a colour code, so the prefix is compared with the code
    // included.
    EXPECT_EQ(inactive.rfind("[808080]" + world.Word(10410007), 0), 0u) << inactive;
    EXPECT_TRUE(view->suitList[3]->ResBigView()->IsGray());  // the armour is not worn
    // The armour's tap shows where to get it; the helmet's switches the screen and the panel to it.
    view->suitList[3]->ResBigView()->OnClick();
    ASSERT_EQ(world.tips.size(), 1u);
    EXPECT_EQ(world.tips[0].first.subId, 3030u);
    EXPECT_EQ(world.tips[0].second, Zel::Game::ResTipsType::Lack);
    view->suitList[1]->ResBigView()->OnClick();
    // Screen, container and panel each hold the shown piece themselves, so a switch that skipped
    // one would let its buttons act on the former piece.
    EXPECT_EQ(view->equip->guid, 2u);
    EXPECT_EQ(world.Container(view)->Equip()->guid, 2u);
    EXPECT_EQ(world.Streng(view)->Equip()->guid, 2u);
}

// The panel's close-all tells the gains while the panel still exists, then closes the detail screen.
TEST(EquipNewView, ClosingAllTellsTheGainsThenClosesTheDetailScreen) {
    Detail world;
    auto hero = world.Hero(101, {{1, 3001, 1, 1}});
    EquipNewView* view = world.Open(hero, world.equips->GetEquipInfo(1));
    ASSERT_TRUE(view);
    world.Container(view)->CloseAllHandler();
    world.Step();
    EXPECT_FALSE(world.ui->Get(EquipNewView::PATH));
    // One word for a worn piece at strengthening 1 and refine 1, where closing a piece opened from
    // the bag flies none.
    EXPECT_EQ(world.FlyTexts().size(), 1u);
}

// Piece 1 is both strengthened and refined and gets word 84, so strengthening is checked first.
// Piece 2 is only refined and gets 85. Piece 3, the horse, has refine level 2 and is still taken
// off, so refining holds back only some parts.
TEST(EquipNewView, TakingOffRefusesStrengthenedThenRefinedExchangePartsAndElseSendsAndCloses) {
    Detail world;
    auto hero = world.Hero(101, {{1, 3001, 1, 1}, {2, 3010, 0, 1}, {3, 5001, 0, 2}});
    struct Case {
        uint64_t guid;
        uint32_t word;  // 0: sent
    };
    for (const Case& c : {Case{1, 84}, Case{2, 85}, Case{3, 0}}) {
        EquipNewView* view = world.Open(hero, world.equips->GetEquipInfo(c.guid));
        ASSERT_TRUE(view);
        view->UnfixEquipHandler();
        world.Step();
        if (c.word) {
            EXPECT_EQ(world.FlyTexts().back(), world.Word(c.word)) << c.guid;
            EXPECT_TRUE(world.ui->Get(EquipNewView::PATH));
            view->RealClose();
        } else {
            auto sent = world.Sent<P::CLIENT2LOBBY_UnEquip_Req>();
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0]->heroid(), 101u);
            EXPECT_EQ(sent[0]->equipid(), 3u);
            EXPECT_FALSE(world.ui->Get(EquipNewView::PATH));
        }
        world.Step(3.0);
    }
}

// The choice runs through a callback that must work without the screen: the replacement handler
// closes the screen once it has opened the list, and the test calls the callback afterwards. With
// nothing to offer, the screen stays open and a word flies instead.
TEST(EquipNewView, TheReplacementChoiceStillReachesTheHeroAfterTheScreenClosed) {
    Detail world;
    auto hero = world.Hero(101, {{1, 3001}});
    EquipNewView* view = world.Open(hero, world.equips->GetEquipInfo(1));
    view->ReplaceEquipHandler();
    world.Step();
    EXPECT_EQ(world.FlyTexts().back(), world.Word(EquipNewView::WordNoReplacement));
    EXPECT_TRUE(world.ui->Get(EquipNewView::PATH));

    world.Piece(20, 3003);
    world.Piece(21, 3002);
    EquipNewView::Selection offered;
    EquipNewView::SelectCallback choose;
    // The list opener is a static hook; it is put back at the end because the lambda refers to
    // locals of this test.
    TestSupport::Restore keepSelectList(EquipNewView::openSelectList);
    EquipNewView::openSelectList = [&](const EquipNewView::Selection& entries,
                                       EquipNewView::SelectCallback select, const EquipNewView::HeroPtr&) {
        offered = entries;
        // Kept past the handler's return, as a real list would keep it until the player decides.
        choose = std::move(select);
    };
    view->ReplaceEquipHandler();
    world.Step();
    EXPECT_FALSE(world.ui->Get(EquipNewView::PATH));
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0].guid, 21u);  // the better piece first
    // The first chosen entry already worn ends the choice; otherwise the worn part is replaced.
    Zel::Game::RecycleResData worn(Zel::Game::EGameResType::EQUIP, 3001, 1);
    // The guid of the worn weapon marks this entry as the piece the hero already has on.
    worn.guid = 1;
    // With the worn piece in front, the better piece behind it is not sent either.
    choose({worn, offered[0]});
    EXPECT_TRUE(world.Sent<P::CLIENT2Lobby_ReplaceEquip_Req>().empty());
    choose({offered[0]});
    auto sent = world.Sent<P::CLIENT2Lobby_ReplaceEquip_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->heroid(), 101u);
    EXPECT_EQ(sent[0]->onequipid(), 21u);
}

// The screen follows the shown piece's strengthening and refine rises, and any treasure experience change.
TEST(EquipNewView, FollowsItsOwnPiecesRisesAndEveryTreasureChange) {
    Detail world;
    auto piece = world.Piece(1, 3001, 2, 1);
    EquipNewView* view = world.Open(nullptr, piece);
    ASSERT_TRUE(view);
    auto* proxy = world.equips;
    const std::string refineTitle = world.Core("refineTitle");
    // The model is changed directly and announces nothing, so whatever the screen shows next comes
    // from the handlers invoked by hand.
    piece->equipStrengthenLevel = 3;
    // The arguments start with the guid and the old and new level; guid 99 is not on the screen,
    // so the title keeps +2 even though the shown piece is already at 3.
    proxy->setEquipStrengLevelHandler.Invoke(99, 2, 3, 1, 0);  // another piece's
    EXPECT_EQ(world.Core("equipName"), world.Word(14821001) + " +2");
    proxy->setEquipStrengLevelHandler.Invoke(1, 2, 3, 1, 0);
    EXPECT_EQ(world.Core("equipName"), world.Word(14821001) + " +3");

    piece->equipRefine = 2;
    // Old and new level are both 2, so the event is ignored and the title still shows the former
    // level; 1 to 2 counts as a rise and redraws it.
    proxy->setRefineLevelHandler.Invoke(1, 2, 2, 0);  // no rise: the refine block stays
    EXPECT_EQ(world.Core("refineTitle"), refineTitle);
    proxy->setRefineLevelHandler.Invoke(1, 1, 2, 0);
    EXPECT_EQ(world.Core("refineTitle"), Language::GetLanguageById(10410002, world.Word(10410003), 2, 5));

    piece->equipStrengthenLevel = 4;
    // Piece 77 is not shown either, yet the title moves to +4: this event is not filtered by guid.
    proxy->setTreasureStrengExpHandler.Invoke(77, 0, 1, 10);  // any piece's redraws all
    EXPECT_EQ(world.Core("equipName"), world.Word(14821001) + " +4");
}

// A piece of the new kind offers no buttons at all, with or without a wearer.
TEST(EquipNewView, ANewKindPieceHidesTheWholeButtonGrid) {
    Detail world;
    auto hero = world.Hero(101, {{1, 3001}});
    auto piece = world.equips->GetEquipInfo(1);
    ASSERT_TRUE(piece && piece->data);
    // The row may be shared with others that use this config entry, so the flag goes into a copy
    // and only this piece is pointed to it.
    auto row = std::make_shared<Zel::Hero::Model::EquipNewData>(*piece->data);
    row->isnew = 1;
    piece->data = row;
    ASSERT_TRUE(world.Open(hero, piece));
    EXPECT_FALSE(world.Shown(EquipNewView::PATH, "core/btnGrid"));
}

// Hero 102 wears nothing and has strengthening level 1, while piece 3002 asks for 2. The choice is
// refused with a word, then goes through once the hero reaches exactly 2.
TEST(EquipNewView, APieceForAnEmptyPartNeedsTheHerosStrengtheningLevel) {
    Detail world;
    world.Hero(102, {}, 1);
    world.Piece(30, 3002);  // herostrlimit 2
    Zel::Game::RecycleResData entry(Zel::Game::EGameResType::EQUIP, 3002, 1);
    entry.guid = 30;
    // A static call with the hero's id instead of a hero object, so the hero is looked up at the
    // time of the choice; an id that finds none ends it without a request.
    EquipNewView::SelectEquip(102, {entry});
    world.Step();
    EXPECT_EQ(world.FlyTexts().back(), world.Word(EquipNewView::WordHeroTooWeak));
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_Equip_Req>().empty());
    world.heroes->SetStrengthenLevel(102, 2);
    EquipNewView::SelectEquip(102, {entry});
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_Equip_Req>().size(), 1u);
    // A hero gone by the time of the choice: nothing is sent.
    EquipNewView::SelectEquip(999, {entry});
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_Equip_Req>().size(), 1u);
}

// Which tabs show depends on the open functions, on the part and on whether the piece is of the
// new kind. The horse, whose strengthen tab is hidden and whose treasure tab is closed until level
// 60, falls back to tab 2; the weapon keeps the tab it was asked for.
TEST(EquipNewStrengthenRefineView, TabsFollowTheFunctionsThePartAndTheNewFlag) {
    Detail world;
    // A horse asked for on tab 0 in mode 0: tab 0 hides, tab 1 (function 135) is closed, so the highest
    // shown tab (refine) shows.
    EquipNewView* view = world.Open(nullptr, world.Piece(1, 5001), 0);
    EquipNewStrengthenRefineView* container = world.Container(view);
    ASSERT_TRUE(container);
    EXPECT_FALSE(container->TabShown(0));
    EXPECT_FALSE(container->TabShown(1));
    EXPECT_TRUE(container->TabShown(2));
    EXPECT_FALSE(container->TabShown(3));  // not a new-kind piece: no evolve and no star-up
    EXPECT_FALSE(container->TabShown(5));
    EXPECT_EQ(container->CurrentSelectedIndex(), 2);
    view->RealClose();
    world.Step();
    // A weapon with a recommended piece: strengthen, refine and recommended; the default stays 0.
    view = world.Open(nullptr, world.Piece(2, 3001), 0);
    // The first container belonged to the closed screen, so it is fetched again from the new one.
    container = world.Container(view);
    EXPECT_TRUE(container->TabShown(0));
    EXPECT_TRUE(container->TabShown(5));
    EXPECT_EQ(container->CurrentSelectedIndex(), 0);
    EXPECT_TRUE(world.Shown(EquipNewView::PATH, "core/equipControlView/contents/strengPanel"));
    EXPECT_EQ(world.Text(EquipNewView::PATH, "core/equipControlView/tabs/tab1/Label"),
              world.Text(EquipNewView::PATH, "core/equipControlView/tabs/tab0/Label"));
}

// The button for five levels asks for as many as the gold covers. With none it opens the tip for
// resource 103 and sends nothing; with 650 it sends 3, since 100 + 200 + 300 = 600 fits and the 50
// left over does not pay for a fourth.
TEST(EquipNewStrengView, CountsThePayableLevelsAndSendsThatManyOrOpensTheLackTip) {
    Detail world;
    EquipNewView* view = world.Open(nullptr, world.Piece(1, 3001), 0);
    EquipNewStrengView* panel = world.Streng(view);
    ASSERT_TRUE(panel);
    EXPECT_EQ(world.Text(EquipNewView::PATH, "core/equipControlView/contents/strengPanel/cost/count"),
              Language::GetLanguageById(EquipNewStrengView::WordShort, 100));
    panel->EquipStrengFiveHandler();
    ASSERT_EQ(world.tips.size(), 1u);
    EXPECT_EQ(world.tips[0].first.subId, 103u);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_StrengEquip_Req>().empty());
    // Gold for levels 1 to 3 (100 + 200 + 300) but not 4: three of five.
    world.Res(EBaseResType::Gold, 650);
    // No call to the panel is needed here: the label follows the gold and drops the short form.
    EXPECT_EQ(world.Text(EquipNewView::PATH, "core/equipControlView/contents/strengPanel/cost/count"), "100");
    EXPECT_EQ(panel->CheckStrengIsSuccess(5), 3);
    panel->EquipStrengFiveHandler();
    auto sent = world.Sent<P::CLIENT2LOBBY_StrengEquip_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->strengtimes(), 3u);
    ASSERT_EQ(sent[0]->equipid_size(), 1);
    EXPECT_EQ(sent[0]->equipid(0), 1u);
    // The mask stands from the request until its answer, which keeps the player from pressing
    // again in between.
    EXPECT_TRUE(world.MaskOpen());
    // A refusal lifts the mask; nothing else changes.
    P::LOBBY2CLIENT_StrengEquip_Ret refused;
    // A refusal must lift the mask as well, or the screen would stay blocked with no further reply
    // to wait for.
    refused.set_ret(136000006);
    world.Deliver(P::LOBBY2CLIENT_STRENG_EQUIP_RET, refused);
    world.Step();
    EXPECT_FALSE(world.MaskOpen());
    EXPECT_EQ(world.equips->GetEquipInfo(1)->equipStrengthenLevel, 0u);
}

TEST(EquipNewStrengView, AReplyPlaysTheSummaryAndLiftsTheMaskAfterItsDelay) {
    Detail world;
    world.Res(EBaseResType::Gold, 5000);
    EquipNewView* view = world.Open(nullptr, world.Piece(1, 3001), 0);
    EquipNewStrengView* panel = world.Streng(view);
    panel->EquipStrengFiveHandler();
    P::LOBBY2CLIENT_StrengEquip_Ret ret;
    ret.set_ret(0);
    auto* e = ret.add_equips();
    e->set_equipid(1);
    // Four strengthenings with one critical hit give five levels; the summary line reports these
    // three numbers in the order count, crits, levels.
    e->set_strenglevel(5);
    e->set_strengtimes(4);
    e->set_crittimes(1);
    world.Deliver(P::LOBBY2CLIENT_STRENG_EQUIP_RET, ret);
    world.Step(0.1);
    EXPECT_EQ(world.Core("equipName"), world.Word(14821001) + " +5");
    EXPECT_EQ(panel->strengthenUpLevel, 5u);
    EXPECT_TRUE(world.MaskOpen());
    world.Step(0.3);
    const auto texts = world.FlyTexts();
    ASSERT_FALSE(texts.empty());
    const std::string line = Language::GetLanguageById(EquipNewStrengView::WordCount, 4) +
                             Language::GetLanguageById(EquipNewStrengView::WordCrits, 1) +
                             Language::GetLanguageById(EquipNewStrengView::WordLevels, 5);
    EXPECT_NE(texts.back().find(line), std::string::npos) << texts.back();
    world.Step(1.0);
    EXPECT_FALSE(world.MaskOpen());
    // At the limit (5): no buttons, and a press flies the limit word and sends nothing more.
    EXPECT_FALSE(world.Shown(EquipNewView::PATH, "core/equipControlView/contents/strengPanel/btnGrid"));
    EXPECT_EQ(world.Text(EquipNewView::PATH, "core/equipControlView/contents/strengPanel/labelMax"),
              world.Word(EquipNewStrengView::WordMax));
    panel->EquipStrengHandler();
    world.Step();
    EXPECT_EQ(world.FlyTexts().back(), world.Word(EquipNewStrengView::WordAtLimit));
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_StrengEquip_Req>().size(), 1u);
}

}  // namespace

namespace {

using Zel::EquipNew::View::EquipNewBagView;
using Zel::EquipNew::View::EquipNewRefineView;

// Part 1 lists only pieces 3 and 4: piece 1 is worn by this hero, piece 2 by another and piece 5
// belongs to part 2. A choice replaces the worn weapon, while for the empty helmet part it puts
// the piece on with a different request.
TEST(EquipNewBagView, ListsTheUnwornPiecesOfThePartOnceAndPutsTheChosenOneOn) {
    Detail world;
    auto hero = world.Hero(101, {{1, 3001}});
    world.Hero(102, {{2, 3002}});  // worn by another hero: not listed
    world.Piece(3, 3003, 0, 3);
    world.Piece(4, 3004, 2, 1);
    world.Piece(5, 3010);  // another part
    auto* view = world.ui->Open<EquipNewBagView>(EquipNewBagView::PATH);
    ASSERT_TRUE(view);
    view->Open(hero, 1);
    view->InitAllEquip(1);  // a second fill replaces the first
    world.Step();
    ASSERT_EQ(view->equipList.size(), 2u);
    // Counts the grid's objects besides the list, so rows left over from the first fill would show
    // up here.
    EXPECT_EQ(BonusTest::BonusWorld::Live(view->grid.get()).size(), 2u);
    // The refined-only piece shows its refine marker steadily; the other has both, taking turns.
    auto* refinedOnly =
        view->equipList[1]->equip->guid == 3 ? view->equipList[1].get() : view->equipList[0].get();
    // The two rows are told apart by guid and not by position, as the order of the list is not
    // part of this test.
    auto* both =
        refinedOnly == view->equipList[0].get() ? view->equipList[1].get() : view->equipList[0].get();
    EXPECT_FALSE(refinedOnly->strengLevel->gameObject()->activeSelf());
    EXPECT_TRUE(refinedOnly->starIconSprite->gameObject()->activeSelf());
    EXPECT_EQ(refinedOnly->refineLevel->text(), "3");
    // Strengthened to 2 and refined to 1, this piece has two markers, so the manager alternates
    // them; a piece with one marker shows it without a change.
    EXPECT_EQ(both->effectManager->Items().size(), 2u);
    EXPECT_EQ(both->effectManager->Index(), 1);  // the refine marker first
    // The hero wears a weapon: the choice replaces it, and the screen closes.
    both->ClickSelect();
    auto sent = world.Sent<P::CLIENT2Lobby_ReplaceEquip_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->onequipid(), 4u);
    world.Step();
    EXPECT_FALSE(world.ui->Get(EquipNewBagView::PATH));
    // An empty part is worn without a strengthening check.
    auto* helmets = world.ui->Open<EquipNewBagView>(EquipNewBagView::PATH);
    // The hero wears nothing on part 2, so the same click leads to an equip request and not to a
    // replacement.
    helmets->Open(hero, 2);
    world.Step();
    ASSERT_EQ(helmets->equipList.size(), 1u);
    helmets->equipList[0]->ClickSelect();
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_Equip_Req>().size(), 1u);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_Equip_Req>()[0]->equipid(), 5u);
}

// The treasure row costs 100 of resource 103 for refine level 1 and 200 for level 2. With 150 gold
// the first can be paid, once refused and once granted by the server, and the second cannot, which
// leaves two requests in all.
TEST(EquipNewRefineView, ATreasureRefinesByCostAndTheLevelUpLiftsTheMask) {
    Detail world;
    world.Table(
        Zel::Hero::Model::EquipNewData::PATH,
        std::string(EquipNewTest::kEquipNew) +
            "5003,14821011,0,t3,equipicon,4,5,1,2,1:103:100|1:103:200,0,0,0,0,5:10:1:0:0,4:10:2:0:0\n");
    world.Res(EBaseResType::Gold, 150);
    EquipNewView* view = world.Open(nullptr, world.Piece(9, 5003), 2);
    auto* panel = dynamic_cast<EquipNewRefineView*>(world.Container(view)->Panel(2));
    ASSERT_TRUE(panel);
    // The figures that follow belong to refining by cost, so the way is asserted first.
    ASSERT_TRUE(panel->CostWay());
    const std::string refine = "core/equipControlView/contents/refinePanel/";
    EXPECT_EQ(world.Text(EquipNewView::PATH, refine + "treasureGo/costCount"), "100");
    panel->RefineHandler();
    auto sent = world.Sent<P::CLIENT2LOBBY_RefineTreasure_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->treasureid(), 9u);
    EXPECT_TRUE(world.MaskOpen());
    // A refusal lifts the mask at once.
    P::LOBBY2CLIENT_RefineTreasure_Ret ret;
    ret.set_ret(136000006);
    world.Deliver(P::LOBBY2CLIENT_REFINE_TREASURE_RET, ret);
    world.Step();
    EXPECT_FALSE(world.MaskOpen());
    panel->RefineHandler();
    // The reply object still holds the refusal, so the code is reset along with setting the piece
    // and its new level.
    ret.set_ret(0);
    ret.set_treasureid(9);
    ret.set_refinelevel(1);
    world.Deliver(P::LOBBY2CLIENT_REFINE_TREASURE_RET, ret);
    // Two steps: the first reaches the level-up effect, the second the timer that starts with it
    // and lifts the mask.
    world.Step(1.1);
    world.Step(2.6);
    EXPECT_FALSE(world.MaskOpen());
    EXPECT_EQ(world.Text(EquipNewView::PATH, refine + "leftProperty/currRefineLevelTitle"),
              Language::GetLanguageById(EquipNewRefineView::WordLevel, 1));
    // Level 2 costs 200 of 150 gold: the lack tips, nothing sent.
    panel->RefineHandler();
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_RefineTreasure_Req>().size(), 2u);
    EXPECT_FALSE(world.tips.empty());
    EXPECT_EQ(world.Text(EquipNewView::PATH, refine + "treasureGo/costCount"),
              Language::GetLanguageById(EquipNewRefineView::WordShort, 200));
}

// With items among the cost the paid cells fly into the piece first; the level-up effect follows the flight.
TEST(EquipNewRefineView, PaidCostCellsFlyInBeforeTheLevelUpPlays) {
    Detail world;
    // The first level now costs 100 of resource 103 and one of item 5001; the item gets a cost
    // cell, and that cell is what flies.
    world.Table(Zel::Hero::Model::EquipNewData::PATH, std::string(EquipNewTest::kEquipNew) +
                                                          "5003,14821011,0,t3,equipicon,4,5,1,2,1:103:100;2:"
                                                          "5001:1|1:103:200,0,0,0,0,5:10:1:0:0,4:10:2:0:0\n");
    EquipNewView* view = world.Open(nullptr, world.Piece(9, 5003), 2);
    auto* panel = dynamic_cast<EquipNewRefineView*>(world.Container(view)->Panel(2));
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->refineMoveEffect);
    // The reply is delivered without a request before it, as the flight and the level-up start
    // from the reply alone.
    P::LOBBY2CLIENT_RefineTreasure_Ret ret;
    ret.set_ret(0);
    ret.set_treasureid(9);
    ret.set_refinelevel(1);
    world.Deliver(P::LOBBY2CLIENT_REFINE_TREASURE_RET, ret);
    world.Step(1.1);
    // One group is still in the air after 1.1 seconds, so the level-up has to wait for it; a
    // further second ends the flight and starts the timer.
    EXPECT_EQ(panel->refineMoveEffect->PendingGroups(), 1u) << "the cost cells did not fly";
    // The level-up's mask-lifting redraw is timed from the level-up effect.
    EXPECT_FALSE(panel->IsInvoking("CloseMask")) << "the level-up played before the flight ended";
    world.Step(1.0);
    EXPECT_EQ(panel->refineMoveEffect->PendingGroups(), 0u);
    EXPECT_TRUE(panel->IsInvoking("CloseMask")) << "the flight's end did not play the level-up";
}

}  // namespace

namespace {

// A hold spends units one by one. Each gives 10 experience and quality 4 needs 25 for level 1, so
// the third unit passes it at 30. The request leaves one step later, and further presses do
// nothing until the server has answered.
TEST(EquipNewRefineView, HoldingAMaterialFeedsUnitsOnTheClockAndSendsOneRequestWhenTheLevelPasses) {
    Detail world;
    world.Table("config/equipexp", "Level,quality,equipexp\n1,4,25\n2,4,30\n3,4,40\n");
    auto data = std::make_unique<Zel::Game::GameData>();
    // Resource 104 is the material, and its count field carries the experience of one unit: 10, as
    // the material's label shows.
    data->equipRefineItemList = {Zel::Game::GameResData(Zel::Game::EGameResType::RES, 104, 10)};
    Zel::Game::GameData::SetGameData(std::move(data));
    world.Res(EBaseResType::Diamond, 5);
    EquipNewView* view = world.Open(nullptr, world.Piece(1, 3001), 2);
    auto* panel = dynamic_cast<Zel::EquipNew::View::EquipNewRefineView*>(world.Container(view)->Panel(2));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->CostWay());
    ASSERT_EQ(panel->resBigViewList.size(), 1u);
    Zel::UI::GameResBigView* material = panel->resBigViewList[0].get();
    ASSERT_TRUE(material->IsShowPressHandler);
    const std::string exp = "core/equipControlView/contents/refinePanel/equipGo/";
    EXPECT_EQ(world.Text(EquipNewView::PATH, exp + "materials/m0/exp"),
              Language::GetLanguageById(Zel::EquipNew::View::EquipNewRefineView::WordUnitExp, 10));
    material->OnPress(true);  // the first unit at once
    // Five diamonds less the unit fed by the press itself, before any time has passed.
    EXPECT_EQ(material->GameResData().count, 4u);
    // The unit flies from its slot to the piece's icon.
    ASSERT_TRUE(panel->refineEquipEffect);
    int flying = 0;
    // Counts the flights among the slot's children: one unit fed, one flight, with the icon of
    // resource 104.
    for (const auto& child : panel->resRootList[0]->children())
        if (auto* flight = child->GetComponent<Zel::EquipNew::View::EffectDestory>()) {
            ++flying;
            ASSERT_TRUE(flight->Icon());
            EXPECT_EQ(flight->Icon()->GameResData().subId, 104u);
        }
    EXPECT_EQ(flying, 1);
    // A quarter of a second feeds the second unit (20), the next quarter the third (30), which
    // leaves 2 of the 5.
    world.Step(0.25);
    world.Step(0.25);  // the third unit passes 25: shown, and the request waits for the next step
    EXPECT_EQ(material->GameResData().count, 2u);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_RefineEquip_Req>().empty());
    world.Step(0.25);
    auto sent = world.Sent<P::CLIENT2LOBBY_RefineEquip_Req>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->equipid(0), 1u);
    EXPECT_EQ(sent[0]->times(), 1u);
    EXPECT_TRUE(world.MaskOpen());
    EXPECT_EQ(panel->selectIndex, -1);
    // Letting go afterwards sends nothing more; while the reply is awaited a press does nothing.
    material->OnPress(false);
    // This press comes after the request went out and before any reply, so it must neither feed
    // nor send.
    material->OnPress(true);
    world.Step(0.5);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_RefineEquip_Req>().size(), 1u);
    // A refusal lifts the mask and frees the hold.
    P::LOBBY2CLIENT_RefineEquip_Ret refused;
    refused.set_ret(136000006);
    world.Deliver(P::LOBBY2CLIENT_REFINE_EQUIP_RET, refused);
    world.Step();
    EXPECT_FALSE(world.MaskOpen());
    // isUse marks a hold that still awaits its reply; if it stayed set after a refusal, the
    // material could not be fed again.
    EXPECT_FALSE(panel->isUse);
    // A press and a release without a step between them are enough for the second request.
    material->OnPress(true);
    material->OnPress(false);
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_RefineEquip_Req>().size(), 2u);
    // The reply of success raises the level a second later and lifts the mask after the effect.
    world.RefineSucceeded(1, 1);
    world.Step(1.1);
    EXPECT_FALSE(panel->isUse);
    world.Step(2.6);
    EXPECT_FALSE(world.MaskOpen());
    EXPECT_EQ(world.Text(EquipNewView::PATH, exp + "titleLevel"),
              Language::GetLanguageById(Zel::EquipNew::View::EquipNewRefineView::WordLevel, 1));
}

}  // namespace

namespace {

// The label at a path under a panel, none when the layout lacks it.
Engine::UILabel* LabelAt(Engine::Component* panel, const char* path) {
    // Two ways lead to null: no object at the path, or an object without a label. Callers assert a
    // result before comparing, because two nulls would count as equal.
    Engine::SceneObject* o = panel->gameObject()->Find(path);
    return o ? o->GetComponent<Engine::UILabel>() : nullptr;
}

// Row 3050 leads to 3051 for 100 gold, and 3051 names 0 as its next row and so is the end. The
// test goes from 50 gold, where only the tip opens, through exactly 100, where the request is
// sent, to the reply that turns the piece into 3051 and leaves the maximum word without a button.
TEST(EquipNewEvolvedView, ANewKindPieceEvolvesForItsCostAndAnEndRowlessOneShowsTheMaximum) {
    Detail world;
    world.Table(
        Zel::Hero::Model::EquipNewData::PATH,
        "NewEquipID,EquipName,EquipQuality,EquipPart,isnew,Evoid,EvoCost,StrengProperty,RefineProperty\n"
        "3050,14821001,4,1,1,3051,1:103:100,5:10:2:0:0,4:100:10:0:0\n"
        "3051,14821002,5,1,1,0,,5:20:4:0:0,4:200:20:0:0\n");
    world.Res(EBaseResType::Gold, 50);
    EquipNewView* view = world.Open(nullptr, world.Piece(1, 3050, 1, 1), 3);
    EquipNewStrengthenRefineView* container = world.Container(view);
    EXPECT_TRUE(container->TabShown(3));
    EXPECT_FALSE(container->TabShown(2));  // a new-kind piece has no refine tab
    ASSERT_EQ(container->CurrentSelectedIndex(), 3);
    auto* panel = dynamic_cast<Zel::EquipNew::View::EquipNewEvolvedView*>(container->Panel(3));
    ASSERT_TRUE(panel);
    const std::string evolve = "core/equipControlView/contents/evolvePanel/";
    // The four attribute labels are the panel's own, gathered into its two lists.
    ASSERT_TRUE(LabelAt(panel, "currEvolvedProperty1"));
    EXPECT_EQ(panel->currEvolvedProperty1.get(), LabelAt(panel, "currEvolvedProperty1"));
    EXPECT_EQ(panel->currEvolvedProperty2.get(), LabelAt(panel, "currEvolvedProperty2"));
    EXPECT_EQ(panel->nextEvolvedProperty1.get(), LabelAt(panel, "nextEvolvedProperty1"));
    EXPECT_EQ(panel->nextEvolvedProperty2.get(), LabelAt(panel, "nextEvolvedProperty2"));
    ASSERT_EQ(panel->evolvedNextLabelList.size(), 2u);
    EXPECT_EQ(panel->evolvedNextLabelList[1].get(), panel->nextEvolvedProperty2.get());
    EXPECT_TRUE(panel->isInit);
    EXPECT_EQ(world.Text(EquipNewView::PATH, evolve + "nextEvolvedLevelTitle"), world.Word(14821002));
    EXPECT_NE(world.Text(EquipNewView::PATH, evolve + "nextEvolvedProperty1"), "");
    EXPECT_EQ(world.Text(EquipNewView::PATH, evolve + "costCount"),
              Language::GetLanguageById(Zel::EquipNew::View::EquipNewEvolvedView::WordShort, 100));
    panel->EvolvedHandler();
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_EvolveEquip_Req>().empty());
    EXPECT_EQ(world.tips.size(), 1u);
    world.Res(EBaseResType::Gold, 100);
    panel->EvolvedHandler();
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_EvolveEquip_Req>().size(), 1u);
    P::LOBBY2CLIENT_EvolveEquip_Ret ret;
    ret.set_ret(0);
    ret.set_equipid(1);
    // Evolving keeps the guid and changes the config row, so the reply names the piece by its id
    // and the new row apart from it.
    ret.set_newtemplateid(3051);
    world.Deliver(P::LOBBY2CLIENT_EVOLVEEQUIP_RET, ret);
    world.Step(0.4);
    // The evolved row has no further row: the maximum, no button and no evolved attributes.
    EXPECT_EQ(world.Text(EquipNewView::PATH, evolve + "labelMax"),
              world.Word(Zel::EquipNew::View::EquipNewEvolvedView::WordMax));
    EXPECT_FALSE(world.Shown(EquipNewView::PATH, evolve + "btnEvolved"));
    // The next attributes were filled for 3050 and must be emptied again, or the panel would go on
    // promising a further step.
    EXPECT_EQ(world.Text(EquipNewView::PATH, evolve + "nextEvolvedProperty1"), "");
    EXPECT_NE(world.FlyTexts().back().find(Language::GetLanguageById(10410061, 1)), std::string::npos);
}

}  // namespace

namespace {

// Stars start at 0, which has no row of its own. Row 1 costs 100 and is covered by 150 gold; row 2
// costs 200 and is not, so that press only opens the tip. A reply with star 2 then reaches the
// last row and the button disappears.
TEST(EquipNewAwakeView, RaisesTheStarForTheNextRowsCostUntilTheLastRow) {
    Detail world;
    // Rstarid 7 joins this piece to the rows of the star table with the same number, one row for
    // each star.
    world.Table(Zel::Hero::Model::EquipNewData::PATH,
                "NewEquipID,EquipName,EquipQuality,EquipPart,isnew,Rstarid,StrengProperty\n"
                "3060,14821001,4,1,1,7,5:10:2:0:0\n");
    world.Table("config/equipstar",
                "Indexid,Rstarid,Equipstar,Starproperty,rstarcost\n"
                "1,7,1,5:5:0:0:0,1:103:100\n"
                "2,7,2,5:9:0:0:0,1:103:200\n");
    world.Res(EBaseResType::Gold, 150);
    EquipNewView* view = world.Open(nullptr, world.Piece(1, 3060), 4);
    EquipNewStrengthenRefineView* container = world.Container(view);
    ASSERT_EQ(container->CurrentSelectedIndex(), 4);
    auto* panel = dynamic_cast<Zel::EquipNew::View::EquipNewAwakeView*>(container->Panel(4));
    ASSERT_TRUE(panel);
    const std::string star = "core/equipControlView/contents/awakePanel/";
    ASSERT_TRUE(LabelAt(panel, "nextAwakeProperty2"));
    EXPECT_EQ(panel->currAwakeProperty1.get(), LabelAt(panel, "currAwakeProperty1"));
    EXPECT_EQ(panel->currAwakeProperty2.get(), LabelAt(panel, "currAwakeProperty2"));
    EXPECT_EQ(panel->nextAwakeProperty1.get(), LabelAt(panel, "nextAwakeProperty1"));
    EXPECT_EQ(panel->nextAwakeProperty2.get(), LabelAt(panel, "nextAwakeProperty2"));
    ASSERT_EQ(panel->awakeLabelList.size(), 2u);
    EXPECT_EQ(panel->awakeLabelList[0].get(), panel->currAwakeProperty1.get());
    EXPECT_TRUE(panel->isInit);
    // Star 0 has no row: no current attributes; the next row and its cost show.
    EXPECT_EQ(world.Text(EquipNewView::PATH, star + "currAwakeProperty1"), "");
    EXPECT_NE(world.Text(EquipNewView::PATH, star + "nextAwakeProperty1"), "");
    EXPECT_EQ(world.Text(EquipNewView::PATH, star + "costCount"), "100");
    ASSERT_TRUE(panel->resNextBigView);
    // The preview icon stands for the next star, 0 + 1, and not for an owned piece, so its guid is
    // 0.
    EXPECT_EQ(panel->resNextBigView->EquipNewAwakeLevel(), 1u);
    EXPECT_EQ(panel->resNextBigView->Guid(), 0u);
    panel->ClickAwakeHandler();
    ASSERT_EQ(world.Sent<P::CLIENT2LOBBY_AwakeEquip_Req>().size(), 1u);
    P::LOBBY2CLIENT_AwakeEquip_Ret ret;
    ret.set_ret(0);
    ret.set_equipid(1);
    ret.set_awakelevel(1);
    world.Deliver(P::LOBBY2CLIENT_AWAKEEQUIP_RET, ret);
    world.Step();
    EXPECT_EQ(world.Text(EquipNewView::PATH, star + "costCount"),
              Language::GetLanguageById(Zel::EquipNew::View::EquipNewAwakeView::WordShort, 200));
    panel->ClickAwakeHandler();  // 200 of 150 gold: the lack tips only
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_AwakeEquip_Req>().size(), 1u);
    EXPECT_FALSE(world.tips.empty());
    // Delivered without a request, as the gold would not pay for it; the panel follows the star in
    // the reply.
    ret.set_awakelevel(2);
    world.Deliver(P::LOBBY2CLIENT_AWAKEEQUIP_RET, ret);
    world.Step();
    EXPECT_EQ(world.Text(EquipNewView::PATH, star + "labelMax"),
              world.Word(Zel::EquipNew::View::EquipNewAwakeView::WordMax));
    EXPECT_FALSE(world.Shown(EquipNewView::PATH, star + "battonAwake"));
}

}  // namespace

namespace {

constexpr uint32_t kGem = 125021510;

// The text of the first shown cost cell of a panel: owned/needed.
std::string FirstCellText(Engine::SceneObject* panel) {
    // Walks the cells under the panel and takes the first one really shown, because hidden or
    // empty ones may come before it. An empty string means that no cell with a count is shown.
    for (auto* cell : panel->GetComponentsInChildren<Zel::Equip::View::NeedResView>())
        if (cell->gameObject()->activeInHierarchy() && cell->ResView() && cell->ResView()->count)
            return cell->ResView()->count->text();
    return {};
}

// A detail screen over the item model, wired as the client wires it.
struct HeldItems : Detail {
    Zel::Item::Model::ItemProxy* items = nullptr;
    // The item counts come from a process-wide source and the screens reach other features through
    // process-wide links, so both are installed before a screen opens. Each test then starts with
    // three gems.
    HeldItems() {
        items = root->AddComponent<Zel::Item::Model::ItemProxy>();
        // What the item controller installs when it starts: the owned counts of items.
        Zel::Item::Model::InstallItemResSource();
        Zel::Features::LinkHeroScreens();
        Step();
        Hold(3);
    }
    // ResetAll comes before the two Link calls, which set up the start-up wiring again; in the
    // other order the reset would undo them. The item source is separate from these links and is
    // taken out on its own.
    ~HeldItems() {
        Zel::UI::GameResUtil::SetSource(Zel::Game::EGameResType::ITEM, nullptr);
        Zel::Hero::View::HeroScreenLinks::ResetAll();  // back to the client's start-up wiring
        Zel::Features::LinkHeroScreens();
        Zel::Features::LinkItems();
    }
    // total is the amount held afterwards, not a difference, for removals too: Hold(1, true) after
    // three gems leaves one. The step lets the panels redraw before a test reads them.
    void Hold(uint32_t total, bool removed = false) {
        google::protobuf::RepeatedPtrField<P::ItemInfo> records;
        P::ItemInfo* r = records.Add();
        r->set_templateid(kGem);
        r->set_totalnum(total);
        if (removed)
            items->RemoveItem(records);
        else
            items->AddItem(records);
        Step();
    }
};

// The refine, evolve and star-up panels redraw their cost cells when items leave the bag (the container only
// redraws on arrivals), and the refine panel when new pieces arrive.
TEST(EquipNewPanels, CostCellsFollowTheItemsHeld) {
    // Each row is a tab with the piece that opens it; the config table is written to fit, so that
    // all three panels ask for 100 of resource 103 and 2 gems.
    struct Case {
        const char* name;
        int tab;
        uint32_t guid, row;
    };
    const std::string cost = "1:103:100;2:" + std::to_string(kGem) + ":2";
    for (const Case& c :
         {Case{"refine", 2, 9, 5003}, Case{"evolve", 3, 1, 3050}, Case{"star-up", 4, 1, 3060}}) {
        // A new world for each row resets the gems to three, so the first count is 3/2 every time.
        HeldItems world;
        if (c.tab == 2)
            world.Table(Zel::Hero::Model::EquipNewData::PATH,
                        std::string(EquipNewTest::kEquipNew) + "5003,14821011,0,t3,equipicon,4,5,1,2," +
                            cost + "|1:103:200,0,0,0,0,5:10:1:0:0,4:10:2:0:0\n");
        if (c.tab == 3)
            world.Table(Zel::Hero::Model::EquipNewData::PATH,
                        "NewEquipID,EquipName,EquipQuality,EquipPart,isnew,Evoid,EvoCost,StrengProperty,"
                        "RefineProperty\n3050,14821001,4,1,1,3051," +
                            cost +
                            ",5:10:2:0:0,4:100:10:0:0\n3051,14821002,5,1,1,0,,5:20:4:0:0,4:200:20:0:0\n");
        if (c.tab == 4) {
            world.Table(Zel::Hero::Model::EquipNewData::PATH,
                        "NewEquipID,EquipName,EquipQuality,EquipPart,isnew,Rstarid,StrengProperty\n"
                        "3060,14821001,4,1,1,7,5:10:2:0:0\n");
            world.Table("config/equipstar",
                        "Indexid,Rstarid,Equipstar,Starproperty,rstarcost\n1,7,1,5:5:0:0:0," + cost + "\n");
        }
        EquipNewView* view = c.tab == 3 ? world.Open(nullptr, world.Piece(c.guid, c.row, 1, 1), c.tab)
                                        : world.Open(nullptr, world.Piece(c.guid, c.row), c.tab);
        ASSERT_TRUE(view) << c.name;
        Engine::SceneObject* panel = world.Container(view)->Panel(c.tab)->gameObject();
        EXPECT_EQ(FirstCellText(panel), "3/2") << c.name;
        world.Hold(1, true);
        EXPECT_EQ(FirstCellText(panel), "1/2") << c.name << ": a removal redraws the cost";
        world.Hold(5);
        EXPECT_EQ(FirstCellText(panel), "5/2") << c.name;
        if (c.tab == 2) {
            // New treasure pieces refill the refine cost.
            for (auto* cell : panel->GetComponentsInChildren<Zel::Equip::View::NeedResView>())
                if (cell->ResView() && cell->ResView()->count)
                    cell->ResView()->count->text("stale");
            // The cells hold "stale" at this point and an empty list of new pieces is enough to
            // refill them, so the reaction does not depend on what arrived.
            Zel::Hero::Model::EquipNewProxy::instance->addEquipListHandle.Invoke({});
            world.Step();
            EXPECT_EQ(FirstCellText(panel), "5/2");
        }
        world.ui->Close(EquipNewView::PATH, true);
        world.Step();
        // A panel still subscribed after closing would be called here; the count below shows that
        // the item model itself goes on working.
        world.Hold(2, true);  // the closed panels follow nothing
        EXPECT_EQ(world.items->GetItemCount(kGem), 2u);
    }
}

}  // namespace

namespace {

using Zel::EquipNew::View::EquipNewRefineView;

const std::string kRefinePanel = "core/equipControlView/contents/refinePanel/";

// A label of the refine panel shows once an attribute fills it; a refine mode with no way has no next level.
TEST(EquipNewRefineView, ShowsTheAttributeLabelsItFillsAndNoNextLevelWithoutAWay) {
    struct Case {
        const char* name;
        uint8_t mode;
        // Whether a next level can be shown. In mode 2 this piece has no way to refine, so the
        // right side stays empty while the current level's attribute is still drawn.
        bool next;
    };
    for (const Case& c :
         {Case{"by experience", 0, true}, Case{"by cost", 1, true}, Case{"no way", 2, false}}) {
        Detail world;
        world.Globals({}, c.mode);
        world.Table("config/equipexp", "Level,quality,equipexp\n1,4,25\n2,4,30\n");
        EquipNewView* view = world.Open(nullptr, world.Piece(1, 3001, 0, 1), 2);
        ASSERT_TRUE(view) << c.name;
        const auto shown = [&](const char* label) {
            return world.Shown(EquipNewView::PATH, kRefinePanel + label);
        };
        const auto text = [&](const char* label) {
            return world.Text(EquipNewView::PATH, kRefinePanel + label);
        };
        // The piece's refine row names one attribute: one label on each side.
        EXPECT_TRUE(shown("leftProperty/currRefineProperty1")) << c.name;
        EXPECT_NE(text("leftProperty/currRefineProperty1"), "") << c.name;
        EXPECT_FALSE(shown("leftProperty/currRefineProperty2")) << c.name;
        EXPECT_FALSE(shown("rightProperty/nextRefineProperty2")) << c.name;
        // Being shown and having text are checked apart, since a label could be switched on and
        // left blank.
        EXPECT_EQ(shown("rightProperty/nextRefineProperty1"), c.next) << c.name;
        EXPECT_EQ(text("rightProperty/nextRefineProperty1") != "", c.next) << c.name;
        EXPECT_EQ(text("rightProperty/nextRefineLevelTitle") != "", c.next) << c.name;
        // The four labels are the panel's own, gathered into its two lists.
        auto* panel = dynamic_cast<EquipNewRefineView*>(world.Container(view)->Panel(2));
        ASSERT_TRUE(panel) << c.name;
        Engine::SceneObject* root = panel->gameObject();
        const auto at = [&](const char* path) {
            Engine::SceneObject* o = root->Find(path);
            return o ? o->GetComponent<Engine::UILabel>() : nullptr;
        };
        // at returns null for a wrong path, and null against null would pass below, so one path is
        // asserted first.
        ASSERT_TRUE(at("leftProperty/currRefineProperty1")) << c.name;
        EXPECT_EQ(panel->currRefineProperty1.get(), at("leftProperty/currRefineProperty1")) << c.name;
        EXPECT_EQ(panel->currRefineProperty2.get(), at("leftProperty/currRefineProperty2")) << c.name;
        EXPECT_EQ(panel->nextRefineProperty1.get(), at("rightProperty/nextRefineProperty1")) << c.name;
        EXPECT_EQ(panel->nextRefineProperty2.get(), at("rightProperty/nextRefineProperty2")) << c.name;
        ASSERT_EQ(panel->refineLabelList.size(), 2u) << c.name;
        EXPECT_EQ(panel->refineLabelList[1].get(), panel->currRefineProperty2.get()) << c.name;
        ASSERT_EQ(panel->refineNextLabelList.size(), 2u) << c.name;
        EXPECT_EQ(panel->refineNextLabelList[0].get(), panel->nextRefineProperty1.get()) << c.name;
        EXPECT_TRUE(panel->isInit) << c.name;
        EXPECT_EQ(panel->core.get(), root->Find("core")) << c.name;
    }
}

// Without a way the button checks and sends nothing; in mode 1 it sends the refine request without a mask.
TEST(EquipNewRefineView, TheButtonRefinesByCostInModeOneAndSendsNothingWithoutAWay) {
    // Both modes get the same piece and the same gold, so the difference comes from the mode
    // alone: in mode 2 the pass ends at the empty request list, in mode 1 it goes on to the reply,
    // the effect and the new level.
    for (uint8_t mode : {1, 2}) {
        Detail world;
        world.Globals({}, mode);
        world.Res(EBaseResType::Gold, 150);
        EquipNewView* view = world.Open(nullptr, world.Piece(1, 3001), 2);
        auto* panel = dynamic_cast<EquipNewRefineView*>(world.Container(view)->Panel(2));
        ASSERT_TRUE(panel);
        panel->RefineHandler();
        world.Step();
        // An ordinary piece uses the refine request for equipment even when it pays by cost; the
        // treasure request is for treasures.
        EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_RefineTreasure_Req>().empty());
        EXPECT_FALSE(world.MaskOpen()) << int(mode);
        const auto sent = world.Sent<P::CLIENT2LOBBY_RefineEquip_Req>();
        if (mode == 2) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]->equipid(0), 1u);
        EXPECT_EQ(sent[0]->times(), 1u);
        world.RefineSucceeded(1, 1);
        world.Step(1.1);
        EXPECT_TRUE(world.Shown(EquipNewView::PATH, kRefinePanel + "refineEffect"))
            << "mode 1 shows the effect";
        EXPECT_TRUE(
            world.Shown(EquipNewView::PATH, kRefinePanel + "refineEffect/" + EquipNewRefineView::EFFECT));
        world.Step(2.6);
        EXPECT_EQ(world.Text(EquipNewView::PATH, kRefinePanel + "leftProperty/currRefineLevelTitle"),
                  Language::GetLanguageById(EquipNewRefineView::WordLevel, 1));
        EXPECT_NE(world.FlyTexts().back().find(Language::GetLanguageById(10410061, 1)), std::string::npos);
    }
}

// An item change refills the cost cells only: the base resource's count is left to the gold follower.
TEST(EquipNewRefineView, ItemChangesRefillOnlyTheCostCells) {
    HeldItems world;
    world.Table(Zel::Hero::Model::EquipNewData::PATH,
                std::string(EquipNewTest::kEquipNew) + "5003,14821011,0,t3,equipicon,4,5,1,2,1:103:100;2:" +
                    std::to_string(kGem) + ":2|1:103:200,0,0,0,0,5:10:1:0:0,4:10:2:0:0\n");
    // More than the 100 needed both now and after the change to 400, so the label reads a plain
    // 100 whenever it is redrawn.
    world.Res(EBaseResType::Gold, 500);
    EquipNewView* view = world.Open(nullptr, world.Piece(9, 5003), 2);
    ASSERT_TRUE(view);
    Engine::SceneObject* panel = world.Container(view)->Panel(2)->gameObject();
    auto* count = panel->Find("treasureGo/costCount")->GetComponent<Engine::UILabel>();
    EXPECT_EQ(count->text(), "100");
    // A marker that no redraw would produce: if it survives the gem removal, that event left the
    // label alone.
    count->text("kept");
    world.Hold(1, true);
    EXPECT_EQ(FirstCellText(panel), "1/2");
    EXPECT_EQ(count->text(), "kept");
    // A gold change redraws the whole cost.
    world.Res(EBaseResType::Gold, 400);
    EXPECT_EQ(count->text(), "100");
}

// The growth panels load their background through the language-aware loader: a picture the content lacks
// leaves the texture empty.
TEST(AbstractEquipNewView, ThePanelsLoadTheirBackgroundWhenTheContentHasIt) {
    Detail world;
    world.Res(EBaseResType::Gold, 500);
    EquipNewView* view = world.Open(nullptr, world.Piece(1, 3001), 0);
    EquipNewStrengthenRefineView* container = world.Container(view);
    // Tells a panel without a texture from a texture without a picture; the second is what the
    // test expects before the content has the file.
    const auto background = [&](int tab) {
        auto* bg = container->Panel(tab)->bgTexture.get();
        return bg ? bg->mainTexture() : std::string("no texture");
    };
    EXPECT_EQ(background(0), "");
    // Added after the screen has opened, so only a later load can pick it up.
    world.tables->Put(Zel::EquipNew::View::AbstractEquipNewView::BG_TEXTURE, "png", ".png");
    // Tab 0 is open already, so the loop goes to 2 first and then back; selecting a tab again is
    // what loads its background.
    for (int tab : {2, 0}) {
        container->toggleList[tab]->Set(true);
        world.Step();
        ASSERT_EQ(container->CurrentSelectedIndex(), tab);
        EXPECT_EQ(background(tab), Zel::EquipNew::View::AbstractEquipNewView::BG_TEXTURE) << tab;
    }
}

// The demo content refines an ordinary piece by the ore held and names the strengthening sound, which plays
// with the success effect when a strengthening comes back.
TEST(EquipNewRefineView, TheDemoContentRefinesOrdinaryPiecesByOreAndSoundsAStrengthening) {
    Detail world;
    Zel::Game::GameData::SetGameData(nullptr);  // the demo's global settings
    EquipNewView* view = world.Open(nullptr, world.Piece(1, 3001), 2);
    auto* panel = dynamic_cast<EquipNewRefineView*>(world.Container(view)->Panel(2));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->ExpWay());
    EXPECT_GT(EquipNewRefineView::MaxExpLevel(), 0u);
    ASSERT_EQ(panel->resBigViewList.size(), 1u);
    EXPECT_EQ(panel->resBigViewList[0]->GameResData().subId, 5001u);
    EXPECT_NE(world.Text(EquipNewView::PATH, kRefinePanel + "equipGo/slider/sliderRate"),
              world.Word(EquipNewRefineView::WordMax));
    const std::string sound = Zel::Game::GameData::GetGameData().soundUIequipup;
    ASSERT_FALSE(sound.empty());
    // The settings hold the path without its folder, so the folder is put in front to match the
    // name the sound is played under.
    const std::string name = "sound" + sound;
    EXPECT_TRUE(Engine::Resources::Get().Exists(name)) << name;
    // Counts in the sink's record, which also keeps earlier sounds; the test compares with the
    // count taken just before the reply, so those do not matter.
    const auto played = [&] {
        int n = 0;
        for (const auto& e : Engine::AudioSink::Get().record())
            if (e.kind == Engine::AudioSink::Kind::Effect && e.name == name)
                ++n;
        return n;
    };
    const int before = played();
    // The strengthen panel has to be the open one when the reply comes, as the effect checked at
    // the end is shown on it.
    world.Container(view)->toggleList[0]->Set(true);
    world.Step();
    P::LOBBY2CLIENT_StrengEquip_Ret ret;
    ret.set_ret(0);
    auto* e = ret.add_equips();
    e->set_equipid(1);
    e->set_strenglevel(1);
    e->set_strengtimes(1);
    world.Deliver(P::LOBBY2CLIENT_STRENG_EQUIP_RET, ret);
    world.Step();
    EXPECT_EQ(played(), before + 1);
    // The demo ships the success effect too.
    EXPECT_TRUE(
        world.Shown(EquipNewView::PATH, "core/equipControlView/contents/strengPanel/strengthenEffect/" +
                                            std::string(EquipNewStrengView::EFFECT)));
}

}  // namespace
