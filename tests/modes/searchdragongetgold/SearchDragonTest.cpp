// The dragon search's model and controller: the chapter tables, the records and their notices, searches and
// their refusals, resolved events, the point purchases and the battle's report link.
#include <gtest/gtest.h>

#include "battle/BattleController.h"
#include "battle/BattleStartInfo.h"
#include "battle/MapData.h"
#include "engine/anim/Animator.h"
#include "engine/ui/UITexture.h"
#include "game/IBattleEntry.h"
#include "modes/searchdragongetgold/RegisterSearchDragonGetGoldViews.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldController.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldProxy.h"
#include "modes/searchdragongetgold/SearchDragonGetGoldView.h"
#include "modes/searchdragongetgold/XunLongData.h"
#include "tests/modes/arena/ArenaWorld.h"
#include "ui/alert/SelectView.h"

namespace {

using namespace ArenaTest;
using Zel::Game::EBaseResType;
using Zel::Game::ERefershType;
using Zel::SearchDragonGetGold::Controller::SearchDragonGetGoldController;
using Zel::SearchDragonGetGold::Model::ESearchDragonEventType;
using Zel::SearchDragonGetGold::Model::SearchDragonGetGoldProxy;
using Zel::SearchDragonGetGold::Model::XunLongData;
using Zel::SearchDragonGetGold::Model::XunLongEventData;

// The rows of the two chapters are mixed on purpose: 11, 21, 12, 22, 23. Grouping by chapter must
// give 11 and 12 for chapter 1 and 21, 22 and 23 for chapter 2. Chapter 1 has two steps and
// chapter 2 three, and the totals differ from row to row, so a lookup that lands on the wrong row
// shows.
constexpr const char* kSteps =
    "id,xunlongid,name,step,total,mapicon_1,mapicon_2,bossid,bossstory,battlemapid,bgm,bossreward\n"
    "11,1,14910001,1,30,bg1,card1,101,0,0,m1,1:104:5\n"
    "21,2,14910002,1,50,bg2,card2,101,0,0,m2,1:104:8\n"
    "12,1,14910001,2,40,bg1,card1,101,0,0,m1,1:104:6\n"
    "22,2,14910002,2,60,bg2,card2,101,0,0,m2,1:104:9\n"
    "23,2,14910002,3,70,bg2,card2,101,0,0,m2,1:104:9\n";
// One row for each of the event types 1 to 3. Only event 3 names a key item, 2:5001:1; the others
// carry 0, which means none. Tests use an event id outside 1 to 3 when they need an event without
// a row.
constexpr const char* kEvents =
    "id,eventid,eventtype,icon,chatid,keyitem,jindusuccess,jindufail,effect\n"
    "1,1,1,res,0,0,5,0,e1\n2,2,2,rival,0,0,10,0,e2\n3,3,3,trap,0,2:5001:1,10,2,e3\n";

// A game world with small tables of its own plus the search's model and controller. The helper
// methods build server messages and deliver them, so tests drive the model through its message
// handlers and then read its state or what its listeners were told.
struct SearchWorld : ArenaWorld {
    SearchDragonGetGoldProxy* search = nullptr;
    SearchDragonGetGoldController* searchController = nullptr;
    SearchWorld() {
        memory->Put("config/xunlong", kSteps);
        memory->Put("config/xunlongevent", kEvents);
        // The first price row has three steps, 10, 20 and 50, which the price test walks through
        // by the number of purchases already made.
        memory->Put("config/refresh", "RefreshType,RefreshValue\n43,10;20;50\n44,5\n");
        // At VIP level 0 three move purchases are allowed; the purchase test takes its limit of 3
        // from here.
        memory->Put("config/vip", "VipLv,XunlongMovePoint,XunlongAtkPoint\n0,3,1\n");
        // The table caches outlive a single test, so they are dropped after the new texts are in
        // place. Cleared any earlier, a read in between could bring back the old rows.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        Zel::SearchDragonGetGold::RegisterSearchDragonGetGoldViews();
        search = root->AddComponent<SearchDragonGetGoldProxy>();
        searchController = root->AddComponent<SearchDragonGetGoldController>();
        Step();
    }
    // The state of one chapter as the server reports it: the chapter's id, the step reached, the
    // progress within that step and the pending event, 0 for none.
    static P::TombImp Record(uint32_t id, uint32_t step, uint32_t rate, uint32_t event) {
        P::TombImp r;
        r.set_id(id);
        r.set_step(step);
        r.set_rate(rate);
        r.set_event(event);
        return r;
    }
    // Builds the notice in full even when ret is a refusal, so a test can show that the model
    // ignores the content and not merely that there was none.
    void Info(uint32_t max, std::vector<P::TombImp> records, bool newDay, uint32_t ret = 0) {
        P::LOBBY2CLIENT_GetSearchTombInfo_Ntf msg;
        msg.set_ret(ret);
        msg.set_max_tomb_id(max);
        *msg.mutable_self() = Player("Ann");
        for (const auto& r : records) *msg.add_tomb_imp() = r;
        msg.set_isnewday(newDay);
        Deliver(P::LOBBY2CLIENT_GETSEARCHTOMBINFO_NTF, msg);
    }
    // The record is attached only to a success, so for a refusal callers can pass an empty one.
    void Go(uint32_t ret, const P::TombImp& record) {
        P::LOBBY2CLIENT_SearchTombGo_Ret msg;
        msg.set_ret(ret);
        if (ret == 0)
            *msg.mutable_tomb_imp() = record;
        Deliver(P::LOBBY2CLIENT_SEARCHTOMBGO_RET, msg);
    }
    // Unlike Go, this attaches the record and one reward of 7 whatever ret is. A refused answer
    // therefore carries tempting data, and the tests can check that none of it reaches the model.
    void Done(uint32_t ret, uint32_t doneEvent, const P::TombImp& record, bool boss, uint32_t max = 2) {
        P::LOBBY2CLIENT_SearchTombEventDone_Ret msg;
        msg.set_ret(ret);
        msg.set_max_tomb_id(max);
        msg.set_done_event(doneEvent);
        auto* s = msg.add_sources();
        s->set_sourcetype(1);
        s->set_sourceid(104);
        s->set_sourcenum(7);
        *msg.mutable_tomb_imp() = record;
        msg.set_iswin(true);
        msg.set_isboss(boss);
        Deliver(P::LOBBY2CLIENT_SEARCHTOMBEVENTDONE_RET, msg);
    }
};

TEST(XunLongData, ChaptersKeepTheOrderTheyFirstAppearInAndStepsAreFoundByChapterAndStep) {
    // The world has to come first even though the test barely touches it: its constructor puts in
    // the tables that the static lookups read.
    SearchWorld w;
    const auto& chapters = XunLongData::XunLongChapterDic();
    ASSERT_EQ(chapters.size(), 2u);
    EXPECT_EQ(chapters.begin()->first, 1u);
    EXPECT_EQ(chapters.at(1).size(), 2u);
    EXPECT_EQ(chapters.at(2).size(), 3u);
    // Chapter 2 collects rows 21, 22 and 23, so index 1 is row 22, although row 12 of the other
    // chapter stands between them in the table.
    EXPECT_EQ(chapters.at(2)[1]->id, 22u) << "rows of a chapter in table order";
    ASSERT_TRUE(XunLongData::GetXunLongData(2, 3));
    EXPECT_EQ(XunLongData::GetXunLongData(2, 3)->total, 70u);
    // Step 3 exists in chapter 2 only. A pair without a row gives null, so callers have to check
    // before they use the result.
    EXPECT_FALSE(XunLongData::GetXunLongData(1, 3));
    ASSERT_EQ(XunLongData::GetXunLongData(11)->rewardList.size(), 1u);
    EXPECT_TRUE(XunLongEventData::GetXunLongEventData(1)->needRes.empty()) << "key item 0: none";
    ASSERT_EQ(XunLongEventData::GetXunLongEventData(3)->needRes.size(), 1u);
    EXPECT_EQ(XunLongEventData::GetXunLongEventData(3)->eventType, ESearchDragonEventType::Trap);
}

TEST(XunLongData, ClearingTheTablesDropsTheChapterMapToo) {
    SearchWorld w;
    // Reading the map here builds it from the first table. Without this read the later check would
    // pass even if clearing did nothing, as there would be no old map to drop.
    ASSERT_EQ(XunLongData::XunLongChapterDic().size(), 2u);
    w.memory->Put(
        "config/xunlong",
        "id,xunlongid,name,step,total,mapicon_1,mapicon_2,bossid,bossstory,battlemapid,bgm,bossreward\n"
        "31,3,0,1,10,a,b,0,0,0,m,0\n");
    // The chapter map is derived from the rows and kept apart from them, so both have to go
    // together. If only the rows were dropped, the map would go on showing chapters 1 and 2.
    XunLongData::Clear();
    ASSERT_EQ(XunLongData::XunLongChapterDic().size(), 1u);
    EXPECT_EQ(XunLongData::XunLongChapterDic().begin()->first, 3u);
    w.memory->Put("config/xunlong", kSteps);
    Zel::Game::ConfigCacheRegistry::ClearAll();
    EXPECT_EQ(XunLongData::XunLongChapterDic().size(), 2u) << "the entry's clearing drops it as well";
}

TEST(SearchDragonGetGoldProxy, TheInfoNoticeStartsOnTheHighestChapterAndANewDayOnlyRedraws) {
    SearchWorld w;
    int newDays = 0;
    w.search->newDayHandler.Add(&newDays, [&] { ++newDays; });
    // The two records differ in every value, so the expectations tell which one was picked: the
    // highest chapter is 2, and progress 20 with event 2 come from its record, not the 40 and 0 of
    // chapter 1.
    w.Info(2, {SearchWorld::Record(1, 2, 40, 0), SearchWorld::Record(2, 1, 20, 2)}, true);
    EXPECT_EQ(newDays, 1);
    EXPECT_EQ(w.search->MaxSearchDragonID(), 2u);
    EXPECT_EQ(w.search->CurrSearchID(), 2u);
    EXPECT_EQ(w.search->CurrSearchDragonProgress(), 20u);
    EXPECT_EQ(w.search->CurrEvent(), 2u);
    EXPECT_EQ(w.search->My().charname(), "Ann");

    // Called with an argument, CurrSearchID selects a chapter; called without, it reads the
    // selection. Chapter 3 has no record, so step, progress, event and enemy must not keep what
    // chapter 2 left behind.
    w.search->CurrSearchID(3);
    EXPECT_EQ(w.search->CurrSearchDragonStep(), 1u) << "a chapter without a record starts fresh";
    EXPECT_EQ(w.search->CurrSearchDragonProgress(), 0u);
    EXPECT_EQ(w.search->CurrEvent(), 0u);
    EXPECT_FALSE(w.search->Enemy().has_charname());

    // The refusal code doubles as the id of the word that is flown. The message says highest
    // chapter 0, yet the model stays at 2, so ret is checked before anything is stored.
    w.Info(0, {}, false, 14900099);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14900099));
    EXPECT_EQ(w.search->MaxSearchDragonID(), 2u) << "a refused notice changes nothing";
}

