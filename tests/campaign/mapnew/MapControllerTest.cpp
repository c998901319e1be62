// The campaign controller: what each request carries, how the replies change the model, and the checks that
// stand between a tap and a request.
#include <gtest/gtest.h>

#include "battle/BattleCampaignLinks.h"
#include "battle/BattleProxy.h"
#include "battle/BattleScreenLinks.h"
#include "battle/BattleStartInfo.h"
#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/mapnew/MapNewUtil.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "features/CampaignLinks.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/IBattleEntry.h"
#include "guide/task/TaskInfo.h"
#include "guide/task/TaskProxy.h"
#include "modes/arena/ArenaController.h"
#include "protocol/proto/battle.pb.h"
#include "tests/campaign/mapnew/CampaignWorld.h"
#include "tests/support/Restore.h"
#include "ui/util/UIUtil.h"

namespace {

using namespace CampaignTest;
using E = EMapSubType;
using Zel::Game::EBattleReqType;
using Zel::Game::EGameResType;
using Zel::Game::GameResData;

// Builds the reward of one pass. The two numbers end up in different places: exp becomes an entry
// of the pass's reward list, heroExp goes into a separate list with one number per pass.
P::InstanceReward Pass(uint32_t exp, uint32_t heroExp) {
    P::InstanceReward r;
    r.set_rewardexp(exp);
    r.set_heroexp(heroExp);
    return r;
}
// Appends a new entry even when the type is already there, so a test can send the same coin twice
// and see whether the controller merges the two.
void Coin(P::InstanceReward& r, uint32_t type, uint32_t n) {
    P::CoinInfo* c = r.add_coin();
    c->set_cointype(type);
    c->set_coinnum(n);
}
// Like Coin, this adds a separate entry per call. Merging entries with the same id is left to the
// code under test.
void Item(P::InstanceReward& r, uint32_t id, uint32_t n) {
    P::ItemInfo* i = r.add_opt_items();
    i->set_templateid(id);
    i->set_totalnum(n);
}

TEST(MapController, RequestsCarryTheirFields) {
    CampaignWorld world;
    // Stage 111, swept 4 times, with the overwhelm flag set. The expectations below read these
    // three values back from the sent message.
    world.campaign->SendMsg_C2S_ChallengeReq(111, 4, EBattleReqType::CLEAR_UP, true);
    world.campaign->SendRetrieveChapterRewardReq(2, 1, E::Hard, 1);
    world.campaign->SendMsg_C2S_resetAllMapReq({111, 210});
    world.campaign->SendResetTimesReq(210);
    auto challenge = world.Sent<P::CLIENT2LOBBY_ChallengeInstanceReq>();
    ASSERT_EQ(challenge.size(), 1u);
    EXPECT_EQ(challenge[0]->instanceid(), 111u);
    EXPECT_EQ(challenge[0]->sweeptimes(), 4u);
    EXPECT_TRUE(challenge[0]->overwhelm());
    // No reply has been delivered yet, so the type is recorded by sending the request and not by
    // its answer.
    EXPECT_EQ(world.campaign->BattleReqType(), EBattleReqType::CLEAR_UP);
    auto chest = world.Sent<P::CLIENT2LOBBY_GetChapterReward_Req>();
    ASSERT_EQ(chest.size(), 1u);
    // E::Hard travels as copy type 2. Box index and box type are both 1 in this request, so these
    // checks would not notice the two being swapped.
    EXPECT_EQ(chest[0]->copytype(), 2u);
    EXPECT_EQ(chest[0]->boxindex(), 1u);
    EXPECT_EQ(chest[0]->boxtype(), 1u);
    auto all = world.Sent<P::CLIENT2Lobby_OneKeyResetSweep_Req>();
    ASSERT_EQ(all.size(), 1u);
    // The ids are copied out of the protobuf field so that both content and order can be compared:
    // one request carries both stages.
    EXPECT_EQ(std::vector<uint32_t>(all[0]->mapid().begin(), all[0]->mapid().end()),
              (std::vector<uint32_t>{111, 210}));
    EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_ResetEvaluationTimes_Req>().size(), 1u);
}

TEST(MapController, ASweepReplyFoldsEachPassIntoOneRewardList) {
    CampaignWorld world;
    world.Login({{110, 3}});
    std::vector<uint32_t> heroExp;
    std::vector<std::vector<GameResData>> lists;
    // The callback copies what it is given, because the expectations run after Deliver has
    // returned.
    world.campaign->onClearMapRetDelegate.Add(
        &world, [&](const std::vector<uint32_t>& h, const std::vector<std::vector<GameResData>>& l) {
            heroExp = h;
            lists = l;
        });
    // Sending comes first because the controller picks the path for the reply from the type stored
    // with the request. CLEAR_UP leads to the sweep delegate.
    world.campaign->SendMsg_C2S_ChallengeReq(110, 2, EBattleReqType::CLEAR_UP, false);
    P::LOBBY2CLIENT_ChallengeInstanceRet ret;
    ret.set_ret(0);
    ret.set_instanceid(110);
    P::InstanceReward first = Pass(20, 30);
    Coin(first, 103, 100);
    Coin(first, 101, 5);  // experience coins raise the experience entry
    Coin(first, 103, 50);
    Item(first, 5001, 1);
    Item(first, 5002, 2);
    Item(first, 5001, 3);
    // Heroes arrive as bare ids without a count, so the same id twice has to become one entry with
    // count 2.
    first.add_heros(7);
    first.add_heros(7);
    first.add_equip(9);
    P::SeedSource* seed = first.add_seeds();
    seed->set_seedid(4);
    seed->set_totalnum(2);
    *ret.add_rewardlist() = first;
    *ret.add_rewardlist() = Pass(0, 40);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET), ret);
    ASSERT_EQ(lists.size(), 2u);
    // Coin 103 sums to 100 + 50 = 150, experience to 20 from the pass plus 5 from the coin = 25,
    // and item 5001 to 1 + 3 = 4. The comparison includes the order: seeds come before heroes and
    // equipment although they were added to the message last.
    const std::vector<GameResData> expected = {{EGameResType::RES, 103, 150}, {EGameResType::RES, 101, 25},
                                               {EGameResType::ITEM, 5001, 4}, {EGameResType::ITEM, 5002, 2},
                                               {EGameResType::Seed, 4, 2},    {EGameResType::HERO, 7, 2},
                                               {EGameResType::EQUIP, 9, 1}};
    EXPECT_EQ(lists[0], expected);
    // A pass without anything still lists its experience.
    EXPECT_EQ(lists[1], (std::vector<GameResData>{{EGameResType::RES, 101, 0}}));
    // Hero experience stays out of the reward lists and keeps one number per pass, in the order of
    // the passes.
    EXPECT_EQ(heroExp, (std::vector<uint32_t>{30, 40}));
    // The reply has used up the only open request, so no type is pending any more.
    EXPECT_EQ(world.campaign->BattleReqType(), EBattleReqType::NONE);
    // An accepted sweep also sets the current battle stage, not just an accepted fight.
    EXPECT_EQ(world.maps->CurrentBattleMapInfo()->MapId(), 110u);
}

