// The main screen: the player panel, the buttons that appear as their functions open, the sub-menus and the
// red dots that follow the feature models.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "campaign/map/MapProxy.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/Resources.h"
#include "engine/device/WebView.h"
#include "engine/motion/TweenRotation.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILabelWithUISprite.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITouch.h"
#include "framework/crypto/Base64.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/ConfigCacheRegistry.h"
#include "game/EPrizeType.h"
#include "game/FunctionData.h"
#include "guide/newhand/StepHelpers.h"
#include "hero/equip/EquipNewInfo.h"
#include "hero/equip/EquipNewProxy.h"
#include "heroscreens/equipview/EquipNewSuitEffect.h"
#include "home/mainui/FunctionOpenRewardView.h"
#include "home/mainui/GodRankTasks.h"
#include "home/mainui/HomeLinks.h"
#include "home/mainui/HomeSettings.h"
#include "home/mainui/RightBtnList.h"
#include "home/mainui/UICustomMainButton.h"
#include "platform/PlatformController.h"
#include "platform/SdkChannelData.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/shared_records.pb.h"
#include "tests/game/GameTestWorld.h"
#include "tests/home/HomeTestWorld.h"
#include "tests/support/BoundMembers.h"
#include "tests/support/Restore.h"
#include "tests/support/TestProviders.h"
#include "ui/component/GameResBigView.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"
#include "ui/widgets/WebViewIngame.h"

namespace {

namespace R = Zel::UI::Reminder;

using GameBase::Language::Language;
using HomeTest::HomeWorld;
using Zel::Game::EBaseResType;
using Zel::MainUI::MainUIView;

TEST(MainScreenButtons, AppearAsTheirFunctionsOpenWithTheLevel) {
    struct Case {
        uint32_t level;
        const char* button;
        bool shown;
    };
    // Fixture levels: friend 15, guild 18, recycle 20, daily task 10, lottery 8 but its row is not shown.
    const std::vector<Case> cases = {
        {1, "btnHero", true},       {1, "btnSocial", false},     {14, "btnSocial", false},
        {15, "btnSocial", true},    {17, "btnArmyGroup", false}, {18, "btnArmyGroup", true},
        {19, "btnRecycle", false},  {20, "btnRecycle", true},    {9, "btnDailyTask", false},
        {10, "btnDailyTask", true}, {30, "btnLottery", false},
    };
    // Each row builds its own world, so the screen opens at that row's level. The pairs 14/15,
    // 17/18, 19/20 and 9/10 sit on both sides of an opening level, where a wrong comparison would
    // show.
    for (const Case& c : cases) {
        HomeWorld world(1001, c.level);
        MainUIView* view = world.OpenMainScreen();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->ObjectActive(c.button), c.shown) << c.button << " at level " << c.level;
    }
}

// Every widget the screen lists is a field bound to its own layout object of the same name when the screen
// wakes, with the component of its kind (a main button's field holds the main button, a label's the label).
TEST(MainScreenFields, EachWidgetIsAMemberBoundToItsLayoutObject) {
    HomeWorld world(1001, 12);
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    // Each row pairs a field's address with the name its object has in the layout. The names are
    // looked up as strings, so odd spellings such as SubViewTaskSHort or
    // everyDayRechargeRewardeminder must match the layout letter for letter; correcting only one
    // side breaks the binding.
    const TestSupport::BoundMember widgets[] = {
        {&view->MainCityBg, "MainCityBg"},
        {&view->btnTiLi, "btnTiLi"},
        {&view->btnGold, "btnGold"},
        {&view->tiLiLabel, "tiLiLabel"},
        {&view->goldLabel, "goldLabel"},
        {&view->diamondLabel, "diamondLabel"},
        {&view->jingliLabel, "jingliLabel"},
        {&view->lbRechargePoint, "lbRechargePoint"},
        {&view->heroAvatar, "heroAvatar"},
        {&view->vipSprite, "vipSprite"},
        {&view->vipLevelUnit, "vipLevelUnit"},
        {&view->vipLevelDecade, "vipLevelDecade"},
        {&view->levelLabel, "levelLabel"},
        {&view->power, "power"},
        {&view->nameLabel, "nameLabel"},
        {&view->sliderExp, "sliderExp"},
        {&view->btnActivity, "btnActivity"},
        {&view->btnSecret, "btnSecret"},
        {&view->btnCopy, "btnCopy"},
        {&view->btnMainCopy, "btnMainCopy"},
        {&view->btnChat, "btnChat"},
        {&view->btnArmyGroup, "btnArmyGroup"},
        {&view->bottomRightSwitchGo, "bottomRightSwitchGo"},
        {&view->systemLabel, "systemLabel"},
        {&view->btnCharge, "btnCharge"},
        {&view->btnStrongActivity, "btnStrongActivity"},
        {&view->btnFirstRechargeActivity, "btnFirstRechargeActivity"},
        {&view->btnFirstRechargeOnce, "btnFirstRechargeOnce"},
        {&view->btnFirstRechargeRepeatedly, "btnFirstRechargeRepeatedly"},
        {&view->btnEveryDayRecharge, "btnEveryDayRecharge"},
        {&view->btnCardActivity, "btnCardActivity"},
        {&view->labelEveryDayRecharge, "labelEveryDayRecharge"},
        {&view->labelFirstRechargeActivity, "labelFirstRechargeActivity"},
        {&view->labelFirstRechargeRepeatedly, "labelFirstRechargeRepeatedly"},
        {&view->labelEveryDayRechargeReward, "labelEveryDayRechargeReward"},
        {&view->labelNewFirstRechargeReward, "labelNewFirstRechargeReward"},
        {&view->topLeftBtnListGrid, "topLeftBtnListGrid"},
        {&view->tableTopRight, "tableTopRight"},
        {&view->tableMergeServerEvents, "tableMergeServerEvents"},
        {&view->btnNewUserOpenUrl, "btnNewUserOpenUrl"},
        {&view->btnBWTreasures, "btnBWTreasures"},
        {&view->btnAide, "btnAide"},
        {&view->btnEveryDayRechargeReward, "btnEveryDayRechargeReward"},
        {&view->btnNewFirstRechargeReward, "btnNewFirstRechargeReward"},
        {&view->btnTask, "btnTask"},
        {&view->btnDailyTask, "btnDailyTask"},
        {&view->btnChenJiuTask, "btnChenJiuTask"},
        {&view->btnGodRank, "btnGodRank"},
        {&view->btnRBMenu, "btnRBMenu"},
        {&view->btnLottery, "btnLottery"},
        {&view->btnRecycle, "btnRecycle"},
        {&view->btnCompose, "btnCompose"},
        {&view->btnHero, "btnHero"},
        {&view->btnShop, "btnShop"},
        {&view->btnReward, "btnReward"},
        {&view->btnSystemShop, "btnSystemShop"},
        {&view->btnRechargeShop, "btnRechargeShop"},
        {&view->btnSpanServerShop, "btnSpanServerShop"},
        {&view->btnHeroAwakeShop, "btnHeroAwakeShop"},
        {&view->btnUnchartedShop, "btnUnchartedShop"},
        {&view->btnOfficialRank, "btnOfficialRank"},
        {&view->btnGodWeapon, "btnGodWeapon"},
        {&view->btnMail, "btnMail"},
        {&view->btnSocial, "btnSocial"},
        {&view->btnStronger, "btnStronger"},
        {&view->btnRank, "btnRank"},
        {&view->btnFaceBook, "btnFaceBook"},
        {&view->btnBBS, "btnBBS"},
        {&view->btnHeroAwake, "btnHeroAwake"},
        {&view->btn2025FaceBookInvite, "btn2025FaceBookInvite"},
        {&view->btn2025FaceBookShare, "btn2025FaceBookShare"},
        {&view->btn2025FanPage, "btn2025FanPage"},
        {&view->btn2025Help, "btn2025Help"},
        {&view->btn2025PersonalCenter, "btn2025PersonalCenter"},
        {&view->btnHaiwaiCenter, "btnHaiwaiCenter"},
        {&view->btn1085Help, "btn1085Help"},
        {&view->btn1085Support, "btn1085Support"},
        {&view->btn7241FaceBookBtn, "btn7241FaceBookBtn"},
        {&view->btnCustomerService, "btnCustomerService"},
        {&view->btnPlayerTitle, "btnPlayerTitle"},
        {&view->btnMergeServerEvent, "btnMergeServerEvent"},
        {&view->btnSevenDayRanking, "btnSevenDayRanking"},
        {&view->btnMergeGuildWar, "btnMergeGuildWar"},
        {&view->btnNewBag, "btnNewBag"},
        {&view->btnBag, "btnBag"},
        {&view->btnBagNewHero, "btnBagNewHero"},
        {&view->btnBagNewEquip, "btnBagNewEquip"},
        {&view->btnBagNewTreasure, "btnBagNewTreasure"},
        {&view->btnDiaoChanReward, "btnDiaoChanReward"},
        {&view->equipIconRoot, "equipIconRoot"},
        {&view->heroIconRoot, "heroIconRoot"},
        {&view->equipNewTipLable, "equipNewTipLable"},
        {&view->equipBtnLable, "equipBtnLable"},
        {&view->equipNewName, "equipNewName"},
        {&view->heroName, "heroName"},
        {&view->lbFunctionOpenRequirement, "lbFunctionOpenRequirement"},
        {&view->btnFunctionReward, "btnFunctionReward"},
        {&view->goFunctionRewardReminder, "goFunctionRewardReminder"},
        {&view->mainTaskObj, "mainTaskObj"},
        {&view->btnHeroFormation, "btnHeroFormation"},
        {&view->SubViewTaskSHort, "SubViewTaskSHort"},
        {&view->goShopSubMenu, "goShopSubMenu"},
        {&view->goBottomRightSubMenu, "goBottomRightSubMenu"},
        {&view->goBottomTopLeftSubMenu, "goBottomTopLeftSubMenu"},
        {&view->goMergeServerEventMenu, "goMergeServerEventMenu"},
        {&view->goRewardSubMenu, "goRewardSubMenu"},
        {&view->goBagSubMenu, "goBagSubMenu"},
        {&view->goHaiwaiSubMenu, "goHaiwaiSubMenu"},
        {&view->bottomRightSwitchReminder, "bottomRightSwitchReminder"},
        {&view->activityReminder, "activityReminder"},
        {&view->welfareReminder, "welfareReminder"},
        {&view->jijinReminder, "jijinReminder"},
        {&view->everyDayRechargeRewardeminder, "everyDayRechargeRewardeminder"},
        {&view->newFirstRechargeRewardeminder, "newFirstRechargeRewardeminder"},
        {&view->rechargeReminder, "rechargeReminder"},
        {&view->rewardReminder, "rewardReminder"},
        {&view->copyReminder, "copyReminder"},
        {&view->norCopyReminder, "norCopyReminder"},
        {&view->lbNormalCopyBtn, "lbNormalCopyBtn"},
        {&view->equipTip, "equipTip"},
        {&view->regressionBtn, "regressionBtn"},
        {&view->medalBtn, "medalBtn"},
        {&view->effect7DayNew, "effect7DayNew"},
        {&view->effectMainCopy, "effectMainCopy"},
        {&view->effectCopy, "effectCopy"},
        {&view->bgTexture, "bgTexture"},
        {&view->WatchVideoADObj, "WatchVideoADObj"},
    };
    // BoundObject turns a field into its scene object whatever component the field holds, which
    // lets sprites, labels and buttons share one loop.
    for (const auto& [member, name] : widgets) {
        Engine::SceneObject* o = TestSupport::BoundObject(*member);
        ASSERT_NE(o, nullptr) << name << " is not bound";
        EXPECT_EQ(o->name(), name);
        // The right name alone is not enough, since another object could carry it too. The field
        // must hold the very object that a search from the view's root finds.
        EXPECT_EQ(o, view->gameObject()->FindDeep(name)) << name << " is bound to another object";
    }
    // The lists: the seven-day buttons with their dots, and the sortable top-right buttons.
    ASSERT_EQ(view->btn7DayUnits.size(), 5u);
    ASSERT_EQ(view->sevendaysReminder.size(), 5u);
    // Dots and buttons are parallel lists: entry i of one must be the "reminder" child of entry i
    // of the other, or a kind's dot would light on its neighbour.
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(view->btn7DayUnits[i]) << i;
        EXPECT_EQ(view->btn7DayUnits[i]->gameObject()->name(), "btn7DayUnit" + std::to_string(i));
        EXPECT_EQ(view->sevendaysReminder[i].get(), view->btn7DayUnits[i]->gameObject()->Find("reminder"));
    }
    // The list must hold something, because the loop below would pass over an empty one without
    // checking anything.
    EXPECT_FALSE(view->tableTopRightList.empty());
    for (const auto& button : view->tableTopRightList) {
        ASSERT_TRUE(button);
        // Each sortable button must be a direct child of the table.
        EXPECT_EQ(button->gameObject()->parent(), view->tableTopRight->gameObject());
    }
    // The suit effect is checked for being bound before its parent is read through it.
    ASSERT_TRUE(view->effect) << "the equipment tip's suit effect";
    EXPECT_EQ(view->effect->gameObject()->parent(), view->equipTip.get());
}