TEST(SearchDragonGetGoldProxy, ThePassedByFlagComesFromTheRecordHeldBeforeTheReply) {
    SearchWorld w;
    w.Info(1, {SearchWorld::Record(1, 1, 10, 2)}, true);
    std::vector<bool> passed;
    // The listener receives the flag next to the reply, and the test collects just the flags in
    // the order of the replies.
    w.search->goInfoHandler.Add(&passed, [&](const auto&, bool p) { passed.push_back(p); });
    // The flag asks whether an event was pending before the reply is stored. Held 2, reply 0 gives
    // true; held 0, reply 2 gives false; held 2, reply 1 gives true. Reading the flag after
    // storing the record would give false, true, true instead.
    w.Go(0, SearchWorld::Record(1, 1, 20, 0));
    w.Go(0, SearchWorld::Record(1, 1, 30, 2));
    w.Go(0, SearchWorld::Record(1, 1, 30, 1));
    EXPECT_EQ(passed, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(w.search->CurrSearchDragonProgress(), 30u);
}

TEST(SearchDragonGetGoldController, RefusedSearchesOfferPointsOrFlyTheirWordAndLiftTheMask) {
    struct Case {
        uint32_t ret;
        uint32_t title;  // 0: a flying word instead of an offer
    };
    // Two codes lead to an offer with a title of its own. The third has no offer, and its code is
    // itself the id of the word to fly. A fresh world for each case keeps an offer from one out of
    // the next.
    for (const Case& c : {Case{272, 14900024}, Case{100, 14900025}, Case{14900016, 0}}) {
        SearchWorld w;
        std::vector<bool> mask;
        // The listener is added before the flag below is lowered, because lowering it is what
        // reports the first true.
        w.search->refreshMaskHandler.Add(&mask, [&](bool m) { mask.push_back(m); });
        // Puts the model in the state of a search under way, as if a request had just gone out.
        // The refusal must set the flag back to true and so lift the mask; otherwise the screen
        // would stay blocked after a failed search.
        w.search->goEventFinsh(false);
        w.Go(c.ret, {});
        EXPECT_TRUE(w.search->goEventFinsh()) << c.ret;
        EXPECT_EQ(mask, (std::vector<bool>{true, false})) << c.ret;
        if (c.title) {
            ASSERT_TRUE(w.Select()) << c.ret;
            EXPECT_EQ(w.Select()->title, w.Word(c.title));
        } else {
            EXPECT_EQ(w.FlyTexts().back(), w.Word(c.ret));
        }
    }
}

TEST(SearchDragonGetGoldProxy, AResolvedEventNamesItsKindAndABossKeepsItsRewards) {
    SearchWorld w;
    w.Info(1, {SearchWorld::Record(1, 1, 30, 3)}, true);
    std::vector<std::pair<ESearchDragonEventType, bool>> done;
    // Records the kind and the boss flag of each resolved event, so the number of entries also
    // shows whether a reply was announced at all.
    w.search->doneEventHandler.Add(
        &done, [&](const auto&, ESearchDragonEventType t, bool boss) { done.emplace_back(t, boss); });
    // Event 3 is a trap in the table. Event 77 has no row: its kind falls back to Null, but the
    // listeners are still told.
    w.Done(0, 3, SearchWorld::Record(1, 1, 40, 0), false);
    w.Done(0, 77, SearchWorld::Record(1, 1, 40, 0), false);
    // Both replies above carried a reward of 7 as well, so an empty list shows that rewards are
    // kept for a boss only.
    EXPECT_TRUE(w.search->bossRewardList.empty());
    // A boss is reported with event 0 and the boss flag set. The record moves on to step 2, which
    // the refusal below is then measured against.
    w.Done(0, 0, SearchWorld::Record(1, 2, 0, 0), true, 2);
    ASSERT_EQ(done.size(), 3u);
    EXPECT_EQ(done[0].first, ESearchDragonEventType::Trap);
    EXPECT_EQ(done[1].first, ESearchDragonEventType::Null) << "an event without a row";
    EXPECT_TRUE(done[2].second);
    ASSERT_EQ(w.search->bossRewardList.size(), 1u) << "kept without a battle running";
    EXPECT_EQ(w.search->bossRewardList[0].count, 7u);
    EXPECT_EQ(w.search->MaxSearchDragonID(), 2u);
    EXPECT_EQ(w.search->DoneEvent(), 0u);

    // The refused reply carries step 9, progress 9 and event 9. The step stays at 2 and no fourth
    // entry is recorded, so a refusal neither stores nor announces.
    w.Done(14900030, 3, SearchWorld::Record(1, 9, 9, 9), false);
    EXPECT_EQ(done.size(), 3u);
    EXPECT_EQ(w.search->CurrSearchDragonStep(), 2u) << "a refusal changes nothing";
}

TEST(SearchDragonGetGoldController, ThePriceIsTheStepOfThePurchasesMadeAndTheLastPastTheEnd) {
    // The purchases made so far index the price list 10, 20, 50. With 0 made the price is 10, with
    // 2 it is 50, and 5 lies past the end, where the last price goes on applying instead of a read
    // outside the list.
    for (uint32_t bought : {0u, 2u, 5u}) {
        SearchWorld w;
        w.game->SetBuyTimes(ERefershType::TombMoveBuyedTimes, bought);
        w.searchController->ClickBuyMove();
        ASSERT_TRUE(w.Select());
        // The offer's cost can be absent, so it is tested before it is read.
        ASSERT_TRUE(w.Select()->cost);
        EXPECT_EQ(w.Select()->cost->count, bought == 0 ? 10u : 50u) << bought;
        EXPECT_EQ(w.Select()->cost->subId, 104u);
    }
}

TEST(SearchDragonGetGoldController, APurchaseIsSentUnderTheVipLimitWithTheDiamonds) {
    struct Case {
        uint32_t bought;
        bool showVip;
        uint32_t diamonds;
        bool sent;
        bool rechargeTips;
        uint32_t word;  // flown, 0 for none
    };
    // The amounts single out one reason for each outcome. With 3 purchases made the price is 50,
    // so 100 diamonds would cover it and the refusal can only come from the limit. In the last row
    // 1 purchase is below the limit, but the price of 20 is more than the 5 held.
    const std::vector<Case> cases = {
        {0, true, 100, true, false, 0},           // under the limit of 3
        {3, true, 100, false, true, 0},           // at the limit: recharge
        {3, false, 100, false, false, 10610025},  // at the limit without VIP shown: still refused
        {1, true, 5, false, false, 0},            // too few diamonds: the lack tips
    };
    for (const Case& c : cases) {
        SearchWorld w;
        w.game->ShowVip(c.showVip);
        w.game->SetBaseRes(EBaseResType::Diamond, c.diamonds);
        w.game->SetBuyTimes(ERefershType::TombMoveBuyedTimes, c.bought);
        // The return value has to agree with what went out: true exactly when a request was sent,
        // which the count below confirms.
        EXPECT_EQ(w.searchController->ClickConfirmBuyMoveTime(), c.sent) << c.bought << c.showVip;
        const auto sent = w.Sent<P::CLIENT2LOBBY_BuyPriceTimes_Req>();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent[0]->type(), P::ePriceType_TombMoveBuyedTimes);
        }
        // The tips window is looked for after a step, which gives the UI time to take up what the
        // click asked for.
        w.Step();
        EXPECT_EQ(w.ui->IsOpening("ui/alert/recharge_tips_view"), c.rechargeTips) << c.bought;
        if (c.word) {
            ASSERT_FALSE(w.FlyTexts().empty());
            EXPECT_EQ(w.FlyTexts().back(), w.Word(c.word));
        }
    }
}