// The battle entry: the set-ups handed to it to fight, in order; installed for one test.
struct EntryRecorder : Zel::Game::IBattleEntry {
    std::vector<std::shared_ptr<Zel::Battle::Model::BattleStartInfo>> started;
    // Records the set-up and drops the callback it is handed, so a started battle goes no further
    // than this list and no scene is loaded by it.
    void PreLoadRes(const std::shared_ptr<Zel::Battle::Model::BattleStartInfo>& info,
                    std::function<void()>) override {
        started.push_back(info);
    }
    std::string BattleSceneName(const Zel::Battle::Model::BattleStartInfo&) const override {
        return "battle";
    }
    Zel::Game::EMapSubType MapSubType(const Zel::Battle::Model::BattleStartInfo& info) const override {
        return info.eMapSubType;
    }
};
// Ties the recorder to a scope. The destructor takes it out again even when a failed ASSERT leaves
// the test early, so later tests do not report battles to it.
struct EntryInstalled {
    std::shared_ptr<EntryRecorder> entry = std::make_shared<EntryRecorder>();
    EntryInstalled() { Zel::Game::GameController::SetBattleEntry(entry); }
    ~EntryInstalled() { Zel::Game::GameController::SetBattleEntry(nullptr); }
};

// Two challenges asked before the first reply: each reply takes the path of its own request.
TEST(MapController, EachChallengeReplyIsRoutedByTheRequestItAnswers) {
    for (bool sweepFirst : {true, false}) {
        SCOPED_TRACE(sweepFirst ? "sweep, then fight" : "fight, then sweep");
        // Declared before the world, so it is destroyed after it and the entry stays installed for
        // as long as the world lives.
        EntryInstalled battles;
        CampaignWorld world;
        // Stage 110 has the three stars a sweep needs, while 111 has none yet and is the one to be
        // fought.
        world.Login({{110, 3}, {111, 0}});
        int sweeps = 0;
        world.campaign->onClearMapRetDelegate.Add(
            &world, [&](const std::vector<uint32_t>&, const std::vector<std::vector<GameResData>>& l) {
                ++sweeps;
                EXPECT_EQ(l.size(), 2u);
            });
        auto sweep = [&] {
            // Two sweeps are asked for, which is why the reply below carries two passes and the
            // delegate expects two lists.
            world.campaign->SendMsg_C2S_ChallengeReq(110, 2, EBattleReqType::CLEAR_UP, false);
        };
        auto fight = [&] { world.campaign->SendMsg_C2S_ChallengeReq(111, 0, EBattleReqType::BATTLE, false); };
        auto sweepReply = [&] {
            P::LOBBY2CLIENT_ChallengeInstanceRet ret;
            ret.set_ret(0);
            ret.set_instanceid(110);
            *ret.add_rewardlist() = Pass(10, 5);
            *ret.add_rewardlist() = Pass(10, 5);
            world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET), ret);
        };
        auto fightReply = [&] {
            P::LOBBY2CLIENT_ChallengeInstanceRet ret;
            ret.set_ret(0);
            ret.set_instanceid(111);
            *ret.add_rewardlist() = Pass(10, 5);
            // Writing one field is enough to make the battle_player message present in the reply.
            // The value itself is not checked.
            ret.mutable_battle_player()->set_viplevel(3);
            world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET), ret);
        };
        if (sweepFirst) {
            sweep();
            fight();
            // With two requests open, the type shown is that of the older one. It moves on to
            // BATTLE once the sweep's reply has been handled, so the requests behave as a
            // first-in, first-out queue.
            EXPECT_EQ(world.campaign->BattleReqType(), EBattleReqType::CLEAR_UP);
            sweepReply();
            EXPECT_EQ(sweeps, 1);
            EXPECT_TRUE(battles.entry->started.empty()) << "a sweep starts no battle";
            EXPECT_EQ(world.campaign->BattleReqType(), EBattleReqType::BATTLE);
            fightReply();
        } else {
            fight();
            sweep();
            fightReply();
            // The fight's reply has a pass in it too, yet it must not reach the sweep delegate:
            // the request decides the path, not the content of the reply.
            EXPECT_EQ(sweeps, 0);
            sweepReply();
        }
        // Whatever the order, the end state is the same: one sweep announced, one battle started
        // for stage 111 and no request left open.
        EXPECT_EQ(sweeps, 1);
        ASSERT_EQ(battles.entry->started.size(), 1u);
        auto battle = battles.entry->started.front();
        ASSERT_NE(battle, nullptr);
        ASSERT_NE(battle->mapData, nullptr);
        EXPECT_EQ(battle->mapData->mapID, 111u);
        EXPECT_EQ(world.campaign->BattleReqType(), EBattleReqType::NONE);
    }
}