TEST(MainScreenButtons, ALevelRiseShowsTheButtonWithoutReopening) {
    HomeWorld world(1001, 14);
    MainUIView* view = world.OpenMainScreen();
    ASSERT_FALSE(view->ObjectActive("btnSocial"));
    // No frame runs between the rise and the two looks, so the open screen has to answer the level
    // change itself at once.
    world.Level(15);
    EXPECT_TRUE(view->ObjectActive("btnSocial"));
    EXPECT_EQ(view->LabelText("levelLabel"), Language::GetLanguageById(10100420, std::string("15")));
}

TEST(MainScreenButtons, TheButtonsTheGuidesPointAtAreMembersBoundToTheirLayoutObjects) {
    using Field = Zel::NewHand::Controller::MainScreenButton;
    // A Field is called with a view and gives back a scene object, so members of different types
    // can stand in one table.
    const std::vector<std::pair<const char*, Field>> fields = {
        {"btnHero", &MainUIView::btnHero},
        {"btnCopy", &MainUIView::btnCopy},
        {"btnShop", &MainUIView::btnShop},
        {"btnBag", &MainUIView::btnBag},
        {"btnTask", &MainUIView::btnTask},
        {"btnReward", &MainUIView::btnReward},
        {"btnNewBag", &MainUIView::btnNewBag},
        {"btnRecycle", &MainUIView::btnRecycle},
        {"btnLottery", &MainUIView::btnLottery},
        {"btnSocial", &MainUIView::btnSocial},
        {"btnCharge", &MainUIView::btnCharge},
        {"btnHeroAwake", &MainUIView::btnHeroAwake},
        {"btnSystemShop", &MainUIView::btnSystemShop},
        {"btnRBMenu", &MainUIView::btnRBMenu},
        {"btnBWTreasures", &MainUIView::btnBWTreasures},
        {"btnMergeServerEvent", &MainUIView::btnMergeServerEvent},
        {"btnBagNewHero", &MainUIView::btnBagNewHero},
        {"btnHeroFormation", &MainUIView::btnHeroFormation},
        {"SubViewTaskSHort", &MainUIView::SubViewTaskSHort},
        {"mainTaskObj", &MainUIView::mainTaskObj},
    };
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    // Each field is read through the view and compared with the object found by name. A guide that
    // asks for a button by either way then gets the same one.
    for (const auto& [name, field] : fields) {
        Engine::SceneObject* bound = field(*view);
        ASSERT_NE(bound, nullptr) << name;
        EXPECT_EQ(bound, view->gameObject()->FindDeep(name)) << name;
    }
}

TEST(MainScreenPanel, ShowsVipDigitsAndCounts) {
    HomeWorld world;
    // Level 0 is set before the opening, so the hidden VIP sprite is the screen's starting state
    // and not the result of a change.
    world.game->SetBaseRes(EBaseResType::VipLevel, 0);
    MainUIView* view = world.OpenMainScreen();
    EXPECT_FALSE(view->ObjectActive("vipSprite"));
    struct Vip {
        uint32_t level;
        const char* decade;
        const char* unit;  // null: hidden
    };
    // Level 20 and above shows its own tens digit, not a 1.
    for (const Vip& v : std::vector<Vip>{
             {9, "vip_9", nullptr}, {12, "vip_1", "vip_2"}, {10, "vip_1", "vip_0"}, {23, "vip_2", "vip_3"}}) {
        world.game->SetBaseRes(EBaseResType::VipLevel, v.level);
        EXPECT_TRUE(view->ObjectActive("vipSprite")) << v.level;
        // A single digit goes into the decade sprite and hides the unit: 9 gives vip_9 alone. With
        // two digits the unit shows even when it is zero, so 10 gives vip_1 and vip_0, and 23
        // gives vip_2 and vip_3.
        EXPECT_EQ(view->SpriteName("vipLevelDecade"), v.decade) << v.level;
        EXPECT_EQ(view->ObjectActive("vipLevelUnit"), v.unit != nullptr) << v.level;
        // The unit's picture is only compared while it is shown; for a hidden one the row holds a
        // null pointer.
        if (v.unit) {
            EXPECT_EQ(view->SpriteName("vipLevelUnit"), v.unit) << v.level;
        }
    }
    struct Count {
        uint32_t gold;
        std::string text;
    };
    // Up to 999999 the number is written out. From one million on the text takes the count divided
    // by 10000 with the rest dropped: 1000000 gives 100 and 1234567 gives 123.
    for (const Count& c : std::vector<Count>{{999999, "999999"},
                                             {1000000, Language::GetLanguageById(100100301, 100)},
                                             {1234567, Language::GetLanguageById(100100301, 123)}}) {
        world.game->SetBaseRes(EBaseResType::Gold, c.gold);
        EXPECT_EQ(view->LabelText("goldLabel"), c.text) << c.gold;
    }
    // The label joins two resources, the current value and its maximum, so a change of either has
    // to rewrite it.
    world.game->SetBaseRes(EBaseResType::TiLiMax, 120);
    world.game->SetBaseRes(EBaseResType::TiLi, 54);
    EXPECT_EQ(view->LabelText("tiLiLabel"), "54/120");
}

TEST(MainScreenPanel, ExperienceBarIsExpOverTheLevelsNeed) {
    HomeWorld world;  // level 12 needs 800
    // 200 of the 800 needed fills a quarter of the bar, which is the 0.25 expected below.
    world.game->SetBaseRes(EBaseResType::Exp, 200);
    MainUIView* view = world.OpenMainScreen();
    auto* bar = view->Widget("sliderExp")->GetComponent<Engine::UIProgressBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    // A level without its row keeps the bar and logs the table fault instead of dividing by nothing.
    GameTest::LogCapture log;
    // Level 13 has no row in the fixture's table, so there is no need to divide by. The bar stays
    // at the 0.25 of level 12 and the log names the level.
    world.Level(13);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_TRUE(log.Contains("config/playerexp has no usable row for level 13"));
}

TEST(MainScreenSubMenus, AtMostOneIsOpenAndATapOutsideClosesIt) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    UITest::Seen seen;
    // The observer is registered before the first tap, so it hears every opening and closing that
    // the taps cause.
    world.hub->RegisterObserver(MainUIView::NEW_HAND_OPEN_MAIN_UI_SUB_MENU,
                                Observers::NotifyCallback(&seen, &UITest::Seen::On));
    Engine::UIDriver driver;
    auto tap = [&](Engine::Vector2 point) {
        driver.TapScreen(point);
        // Fifteen frames are half a second. That gives each tap time to be handled, and from then
        // on the opener rectangles exist for the taps that follow.
        world.Step(15);
    };
    // The point is worked out when the tap is made, from where the widget stands at that moment.
    auto opener = [&](const char* name) { return driver.ScreenPointOf(view->Widget(name)); };
    tap(opener("btnShop"));
    // OpenSubMenu gives the type of the open menu: 2 is the shop, 5 the rewards and 0 means that
    // none is open.
    EXPECT_EQ(view->OpenSubMenu(), 2);
    tap(opener("btnReward"));
    EXPECT_EQ(view->OpenSubMenu(), 5);
    // Opening the rewards has closed the shop menu, so two menus do not stand open together.
    EXPECT_FALSE(view->IsSubMenuOpen(2));
    // A tap on empty screen closes it; a tap on the opener opens it again and the next closes it.
    ASSERT_EQ(Engine::UITouch::Get().HitTest({900, 400}), nullptr) << "the empty spot is covered";
    tap({900, 400});
    EXPECT_EQ(view->OpenSubMenu(), 0);
    tap(opener("btnShop"));
    tap(opener("btnShop"));
    EXPECT_EQ(view->OpenSubMenu(), 0);
    // Five taps give four notices. Switching from shop to rewards tells only of the new opening,
    // and the tap on empty screen closes a menu without a notice; "close" comes from the second
    // tap on the shop's own opener.
    EXPECT_EQ(seen.events,
              (std::vector<std::string>{
                  "NEW_HAND_OPEN_MAIN_UI_SUB_MENU:open", "NEW_HAND_OPEN_MAIN_UI_SUB_MENU:open",
                  "NEW_HAND_OPEN_MAIN_UI_SUB_MENU:open", "NEW_HAND_OPEN_MAIN_UI_SUB_MENU:close"}));
}