TEST(SearchDragonGetGoldController, TheBattleReportNamesTheShownChapterAndChoicesAreSentAsGiven) {
    SearchWorld w;
    // The notice starts the model on chapter 2, and the next line selects chapter 1. The link must
    // then answer 1, which it would not if it read the highest chapter.
    w.Info(2, {}, true);
    w.search->CurrSearchID(1);
    // The battle code reaches the search through function slots on one shared object rather than
    // by including the search's classes. A slot can be empty, so each is tested before it is
    // called.
    auto& links = Zel::Battle::Controller::BattleReportLinks::Get();
    ASSERT_TRUE(links.searchDragonCurrSearchID);
    EXPECT_EQ(links.searchDragonCurrSearchID(), std::optional<uint32_t>(1));
    // The chapter asked for is 2 while 1 is selected: the request carries the argument as given,
    // not the model's selection.
    w.searchController->DoGetSearchNextInfo(2);
    w.searchController->DoGetSearchEventDone(2, 2, true, false);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_SearchTombGo_Req>().at(0)->tomb_id(), 2u);
    const auto done = w.Sent<P::CLIENT2LOBBY_SearchTombEventDone_Req>();
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0]->choose(), 2u);
    EXPECT_FALSE(done[0]->isboss());
    // The battle's report of an event goes through the same request.
    ASSERT_TRUE(links.doGetSearchEventDone);
    // The arguments are chapter, choice, win and boss, in that order. The two flags differ from
    // each other here, so passing them on in swapped order would fail the checks below.
    links.doGetSearchEventDone(1, 1, false, true);
    const auto reported = w.Sent<P::CLIENT2LOBBY_SearchTombEventDone_Req>();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[1]->tomb_id(), 1u);
    EXPECT_EQ(reported[1]->choose(), 1u);
    EXPECT_FALSE(reported[1]->iswin());
    EXPECT_TRUE(reported[1]->isboss());
}

