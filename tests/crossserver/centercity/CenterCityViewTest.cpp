// The city war's screens: the extension offered by hold length, the tab picker's boxes, the dominating guild
// of a page, the detail screen's take, attack and extension, the map's own hold running out, and the map's
// window of pages.
#include <gtest/gtest.h>

#include "crossserver/centercity/CenterCityDetailView.h"
#include "crossserver/centercity/CenterCityLists.h"
#include "crossserver/centercity/CenterCityTabViews.h"
#include "crossserver/centercity/CenterCityView.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ERefershType.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildProxy.h"
#include "tests/crossserver/CrossServerWorld.h"
#include "tests/crossserver/PendingBattle.h"
#include "tests/support/LogCapture.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace CrossServerTest;
using GameBase::Language::Language;
using Zel::CenterCity::View::CenterCityBGTemplate;
using Zel::CenterCity::View::CenterCityDetailView;
using Zel::CenterCity::View::CenterCityEnemyListView;
using Zel::CenterCity::View::CenterCityEnemyTemplate;
using Zel::CenterCity::View::CenterCityGuildTemplate;
using Zel::CenterCity::View::CenterCityGuildView;
using Zel::CenterCity::View::CenterCityView;
using Zel::CenterCity::View::DominatingGuild;
using Zel::CenterCity::View::TabBoxes;
using Zel::CenterCity::View::TabChangeView;

// With a base hold of 100 and extensions of 50 (T1 100, T2 150, T3 200): the screen offers an extension only
// at exactly T1 or T2, and the button asks for the second only at exactly T2.
TEST(CenterCityDetailView, AnExtensionIsOfferedOnlyAtTheBaseHoldOrAfterOneExtension) {
    struct Case {
        uint32_t total, hold, add;
        std::optional<uint32_t> offered, requested;
    };
    const std::optional<uint32_t> none;
    // The two rules differ between the steps. A total of 120 lies past 100 but short of 150, so
    // nothing is offered, yet the button still asks for extension 1. From 200 on, both rules give
    // nothing. The cases at exactly 100, 150 and 200 pin the borders, and an off-by-one comparison
    // in either rule shows up there.
    for (const Case& c : {Case{90, 100, 50, none, 1}, Case{100, 100, 50, 1, 1}, Case{120, 100, 50, none, 1},
                          Case{150, 100, 50, 2, 2}, Case{170, 100, 50, none, 1},
                          Case{200, 100, 50, none, none}, Case{260, 100, 50, none, none}}) {
        EXPECT_EQ(CenterCityDetailView::OfferedExtension(c.total, c.hold, c.add), c.offered) << c.total;
        EXPECT_EQ(CenterCityDetailView::RequestedExtension(c.total, c.hold, c.add), c.requested) << c.total;
    }
}

// SetInfo takes the caller's first box number by reference, moves it, and returns the new value.
// The calls therefore build on each other: each one starts from the window that the call before it
// left in the variable, and changing their order changes the expected numbers.
TEST(TabBoxes, TheBoxesShiftByFiveAndASmallLastTabStillStartsAtOne) {
    uint32_t first = 0;
    EXPECT_EQ(TabBoxes::SetInfo(first, 1, 12), 1u);
    // Boxes 1 to 5 become 6 to 10, which still fits below tab 12, so nothing is clamped.
    EXPECT_EQ(TabBoxes::SetInfo(first, first + 5, 12), 6u);
    // 6 + 5 = 11 would show 11 to 15, past tab 12. The first box is held at 12 - 5 + 1 = 8, so the
    // boxes show 8 to 12 and none stays empty.
    EXPECT_EQ(TabBoxes::SetInfo(first, first + 5, 12), 8u) << "the last five";
    EXPECT_EQ(first, 8u);
    // The subtraction is done in 64 bits with a sign because the window can start below 5. Here it
    // gives 8 - 5 = 3, but the same step from 3 gives -2, which in uint32_t would wrap to a huge
    // number and land on the last tabs instead of the first.
    EXPECT_EQ(TabBoxes::SetInfo(first, int64_t{first} - 5, 12), 3u);
    EXPECT_EQ(TabBoxes::SetInfo(first, 7, 12), 3u) << "7 already shows in 3 to 7";
    // 3 - 5 = -2 is below the first tab, so the window is held at 1.
    EXPECT_EQ(TabBoxes::SetInfo(first, int64_t{first} - 5, 12), 1u);
    // With 3 tabs the upper clamp alone would give 3 - 5 + 1 = -1, so the lower bound of 1 has to
    // win over it. Tab 3 already shows in the window that starts at 1.
    uint32_t few = 0;
    EXPECT_EQ(TabBoxes::SetInfo(few, 1, 3), 1u);
    EXPECT_EQ(TabBoxes::SetInfo(few, 3, 3), 1u);
    // Even with no tabs at all the result is 1 and not 0, so a caller gets a valid first box
    // number in this case too.
    uint32_t none = 0;
    EXPECT_EQ(TabBoxes::SetInfo(none, 5, 0), 1u);
}

TEST(DominatingGuild, MoreThanThreeCitiesOfOneGuildDominateThePage) {
    CrossServerWorld w;
    // The constructor gets the same 101 for each city, so the cities differ just in their holder:
    // its id, its server and its guild. Those are the values the domination count is meant to look
    // at.
    auto city = [](uint32_t id, uint32_t server, uint32_t guild) {
        auto m = CrossServerWorld::Master(id, server, guild);
        return std::make_shared<Zel::CenterCity::Model::CenterCityInfo>(101, &m);
    };
    // Guild ids repeat across servers, so guild 4 of server 1 and guild 4 of server 2 are two
    // different guilds. Counting by guild id alone would find four here and wrongly name a
    // dominating guild. The last two cities carry guild 0, which stands for no guild.
    std::vector<Zel::CenterCity::Model::CityPtr> page = {city(1, 1, 4), city(2, 1, 4), city(3, 1, 4),
                                                         city(4, 2, 4), city(5, 0, 0), city(6, 0, 0)};
    EXPECT_EQ(DominatingGuild::Of(page).num, 0u) << "three of server 1 and one of server 2";
    // Moving the fourth city's holder to server 1 gives four cities with the same server and
    // guild, the smallest count that dominates.
    page[3] = city(4, 1, 4);
    const DominatingGuild d = DominatingGuild::Of(page);
    EXPECT_EQ(d.num, 4u);
    EXPECT_EQ(d.name, "g4");
    // Four cities share server 0 and guild 0, which would pass the count of four if guild 0 were
    // treated like a real guild.
    page = {city(1, 0, 0), city(2, 0, 0), city(3, 0, 0), city(4, 0, 0)};
    EXPECT_EQ(DominatingGuild::Of(page).num, 0u) << "guildless holders never dominate";
}

