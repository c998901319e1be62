// The territory's requests and replies with its screens: conquest, patrol set-up, events with their log and
// countdowns, the claim of every finished patrol, the fight button's refusal, friends and their manors.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITouch.h"
#include "hero/model/HeroData.h"
#include "modes/territory/ChoosePatrolHeroView.h"
#include "modes/territory/FriendTerritoryListView.h"
#include "modes/territory/TerritoryInfoView.h"
#include "modes/territory/TerritoryMainView.h"
#include "tests/modes/territory/TerritoryWorld.h"
#include "ui/component/CommonCoinUI.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/TimeUtil.h"

namespace {

using namespace TerritoryTest;
using Zel::Territory::View::FriendTerritoryListTemplate;
using Zel::Territory::View::FriendTerritoryListView;
using Zel::Territory::View::TerritoryInfoView;
using Zel::Territory::View::TerritoryMainView;
using Face = TerritoryInfoView::Face;

// Gives null while the view is not open. Tests use that to check that it closed, and ask again
// after reopening instead of keeping the old pointer.
TerritoryInfoView* InfoView(TerritoryWorld& w) {
    return w.ui->Get<TerritoryInfoView>(TerritoryInfoView::PrefabPath);
}

TEST(TerritoryController, TheLoginBundleAsksForTheRecord) {
    TerritoryWorld w;
    w.gc->loginBundleRequestsHandler.Invoke();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetPlayerTerritoryInfo_Req>().size(), 1u);
}

// Manors are opened by an index from 0, while messages name chapters from 1: index 0 is chapter 1.
TEST(TerritoryController, AWonConquestMarksTheManorAndTheNextTarget) {
    TerritoryWorld w;
    w.Record(0);
    w.controller->TryOpenTerritory(0);
    TerritoryInfoView* view = InfoView(w);
    ASSERT_TRUE(view);
    // A manor that may be entered but is not yet won opens on the boss face.
    EXPECT_EQ(view->CurrentFace(), Face::Boss);
    view->ClickFight();
    ASSERT_EQ(w.Sent<P::CLIENT2LOBBY_GetPlayerTerritoryBattlePlayer_Req>().size(), 1u);
    // The battle names the remembered manor in its report.
    auto& links = Zel::Battle::Controller::BattleReportLinks::Get();
    // The link is checked before it is called, since the next line can only run if something was
    // bound to it.
    ASSERT_TRUE(links.territoryChapterId);
    EXPECT_EQ(links.territoryChapterId(), std::optional<uint32_t>(1));
    P::LOBBY2CLIENT_AttackPlayerTerritoryResult_Ret won;
    won.set_ret(0);
    // Passing chapter 1 wins index 0 and opens index 1 as the next target; index 2 stays shut
    // until chapter 2 is passed as well.
    won.set_passed_chapterid(1);
    w.Deliver(P::LOBBY2CLIENT_ATTACKPLAYERTERRITORYRESULT_RET, won);
    EXPECT_TRUE(w.proxy->TryGetTerritoryInfo(0)->isObtained);
    EXPECT_TRUE(w.proxy->IsNextTarget(1));
    EXPECT_TRUE(w.proxy->TryGetTerritoryInfo(1)->canEnter);
    EXPECT_FALSE(w.proxy->TryGetTerritoryInfo(2)->canEnter);
    w.controller->TryOpenTerritory(2);
    // The newest fly text is the refusal for index 2, the manor that was just tried.
    EXPECT_EQ(w.FlyTexts().back(), w.Word(TerritoryController::WordCannotEnter));
}

// The button's latch belongs to one opening of the view: a click sets it, a refusal leaves it set,
// and only closing and opening again gives a view where it is clear.
TEST(TerritoryController, TheFightButtonAsksOncePerOpeningEvenAfterARefusal) {
    TerritoryWorld w;
    w.Record(0);
    w.controller->TryOpenTerritory(0);
    TerritoryInfoView* view = InfoView(w);
    ASSERT_TRUE(view);
    view->ClickFight();
    // Clicked twice with no reply in between, so the latch must be set by the click itself and not
    // by the answer.
    view->ClickFight();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetPlayerTerritoryBattlePlayer_Req>().size(), 1u);
    P::LOBBY2CLIENT_GetPlayerTerritoryBattlePlayer_Ret refused;
    // Replies here report success with 0; a nonzero value is a refusal.
    refused.set_ret(373);
    w.Deliver(P::LOBBY2CLIENT_GETPLAYERTERRITORYBATTLEPLAYER_RET, refused);
    EXPECT_TRUE(view->FightOnce());
    view->ClickFight();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetPlayerTerritoryBattlePlayer_Req>().size(), 1u)
        << "a refusal does not free the button";
    // A new opening may ask again.
    view->RealClose();
    w.Step();
    ASSERT_FALSE(InfoView(w));
    w.controller->TryOpenTerritory(0);
    view = InfoView(w);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->FightOnce());
    view->ClickFight();
    // The sent list keeps the requests of the whole test, so the count goes from 1 to 2 rather
    // than starting over.
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_GetPlayerTerritoryBattlePlayer_Req>().size(), 2u);
}