// Takes the battle a set-up asks for, without loading anything.
struct RecordingEntry final : Zel::Game::IBattleEntry {
    // Stays null until a battle is asked for, so the tests can also use it to show that a fight
    // was refused.
    std::shared_ptr<Zel::Battle::Model::BattleStartInfo> got;
    // The second argument, what to do once loading is done, is left without a name and never
    // called. Nothing after the preload runs, and the test can look at the start info as the
    // set-up left it.
    void PreLoadRes(const std::shared_ptr<Zel::Battle::Model::BattleStartInfo>& info,
                    std::function<void()>) override {
        got = info;
    }
    std::string BattleSceneName(const Zel::Battle::Model::BattleStartInfo&) const override {
        return "battle";
    }
    Zel::Game::EMapSubType MapSubType(const Zel::Battle::Model::BattleStartInfo& info) const override {
        return info.eMapSubType;
    }
};

// Chapter 1's step 1 is fought on the boss map of content/ (990000101).
constexpr const char* kStepsOnTheBossMap =
    "id,xunlongid,name,step,total,mapicon_1,mapicon_2,bossid,bossstory,battlemapid,bgm,bossreward\n"
    "11,1,14910001,1,30,bg1,card1,101,0,990000101,m1,1:104:5\n";

// A search world whose battles end up in the recording entry. The base constructor has already put
// in the usual tables, so this one replaces the chapter table and clears the caches once more.
struct BattleWorld : SearchWorld {
    std::shared_ptr<RecordingEntry> entry = std::make_shared<RecordingEntry>();
    BattleWorld() {
        memory->Put("config/xunlong", kStepsOnTheBossMap);
        Zel::Game::ConfigCacheRegistry::ClearAll();
        // The duel map is taken from the global game data, which is why the rival's fight can use
        // a different map from the one in the chapter row.
        Zel::Game::GameData::GetGameData().pkMapID = 950000010;
        Zel::Game::GameController::SetBattleEntry(entry);
    }
    // The entry is registered globally and would outlive this world. Taking it back keeps the next
    // test from sending its battles to the recorder of a finished one.
    ~BattleWorld() { Zel::Game::GameController::SetBattleEntry(nullptr); }
};

