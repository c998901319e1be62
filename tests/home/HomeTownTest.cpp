// The home town: the main player's place kept per character in the preference store, the nearby players'
// figures from the server's reply walking on the navigation stand-in, walks that end or get stuck, taps and
// views that stop a walk, and hiding behind full-screen views.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/soldier/SoldierInstance.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/device/BridgeHost.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/effects/StaticBatchingUtility.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITouch.h"
#include "framework/net/CommandName.h"
#include "game/GameController.h"
#include "game/GameData.h"
#include "home/HomeCameraController.h"
#include "home/HomeProxy.h"
#include "home/HomeScenes.h"
#include "home/HomeSoldierInstance.h"
#include "platform/SdkBase.h"
#include "protocol/proto/login.pb.h"
#include "tests/home/HomeTestWorld.h"
#include "tests/support/Restore.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace {

using Engine::PlayerPrefs;
using HomeTest::HomeWorld;
using Zel::Home::HomeSoldierInstance;
using Zel::Home::Model::HomeProxy;

Zel::Protocol::LOBBY2CLIENT_GetNearbyPlayers_Ret Nearby(std::initializer_list<uint64_t> ids) {
    Zel::Protocol::LOBBY2CLIENT_GetNearbyPlayers_Ret msg;
    for (uint64_t id : ids) {
        auto* p = msg.add_players();
        p->set_charid(id);
        p->set_name("P" + std::to_string(id));
        p->set_photo(1);
        p->set_gender(1);
        p->set_effect(0);
        p->set_level(70000);  // wider than the record: clamped
        p->set_viplevel(1);
    }
    return msg;
}

void StartTown(HomeWorld& world) {
    Zel::Home::BuildHomeTownScene();
    world.Step(2);
}

void LeaveTown(HomeWorld& world) {
    for (Engine::SceneObject* o : Engine::SceneObject::Roots())
        if (o->GetComponent<HomeProxy>())
            Engine::SceneObject::Destroy(o);
    world.Step();
}

float Yaw(const HomeSoldierInstance* f) {
    return f->gameObject()->localRotation().eulerAngles().y;
}

TEST(HomeTownPlace, FirstVisitStandsAtTheBirthPlaceThenTheSavedPlaceIsUsed) {
    HomeWorld world(1001);
    PlayerPrefs::DeleteAll();
    StartTown(world);
    HomeSoldierInstance* main = HomeProxy::Instance()->MainPlayer();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject()->localPosition(), (Engine::Vector3{0, 0, -8}));
    EXPECT_NEAR(Yaw(main), 180.0f, 0.01f);
    EXPECT_EQ(PlayerPrefs::GetInt(HomeProxy::HOME_MAIN_PLAYER_VER, -1), 2);
    main->gameObject()->localPosition({4, 0, 3});
    main->gameObject()->localRotation(Engine::Quaternion::Euler(0, 90, 0));
    LeaveTown(world);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("1001HOME_MAIN_PLAYER_POS_X"), 4.0f);
    StartTown(world);
    main = HomeProxy::Instance()->MainPlayer();
    EXPECT_EQ(main->gameObject()->localPosition(), (Engine::Vector3{4, 0, 3}));
    EXPECT_NEAR(Yaw(main), 90.0f, 0.01f);
}