// Opens the detail screen on one city and runs a step so that it can settle. The result is null
// when the screen did not open, so callers assert on it before use. The city has to be in the
// model's dictionary, since at() throws for an unknown id.
CenterCityDetailView* Detail(CrossServerWorld& w, uint32_t city) {
    auto* view = w.ui->Open<CenterCityDetailView>(CenterCityDetailView::m_strPrefabPath);
    if (view)
        view->SetInfo(w.cities->CityInfoDic().at(city), 0);
    w.Step();
    return view;
}

// One screen is walked through three cities by calling SetInfo again, so it also checks that the
// hold button follows the city now shown and keeps nothing of the one before. The message counts
// add up over the whole walk.
TEST(CenterCityDetailView, AnEmptyCityIsTakenAndAHeldOneAttackedWithinTheLevelLimits) {
    CrossServerWorld w;
    w.Settings().HoldTime = 3600;
    w.Settings().HoldTimeAdd = 1800;
    w.Settings().serverCityCostDivisor = 150;
    // 10 gold covers the cost of 3 shown further down, so the first clicks are not refused for
    // lack of gold.
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 10);
    auto* guilds = w.root->AddComponent<Zel::Guild::Model::GuildProxy>();
    // My guild gets id 5, the guild of the holder of city 102, which makes that holder a guild
    // mate when the attack is tried.
    auto mine = std::make_shared<Zel::Guild::Model::GuildInfo>();
    mine->id = 5;
    guilds->SetMyGuildInfo(mine);
    // The list names just city 102. Cities 101 and 201 are still found in the dictionary, without
    // a holder, which is why 101 can serve as the empty city.
    w.CityList({w.City(102, w.Master(77, 2, 5, CrossServerWorld::Noon - 1800, 3600))});
    CenterCityDetailView* view = Detail(w, 101);
    ASSERT_TRUE(view);
    // Without a holder there is nobody to show and nothing to detect, so both parts are hidden,
    // the hold group appears and the hold time reads zero.
    EXPECT_FALSE(view->Shows("core/masterObj"));
    EXPECT_FALSE(view->Shows("core/detectBtn"));
    EXPECT_TRUE(view->Shows("core/holdObj"));
    EXPECT_EQ(view->Text("core/holdObj/lbHoldCost"), "3");
    EXPECT_EQ(view->Text("core/lbHoldTime"), Zel::UI::TimeUtil::FormatTimeToHMS(0));
    EXPECT_EQ(view->Sprite("core/containerMiddleObj/chest0/pic"), "icon_baoxiang_guan1");
    view->ClickHoldBtn();
    ASSERT_EQ(w.Sent<P::Client2Lobby_HoldCity_Req>().size(), 1u);

    // The same button now has to attack, because the city shown has a holder. The second argument
    // changes from 0 to 20 and is reflected in the harvest count checked next.
    view->SetInfo(w.cities->CityInfoDic().at(102), 20);
    EXPECT_FLOAT_EQ(view->HarvestCount(), 120.f);
    EXPECT_TRUE(view->Shows("core/detectBtn"));
    view->ClickHoldBtn();
    ASSERT_EQ(w.Sent<P::Client2Lobby_AttackCity_Req>().size(), 1u);
    EXPECT_TRUE(w.cities->IsAttackSameGuildMember) << "a guild mate's city may be attacked";

    // City 201 wants level 20 to 60.
    view->SetInfo(w.cities->CityInfoDic().at(201), 0);
    view->ClickHoldBtn();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(CenterCityDetailView::WordBelowLimit) + "20");
    // 61 is one above the upper limit of 60, the first level that must be refused on that side.
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 61);
    view->ClickHoldBtn();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(CenterCityDetailView::WordAboveLimit) + "60");
    // Level 20 equals the lower limit and passes, so the limits are inclusive. The click is then
    // refused for another reason: 2 gold does not cover the cost. Had the level still been
    // refused, the last fly text would be the one about the limit.
    w.game->SetBaseRes(Zel::Game::EBaseResType::Level, 20);
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 2);
    view->ClickHoldBtn();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(CenterCityDetailView::WordLacking));
    // The count is still the one from city 101, so none of the three refused clicks sent a
    // request. A refusal has to happen before anything goes to the server.
    EXPECT_EQ(w.Sent<P::Client2Lobby_HoldCity_Req>().size(), 1u);
    guilds->SetMyGuildInfo(nullptr);
}

// With a base of 3600 and extensions of 1800 the steps are 3600, 5400 and 7200. The hold starts at
// the first step, and each server answer moves it to the next one while the screen stays open, so
// the buttons must follow the answer without a new SetInfo.
TEST(CenterCityDetailView, MyCityOffersEachExtensionInTurnThenOnlyTheGiveUp) {
    CrossServerWorld w;
    w.Settings().HoldTime = 3600;
    w.Settings().HoldTimeAdd = 1800;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 100);
    // Straight into the model: the map, which would end this hold at once, is not open.
    w.cities->RefreshCenterCityInfo(
        w.City(101, w.Master(CrossServerWorld::Me, 1, 0, CrossServerWorld::Noon - 3600, 3600)));
    CenterCityDetailView* view = Detail(w, 101);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->Shows("core/holdedObj/extendObj"));
    EXPECT_EQ(view->Sprite("core/containerMiddleObj/chest0/pic"), "icon_baoxiang_kai1")
        << "opens exactly at its threshold";
    // The second chest needs a longer hold than the 3600 seconds that have passed, so it keeps its
    // closed picture while the first one is open.
    EXPECT_EQ(view->Sprite("core/containerMiddleObj/chest1/pic"), "icon_baoxiang_guan2");
    view->ClickExtendBtn();
    P::Lobby2Client_AddHoldTime_Ret extended;
    extended.set_ret(0);
    // 3600 + 1800 = 5400 is exactly the second step, so the extend group stays and the next click
    // asks for extension 2.
    extended.set_total_time(5400);
    w.Deliver(P::LOBBY2CLIENT_ADD_HOLD_TIME_RET, extended);
    EXPECT_TRUE(view->Shows("core/holdedObj/extendObj"));
    view->ClickExtendBtn();
    // 5400 + 1800 = 7200 is the last step. Nothing more is offered and the extend group hides.
    extended.set_total_time(7200);
    w.Deliver(P::LOBBY2CLIENT_ADD_HOLD_TIME_RET, extended);
    EXPECT_FALSE(view->Shows("core/holdedObj/extendObj"));
    // The method is called although its group is hidden. At 7200 there is no extension to request,
    // so this third click must send nothing, and the count below stays at two.
    view->ClickExtendBtn();
    auto asks = w.Sent<P::Client2Lobby_AddHoldTime_Req>();
    // The size is asserted and not just expected, because the lines below index into the list.
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_EQ(asks[0]->add_times(), 1u);
    EXPECT_EQ(asks[1]->add_times(), 2u);
    // With the extend group gone the give-up button stands alone and moves to the middle, x = 0.
    EXPECT_FLOAT_EQ(view->gameObject()->Find("core/holdedObj/giveUpBtn")->localPosition().x, 0.f);
    view->ClickGiveUpHoldBtn();
    EXPECT_EQ(w.Sent<P::Client2Lobby_DropCity_Req>().size(), 1u);
}