TEST(SearchDragonGetGoldProxy, ThePendingRivalIsFoughtOnTheDuelMapWithoutASkipAndReportsItsChapter) {
    BattleWorld w;
    // The pending event 2 is a rival, and the opponent filled in below is the one the fight should
    // be set up against.
    P::TombImp record = SearchWorld::Record(1, 1, 20, 2);
    *record.mutable_opponent() = ArenaWorld::Player("Rival", 2);
    w.Info(1, {record}, true);
    // The own side is the player from the notice, Ann, and the reward list is passed in empty, so
    // the start info has to come out with no rewards.
    ASSERT_TRUE(w.search->PlayerBattle(w.search->My(), {}));
    const auto& start = w.entry->got;
    ASSERT_TRUE(start);
    EXPECT_EQ(start->eMapSubType, Zel::Game::EMapSubType::SearchDragonPlayer);
    ASSERT_TRUE(start->mapData);
    // Chapter 1's row names map 990000101, so finding the duel map here shows that a rival's fight
    // does not take the step's map.
    EXPECT_EQ(start->mapData->mapID, 950000010u);
    EXPECT_FALSE(start->canSkipControlledByServer);
    EXPECT_EQ(start->enemyPlayerName, "Rival");
    EXPECT_EQ(start->myPlayerName, "Ann");
    EXPECT_TRUE(start->rewardGameResDataList.empty());
    // The battle's end names the chapter of the fight.
    EXPECT_EQ(Zel::Battle::Controller::BattleReportLinks::Get().searchDragonCurrSearchID(),
              std::optional<uint32_t>(1));
}