// Hiding every sub-menu waits 0.1 s and leaves the bag and merge-server sub-menus as they are.
TEST(MainScreenSubMenus, HidingAllLeavesTheBagAndMergeServerMenus) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    // The array below lists the menus in the order of their types, so type n is entry n - 1.
    for (int type = 1; type <= 7; ++type) {
        Engine::SceneObject* menus[] = {
            view->goBottomRightSubMenu.get(),   view->goShopSubMenu.get(),
            view->goBottomTopLeftSubMenu.get(), view->goMergeServerEventMenu.get(),
            view->goRewardSubMenu.get(),        view->goBagSubMenu.get(),
            view->goHaiwaiSubMenu.get()};
        Engine::SceneObject* menu = menus[type - 1];
        ASSERT_NE(menu, nullptr) << type;
        // The menu is switched on directly and not through its opener, so each type is tried alone
        // without the opener's own handling of other menus.
        menu->SetActive(true);
        EXPECT_TRUE(view->HideAllSubMenusNew(nullptr));
        EXPECT_TRUE(view->IsSubMenuOpen(type)) << "not at once: type " << type;
        // Six frames are 0.2 s, enough to pass the wait of 0.1 s.
        world.Step(6);
        const bool stays = type == 4 || type == 6;
        EXPECT_EQ(view->IsSubMenuOpen(type), stays) << "type " << type;
        // Types 4 and 6 are still open here, so the loop closes the menu by hand before it tries
        // the next type.
        menu->SetActive(false);
    }
}

TEST(MainScreenSubMenus, TheBackgroundGrowsWithTheShownButtons) {
    HomeWorld world(1001, 20);
    MainUIView* view = world.OpenMainScreen();
    // Toggling opens the menu and sizes its border from the buttons shown at that moment.
    view->ToggleSubMenu(1);
    // The bottom-right menu shows social, recycle, rank, customer service off, settings ...: count its active
    // buttons and expect rows of two at (2 x 10 + 95) each, plus 25.
    Engine::SceneObject* table = view->Widget("goBottomRightSubMenu")->FindChild("Table");
    int active = 0;
    // Only children that are switched on count; hidden buttons take no room in the rows.
    for (int i = 0; i < table->childCount(); ++i) active += table->GetChild(i)->activeSelf() ? 1 : 0;
    // Adding one before halving rounds up, so an odd last button gets a row of its own: five
    // buttons make three rows and a height of 3 x 115 + 25 = 370.
    const int rows = (active + 1) / 2;
    auto* border =
        view->Widget("goBottomRightSubMenu")->FindChild("Sprite Border")->GetComponent<Engine::UISprite>();
    EXPECT_EQ(border->height(), rows * 115 + 25) << active << " buttons";
    // A type outside the seven menus resizes nothing.
    border->height(7);
    // 0 and 8 are the neighbours of the valid range 1 to 7. 0x80000001 turns negative when read as
    // a signed number and becomes 1 if its top bit is lost, so it would slip past a careless range
    // check.
    for (uint32_t type : {0u, 8u, 0x80000001u}) {
        SCOPED_TRACE(type);
        view->SetSubMenuBgHeight(view->Widget("goBottomRightSubMenu"), type);
        EXPECT_EQ(border->height(), 7);
    }
    // Type 1 on the same object brings the full height back, which shows that the 7 was kept
    // because of the type and not because the border cannot be found.
    view->SetSubMenuBgHeight(view->Widget("goBottomRightSubMenu"), 1u);
    EXPECT_EQ(border->height(), rows * 115 + 25);
}

TEST(MainScreenDots, FollowTheFeatureModels) {
    struct Case {
        std::string source;
        int64_t value;
        const char* dot;
        bool lit;
    };
    // At level 12: daily task (10) and mail are open, medal (25) is not.
    const std::vector<Case> cases = {
        {R::MailProxy::unReadMailNum, 3, "btnMail", true},
        {R::MailProxy::unReadMailNum, 0, "btnMail", false},
        {R::MailProxy::unReadMailNum, 2, "btnBWTreasures", true},
        {R::TaskProxy::EveryDayTaskHasFinish, 1, "btnDailyTask", true},
        {R::TaskProxy::EveryDayTaskHasFinish, 1, "btnBWTreasures", true},
        {R::TaskProxy::AchievementTaskHasFinish, 1, "btnBWTreasures", true},
        {R::MedalProxy::CanShowReminder, 1, "btnBWTreasures", false},
        {R::HeroUtil::CheckFormationSolt, 1, "btnHero", true},
        {R::FriendProxy::HasReminerGive, 1, "bottomRightSwitchReminder", true},
        {R::RecycleUtil::CheckRecycleReminder, 1, "btnRecycle", true},
        {R::ItemProxy::HasHeroSoulCanCombine, 1, "btnNewBag", true},
        {R::DiaoChanRewardUtil::CheckFindRes, 1, "rewardReminder", true},
        {R::MapNewUtil::CheckAllIsShowReminder, 1, "norCopyReminder", true},
        {R::SevenDayRankingProxy::ShowReminderInMainUI, 1, "btnSevenDayRanking", true},
        {R::SevenDayRankingProxy::ShowReminderInMainUI, 1, "btnMergeServerEvent", true},
        {R::SevenDayRankingProxy::ShowReminderInMainUI, 0, "btnMergeServerEvent", false},
    };
    // Every row has a world of its own, so a dot lit by one source cannot carry over to the next
    // row.
    for (const Case& c : cases) {
        HomeWorld world;
        MainUIView* view = world.OpenMainScreen();
        // The screen is already open when the answer arrives, so the dot has to follow the
        // announcement that Provide makes.
        world.Provide(c.source, c.value);
        // Dot reads the marker and not the button's visibility: recycling opens at 20, yet at
        // level 12 its row still expects the marker to be lit.
        EXPECT_EQ(view->Dot(c.dot), c.lit) << c.source << " = " << c.value << " -> " << c.dot;
    }
}

// A claimed chapter chest recomputes the campaign dots, though their feed announced nothing.
TEST(MainScreenDots, AClaimedChapterChestRecomputesTheCampaignDots) {
    HomeWorld world;
    // This model owns the chest event raised below, so it is added before the screen opens and can
    // subscribe to it.
    auto* formation = world.root->AddComponent<Zel::Map::Model::MapProxy>();
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    Zel::UI::ReminderFeed::Get().Provide(R::MapNewUtil::CheckAllIsShowReminder, [] { return int64_t{1}; });
    // The answer went to the feed directly, without an announcement, so the screen still shows the
    // old state.
    EXPECT_FALSE(view->ObjectActive("norCopyReminder"));
    // Raising the chest event is the only step between the two looks, so only its handler can have
    // asked the query again.
    formation->Event_GetChapterRewardSuccessHandler.Invoke(101, 0);
    EXPECT_TRUE(view->ObjectActive("norCopyReminder"));
}

TEST(MainScreenDots, AHerosLevelAndStrengtheningRecomputeTheirDots) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    auto* heroes = Zel::Hero::Model::HeroProxy::instance;
    ASSERT_NE(heroes, nullptr);
    // The activity reward appears without its own notice: only the handlers that recompute it show it.
    Zel::UI::ReminderFeed::Get().Provide(R::ActivityProxy::CanActivityGetReward(1), [] { return 1; });
    Engine::SceneObject* dot = view->Widget("activityReminder");
    ASSERT_NE(dot, nullptr);
    // The dot is put out by hand, so finding it lit later proves that a handler recomputed it.
    dot->SetActive(false);
    // The level event comes first. In the other order the strengthening would already have lit the
    // dot, and nothing could be said about the level event.
    heroes->setLevelHandler.Invoke(1, 1, 2, nullptr);
    EXPECT_FALSE(dot->activeSelf()) << "a level rise leaves the activity dot alone";
    heroes->setStrengthenLevelHandler.Invoke(1, 1, 2, nullptr);
    EXPECT_TRUE(dot->activeSelf()) << "a strengthening recomputes the activity dot";
}

TEST(MainScreenDots, TheContestButtonShowsOnlyWhileTheContestHasRows) {
    HomeWorld world;
    // The query is a negative one: 1 means that the contest has no rows and hides the button, 0
    // shows it.
    world.Provide(R::SevenDayRankingProxy::NoConfig, 1);
    MainUIView* view = world.OpenMainScreen();
    EXPECT_FALSE(view->ObjectActive("btnSevenDayRanking"));
    world.Provide(R::SevenDayRankingProxy::NoConfig, 0);
    EXPECT_TRUE(view->ObjectActive("btnSevenDayRanking"));
    // A new day reads the contest again, though no change was announced.
    Zel::UI::ReminderFeed::Get().Provide(R::SevenDayRankingProxy::NoConfig, [] { return int64_t{1}; });
    // The silent change has not reached the screen yet, so the button still shows and the daily
    // refresh below has something to correct.
    EXPECT_TRUE(view->ObjectActive("btnSevenDayRanking"));
    world.game->DailyRefreshHandler.Invoke();
    EXPECT_FALSE(view->ObjectActive("btnSevenDayRanking"));
}

// The merged-server entry shows once its function (181, at 15 here) is open while some event button of its
// menu shows, and goes with its menu when none does.
TEST(MainScreenDots, TheMergedServerEntryFollowsItsFunctionAndItsEventButtons) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    // The contest has rows, so an event button is there to show, and only the level of 12 keeps
    // the entry hidden.
    world.Provide(R::SevenDayRankingProxy::NoConfig, 0);
    EXPECT_FALSE(view->ObjectActive("btnMergeServerEvent")) << "its function is closed at 12";
    world.Level(15);
    // The same answer is provided again, so the entry is worked out anew with its function open.
    world.Provide(R::SevenDayRankingProxy::NoConfig, 0);
    EXPECT_TRUE(view->ObjectActive("btnMergeServerEvent"));
    // The menu is opened here so that the end of the test can show it closing together with its
    // entry.
    view->Click("ClickMergeServerEvent");
    EXPECT_TRUE(view->ObjectActive("goMergeServerEventMenu"));
    // The contest gone, the guild war's button still shows: the entry stays.
    world.Provide(R::SevenDayRankingProxy::NoConfig, 1);
    EXPECT_TRUE(view->ObjectActive("btnMergeServerEvent"));
    // With the contest gone, the guild war's button is the last one in the menu. Hiding it by hand
    // leaves none, and announcing the same answer again makes the screen count the buttons once
    // more.
    view->Widget("btnMergeGuildWar")->SetActive(false);
    world.Provide(R::SevenDayRankingProxy::NoConfig, 1);
    EXPECT_FALSE(view->ObjectActive("btnMergeServerEvent"));
    EXPECT_FALSE(view->ObjectActive("goMergeServerEventMenu"));
}

