// The main screen's guide hand over the main-task shortcut (after an idle wait, and back from a battle whose
// main task is complete), its effects, its purchase buttons and the fitted piece's flying prompt.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/WebView.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UITouch.h"
#include "framework/lang/Language.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "hero/equip/EquipNewSuitData.h"
#include "hero/model/FateData.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroTexts.h"
#include "protocol/proto/hero.pb.h"
#include "tests/home/HomeTestWorld.h"
#include "ui/Alert.h"
#include "ui/alert/FlyWord.h"
#include "ui/util/UIUtil.h"

namespace {

using GameBase::Language::Language;
using HomeTest::HomeWorld;
using Zel::Game::GameController;
using Zel::Game::GameData;
using Zel::MainUI::MainUIView;

// A world whose settings schedule the hand: 2 s of idling (after the half second of every check) while the
// campaign's highest normal chapter is below 3 (the world has no campaign: chapter 0).
struct HandWorld : HomeWorld {
    // Both settings live in the shared GameData, so a test has to build this world before it opens
    // the main screen. With beforeChapter 0 the world's chapter 0 is no longer below the limit,
    // which switches the idle schedule off.
    explicit HandWorld(uint32_t level = 12, uint32_t beforeChapter = 3) : HomeWorld(1001, level) {
        GameData::GetGameData().showGuideFingerWaitTime = 2;
        GameData::GetGameData().showBattleGuideFingerBeforeStageClearIndex = beforeChapter;
    }
    // Both flags are statics that outlive the world. A case that ends with one still set would
    // start the next test as if it came back from a battle or already had a hand on show.
    ~HandWorld() {
        GameController::IsBattleToMain = false;
        Zel::UI::BaseView::shouldShowFinger = false;
    }
    // A second is 30 frames. The added 0.5 rounds to the nearest frame, so a product that falls
    // just under a whole number is not cut down by one: 2.3 s gives 69 frames and 0.4 s gives 12.
    void Seconds(double seconds) { Step(static_cast<int>(seconds * 30 + 0.5)); }
    static Engine::SceneObject* Hand(MainUIView* view) { return view->FingerTarget(); }
};

TEST(MainScreenGuideHand, PointsAtTheTaskShortcutOnceThePlayerIdles) {
    HandWorld world;
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ShouldCheckBattleFinger());
    // The hand is due at 0.5 + 2 = 2.5 s. The two looks stand on either side of it, at 2.3 s and
    // at 2.7 s.
    world.Seconds(2.3);
    EXPECT_EQ(HandWorld::Hand(view), nullptr) << "the hand waits half a second and the idle time";
    world.Seconds(0.4);
    EXPECT_EQ(HandWorld::Hand(view), view->Widget("mainTaskObj"));
    EXPECT_TRUE(Zel::UI::BaseView::shouldShowFinger);
    EXPECT_FALSE(view->isShowHand) << "only the way back from a battle marks the hand as the screen's own";
}

TEST(MainScreenGuideHand, ATapStartsTheWaitAgainAndTakesTheShownHandAway) {
    HandWorld world;
    MainUIView* view = world.OpenMainScreen();
    Engine::UIDriver driver;
    // At 2 s the wait has half a second left, so the tap lands while it is still running.
    world.Seconds(2);
    driver.TapScreen({900, 400});  // empty screen
    // By now 4.2 s have passed since the opening but only 2.2 s since the tap, so a wait still
    // counted from the opening would already show the hand.
    world.Seconds(2.2);
    EXPECT_EQ(HandWorld::Hand(view), nullptr) << "the tap restarted the wait";
    world.Seconds(0.5);
    ASSERT_EQ(HandWorld::Hand(view), view->Widget("mainTaskObj"));
    driver.TapScreen({900, 400});
    // The hand is given one frame to go after the tap.
    world.Step();
    EXPECT_EQ(HandWorld::Hand(view), nullptr) << "a tap takes the hand away until the player idles again";
    // The second tap began a new wait, and 2.6 s is just past its 2.5 s.
    world.Seconds(2.6);
    EXPECT_EQ(HandWorld::Hand(view), view->Widget("mainTaskObj"));
}