// Each case runs in its own world, so the gold and the request list of one case cannot leak into
// the next. The last case picks length index 2, which this manor does not have, as it offers only
// two lengths. TryStartPatrol must return false exactly when no request goes out.
TEST(TerritoryController, APatrolRequestCarriesTheChosenGainAndTimeKinds) {
    struct Case {
        int32_t mode, length;
        uint32_t gold;
        bool sent;
    };
    for (const Case& c :
         {Case{1, 1, 1000, true}, Case{0, 0, 1000, true}, Case{2, 1, 500, false}, Case{0, 2, 1000, false}}) {
        TerritoryWorld w;
        w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, c.gold);
        w.Record(1, {TerritoryWorld::Chapter(1)});
        EXPECT_EQ(w.controller->TryStartPatrol(1, 105, c.mode, c.length), c.sent)
            << c.mode << "/" << c.length;
        auto reqs = w.Sent<P::CLIENT2LOBBY_PatrolPlayerTerritory_Req>();
        ASSERT_EQ(reqs.size(), c.sent ? 1u : 0u);
        if (!c.sent)
            continue;
        EXPECT_EQ(reqs[0]->chapterid(), 1u);
        EXPECT_EQ(reqs[0]->heroid(), 105u);
        // The message counts kinds from 1 while the code counts from 0, so mode 1 travels as gains
        // type 2 and length 0 as time type 1.
        EXPECT_EQ(reqs[0]->gains_type(), static_cast<uint32_t>(c.mode + 1));
        EXPECT_EQ(reqs[0]->time_type(), static_cast<uint32_t>(c.length + 1));
    }
}

// Walks the view through its faces: choosing a hero moves it from Choose to Options, and the
// server's reply to the patrol request moves it on to Patrol. The mode is changed through the
// controller and the length through the view, and the request must carry both.
TEST(TerritoryController, TheInfoViewSetsUpAPatrolWithHeroModeAndLength) {
    TerritoryWorld w;
    w.Record(1, {TerritoryWorld::Chapter(1)});
    w.controller->TryOpenTerritory(0);
    TerritoryInfoView* view = InfoView(w);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->CurrentFace(), Face::Choose);
    w.controller->TempraryChosenPatrolHero(105);
    EXPECT_EQ(view->CurrentFace(), Face::Options);
    // The cost line is the coin widget: the chosen mode's cost for the chosen length, with its icon.
    auto* coin =
        w.In(TerritoryInfoView::PrefabPath, "core/options/cost")->GetComponent<Zel::UI::CommonCoinUI>();
    ASSERT_TRUE(coin);
    // Before anything is chosen, the cost is that of mode 0 and length 0: 100 of id 103.
    EXPECT_EQ(coin->Shown().subId, 103u);
    EXPECT_EQ(coin->Shown().count, 100u);
    w.controller->SwitchPatrolMode(1);
    // The lengths are one toggle group with the chosen length on; tapping one chooses it.
    auto length = [&](int i) {
        return w.In(TerritoryInfoView::PrefabPath, "core/options/length" + std::to_string(i))
            ->GetComponent<Engine::UIToggle>();
    };
    // The checks below use all three toggles without a null test, so a layout that lacks one must
    // stop the test here.
    ASSERT_TRUE(length(0) && length(1) && length(2));
    w.Step();
    EXPECT_NE(length(0)->group, 0);
    EXPECT_EQ(length(1)->group, length(0)->group);
    EXPECT_TRUE(length(0)->value());
    EXPECT_EQ(view->PatrolLengthIndex(), 0);
    // The manor has two lengths: the layout's third toggle is hidden and cannot be chosen.
    EXPECT_TRUE(length(1)->gameObject()->activeInHierarchy());
    EXPECT_FALSE(length(2)->gameObject()->activeSelf());
    // A tap on the hidden toggle reports false, and the step that follows shows that no late
    // change of length comes of it.
    EXPECT_FALSE(w.Tap(TerritoryInfoView::PrefabPath, "core/options/length2"));
    w.Step();
    EXPECT_EQ(view->PatrolLengthIndex(), 0);
    EXPECT_TRUE(length(0)->value());
    EXPECT_TRUE(w.Tap(TerritoryInfoView::PrefabPath, "core/options/length1"));
    w.Step();
    EXPECT_EQ(view->PatrolLengthIndex(), 1);
    EXPECT_FALSE(length(0)->value());
    EXPECT_TRUE(length(1)->value());
    // No step runs between this call and the checks, so the toggles must follow within the call
    // itself.
    view->SwitchPatrolLength(0);
    EXPECT_TRUE(length(0)->value()) << "a length chosen in code switches its toggle on";
    EXPECT_FALSE(length(1)->value());
    view->SwitchPatrolLength(1);
    // The valid length 1 is set first, so that a wrongly accepted or reset index would show as
    // something other than 1.
    view->SwitchPatrolLength(7);
    EXPECT_EQ(view->PatrolLengthIndex(), 1) << "a length the manor lacks is ignored";
    EXPECT_TRUE(length(1)->value());
    // Mode 1 with length 1 costs 400, up from the 100 of the first mode and length; the coin
    // widget has to follow both choices.
    EXPECT_EQ(coin->Shown().count, 400u);
    EXPECT_EQ(w.Text(TerritoryInfoView::PrefabPath, "core/options/cost/count"), "400");
    EXPECT_EQ(w.Text(TerritoryInfoView::PrefabPath, "core/options/cost/name"),
              Zel::UI::GameResUtil::GetGameResName(coin->Shown()));
    EXPECT_EQ(coin->spCoin->spriteName(), Zel::UI::GameResUtil::GetGameResIcon(coin->Shown()));
    view->ClickStartPatrol();
    auto reqs = w.Sent<P::CLIENT2LOBBY_PatrolPlayerTerritory_Req>();
    ASSERT_EQ(reqs.size(), 1u);
    // Mode 1 and length 1 are both sent as 2, since the message counts from 1.
    EXPECT_EQ(reqs[0]->gains_type(), 2u);
    EXPECT_EQ(reqs[0]->time_type(), 2u);
    P::LOBBY2CLIENT_PatrolPlayerTerritory_Ret ret;
    ret.set_ret(0);
    *ret.mutable_item() =
        TerritoryWorld::Chapter(1, 105, TerritoryWorld::ServerNow, TerritoryWorld::ServerNow + 3);
    w.Deliver(P::LOBBY2CLIENT_PATROLPLAYERTERRITORY_RET, ret);
    // The reply alone changes the face and marks the hero as busy; the view is not reopened.
    EXPECT_EQ(view->CurrentFace(), Face::Patrol);
    EXPECT_TRUE(view->PatrolAnimPlaying());
    EXPECT_TRUE(w.proxy->HeroIsPatroling(105));
}

