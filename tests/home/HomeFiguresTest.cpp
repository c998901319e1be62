// The home town's figures are the battle's bodies: NPCs from the model cache on their tree with the tap
// collider on the foot point, the other players' figures strolling on theirs, the player's own figure left to
// his taps.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "battle/SoldierHeadView.h"
#include "battle/soldier/CacheProxy.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/camera/Camera.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITouch.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroProxy.h"
#include "hero/model/HeroUtil.h"
#include "home/HomeProxy.h"
#include "home/HomeSoldierInstance.h"
#include "home/NpcData.h"
#include "protocol/proto/login.pb.h"
#include "tests/home/HomeTestWorld.h"

namespace {

using HomeTest::HomeWorld;
using Zel::Battle::Soldier::SoldierInstance;
using Zel::Home::HomeSoldierInstance;
using Zel::Home::Model::HomeProxy;

// A home world with the town already built and its first two frames run, for character 1001 at
// level 12. The memory size is passed on because the cache tests depend on it.
struct Town : HomeWorld {
    // Every figure shows hero 101, whose row and model the content has.
    explicit Town(int memoryMB = 2048) : HomeWorld(1001, 12, memoryMB) {
        // Preferences and portrait must be set before the town is built: a place saved by an
        // earlier test would move the main player, and the figure takes its hero from the
        // portrait.
        Engine::PlayerPrefs::DeleteAll();
        game->SetBaseRes(Zel::Game::EBaseResType::AvatarId, 101);
        Zel::Home::BuildHomeTownScene();
        Step(2);
    }
    // Feeds the town the server's reply over the hub, as the network would, then runs two frames
    // so that the figures are there when the call returns.
    void Nearby(std::initializer_list<uint64_t> ids) {
        Zel::Protocol::LOBBY2CLIENT_GetNearbyPlayers_Ret msg;
        for (uint64_t id : ids) {
            auto* p = msg.add_players();
            p->set_charid(id);
            p->set_name("P" + std::to_string(id));
            p->set_photo(101);
        }
        Notify(Zel::Home::Model::HomePlayers::NEARBY_PLAYERS_RET, msg);
        Step(2);
    }
};

// Passes a missing walker on as null, so a test can check walker and body with a single assertion.
SoldierInstance* Body(const HomeSoldierInstance* walker) {
    return walker ? walker->GetComponent<SoldierInstance>() : nullptr;
}

TEST(HomeFigures, NpcsAreCachedBodiesOnTheirTreeWithTheTapColliderOnTheFoot) {
    Town town;
    HomeProxy* home = HomeProxy::Instance();
    const int defaultLayer = Engine::LayerMask::NameToLayer("Default");
    // Goes by the rows of the table and not by the figures, so a row that got no figure fails the
    // test.
    for (const auto& [id, row] : Zel::Home::Model::NpcData::GetNpcDataDic()) {
        SCOPED_TRACE("npc " + std::to_string(id));
        SoldierInstance* npc = home->GetNpcById(id);
        ASSERT_NE(npc, nullptr);
        EXPECT_TRUE(npc->gameObject()->IsChildOf(home->npcRoot.get()));
        EXPECT_EQ(npc->npcData, row);
        EXPECT_EQ(HomeSoldierInstance::Of(npc), nullptr) << "an NPC does not walk";
        EXPECT_EQ(npc->BtRootName(), "home_npc");
        EXPECT_NE(npc->Tree(), nullptr) << "the NPC tree must exist";
        EXPECT_EQ(npc->gameObject()->localPosition(), row->position);
        ASSERT_NE(npc->SoldierHeadView(), nullptr);
        EXPECT_EQ(npc->SoldierHeadView()->gameObject()->layer(), defaultLayer);
        Engine::SceneObject* foot = npc->GetTransformByPos(Zel::Game::EModelPos::Foot);
        EXPECT_EQ(foot->tag(), "Hero");
        ASSERT_NE(foot->GetComponent<Engine::CapsuleCollider>(), nullptr);
        // Holds for rows with a height above 0; a row with height 0 would get the fallback of 2.5
        // instead.
        EXPECT_FLOAT_EQ(foot->GetComponent<Engine::CapsuleCollider>()->height, row->modelHeight);
    }
}

TEST(HomeFigures, ATapOnAnNpcWalksTheMainPlayerUpToIt) {
    Town town;
    town.Step(2);
    SoldierInstance* npc = HomeProxy::Instance()->GetNpcById(7);
    ASSERT_NE(npc, nullptr);
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // Aim at the middle of the NPC's capsule.
    const Engine::Vector3 aim =
        npc->GetTransformByPos(Zel::Game::EModelPos::Foot)->position() + Engine::Vector3{0, 1.25f, 0};
    // The aim point is 1.25 above the foot, the middle of a capsule 2.5 high. It is turned into
    // screen coordinates because the tap is given in those.
    const Engine::Vector3 screen = camera->WorldToScreenPoint(aim);
    Engine::RaycastHit hit;
    // Proves first that the ray through this point meets a figure. Otherwise something standing in
    // front would swallow the tap, and the failure below would not tell a bad aim from a broken
    // tap.
    ASSERT_TRUE(Engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, Engine::Physics::Infinity,
                                         Engine::LayerMask::GetMask({"Default"})));
    ASSERT_EQ(hit.tag(), "Hero");
    HomeSoldierInstance* main = HomeProxy::Instance()->MainPlayer();
    Engine::UITouch::Get().Tap({screen.x, screen.y});
    ASSERT_TRUE(main->IsMoving());
    // The target kept is the NPC's own place, not the point where the walk ends, which lies short
    // of it by the stop distance.
    EXPECT_EQ(main->moveToTargetNpcPos, npc->gameObject()->localPosition());
}