TEST(MainScreenGuideHand, IsNeverScheduledFromTheSettingsChapterOnAndWaitsWhileItsFunctionIsClosed) {
    {
        HandWorld world(12, 0);  // every chapter is at or beyond the setting
        MainUIView* view = world.OpenMainScreen();
        // Four seconds is well past the 2.5 s wait, so a missing hand comes from the chapter rule
        // and not from looking too early.
        world.Seconds(4);
        EXPECT_EQ(HandWorld::Hand(view), nullptr);
        EXPECT_FALSE(view->ShouldCheckBattleFinger());
    }
    {
        HandWorld world(4);  // the task shortcut opens at 5
        MainUIView* view = world.OpenMainScreen();
        world.Seconds(4);
        EXPECT_EQ(HandWorld::Hand(view), nullptr);
        EXPECT_TRUE(view->ShouldCheckBattleFinger()) << "a closed function decides nothing yet";
        // The level rise opens the shortcut. TryShowFinger is then called directly to begin a new
        // check, so the following 2.7 s hold one full wait of 2.5 s.
        world.Level(5);
        view->TryShowFinger(nullptr);
        world.Seconds(2.7);
        EXPECT_EQ(HandWorld::Hand(view), view->Widget("mainTaskObj"));
    }
}

TEST(MainScreenGuideHand, StaysAwayUnderAnOpenViewOrTheOpenBottomRightMenu) {
    {
        HandWorld world;
        MainUIView* view = world.OpenMainScreen();
        // Sub-menu 1 is the bottom-right one. It is opened before the wait begins and stays open
        // throughout.
        view->ToggleSubMenu(1);
        world.Seconds(4);
        EXPECT_EQ(HandWorld::Hand(view), nullptr);
        EXPECT_FALSE(Zel::UI::BaseView::shouldShowFinger);
    }
    {
        HandWorld world;
        MainUIView* view = world.OpenMainScreen();
        ASSERT_NE(Zel::UI::Alert::Confirm("", "a question over the screen", [] {}), nullptr);
        world.Seconds(4);
        EXPECT_EQ(HandWorld::Hand(view), nullptr);
    }
    {
        // A view that opens during the idle wait, with no tap on the screen, keeps the hand away too.
        HandWorld world;
        MainUIView* view = world.OpenMainScreen();
        // The alert comes up with the wait already running, so looking for open views only when
        // the wait starts would not be enough: the check has to hold when the wait ends too.
        world.Seconds(1);
        ASSERT_NE(Zel::UI::Alert::Confirm("", "a question over the screen", [] {}), nullptr);
        world.Seconds(3);
        EXPECT_EQ(HandWorld::Hand(view), nullptr);
    }
}

TEST(MainScreenGuideHand, BackFromABattleWithTheMainTaskDoneTheHandShowsAtOnce) {
    struct Case {
        uint32_t level;
        bool shown;
    };
    for (const Case& c : {Case{12, true}, Case{4, false}}) {
        SCOPED_TRACE(c.level);
        // A limit of 0 rules out the idle route, so a shown hand can only come from
        // IsBattleToMain.
        HandWorld world(c.level, 0);
        // The flag has to be set before the screen opens, because the looks below follow the
        // opening with no frames in between.
        GameController::IsBattleToMain = true;
        MainUIView* view = world.OpenMainScreen();
        EXPECT_EQ(HandWorld::Hand(view) == view->Widget("mainTaskObj"), c.shown);
        EXPECT_EQ(view->isShowHand, c.shown);
        // Showing the hand uses the flag up. At level 4 the shortcut is closed, so the hand stays
        // away and the flag stays set for a later try.
        EXPECT_EQ(GameController::IsBattleToMain, !c.shown) << "the flag waits for the function to open";
    }
    // The screen's going clears the shared flag.
    HandWorld world(12, 0);
    GameController::IsBattleToMain = true;
    world.OpenMainScreen();
    ASSERT_TRUE(Zel::UI::BaseView::shouldShowFinger);
    world.ui->Close(MainUIView::PrefabPath);
    // The shared flag is looked at one frame after the close, once the view has had time to go.
    world.Step();
    EXPECT_FALSE(Zel::UI::BaseView::shouldShowFinger);
}