// The patrol began 10 seconds ago and ends in 3. Two events arrive by notice while the view is
// open, then the clock is stepped past the end, which must add one closing line with the final
// rewards.
TEST(TerritoryController, EventsFillTheLogMergeRewardsByKindAndIdAndTheCountdownEndsThePatrol) {
    TerritoryWorld w;
    auto chapter =
        TerritoryWorld::Chapter(1, 105, TerritoryWorld::ServerNow - 10, TerritoryWorld::ServerNow + 3);
    chapter.set_next_event_time(TerritoryWorld::ServerNow + 2);
    // These are the rewards of the patrol's end. They stay out of the view's totals until the
    // countdown runs out.
    auto* end = chapter.add_sources();
    end->set_sourcetype(2);
    end->set_sourceid(5001);
    end->set_sourcenum(4);
    w.Record(1, {chapter});
    w.controller->TryOpenTerritory(0);
    TerritoryInfoView* view = InfoView(w);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->CurrentFace(), Face::Patrol);
    EXPECT_EQ(view->EventRows(), 0u);
    P::LOBBY2CLIENT_PlayerTerritoryNewEvent_Ntf n;
    // Each reward is a type, an id and a count, and the last argument of Event is its rate. The
    // first event has rate 1 and the second rate 2, so every count of the second is doubled in the
    // totals.
    n.set_chapterid(1);
    n.set_next_event_time(TerritoryWorld::ServerNow + 3);
    *n.add_event() = TerritoryWorld::Event(0, {{{2, 5001, 1}}, {{1, 103, 50}}}, 1);
    *n.add_event() = TerritoryWorld::Event(0, {{{2, 5001, 2}}, {{2, 103, 7}}}, 2);
    w.Deliver(P::LOBBY2CLIENT_PLAYERTERRITORYRNEWEVENT_NTF, n);
    EXPECT_EQ(view->EventRows(), 2u);
    ASSERT_TRUE(view->EventRow(1));
    // The remainder by 86400 drops whole days and leaves the seconds since midnight.
    EXPECT_EQ(view->EventRow(1)->TimeText(),
              Zel::UI::TimeUtil::FormatTimeToHHMMSS((TerritoryWorld::ServerNow - 10) % 86400))
        << "the clock time of day";
    EXPECT_NE(view->EventRow(1)->EventText().find(w.Word(139100054)), std::string::npos)
        << "rate 2 is marked";
    // The first event has rate 1 and must not carry the mark that the second one shows.
    EXPECT_EQ(view->EventRow(0)->EventText().find(w.Word(139100054)), std::string::npos);
    auto rewards = view->PatrolRewards();
    // Rewards merge only when both type and id agree. Item 5001 appears in both events and becomes
    // one entry of 1 + 2 x 2 = 5; id 103 comes once as a resource and once as an item, so it stays
    // as two entries, the item with 7 x 2 = 14. Entries keep the order in which they first
    // appeared.
    ASSERT_EQ(rewards.size(), 3u) << "gold 103 and item 103 stay apart";
    EXPECT_EQ(rewards[0].subId, 5001u);
    EXPECT_EQ(rewards[0].count, 5u) << "1 + 2 x rate 2";
    EXPECT_EQ(rewards[1].eGameResType, Zel::Game::EGameResType::RES);
    EXPECT_EQ(rewards[2].eGameResType, Zel::Game::EGameResType::ITEM);
    EXPECT_EQ(rewards[2].count, 14u);
    const std::string countdown =
        w.In(TerritoryInfoView::PrefabPath, "core/patrol/total")->GetComponent<Engine::UILabel>()->text();
    // The countdown runs to the end of the patrol, 3 seconds away, and not to an event.
    EXPECT_NE(countdown.find("00:03"), std::string::npos) << countdown;
    // The patrol ends while the view is open: the end line and its rewards come once, then the timer stops.
    w.Step(1.0, 5);
    EXPECT_EQ(view->EventRows(), 3u);
    EXPECT_EQ(view->PatrolRewards()[0].count, 9u);
    EXPECT_EQ(
        w.In(TerritoryInfoView::PrefabPath, "core/patrol/total")->GetComponent<Engine::UILabel>()->text(),
        w.Word(TerritoryInfoView::WordPatrolEnd));
    // Three more seconds after the end must not write the closing line again.
    w.Step(1.0, 3);
    EXPECT_EQ(view->EventRows(), 3u);
    // Reopened, the log lists every event again.
    view->RealClose();
    w.Step();
    w.controller->TryOpenTerritory(0);
    ASSERT_TRUE(InfoView(w));
    // The closing line is kept with the two events, so a view built afresh still shows three rows.
    EXPECT_EQ(InfoView(w)->EventRows(), 3u);
}