// A reply without any pass: the fight starts with no announced rewards, the sweep hands on empty lists.
TEST(MapController, AReplyWithoutPassesGivesEmptyListsAndNoIndex) {
    EntryInstalled battles;
    CampaignWorld world;
    world.Login({{110, 3}, {111, 0}});
    int sweeps = 0;
    world.campaign->onClearMapRetDelegate.Add(
        &world, [&](const std::vector<uint32_t>& h, const std::vector<std::vector<GameResData>>& l) {
            ++sweeps;
            // No pass means no list at all. This differs from a pass with nothing in it, which
            // still yields a list with an experience entry of 0.
            EXPECT_TRUE(h.empty());
            EXPECT_TRUE(l.empty());
        });
    world.campaign->SendMsg_C2S_ChallengeReq(110, 1, EBattleReqType::CLEAR_UP, false);
    P::LOBBY2CLIENT_ChallengeInstanceRet sweep;
    sweep.set_ret(0);
    sweep.set_instanceid(110);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET), sweep);
    EXPECT_EQ(sweeps, 1);
    // The second request is sent after the first was answered, so the two paths are checked one
    // after the other here and not while both are open.
    world.campaign->SendMsg_C2S_ChallengeReq(111, 0, EBattleReqType::BATTLE, false);
    P::LOBBY2CLIENT_ChallengeInstanceRet fight;
    fight.set_ret(0);
    fight.set_instanceid(111);
    fight.mutable_battle_player()->set_viplevel(3);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET), fight);
    ASSERT_EQ(battles.entry->started.size(), 1u);
    auto battle = battles.entry->started.front();
    // The set-up is still handed to the battle entry, with an empty reward list and hero
    // experience 0, so nothing may read a first pass without checking that there is one.
    EXPECT_TRUE(battle->rewardGameResDataList.empty());
    EXPECT_EQ(battle->rewardHeroExp, 0u);
}

TEST(MapController, ARefusedChallengeShowsItsWordStopsAutoAdvanceAndKeepsTheState) {
    CampaignWorld world;
    world.Login({{110, 3}});
    // Both flags are set by hand to the state they have while an automatic run is entering a
    // fight, so the refusal has something to clear. hasClickedFight is static and outlives the
    // world.
    world.maps->isAutoCarry = true;
    Zel::MapNew::View::ChapterInfoDetailView::hasClickedFight = true;
    world.campaign->SendMsg_C2S_ChallengeReq(111, 0, EBattleReqType::BATTLE, false);
    P::LOBBY2CLIENT_ChallengeInstanceRet ret;
    // A ret other than 0 is a refusal, and its value is also the id of the word shown to the
    // player.
    ret.set_ret(14849001);
    ret.set_instanceid(111);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET), ret);
    // The word is read back after a frame has passed.
    world.Step();
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{CampaignWorld::Word(14849001)});
    EXPECT_FALSE(world.maps->isAutoCarry);
    EXPECT_FALSE(Zel::MapNew::View::ChapterInfoDetailView::hasClickedFight);  // the fight button works again
    EXPECT_EQ(world.campaign->BattleReqType(), EBattleReqType::NONE) << "the refusal answered the request";
    // Neither the current stage nor a battle set-up may remain from a refused request, or later
    // code would take the player to be in a fight.
    EXPECT_EQ(world.maps->CurrentBattleMapInfo(), nullptr);
    EXPECT_EQ(world.controller->BattleStartInfo(), nullptr);
    // A refused result changes nothing either.
    P::LOBBY2CLIENT_ChallengeResult res;
    res.set_ret(10180006);
    res.set_instanceid(111);
    // The refused result claims a win with three stars, so if any of it were applied, the star
    // count or the unlocked stage below would change.
    res.set_iswin(true);
    auto* e = res.mutable_evaluation();
    e->set_instanceid(111);
    e->set_evaluation(3);
    e->set_challengetimes(1);
    e->set_resettimes(0);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_RESULT), res);
    EXPECT_EQ(world.maps->GetMapInfo(111, false)->m_uiStar, 0u);
    // Stage 111 is open because 110 was cleared at login. A win applied by mistake would move this
    // on to 112.
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Normal), 111u);
}

TEST(MapController, AResultUpdatesTheStageAndAnnouncesOnlyAFirstNormalClear) {
    CampaignWorld world;
    world.Login({{110, 3}});
    std::vector<uint32_t> cleared;
    // Listens on the hub for the clear notification and collects the stage ids in its body, while
    // onClearMapResDelegate below counts the results that were applied.
    world.hub->RegisterObserver("NEW_HAND_NORMAL_STAGE_CLEAR",
                                Observers::NotifyCallback(&cleared, [&](Observers::INotification* n) {
                                    if (auto id = n->Body().As<uint32_t>())
                                        cleared.push_back(*id);
                                    return true;
                                }));
    std::vector<uint32_t> applied;
    world.campaign->onClearMapResDelegate.Add(&world, [&](uint32_t id) { applied.push_back(id); });
    // Builds an accepted win. The id is written twice, to the message and to its evaluation, and
    // both name the same stage.
    auto result = [](uint32_t id, uint32_t stars, uint32_t times) {
        P::LOBBY2CLIENT_ChallengeResult res;
        res.set_ret(0);
        res.set_instanceid(id);
        res.set_iswin(true);
        res.set_heromap_share_count(4);
        auto* e = res.mutable_evaluation();
        e->set_instanceid(id);
        e->set_evaluation(stars);
        e->set_challengetimes(times);
        e->set_resettimes(0);
        return res;
    };
    // The first win takes 111 from no stars to two and counts as its first clear. The second
    // raises it to three stars on a stage already cleared, so it is applied but not announced.
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_RESULT), result(111, 2, 1));
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_RESULT), result(111, 3, 2));
    EXPECT_EQ(cleared, std::vector<uint32_t>{111});
    EXPECT_EQ(applied, (std::vector<uint32_t>{111, 111}));
    auto stage = world.maps->GetMapInfo(111, false);
    EXPECT_EQ(stage->m_uiStar, 3u);
    EXPECT_EQ(stage->m_uiChallengeTimes, 2u);
    // 3 stars from stage 110 and 3 from 111. A new result replaces the old stars; adding them up
    // would give 3 + 2 + 3 = 8.
    EXPECT_EQ(world.maps->GetChapterById(1)->GetGotStar(E::Normal), 6);
    EXPECT_EQ(world.maps->GetMaxUnlockedMapId(E::Normal), 112u);
    EXPECT_EQ(world.game->playerInfo()->heroMapShareCount, 4u);
    // A result for a stage without a row is refused, logged, and applies nothing.
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_RESULT), result(404, 3, 1));
    // Still the two earlier results: stage 404 did not reach the delegate.
    EXPECT_EQ(applied.size(), 2u);
}