// Each town reports the game start when it is made and asks for the advertisement view on its start.
TEST(HomeTownStart, EveryTownReportsTheStartAndAsksForTheAdvertisement) {
    HomeWorld world(1001);
    world.root->AddComponent<Zel::Platform::SdkBase>();
    world.game->baseConfigVO.currentServerData.serverId = 5;
    auto actions = [] {
        std::vector<std::string> out;
        for (const auto& call : Engine::BridgeHost::Get().calls())
            if (call.function == Zel::Platform::SdkBase::PlatformCall && call.args.size() == 3)
                out.push_back(call.args[1] + ":" + call.args[2]);
        return out;
    };
    const std::vector<std::string> visit = {"ReportQuilloPlayEvent:EventId=EVENT_NAME_GAME_START|ServerId=5",
                                            "ShowAdView:"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Engine::BridgeHost::Get().ClearCalls();
        StartTown(world);
        EXPECT_EQ(actions(), visit);
        // The town's static geometry is combined for batching, and nothing else.
        Engine::SceneObject* geometry = Engine::SceneObject::FindAbsolute(HomeProxy::STATIC_ROOT);
        ASSERT_NE(geometry, nullptr);
        EXPECT_TRUE(Engine::StaticBatchingUtility::IsCombined(geometry));
        EXPECT_FALSE(Engine::StaticBatchingUtility::IsCombined(HomeProxy::Instance()->npcRoot.get()));
        LeaveTown(world);
    }
}

TEST(HomeTownPlace, TwoCharactersKeepTheirOwnPlacesButShareTheVersion) {
    HomeWorld world(1001);
    PlayerPrefs::DeleteAll();
    StartTown(world);
    HomeProxy::Instance()->MainPlayer()->gameObject()->localPosition({7, 0, 7});
    LeaveTown(world);
    auto other = std::make_unique<Zel::Game::PlayerInfo>();
    other->charId = 2002;
    world.game->SetPlayerInfo(std::move(other));
    StartTown(world);
    // The version key is already 2 (device-wide), but 2002 has no place yet: the defaults.
    EXPECT_EQ(HomeProxy::Instance()->MainPlayer()->gameObject()->localPosition(),
              (Engine::Vector3{0, 0, -8}));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("1001HOME_MAIN_PLAYER_POS_X"), 7.0f);
}

// The game core builds the town's figures before the home scene loads, inactive and kept over the scene
// change: the own one first, then the nearby players. The town walks those very figures and empties the list;
// a character twice in the list walks once, and the spare figure goes.
TEST(HomeTownPlayers, TheTownWalksTheFiguresTheGameCoreBuiltBeforeTheScene) {
    using Zel::Game::GameController;
    HomeWorld world(1001);
    PlayerPrefs::DeleteAll();
    TestSupport::Restore keepWalk(Zel::UI::UIUtil::walkToNpc);
    TestSupport::Restore keepVisibility(Zel::UI::UIMgr::homeVisibility);
    TestSupport::Restore keepCamera(Zel::Battle::Soldier::SoldierInstance::sceneCamera);
    TestSupport::Restore keepFigures(GameController::cacheHomeSoldierInstances);
    Zel::Home::InstallHomeHooks();
    Engine::SceneManager::Register(1, GameController::HOME_SCENE, [] { Zel::Home::BuildHomeTownScene(); });
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETNEARBYPLAYERS_RET),
                 Nearby({2001, 2002}));
    GameController* controller = GameController::Instance();
    ASSERT_NE(controller, nullptr);
    controller->LoadHome();
    auto& list = controller->cacheHomeSoldierInstanceList;
    ASSERT_EQ(list.size(), 3u) << "built before the scene loads";
    std::vector<uint64_t> ids;
    std::vector<Engine::Ref<Engine::SceneObject>> built(list.begin(), list.end());
    for (const auto& ref : list) {
        ASSERT_TRUE(ref.get());
        EXPECT_FALSE(ref->activeSelf());
        EXPECT_TRUE(ref->persistent());
        ids.push_back(ref->GetComponent<HomeSoldierInstance>()->HomePlayer()->guid);
    }
    EXPECT_EQ(ids, (std::vector<uint64_t>{1001, 2001, 2002}));
    // A second character 2001, as a list with a repeat would hold.
    Zel::Home::Model::HomePlayerInfo again;
    again.guid = 2001;
    again.photoId = 1;
    HomeSoldierInstance* spare =
        Zel::Battle::Soldier::SoldierInstance::CreateSoldierInstance(again, "home_player", "home", true);
    spare->gameObject()->SetActive(false);
    Engine::SceneObject::DontDestroyOnLoad(spare->gameObject());
    Engine::Ref<Engine::SceneObject> spareRef(spare->gameObject());
    list.emplace_back(spare->gameObject());
    for (int i = 0; i < 5 && !HomeProxy::Instance(); ++i) world.Step();
    world.Step(2);
    HomeProxy* town = HomeProxy::Instance();
    ASSERT_NE(town, nullptr);
    EXPECT_TRUE(controller->cacheHomeSoldierInstanceList.empty());
    ASSERT_NE(town->MainPlayer(), nullptr);
    EXPECT_EQ(town->MainPlayer()->gameObject(), built[0].get());
    EXPECT_TRUE(town->MainPlayer()->gameObject()->activeInHierarchy());
    ASSERT_EQ(town->PlayerDic().size(), 2u);
    EXPECT_EQ(town->GetPlayer(2001)->gameObject(), built[1].get());
    EXPECT_EQ(town->GetPlayer(2002)->gameObject(), built[2].get());
    for (uint64_t id : {2001u, 2002u}) {
        Engine::SceneObject* o = town->GetPlayer(id)->gameObject();
        EXPECT_TRUE(o->activeInHierarchy()) << id;
        EXPECT_FALSE(o->persistent()) << id << " belongs to the town now";
    }
    EXPECT_FALSE(spareRef.get()) << "the repeat's figure is destroyed";
    // The own figure stands at the birth place, the others walk from the town's start points.
    EXPECT_FLOAT_EQ(town->MainPlayer()->gameObject()->localPosition().z, -8.0f);
}