// A hold of a length between the steps (here between the base hold and one extension) is offered no
// extension: the extend group hides and the give-up button moves to the middle.
TEST(CenterCityDetailView, AHoldBetweenTheStepsOffersNoExtension) {
    // The hold lasts 4000 seconds, between 3600 and 5400, and began 600 seconds ago, so it is
    // still running. A screen that offered extensions for any hold below the last step would fail
    // here.
    CrossServerWorld w;
    w.Settings().HoldTime = 3600;
    w.Settings().HoldTimeAdd = 1800;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 100);
    w.cities->RefreshCenterCityInfo(
        w.City(101, w.Master(CrossServerWorld::Me, 1, 0, CrossServerWorld::Noon - 600, 4000)));
    CenterCityDetailView* view = Detail(w, 101);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->Shows("core/holdedObj"));
    EXPECT_FALSE(view->Shows("core/holdedObj/extendObj"));
    EXPECT_FLOAT_EQ(view->gameObject()->Find("core/holdedObj/giveUpBtn")->localPosition().x, 0.f);
    // The click goes straight to the method, past the hidden button, and shows that hiding follows
    // one rule and the request another: nothing is offered at 4000, yet the request rule answers
    // with extension 1.
    view->ClickExtendBtn();
    auto asks = w.Sent<P::Client2Lobby_AddHoldTime_Req>();
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0]->add_times(), 1u) << "the button's rule asks for the first extension";
}

// A granted hold or give-up closes the detail screen through its closing animation, not at once.
TEST(CenterCityDetailView, AGrantedHoldOrGiveUpClosesTheScreenThroughItsAnimation) {
    for (bool hold : {true, false}) {
        // A fresh world for each turn keeps the first answer and the closed screen out of the
        // second run.
        CrossServerWorld w;
        w.CityList({w.City(102, w.Master(77, 2, 5, CrossServerWorld::Noon - 1800, 3600))});
        // No request is sent in either run. The server's answer with result 0 is enough to close
        // the screen, whichever city it shows.
        ASSERT_TRUE(Detail(w, 101)) << hold;
        if (hold) {
            P::Lobby2Client_HoldCity_Ret granted;
            granted.set_ret(0);
            w.Deliver(P::LOBBY2CLIENT_HOLD_CITY_RET, granted);
        } else {
            P::Lobby2Client_DropCity_Ret granted;
            granted.set_ret(0);
            w.Deliver(P::LOBBY2CLIENT_DROP_CITY_RET, granted);
        }
        // Delivering the answer starts the closing but does not finish it. The screen has to stay
        // open until time has passed, which the next line provides.
        EXPECT_TRUE(w.ui->IsOpen(CenterCityDetailView::m_strPrefabPath)) << hold << ": still shrinking";
        w.Step(0.1, 5);
        EXPECT_FALSE(w.ui->IsOpen(CenterCityDetailView::m_strPrefabPath)) << hold;
    }
}