TEST(MapController, ChestResetAndBossReplies) {
    CampaignWorld world;
    world.Login({{110, 3}});
    std::vector<uint32_t> mapChests, resets, allResets;
    int chapterChests = 0, bosses = 0;
    // Each kind of reply has its own delegate, and these counters show that a reply fires the one
    // meant for it and not its neighbours.
    world.campaign->refreshChapterMapChestDelegate.Add(&world, [&](uint32_t i) { mapChests.push_back(i); });
    world.campaign->refreshChapterChestDelegate.Add(&world, [&] { ++chapterChests; });
    world.campaign->resetMapTimesDelegate.Add(&world, [&](uint32_t id) { resets.push_back(id); });
    world.campaign->resetAllMapTimesDelegate.Add(&world, [&](uint32_t id) { allResets.push_back(id); });
    world.campaign->refreshEpicBossDelegate.Add(&world, [&] { ++bosses; });
    P::LOBBY2CLIENT_GetChapterReward_Ret chest;
    chest.set_ret(0);
    chest.set_chapterid(1);
    chest.set_boxindex(2);
    chest.set_copytype(1);
    // Box type 0 is a chapter chest and type 1, sent next, is a map chest. They fire different
    // delegates and are remembered separately in the chapter.
    chest.set_boxtype(0);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GET_CHAPTERREWARD_RET), chest);
    // The message is reused with a different index, 1 instead of 2, so a mix-up between the two
    // kinds of chest would show in the checks below.
    chest.set_boxindex(1);
    chest.set_boxtype(1);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GET_CHAPTERREWARD_RET), chest);
    EXPECT_EQ(chapterChests, 1);
    EXPECT_EQ(mapChests, std::vector<uint32_t>{1});
    auto chapter = world.maps->GetChapterById(1);
    EXPECT_TRUE(chapter->IsChapterChestGot(E::Normal, 2));
    EXPECT_TRUE(chapter->IsMapChestGot(E::Normal, 1));
    P::LOBBY2CLIENT_ResetEvaluationTimes_Ret reset;
    reset.set_ret(0);
    reset.set_instanceid(110);
    // Times is the number of resets used and ends up in m_uiResetTimes.
    reset.set_times(1);
    reset.set_challengetimes(0);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_RESETEVALUATIONTIMES_RET), reset);
    EXPECT_EQ(world.maps->GetMapInfo(110, false)->m_uiResetTimes, 1u);
    P::LOBBY2CLIENT_OneKeyResetSweep_Ret all;
    all.set_ret(0);
    // The bulk reply carries a full evaluation for each stage, unlike the single reset above,
    // which carries just the two counters.
    for (uint32_t id : {110u, 111u}) {
        P::DBEvaluation* e = all.add_mapinfo();
        e->set_instanceid(id);
        e->set_evaluation(0);
        e->set_challengetimes(0);
        e->set_resettimes(2);
    }
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_ONEKEYRESETSWEEP_RET), all);
    // The first 110 comes from the single reset, then 110 and 111 from the bulk one. A bulk reply
    // therefore fires the per-stage delegate for each stage and the bulk delegate once, with 0.
    EXPECT_EQ(resets, (std::vector<uint32_t>{110, 110, 111}));
    EXPECT_EQ(allResets, std::vector<uint32_t>{0});
    EXPECT_EQ(world.maps->GetMapInfo(111, false)->m_uiResetTimes, 2u);
    P::LOBBY2CLIENT_RefreshEpicBoss_Ntf boss;
    P::EpicBoss* b = boss.add_epicboss();
    b->set_chapterid(1);
    b->set_mapid(1312);
    b->set_state(0);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_REFRESHEPICBOSS_NTF), boss);
    EXPECT_EQ(bosses, 1);
    ASSERT_NE(world.maps->GetEpicBossByChapterId(1), nullptr);
    // The notification replaces nothing by hand here: the boss is looked up by its chapter and
    // must carry the stage id that was sent.
    EXPECT_EQ(world.maps->GetEpicBossByChapterId(1)->MapId(), 1312u);
}

TEST(MapController, TryEnterFightChecksInOrder) {
    struct Case {
        const char* name;
        uint32_t stage;
        uint32_t usedTimes;
        bool emptyFormation;
        uint32_t level;
        uint32_t word;  // 0: sent
    };
    // Each refused case breaks one condition. The word 0xffffffff marks a refusal whose text is
    // not compared, because lacking stamina is not answered with one of these words.
    const Case cases[] = {
        {"a normal stage is sent", 111, 0, false, 25, 0},
        {"a hard stage with its times used up cannot buy more", 210, 3, false, 25, 14900027},
        {"an empty formation", 111, 0, true, 25, 10170031},
        {"a stamina cost the player cannot pay", 500, 0, false, 25, 0xffffffff},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps used times, formation and sent messages from carrying
        // over.
        CampaignWorld world;
        world.Login({{110, 3}});
        auto stage = world.maps->GetMapInfo(c.stage, false);
        ASSERT_NE(stage, nullptr) << c.name;
        // Set after login, directly on the model. Stage 210 allows 3 challenges, so 3 used leaves
        // none.
        stage->m_uiChallengeTimes = c.usedTimes;
        if (c.emptyFormation)
            world.game->SetFormation({0, 0});
        const bool sent = world.campaign->TryEnterFight(stage);
        world.Step();
        EXPECT_EQ(sent, c.word == 0) << c.name;
        // The return value and the message must agree: true with exactly one request sent, false
        // with none.
        EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_ChallengeInstanceReq>().size(), c.word == 0 ? 1u : 0u) << c.name;
        if (c.word != 0 && c.word != 0xffffffff) {
            EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{CampaignWorld::Word(c.word)}) << c.name;
        }
    }
}