// Both patrols ended one second before the server time, so their rewards wait to be claimed. One
// click must send one request for all of them, and the reply must free the heroes and hide the
// button.
TEST(TerritoryController, AllRewardsAreClaimedAtOnce) {
    TerritoryWorld w;
    const uint32_t past = TerritoryWorld::ServerNow - 1;
    w.Record(2, {TerritoryWorld::Chapter(1, 105, past - 60, past),
                 TerritoryWorld::Chapter(2, 104, past - 60, past)});
    w.Step();
    ASSERT_TRUE(w.proxy->HasRewardToReceive());
    w.ui->Open(TerritoryMainView::PrefabPath);
    w.Step();
    auto* main = w.ui->Get<TerritoryMainView>(TerritoryMainView::PrefabPath);
    ASSERT_TRUE(main);
    EXPECT_TRUE(w.In(TerritoryMainView::PrefabPath, "core/btnReceiveAll")->activeSelf());
    main->ClickReceiveAllRewards();
    // Checked before any reply or step, which shows that the click itself hides the button, so it
    // cannot be pressed again while the request is under way.
    EXPECT_FALSE(w.In(TerritoryMainView::PrefabPath, "core/btnReceiveAll")->activeSelf()) << "hidden at once";
    auto reqs = w.Sent<P::CLIENT2LOBBY_GetPlayerTerritoryReward_Req>();
    ASSERT_EQ(reqs.size(), 1u);
    // Chapter 0 names no manor and asks for every finished patrol; the reply then lists the
    // chapters that were paid out.
    EXPECT_EQ(reqs[0]->chapterid(), 0u);
    std::vector<std::string> order;
    // Both handlers write to the same list, so it records the order between them as well as the
    // calls. The address of the list serves as their key.
    w.controller->refreshTerritoryStatusHandler.Add(
        &order, [&order](uint32_t id) { order.push_back(std::to_string(id)); });
    w.controller->receivedAllPatrolRewardsHandler.Add(&order, [&order] { order.push_back("all"); });
    P::LOBBY2CLIENT_GetPlayerTerritoryReward_Ret ret;
    ret.set_ret(0);
    ret.add_chapterid(1);
    ret.add_chapterid(2);
    w.Deliver(P::LOBBY2CLIENT_GETPLAYERTERRITORYREWARD_RET, ret);
    // Each manor is refreshed first, in the order of the reply, and the closing signal comes last,
    // so its listeners find the manors already up to date.
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "all"}));
    EXPECT_FALSE(w.proxy->HasRewardToReceive());
    EXPECT_FALSE(w.proxy->HeroIsPatroling(105));
    EXPECT_FALSE(w.In(TerritoryMainView::PrefabPath, "core/btnReceiveAll")->activeSelf());
    // The handlers hold a reference to the list, which is destroyed before the world because it
    // was declared later; they are removed while it still exists.
    w.controller->refreshTerritoryStatusHandler.Remove(&order);
    w.controller->receivedAllPatrolRewardsHandler.Remove(&order);
}