// A held city's screen: the fixed words, the yield and cost icons, the attacks left today (following bought
// times), the chest tip while a chest is held down, the detect panel's words, and the closing animation.
TEST(CenterCityDetailView, AHeldCityShowsTheAttacksLeftTheChestTipsAndTheDetectPanel) {
    CrossServerWorld w;
    w.Settings().HoldTime = 3600;
    w.Settings().HoldTimeAdd = 1800;
    w.Settings().Dailyattackcitytimes = 5;
    w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, 100);
    // Two of today's five attacks are used up, which leaves three before any are bought.
    w.game->SetRefreshCount(Zel::Game::ERefershType::AttackCity, 2);
    w.CityList({w.City(101, w.Master(77, 2, 5, CrossServerWorld::Noon - 1800, 3600))});
    CenterCityDetailView* view = Detail(w, 101);
    ASSERT_TRUE(view);
    // The table pairs a label's path with its word id. It includes the give-up and extend labels
    // although the city belongs to someone else, so these words must be set whoever holds the
    // city.
    const std::pair<const char*, uint32_t> words[] = {
        {"core/masterObj/lbHolder", 19380014},
        {"core/harvest/lbHarvest", 19380015},
        {"core/reward/lbReward", 19380016},
        {"core/reward/lbRewardTitle", 19380017},
        {"core/lbHoldTimeTitle", 19380018},
        {"core/holdObj/btn/lbHold", 19380019},
        {"core/holdedObj/giveUpBtn/lbGiveUpHold", 19380021},
        {"core/holdedObj/extendObj/lbCost", 10140040},
    };
    for (const auto& [part, word] : words) EXPECT_EQ(view->Text(part), w.Word(word)) << part;
    // The triples are resource type, resource id and amount. The cost icon is looked up from 3 of
    // resource 103, and the harvest and reward icons both come from resource 155, so those two
    // must match.
    const Zel::Game::GameResData yield(Zel::Game::EGameResType::RES, 155, 10);
    const Zel::Game::GameResData gold(Zel::Game::EGameResType::RES, 103, 3);
    EXPECT_EQ(view->Sprite("core/harvest/spHarvest"), Zel::UI::GameResUtil::GetGameResIcon(yield));
    EXPECT_EQ(view->Sprite("core/reward/spReward"), Zel::UI::GameResUtil::GetGameResIcon(yield));
    EXPECT_EQ(view->Sprite("core/holdObj/spHoldCost"), Zel::UI::GameResUtil::GetGameResIcon(gold));

    // 0 bought + 5 a day - 2 used.
    ASSERT_TRUE(view->Shows("core/lbRemainDetectTimes"));
    EXPECT_EQ(view->Text("core/lbRemainDetectTimes"),
              w.Word(CenterCityDetailView::WordAttacksLeft) +
                  Language::GetLanguageById(CenterCityDetailView::WordAttacksOfDay, 3, 5u));
    // The chests belong to a hold of one's own or to an empty city. For a city held by someone
    // else their container is hidden.
    EXPECT_FALSE(view->Shows("core/containerMiddleObj"));
    // The answer to a purchase reports 2 bought attacks. The screen has to update its label from
    // this message alone, since SetInfo is not called again.
    P::LOBBY2CLIENT_BuyPriceTimes_Ret bought;
    bought.set_ret(0);
    bought.set_type(static_cast<P::eRefershType>(Zel::Game::ERefershType::AttackCity));
    bought.set_value(2);
    w.Deliver(P::LOBBY2CLIENT_BUYPRICETIMES_RET, bought);
    // 2 bought + 5 a day - 2 used = 5. Just the first number changes: the second stays at the
    // daily 5, so buying raises what is left and not the limit shown.
    EXPECT_EQ(view->Text("core/lbRemainDetectTimes"),
              w.Word(CenterCityDetailView::WordAttacksLeft) +
                  Language::GetLanguageById(CenterCityDetailView::WordAttacksOfDay, 5, 5u));

    // Chest 1 (20 gold) while pressed.
    view->ClickPress(1);
    ASSERT_TRUE(view->Shows("core/containerMiddleObj/BoxTips"));
    EXPECT_EQ(view->Text("core/containerMiddleObj/BoxTips/boxGetLabel"), "20");
    EXPECT_EQ(
        view->Sprite("core/containerMiddleObj/BoxTips/boxSprite"),
        Zel::UI::GameResUtil::GetGameResIcon(Zel::Game::GameResData(Zel::Game::EGameResType::RES, 103, 20)));
    EXPECT_FLOAT_EQ(view->gameObject()->Find("core/containerMiddleObj/BoxTips")->localPosition().x, 330.f);
    view->ClickRelease();
    EXPECT_FALSE(view->Shows("core/containerMiddleObj/BoxTips"));
    // An index without a chest must be turned away before it is used for a lookup, and the tip has
    // to stay hidden instead of showing the last chest's content again.
    view->ClickPress(7);  // no such chest
    EXPECT_FALSE(view->Shows("core/containerMiddleObj/BoxTips"));

    P::CenterCity detected = w.City(101, w.Master(77, 2, 5, CrossServerWorld::Noon - 1800, 3600));
    // The model's event is raised directly, without a request or an answer, so this covers just
    // the screen's side: the panel opens for the city passed to it and fills in its words and
    // icons.
    w.cities->ShowDetectCityHandler.Invoke(detected);
    ASSERT_TRUE(view->Shows("core/DetectInfoObj"));
    EXPECT_EQ(view->Text("core/DetectInfoObj/lbDetectTitle"), w.Word(19380039));
    EXPECT_EQ(view->Text("core/DetectInfoObj/lbDetectNowRewardTitle"), w.Word(19380041));
    EXPECT_EQ(view->Text("core/DetectInfoObj/lbDetectCanGetTitle"), w.Word(19380042));
    EXPECT_EQ(view->Text("core/DetectInfoObj/btnOk/lbDetectOkBtn"), w.Word(10010001));
    EXPECT_EQ(view->Sprite("core/DetectInfoObj/spDetectReward2"),
              view->Sprite("core/DetectInfoObj/spDetectReward"));
    EXPECT_EQ(view->Sprite("core/DetectInfoObj/spDetectReward"), Zel::UI::GameResUtil::GetGameResIcon(yield));
    // This closes the panel and leaves the screen beneath it open, as the close that follows
    // shows.
    view->ClickCloseDetectView();
    EXPECT_FALSE(view->Shows("core/DetectInfoObj"));

    view->ClickClose();
    EXPECT_TRUE(w.ui->IsOpen(CenterCityDetailView::m_strPrefabPath)) << "the closing animation runs first";
    w.Step(0.1, 4);
    EXPECT_FALSE(w.ui->IsOpen(CenterCityDetailView::m_strPrefabPath));
}

// My hold began 50 seconds ago and lasts 60, so 10 are left. Moving the server clock on by 20 puts
// it past the end, and the next step of the open map must notice this by itself.
TEST(CenterCityView, MyHoldRunningOutEmptiesMyCityWithoutAServerMessage) {
    CrossServerWorld w;
    w.CityList({w.City(201, w.Master(CrossServerWorld::Me, 1, 0, CrossServerWorld::Noon - 50, 60))});
    auto* map = w.ui->Open<CenterCityView>(CenterCityView::m_strPrefabPath);
    ASSERT_TRUE(map);
    w.Step();
    EXPECT_EQ(map->CurrentTab(), 2u) << "the page of my city first";
    EXPECT_EQ(map->StateText(), Zel::UI::TimeUtil::FormatTimeToHMS(10));
    // Slots are asked for by position on the page, counted from 1: city 201 is position 1 of tab
    // 2.
    ASSERT_TRUE(map->Slot(1));
    EXPECT_EQ(map->Slot(1)->City()->CityId(), 201u);
    w.game->SetServerTime(CrossServerWorld::Noon + 20);
    w.Step();
    EXPECT_FALSE(w.cities->MyCity());
    EXPECT_EQ(map->StateText(), w.Word(19380002));
    // Nothing was sent either, so the map ends the hold from its own clock without asking the
    // server.
    EXPECT_TRUE(w.sent.empty());
    // The first click goes from tab 2 to tab 1. The second one has no tab to go to and must leave
    // the map on 1 instead of counting down to 0.
    map->ClickPageLeft();
    EXPECT_EQ(map->CurrentTab(), 1u);
    map->ClickPageLeft();
    EXPECT_EQ(map->CurrentTab(), 1u);
}

// A missing object or label gives a marker text instead of a crash, so a wrong path fails as a
// readable mismatch. The marker also keeps a missing label apart from one whose text is empty.
std::string LabelText(Engine::SceneObject* o) {
    auto* label = o ? o->GetComponent<Engine::UILabel>() : nullptr;
    return label ? label->text() : "<no label>";
}