TEST(SearchDragonGetGoldProxy, TheBossIsFoughtOnItsStepsMapAtTheMapsRecommendedPower) {
    BattleWorld w;
    // No event is pending and the progress is 30, the full total of step 1.
    w.Info(1, {SearchWorld::Record(1, 1, 30, 0)}, true);
    auto map = Zel::MapNew::Model::MapData::GetMapData(990000101);
    ASSERT_TRUE(map);
    // Guards the comparison of the power below: if the map recommended 0, a start info that was
    // never given an enemy power could match it by accident.
    ASSERT_NE(map->recommendFightCapacity, 0u);
    const std::vector<Zel::Game::GameResData> rewards = {
        Zel::Game::GameResData(Zel::Game::EGameResType::RES, 104, 9)};
    // The reward handed in must arrive unchanged in the start info, one entry with a count of 9.
    ASSERT_TRUE(w.search->BossBattle(w.search->My(), rewards));
    const auto& start = w.entry->got;
    ASSERT_TRUE(start);
    EXPECT_EQ(start->eMapSubType, Zel::Game::EMapSubType::SearchDragonBoss);
    ASSERT_TRUE(start->mapData);
    EXPECT_EQ(start->mapData->mapID, 990000101u);
    EXPECT_EQ(start->enemyFightingCapacity(), map->recommendFightCapacity);
    ASSERT_EQ(start->rewardGameResDataList.size(), 1u);
    EXPECT_EQ(start->rewardGameResDataList[0].count, 9u);
    // A chapter whose step has no map is refused without a battle.
    w.entry->got = nullptr;
    // The table of this world has rows for chapter 1 only, so chapter 2 gives no row and thus no
    // map. The recorder was emptied just before, as it would otherwise still hold the first battle
    // and hide a second one.
    w.search->CurrSearchID(2);
    EXPECT_FALSE(w.search->BossBattle(w.search->My(), {}));
    EXPECT_FALSE(w.entry->got);
}

using Zel::SearchDragonGetGold::View::SearchDragonGetGoldView;

// Fetches the screen without opening it. The tests rely on this to show that the notice itself
// opened the screen.
SearchDragonGetGoldView* Screen(SearchWorld& w) {
    return w.ui->Get<SearchDragonGetGoldView>(SearchDragonGetGoldView::PrefabPath);
}

TEST(SearchDragonGetGoldView, TheNoticeOpensTheScreenWhoseCardsReadTheChaptersProgress) {
    SearchWorld w;
    // Chapter 1 is behind; chapter 2 is the highest open one, on step 3 of its 3 rows.
    w.Info(2, {SearchWorld::Record(1, 2, 40, 0), SearchWorld::Record(2, 3, 10, 0)}, false);
    w.Step();
    SearchDragonGetGoldView* view = Screen(w);
    ASSERT_TRUE(view);
    auto cards = view->MainView()->Cards();
    ASSERT_EQ(cards.size(), 3u);
    // Chapter 1 lies below the highest one and counts as finished, so its card reads 100.
    EXPECT_EQ(cards[0]->Text("progress"), GameBase::Language::Language::GetLanguageById(10100590, "100"));
    // The share counts finished steps: on step 3 of 3 two are done, and 2 / 3 * 100 gives
    // 66.66667. The progress of 10 within the third step is not added.
    EXPECT_EQ(cards[1]->Text("progress"),
              GameBase::Language::Language::GetLanguageById(10100590, "66.66667"));
    EXPECT_FALSE(cards[2]->gameObject()->activeSelf()) << "two chapters, three cards";
    // A second notice while the screen is up must find it and leave it standing, which the
    // comparison of the two pointers checks.
    w.Info(2, {}, false);
    EXPECT_EQ(Screen(w), view) << "an open screen is not opened again";
}