TEST(MainScreenEffects, TheAnchorsCarryTheirEffectsAndTheRechargeButtonItsBigOneOutsideTheGuide) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    struct Case {
        const char* anchor;
        const char* effect;
    };
    for (const Case& c :
         {Case{"effect7DayNew", "ui_new"}, Case{"effectMainCopy", "ui_button_rotate"},
          Case{"effectCopy", "ui_button_rotate"}, Case{"btnCharge", "ui_button_rotate_big"}}) {
        // The assertion stops the test on a missing anchor, since the next line calls FindChild
        // through the same pointer.
        ASSERT_NE(view->Widget(c.anchor), nullptr) << c.anchor;
        EXPECT_NE(view->Widget(c.anchor)->FindChild(c.effect), nullptr) << c.anchor << " " << c.effect;
    }
}

TEST(MainScreenPurchases, TheStaminaAndEnergyButtonsOfferTheirItems) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    std::vector<std::string> asked;
    // The purchase hook is shared by the whole program, and its replacement refers to this test's
    // local list, so the earlier hook is kept here and put back after the taps.
    auto saved = Zel::UI::Alert::showBuyGameRes;
    Zel::UI::Alert::showBuyGameRes = [&](const std::string& text, const Zel::Game::GameResData& res) {
        // Text and item are joined into one string, so the final comparison checks which text goes
        // with which item as well as the order of the taps.
        asked.push_back(text + " " + res.ToString());
    };
    Engine::UIDriver driver;
    for (const char* button : {"btnTiLi", "btnJingLi"}) {
        ASSERT_NE(view->Widget(button), nullptr) << button;
        driver.TapScreen(driver.ScreenPointOf(view->Widget(button)));
        world.Step();
    }
    Zel::UI::Alert::showBuyGameRes = saved;
    EXPECT_EQ(asked,
              (std::vector<std::string>{
                  Language::GetLanguageById(10100575) + " " +
                      Zel::Game::GameResData(Zel::Game::EGameResType::ITEM, 121000060, 0).ToString(),
                  Language::GetLanguageById(10100573) + " " +
                      Zel::Game::GameResData(Zel::Game::EGameResType::ITEM, 121000070, 0).ToString()}));
}

