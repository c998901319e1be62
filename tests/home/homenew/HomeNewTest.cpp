// The new home: buildings from the NPC table, their name plates and red points, taps and the sideways camera.
#include <gtest/gtest.h>

#include "battle/soldier/CacheProxy.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/device/BridgeHost.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouch.h"
#include "framework/lang/Language.h"
#include "framework/net/CommandName.h"
#include "game/FunctionData.h"
#include "home/HomeCameraController.h"
#include "home/HomeProxy.h"
#include "home/HomeScenes.h"
#include "home/HomeSoldierInstance.h"
#include "home/homenew/HomeNewCameraController.h"
#include "home/homenew/HomeNewNpcInstance.h"
#include "home/homenew/HomeNewProxy.h"
#include "platform/SdkBase.h"
#include "protocol/proto/login.pb.h"
#include "tests/game/GameTestWorld.h"
#include "tests/home/HomeTestWorld.h"
#include "tests/support/Restore.h"
#include "ui/UIMgr.h"
#include "ui/alert/FlyWord.h"
#include "ui/reminder/ReminderNames.h"
#include "ui/util/UIUtil.h"

namespace {

namespace R = Zel::UI::Reminder;

using HomeTest::HomeWorld;
using Zel::HomeNew::Controller::HomeNewCameraController;
using Zel::HomeNew::Model::HomeNewNpcInstance;
using Zel::HomeNew::Model::HomeNewProxy;

// The level differs from test to test, so there is no SetUp: each test calls Start itself, or
// builds the world by hand when something must be in place before the scene. The Restore members
// take their copies of the static hooks when the fixture is constructed, before Start installs the
// home's own.
struct HomeNew : ::testing::Test {
    // The home's hooks as the client installs them, put back afterwards.
    TestSupport::Restore<Zel::UI::UIUtil::NpcSubFuncHandler> keepNpcFunctions{
        Zel::UI::UIUtil::showNpcSubFuncView};
    TestSupport::Restore<Zel::UI::UIUtil::WalkToNpc> keepWalk{Zel::UI::UIUtil::walkToNpc};
    TestSupport::Restore<decltype(Zel::UI::UIMgr::homeVisibility)> keepVisibility{
        Zel::UI::UIMgr::homeVisibility};
    TestSupport::Restore<decltype(Zel::Battle::Soldier::SoldierInstance::sceneCamera)> keepCamera{
        Zel::Battle::Soldier::SoldierInstance::sceneCamera};
    TestSupport::Restore<decltype(Zel::Game::GameController::cacheHomeSoldierInstances)> keepFigures{
        Zel::Game::GameController::cacheHomeSoldierInstances};
    // Declared last, so it is destroyed first: the world goes while the home's hooks are still in
    // place, and only then do the members above put the old values back. It is null until a test
    // fills it.
    std::unique_ptr<HomeWorld> world;
    // The hooks go in before the scene is built, and two steps run before a test looks at
    // buildings or plates.
    void Start(uint32_t level) {
        world = std::make_unique<HomeWorld>(1001, level);
        Zel::Home::InstallHomeHooks();
        Zel::Home::BuildHomeNewScene();
        world->Step(2);
    }
    // Asks the current proxy on each call, so after the scene is rebuilt it answers from the new
    // one. Instance() must not be null here, which is why tests that rebuild the scene check it
    // first.
    HomeNewNpcInstance* Building(uint32_t id) { return HomeNewProxy::Instance()->GetNpcById(id); }
};

TEST_F(HomeNew, PlacesEveryBuildingAndOpensTheMainScreen) {
    Start(12);
    ASSERT_NE(HomeNewProxy::Instance(), nullptr);
    for (uint32_t id : {1u, 2u, 5u, 7u, 9u}) EXPECT_NE(Building(id), nullptr) << id;
    EXPECT_EQ(Building(5)->gameObject()->localPosition(), (Engine::Vector3{0, 0, 10}));
    EXPECT_TRUE(world->ui->IsOpening(Zel::MainUI::MainUIView::PrefabPath));
    auto* box = Building(5)->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Building(5)->gameObject()->CompareTag(HomeNewNpcInstance::TAG));
    // A row whose box has fewer than three numbers gets no click box (and is logged), not a crash.
    EXPECT_EQ(Building(9)->GetComponent<Engine::BoxCollider>(), nullptr);
}