TEST(MainScreenDots, AnAchievementCountsEvenWhileItsFunctionIsClosed) {
    HomeWorld world(1001, 5);  // achievements open at 10
    MainUIView* view = world.OpenMainScreen();
    // At level 5 daily tasks and achievements are both still closed, as both open at 10. A
    // finished one of either kind lights neither its own button nor btnBWTreasures, which gathers
    // them at higher levels.
    world.Provide(R::TaskProxy::AchievementTaskHasFinish, 1);
    EXPECT_FALSE(view->Dot("btnChenJiuTask"));
    world.Provide(R::TaskProxy::EveryDayTaskHasFinish, 1);
    EXPECT_FALSE(view->Dot("btnDailyTask"));
    EXPECT_FALSE(view->Dot("btnBWTreasures"));
}

TEST(MainScreenDots, TheStateBeforeOpeningIsShownAtOnceAndAClosedViewHearsNothing) {
    HomeWorld world;
    // The mail is there before the view exists, so the dot can only come from the screen asking
    // for the state as it opens.
    world.Provide(R::MailProxy::unReadMailNum, 1);
    MainUIView* view = world.OpenMainScreen();
    EXPECT_TRUE(view->Dot("btnMail"));
    world.ui->Close(MainUIView::PrefabPath);
    // The frame lets the closed view be destroyed, after which MainUIView::Get() has to give null.
    world.Step();
    EXPECT_EQ(MainUIView::Get(), nullptr);
    world.Provide(R::MailProxy::unReadMailNum, 0);  // must not reach the destroyed view
    // A newly opened view asks again and finds the 0 that was provided while no view was there.
    view = world.OpenMainScreen();
    EXPECT_FALSE(view->Dot("btnMail"));
}

TEST(MainScreenDots, AQueryThatThrowsReadsAsNoDot) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    // The capture has to stand before the query fails, or the message would be missed.
    GameTest::LogCapture log;
    Zel::UI::ReminderFeed::Get().Provide(R::MailProxy::unReadMailNum,
                                         []() -> int64_t { throw std::runtime_error("no mail box"); });
    // Replacing the answer on the feed tells nobody, so the change is announced by hand to make
    // the screen run the throwing query.
    Zel::UI::ReminderFeed::Get().Changed(R::MailProxy::unReadMailNum);
    // The exception stops at the query: it does not reach the caller, the dot reads as off, and
    // the log names the query and the reason.
    EXPECT_FALSE(view->Dot("btnMail"));
    EXPECT_TRUE(log.Contains("red dot query MailProxy.unReadMailNum failed: no mail box"));
}

TEST(MainScreenDots, ShopReportsByFunctionLightTheHostingBuilding) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    // No new home here: the report only must not fail; the home side is covered with the buildings.
    view->RefreshShopReminderByFunc(37, true);
    // The number is a function id that selects the button to light: 141 leads to the awakening
    // shop's button and 104 to the recharge shop's.
    view->RefreshShopReminderByFunc(141, true);
    EXPECT_TRUE(view->Dot("btnHeroAwakeShop"));
    view->RefreshShopReminderByFunc(104, true);
    EXPECT_TRUE(view->Dot("btnRechargeShop"));
}

// --- the function-open rewards

Zel::Protocol::LOBBY2CLIENT_PrizeInfoNtf Prize(int32_t type, int32_t got, int32_t value) {
    // Builds a notice with a single prize. In the tests below type 5 is the kind that concerns
    // function rewards, value is then the function id, and got 1 marks the reward as claimed.
    Zel::Protocol::LOBBY2CLIENT_PrizeInfoNtf msg;
    auto* p = msg.add_item();
    p->set_type(type);
    p->set_got(got);
    p->set_value(value);
    return msg;
}

TEST(FunctionOpenRewards, ListInLevelOrderLessClaimedOnes) {
    HomeWorld world(1001, 16);
    MainUIView* view = world.OpenMainScreen();
    EXPECT_FALSE(view->ObjectActive("btnFunctionReward"));  // no notice yet
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF),
                 Prize(1, 1, 7));  // another prize kind builds the list and removes nothing
    auto* list = Zel::Game::GameProxy::Instance();
    ASSERT_NE(list, nullptr);
    // The three rewards belong to functions 23, 54 and 38, which open at levels 15, 18 and 20. The
    // list keeps the order of the levels and not that of the ids.
    ASSERT_EQ(list->FunctionOpenRewardList().size(), 3u);
    EXPECT_EQ(list->NextFunctionOpenReward()->functionId, 23u);  // 15, then 18, then 20
    // The button is refreshed directly, and then shows because the list still has a reward to
    // offer.
    view->RefreshFunctionOpenBtn();
    EXPECT_TRUE(view->ObjectActive("btnFunctionReward"));
    EXPECT_TRUE(view->ObjectActive("goFunctionRewardReminder"));  // level 16 reaches 15
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF),
                 Prize(5, 0, 23));  // not yet got: stays
    EXPECT_EQ(list->NextFunctionOpenReward()->functionId, 23u);
    // A claimed entry leaves the list and the next level's reward moves up: after 23 comes 54. The
    // reminder goes out along with it, without a refresh called from here.
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF), Prize(5, 1, 23));
    EXPECT_EQ(list->NextFunctionOpenReward()->functionId, 54u);
    EXPECT_FALSE(view->ObjectActive("goFunctionRewardReminder"));  // 18 is above 16
}

TEST(FunctionOpenRewards, TheViewShowsEachRewardAndClosesWhenNoneIsLeft) {
    // Level 20 reaches all three rewards, so the claims alone decide what is left.
    HomeWorld world(1001, 20);
    world.OpenMainScreen();
    // The rewards of functions 23 and 54 are claimed before the view opens, so it has to start
    // with the only one left, 38.
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF), Prize(5, 1, 23));
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF), Prize(5, 1, 54));
    auto* view =
        world.ui->Open<Zel::MainUI::FunctionOpenRewardView>(Zel::MainUI::FunctionOpenRewardView::PrefabPath);
    world.Step();
    // One reward is still unclaimed, so the view has to be open still after its first frame.
    ASSERT_TRUE(world.ui->IsOpening(Zel::MainUI::FunctionOpenRewardView::PrefabPath));
    EXPECT_EQ(view->functionId, 38u);
    Engine::SceneObject* table = view->gameObject()->FindDeep("tblRewards");
    ASSERT_EQ(table->childCount(), 3);  // three rewards
    for (int i = 0; i < 3; ++i) {
        auto* icon = table->GetChild(i)->GetComponent<Zel::UI::GameResBigView>();
        // An entry without the component ends the test here, before its scale is read through the
        // pointer.
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->Scale(), 70);
        EXPECT_FALSE(icon->isShowName);
    }
    EXPECT_TRUE(view->gameObject()->FindDeep("btnGetReward")->activeSelf());
    view->ClickReceiveReward();  // the claim itself changes nothing here
    EXPECT_EQ(view->functionId, 38u);
    // The view moves on with the server's notice and not with the click. This notice empties the
    // list, and after the next frame the view has closed itself.
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_PRIZEINFO_NTF), Prize(5, 1, 38));
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening(Zel::MainUI::FunctionOpenRewardView::PrefabPath));
}

}  // namespace

namespace {

TEST(MainScreenPrompts, ATimedFirstRechargeCountsDownAndHidesAtZero) {
    HomeWorld world;
    // The link is shared state, so the guard puts the earlier function back when the test ends,
    // also when an assertion ends it early.
    TestSupport::Restore keepName(Zel::MainUI::HomeLinks::Get().firstRechargeName);
    Zel::MainUI::HomeLinks::Get().firstRechargeName = [] { return std::string("Second charge"); };
    MainUIView* view = world.OpenMainScreen();
    ASSERT_FALSE(view->ObjectActive("btnFirstRechargeRepeatedly"));
    // The time is provided before the kind, so that 65 seconds are already there when kind 1, the
    // one with a countdown, is announced.
    world.Provide(R::FirstRechargeProxy::GetCdTime, 65);
    world.Provide(R::FirstRechargeProxy::GetFirstRechargeTextType, 1);
    world.Step();
    EXPECT_TRUE(view->ObjectActive("btnFirstRechargeRepeatedly"));
    // The label takes the link's name and the 65 seconds formatted as hours, minutes and seconds.
    EXPECT_EQ(view->LabelText("labelFirstRechargeRepeatedly"),
              Language::GetLanguageById(137000129, "Second charge", Zel::UI::TimeUtil::FormatTimeToHMS(65)));
    // The zero is set without an announcement, so the countdown has to find it by asking again on
    // its own tick.
    Zel::UI::ReminderFeed::Get().Provide(R::FirstRechargeProxy::GetCdTime, [] { return int64_t{0}; });
    // Forty frames are more than a second, so at least one tick of the countdown falls among them.
    world.Step(40);  // the next tick
    EXPECT_FALSE(view->ObjectActive("btnFirstRechargeRepeatedly"));
    // Kind 3 leaves the button as it was; kind 2 shows it without a countdown.
    world.Provide(R::FirstRechargeProxy::GetFirstRechargeTextType, 3);
    EXPECT_FALSE(view->ObjectActive("btnFirstRechargeRepeatedly"));
    // The time still reads 0 here. Kind 2 shows the button all the same, because it does not look
    // at the countdown.
    world.Provide(R::FirstRechargeProxy::GetFirstRechargeTextType, 2);
    world.Step(40);
    EXPECT_TRUE(view->ObjectActive("btnFirstRechargeRepeatedly"));
    EXPECT_EQ(view->LabelText("labelFirstRechargeRepeatedly"), "Second charge");
}

TEST(MainScreenPrompts, AClosedSevenDayKindKeepsItsDotAndHidesItsButton) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    // Two days to collect light the kind's own dot and the one on the reward menu's opener.
    world.Provide(R::SevendaysAwardProxy::GetTipsDays(0), 2);
    EXPECT_TRUE(view->Dot("btn7DayUnit0"));
    EXPECT_TRUE(view->ObjectActive("rewardReminder"));
    world.Provide(R::SevendaysAwardProxy::closeSevenday(0), 1);
    // Zero days would put the dot out for an open kind. This one was closed just before, so its
    // dot is left as it was and only the button goes.
    world.Provide(R::SevendaysAwardProxy::GetTipsDays(0), 0);
    EXPECT_TRUE(view->Dot("btn7DayUnit0")) << "a closed kind keeps its dot";
    EXPECT_FALSE(view->ObjectActive("btn7DayUnit0"));
}