// The mode view is opened from the info view, after a hero has been picked, and takes its names
// and descriptions from the same manor info that the test reads.
TEST(TerritoryController, TheModeViewNamesEachModeAndMarksTheChosenOne) {
    TerritoryWorld w;
    w.Record(1, {TerritoryWorld::Chapter(1)});
    w.controller->TryOpenTerritory(0);
    TerritoryInfoView* view = InfoView(w);
    ASSERT_TRUE(view);
    w.controller->TempraryChosenPatrolHero(105);
    view->ClickChoosePatrolMode();
    w.Step();
    const std::string path = Zel::Territory::View::ChoosePatrolModeView::PrefabPath;
    auto* modes = w.ui->Get<Zel::Territory::View::ChoosePatrolModeView>(path);
    ASSERT_TRUE(modes);
    const auto info = w.proxy->TryGetTerritoryInfo(0);
    ASSERT_TRUE(info);
    for (int i = 0; i < 3; ++i) {
        const std::string mode = "core/mode" + std::to_string(i);
        EXPECT_EQ(w.Text(path, mode + "/name"), info->GetPatrolModeName(i)) << i;
        EXPECT_EQ(w.Text(path, mode + "/desc"), info->GetPatrolModeDesc(i)) << i;
        // Comparing with the info alone would also pass if both texts were empty, so the name is
        // checked on its own too.
        EXPECT_FALSE(w.Text(path, mode + "/name").empty()) << i;
    }
    // The pointer is kept because the mark is moved to another parent; once it has moved, this
    // path no longer leads to it.
    Engine::SceneObject* mark = w.In(path, "core/mode0/mark");  // the opening mode holds the mark
    ASSERT_TRUE(mark);
    // A precondition of the tap below: were a VIP level needed, a refusal could be mistaken for a
    // broken button.
    ASSERT_EQ(info->GetVipLevel(1), 0u) << "the fixture's second mode needs no VIP level";
    // The second mode's button (its layout binds ClickMode2) marks mode 1.
    EXPECT_TRUE(w.Tap(path, "core/mode1"));
    EXPECT_EQ(modes->PatrolModeIndex(), 1);
    EXPECT_EQ(mark->parent(), w.In(path, "core/mode1"));
    // Its local position must fit the new parent; an offset kept from the old button would put it
    // beside mode 1.
    EXPECT_FLOAT_EQ(mark->localPosition().x, 0);
    modes->MarkAtPos(5);  // no such mode: the mark stays
    EXPECT_EQ(mark->parent(), w.In(path, "core/mode1"));
}

// Tiles are paired with anchors by position in the list: tile i hangs under anchor i and shows
// manor i + 1, up to the last configured manor.
TEST(TerritoryController, TheMainViewPutsOneTileOnEachAnchorInManorOrder) {
    TerritoryWorld w;
    w.Record(1);
    w.ui->Open(TerritoryMainView::PrefabPath);
    w.Step();
    auto* main = w.ui->Get<TerritoryMainView>(TerritoryMainView::PrefabPath);
    ASSERT_TRUE(main);
    Engine::SceneObject* anchors = w.In(TerritoryMainView::PrefabPath, "core/positions");
    ASSERT_TRUE(anchors);
    ASSERT_EQ(main->Tiles().size(), anchors->children().size());
    // Three manors are configured: the anchors past them hold the last one.
    const int32_t manors[] = {1, 2, 3, 3, 3};
    // The expected list has a fixed length of five. The loop indexes it by tile, so a layout with
    // more anchors must fail here and not read past its end.
    ASSERT_EQ(main->Tiles().size(), std::size(manors));
    for (size_t i = 0; i < main->Tiles().size(); ++i) {
        auto* tile = main->Tiles()[i].get();
        ASSERT_TRUE(tile && tile->Info()) << i;
        EXPECT_EQ(tile->gameObject()->parent(), anchors->children()[i].get()) << i;
        EXPECT_EQ(tile->Info()->ManorId(), manors[i]) << i;
    }
}

