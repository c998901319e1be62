// The farm's requests and the replies that fill the model: the reclaim cost check, planting, watering with
// its well, harvests and their pop-ups, visits and the way back, notices, the seed stock and refusals.
#include <gtest/gtest.h>

#include "economy/recharge/ChargeRewardView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "game/GameController.h"
#include "items/rewards/RegisterItemViews.h"
#include "modes/plant/PlantFriendView.h"
#include "modes/plant/PlantUIView.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/hero.pb.h"
#include "protocol/proto/login.pb.h"
#include "social/guild/RegisterGuildViews.h"
#include "tests/modes/plant/PlantWorld.h"
#include "ui/component/GameResUtil.h"

namespace {

using namespace PlantTest;
using Zel::Plant::View::PlantUIView;

TEST(PlantControl, TheReclaimCheckLooksAtTheCostsKindAndCount) {
    struct Case {
        uint32_t ground, gold, diamonds;
        bool sent;
        uint32_t word;  // the refusal's, when not sent
    };
    // Costs are tested on both sides of the limit: ground 1002 costs 1000 gold, so 999 is refused
    // and 1000 passes; ground 1003 costs 50 diamonds, so 49 is refused and 50 passes. Having
    // exactly the cost is enough.
    const Case cases[] = {
        {1002, 999, 100, false, PlantControl::WordLackGold},
        {1002, 1000, 100, true, 0},
        {1003, 1000, 49, false, PlantControl::WordLackDiamond},
        {1003, 1000, 50, true, 0},
        {1004, 0, 0, true, 0},  // an item of id 103 is not gold: the server decides
        {1001, 0, 0, true, 0},  // no cost
    };
    // A new world for each case keeps requests and fly texts of one case out of the next one's
    // counts.
    for (const Case& c : cases) {
        PlantWorld w;
        w.game->SetBaseRes(Zel::Game::EBaseResType::Gold, c.gold);
        w.game->SetBaseRes(Zel::Game::EBaseResType::Diamond, c.diamonds);
        w.plant->DoReclaimGround(c.ground);
        auto sent = w.Sent<P::CLIENT2Lobby_ReclaimGround_Req>();
        // A refusal happens before anything is sent, so the player sees the word at once and the
        // server hears nothing.
        EXPECT_EQ(sent.size(), c.sent ? 1u : 0u) << "ground " << c.ground;
        if (c.sent) {
            EXPECT_EQ(sent[0]->groundid(), c.ground);
        } else {
            EXPECT_EQ(w.FlyTexts().back(), w.Word(c.word)) << "ground " << c.ground;
        }
    }
}

TEST(PlantControl, RequestsCarryTheirFieldsAndNoCosts) {
    PlantWorld w;
    // The flag chooses between one watering and five, which shows in the times field below.
    w.plant->DoWaterGround(1001, false);
    w.plant->DoWaterGround(1001, true);
    w.plant->DoRipeImmediately(1002, 77);
    w.plant->DoOtherPlayerFarm(2001);
    // This call takes no id: it uses the one from the visit request just before it. No reply to
    // that visit has been delivered, so asking for the farm is enough to set it.
    w.plant->DoFriendAddWater();
    auto water = w.Sent<P::CLIENT2LOBBY_WaterGround_Req>();
    ASSERT_EQ(water.size(), 2u);
    EXPECT_EQ(water[0]->times(), 1u);
    EXPECT_EQ(water[1]->times(), 5u);
    auto ripe = w.Sent<P::CLIENT2LOBBY_RipeImmediately_Req>();
    ASSERT_EQ(ripe.size(), 1u);
    EXPECT_EQ(ripe[0]->groundid(), 1002u);
    auto add = w.Sent<P::CLIENT2LOBBY_AddWater_Req>();
    ASSERT_EQ(add.size(), 1u);
    EXPECT_EQ(add[0]->charid(), 2001u) << "the farm last visited";
}

TEST(PlantControl, PlantWaterAndHarvestUpdateGroundsAndWell) {
    PlantWorld w;
    w.Farm({PlantWorld::Ground(1001, true)}, PlantWorld::Well(2, 35));
    int oneGround = 0, wells = 0;
    // The counter's address serves as the listener's key, by which it is removed at the end. Both
    // listeners are added after the farm is filled, so only the four replies below are counted.
    w.plant->refreshOneGroundDelegate.Add(&oneGround, [&](const P::GroundInfo&) { ++oneGround; });
    w.plant->refreshWellDelegate.Add(&wells, [&] { ++wells; });
    P::LOBBY2CLIENT_PlantGround_Ret planted;
    planted.set_ret(0);
    *planted.mutable_ground() = PlantWorld::Ground(1001, true, 1, PlantWorld::ServerNow);
    w.Deliver(P::LOBBY2CLIENT_PLANTGROUND_RET, planted);
    EXPECT_EQ(w.proxy->GetFarmInfo(1001)->seedId, 1u);
    P::LOBBY2CLIENT_WaterGround_Ret watered;
    watered.set_ret(0);
    // Two waterings at 10 water each take the well from 35 to 15. The reply's ground replaces the
    // stored one, which moves the sowing time back by 40.
    watered.set_times(2);
    *watered.mutable_ground() = PlantWorld::Ground(1001, true, 1, PlantWorld::ServerNow - 40);
    w.Deliver(P::LOBBY2CLIENT_WATERGROUND_RET, watered);
    EXPECT_EQ(w.proxy->MyWeelInfo().curWater, 15u) << "35 - 2 x 10";
    EXPECT_EQ(w.proxy->GetFarmInfo(1001)->plantTime, PlantWorld::ServerNow - 40);
    EXPECT_EQ(w.FlyTexts().back(), GameBase::Language::Language::GetLanguageById(PlantControl::WordWatered,
                                                                                 uint64_t{20}, uint64_t{40}));
    // Watering more than the well holds empties it rather than wrapping round.
    watered.set_times(5);
    // Five waterings would need 50 and only 15 are left. The count is unsigned, so a plain
    // subtraction would give a huge number; the model stops at 0.
    w.Deliver(P::LOBBY2CLIENT_WATERGROUND_RET, watered);
    EXPECT_EQ(w.proxy->MyWeelInfo().curWater, 0u);
    P::LOBBY2CLIENT_HarvestGround_Ret harvested;
    harvested.set_ret(0);
    harvested.set_crit(2);
    *harvested.mutable_ground() = PlantWorld::Ground(1001, true);
    w.Deliver(P::LOBBY2CLIENT_HARVESTGROUND_RET, harvested);
    // The harvest reply's ground names no seed, and that is what empties the stored one.
    EXPECT_EQ(w.proxy->GetFarmInfo(1001)->seedId, 0u);
    EXPECT_FALSE(w.ui->IsOpening(Zel::Recharge::View::ChargeRewardView::PATH))
        << "no pop-up off the farm screen";
    // One call for the planting, one for each of the two waterings and one for the harvest make 4.
    // The well is refreshed by the waterings alone, hence 2.
    EXPECT_EQ(oneGround, 4);
    EXPECT_EQ(wells, 2);
    // The listeners hold references to local counters, so they must be gone before the test's
    // scope ends.
    w.plant->refreshOneGroundDelegate.RemoveAll(&oneGround);
    w.plant->refreshWellDelegate.RemoveAll(&wells);
}

TEST(PlantControl, AHarvestOnTheFarmScreenShowsItsCritTitle) {
    struct Case {
        uint32_t crit, word;
    };
    // Only a crit above 1 earns the special title in these cases: 0 and 1 both show the plain
    // harvest word.
    const Case cases[] = {
        {1, PlantControl::WordHarvest}, {0, PlantControl::WordHarvest}, {2, PlantControl::WordHarvestCrit}};
    for (const Case& c : cases) {
        PlantWorld w;
        const std::string expected = GameBase::Language::Language::GetLanguageById(c.word, c.crit);
        // The farm screen has to be open before the reply comes, since a harvest elsewhere shows
        // no pop-up.
        w.ui->Open<PlantUIView>(PlantUIView::PrefabPath);
        w.Step();
        P::LOBBY2CLIENT_HarvestGround_Ret harvested;
        harvested.set_ret(0);
        harvested.set_crit(c.crit);
        *harvested.mutable_ground() = PlantWorld::Ground(1001, true);
        auto* s = harvested.add_sources();
        s->set_sourcetype(1);
        s->set_sourceid(103);
        s->set_sourcenum(50);
        w.Deliver(P::LOBBY2CLIENT_HARVESTGROUND_RET, harvested);
        auto* title = w.In(Zel::Recharge::View::ChargeRewardView::PATH, "core/title");
        // The ASSERT ends the test when the pop-up or its title is missing, before the label is
        // read through a null pointer.
        ASSERT_TRUE(title) << "crit " << c.crit;
        EXPECT_EQ(title->GetComponent<Engine::UILabel>()->text(), expected) << "crit " << c.crit;
    }
}

TEST(PlantControl, ARefusedReplyShowsItsWordAndChangesNothing) {
    PlantWorld w;
    w.Farm({PlantWorld::Ground(1001, true)}, PlantWorld::Well(1, 30));
    P::LOBBY2CLIENT_WaterGround_Ret refused;
    // The refusal carries a full payload on purpose: an unreclaimed ground and one watering. Were
    // it applied, ground 1001 would lose its reclaimed state and the well would drop from 30 to
    // 20.
    refused.set_ret(18010021);
    refused.set_times(1);
    *refused.mutable_ground() = PlantWorld::Ground(1001, false);
    w.Deliver(P::LOBBY2CLIENT_WATERGROUND_RET, refused);
    EXPECT_EQ(w.FlyTexts().back(), w.Word(18010021));
    EXPECT_TRUE(w.proxy->GetFarmInfo(1001)->isReclaimed);
    EXPECT_EQ(w.proxy->MyWeelInfo().curWater, 30u);
}

TEST(PlantControl, AVisitSwitchesTheFarmOnShowAndTheReturnBringsTheOwnBack) {
    PlantWorld w;
    w.Farm({PlantWorld::Ground(1001, true, 1, 100)}, PlantWorld::Well(2, 40));
    // The friend list is opened first so that the check further down can see the visit's reply
    // close it.
    w.ui->Open(Zel::Plant::View::PlantFriendView::PrefabPath);
    w.Step();
    P::LOBBY2CLIENT_OtherPlayerFarm_Ret visit;
    visit.set_ret(0);
    visit.set_signature("Hi from Bea");
    auto* farm = visit.mutable_otherfarm();
    farm->set_charid(2001);
    farm->set_charname("Bea");
    *farm->add_grounds() = PlantWorld::Ground(1003, true, 2, 100);
    *farm->mutable_well() = PlantWorld::Well(1, 20);
    w.Deliver(P::LOBBY2CLIENT_OTHERPLAYERFARM_RET, visit);
    EXPECT_FALSE(w.proxy->isMyPlant);
    EXPECT_EQ(w.proxy->GetFarmInfo(1003)->seedId, 2u);
    // Ground 1001 is reclaimed on the own farm but absent from the visited one, so it reads as an
    // untouched default. The two farms do not mix.
    EXPECT_FALSE(w.proxy->GetFarmInfo(1001)->isReclaimed);
    // Despite its name, MyWeelInfo gives the well of the farm on show, here the friend's with 20.
    EXPECT_EQ(w.proxy->MyWeelInfo().curWater, 20u);
    EXPECT_EQ(w.proxy->friendsBoardString, "Hi from Bea");
    EXPECT_FALSE(w.ui->IsOpening(Zel::Plant::View::PlantFriendView::PrefabPath));
    // Watering the friend's well: the reply's water replaces the visited well's.
    P::LOBBY2CLIENT_AddWater_Ret added;
    added.set_ret(0);
    added.set_friendwater(30);
    w.Deliver(P::LOBBY2CLIENT_ADDWATER_RET, added);
    // The reply holds the well's new total: 20 becomes 30, not 50.
    EXPECT_EQ(w.proxy->MyWeelInfo().curWater, 30u);
    // The own farm was kept aside during the visit, so its seed and its 40 water come back
    // untouched by the friend's 30.
    w.plant->DoReturnMyPlant();
    EXPECT_TRUE(w.proxy->isMyPlant);
    EXPECT_EQ(w.proxy->GetFarmInfo(1001)->seedId, 1u);
    EXPECT_EQ(w.proxy->MyWeelInfo().curWater, 40u);
    EXPECT_EQ(w.Sent<P::CLIENT2LOBBY_OtherPlayerFarm_Req>().size(), 0u) << "the way back sends nothing";
}

TEST(PlantControl, TheNoticeNotificationReplacesNoticesAndSignatureSilently) {
    PlantWorld w;
    int signatures = 0;
    w.plant->changeSignatureDelegate.Add(&signatures, [&] { ++signatures; });
    P::LOBBY2CLIENT_FarmNotice_Ntf ntf;
    ntf.set_signature("Welcome");
    auto* n = ntf.add_notice();
    n->set_id(11);
    n->set_time(5);
    n->set_charid(2001);
    n->set_charname("Bea");
    n->set_type(P::FarmNoticeType_AddWaterFromFriend);
    n->set_status(P::FarmNoticeStatus_Think);
    w.Deliver(P::LOBBY2CLIENT_FARMNOTICE_NTF, ntf);
    EXPECT_EQ(w.proxy->myBoardString, "Welcome");
    EXPECT_EQ(w.proxy->GetNoticeInfoList().size(), 1u);
    // The notification has already changed the signature in the model, yet the delegate has not
    // fired. Only the reply to the player's own change fires it.
    EXPECT_EQ(signatures, 0);
    P::LOBBY2CLIENT_UpdateSignature_Ret changed;
    changed.set_ret(0);
    changed.set_signature("New");
    w.Deliver(P::LOBBY2CLIENT_UPDATESIGNATURE_RET, changed);
    EXPECT_EQ(w.proxy->myBoardString, "New");
    EXPECT_EQ(signatures, 1);
    w.plant->changeSignatureDelegate.RemoveAll(&signatures);
}

TEST(PlantControl, AnEmptyCanWaterListStillOpensTheFriendList) {
    PlantWorld w;
    // A leftover entry is planted so that the empty reply has something to clear; without it the
    // first check would pass even if the reply were ignored.
    w.proxy->canAddWaterList = {5};
    w.Deliver(P::LOBBY2CLIENT_CANADDWATER_RET, P::LOBBY2CLIENT_CanAddWATER_Ret());
    EXPECT_TRUE(w.proxy->canAddWaterList.empty());
    EXPECT_TRUE(w.ui->IsOpening(Zel::Plant::View::PlantFriendView::PrefabPath));
}

TEST(PlantFriendView, TheEmptyListsPictureIsHero101sHalfBody) {
    PlantWorld w;
    // The material is stored before the view opens, so it is there when the view looks for its
    // picture.
    w.memory->Put("texture_hero/gy/b0_m", "mat", ".mat");
    w.ui->Open(Zel::Plant::View::PlantFriendView::PrefabPath);
    w.Step();
    Engine::SceneObject* npc = w.In(Zel::Plant::View::PlantFriendView::PrefabPath, "core/noFriend/npc");
    ASSERT_TRUE(npc);
    EXPECT_EQ(npc->GetComponent<Engine::UITexture>()->material(), "texture_hero/gy/b0_m");
}

TEST(PlantControl, TheSeedStockFollowsTheBagAndTheThingsNotices) {
    PlantWorld w;
    // The item controller takes the whole bag in and hands its seed records to the farm.
    Zel::Item::AddItemComponents(w.root);
    // The new item components get a frame before the bag arrives.
    w.Step(0.0);
    P::LOBBY2CLIENT_LoadBagRet bag;
    auto* s = bag.add_seedbag();
    s->set_seedid(1);
    s->set_totalnum(3);
    w.Deliver(P::LOBBY2CLIENT_LOAD_BAG_RET, bag);
    ASSERT_TRUE(w.proxy->GetSeedInfo(1));
    EXPECT_EQ(w.proxy->GetSeedInfo(1)->m_seedCount, 3u);
    P::LOBBY2CLIENT_SendThings given;
    auto* g = given.add_seed();
    g->set_seedid(2);
    g->set_totalnum(4);
    // Here the handler is invoked directly, not through a delivered packet. The record gives the
    // new total for seed 2, which makes it 4.
    w.controller->sendThingsModelsHandler.Invoke(given);
    EXPECT_EQ(w.proxy->GetSeedInfo(2)->m_seedCount, 4u);
    P::LOBBY2CLIENT_ReduceThings taken;
    auto* t = taken.add_seed();
    t->set_seedid(1);
    t->set_totalnum(0);
    w.controller->reduceThingsModelsHandler.Invoke(taken);
    // A total of 0 takes the seed out of the stock altogether, so the lookup gives null and not a
    // record with count 0.
    EXPECT_FALSE(w.proxy->GetSeedInfo(1));
    // Seeds are a reward kind: counted through the stock.
    EXPECT_EQ(Zel::UI::GameResUtil::GetGameResCount({Zel::Game::EGameResType::Seed, 2, 1}), 4u);
}

TEST(PlantControl, AutoPlantRepliesSetTheFlag) {
    PlantWorld w;
    P::LOBBY2CLIENT_AutoPlant_Ret on;
    on.set_ret(0);
    on.set_isauto(true);
    *on.add_ground() = PlantWorld::Ground(1001, true, 1, 10);
    // No farm has been loaded in this world, yet the ground in the reply finds its place, because
    // a default for 1001 is already there to be updated.
    w.Deliver(P::LOBBY2CLIENT_AUTOPLANT_RET, on);
    EXPECT_TRUE(w.proxy->isAutoPlant);
    EXPECT_EQ(w.proxy->GetFarmInfo(1001)->seedId, 1u) << "the own grounds exist before the first farm notice";
    P::LOBBY2CLIENT_CancelAutoPlant_Ret off;
    off.set_ret(0);
    off.set_isauto(false);
    w.Deliver(P::LOBBY2CLIENT_CANCELAUTOPLANT_RET, off);
    // The flag follows the reply, and the cancellation needs no grounds to clear it.
    EXPECT_FALSE(w.proxy->isAutoPlant);
}

}  // namespace

namespace {

using namespace PlantTest;

TEST(PlantControl, ARefusedGuildMemberListIsSilentOnlyWhileTheFarmScreenIsOpen) {
    for (bool onFarm : {true, false}) {
        PlantWorld w;
        Zel::Guild::AddGuildComponents(w.root);
        w.Step();
        // The flag alone stands for the open farm screen; no view is opened, so the result rests
        // on this value.
        w.proxy->isPlant = onFarm;
        // Counting from here leaves out words shown while the components started. The refusal then
        // adds none on the farm and exactly one elsewhere.
        const size_t before = w.FlyTexts().size();
        P::LOBBY2CLIENT_GetGuildMemberList_Ret refused;
        refused.set_ret(18010013);
        w.Deliver(P::LOBBY2CLIENT_GETGUILDMEMBERLIST_RET, refused);
        EXPECT_EQ(w.FlyTexts().size(), before + (onFarm ? 0 : 1)) << "on the farm: " << onFarm;
    }
}

}  // namespace