// Individual seven-day kinds that arrive after the start show their buttons in the top-right table's order:
// the table is laid out again at once, so no shown button stands on another.
TEST(MainScreenPrompts, ALaterSevenDayKindTakesItsPlaceInTheTopRightTable) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    ASSERT_FALSE(view->ObjectActive("btn7DayUnit1"));
    // The answer is how many individual kinds there are: 2 shows units 1 and 2. Unit 0 is not one
    // of them.
    world.Provide(R::SevendaysAwardProxy::GetIndividualityList, 2);
    ASSERT_TRUE(view->ObjectActive("btn7DayUnit1"));
    ASSERT_TRUE(view->ObjectActive("btn7DayUnit2"));
    Engine::SceneObject* table = view->Widget("tableTopRight");
    ASSERT_NE(table, nullptr);
    // Only active buttons are collected, since a hidden one may keep an old position without
    // standing in anybody's way.
    std::vector<std::pair<std::string, Engine::Vector3>> shown;
    for (int i = 0; i < table->childCount(); ++i)
        if (Engine::SceneObject* b = table->GetChild(i); b->activeSelf())
            shown.emplace_back(b->name(), b->localPosition());
    ASSERT_GE(shown.size(), 2u);
    // Every pair is compared once, so a button left at its old place is found whichever one it
    // overlaps.
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b)
            EXPECT_NE(shown[a].second, shown[b].second) << shown[a].first << " on " << shown[b].first;
}

// An individual kind's dot follows its days only while the individuality list holds that kind.
TEST(MainScreenPrompts, AnIndividualSevenDayDotFollowsItsDaysOnlyWhileTheListHoldsItsKind) {
    struct Case {
        int64_t individuals;
        int kind;
        bool lit;
    };
    // A kind counts as held when its number is not above the list's count: with 1 held, kind 1
    // lights and kind 2 does not.
    const std::vector<Case> cases = {{0, 1, false}, {1, 1, true}, {1, 2, false}, {2, 2, true}, {4, 4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.individuals) + " held, kind " + std::to_string(c.kind));
        HomeWorld world;
        MainUIView* view = world.OpenMainScreen();
        // The list is provided before the days, because the announcement of the days is judged by
        // what the list holds at that moment.
        world.Provide(R::SevendaysAwardProxy::GetIndividualityList, c.individuals);
        world.Provide(R::SevendaysAwardProxy::GetTipsDays(c.kind), 3);
        EXPECT_EQ(view->Dot("btn7DayUnit" + std::to_string(c.kind)), c.lit);
    }
}

}  // namespace

namespace {

TEST(MainScreenButtons, TheVideoButtonHidesOnceTodaysAdsAreWatched) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    // The flag is static and says that a video is ready. Without it the refresh would have no
    // reason to show the button.
    MainUIView::videoDidLoad = true;
    view->RefreshVideoAD();
    EXPECT_TRUE(view->ObjectActive("WatchVideoADObj"));
    // Three videos watched reach the daily limit. The change of the count is what hides the button
    // here, as no refresh is called after it.
    world.game->SetRefreshCount(static_cast<Zel::Game::ERefershType>(75), 3);  // the fixture's VideoADTimes
    EXPECT_FALSE(view->ObjectActive("WatchVideoADObj"));
    // The loaded flag is cleared along with the button, so it does not stay set for a later
    // screen.
    EXPECT_FALSE(MainUIView::videoDidLoad);
}

// The invite button opens the edition's invite page in the browser with the character id encrypted under the
// edition's public key; an edition without a key or without the address opens nothing.
TEST(MainScreenButtons, TheInviteButtonOpensThePageWithTheEncryptedCharacterId) {
    struct KeyFree {
        // OpenSSL hands out plain pointers that need their own free function, so the unique_ptr
        // gets this deleter.
        void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
    };
    // The key pair is made anew in every run: the public half goes into the configuration and the
    // private half stays here to read the result.
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_RSA_gen(1024));
    ASSERT_TRUE(key);
    // Given a null pointer, i2d_PUBKEY allocates the buffer itself and returns its length. That is
    // why the buffer is copied into Bytes and then released with OPENSSL_free.
    unsigned char* der = nullptr;
    const int n = i2d_PUBKEY(key.get(), &der);
    const std::string publicKey = GameBase::Core::Base64::Encode(GameBase::Core::Bytes(der, der + n));
    OPENSSL_free(der);
    // Reverses what the button does: decode the Base64, then decrypt with the private key. A
    // failed decryption gives a marker text that cannot equal a character id, so the comparison
    // fails with a readable message.
    auto decrypt = [&key](const std::string& base64) {
        const GameBase::Core::Bytes data = GameBase::Core::Base64::Decode(base64);
        // The context is owned by a unique_ptr, so it is freed on the failing return as well as on
        // the good one.
        std::unique_ptr<EVP_PKEY_CTX, void (*)(EVP_PKEY_CTX*)> ctx(EVP_PKEY_CTX_new(key.get(), nullptr),
                                                                   EVP_PKEY_CTX_free);
        EVP_PKEY_decrypt_init(ctx.get());
        // The padding has to be the one used for encrypting; with another one the decryption would
        // not give the id back.
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING);
        // A 1024-bit key works on blocks of 128 bytes, so 256 leaves room enough. The length goes
        // in as the size of the buffer and comes out as that of the plain text, 4 for "1001", and
        // the string is then cut to it.
        std::string plain(256, '\0');
        size_t length = plain.size();
        if (EVP_PKEY_decrypt(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &length, data.data(),
                             data.size()) <= 0)
            return std::string("<no decrypt>");
        plain.resize(length);
        return plain;
    };
    const std::string page = "https://invite.example/new?u=";
    struct Case {
        const char* what;
        std::string url, key;
        bool opens;
    };
    // Only the first row has both an address and a readable key. Each of the others spoils one of
    // the two, so each refusal has a single cause.
    const Case cases[] = {{"address and key", page, publicKey, true},
                          {"no key", page, "", false},
                          {"no address", "", publicKey, false},
                          {"a key that cannot be read", page, "bm90IGEga2V5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HomeWorld world;
        auto edition = std::make_shared<ZelTest::MemoryProvider>();
        // The table has one row, for channel 0, and its key column holds the key of the case.
        edition->Put("config/sdk_channel", "SdkSign,NewShareKey\n0," + c.key + "\n");
        Engine::Resources::Get().AddProvider(edition);
        // The channel rows are cached, so the cache is emptied after the provider is added.
        // Otherwise the key of an earlier table would be used.
        Zel::Platform::SdkChannelData::Clear();
        Zel::Game::GameData::GetGameData().newShareUrl2 = c.url;
        MainUIView* view = world.OpenMainScreen();
        // The record is shared and may hold entries from before the click, so it is emptied to
        // make the counts below speak of this click alone.
        Engine::WebView::Get().ClearRecord();
        view->Click("ClickOpenNewUserUrl");
        const auto& record = Engine::WebView::Get().record();
        if (c.opens) {
            ASSERT_EQ(record.size(), 1u);
            EXPECT_EQ(record[0].kind, Engine::WebView::Kind::Browser);
            // A search backwards from position 0 can only match at the very start, so this checks
            // that the address begins with the page.
            ASSERT_EQ(record[0].url.rfind(page, 0), 0u) << record[0].url;
            // This padding puts random bytes into each encryption, so the encrypted text differs
            // from run to run and cannot be compared directly. What follows the page is decrypted
            // and must give the world's character id.
            EXPECT_EQ(decrypt(record[0].url.substr(page.size())), "1001");
        } else {
            EXPECT_TRUE(record.empty());
        }
        // Provider and cached rows are both removed, so the next case starts without this key.
        Engine::Resources::Get().RemoveProvider(edition.get());
        Zel::Platform::SdkChannelData::Clear();
    }
}

TEST(MainScreenPanel, TheInGameNoticeOpensOnce) {
    HomeWorld world;
    // The address is stored before the opening, because the screen looks for a waiting notice as
    // it opens.
    world.game->InGameNoticeUrl("https://notice.example/today");
    world.OpenMainScreen();
    // Opening the notice empties the stored address. That is what keeps a second opening of the
    // screen from showing it again.
    EXPECT_TRUE(world.game->InGameNoticeUrl().empty());
    EXPECT_TRUE(world.ui->IsOpening(Zel::UI::WebViewIngame::PATH))
        << "the notice shows in the in-game web view";
    EXPECT_EQ(Engine::WebView::Get().url(), "https://notice.example/today");
    world.ui->Close(MainUIView::PrefabPath);
    world.Step();
    world.OpenMainScreen();
    EXPECT_TRUE(world.game->InGameNoticeUrl().empty());
}

}  // namespace

namespace {

TEST(MainScreenSettings, ReadTheirKeysAndKeepDefaultsForBadValues) {
    // Parse reports a bad value through the log, so the capture has to stand before the call.
    GameTest::LogCapture log;
    // Each line is a key and a value parted by a comma. The line with # and the unknown key Other
    // are passed over without harm to the rest.
    const auto s = Zel::MainUI::HomeSettings::Parse(
        "# settings\nVideoADTimes,4\nNewShare2Level,x\nShowFaceBooks,7;9;\nOther,1\n");
    EXPECT_EQ(s.VideoADTimes, 4u);
    // "x" is no number, so the level keeps its default of 0 and the log names the key.
    EXPECT_EQ(s.newShare2Level, 0u);
    // The semicolon at the end adds no empty entry to the list.
    EXPECT_EQ(s.showFaceBooks, (std::vector<uint32_t>{7, 9}));
    EXPECT_TRUE(log.Contains("config/global key \"NewShare2Level\""));
    // One bad element drops the whole list: "7;q" gives an empty list and not one with only the 7.
    EXPECT_TRUE(Zel::MainUI::HomeSettings::Parse("ShowFaceBooks,7;q").showFaceBooks.empty());
}

}  // namespace

// --- dots answered by the features themselves

namespace {

// A query whose answer changes without telling the feed, so only an event the view follows can show it.
struct SilentQuery {
    int64_t value = 0;
    explicit SilentQuery(const std::string& name) {
        // The answer reads value through this, so the object has to stay in its place while the
        // feed may ask it. Changing value tells nobody.
        Zel::UI::ReminderFeed::Get().Provide(name, [this] { return value; });
    }
};

}  // namespace