// A cost that is not stamina, and a reset past the VIP's allowance, show the ways of getting what is lacking.
TEST(MapController, LackingCostsOpenTheLackTips) {
    using Zel::Game::EGameResType;
    CampaignWorld world;
    world.Login({{110, 3}});
    std::vector<std::pair<Zel::Game::GameResData, Zel::Game::ResTipsType>> shown;
    // Puts the hook back when the test ends. It is declared after the list, so it is destroyed
    // first and the hook no longer refers to the list once that is gone.
    TestSupport::Restore keep(Zel::UI::UIUtil::showResTips);
    Zel::UI::UIUtil::showResTips = [&shown](const Zel::Game::GameResData& res, Zel::Game::ResTipsType type) {
        shown.emplace_back(res, type);
    };
    auto base = world.maps->GetMapInfo(500, false);
    ASSERT_NE(base, nullptr);
    // A copy of the row is changed and not the row itself, which belongs to the loaded stage and
    // would otherwise keep the new cost.
    auto row = std::make_shared<Zel::MapNew::Model::MapData>(*base->data);
    // Two of item 5001, which the player does not own. The cost being an item instead of stamina
    // is what leads to the lack tips.
    row->tokenCostRes = Zel::Game::GameResData(EGameResType::ITEM, 5001, 2);
    EXPECT_FALSE(world.campaign->TryEnterFight(std::make_shared<Zel::MapNew::Model::MapInfo>(row)));
    auto reset = world.maps->GetMapInfo(110, false);
    // Far above the resets that the player's VIP level allows, so the missing thing is a higher
    // VIP level.
    reset->m_uiResetTimes = 6;
    world.campaign->TryResetMap(reset);
    Zel::UI::UIUtil::showResTips = nullptr;
    // The order matters for the checks that follow: the fight's missing item is first, the reset's
    // VIP level second.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first.eGameResType, EGameResType::ITEM);
    EXPECT_EQ(shown[0].first.subId, 5001u);
    EXPECT_EQ(shown[1].first.eGameResType, EGameResType::RES);
    EXPECT_EQ(shown[1].first.subId, static_cast<uint32_t>(Zel::Game::EBaseResType::VipLevel));
    for (const auto& [res, type] : shown) EXPECT_EQ(type, Zel::Game::ResTipsType::Lack);
    EXPECT_TRUE(world.Sent<P::CLIENT2LOBBY_ChallengeInstanceReq>().empty());
}

// The confirm of a time purchase checks again at the tap: the VIP's limit, then the price; each refusal opens
// the lack tips of what is missing and sends nothing.
TEST(MapController, TimePurchaseConfirmsOpenTheLackTipsOfWhatIsMissing) {
    using Zel::Game::EBaseResType;
    using Zel::Game::EGameResType;
    using Zel::Game::ERefershType;
    struct Case {
        const char* name;
        // A pointer to the confirm method, so one loop can run the three purchases through the
        // same checks.
        void (MapController::*confirm)();
        ERefershType counter;
        uint32_t bought, diamonds;
        EGameResType lackType;  // RES with subId 0: sent
        uint32_t lackId;
    };
    // The tips name a resource by number, so the enum values are converted once for comparing with
    // subId.
    const uint32_t vip = static_cast<uint32_t>(EBaseResType::VipLevel);
    const uint32_t diamond = static_cast<uint32_t>(EBaseResType::Diamond);
    // The numbers sit on the borders. Epic at 5 purchases has 1000 diamonds, so the limit is what
    // refuses it; with 1 purchase, 99 diamonds are one too few and exactly 100 are enough. The
    // player lacks the god challenge item in both of its cases, so the VIP answer at 2 purchases
    // shows that the limit is checked before the item.
    const Case cases[] = {
        {"epic at the VIP's 5 purchases", &MapController::ClickConfirmBuyEpicMapCount, ERefershType::Epic, 5,
         1000, EGameResType::RES, vip},
        {"epic short of its 100 diamonds", &MapController::ClickConfirmBuyEpicMapCount, ERefershType::Epic, 1,
         99, EGameResType::RES, diamond},
        {"epic paid", &MapController::ClickConfirmBuyEpicMapCount, ERefershType::Epic, 1, 100,
         EGameResType::RES, 0},
        {"legend at the VIP's 3 purchases", &MapController::ClickConfirmBuyLegendMapCount,
         ERefershType::Legend, 3, 1000, EGameResType::RES, vip},
        {"legend short of its 80 diamonds", &MapController::ClickConfirmBuyLegendMapCount,
         ERefershType::Legend, 0, 79, EGameResType::RES, diamond},
        {"god challenge without the purchase item", &MapController::ClickConfirmBuyGodChallengeMapCount,
         ERefershType::GodChallengeMapTimes, 0, 1000, EGameResType::ITEM, MapController::PURCHASE_ITEM},
        {"god challenge at the VIP's 2 purchases", &MapController::ClickConfirmBuyGodChallengeMapCount,
         ERefershType::GodChallengeMapTimes, 2, 1000, EGameResType::RES, vip},
    };
    for (const Case& c : cases) {
        CampaignWorld world;
        world.Login({{110, 3}});
        std::vector<Zel::Game::GameResData> shown;
        TestSupport::Restore keep(Zel::UI::UIUtil::showResTips);
        Zel::UI::UIUtil::showResTips = [&shown](const Zel::Game::GameResData& res,
                                                Zel::Game::ResTipsType type) {
            EXPECT_EQ(type, Zel::Game::ResTipsType::Lack);
            shown.push_back(res);
        };
        // Counter and diamonds are set after login, so the case's values are the ones in force
        // when the confirm runs.
        world.game->SetBuyTimes(c.counter, c.bought);
        world.game->SetBaseRes(EBaseResType::Diamond, c.diamonds);
        (world.campaign->*c.confirm)();
        // An id of 0 stands for no lack at all, which is the case where the purchase goes out.
        const bool sends = c.lackId == 0;
        EXPECT_EQ(world.Sent<P::CLIENT2LOBBY_BuyPriceTimes_Req>().size(), sends ? 1u : 0u) << c.name;
        if (sends) {
            EXPECT_TRUE(shown.empty()) << c.name;
            // A sent purchase has no tips to look at, and the checks below would index an empty
            // list.
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].eGameResType, c.lackType) << c.name;
        EXPECT_EQ(shown[0].subId, c.lackId) << c.name;
    }
}