TEST(HomeTownPlayers, TheNearbyReplyPlacesEachCharacterOnceAndTheyWalk) {
    HomeWorld world(1001);
    PlayerPrefs::DeleteAll();
    StartTown(world);
    // The own character, a repeat, and one more than the three asked for.
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETNEARBYPLAYERS_RET),
                 Nearby({2001, 1001, 2002, 2001, 2003, 2004}));
    world.Step();
    HomeProxy* town = HomeProxy::Instance();
    ASSERT_EQ(town->PlayerDic().size(), 3u);
    for (uint64_t id : {2001u, 2002u, 2003u}) ASSERT_NE(town->GetPlayer(id), nullptr) << id;
    EXPECT_EQ(town->GetPlayer(2004), nullptr);
    EXPECT_EQ(town->GetPlayer(2001)->HomePlayer()->level, 0xffff);
    // A second reply with the same players adds none.
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETNEARBYPLAYERS_RET),
                 Nearby({2001, 2002}));
    EXPECT_EQ(town->PlayerDic().size(), 3u);
    // Within ten seconds every other player has walked somewhere.
    std::map<uint64_t, Engine::Vector3> start;
    for (const auto& [id, f] : town->PlayerDic()) start[id] = f->gameObject()->localPosition();
    world.Step(300);
    for (const auto& [id, f] : town->PlayerDic())
        EXPECT_GT(Engine::Vector3::Distance(start[id], f->gameObject()->localPosition()), 0.5f) << id;
    EXPECT_TRUE(town->RemovePlayer(2002));
    EXPECT_FALSE(town->RemovePlayer(2002));
}

TEST(HomeTownWalk, EndsWithinTheStopDistanceOnTheGroundPlane) {
    HomeWorld world(1001);
    StartTown(world);
    HomeSoldierInstance* main = HomeProxy::Instance()->MainPlayer();
    main->gameObject()->localPosition({0, 0, 0});
    int calls = 0;
    bool result = false;
    ASSERT_TRUE(main->MoveTo({10, 5, 0}, 3.5f, [&](bool ok, const HomeSoldierInstance::Params&) {
        ++calls;
        result = ok;
    }));
    EXPECT_EQ(main->CurrentAnimation(), "run");
    for (int i = 0; i < 120 && main->IsMoving(); ++i) world.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(result);
    EXPECT_LE(10.0f - main->gameObject()->localPosition().x, 3.5f + 1e-3f);
    EXPECT_EQ(main->CurrentAnimation(), "idle_attack");
    // Already there: no walk, the handler runs at once with true.
    EXPECT_FALSE(main->MoveTo({10, 0, 0}, 3.5f, [&](bool ok, const HomeSoldierInstance::Params&) {
        ++calls;
        result = ok;
    }));
    EXPECT_EQ(calls, 2);
}