TEST(MainScreenDots, TheEquipmentEventsRecomputeTheHeroDot) {
    using Zel::Hero::Model::EquipNewProxy;
    using Piece = EquipNewProxy::Piece;
    struct Case {
        const char* event;
        std::function<void(EquipNewProxy&)> raise;
    };
    // The row "add none" raises the event with an empty list, which still has to recompute the
    // dot.
    const std::vector<Case> cases = {
        {"fit out",
         [](EquipNewProxy& e) {
             e.setEquipFitOutHandler.Invoke(0, std::make_shared<Zel::Hero::Model::EquipNewInfo>());
         }},
        {"take off",
         [](EquipNewProxy& e) {
             e.setUnEquipHandler.Invoke(0, std::make_shared<Zel::Hero::Model::EquipNewInfo>());
         }},
        {"add",
         [](EquipNewProxy& e) {
             e.addEquipListHandle.Invoke({std::make_shared<Zel::Hero::Model::EquipNewInfo>()});
         }},
        {"add none", [](EquipNewProxy& e) { e.addEquipListHandle.Invoke({}); }},
        {"delete", [](EquipNewProxy& e) { e.deleteEquipUpdateHandler.Invoke(); }},
        {"one key",
         [](EquipNewProxy& e) { e.setOneKeyChangeEquipNewHandler.Invoke(0, std::vector<uint64_t>{}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        HomeWorld world;
        // The proxy is added before the screen opens, because the screen can only follow the
        // events of a model that is already there.
        auto* equips = world.root->AddComponent<EquipNewProxy>();
        MainUIView* view = world.OpenMainScreen();
        // The query starts at 0, so the dot is dark before the event. Only the event can make the
        // screen see the 1 set afterwards.
        SilentQuery seats(R::HeroUtil::CheckFormationSolt);
        EXPECT_FALSE(view->Dot("btnHero"));
        seats.value = 1;
        c.raise(*equips);
        EXPECT_TRUE(view->Dot("btnHero"));
    }
    // A fit-out or take-off without a piece is ignored.
    HomeWorld world;
    auto* equips = world.root->AddComponent<EquipNewProxy>();
    MainUIView* view = world.OpenMainScreen();
    SilentQuery seats(R::HeroUtil::CheckFormationSolt);
    // The answer is already 1, so a recompute of any kind would light the dot; it stays dark
    // because both handlers turn back on an empty piece.
    seats.value = 1;
    equips->setEquipFitOutHandler.Invoke(0, Piece());
    equips->setUnEquipHandler.Invoke(0, Piece());
    EXPECT_FALSE(view->Dot("btnHero"));
}

TEST(MainScreenDots, TheFeaturesAnswerTheirOwnQueries) {
    HomeWorld world;
    auto& feed = Zel::UI::ReminderFeed::Get();
    // The hero model is in every home world; the formation and the campaign answer while their models live.
    EXPECT_TRUE(feed.Has(R::HeroUtil::CheckHerosRedPoint));
    EXPECT_TRUE(feed.Has(R::HeroUtil::CheckAllHeroCanAwake));
    // No formation model has been added yet, so nobody answers this query; the first model added
    // below brings it.
    EXPECT_FALSE(feed.Has(R::HeroUtil::CheckFormationSolt));
    auto* formation = world.root->AddComponent<Zel::Map::Model::MapProxy>();
    auto* campaign = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    auto* platform = world.root->AddComponent<Zel::Platform::PlatformController>();
    for (const std::string& name :
         {std::string(R::HeroUtil::CheckFormationSolt), std::string(R::HeroUtil::CheckSupportSolt),
          std::string(R::MapNewUtil::CheckAllIsShowReminder), R::MapProxy::CalTotalRemainTimes(14),
          std::string(R::SdkChannelData::fanPageURL)})
        EXPECT_TRUE(feed.Has(name)) << name;
    // Nothing seated, nothing to seat and no campaign stage: every dot reads off rather than failing.
    EXPECT_FALSE(feed.Test(R::HeroUtil::CheckFormationSolt));
    EXPECT_FALSE(feed.Test(R::MapNewUtil::CheckAllIsShowReminder));
    Engine::SceneObject::Destroy(formation);
    Engine::SceneObject::Destroy(campaign);
    Engine::SceneObject::Destroy(platform);
    // The destroyed models get a frame to go, and their answers have to leave the feed with them.
    // An answer left behind would still refer to a model that no longer exists.
    world.Step();
    EXPECT_FALSE(feed.Has(R::HeroUtil::CheckFormationSolt));
    EXPECT_FALSE(feed.Has(R::MapNewUtil::CheckAllIsShowReminder));
    EXPECT_FALSE(feed.Has(R::SdkChannelData::fanPageURL));
}

TEST(MainScreenPanel, SpendingsAndRechargeGoToTheGodRanksTasksByRankType) {
    HomeWorld world;
    // The amounts are set before the screen opens, so they are its starting point and do not count
    // as changes.
    world.game->SetBaseRes(EBaseResType::Gold, 500);
    world.game->SetBaseRes(EBaseResType::VipExp, 10);
    world.game->SetBaseRes(EBaseResType::TiLi, 50);
    world.OpenMainScreen();
    GameTest::LogCapture log;
    // Gold falls from 500 to 380, which counts 120 for rank type 26. The rise to 900 that follows
    // would be 520 and must not appear.
    world.game->SetBaseRes(EBaseResType::Gold, 380);
    world.game->SetBaseRes(EBaseResType::Gold, 900);  // a gain counts for nothing
    // VIP experience counts when it rises, from 10 to 40 for type 32, while stamina counts when it
    // is spent, from 50 to 44 for type 27.
    world.game->SetBaseRes(EBaseResType::VipExp, 40);
    world.game->SetBaseRes(EBaseResType::TiLi, 44);
    EXPECT_TRUE(log.Contains("god rank progress 26 +120"));
    EXPECT_FALSE(log.Contains("god rank progress 26 +520"));
    EXPECT_TRUE(log.Contains("god rank progress 32 +30"));
    EXPECT_TRUE(log.Contains("god rank progress 27 +6"));
}

namespace {

// The god lists' records as the main screen counts them.
struct FakeGodRankTasks final : Zel::MainUI::IGodRankTasks {
    // The starting values are those under which counting takes place: the first comparison is done
    // and the reminder is not yet shown.
    bool shown = false, compared = true;
    uint64_t lastPower = 0;
    uint32_t lastPoints = 0;
    // A map keeps its entries in place, so a pointer handed out for one type stays valid when
    // records of other types are added.
    std::map<uint32_t, Record> records;
    bool IsSgowReminder() const override { return shown; }
    bool FirstCompare() const override { return compared; }
    Record* GetGodRankInfoByERankType(uint32_t type) override {
        // A type without a record gives null, so the caller has to check the pointer before it
        // adds anything.
        auto it = records.find(type);
        return it == records.end() ? nullptr : &it->second;
    }
    uint64_t LastPlayerEffect() const override { return lastPower; }
    void LastPlayerEffect(uint64_t p) override { lastPower = p; }
    uint32_t LastRechargePoint() const override { return lastPoints; }
    void LastRechargePoint(uint32_t p) override { lastPoints = p; }
};

// Installs the records for the length of a test and takes them out at its end. The test keeps its
// own shared pointer, so it can read what the screen has counted.
struct InstalledTasks {
    std::shared_ptr<FakeGodRankTasks> tasks = std::make_shared<FakeGodRankTasks>();
    InstalledTasks() { Zel::MainUI::IGodRankTasks::Install(tasks); }
    ~InstalledTasks() { Zel::MainUI::IGodRankTasks::Install(nullptr); }
};

// Turns a world point into a screen point through the main UI camera, for the methods that take a
// touch position. The depth is dropped.
Engine::Vector2 ScreenOfWorld(Engine::Vector3 world) {
    const Engine::Vector3 s = Engine::UICamera::WorldToScreen(Engine::UICamera::Main(), world);
    return {s.x, s.y};
}

// Takes a point in the object's own space, by default its origin, to world space, where the opener
// and menu rectangles are compared.
Engine::Vector2 WorldXY(Engine::SceneObject* o, Engine::Vector3 local = {}) {
    const Engine::Vector3 w = o->TransformPoint(local);
    return {w.x, w.y};
}

}  // namespace

TEST(MainScreenPanel, PowerRisesAndSpendingsAddToTheGodRanksTasksUntilATargetIsReached) {
    HomeWorld world;
    InstalledTasks installed;
    FakeGodRankTasks& t = *installed.tasks;
    // The remembered power equals the player's power set below, so opening the screen counts no
    // rise.
    t.lastPower = 1000;
    // A record holds the progress so far and then its targets: type 29 starts at 0 with targets
    // 100 and 500, type 25 at 10 with the target 50.
    t.records[29] = {0, {100, 500}};
    t.records[25] = {10, {50}};
    world.game->SetPlayerEffect(1000);
    world.game->SetBaseRes(EBaseResType::Diamond, 300);
    // The new home holds the building whose dot is read below, so it is added before any progress
    // is made.
    world.AddNewHome();
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    // 1040 - 1000 = 40 stays under the first target of 100, so it is added to the record and no
    // dot lights.
    world.game->SetPlayerEffect(1040);
    EXPECT_EQ(t.records[29].TaskValue, 40u);
    EXPECT_EQ(t.lastPower, 1040u);
    world.game->SetPlayerEffect(1020);  // a fall counts nothing but is remembered
    EXPECT_EQ(t.records[29].TaskValue, 40u);
    // Remembering the fall matters for the next rise, which is then measured from 1020 and not
    // from the earlier high of 1040.
    EXPECT_EQ(t.lastPower, 1020u);
    EXPECT_FALSE(HomeWorld::HomeDot(208));
    // 40 + 60 reaches the first target: the god-rank building lights and the progress stays for the server
    // to compare; the main screen's own button and its sub-menu get no dot.
    world.game->SetPlayerEffect(1080);
    // The rise from 1020 to 1080 would make 100. A sum that reaches a target is not written back,
    // so the record still says 40.
    EXPECT_EQ(t.records[29].TaskValue, 40u);
    EXPECT_TRUE(HomeWorld::HomeDot(208));
    EXPECT_FALSE(view->Dot("btnGodRank"));
    EXPECT_FALSE(view->Dot("btnBWTreasures"));

    // Diamonds spent count for rank type 25; nothing counts before the first comparison or once shown.
    world.game->SetBaseRes(EBaseResType::Diamond, 280);
    // The fall from 300 to 280 adds 20 to the 10 already there, and 30 is still under the target
    // of 50.
    EXPECT_EQ(t.records[25].TaskValue, 30u);
    t.compared = false;
    world.game->SetBaseRes(EBaseResType::Diamond, 270);
    // The first flag is put right again before the second is set, so each of the two spendings is
    // held back by one flag alone. Either would have moved the record to 40.
    t.compared = true;
    t.shown = true;
    world.game->SetBaseRes(EBaseResType::Diamond, 260);
    EXPECT_EQ(t.records[25].TaskValue, 30u);
}

// Recharge points spent count for rank type 33 however the count went up before: every look at the count
// keeps it, so a spending after a gain counts in full.
TEST(MainScreenPanel, RechargePointsSpentAfterAGainCountInFull) {
    HomeWorld world;
    InstalledTasks installed;
    FakeGodRankTasks& t = *installed.tasks;
    // The target of 500 lies far above the amounts used, so all progress is written to the record
    // and can be read there.
    t.records[33] = {0, {500}};
    int64_t points = 100;
    // The answer follows the local variable, so a new count stays unnoticed until Changed is
    // called.
    Zel::UI::ReminderFeed::Get().Provide(R::ItemProxy::GetItemCount(MainUIView::RechargePointItem),
                                         [&points] { return points; });
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    // Opening the screen already looks at the count and remembers it, before anything is spent.
    EXPECT_EQ(t.lastPoints, 100u);
    points = 150;
    Zel::UI::ReminderFeed::Get().Changed(R::ItemProxy::GetItemCount(MainUIView::RechargePointItem));
    EXPECT_EQ(t.records[33].TaskValue, 0u) << "a gain is no spending";
    // Measured from the 150 seen last, 120 is a spending of 30. Had the gain not been remembered,
    // the screen would compare with 100 and take it for another gain.
    points = 120;
    Zel::UI::ReminderFeed::Get().Changed(R::ItemProxy::GetItemCount(MainUIView::RechargePointItem));
    EXPECT_EQ(t.records[33].TaskValue, 30u);
    EXPECT_EQ(t.lastPoints, 120u);
}

TEST(MainScreenPanel, AHugePowerRiseCountsAsTheLargestRiseNotItsWrappedRest) {
    HomeWorld world;
    InstalledTasks installed;
    // The target is the largest 32-bit number, so it can only be reached by a rise held at that
    // limit.
    installed.tasks->records[29] = {0, {UINT32_MAX}};
    world.game->SetPlayerEffect(0);
    world.AddNewHome();
    ASSERT_NE(world.OpenMainScreen(), nullptr);
    // The rise is 2^32 + 5. Cut to 32 bits it would be 5, far from the target; held at the largest
    // value it reaches the target, and the building lights.
    world.game->SetPlayerEffect((uint64_t{1} << 32) + 5);
    EXPECT_TRUE(HomeWorld::HomeDot(208));
}

TEST(MainScreenPanel, WithoutTheGodListsNothingIsCountedAndTheRechargeSideCanStillReport) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    // No records are installed at this point, so the power change has to pass without touching
    // any.
    EXPECT_NO_THROW(world.game->SetPlayerEffect(5000));
    EXPECT_FALSE(view->Dot("btnGodRank"));
    // The records come in while the screen is open, and the next call finds them without opening
    // the screen again.
    InstalledTasks installed;
    installed.tasks->records[33] = {0, {20}};
    // The call is static, so the recharge side needs no view of its own: 0 + 7 = 7 stays under the
    // target of 20 and is stored.
    MainUIView::AddGodRankProgress(33, 7);
    EXPECT_EQ(installed.tasks->records[33].TaskValue, 7u);
    world.ui->Close(MainUIView::PrefabPath, true);
    // The view needs a frame to go. After that the same call finds no screen, and the record stays
    // at 7 instead of rising to 14.
    world.Step();
    MainUIView::AddGodRankProgress(33, 7);  // no main screen: not counted
    EXPECT_EQ(installed.tasks->records[33].TaskValue, 7u);
}

TEST(MainScreenSubMenus, OpenerRectanglesAreTheButtonsBoundsFromHalfASecondOn) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    // Right after the opening the rectangles are empty, so no touch can fall on an opener yet.
    for (int type = 1; type <= 7; ++type) EXPECT_EQ(view->OpenerRect(type).width, 0.0f) << type;
    // Fifteen frames are the half second after which the rectangles are taken from the buttons.
    world.Step(15);
    Engine::SceneObject* shop = view->Widget("btnShop");
    const MainUIView::Rect r = view->OpenerRect(2);
    auto* box = shop->GetComponent<Engine::UIBoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(r.Contains(WorldXY(shop, box->center)));
    // The offsets count from the centre, where 0.5 of the size is the edge. So 0.49 lies just
    // inside on both axes and 0.51 just outside, which pins the rectangle to the collider's
    // bounds.
    const Engine::Vector2 corner =
        WorldXY(shop, box->center + Engine::Vector3(box->size.x * 0.49f, box->size.y * 0.49f, 0));
    const Engine::Vector2 beyond = WorldXY(shop, box->center + Engine::Vector3(box->size.x * 0.51f, 0, 0));
    EXPECT_TRUE(r.Contains(corner));
    EXPECT_FALSE(r.Contains(beyond));
    // The menu rectangles wait for their menu to open.
    EXPECT_EQ(view->MenuRect(2).width, 0.0f);
}

TEST(MainScreenSubMenus, AResizedMenuGrowsItsColliderAndATapInsideKeepsItOpen) {
    HomeWorld world(1001, 20);
    MainUIView* view = world.OpenMainScreen();
    // The openers' rectangles have to exist before touches are judged, hence the half second.
    world.Step(15);
    view->ToggleSubMenu(6);
    ASSERT_TRUE(view->IsSubMenuOpen(6));
    Engine::SceneObject* bag = view->Widget("goBagSubMenu");
    int active = 0;
    // The search includes switched-off buttons, so each one's own active flag decides whether it
    // counts.
    for (auto* b : bag->FindChild("Table")->GetComponentsInChildren<Zel::MainUI::UICustomMainButton>(true))
        active += b->gameObject()->activeSelf() ? 1 : 0;
    // Full rows of two plus one more for an odd button, at 115 each: three buttons give 230. The
    // extra 25 of the border is not part of the collider.
    const int h = (active / 2 + (active % 2 ? 1 : 0)) * 115;
    auto* box = bag->GetComponent<Engine::UIBoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size.y, static_cast<float>(h)) << active << " buttons";
    // The halving is done in whole numbers before the 22 is added: a height of 115 gives 57 + 22 =
    // 79. The collider's centre moves with the height.
    EXPECT_EQ(box->center.y, static_cast<float>(h / 2 + 22));
    EXPECT_EQ(box->center.x, 0.0f);
    // The rectangle is read after the menu has opened, since before that it is empty.
    const MainUIView::Rect menu = view->MenuRect(6);
    const Engine::Vector2 inside = WorldXY(bag, box->center);
    EXPECT_TRUE(menu.Contains(inside));

    view->TouchIsInSubMenuArea(ScreenOfWorld({inside.x, inside.y, 0}));
    EXPECT_TRUE(view->IsSubMenuOpen(6));
    // On the opener nothing closes either: its own handler toggles.
    Engine::UIDriver driver;
    // Closing the menu here would work against the button, whose own press would then find it
    // closed and open it again.
    view->TouchIsInSubMenuArea(driver.ScreenPointOf(view->Widget("btnNewBag")));
    EXPECT_TRUE(view->IsSubMenuOpen(6));
    // Just outside the menu, away from every opener: the menu closes.
    std::optional<Engine::Vector2> outside;
    // Tries the four sides in turn. A full size away from the centre is half a size beyond the
    // edge, and the first point that touches neither the menu nor an opener is taken.
    for (Engine::Vector3 step : {Engine::Vector3(0, 1, 0), Engine::Vector3(1, 0, 0),
                                 Engine::Vector3(-1, 0, 0), Engine::Vector3(0, -1, 0)}) {
        const Engine::Vector2 p =
            WorldXY(bag, box->center + Engine::Vector3(step.x * box->size.x, step.y * box->size.y, 0));
        bool onOpener = false;
        for (int type = 1; type <= 7; ++type) onOpener = onOpener || view->OpenerRect(type).Contains(p);
        if (!onOpener && !menu.Contains(p)) {
            outside = p;
            break;
        }
    }
    // The optional is read through right below, so the test ends here when all four sides were
    // covered.
    ASSERT_TRUE(outside.has_value());
    view->TouchIsInSubMenuArea(ScreenOfWorld({outside->x, outside->y, 0}));
    EXPECT_FALSE(view->IsSubMenuOpen(6));
}