TEST(SearchDragonGetGoldView, AnEarlierChapterShowsAFullBarAndAGreyBoss) {
    SearchWorld w;
    w.Info(2, {SearchWorld::Record(1, 2, 40, 0), SearchWorld::Record(2, 1, 10, 0)}, false);
    w.Step();
    SearchDragonGetGoldView* view = Screen(w);
    ASSERT_TRUE(view);
    // The highest chapter is 2, so chapter 1 has been beaten already. Its boss cannot be fought
    // again, and the tap on it below flies a word instead of opening the boss panel.
    view->ClickChapterHandler(1);
    EXPECT_FLOAT_EQ(view->Progress(), 1.0f);
    EXPECT_TRUE(view->BossLocked());
    view->ClickBossHandler();
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14900026));
    // Chapter 3 lies above the highest open one. The tap is refused with a word, and the selection
    // stays on 1 rather than moving to a chapter that has no rows.
    view->ClickChapterHandler(3);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(14900016));
    EXPECT_EQ(w.search->CurrSearchID(), 1u);
}

TEST(SearchDragonGetGoldView, TwoQuickTapsOnNextSendOneSearchAndTheAnswerPlaysOutBeforeTheRefresh) {
    SearchWorld w;
    // Event 2 is a rival still pending, so entering the chapter leads straight to the rival's
    // panel.
    w.Info(1, {SearchWorld::Record(1, 1, 10, 2)}, false);
    w.Step();
    SearchDragonGetGoldView* view = Screen(w);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->ShownPanel(), SearchDragonGetGoldView::Panel::Main);
    view->ClickChapterHandler(1);
    EXPECT_EQ(view->ShownPanel(), SearchDragonGetGoldView::Panel::Player) << "the pending rival";
    // The two calls come without a step or an answer between them. The first one raises the mask,
    // and the second has to be stopped by that state, or the server would get two searches for one
    // tap.
    view->NextHandler();
    view->NextHandler();
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_SearchTombGo_Req>().size(), 1u);
    EXPECT_TRUE(view->Masked());
    // The answer brings progress 20 and no new event. It is stored at once, but the mask stays up
    // until the animations have run, so the player cannot start another search in the middle of
    // them.
    w.Go(0, SearchWorld::Record(1, 1, 20, 0));
    EXPECT_TRUE(view->Masked()) << "still playing";
    // The rival panel closes on its own scale tween.
    auto* rival = w.In(SearchDragonGetGoldView::PrefabPath, "core/player")
                      ->GetComponent<Zel::SearchDragonGetGold::View::SearchDragonPlayerView>();
    ASSERT_TRUE(rival && rival->CloseTween());
    EXPECT_TRUE(rival->CloseTween()->enabled());
    // Looks at the panel in the middle of its closing, where the scale must be below 1, before the
    // steps after it run the tween to its end.
    w.Step(0.1, 1);
    EXPECT_LT(rival->gameObject()->localScale().x, 1.0f) << "the panel shrinks";
    w.Step(0.1, 3);
    EXPECT_FALSE(rival->gameObject()->activeSelf()) << "the tween's end hides the panel";
    // The scale goes back to 1 after the panel is hidden. The panel is used again for the next
    // rival, and it would otherwise come up at the size it shrank to.
    EXPECT_FLOAT_EQ(rival->gameObject()->localScale().x, 1.0f);
    EXPECT_TRUE(w.In(SearchDragonGetGoldView::PrefabPath, "core/bg")->GetComponent<Engine::Animator>());
    w.Step(0.5, 6);
    // Two animations have been started by now. The refresh must wait for the last of them; if the
    // end of the first one lifted the mask, the new state would show too early.
    EXPECT_EQ(view->Triggers(), 2);
    EXPECT_TRUE(view->Masked()) << "the rival's closing animation ending does not refresh";
    w.Step(0.5, 4);
    EXPECT_FALSE(view->Masked());
    EXPECT_EQ(view->ShownPanel(), SearchDragonGetGoldView::Panel::None);
    // Progress is shown against the total of the step: 20 of the 30 in the row of chapter 1, step
    // 1.
    EXPECT_FLOAT_EQ(view->Progress(), 20.0f / 30.0f);
}