TEST(HomeTownWalk, AFigureThatMakesNoProgressEndsWithFalseWithinSixFrames) {
    HomeWorld world(1001);
    StartTown(world);
    HomeSoldierInstance* main = HomeProxy::Instance()->MainPlayer();
    ASSERT_TRUE(main->MoveTo({20, 0, 20}, 0, {}));
    main->Agent()->isStopped = true;  // held in place
    int calls = 0;
    bool result = true;
    main->MoveTo({20, 0, 20}, 0, [&](bool ok, const HomeSoldierInstance::Params&) {
        ++calls;
        result = ok;
    });
    int frames = 0;
    while (main->IsMoving() && frames < 20) {
        world.Step();
        ++frames;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(result);
    EXPECT_LE(frames, 12);
    EXPECT_TRUE(main->MoveErr());
    // A walk that makes progress clears the mark at its next test.
    main->Agent()->isStopped = false;
    ASSERT_TRUE(main->MoveTo({-20, 0, -20}, 0, {}));
    for (int i = 0; i < 7; ++i) world.Step();
    EXPECT_FALSE(main->MoveErr());
}

TEST(HomeTownWalk, AnOrdinaryViewStopsTheWalkButAlertsDoNot) {
    HomeWorld world(1001);
    StartTown(world);
    HomeSoldierInstance* main = HomeProxy::Instance()->MainPlayer();
    bool arrived = false;
    ASSERT_TRUE(
        main->MoveTo({20, 0, 20}, 3.5f, [&](bool, const HomeSoldierInstance::Params&) { arrived = true; }));
    world.Step(3);
    world.ui->Open("ui/loading/waiting_view");
    world.Step();
    EXPECT_TRUE(main->IsMoving());
    world.ui->Open("ui/help_view");
    world.Step();
    EXPECT_FALSE(main->IsMoving());
    EXPECT_FALSE(arrived) << "the dropped walk's handler must not open the NPC's feature";
}

// An ordinary view over the town hides its NPCs, other players and effects but not the main player; the
// main screen, an alert or a guide view hides nothing; with the view closed they show again.
TEST(HomeTownHide, AnOrdinaryViewHidesTheFiguresAndASmallViewDoesNot) {
    HomeWorld world(1001);
    TestSupport::Restore keepVisibility(Zel::UI::UIMgr::homeVisibility);
    TestSupport::Restore keepWalk(Zel::UI::UIUtil::walkToNpc);
    TestSupport::Restore keepCamera(Zel::Battle::Soldier::SoldierInstance::sceneCamera);
    TestSupport::Restore keepFigures(Zel::Game::GameController::cacheHomeSoldierInstances);
    Zel::Home::InstallHomeHooks();
    HomeProxy::HideHomeAll(false);
    StartTown(world);
    HomeProxy* town = HomeProxy::Instance();
    ASSERT_NE(town, nullptr);
    auto decorationShown = [town] {
        return town->npcRoot->activeSelf() && town->playerRoot->activeSelf() && town->effRoot->activeSelf();
    };
    auto decorationHidden = [town] {
        return !town->npcRoot->activeSelf() && !town->playerRoot->activeSelf() &&
               !town->effRoot->activeSelf();
    };
    EXPECT_TRUE(decorationShown()) << "under the main screen";
    for (const char* small : {"ui/alert/alert_view", "ui/newhand/newhand_view"}) {
        world.ui->Open(small);
        world.Step();
        ASSERT_TRUE(world.ui->IsOpen(small)) << small;
        EXPECT_TRUE(decorationShown()) << small;
        world.ui->Close(small);
        world.Step();
    }
    world.ui->Open("ui/bag/bag_view");
    world.Step();
    ASSERT_TRUE(world.ui->IsOpen("ui/bag/bag_view"));
    EXPECT_TRUE(decorationHidden());
    EXPECT_TRUE(town->MainPlayer()->gameObject()->activeInHierarchy());
    world.ui->Close("ui/bag/bag_view");
    world.Step();
    EXPECT_TRUE(decorationShown());
}

TEST(HomeTownHide, DecorationHidesNpcsAndPlayersButNotTheMainPlayer) {
    HomeWorld world(1001);
    StartTown(world);
    HomeProxy* town = HomeProxy::Instance();
    HomeProxy::HideHomeDecoration(true);
    EXPECT_FALSE(town->npcRoot->activeSelf());
    EXPECT_FALSE(town->playerRoot->activeSelf());
    EXPECT_TRUE(town->MainPlayer()->gameObject()->activeInHierarchy());
    HomeProxy::HideHomeAll(false);
    EXPECT_TRUE(town->npcRoot->activeSelf());
    // The flags outlive the town: a hidden town comes back hidden.
    HomeProxy::HideHomeDecoration(true);
    LeaveTown(world);
    StartTown(world);
    EXPECT_FALSE(HomeProxy::Instance()->npcRoot->activeSelf());
    HomeProxy::HideHomeAll(false);
}

TEST(HomeTownCamera, MoveToNpcWalksUpToItUnlessTheNpcsAreHidden) {
    HomeWorld world(1001);
    StartTown(world);
    auto* camera = Zel::Home::Controller::HomeCameraController::Instance();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->MoveToNpc(404));
    ASSERT_TRUE(camera->MoveToNpc(2));
    HomeSoldierInstance* main = HomeProxy::Instance()->MainPlayer();
    for (int i = 0; i < 200 && main->IsMoving(); ++i) world.Step();
    const Engine::Vector3 npc = HomeProxy::Instance()->GetNpcById(2)->gameObject()->localPosition();
    const Engine::Vector3 at = main->gameObject()->localPosition();
    EXPECT_LE(std::hypot(at.x - npc.x, at.z - npc.z), 5.0f + 1e-3f);  // NPC 2 stops at 5, not 3.5
    EXPECT_GT(std::hypot(at.x - npc.x, at.z - npc.z), 3.5f);
    HomeProxy::HideHomeDecoration(true);
    EXPECT_FALSE(camera->MoveToNpc(5));
    HomeProxy::HideHomeAll(false);
}