// Each entry into the new home asks the platform for its advertisement once: the town's figures that walk
// among the buildings do not ask again, nor play the music or open the main screen a second time.
TEST_F(HomeNew, EachEntryAsksForTheAdvertisementOnce) {
    // Start is not used, because it would build a scene before the counting begins, and the
    // SdkBase component has to be on the root before the first entry.
    world = std::make_unique<HomeWorld>(1001, 12);
    world->root->AddComponent<Zel::Platform::SdkBase>();
    Zel::Home::InstallHomeHooks();
    // Counts the recorded bridge calls that ask for the advertisement. The size is tested before
    // args[1] is read, so a call with fewer arguments is passed over.
    auto adverts = [] {
        size_t n = 0;
        for (const auto& call : Engine::BridgeHost::Get().calls())
            if (call.function == Zel::Platform::SdkBase::PlatformCall && call.args.size() == 3 &&
                call.args[1] == "ShowAdView")
                ++n;
        return n;
    };
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        // Drops the calls of the previous pass, so that the expected 1 means one per entry and not
        // a running total.
        Engine::BridgeHost::Get().ClearCalls();
        Zel::Home::BuildHomeNewScene();
        world->Step(2);
        ASSERT_NE(HomeNewProxy::Instance(), nullptr);
        EXPECT_EQ(adverts(), 1u);
        // Leaves the home by destroying the roots that carry either proxy. The world and its
        // SdkBase stay, so the second pass is a new entry within the same session.
        for (Engine::SceneObject* o : Engine::SceneObject::Roots())
            if (o->GetComponent<HomeNewProxy>() || o->GetComponent<Zel::Home::Model::HomeProxy>())
                Engine::SceneObject::DestroyImmediate(o);
        world->Step();
    }
}

TEST_F(HomeNew, BuildingsTheCacheKeptOverABattleArePlacedAgainNotMadeAnew) {
    Start(12);
    // This pointer is kept across the loss of the scene and compared afterwards; it stays valid
    // only because the cache takes the building over.
    HomeNewNpcInstance* before = Building(5);
    ASSERT_NE(before, nullptr);
    Zel::Helper::CacheProxy* cache = Zel::Helper::CacheProxy::instance;
    ASSERT_NE(cache, nullptr);
    // As before a battle: the buildings are parked in the cache and the scene goes.
    cache->DestroyNpcs();
    // Parking has to come before this loop: a building still under the scene's npcRoot would be
    // destroyed along with it.
    for (Engine::SceneObject* o : Engine::SceneObject::Roots())
        if (o->GetComponent<HomeNewProxy>() || o->GetComponent<Zel::Home::Model::HomeProxy>())
            Engine::SceneObject::DestroyImmediate(o);
    // DestroyNpcs, despite its name, moved the building under the cache's root. This is an ASSERT
    // because the rest of the test relies on the building being alive.
    ASSERT_EQ(before->gameObject()->parent(), cache->Root());
    Zel::Home::BuildHomeNewScene();
    world->Step(2);
    ASSERT_NE(HomeNewProxy::Instance(), nullptr);
    // The old building still exists, so an equal address proves reuse: a newly made one would have
    // a different address.
    EXPECT_EQ(Building(5), before);
    EXPECT_EQ(before->gameObject()->parent(), HomeNewProxy::Instance()->npcRoot.get());
    for (int i = 0; i < cache->Root()->childCount(); ++i)
        EXPECT_EQ(cache->Root()->GetChild(i)->GetComponent<HomeNewNpcInstance>(), nullptr)
            << "no building stays parked once the home is back";
}