TEST(HomeFigures, PlayersWalkOnTheirTreesAndTheOwnFigureStandsStill) {
    Town town;
    town.Nearby({2001, 2002});
    HomeProxy* home = HomeProxy::Instance();
    SoldierInstance* own = Body(home->MainPlayer());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(home->MainPlayer()->SoldierInstance(), own);
    // The own figure runs a different tree from the other players, who are on "home_player". That
    // is why it stands still below while they stroll.
    EXPECT_EQ(own->BtRootName(), "simple_hero");
    EXPECT_NE(own->Tree(), nullptr);
    ASSERT_TRUE(home->MainPlayer()->HomePlayer());
    EXPECT_EQ(home->MainPlayer()->HomePlayer()->guid, 1001u);
    const Engine::Vector3 ownStart = own->gameObject()->localPosition();
    std::map<uint64_t, Engine::Vector3> start;
    for (const auto& [id, walker] : home->PlayerDic()) {
        SoldierInstance* body = Body(walker.get());
        ASSERT_NE(body, nullptr) << id;
        EXPECT_EQ(walker->SoldierInstance(), body) << id;
        EXPECT_EQ(body->BtRootName(), "home_player") << id;
        EXPECT_NE(body->Tree(), nullptr) << id;
        EXPECT_TRUE(body->gameObject()->IsChildOf(home->playerRoot.get())) << id;
        Engine::SceneObject* foot = body->GetTransformByPos(Zel::Game::EModelPos::Foot);
        EXPECT_EQ(foot->tag(), "Hero") << id;
        start[id] = body->gameObject()->localPosition();
    }
    // Without this check an empty dictionary would let both loops pass without testing a single
    // player.
    ASSERT_EQ(start.size(), 2u);
    // 300 frames are ten seconds, in which each of the others must end up more than 0.5 away from
    // its start.
    town.Step(300);
    for (const auto& [id, walker] : home->PlayerDic())
        EXPECT_GT(Engine::Vector3::Distance(start[id], walker->gameObject()->localPosition()), 0.5f) << id;
    // Compared exactly and not within a tolerance, so even a slight drift of the own figure fails.
    EXPECT_EQ(own->gameObject()->localPosition(), ownStart) << "only the player's taps move his own figure";
}