TEST(HomeTownCamera, PinchStopsAtTheFieldOfViewLimitsAndFingersOverAWidgetZoomNothing) {
    HomeWorld world(1001);
    StartTown(world);
    Engine::Camera* camera = Engine::Camera::main();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 45.0f);
    auto* control = Zel::Home::Controller::HomeCameraController::Instance();
    const Engine::Vector2 ground{640, 600};
    ASSERT_FALSE(Engine::UITouch::Get().IsHitUI(ground));
    for (int i = 0; i < 5; ++i) control->OnPinch(-10, ground);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 46.0f);
    for (int i = 0; i < 5; ++i) control->OnPinch(10, ground);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 44.0f);
    // Two fingers around one of the main screen's buttons: the gesture belongs to the screen.
    std::optional<Engine::Vector2> overWidget;
    for (Engine::UIBoxCollider* box : world.root->GetComponentsInChildren<Engine::UIBoxCollider>())
        if (!overWidget && box->gameObject()->activeInHierarchy() && box->enabled()) {
            const Engine::Vector3 p =
                Engine::UICamera::Main()->WorldToScreenPoint(box->gameObject()->position());
            if (Engine::UITouch::Get().IsHitUI({p.x, p.y}))
                overWidget = Engine::Vector2{p.x, p.y};
        }
    ASSERT_TRUE(overWidget.has_value());
    Engine::UITouch::Get().Pinch(*overWidget, 400, 100, 10);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 44.0f);
    Engine::UITouch::Get().Pinch(ground, 400, 300, 1);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 44.8f);
}