TEST_F(HomeNew, ALockedBuildingHidesItsPlateUntilTheLevelOpensIt) {
    Start(12);  // building 5 hosts arena 25 and arena shop 26, both at 20
    // The same view is read again after the level changes, so the plate has to be updated in
    // place, without rebuilding the scene.
    auto* view = Building(5)->HomeNewNpcView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->NpcName().empty());
    EXPECT_FALSE(view->nameBG->activeSelf());
    // Gives the level the building waits for, not a yes or no: the player is at 12 and both of its
    // functions open at 20, so the answer is 20.
    EXPECT_EQ(HomeNewProxy::IsCanShowSubFuncView(*Building(5)->npcData), 20u);
    EXPECT_FALSE(Building(1)->HomeNewNpcView()->NpcName().empty());  // the shop is open
    world->Level(20);
    EXPECT_FALSE(view->NpcName().empty());
    EXPECT_TRUE(view->nameBG->activeSelf());
}

TEST_F(HomeNew, TappingALockedBuildingSaysAtWhichLevelItOpens) {
    Start(12);
    HomeNewCameraController::Instance()->ClickNpcBuilding(5);
    world->Step();
    // The expected sentence is put together from the language table, with text 9505 and the level
    // 20 as its arguments, so the test does not depend on the wording.
    const std::string expected = GameBase::Language::Language::GetLanguageById(
        10040410, GameBase::Language::Language::GetLanguageById(9505), 20);
    // The message may hang under any root and may be inactive, so all roots are searched, inactive
    // children included.
    bool shown = false;
    for (Engine::SceneObject* o : Engine::SceneObject::Roots())
        for (auto* fly : o->GetComponentsInChildren<Zel::UI::FlyWord>(true))
            shown = shown || fly->text == expected;
    EXPECT_TRUE(shown) << expected;
    EXPECT_FALSE(world->ui->IsOpening(Zel::HomeNew::Model::HomeNewSubFuncView::PrefabPath));
}

TEST_F(HomeNew, AnOpenBuildingWithSeveralFunctionsShowsTheirButtons) {
    // Level 20 is exactly the opening level of functions 25 and 26, so this also shows that the
    // limit is inclusive.
    Start(20);
    HomeNewCameraController::Instance()->ClickNpcBuilding(5);
    world->Step();
    auto* pop = world->ui->Get<Zel::HomeNew::Model::HomeNewSubFuncView>(
        Zel::HomeNew::Model::HomeNewSubFuncView::PrefabPath);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->ButtonCount(), 2u);
    EXPECT_NE(pop->GetSubFuncTemplate(25), nullptr);
    EXPECT_NE(pop->GetSubFuncTemplate(26), nullptr);
    // Function 54 is not among this building's buttons, and the lookup answers null for it.
    EXPECT_EQ(pop->GetSubFuncTemplate(54), nullptr);
    // The pop-up and each of its buttons hold their parts as members.
    ASSERT_NE(pop->m_root.get(), nullptr);
    EXPECT_EQ(pop->m_root.get(), pop->gameObject()->FindDeep("m_root"));
    ASSERT_NE(pop->template_.get(), nullptr);
    EXPECT_EQ(pop->template_->gameObject(), pop->gameObject()->FindDeep("template"));
    for (uint32_t f : {25u, 26u}) {
        SCOPED_TRACE(f);
        Engine::SceneObject* o = pop->GetSubFuncTemplate(f);
        auto* button = o->GetComponent<Zel::HomeNew::Model::HomeNewSubFuncTemplate>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->type, static_cast<Zel::Game::FunctionType>(f));
        ASSERT_NE(button->lbName.get(), nullptr);
        EXPECT_EQ(button->lbName->gameObject(), o->FindDeep("lbName"));
        // The name is looked up through the function's own table row, so each button is checked
        // against its own id and two swapped labels would fail.
        EXPECT_EQ(button->lbName->text(),
                  GameBase::Language::Language::GetLanguageById(
                      Zel::Game::FunctionData::GetFunctionData(f)->functionNameWordsId));
        ASSERT_NE(button->spIcon.get(), nullptr);
        EXPECT_EQ(button->spIcon->gameObject(), o->FindDeep("spIcon"));
        EXPECT_EQ(button->reminder.get(), o->FindDeep("reminder"));
    }
}