TEST(MainScreenSubMenus, ATapOutsideClosesOneMenuByTheOrderAndTurnsTheSwitchBack) {
    HomeWorld world(1001, 20);
    MainUIView* view = world.OpenMainScreen();
    // Waits until the opener rectangles exist, as the touches below are judged against them.
    world.Step(15);
    view->ToggleSubMenu(1);
    auto* turn = view->Widget("btnRBMenu")->GetComponent<Engine::TweenRotation>();
    ASSERT_NE(turn, nullptr);
    // Opening the bottom-right menu turns its switch to -180 degrees.
    EXPECT_EQ(turn->to.z, -180.0f);
    const Engine::Vector2 far{5, 5};
    view->TouchIsInSubMenuArea(far);
    EXPECT_FALSE(view->IsSubMenuOpen(1));
    // Closing carries on from -180 to -360 in the same direction, which ends in the same position
    // as 0 without turning back.
    EXPECT_EQ(turn->from.z, -180.0f);
    EXPECT_EQ(turn->to.z, -360.0f);

    // The top-left and merge-server menus close together when no other rule closed one; an open shop
    // menu goes first and alone.
    for (const char* name : {"goBottomTopLeftSubMenu", "goMergeServerEventMenu", "goShopSubMenu"})
        view->Widget(name)->SetActive(true);
    view->TouchIsInSubMenuArea(far);
    // The first touch closes only the shop menu. Types 3 and 4 are left for the second touch,
    // which finds no other menu to close and takes both.
    EXPECT_FALSE(view->IsSubMenuOpen(2));
    EXPECT_TRUE(view->IsSubMenuOpen(3));
    EXPECT_TRUE(view->IsSubMenuOpen(4));
    view->TouchIsInSubMenuArea(far);
    EXPECT_FALSE(view->IsSubMenuOpen(3));
    EXPECT_FALSE(view->IsSubMenuOpen(4));
}