// A tap on another player's figure opens his card with his record; a tap on one's own figure opens none.
TEST(HomeTownCamera, ATapOnAnotherPlayerOpensHisCardAndOnOneselfNothing) {
    HomeWorld world(1001);
    PlayerPrefs::DeleteAll();
    StartTown(world);
    world.Notify(Zel::Net::CommandName(Zel::Protocol::LOBBY2CLIENT_GETNEARBYPLAYERS_RET), Nearby({2001}));
    world.Step();
    std::vector<uint64_t> filled;
    using Zel::Home::Controller::HomeCameraController;
    HomeCameraController::fillPlayerCard =
        [&](Engine::SceneObject*, const Zel::Home::Model::HomePlayerInfo& p) { filled.push_back(p.guid); };
    HomeProxy* town = HomeProxy::Instance();
    ASSERT_TRUE(town->MainPlayer()->gameObject()->SendMessage("Tap"));
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening("ui/friend/friend_info_view"));
    ASSERT_TRUE(town->GetPlayer(2001)->gameObject()->SendMessage("Tap"));
    world.Step();
    EXPECT_TRUE(world.ui->IsOpening("ui/friend/friend_info_view"));
    EXPECT_EQ(filled, (std::vector<uint64_t>{2001}));
    HomeCameraController::fillPlayerCard = nullptr;
}

}  // namespace