TEST(HomeFigures, TheOwnFigureFollowsHisPortraitHeroAndItsCostume) {
    Town town;
    SoldierInstance* own = Body(HomeProxy::Instance()->MainPlayer());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->SoldierModelPath(), "models/hero/guanyu/a");
    // A portrait hero the player doesn't own shows as the record says.
    town.game->SetBaseRes(Zel::Game::EBaseResType::AvatarId, 102);
    // No frame is run in between: the new portrait reaches the model within the SetBaseRes call.
    EXPECT_EQ(own->SoldierModelPath(), "models/hero/zhangfei/a");
    EXPECT_EQ(HomeProxy::Instance()->MainPlayer()->HomePlayer()->photoId, 102u);
    auto* heroes = Zel::Hero::Model::HeroProxy::instance;
    ASSERT_NE(heroes, nullptr);
    // Another hero's costume changes nothing; the portrait hero's does.
    heroes->setFashionHandler.Invoke(101u, true);
    // The costume was switched on for hero 101 while the portrait is 102, so the record's flag
    // stays off until the call for 102 below.
    EXPECT_FALSE(HomeProxy::Instance()->MainPlayer()->HomePlayer()->isActiveFashion);
    heroes->setFashionHandler.Invoke(102u, true);
    EXPECT_TRUE(HomeProxy::Instance()->MainPlayer()->HomePlayer()->isActiveFashion);
    auto row = Zel::Hero::Model::HeroData::GetHeroData(102);
    ASSERT_NE(row, nullptr);
    // The expected path is worked out from the hero's row with the costume on, so the check
    // follows the table instead of repeating a path.
    EXPECT_EQ(own->SoldierModelPath(), Zel::Hero::Model::HeroUtil::GetHeroModel(row->model, true));
    // Other players' looks are not the main player's business.
    SoldierInstance* npc = HomeProxy::Instance()->GetNpcById(1);
    const std::string npcModel = npc->SoldierModelPath();
    town.game->SetBaseRes(Zel::Game::EBaseResType::AvatarId, 103);
    EXPECT_EQ(npc->SoldierModelPath(), npcModel);
    EXPECT_EQ(own->SoldierModelPath(), "models/hero/zhaoyun/a");
}

TEST(HomeFigures, TheCacheKeepsNpcFiguresOnlyWithEnoughMemory) {
    for (int memory : {2048, 999}) {
        SCOPED_TRACE(std::to_string(memory) + " MB");
        // HomeWorld sets the device's memory before it adds the cache, so each size gets a world
        // of its own, which is gone before the next pass begins.
        Town town(memory);
        Zel::Helper::CacheProxy* cache = Zel::Helper::CacheProxy::instance;
        ASSERT_NE(cache, nullptr);
        // Pins down which side of the limit each size is on: 2048 is enough and 999 is not. The
        // check of the figures below relies on it.
        ASSERT_EQ(cache->MemoryEnough(), memory > 999);
        SoldierInstance* first = cache->GetNpc(1);
        ASSERT_NE(first, nullptr);
        // With enough memory the second request returns the figure of the first; with 999 it must
        // return another one.
        EXPECT_EQ(cache->GetNpc(1) == first, memory > 999);
        // This id has no row, so the answer is null whatever the memory. It still fits an unsigned
        // 32-bit id, whose largest value is 4294967295.
        EXPECT_EQ(cache->GetNpc(4000000000u), nullptr);
    }
}

TEST(HomeFigures, TheCacheKeepsNewHomeBuildingsOnlyWithEnoughMemory) {
    for (int memory : {2048, 999}) {
        SCOPED_TRACE(memory);
        Town town(memory);
        Zel::Helper::CacheProxy* cache = Zel::Helper::CacheProxy::instance;
        ASSERT_NE(cache, nullptr);
        const auto& rows = Zel::Home::Model::NpcData::GetNpcDataDic();
        // The first row's id is read next, which would be undefined on an empty table. Which
        // building it is doesn't matter here.
        ASSERT_FALSE(rows.empty());
        const uint32_t id = rows.begin()->first;
        auto* first = cache->GetHomeNewNpc(id);
        ASSERT_NE(first, nullptr);
        // The clearing between the two requests is the point of the test: with enough memory the
        // building must outlast it, so the second request returns the same one.
        cache->DestroyNpcs();
        auto* second = cache->GetHomeNewNpc(id);
        EXPECT_EQ(first == second, memory > 999);
        EXPECT_EQ(cache->GetHomeNewNpc(4000000000u), nullptr);
    }
}

}  // namespace