TEST(MapController, DisplayedChallengeTimesAreCappedAtTen) {
    CampaignWorld world;
    world.Login({{110, 3}});
    auto unlimited = world.maps->GetMapInfo(111, false);
    // Stage 111 has no limit of its own, so the number shown is the cap.
    EXPECT_EQ(world.campaign->GetDisplayCanChallengeTimes(*unlimited), 10u);
    EXPECT_FALSE(world.campaign->IsMapChallengeTimesOver(*unlimited));
    auto hard = world.maps->GetMapInfo(210, false);
    hard->m_uiChallengeTimes = 1;
    // The hard stage allows 3 challenges: 3 - 1 used = 2 left, which is below the cap and shown as
    // it is.
    EXPECT_EQ(world.campaign->GetDisplayCanChallengeTimes(*hard), 2u);
    hard->m_uiChallengeTimes = 3;
    EXPECT_TRUE(world.campaign->IsMapChallengeTimesOver(*hard));
    // With the times used up the display reaches 0 and IsMapChallengeTimesOver turns true together
    // with it.
    EXPECT_EQ(world.campaign->GetDisplayCanChallengeTimes(*hard), 0u);
    // The stamina rule: a cost of 6 stamina with 13 owned allows 2.
    auto costly = world.maps->GetMapInfo(500, false);
    // Right after login the stamina does not cover even one challenge of this stage.
    EXPECT_TRUE(world.campaign->NotEnoughStamina(*costly));
    world.game->SetBaseRes(Zel::Game::EBaseResType::TiLi, 13);
    EXPECT_FALSE(world.campaign->NotEnoughStamina(*costly));
    // 13 / 6 is rounded down: two challenges take 12, and the 1 left over does not pay for a
    // third.
    EXPECT_EQ(world.campaign->GetDisplayCanChallengeTimes(*costly), 2u);
}

TEST(MapController, ResetPricesAndLimits) {
    CampaignWorld world;
    world.Login({{110, 3}});
    auto stage = world.maps->GetMapInfo(110, false);
    EXPECT_TRUE(world.campaign->HasResetTimes(*stage));  // VIP 1 allows 2 normal resets
    EXPECT_TRUE(world.campaign->MaxResetTimesNotZero(*stage));
    // No reset has been used yet, so this is the first price of the row.
    EXPECT_EQ(world.campaign->getRefreshDiamond(*stage), 5u);
    stage->m_uiResetTimes = 6;  // past the end of the price row: its last value
    EXPECT_EQ(world.campaign->getRefreshDiamond(*stage), 10u);
    // The price is still answered when the allowance is gone, so a caller has to ask HasResetTimes
    // as well and cannot judge by the price.
    EXPECT_FALSE(world.campaign->HasResetTimes(*stage));
    auto activity = world.maps->GetMapInfo(3001, false);
    // The activity stage has no resets at all, which is a different answer from having used them
    // up, and its price is 0.
    EXPECT_FALSE(world.campaign->MaxResetTimesNotZero(*activity));
    EXPECT_EQ(world.campaign->getRefreshDiamond(*activity), 0u);
}

TEST(MapController, TheDefaultChapterFollowsPendingEffectsAndBossTracks) {
    CampaignWorld world;
    world.Login({});
    // Opened with a boss track and chapter 0: the controller turns the track into the chapter type
    // it belongs to and falls back to chapter 1.
    world.campaign->OpenChapter(E::Epic_Boss, 0, 0);
    EXPECT_EQ(world.campaign->DefaultMapType(), E::Epic);
    EXPECT_EQ(world.campaign->DefaultChapterId(), 1u);
    // This setting decides where the epic boss track belongs. With 1 the same call leads to Legend
    // where it led to Epic before.
    Zel::Game::GameData::GetGameData().epicBossBelongToEpic = 1;
    world.campaign->OpenChapter(E::Epic_Boss, 0, 0);
    EXPECT_EQ(world.campaign->DefaultMapType(), E::Legend);
    // The mapping also applies when the type is set directly, without opening a chapter:
    // Elite_Boss belongs to Hard.
    world.campaign->SetCurrentMapType(E::Elite_Boss);
    EXPECT_EQ(world.campaign->DefaultMapType(), E::Hard);
    EXPECT_TRUE(world.ui->IsOpen(MapController::CHAPTER_INFO_VIEW));
}

TEST(MapController, AnActivityChapterIsOpenOnItsDaysOfTheWeek) {
    CampaignWorld world;
    auto row = Zel::MapNew::Model::ActivityData::GetActivityData(1);  // open on days 6 and 7
    struct Case {
        uint32_t serverSeconds;
        bool open;
    };
    // 2024-01-07 was a Sunday, 2024-01-08 a Monday (server time zone 0).
    for (Case c : {Case{1704628800u, true}, Case{1704715200u, false}, Case{1704542400u, true}}) {
        world.game->SetServerTime(c.serverSeconds);
        EXPECT_EQ(MapController::ActivityChapterIsOpenDayOfWeek(*row), c.open) << c.serverSeconds;
    }
}

TEST(MapController, ASweepNeedsThreeStarsAndTimes) {
    CampaignWorld world;
    // Two stars on 110 and three on 111, so the stages fall on either side of the sweep's
    // condition.
    world.Login({{110, 2}, {111, 3}});
    world.campaign->TryClearMap(world.maps->GetMapInfo(110, false), 0);
    world.Step();
    EXPECT_EQ(world.FlyTexts(), std::vector<std::string>{CampaignWorld::Word(10170051)});
    world.campaign->TryClearMap(world.maps->GetMapInfo(111, false), 0);
    // The sweep is not sent at once. With three stars the call opens the sweep view.
    EXPECT_TRUE(world.ui->IsOpen(MapController::CLEAR_MAP_VIEW));
}