namespace {

// The move-target mark is the effect of the edition's language folder when it ships one.
TEST(HomeTownCamera, TheMoveTargetMarkComesFromTheLanguageFolders) {
    HomeWorld world(1001, 20);
    std::string& setting = Zel::Game::GameData::GetGameData().moveTargetEffString;
    TestSupport::Restore keepSetting(setting);
    setting = "z2_move_target";
    const std::string name = setting;
    // Templates stay for the process: the later towns of this run show the same mark.
    const std::string edition = "i18n_default/eff/" + name;
    Engine::Resources::Get().RegisterTemplate(edition, [](Engine::SceneObject* parent) {
        Engine::SceneObject* mark = Engine::SceneObject::Create("mark", parent);
        Engine::SceneObject::Create("editionMark", mark);
        return mark;
    });
    StartTown(world);
    world.Step(2);
    auto* control = Zel::Home::Controller::HomeCameraController::Instance();
    control->ShowMoveTargetEffGo({1, 0, 1});
    EXPECT_TRUE(control->MarkShown());
    Engine::SceneObject* mark = control->gameObject()->Find("moveTargetEffGo");
    ASSERT_NE(mark, nullptr);
    EXPECT_NE(mark->Find("editionMark"), nullptr);
}

TEST(HomeTownCamera, AGroundTapWalksThereWithTheMarkAndAnNpcWalkOpensItsFeature) {
    HomeWorld world(1001, 20);
    StartTown(world);
    world.Step(2);  // the camera follows the main player
    auto* control = Zel::Home::Controller::HomeCameraController::Instance();
    HomeSoldierInstance* main = HomeProxy::Instance()->MainPlayer();
    const Engine::Vector3 before = main->gameObject()->localPosition();
    // A tap in the upper part of the screen lands on the ground beyond the player (not on him, not on a
    // widget).
    const Engine::Vector2 ground{640, 600};
    ASSERT_FALSE(Engine::UITouch::Get().IsHitUI(ground));
    Engine::RaycastHit hit;
    ASSERT_TRUE(
        Engine::Physics::Raycast(Engine::Camera::main()->ScreenPointToRay({ground.x, ground.y, 0}), hit));
    EXPECT_NE(hit.tag(), "Hero");
    Engine::UITouch::Get().Tap(ground);
    ASSERT_TRUE(main->IsMoving());
    EXPECT_TRUE(control->MarkShown());
    for (int i = 0; i < 200 && main->IsMoving(); ++i) world.Step();
    EXPECT_GT(Engine::Vector3::Distance(before, main->gameObject()->localPosition()), 0.5f);
    EXPECT_FALSE(control->MarkShown());
    // NPC 7 stands for the guild: walking up to it opens the guild's entry view.
    const std::string guild = Zel::UI::UIUtil::GUILD_LIST_VIEW;
    ASSERT_TRUE(control->MoveToNpc(7));
    EXPECT_FALSE(world.ui->IsOpening(guild));
    for (int i = 0; i < 300 && main->IsMoving(); ++i) world.Step();
    EXPECT_TRUE(world.ui->IsOpening(guild));
}

// Walking up to the ranking NPC 4 asks for the player-level ranking as the ranking opener does, once.
TEST(HomeTownCamera, TheRankingNpcAsksForThePlayerLevelRankingOnArrival) {
    HomeWorld world(1001, 20);
    StartTown(world);
    world.Step(2);
    std::vector<std::pair<int32_t, bool>> asked;
    TestSupport::Restore keepRank(Zel::UI::UIUtil::requestRankData);
    Zel::UI::UIUtil::requestRankData = [&asked](int32_t kind, bool force) {
        asked.emplace_back(kind, force);
    };
    auto* control = Zel::Home::Controller::HomeCameraController::Instance();
    HomeSoldierInstance* main = HomeProxy::Instance()->MainPlayer();
    ASSERT_TRUE(control->MoveToNpc(4));
    EXPECT_TRUE(asked.empty()) << "on arrival";
    for (int i = 0; i < 300 && main->IsMoving(); ++i) world.Step();
    EXPECT_EQ(asked, (std::vector<std::pair<int32_t, bool>>{{1, false}}));
}

// A walk a feature starts through the town (to the guild's NPC 7 here) opens, on arrival, what that feature
// asked for with its values, not the NPC's default window; a tap on the NPC opens the default.
TEST(HomeTownCamera, AWalkAFeatureStartedOpensItWithItsValues) {
    HomeWorld world(1001);
    TestSupport::Restore keepWalk(Zel::UI::UIUtil::walkToNpc);
    TestSupport::Restore keepVisibility(Zel::UI::UIMgr::homeVisibility);
    TestSupport::Restore keepCamera(Zel::Battle::Soldier::SoldierInstance::sceneCamera);
    TestSupport::Restore keepFigures(Zel::Game::GameController::cacheHomeSoldierInstances);
    Zel::Home::InstallHomeHooks();
    StartTown(world);
    // The default window of the guild's NPC 7, and the shop's own opener for NPC 1.
    std::vector<uint32_t> defaults;
    world.game->RegisterFunctionWindow(static_cast<Zel::Game::FunctionType>(54),
                                       [&defaults](uint64_t) { defaults.push_back(54); });
    TestSupport::Restore keepShop(Zel::Home::Controller::HomeCameraController::openShopDirect);
    Zel::Home::Controller::HomeCameraController::openShopDirect = [&defaults](const auto&) {
        defaults.push_back(1);
    };
    std::vector<int> opened;
    const int tab = 15;
    ASSERT_TRUE(Zel::UI::UIUtil::OpenViewAfterWalk(7, "ui/guild/guild_view",
                                                   [&opened, tab] { opened.push_back(tab); }));
    EXPECT_TRUE(opened.empty()) << "it opens on arrival";
    HomeSoldierInstance* main = HomeProxy::Instance()->MainPlayer();
    for (int i = 0; i < 300 && main->IsMoving(); ++i) world.Step();
    EXPECT_EQ(opened, (std::vector<int>{15}));
    EXPECT_TRUE(defaults.empty());
    // A walk with no feature's opening (as a tap starts) opens the NPC's default.
    auto* camera = Zel::Home::Controller::HomeCameraController::Instance();
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(camera->MoveToNpc(1));
    for (int i = 0; i < 300 && main->IsMoving(); ++i) world.Step();
    EXPECT_EQ(defaults, (std::vector<uint32_t>{1})) << "the shop opened at once, not through its window";
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