// The building object itself takes a tap (the console's tap of a scene object) as a touch in the town.
TEST_F(HomeNew, ABuildingTakesATapAsATouchOnIt) {
    Start(20);
    EXPECT_TRUE(Building(5)->gameObject()->SendMessage("Tap"));
    world->Step();
    auto* pop = world->ui->Get<Zel::HomeNew::Model::HomeNewSubFuncView>(
        Zel::HomeNew::Model::HomeNewSubFuncView::PrefabPath);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->ButtonCount(), 2u);
}

TEST_F(HomeNew, ARedPointStaysLitWhileAnotherFunctionOfTheBuildingHasSomething) {
    Start(20);
    auto* view = Building(1)->HomeNewNpcView();          // system shop 218 and general shop 37
    world->Provide(R::ShopProxy::CheckReminder(26), 1);  // a family shop: the system-shop NPC reads it
    // Both sources are now lit: 37 by this call and 218 by the shop count of 1. Clearing 37 below
    // must therefore leave the point on.
    HomeNewProxy::Instance()->SetFuncReminder(37, true);
    EXPECT_TRUE(view->ReminderShown());
    HomeNewProxy::Instance()->SetFuncReminder(37, false);
    EXPECT_TRUE(view->ReminderShown()) << "218 still has something";
    world->Provide(R::ShopProxy::CheckReminder(26), 0);
    // Now 37 is false and the shop count is 0, so nothing is left to keep the point lit.
    HomeNewProxy::Instance()->SetFuncReminder(37, false);
    EXPECT_FALSE(view->ReminderShown());
    // A function no building hosts changes nothing.
    HomeNewProxy::Instance()->SetFuncReminder(142, true);
    EXPECT_FALSE(view->ReminderShown());
}

TEST_F(HomeNew, TheMainScreensDotsReachTheBuildings) {
    Start(20);
    // SetFuncReminder is not called here: the provided count alone has to reach building 7, both
    // when it lights and when it clears.
    world->Provide(R::GuildProxy::ShowMainReminder, 1);
    EXPECT_TRUE(Building(7)->HomeNewNpcView()->ReminderShown());
    world->Provide(R::GuildProxy::ShowMainReminder, 0);
    EXPECT_FALSE(Building(7)->HomeNewNpcView()->ReminderShown());
}

TEST_F(HomeNew, NearerBuildingsDrawOverFartherOnes) {
    Start(12);
    // Building 1 at z 6 and building 7 at z 6 draw alike; moving one back by 0.001 puts it 10000 steps below.
    auto* near = Building(1)->HomeNewNpcView();
    auto* far = Building(7)->HomeNewNpcView();
    // Without depth sorting switched on, the comparisons below would say nothing about distance.
    ASSERT_TRUE(near->EnableDepth());
    auto depthOf = [](Zel::HomeNew::View::HomeNewNpcView* v) {
        return v->nameLabel->GetComponent<Engine::UIWidget>()->depth();
    };
    EXPECT_EQ(depthOf(near), depthOf(far));
    // The x values lie far apart to show that only z counts. With z 0 the near label gets depth 3;
    // with z 0.001 the far one gets 3 - 10000 = -9997.
    Building(1)->gameObject()->localPosition({-20, 0, 0});
    Building(7)->gameObject()->localPosition({20, 0, 0.001f});
    world->Step();
    EXPECT_EQ(depthOf(near) - depthOf(far), 10000);
    EXPECT_EQ(depthOf(near), 3);  // z 0: the layout depth
}