// The task check before a fight reads the task list: it stays on only while a main task is unfinished.
TEST(MapController, AFightChecksTheMainTaskOnlyWhileOneIsUnfinished) {
    struct Case {
        const char* what;
        bool hasTask, complete, check;
    };
    for (const Case& c : {Case{"no main task", false, false, false}, Case{"unfinished", true, false, true},
                          Case{"complete", true, true, false}}) {
        CampaignWorld world;
        // Installs the campaign's links before the fight is tried, since the task check goes
        // through them to reach the task list.
        Zel::Features::LinkCampaign();
        // The task proxy is added even when the case has no task, so "no main task" means an empty
        // list and not a missing proxy.
        auto* tasks = world.root->AddComponent<Zel::Task::Model::TaskProxy>();
        if (c.hasTask) {
            auto task = std::make_shared<Zel::Task::Model::TaskInfo>(7001);
            task->isShow = true;
            task->isComplete = c.complete;
            tasks->AddTask(task);
        }
        world.Login({{110, 3}});
        // The fight goes through in all three cases. The task decides just the flag checked next,
        // not whether the request is sent.
        ASSERT_TRUE(world.campaign->TryEnterFight(world.maps->GetMapInfo(111, false))) << c.what;
        EXPECT_EQ(world.maps->needCheckTask, c.check) << c.what;
        Zel::Features::LinkCampaign();  // the client's own links again, for the tests after this one
    }
}

// A battle is a first-time story battle by its own sub-type, while the stage last challenged has no star.
TEST(MapController, AStoryBattleIsJudgedByTheBattlesOwnSubType) {
    // The same stage with no star and with two stars: the star count is what separates a first
    // time from a repeat.
    for (uint32_t stars : {0u, 2u}) {
        CampaignWorld world;
        Zel::Features::LinkCampaign();
        world.Login({{110, stars}});
        world.campaign->SendMsg_C2S_ChallengeReq(110, 1, EBattleReqType::BATTLE, false);
        P::LOBBY2CLIENT_ChallengeInstanceRet ret;
        ret.set_ret(0);
        // An accepted reply makes 110 the current battle stage, and its stars are what the links
        // look at. It needs no passes for that.
        ret.set_instanceid(110);
        world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET), ret);
        ASSERT_TRUE(world.maps->CurrentBattleMapInfo());
        Zel::Battle::View::BattleCampaignLinks* links = Zel::Battle::View::BattleScreenLinks::Campaign();
        ASSERT_TRUE(links);
        EXPECT_EQ(links->FirstTimeStoryBattle(EMapSubType::Normal), stars == 0) << stars;
        // Stage 110 is a normal stage, yet asking with Hard gives the same answer as Normal: the
        // sub-type handed in decides whether it is a story battle, and the stage supplies the
        // stars.
        EXPECT_EQ(links->FirstTimeStoryBattle(EMapSubType::Hard), stars == 0) << stars;
        // Stays false with 0 stars too, so an arena or world boss battle is not mistaken for a
        // first story battle because of the stage challenged before it.
        EXPECT_FALSE(links->FirstTimeStoryBattle(EMapSubType::Arena)) << "not a story battle";
        EXPECT_FALSE(links->FirstTimeStoryBattle(EMapSubType::WorldBoss));
    }
}

// After a second loss of a normal stage the offer opens when a draw of 0 to 99 is at most the per cent.
TEST(MapController, TheFirstRechargeOfferOpensAtItsPerCent) {
    TestSupport::Restore keep(MapController::openFirstRecharge);
    // The two ends and a value between. At 0 the offer can still open, on a draw of 0, and 37
    // covers the 38 draws from 0 to 37.
    for (float percent : {0.0f, 37.0f, 100.0f}) {
        CampaignWorld world;
        world.Login({});
        Zel::Game::GameData::GetGameData().firstRechargeProbility = percent;
        int opened = 0;
        MapController::openFirstRecharge = [&opened] { ++opened; };
        constexpr int kLosses = 300;
        // The same seed is used twice: first to count here how many draws should open the offer,
        // then to let the controller make the same draws. This holds only while the controller
        // takes one draw from 0 to 99 per loss and nothing else draws in between.
        Engine::Random::InitState(11);
        int below = 0, zeros = 0;
        for (int i = 0; i < kLosses; ++i) {
            const int draw = Engine::Random::Range(0, 100);
            below += draw <= percent ? 1 : 0;
            zeros += draw == 0 ? 1 : 0;
        }
        // Without a 0 among the draws, the run at 0 per cent would expect no offer at all and
        // would not test the border.
        ASSERT_GT(zeros, 0) << "the draws hold a 0";
        // Starts the sequence over, so that loss number i meets the draw counted in round i above.
        Engine::Random::InitState(11);
        P::LOBBY2CLIENT_ChallengeResult lost;
        lost.set_ret(0);
        lost.set_instanceid(110);
        lost.set_iswin(false);
        // A count of 2 takes the path that draws. The first loss, tried at the end, does not
        // depend on the per cent.
        lost.set_failtimes(2);
        for (int i = 0; i < kLosses; ++i)
            world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_RESULT), lost);
        EXPECT_EQ(opened, below) << percent;
        if (percent == 0.0f) {
            EXPECT_EQ(opened, zeros) << "on a draw of 0 only";
        }
        if (percent == 100.0f) {
            EXPECT_EQ(opened, kLosses);
        }
        lost.set_failtimes(1);  // the first loss always offers it
        world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_CHALLENGE_RESULT), lost);
        EXPECT_EQ(opened, below + 1) << percent;
        // The hook refers to the counter of this round, which is about to go out of scope.
        MapController::openFirstRecharge = nullptr;
    }
}