// First the text function is checked at the edges of its ranges, then the list view with four
// friends, for its order, texts and riot marks.
TEST(TerritoryController, FriendsRowsShowTheirOfflineTexts) {
    struct Case {
        uint32_t offlineAgo;
        uint32_t word;
        int64_t arg;  // -1: no argument
    };
    // An offline time of 0 means online. 59 seconds is less than a minute but is shown as 1, never
    // as 0 minutes. 6 days and 23 hours is cut down to 6 days, not rounded up, and from 7 days on
    // the text has no number.
    const Case cases[] = {{0, FriendTerritoryListTemplate::WordOnline, -1},
                          {59, FriendTerritoryListTemplate::WordMinutes, 1},
                          {3600, FriendTerritoryListTemplate::WordHours, 1},
                          {6 * 86400 + 23 * 3600, FriendTerritoryListTemplate::WordDays, 6},
                          {7 * 86400, FriendTerritoryListTemplate::WordLongAgo, -1}};
    TerritoryWorld w;
    const int64_t now = TerritoryWorld::ServerNow;
    for (const Case& c : cases) {
        const uint32_t offline = c.offlineAgo == 0 ? 0 : static_cast<uint32_t>(now - c.offlineAgo);
        // A word without an argument is looked up plainly; the others have the number filled in by
        // the language table.
        const std::string want =
            c.arg < 0 ? w.Word(c.word) : GameBase::Language::Language::GetLanguageById(c.word, c.arg);
        EXPECT_EQ(FriendTerritoryListTemplate::OnlineText(offline, now), want) << c.offlineAgo;
    }
    P::LOBBY2CLIENT_GetFriendTerritoryList_Ret list;
    list.set_ret(0);
    auto add = [&](uint64_t id, uint32_t riots, uint32_t manors, uint32_t offlineAgo) {
        auto* f = list.add_item();
        f->set_charid(id);
        f->set_photo(101);
        f->set_level(10);
        f->set_name("f" + std::to_string(id));
        f->set_territorycount(manors);
        f->set_territoryriotcount(riots);
        f->set_offlinetime(offlineAgo == 0 ? 0 : static_cast<uint32_t>(now - offlineAgo));
    };
    add(1, 3, 5, 120);
    add(2, 3, 7, 0);
    add(3, 5, 1, 7200);
    add(4, 0, 2, 0);
    // The reply opens the list view by itself; the test does not open it.
    w.Deliver(P::LOBBY2CLIENT_GETFRIENDTERRITORYLIST_RET, list);
    auto* view = w.ui->Get<FriendTerritoryListView>(FriendTerritoryListView::PrefabPath);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->RowCount(), 4u);
    // More riots come first, so friend 3 with 5 leads and friend 4 with none is last. Friends 1
    // and 2 both have 3 riots; friend 2 comes first, with 7 manors against 5 and online as well.
    const uint64_t order[] = {3, 2, 1, 4};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(view->RowAt(i)->MemberID(), order[i]) << i;
    // Row 0 is friend 3, offline for 7200 seconds, which makes 2 hours.
    EXPECT_EQ(view->RowAt(0)->OnlineStat(),
              GameBase::Language::Language::GetLanguageById(134000041, int64_t{2}));
    EXPECT_EQ(view->RowAt(1)->OnlineStat(), w.Word(FriendTerritoryListTemplate::WordOnline));
    EXPECT_TRUE(view->RowAt(0)->RiotMarkShown());
    EXPECT_FALSE(view->RowAt(3)->RiotMarkShown());
}

// An empty list is a success, not a refusal: the player gets a confirm dialog, and the list view
// must not open behind it.
TEST(TerritoryController, AnEmptyFriendListAsksToFindFriends) {
    TerritoryWorld w;
    P::LOBBY2CLIENT_GetFriendTerritoryList_Ret list;
    list.set_ret(0);
    w.Deliver(P::LOBBY2CLIENT_GETFRIENDTERRITORYLIST_RET, list);
    EXPECT_EQ(w.ConfirmText(), w.Word(TerritoryController::WordNoFriends));
    EXPECT_EQ(w.ui->Get(FriendTerritoryListView::PrefabPath), nullptr);
}

// Runs a whole visit: the request, the friend's manors in the main view, a riot put out, a second
// visit that is refused, and the way home.
TEST(TerritoryController, VisitingAFriendShowsOnlyPatrolledManorsAndSuppressesARiot) {
    TerritoryWorld w;
    w.Record(1);
    w.ui->Open(TerritoryMainView::PrefabPath);
    w.Step();
    // The friend's name is remembered from this call. The reply below carries none, yet the title
    // must read "Bea" once it arrives.
    w.controller->RetrieveFriendTerritoryInfo(2001, "Bea");
    P::LOBBY2CLIENT_GetFriendTerritoryInfo_Ret ret;
    ret.set_ret(0);
    ret.mutable_info()->set_passed_chapterid(2);
    auto rioting =
        TerritoryWorld::Chapter(1, 102, TerritoryWorld::ServerNow - 60, TerritoryWorld::ServerNow + 600);
    *rioting.add_event() = TerritoryWorld::Event(1);
    *ret.mutable_info()->add_item() = rioting;
    *ret.mutable_info()->add_item() = TerritoryWorld::Chapter(2);
    w.Deliver(P::LOBBY2CLIENT_GETFRIENDTERRITORYINFO_RET, ret);
    EXPECT_FALSE(w.controller->IsInOwnTerritory());
    EXPECT_EQ(w.In(TerritoryMainView::PrefabPath, "core/title")->GetComponent<Engine::UILabel>()->text(),
              "Bea");
    EXPECT_TRUE(w.In(TerritoryMainView::PrefabPath, "core/btnReturn")->activeSelf());
    // Index 1 is chapter 2, which the friend has conquered but does not patrol. In a friend's
    // territory that is not enough to enter.
    w.controller->TryOpenTerritory(1);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(TerritoryController::WordFriendCannotEnter))
        << "conquered, no patrol";
    w.controller->TryOpenTerritory(0);
    TerritoryInfoView* view = InfoView(w);
    ASSERT_TRUE(view);
    // The fire shows that the patrol's last event is a riot, and the button to suppress it appears
    // because the manor is a friend's.
    EXPECT_TRUE(view->FireEffectShown());
    EXPECT_TRUE(w.In(TerritoryInfoView::PrefabPath, "core/patrol/btnSuppress")->activeSelf());
    P::LOBBY2CLIENT_SuppressFriendTerritory_Ret done;
    done.set_ret(0);
    done.set_chapterid(1);
    done.set_suppresstimes(1);
    done.set_currtime(TerritoryWorld::ServerNow);
    done.set_suppress_words(139200101);
    w.Deliver(P::LOBBY2CLIENT_SUPPRESSRRIENDTERRITORY_RET, done);
    // The reply ends the riot in the friend's record held by the controller; the player's own
    // record is not involved.
    EXPECT_FALSE((*w.controller->FriendTerritories())[0]->isUnderSurrect);
    // The reply holds no name either: the client itself writes the suppressor into the last event.
    EXPECT_EQ((*w.controller->FriendTerritories())[0]->GetLastPatrolEvent()->mSuppressName, "Ann");
    // The number of suppressions used is taken over from the reply, where it is 1.
    EXPECT_EQ(w.game->GetRefreshCount(Zel::Game::ERefershType::TerritorySurrectTimes), 1u);
    // The open view has to drop the fire on its own, without being closed and opened again.
    EXPECT_FALSE(view->FireEffectShown());
    // A refused visit forgets the friend asked for and keeps the manors on show.
    w.controller->RetrieveFriendTerritoryInfo(2002, "Cid");
    P::LOBBY2CLIENT_GetFriendTerritoryInfo_Ret refused;
    refused.set_ret(374);
    w.Deliver(P::LOBBY2CLIENT_GETFRIENDTERRITORYINFO_RET, refused);
    // Only the pending friend is dropped. The manors shown still belong to the first friend, so
    // the player counts as away from home until leaving.
    EXPECT_EQ(w.controller->CurrentVisitFriendId(), 0u);
    EXPECT_FALSE(w.controller->IsInOwnTerritory());
    w.controller->LeaveFriendTerritory();
    EXPECT_TRUE(w.controller->IsInOwnTerritory());
}

}  // namespace