namespace {

// The battle-mode button goes through the opener that first walks the town figure to the hub's building;
// where no figure walks, the hub opens at once.
TEST(MainScreenButtons, TheBattleModeButtonWalksToItsBuildingFirst) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    std::vector<uint32_t> walks;
    // The walk hook is shared, and the replacement refers to the local list. Declared after the
    // list, the guard goes first and puts the old hook back while the list still exists.
    TestSupport::Restore keepWalk(Zel::UI::UIUtil::walkToNpc);
    Zel::UI::UIUtil::walkToNpc = [&walks](uint32_t npc) {
        walks.push_back(npc);
        // False tells the opener that no figure is walking, so it does not wait for an arrival and
        // opens the hub at once.
        return false;
    };
    view->Click("ClickCopy");
    EXPECT_EQ(walks, (std::vector<uint32_t>{Zel::UI::UIUtil::NPC_BATTLE_TYPE}));
    EXPECT_TRUE(world.ui->IsOpening(Zel::UI::UIMgr::SELECT_BATTLE_TYPE_VIEW));
}

// The guild button opens the guild window through its opener, with no function gate: with the guild's VIP
// condition unmet while the button shows, the press still opens the window.
TEST(MainScreenButtons, TheGuildButtonOpensTheGuildWindowWithoutTheFunctionGate) {
    HomeWorld world(1001, 20);
    // The fixture's own function table is read and changed in one place, so every other function
    // keeps its usual conditions.
    std::ifstream file(std::string(ZEL_FIXTURES) + "/home/config/function.csv");
    std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const size_t at = table.find("\n54,18,0,");
    // Should the guild's row in the fixture change, the test ends here instead of going on with an
    // unchanged table.
    ASSERT_NE(at, std::string::npos);
    // The third column is the VIP condition, so function 54 now asks for level 18 and VIP 9. The
    // nine characters replaced are the line break and the row's start up to the third comma.
    table.replace(at, 9, "\n54,18,9,");
    auto tables = std::make_shared<ZelTest::MemoryProvider>();
    tables->Put("config/function", table);
    Engine::Resources::Get().AddProvider(tables);
    // Rows that were already read are cached, so the cache is emptied to have the changed table
    // read.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    MainUIView* view = world.OpenMainScreen();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->ObjectActive("btnArmyGroup")) << "the button shows by its level";
    // The function counts as closed although the button shows, so a gate in the handler would stop
    // the press and the window would stay shut.
    ASSERT_FALSE(world.game->FunctionIsOpen(Zel::Game::FunctionType::Guild, false));
    TestSupport::Restore keepWalk(Zel::UI::UIUtil::walkToNpc);
    Zel::UI::UIUtil::walkToNpc = [](uint32_t) { return false; };
    view->Click("ClickArmyGroup");
    EXPECT_TRUE(world.ui->IsOpening(Zel::UI::UIUtil::GUILD_LIST_VIEW));
    Engine::Resources::Get().RemoveProvider(tables.get());
}

// The ranking button walks to the ranking building too; where no figure walks, the player-level ranking
// is asked for at once and the window opens with the reply.
TEST(MainScreenButtons, TheRankingButtonAsksForThePlayerLevelRankingThroughTheWalk) {
    HomeWorld world;
    MainUIView* view = world.OpenMainScreen();
    std::vector<uint32_t> walks;
    TestSupport::Restore keepWalk(Zel::UI::UIUtil::walkToNpc);
    Zel::UI::UIUtil::walkToNpc = [&walks](uint32_t npc) {
        walks.push_back(npc);
        return false;
    };
    std::vector<std::pair<int32_t, bool>> asked;
    TestSupport::Restore keepRank(Zel::UI::UIUtil::requestRankData);
    Zel::UI::UIUtil::requestRankData = [&asked](int32_t kind, bool force) {
        // The hook only writes the request down and sends no reply, which is why the ranking
        // window must still be closed at the end.
        asked.emplace_back(kind, force);
    };
    view->Click("ClickRank");
    EXPECT_EQ(walks, (std::vector<uint32_t>{Zel::UI::UIUtil::NPC_RANK}));
    // Exactly one request is expected, for kind 1 and without forcing a new one.
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, bool>>{{1, false}}));
    EXPECT_FALSE(world.ui->IsOpening(Zel::UI::UIUtil::RANK_VIEW)) << "the window waits for its ranking";
}

}  // namespace

namespace {

// The queries the screen offers other features: each is its feature's answer, and only while the feature's
// function is open (here the treasures open at 1, the uncharted floors at 7, the arena at 10, the daily
// stages at 12).
TEST(MainScreenDots, TheOfferedQueriesNeedTheAnswerAndTheOpenFunction) {
    HomeWorld world;
    auto functions = std::make_shared<ZelTest::MemoryProvider>();
    functions->Put(
        "config/function",
        "FunctionId,OpenConditionLv,OpenConditionVip,IconAtlas,Iconid,IconName,ISOrOpen,ISShow,IsDisplay,"
        "WordsID,Words,Reward,SDKID\n76,1,0,main,a,1,0,1,0,0,,,\n109,7,0,main,a,1,0,1,0,0,,,\n"
        "25,10,0,main,a,1,0,1,0,0,,,\n30,12,0,main,a,1,0,1,0,0,,,\n");
    Engine::Resources::Get().AddProvider(functions);
    // The cache is emptied once the provider is in place, so the opening levels come from this
    // short table of four functions.
    Zel::Game::ConfigCacheRegistry::ClearAll();
    MainUIView* view = world.OpenMainScreen();
    auto& feed = Zel::UI::ReminderFeed::Get();
    std::map<std::string, int> answers;
    const std::vector<std::string> names = {
        R::TreasureProxy::HasUpopenedChest, R::UnchartedProxy::OnSaleGoodsInfo,
        R::UnchartedProxy::ReadOpenChapterTimes, R::ShopController::ArenaReminder,
        R::MapProxy::CalTotalRemainTimes(3)};
    // Each answer is looked up by name when it is asked, and a name not yet in the map reads as 0.
    // The name is copied into the function because the loop variable does not outlive its turn.
    for (const std::string& name : names) feed.Provide(name, [&answers, name] { return answers[name]; });
    auto queries = [view] {
        return std::vector<bool>{view->IsTreasureReminder(), view->IsUnchartedReminder(),
                                 view->IsArenaReminder(), view->IsActivityReminder()};
    };
    // Level 20 opens all four functions, so the four results below depend on the answers alone.
    world.game->SetBaseRes(EBaseResType::Level, 20);
    EXPECT_EQ(queries(), (std::vector<bool>{false, false, false, false}));
    for (const std::string& name : names) answers[name] = 1;
    answers[R::UnchartedProxy::OnSaleGoodsInfo] = 0;  // the chapter times alone light the uncharted query
    EXPECT_EQ(queries(), (std::vector<bool>{true, true, true, true}));
    // At level 8 the functions that open at 1 and 7 remain, while those of 10 and 12 close. The
    // answers are still 1, so the level alone turns the last two off.
    world.game->SetBaseRes(EBaseResType::Level, 8);
    EXPECT_EQ(queries(), (std::vector<bool>{true, true, false, false}));
    // The answers refer to the local map and the feed is shared, so they are withdrawn before the
    // map goes.
    for (const std::string& name : names) feed.Withdraw(name);
    Engine::Resources::Get().RemoveProvider(functions.get());
    Zel::Game::ConfigCacheRegistry::ClearAll();
}

// The online gifts count as all taken once the player's list holds one per row of the table and each is
// got.
TEST(MainScreenDots, AllOnlinePrizesNeedAnEntryPerRowEachGot) {
    HomeWorld world;
    auto rows = std::make_shared<ZelTest::MemoryProvider>();
    // The table has two rows, with ids 1 and 2, so the player's list needs two entries before the
    // gifts can count as all taken.
    rows->Put("config/onlinereward", "id,OnlineTime,OnlinePrize\n1,300,1:103:2000\n2,900,1:104:20\n");
    Engine::Resources::Get().AddProvider(rows);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    MainUIView* view = world.OpenMainScreen();
    EXPECT_FALSE(view->CheckAllOnlinePrize()) << "no list yet";
    // Enters one online gift in the player's list, where value is the id of the table's row and
    // got says whether it was taken.
    auto prize = [&world](int value, int got) {
        Zel::Protocol::PrizeInfo p;
        p.set_type(static_cast<int>(Zel::Game::EPrizeType::OnlineGift));
        p.set_value(value);
        p.set_got(got);
        world.game->SetPrizeInfo(p);
    };
    prize(1, 1);
    EXPECT_FALSE(view->CheckAllOnlinePrize()) << "one row without an entry";
    prize(2, 0);
    EXPECT_FALSE(view->CheckAllOnlinePrize()) << "one entry not got";
    // The same row is entered again, now as got. It has to replace the earlier entry: a second one
    // beside it would leave one that is not got, and the answer would stay false.
    prize(2, 1);
    EXPECT_TRUE(view->CheckAllOnlinePrize());
    // The provider goes first and the cache after it, so the next reader does not find these two
    // rows again.
    Engine::Resources::Get().RemoveProvider(rows.get());
    Zel::Game::ConfigCacheRegistry::ClearAll();
}

// The plain button list names each of its buttons by its index and only looks a tapped one up.
TEST(RightButtonList, NamesItsButtonsByIndex) {
    HomeWorld world;
    Engine::SceneObject* list = Engine::SceneObject::Create("list", world.root);
    for (int i = 0; i < 2; ++i) {
        Engine::SceneObject* button = Engine::SceneObject::Create("b" + std::to_string(i), list);
        button->AddComponent<Engine::UIButton>();
        Engine::SceneObject::Create("Label", button)->AddComponent<Engine::UILabel>();
    }
    // This child has no button component, so the list must leave it out.
    Engine::SceneObject::Create("notAButton", list);
    // The list component is added after its children, so the buttons are there when it gathers
    // them, and the frame below lets it start.
    auto* view = list->AddComponent<Zel::MainUI::RightBtnList>();
    world.Step();
    ASSERT_EQ(view->btnList.size(), 2u);
    EXPECT_EQ(list->Find("b1/Label")->GetComponent<Engine::UILabel>()->text(), "BTN_1");
    // The answer is the button's index in the list, the same number that stands in its label
    // BTN_1.
    EXPECT_EQ(view->ClickBtnTmp(list->Find("b1")), 1);
    // An object that is not among the buttons gives -1, so a caller must not use the result as an
    // index unchecked.
    EXPECT_EQ(view->ClickBtnTmp(list->Find("notAButton")), -1);
    Engine::SceneObject::Destroy(list);
}

}  // namespace