// The guide's answers for the way back from a battle.
struct GuideAnswers : Zel::Battle::View::BattleScreenLinks {
    // The test fills these in for each case before installing the object. stepTW01300 stays false
    // in the cases below, so the second script is tried without its step.
    bool newHand = false, functionOpen = false, stepTW01300 = false;
    bool InNewHand() override { return newHand; }
    bool InFunctionOpenStep() override { return functionOpen; }
    bool GuideHasStep(std::string_view name) override { return stepTW01300 && name == "TW01300"; }
};

// Back from a battle: the tutorial's stages and a running function-open guide go home; otherwise the
// mode's own screen opens when there is one, the arena's only while it is open to the player.
TEST(MapController, TheWayBackFromABattleFollowsTheGuideAndTheMode) {
    struct Case {
        const char* what;
        E type;
        uint32_t mapId;
        // arenaOpen is turned into a player level below, while the other two are handed to the
        // guide.
        bool newHand, functionOpen, arenaOpen;
        int tutorialMode;
        bool home;
    };
    const Case cases[] = {
        {"a campaign stage reopens its chapter", E::Normal, 111, false, false, false, 0, false},
        {"the tutorial's stage goes home", E::Normal, 510010030, true, false, false, 0, true},
        {"the second script without its step goes home", E::Normal, 111, true, false, false, 1, true},
        {"a function-open guide goes home", E::Normal, 111, false, true, false, 0, true},
        {"the arena reopens", E::Arena, 111, false, false, true, 0, false},
        {"a closed arena goes home", E::Arena, 111, false, false, false, 0, true},
        {"a team raid goes home", E::Team, 111, false, false, false, 0, true},
    };
    for (const Case& c : cases) {
        CampaignWorld world;
        // Both scenes have empty builders, so loading one brings in no content. The home scene
        // must be registered because several cases go there.
        Engine::SceneManager::Register(1, Zel::Game::GameController::HOME_SCENE, [] {});
        Engine::SceneManager::Register(41, "campaign_return_test_scene", [] {});
        // The test starts in a scene other than home, so that going home is a real change of
        // scene.
        ASSERT_TRUE(Engine::SceneManager::LoadScene("campaign_return_test_scene"));
        world.Step();
        world.root->AddComponent<Zel::Arena::Controller::ArenaController>();
        // Level 30 is high enough for the arena and level 10 is not.
        world.game->SetBaseRes(Zel::Game::EBaseResType::Level, c.arenaOpen ? 30 : 10);
        Zel::Game::GameData::GetGameData().tutorialMode = static_cast<int8_t>(c.tutorialMode);
        auto guide = std::make_shared<GuideAnswers>();
        guide->newHand = c.newHand;
        guide->functionOpen = c.functionOpen;
        // The guide is installed before login and the way back, so its answers are in place
        // whenever they are asked for.
        Zel::Battle::View::BattleScreenLinks::Set(guide);
        world.Login({{110, 3}});
        world.Step();
        Engine::SceneObject* battle = Engine::SceneObject::Create("battle");
        // The reference turns empty when the object is destroyed, which lets the end of the loop
        // see whether the scene change already took it.
        Engine::Ref<Engine::SceneObject> battleLeft(battle);
        auto* proxy = battle->AddComponent<Zel::Battle::Model::BattleProxy>();
        auto info = std::make_shared<Zel::Battle::Model::BattleStartInfo>();
        info->eMapSubType = c.type;
        auto row = std::make_shared<Zel::MapNew::Model::MapData>();
        row->mapID = c.mapId;
        // The row stays Normal even for the arena and the team raid. The mode is carried by
        // eMapSubType of the battle set-up, and the way back has to follow that.
        row->mapSubType = E::Normal;
        info->mapData = row;
        proxy->BattleStartInfo(info);
        int homes = 0;
        world.controller->enterHomeHandler.Add(&homes, [&homes] { ++homes; });
        // The call under test. It finds the finished battle through the proxy on the battle
        // object, which therefore has to exist already.
        world.campaign->ShowChapter();
        // Five short frames leave time for a scene load to finish before the home count is read.
        world.Step(1.0 / 30, 5);
        EXPECT_EQ(homes, c.home ? 1 : 0) << c.what;
        if (c.type == E::Normal && !c.home) {
            // Stage 111 belongs to chapter 1, so that is the chapter the screen returns to.
            EXPECT_EQ(world.campaign->DefaultChapterId(), 1u) << c.what;
        }
        // Takes the guide out before the next case, whose login would otherwise still see this
        // one's answers.
        Zel::Battle::View::BattleScreenLinks::Set(nullptr);
        if (battleLeft)  // the way home loads the home scene, which takes the battle's object with it
            Engine::SceneObject::Destroy(battleLeft.get());
        world.Step();
    }
}

}  // namespace

// A star chest taken shows its rewards from the chapter's row in the reward pop-up; a refused one shows none.
TEST(MapController, ATakenChestShowsItsChapterRewardsAndARefusedOneNone) {
    CampaignWorld world;
    world.Login({{110, 3}});
    std::vector<std::vector<GameResData>> shown;
    world.controller->awardListHandler.Add(
        &world, [&](const std::vector<GameResData>& list) { shown.push_back(list); });
    P::LOBBY2CLIENT_GetChapterReward_Ret chest;
    // The refused reply names a chest that exists, so the code alone keeps the pop-up from
    // opening. The same message is sent again with 0.
    chest.set_ret(7);
    chest.set_chapterid(1);
    chest.set_boxindex(0);
    chest.set_copytype(1);
    chest.set_boxtype(0);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GET_CHAPTERREWARD_RET), chest);
    EXPECT_TRUE(shown.empty());
    chest.set_ret(0);
    world.Deliver(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GET_CHAPTERREWARD_RET), chest);
    // Exactly one list: the refused reply added nothing, and the accepted one opened the pop-up
    // once.
    ASSERT_EQ(shown.size(), 1u);
    // The reply carries no rewards itself. The 100 of coin 103 are looked up by chapter, copy type
    // and box index.
    EXPECT_EQ(shown[0], (std::vector<GameResData>{GameResData(EGameResType::RES, 103, 100)}));
}