// Tabs of six cities each (city id = tab x 100 + position; the stars follow the position).
std::string Tabs(int count) {
    // Tab 2, position 3 gives the row "203,city_a,3,3,2,1:103:3,0,1:155:10,1:1;1:99". Stars equal
    // the position, so a city's id alone tells its tab and its stars, and later expectations such
    // as 706 on tab 7 with six stars rest on that.
    std::string csv = "id,photo,Stars,Position,Tab,cost,ExtraReward,Reward,Limit\n";
    for (int tab = 1; tab <= count; ++tab)
        for (int pos = 1; pos <= 6; ++pos)
            csv += std::to_string(tab * 100 + pos) + ",city_a," + std::to_string(pos) + "," +
                   std::to_string(pos) + "," + std::to_string(tab) + ",1:103:3,0,1:155:10,1:1;1:99\n";
    return csv;
}

// The base world is set up first, then its city table is replaced by the generated one. The config
// caches are cleared after the swap, because a table that was already parsed would otherwise still
// be served. Cities therefore have to be listed after construction, not before.
struct MapWorld : CrossServerWorld {
    explicit MapWorld(int tabs = 10) {
        memory->Put("config/servercitywar", Tabs(tabs));
        Zel::Game::ConfigCacheRegistry::ClearAll();
    }
    // Opens the map and runs one step. The pointer can be null, which the callers assert on.
    CenterCityView* Open() {
        auto* map = ui->Open<CenterCityView>(CenterCityView::m_strPrefabPath);
        Step();
        return map;
    }
    // The part must exist and carry a sprite, since neither lookup is checked here.
    Engine::Color Colour(CenterCityView* map, const char* part) const {
        return map->gameObject()->Find(part)->GetComponent<Engine::UISprite>()->color();
    }
};