// Hero 101 of the content has the fate 703 with piece 3001; pieces 3001 and 3003 are of suit 41, whose step
// of two pieces adds 15 of attribute 5 and 1 % of attribute 4.
TEST(MainScreenPrompts, AFittedPieceFliesItsFateSuitStepAndStrengthenAndRefineSets) {
    HomeWorld world;
    // The hero texts come with the hero model; a run that had none is left without them.
    struct Texts {
        // This is read while the struct is built, so the struct has to stand before
        // InstallHeroTexts. Built after it, had would be true in every run and the installed texts
        // would stay behind for later tests.
        bool had = Zel::UI::UIUtil::HeroTexts() != nullptr;
        ~Texts() {
            if (!had)
                Zel::UI::UIUtil::SetHeroTexts(nullptr);
        }
    } texts;
    Zel::Hero::Model::InstallHeroTexts();
    auto* equips = world.root->AddComponent<Zel::Hero::Model::EquipNewProxy>();
    // The added proxy gets a frame to start before heroes and pieces are handed to the models.
    world.Step();
    Zel::Protocol::ClientHeroInfo record;
    record.set_templateid(101);
    record.set_instanceid(101);
    record.set_level(10);
    record.set_exp(0);
    record.set_evolutionlevel(0);
    record.set_forcelevel(0);
    // The hero already wears 3003, one piece of suit 41. Fitting 3001 makes two and so reaches the
    // two-piece step.
    auto* worn = record.add_equipnewlist();
    worn->set_templateid(3003);
    worn->set_instanceid(12);
    worn->set_strenglevel(0);
    worn->set_refinelevel(0);
    Zel::Hero::Model::HeroProxy::instance->UpdateHeroInfo(record);
    // The arguments after the template are strengthen level 2 and refine level 1, the levels whose
    // sums are expected further down.
    auto piece = std::make_shared<Zel::Hero::Model::EquipNewInfo>(3001, 2, 1);
    piece->guid = 11;
    // AddHeroEquipDic names the piece only by its guid 11, so the piece has to be in the list
    // first.
    equips->AddEquipList({piece});
    world.OpenMainScreen();
    ASSERT_TRUE(equips->AddHeroEquipDic(101, 11));
    auto words = world.root->GetComponentsInChildren<Zel::UI::FlyWord>();
    // One flying word is expected for the whole fitting: fate, suit step and sums all share its
    // text.
    ASSERT_EQ(words.size(), 1u);
    // The text is copied, since the word itself is gone by the time later frames have run.
    const std::string text = words[0]->text;
    auto hero = Zel::Hero::Model::HeroProxy::instance->GetHero(101);
    auto fate = Zel::Hero::Model::FateData::GetFateData(703);
    ASSERT_TRUE(hero && fate);
    EXPECT_NE(text.find(Zel::UI::UIUtil::GetFatePrompt(fate.get(), hero->data.get())), std::string::npos)
        << text;
    EXPECT_NE(text.find(Language::GetLanguageById(10410004)), std::string::npos) << text;
    EXPECT_NE(text.find("2 pieces:"), std::string::npos) << text;
    // The sums: the fate's 50 and the suit step's 1 % of attribute 4, the refine set at level 1; the fate's
    // 10 % and the suit step's 15 of attribute 5 with the strengthen set at level 2.
    std::vector<Zel::Game::PropertyData> add, percent;
    // Flat and percent values are gathered in two lists of four entries each: the fate, the
    // strengthen set, the refine set and the suit step.
    add.push_back(fate->propertyFateAdd);
    percent.push_back(fate->propertyFatePercent);
    add.push_back(piece->ProperStrengAdd());
    percent.push_back(piece->ProperStrengPercent());
    add.push_back(piece->ProperRefineAdd());
    percent.push_back(piece->ProperRefinePercent());
    auto suit = Zel::Hero::Model::EquipNewSuitData::GetEquipNewSuitDataDic(41);
    ASSERT_TRUE(suit);
    add.push_back(suit->suitAddPropertyData()[0]);
    percent.push_back(suit->suitPercentPropertyData()[0]);
    // Each list is folded into a single PropertyData, so the prompt has to show one merged block
    // and not a line for each source.
    const Zel::Game::PropertyData flat = Zel::UI::UIUtil::TidyPropertyAddtionList(add);
    const Zel::Game::PropertyData pct = Zel::UI::UIUtil::TidyPropertyAddtionList(percent);
    const std::string sums = Zel::UI::UIUtil::GetPropertyDataDescribe(&flat, &pct);
    // An empty string is found in every text, so without this assertion the next check could pass
    // without proving anything.
    ASSERT_FALSE(sums.empty());
    EXPECT_NE(text.find(sums), std::string::npos) << text << "\nwanted\n" << sums;
    // A second piece of the same suit step fits without announcing the step again.
    auto third = std::make_shared<Zel::Hero::Model::EquipNewInfo>(3004, 0, 0);
    third->guid = 13;
    equips->AddEquipList({third});
    // Stopping the queue and running 200 frames clears the first prompt away. Otherwise its own "2
    // pieces:" would be found among the later words.
    Zel::UI::Alert::StopEffCQueue();
    world.Step(200);
    ASSERT_TRUE(equips->AddHeroEquipDic(101, 13));
    world.Step(40);
    std::string later;
    for (auto* w : world.root->GetComponentsInChildren<Zel::UI::FlyWord>()) later += w->text;
    EXPECT_EQ(later.find("2 pieces:"), std::string::npos) << later;
}

}  // namespace

namespace {

TEST(MainScreenButtons, TheEdition1085HelpAndSupportOpenTheirPagesInTheWebView) {
    HomeWorld world;
    GameData::GetGameData().helpUrl1085 = "https://help.example/1085";
    GameData::GetGameData().supportUrl1085 = "https://support.example/1085";
    MainUIView* view = world.OpenMainScreen();
    // The handlers are called by name and not through a tap, so the check does not depend on these
    // buttons being shown.
    view->Click("Click1085Help");
    EXPECT_EQ(Engine::WebView::Get().url(), "https://help.example/1085");
    view->Click("Click1085Support");
    EXPECT_EQ(Engine::WebView::Get().url(), "https://support.example/1085");
    // The web view is one shared instance, so the page is closed before the next test uses it.
    Engine::WebView::Get().Close();
}

}  // namespace