TEST(SearchDragonGetGoldView, ATrapWithoutAKeyItemOffersOnlyTheRunAwayAndATrapWithOneShowsItsCount) {
    struct Case {
        uint32_t event;
        bool fight;
    };
    // Event 3 is the trap with a key item from the usual table. Event 1 is turned into a trap
    // without one below, so the two cases differ in the key item alone.
    for (const Case& c : {Case{3, true}, Case{1, false}}) {
        SearchWorld w;
        if (c.event == 1)  // a trap row whose key item is "0"
            w.memory->Put("config/xunlongevent",
                          "id,eventid,eventtype,icon,chatid,keyitem,jindusuccess,jindufail,effect\n"
                          "1,1,3,trap,0,0,5,0,e1\n");
        // Runs for both cases, as the condition above covers the replaced table only. The rows
        // have to be dropped after the new text is in place, or event 1 could still be read as its
        // old type.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        w.Info(1, {SearchWorld::Record(1, 1, 10, c.event)}, false);
        w.Step();
        SearchDragonGetGoldView* view = Screen(w);
        ASSERT_TRUE(view);
        view->ClickChapterHandler(1);
        ASSERT_EQ(view->ShownPanel(), SearchDragonGetGoldView::Panel::Gear) << c.event;
        const std::string gear = std::string(SearchDragonGetGoldView::PrefabPath);
        EXPECT_EQ(w.In(gear, "core/gear/btnFight")->activeSelf(), c.fight) << c.event;
        // Running away is possible in both cases; the key item decides only about the fight
        // button.
        EXPECT_TRUE(w.In(gear, "core/gear/btnRun")->activeSelf());
        auto* panel =
            w.In(gear, "core/gear")->GetComponent<Zel::SearchDragonGetGold::View::SearchDragonGearView>();
        ASSERT_TRUE(panel);
        if (c.fight) {
            // The 1 is the count from the key item 2:5001:1 in the event's row.
            EXPECT_EQ(view->Text("core/gear/costLabel"),
                      GameBase::Language::Language::GetLanguageById(14900014, 1, 0));
            // The key item in a resource icon with its tip.
            ASSERT_TRUE(panel->KeyIcon());
            // The icon is made by the panel and hung under the cost object, so its parent is
            // checked along with its size.
            EXPECT_EQ(panel->KeyIcon()->gameObject()->parent(), w.In(gear, "core/gear/cost"));
            EXPECT_EQ(panel->KeyIcon()->Scale(),
                      Zel::SearchDragonGetGold::View::SearchDragonGearView::KeyIconSize);
            EXPECT_TRUE(panel->KeyIcon()->isShowTip);
            EXPECT_TRUE(panel->KeyIcon()->isEnabledCollider);
            EXPECT_NE(panel->KeyIcon()->GameResData().subId, 0u);
        } else {
            // Without a key item no icon is created at all, rather than one that is made and
            // hidden.
            EXPECT_FALSE(panel->KeyIcon());
        }
    }
}

}  // namespace

namespace {

// The rival's and the boss's figure follow the hero's half body: a hero without one clears the picture the
// reused panel showed for the last.
TEST(SearchDragonGetGoldView, AFigureWithoutAHalfBodyClearsThePreviousPicture) {
    SearchWorld w;
    w.Info(1, {SearchWorld::Record(1, 1, 10, 0)}, false);
    w.Step();
    ASSERT_TRUE(Screen(w));
    // The panel is taken straight from the prefab and filled by calling Init on it twice. As it is
    // the same object both times, a picture left over from the first call would show after the
    // second.
    Engine::SceneObject* panel = w.In(SearchDragonGetGoldView::PrefabPath, "core/player");
    auto* rival = panel->GetComponent<Zel::SearchDragonGetGold::View::SearchDragonPlayerView>();
    auto* figure = panel->Find("figure")->GetComponent<Engine::UITexture>();
    P::ClientBattlePlayer player = ArenaWorld::Player("Rex", 1);
    // Changing hero 0 relies on the player helper having added at least one hero, since the
    // accessor does not create the entry.
    player.mutable_hero(0)->set_templateid(101);  // a half body
    rival->Init(player);
    EXPECT_EQ(figure->material(), "texture_hero/gy/b0_m");
    player.mutable_hero(0)->set_templateid(102);  // none
    rival->Init(player);
    // An empty material name is the cleared state. Skipping the assignment for a hero without a
    // half body would leave the first hero's picture standing here.
    EXPECT_EQ(figure->material(), "");

    Engine::SceneObject* bossPanel = w.In(SearchDragonGetGoldView::PrefabPath, "core/bossPanel");
    auto* boss = bossPanel->GetComponent<Zel::SearchDragonGetGold::View::SearchGragonBossView>();
    auto* bossFigure = bossPanel->Find("figure")->GetComponent<Engine::UITexture>();
    boss->Init(XunLongData::GetXunLongData(11));  // boss 101
    EXPECT_EQ(bossFigure->material(), "texture_hero/gy/b0_m");
    // The row is copied before its boss is changed. The lookup hands out a pointer to the shared
    // row, so writing to it directly would change the boss for later readers of the table.
    auto without = std::make_shared<XunLongData>(*XunLongData::GetXunLongData(11));
    without->bossid = 102;
    boss->Init(without);
    EXPECT_EQ(bossFigure->material(), "");
}

}  // namespace