// The pages take the scroll view's size at its panel's first layout, which the opening raises; a later
// layout keeps the pages and their size.
TEST(CenterCityMap, PagesAreBuiltAtTheScrollViewsFirstLayoutOnly) {
    MapWorld w;
    w.CityList({});
    // The screen is opened directly and not through Open(), which would already run a step. This
    // way the pages are seen as the opening alone left them.
    auto* map = w.ui->Open<CenterCityView>(CenterCityView::m_strPrefabPath);
    ASSERT_TRUE(map);
    auto* panel = map->gameObject()->Find("core/sv")->GetComponent<Engine::UIPanel>();
    auto* grid = map->gameObject()->Find("core/sv/gd")->GetComponent<Engine::UIGrid>();
    ASSERT_TRUE(panel && grid);
    const Engine::Vector4 clip = panel->baseClipRegion();
    // With no city of mine the map starts on tab 1. The window is the tab before, the current one
    // and two after it, and as there is no tab 0 it begins at 1.
    EXPECT_EQ(map->PageTabs(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(grid->cellWidth, clip.z);
    EXPECT_EQ(grid->cellHeight, clip.w);
    // The clip region loses 200 in width and 100 in height, and the step lays the panel out again.
    // If the pages were rebuilt on each layout, the cell width would now be 200 smaller.
    panel->baseClipRegion({clip.x, clip.y, clip.z - 200, clip.w - 100});
    w.Step();
    EXPECT_EQ(grid->cellWidth, clip.z) << "a later layout does not resize the pages";
    EXPECT_EQ(map->PageTabs(), (std::vector<uint32_t>{1, 2, 3}));
}

// The map closes through its close animation and lets the main screen's guide checks run again.
TEST(CenterCityMap, ClosesThroughItsAnimationAndFreesTheGuideChecks) {
    MapWorld w;
    CenterCityView* map = w.Open();
    ASSERT_TRUE(map);
    // Both flags are set by hand after the map is open, so finding them false at the end can be
    // put down to the closing and not to their starting values.
    w.controller->ShouldBlockMainUIGuideChecking = true;
    w.controller->IsGuidingToBattle = true;
    map->ClickClose();
    w.Step(0.05);
    EXPECT_TRUE(w.ui->Get(CenterCityView::m_strPrefabPath)) << "still shrinking";
    w.Step(0.1, 5);
    EXPECT_FALSE(w.ui->Get(CenterCityView::m_strPrefabPath));
    EXPECT_FALSE(w.controller->ShouldBlockMainUIGuideChecking);
    EXPECT_FALSE(w.controller->IsGuidingToBattle);
}

// The map's city pictures are materials named by the global list and loaded through the language folders,
// which report one this edition lacks.
TEST(CenterCityMap, TheCityPicturesAreLanguageMaterialsOfTheGlobalList) {
    MapWorld w;
    // The list has to be in place before the map opens, because the pictures are assigned during
    // the opening. "city_a" becomes the material "texture/city_a_m". A material exists for the
    // first name and none for the second.
    auto settings = std::make_unique<Zel::Game::GameData>();
    settings->serverCityTexs = {"city_a", "city_b"};
    Zel::Game::GameData::SetGameData(std::move(settings));
    w.memory->Put("i18n_default/texture/city_a_m", "material", ".mat");
    // The capture starts before the opening, as the report about the missing material is written
    // while the pictures load.
    ZelTest::LogCapture logs;
    CenterCityView* map = w.Open();
    ASSERT_TRUE(map);
    const auto material = [&](const char* part) {
        return map->gameObject()->Find(part)->GetComponent<Engine::UITexture>()->material();
    };
    EXPECT_EQ(material("core/spCityTexList/tex0"), "texture/city_a_m");
    // The missing material keeps its name on the texture, so the name alone does not tell whether
    // loading worked. The log checks below do.
    EXPECT_EQ(material("core/spCityTexList/tex1"), "texture/city_b_m");
    EXPECT_FALSE(logs.Contains("no material texture/city_a_m"));
    EXPECT_TRUE(logs.Contains("no material texture/city_b_m"));
}

// The battle result reopens the map inside the battle scene: closing it leads home, unless it was closed by a
// battle being entered.
TEST(CenterCityMap, ClosingTheMapLoadsHomeUnlessABattleIsEntered) {
    using Zel::Game::GameController;
    struct Case {
        const char* what;
        bool nextBattle, home;
    };
    for (const Case& c :
         {Case{"closed by the player", false, true}, Case{"closed by the next battle", true, false}}) {
        MapWorld w;
        // Both scenes need to be registered by name before they can be loaded. The battle scene is
        // then made active, as closing the map matters for going home just from there.
        Engine::SceneManager::Register(1, GameController::HOME_SCENE, [] {});
        Engine::SceneManager::Register(41, "center_city_test_battle_scene", [] {});
        ASSERT_TRUE(Engine::SceneManager::LoadScene("center_city_test_battle_scene"));
        w.Step();
        int homes = 0;
        // Counts how often home is entered, so that a second entry would be caught as well as a
        // missing one.
        w.gc->enterHomeHandler.Add(&homes, [&homes] { ++homes; });
        CenterCityView* map = w.Open();
        ASSERT_TRUE(map) << c.what;
        auto battle = std::make_shared<PendingBattle>();
        // In this case nobody clicks close. The map has to close by itself when the battle set-up
        // arrives, and the controller waiting to enter the battle is what must keep it from
        // loading home.
        if (c.nextBattle) {
            GameController::SetBattleEntry(battle);
            // The set-up's contents belong to the battle; here it only has to exist.
            auto holder = std::make_shared<int>(0);
            // The aliasing constructor shares ownership with the int and presents its address as
            // the battle type. The pointer is non-null and stays alive, but there is no battle
            // object behind it, so code reached from here may hold or compare it and must not read
            // its fields.
            w.gc->BattleStartInfo(std::shared_ptr<Zel::Battle::Model::BattleStartInfo>(
                holder, reinterpret_cast<Zel::Battle::Model::BattleStartInfo*>(holder.get())));
            ASSERT_TRUE(w.gc->WaitingEnterBattle()) << c.what;
        } else {
            map->ClickClose();
        }
        w.Step(0.1, 10);
        EXPECT_FALSE(w.ui->Get(CenterCityView::m_strPrefabPath)) << c.what;
        EXPECT_EQ(homes, c.home ? 1 : 0) << c.what;
        EXPECT_EQ(Engine::SceneManager::activeSceneName() == GameController::HOME_SCENE, c.home) << c.what;
        // The entry is set through a static call and would outlive this world, so it is cleared
        // before the next case or another test can meet it.
        GameController::SetBattleEntry(nullptr);
    }
}

TEST(CenterCityMap, MyCitysTabOpensFirstWithItsNeighboursAndTheTabBefore) {
    MapWorld w;
    w.CityList({w.City(702, w.Master(CrossServerWorld::Me, 1, 0, CrossServerWorld::Noon - 50, 600))});
    CenterCityView* map = w.Open();
    ASSERT_TRUE(map);
    // City 702 lies on tab 7, which gives one tab before it and two after it: 6, 7, 8 and 9.
    EXPECT_EQ(map->PageTabs(), (std::vector<uint32_t>{6, 7, 8, 9}));
    EXPECT_EQ(map->CurrentTab(), 7u);
    ASSERT_TRUE(map->Slot(2));
    EXPECT_EQ(map->Slot(2)->City()->CityId(), 702u);
    // Only the current page is filled; its neighbours wait until they are current.
    EXPECT_FALSE(map->Page(1)->ShouldRefreshWhenVisible());
    // Page takes an index into the window and not a tab number: 0 is tab 6, 1 is tab 7 and 2 is
    // tab 8. A page that still waits reports that it wants a refresh once it becomes visible.
    EXPECT_TRUE(map->Page(0)->ShouldRefreshWhenVisible());
    EXPECT_TRUE(map->Page(2)->ShouldRefreshWhenVisible());
}

TEST(CenterCityMap, PagingKeepsAtMostSixPagesAndStopsAtTheEnds) {
    MapWorld w;
    w.CityList({});
    CenterCityView* map = w.Open();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->CurrentTab(), 1u);
    EXPECT_EQ(map->PageTabs(), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(w.Colour(map, "core/spLeftBtn"), Zel::UI::UIUtil::BTN_DISABLE_COLOR);
    map->ClickPageLeft();  // ignored on the first tab
    EXPECT_EQ(map->CurrentTab(), 1u);
    // Nine clicks lead from tab 1 to tab 10. The steps after each click let the page movement
    // finish before the next one. New pages are added on the way, so old ones have to be dropped
    // to stay within six.
    for (uint32_t tab = 2; tab <= 10; ++tab) {
        map->ClickPageRight();
        w.Step(0.5, 10);
        EXPECT_EQ(map->CurrentTab(), tab);
        EXPECT_LE(map->PageTabs().size(), 6u) << tab;
        const std::vector<uint32_t> tabs = map->PageTabs();
        // The tabs must rise by exactly one, so dropping pages at one end and adding them at the
        // other may leave neither a gap nor a duplicate.
        for (size_t i = 1; i < tabs.size(); ++i) EXPECT_EQ(tabs[i], tabs[i - 1] + 1) << tab;
        EXPECT_LE(tabs.back(), 10u) << "no page beyond the last tab";
    }
    EXPECT_EQ(w.Colour(map, "core/spRightBtn"), Zel::UI::UIUtil::BTN_DISABLE_COLOR);
    map->ClickPageRight();  // ignored on the last tab
    EXPECT_EQ(map->CurrentTab(), 10u);
    map->ClickPageLeft();
    w.Step(0.5, 10);
    EXPECT_EQ(map->CurrentTab(), 9u);
    // Dropped pages shift the window, so the current page is found through CurrentIndex and not by
    // a fixed number. Having become current, tab 9 must have been filled and no longer wait for a
    // refresh.
    EXPECT_FALSE(map->Page(static_cast<size_t>(map->CurrentIndex()))->ShouldRefreshWhenVisible());
}

TEST(CenterCityMap, TheStarSearchOpensTheFirstTabWithAnEmptyCityOfThatStar) {
    MapWorld w;
    // Tab 1's five-star city is held: the first empty five-star city is on tab 2.
    w.CityList({w.City(105, w.Master(4001, 2, 0))});
    CenterCityView* map = w.Open();
    ASSERT_TRUE(map);
    map->ClickSearchCityBox(5);
    // The expected tab comes from the model's own search, so the map and the model have to agree.
    // The search box must also close once a star is chosen.
    EXPECT_EQ(map->CurrentTab(), w.cities->GetNullCenterCityByStarLV(5));
    EXPECT_FALSE(map->gameObject()->Find("core/searchCityBoxView")->activeSelf());
}

// A guild holding four cities of a tab dominates it: its slots carry the mark and the summary names it. A
// change to a city of another tab leaves the page as it was; a change to one of its own is shown.
TEST(CenterCityMap, APageNamesItsDominatingGuildAndFollowsItsOwnCitiesOnly) {
    {
        MapWorld w;
        // Three cities of guild 7 and one of guild 8: four are held, but no guild has four. This
        // covers the page without a dominating guild, where the label for that state shows and the
        // slots carry no mark.
        w.CityList({w.City(101, w.Master(4001, 2, 7)), w.City(102, w.Master(4002, 2, 7)),
                    w.City(103, w.Master(4003, 2, 7)), w.City(104, w.Master(4004, 2, 8))});
        CenterCityView* map = w.Open();
        ASSERT_TRUE(map && map->Page(0));
        EXPECT_EQ(map->Page(0)->GuildNum(), 0u) << "three cities do not dominate";
        EXPECT_EQ(LabelText(w.In(CenterCityView::m_strPrefabPath, "core/sv/gd/page1/lbNullGuildAddition")),
                  w.Word(19380034));
        EXPECT_FALSE(map->Page(0)->Slot(1)->gameObject()->Find("arrowObj")->activeSelf());
    }
    MapWorld w;
    // Now guild 7 holds all four, and city 201 on tab 2 belongs to guild 9, ready to change hands
    // later.
    w.CityList({w.City(101, w.Master(4001, 2, 7)), w.City(102, w.Master(4002, 2, 7)),
                w.City(103, w.Master(4003, 2, 7)), w.City(104, w.Master(4004, 2, 7)),
                w.City(201, w.Master(4005, 2, 9))});
    CenterCityView* map = w.Open();
    ASSERT_TRUE(map);
    CenterCityBGTemplate* page = map->Page(0);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GuildNum(), 4u);
    for (uint32_t pos = 1; pos <= 4; ++pos)
        EXPECT_TRUE(page->Slot(pos)->gameObject()->Find("arrowObj")->activeSelf()) << pos;
    // Slot 5 is empty, so the mark belongs to the dominating guild's own cities and not to the
    // whole page.
    EXPECT_FALSE(page->Slot(5)->gameObject()->Find("arrowObj")->activeSelf());
    EXPECT_EQ(LabelText(w.In(CenterCityView::m_strPrefabPath, "core/sv/gd/page1/TipsObj/label3")), "g7");
    EXPECT_EQ(LabelText(w.In(CenterCityView::m_strPrefabPath, "core/sv/gd/page1/TipsObj/label4")),
              "4" + w.Word(19380006));

    // Changes the holder's guild in the model in place and then raises the event by hand. Without
    // the event the page would not learn of the change.
    auto change = [&](uint32_t city, uint32_t guild) {
        const auto& c = w.cities->CityInfoDic().at(city);
        c->MutableMaster()->set_guildid(guild);
        w.cities->RefreshCenterCityViewHandler.Invoke(c);
    };
    // City 201 joins guild 7, which now holds five cities in all. The page must still say 4,
    // because it counts the cities of its own tab.
    change(201, 7);  // another tab's city
    EXPECT_EQ(page->GuildNum(), 4u);
    // Giving city 104 to guild 8 leaves three cities for guild 7, one short of dominating, so the
    // count drops to 0 and the marks and the summary have to disappear.
    change(104, 8);  // one of the page's own
    EXPECT_EQ(page->GuildNum(), 0u);
    EXPECT_FALSE(page->Slot(1)->gameObject()->Find("arrowObj")->activeSelf());
    EXPECT_FALSE(w.In(CenterCityView::m_strPrefabPath, "core/sv/gd/page1/TipsObj")->activeSelf());
}

// Reads the five boxes, box0 to box4, from left to right. A box that is missing shows up as the
// marker text of LabelText.
std::vector<std::string> BoxNumbers(CenterCityView* map) {
    std::vector<std::string> out;
    for (int k = 0; k < 5; ++k)
        out.push_back(
            LabelText(map->gameObject()->Find("core/tabChangeView/box" + std::to_string(k) + "/label")));
    return out;
}

TEST(CenterCityTabPicker, BoxesShiftByFiveAndJumpsRebuildTheMapOnTheirTab) {
    MapWorld w(12);
    w.CityList({});
    CenterCityView* map = w.Open();
    ASSERT_TRUE(map);
    auto* picker = map->gameObject()->Find("core/tabChangeView")->GetComponent<TabChangeView>();
    ASSERT_TRUE(picker);
    using Boxes = std::vector<std::string>;
    EXPECT_EQ(BoxNumbers(map), (Boxes{"1", "2", "3", "4", "5"}));
    picker->RightBtn();
    EXPECT_EQ(BoxNumbers(map), (Boxes{"6", "7", "8", "9", "10"}));
    // 6 + 5 = 11 would run past tab 12, so the boxes stop at 8 to 12, as in TabBoxes::SetInfo.
    picker->RightBtn();
    EXPECT_EQ(BoxNumbers(map), (Boxes{"8", "9", "10", "11", "12"}));
    EXPECT_EQ(picker->curFirstIndex, 8u);
    EXPECT_EQ(map->CurrentTab(), 1u) << "the arrows move only the boxes";
    // 8 - 5 = 3: going back from the clamped window does not return to 6 but shifts by the full
    // five again.
    picker->LeftBtn();
    EXPECT_EQ(BoxNumbers(map), (Boxes{"3", "4", "5", "6", "7"}));
    // A typed tab: bad numbers are refused with a word, text that is no number is ignored, a good one jumps
    // without moving boxes that already show it.
    auto* input = map->gameObject()->Find("core/tabChangeView/inputTabID")->GetComponent<Engine::UIInput>();
    // 0 and -3 lie below the first tab and 13 is one past the last of the twelve. Each gives one
    // fly text, three in all, and -3 has to be read as a signed number to be refused as too small.
    for (const char* typed : {"0", "-3", "13"}) {
        input->value(typed);
        picker->ClickChangTabBtn();
    }
    EXPECT_EQ(w.FlyTexts(), (std::vector<std::string>(3, w.Word(TabChangeView::WordNoSuchTab))));
    input->value("seven");
    picker->ClickChangTabBtn();
    // The count is still three and the map is still on tab 1, so "seven" caused neither a word nor
    // a jump.
    EXPECT_EQ(w.FlyTexts().size(), 3u);
    EXPECT_EQ(map->CurrentTab(), 1u);
    input->value("7");
    picker->ClickChangTabBtn();
    EXPECT_EQ(map->CurrentTab(), 7u);
    EXPECT_EQ(BoxNumbers(map), (Boxes{"3", "4", "5", "6", "7"}));
    // The boxes start at 3, so box4 stands for tab 3 + 4 = 7, the tab the map has just jumped to.
    EXPECT_TRUE(map->gameObject()->Find("core/tabChangeView/box4/effect")->activeSelf()) << "the map's tab";
    EXPECT_FALSE(map->gameObject()->Find("core/tabChangeView/box0/effect")->activeSelf());
    // The last tab is outside 3 to 7, so this jump moves the boxes too, to the last five.
    picker->ClickMaxTabBtn();
    EXPECT_EQ(map->CurrentTab(), 12u);
    EXPECT_EQ(BoxNumbers(map), (Boxes{"8", "9", "10", "11", "12"}));
}

TEST(CenterCityGuildList, RowsNameTheGuildsTabsAndJumpTheMap) {
    MapWorld w;
    auto* guilds = w.root->AddComponent<Zel::Guild::Model::GuildProxy>();
    auto mine = std::make_shared<Zel::Guild::Model::GuildInfo>();
    mine->id = 23;
    guilds->SetMyGuildInfo(mine);
    CenterCityView* map = w.Open();
    ASSERT_TRUE(map);
    // Without a guild city the button only says so.
    map->gameObject()->SendMessage("ClickGuildCityBtn");
    EXPECT_EQ(w.FlyTexts(), (std::vector<std::string>{w.Word(10140028)}));
    // Both cities are held by guild 23, which is mine, and lie on tab 4, so the list should have a
    // row for that tab with a count of 2.
    w.CityList({w.City(401, w.Master(5, 1, 23)), w.City(402, w.Master(6, 1, 23))});
    map->gameObject()->SendMessage("ClickGuildCityBtn");
    w.Step();
    const std::string row = "core/m_ScrollView/m_Grid/tab4/";
    EXPECT_EQ(LabelText(w.In(CenterCityGuildView::m_strPrefabPath, row + "lbNum")), "2" + w.Word(19380006));
    EXPECT_EQ(LabelText(w.In(CenterCityGuildView::m_strPrefabPath, row + "lbTab")),
              GameBase::Language::Language::GetLanguageById(19380023, 4u));
    // The row's button works on the map behind the list: the map changes its tab at once, while
    // the list is given time to close before it is looked up again.
    w.In(CenterCityGuildView::m_strPrefabPath, row)->GetComponent<CenterCityGuildTemplate>()->ClickGotoBtn();
    EXPECT_EQ(map->CurrentTab(), 4u);
    w.Step(0.5, 10);
    EXPECT_FALSE(w.ui->Get(CenterCityGuildView::m_strPrefabPath));
}

// Enemies with a 6-star city on tab 7, a 5-star city on tab 3, and none (and no guild).
TEST(CenterCityEnemyRows, ACityGivesItsStarsAndAJumpToItsPageAndNoCityNeither) {
    MapWorld w;
    w.CityList({});
    CenterCityView* map = w.Open();
    ASSERT_TRUE(map);
    P::Lobby2Client_EnemyPlayer_Ret all;
    all.set_ret(0);
    // Adds one enemy to the answer. The attack count is 10 - id, so enemy 1 has 9, which the first
    // row is checked against. A city id of 0 means that the enemy holds no city, and an empty
    // guild is left unset in the message.
    auto enemy = [&](uint64_t id, uint32_t city, const std::string& guild) {
        P::CityEnemy* e = all.add_enemy_list();
        e->set_charid(id);
        e->set_cityid(city);
        e->set_attack_times(static_cast<uint32_t>(10 - id));
        e->set_charname("e" + std::to_string(id));
        e->set_servername("s2");
        e->set_charlv(40);
        e->set_effect(12345);
        e->set_photo(101);
        if (!guild.empty())
            e->set_guildname(guild);
    };
    enemy(1, 706, "Wolves");
    enemy(2, 305, "Wolves");
    enemy(3, 0, "");
    // The request goes out first and its answer is delivered afterwards, then a step lets the rows
    // be built before they are searched.
    w.cityController->SendMsg_GetEnemyPlayerList("");
    w.Deliver(P::LOBBY2CLIENT_ENEMY_PLAYER_RET, all);
    w.Step();
    const std::string path = CenterCityEnemyListView::PrefabPath;
    Engine::SceneObject* rows = w.In(path, "core/svItemsAll/wrapItemsAll");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->children().size(), 3u);
    // Rows are found by their place among the children, so this also relies on the list keeping
    // the order of the enemies in the answer.
    auto part = [&](size_t row, const std::string& name) { return rows->children()[row]->Find(name); };
    struct Case {
        size_t row;
        bool jump;
        std::string guild, goTo, bigStar;
        size_t stars;
    };
    // City 706 has six stars, drawn as one big star with the number 6 and no small ones. City 305
    // has five, drawn as five small stars without the big one. Without a city there are neither
    // stars nor a picture nor a jump, and words stand in for the guild name and the button's text.
    for (const Case& c : {Case{0, true, "Wolves", w.Word(139100031), "6", 0},
                          Case{1, true, "Wolves", w.Word(139100031), "", 5},
                          Case{2, false, w.Word(133900027), w.Word(19380002), "", 0}}) {
        EXPECT_EQ(part(c.row, "GotoObj")->activeSelf(), c.jump) << c.row;
        EXPECT_EQ(part(c.row, "spCityTex")->activeSelf(), c.jump) << c.row;
        EXPECT_EQ(LabelText(part(c.row, "lbGuild")), c.guild) << c.row;
        EXPECT_EQ(LabelText(part(c.row, "GotoObj/lbGoto")), c.goTo) << c.row;
        EXPECT_EQ(part(c.row, "bigStar")->activeSelf(), !c.bigStar.empty()) << c.row;
        EXPECT_EQ(LabelText(part(c.row, "bigStar/starLV")), c.bigStar) << c.row;
        EXPECT_EQ(part(c.row, "gd")->children().size(), c.stars) << c.row;
    }
    EXPECT_EQ(LabelText(part(0, "lbName")), "e1.s2");
    EXPECT_EQ(LabelText(part(0, "lbTimes")), "9");
    EXPECT_EQ(LabelText(w.In(path, "core/lbList/label3")), w.Word(19380028));
    // The jump shows the enemy's page on the map and closes the list.
    auto* second = rows->children()[1]->GetComponent<CenterCityEnemyTemplate>();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->CityID(), 305u);
    second->ClickGotoBtn();
    EXPECT_EQ(map->CurrentTab(), 3u);
    w.Step();
    EXPECT_FALSE(w.ui->Get(path));
}

}  // namespace