namespace {

// The half body of the hero on the manor: the patrolling hero's picture, none for a hero that shows no half
// body, and no picture at all while nobody is picked.
TEST(TerritoryInfoView, TheAvatarIsThePatrollingHerosHalfBody) {
    struct Case {
        uint32_t hero;
        const char* material;  // null: transparent
    };
    for (const Case& c : {Case{101, "texture_hero/gy/b0_m"}, Case{102, ""}, Case{0, nullptr}}) {
        TerritoryWorld w;
        w.memory->Put("texture_hero/gy/b0_m", "mat", ".mat");
        w.memory->Put("texture_hero/zf/b0_m", "mat", ".mat");
        // Without a hero the end time is 0 as well, so the chapter holds no running patrol.
        w.Record(1, {TerritoryWorld::Chapter(1, c.hero, TerritoryWorld::ServerNow - 10,
                                             c.hero ? TerritoryWorld::ServerNow + 600 : 0)});
        w.controller->TryOpenTerritory(0);
        ASSERT_TRUE(InfoView(w)) << c.hero;
        auto* avatar = w.In(TerritoryInfoView::PrefabPath, "core/avatar")->GetComponent<Engine::UITexture>();
        ASSERT_TRUE(avatar);
        if (c.material) {
            EXPECT_EQ(avatar->material(), c.material) << c.hero;
            EXPECT_FLOAT_EQ(avatar->alpha(), 1.0f) << c.hero;
        } else {
            // Only the transparency counts in this case; which material the hidden texture holds
            // is left open.
            EXPECT_FLOAT_EQ(avatar->alpha(), 0.0f);
        }
    }
}

// A drag that starts on a reward icon moves the icon's own list, in every face that lists rewards.
// The possible rewards of a patrol: the picked hero's soul first, with the range of the chosen length and
// mode as its count and the soul badge, then the special and the common rewards, whose counts show only above
// 1; a change of mode or length redraws the list in place.
TEST(TerritoryInfoView, ThePossibleRewardsStartWithTheHerosSoulAndItsRange) {
    TerritoryWorld w;
    w.Record(1, {TerritoryWorld::Chapter(1)});
    w.controller->TryOpenTerritory(0);
    TerritoryInfoView* view = InfoView(w);
    ASSERT_TRUE(view);
    w.controller->TempraryChosenPatrolHero(101);
    ASSERT_EQ(view->CurrentFace(), Face::Options);
    // The icons are collected anew after each change, as a redraw need not keep the earlier ones.
    auto icons = [&] {
        return w.In(TerritoryInfoView::PrefabPath, "core/options/possible/grid")
            ->GetComponentsInChildren<Zel::UI::GameResBigView>(true);
    };
    struct Choice {
        int mode, length;
        std::string range;
    };
    for (const Choice& c : {Choice{0, 0, "x5"}, Choice{1, 1,
                                                       "(10\xEF\xBD\x9E"
                                                       "20)"}}) {
        // The mode goes through the controller and the length through the view, as in play; the
        // step then lets the list settle before it is read.
        w.controller->SwitchPatrolMode(c.mode);
        view->SwitchPatrolLength(c.length);
        w.Step();
        const auto list = icons();
        // Still three after the second choice, which shows that a redraw replaces the list's
        // entries and does not append to them.
        ASSERT_EQ(list.size(), 3u) << c.mode << "/" << c.length;
        const auto hero = Zel::Hero::Model::HeroData::GetHeroData(101);
        ASSERT_TRUE(hero);
        EXPECT_EQ(list[0]->GameResData().eGameResType, Zel::Game::EGameResType::ITEM);
        // The soul's id is taken from the hero table for the picked hero, not from the manor's
        // reward cells.
        EXPECT_EQ(list[0]->GameResData().subId, hero->heroSoulID);
        EXPECT_EQ(list[0]->count->text(), c.range);
        EXPECT_TRUE(list[0]->count->gameObject()->activeSelf());
        EXPECT_TRUE(list[0]->IsShowDiscount());
        EXPECT_EQ(list[0]->labelDiscount->text(), w.Word(TerritoryInfoView::WordSoulBadge));
        EXPECT_EQ(list[0]->labelDiscount->gameObject()->localPosition(), Engine::Vector3(30, 30, 0));
        EXPECT_EQ(list[1]->GameResData().subId, 31010201u) << "the special reward";
        // The icon stays in the list; only its count label is switched off.
        EXPECT_FALSE(list[1]->count->gameObject()->activeSelf()) << "a count of 1 is not shown";
        EXPECT_EQ(list[2]->GameResData().subId, 103u) << "the common reward";
        EXPECT_TRUE(list[2]->count->gameObject()->activeSelf());
    }
}

TEST(TerritoryInfoView, RewardIconsPassDragsToTheirList) {
    TerritoryWorld w;
    w.Record(1, {TerritoryWorld::Chapter(1)});
    w.controller->TryOpenTerritory(0);
    ASSERT_TRUE(InfoView(w));
    Engine::UIDriver driver;
    // A list that is missing is reported by its path and the helper returns, so the remaining
    // lists are still tried.
    auto dragsOn = [&](const char* list) {
        Engine::SceneObject* o = w.In(TerritoryInfoView::PrefabPath, list);
        auto* scroll = o ? o->GetComponent<Engine::UIScrollView>() : nullptr;
        if (!scroll) {
            ADD_FAILURE() << list;
            return;
        }
        // Counts the drags that the scroll view itself notices. A drag swallowed by an icon would
        // leave it behind the number of icons.
        int started = 0;
        scroll->onDragStarted.Add(&started, [&started] { ++started; });
        const auto icons = o->GetComponentsInChildren<Zel::UI::GameResBigView>(false);
        // With no icons, zero drags would equal zero icons and the check below would pass without
        // testing anything.
        EXPECT_FALSE(icons.empty()) << list;
        for (auto* icon : icons)
            Engine::UITouch::Get().Drag(driver.ScreenPointOf(icon->gameObject()),
                                        driver.ScreenPointOf(icon->gameObject()) + Engine::Vector2(-40, 0),
                                        5);
        EXPECT_EQ(started, static_cast<int>(icons.size())) << list;
        // The handler refers to a local counter, so it must go before the helper returns.
        scroll->onDragStarted.Remove(&started);
    };
    dragsOn("core/choose/common");
    dragsOn("core/choose/special");
    // The first two lists belong to the Choose face. Picking a hero switches to Options, so the
    // third list can be dragged only after this call.
    w.controller->TempraryChosenPatrolHero(105);
    dragsOn("core/options/possible");
}

// A riot hangs one copy of the fire effect under its holder, kept through redraws and hidden with it.
TEST(TerritoryInfoView, ARiotShowsOneFireEffect) {
    TerritoryWorld w;
    auto rioting =
        TerritoryWorld::Chapter(1, 101, TerritoryWorld::ServerNow - 60, TerritoryWorld::ServerNow + 600);
    *rioting.add_event() = TerritoryWorld::Event(1);
    w.Record(1, {rioting});
    w.controller->TryOpenTerritory(0);
    TerritoryInfoView* view = InfoView(w);
    ASSERT_TRUE(view);
    Engine::SceneObject* holder = w.In(TerritoryInfoView::PrefabPath, "core/patrol/fire");
    ASSERT_TRUE(holder);
    ASSERT_TRUE(view->FireEffectShown());
    // The running patrol walks to and fro.
    EXPECT_TRUE(view->PatrolAnimPlaying());
    Engine::SceneObject* walk = w.In(TerritoryInfoView::PrefabPath, "core/patrol/patrolAnim");
    ASSERT_TRUE(walk);
    // Only a change of place is checked, not its direction, since the figure walks both ways.
    const float x0 = walk->localPosition().x;
    w.Step(0.5);
    EXPECT_NE(walk->localPosition().x, x0);
    ASSERT_EQ(holder->children().size(), 1u);
    EXPECT_EQ(holder->children()[0]->name(), TerritoryInfoView::FireEffect);
    // Setting no info twice forces two redraws. A view that added or destroyed the effect on each
    // redraw would leave a number of children other than one.
    view->SetInfo(nullptr);
    view->SetInfo(nullptr);
    EXPECT_EQ(holder->children().size(), 1u) << "the copy is reused";
    EXPECT_FALSE(w.In(TerritoryInfoView::PrefabPath, "core/patrol/btnSuppress")->activeSelf())
        << "no suppression in the own manor";
}

}  // namespace