TEST_F(HomeNew, TheCameraStopsAtItsLimitsAndJumpsToABuilding) {
    Start(12);
    auto* control = HomeNewCameraController::Instance();
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject()->position(), (Engine::Vector3{0, 12, -20}));
    // The drag covers 10200 pixels, far more than the town is wide, so the target is cut off at
    // the right limit of x 30.
    Engine::UITouch::Get().Drag({200, 360}, {-10000, 360}, 5);  // finger to the left: the camera goes right
    EXPECT_FLOAT_EQ(control->TargetPos.x, 30.0f);
    // The target is set at once but the camera only glides towards it, hence the many steps and
    // the tolerance of 0.11.
    world->Step(200);
    EXPECT_NEAR(camera->gameObject()->position().x, 30.0f, 0.11f);
    control->ChangeCameraToNpcObj(1);  // x -20
    // A single fixed step is enough here and the match is exact: a jump to a building skips the
    // glide that follows a drag.
    world->runtime.Step(Engine::Time::fixedDeltaTime());
    EXPECT_FLOAT_EQ(camera->gameObject()->position().x, -20.0f);
    GameTest::LogCapture log;
    control->ChangeCameraToNpcObj(404);
    EXPECT_TRUE(log.Contains("找不到npc"));
    // An unknown id gives the zero vector, which a caller cannot tell from a building standing at
    // the origin.
    EXPECT_EQ(HomeNewProxy::Instance()->GetNpcWorldPosition(404), Engine::Vector3::zero());
}

// The town's players stroll in the new home too: a tap on one opens his card as in the town.
TEST_F(HomeNew, ATapOnAStrollingPlayerOpensHisCard) {
    Start(12);
    Zel::Protocol::LOBBY2CLIENT_GetNearbyPlayers_Ret nearby;
    auto* p = nearby.add_players();
    p->set_charid(2001);
    p->set_name("Bea");
    p->set_photo(101);  // the figure of hero 101
    p->set_gender(1);
    p->set_effect(0);
    p->set_level(20);
    p->set_viplevel(0);
    world->Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETNEARBYPLAYERS_RET), nearby);
    world->Step();
    Zel::Home::HomeSoldierInstance* bea = Zel::Home::Model::HomeProxy::Instance()->GetPlayer(2001);
    ASSERT_NE(bea, nullptr);
    std::vector<uint64_t> filled;
    using Zel::Home::Controller::HomeCameraController;
    // Stands in for the code that fills the card and notes whose data it was given. It captures
    // the local list by reference.
    HomeCameraController::fillPlayerCard = [&](Engine::SceneObject*,
                                               const Zel::Home::Model::HomePlayerInfo& info) {
        filled.push_back(info.guid);
    };
    // In front of the camera, nothing between: the tap lands on his touch collider.
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The agent is switched off first, so that it cannot steer him away from the spot he is put on
    // next.
    bea->EnableNavMeshAgent(false);
    bea->gameObject()->position(camera->gameObject()->position() + camera->gameObject()->forward() * 6.0f);
    auto* capsule = bea->gameObject()->GetComponentInChildren<Engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    // Aims at the middle of the capsule rather than at the figure's own origin, which may lie at
    // the edge of the collider or outside it.
    const Engine::Vector3 at =
        camera->WorldToScreenPoint(capsule->gameObject()->TransformPoint(capsule->center));
    HomeNewCameraController::Instance()->OnTap({at.x, at.y});
    world->Step();
    EXPECT_TRUE(world->ui->IsOpening("ui/friend/friend_info_view"));
    // Exactly one entry is expected: the card is filled once, and for the player who was tapped.
    EXPECT_EQ(filled, (std::vector<uint64_t>{2001}));
    // Cleared before the list it refers to goes out of scope; the fixture's Restore members do not
    // cover this hook.
    HomeCameraController::fillPlayerCard = nullptr;
}

}  // namespace
