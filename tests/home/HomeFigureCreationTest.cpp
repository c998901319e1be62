// The home town's creation paths of figures, built on the battle's bare body: NPCs and players.
#include <gtest/gtest.h>

#include "battle/soldier/SoldierInstance.h"
#include "engine/camera/Camera.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UICamera.h"
#include "game/GameController.h"
#include "home/HomeCameraController.h"
#include "home/HomePlayerInfo.h"
#include "home/HomeScenes.h"
#include "home/HomeSoldierInstance.h"
#include "home/NpcData.h"
#include "tests/battle/FigureWorld.h"
#include "tests/support/Restore.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

using namespace FigureTest;
using Zel::Game::EModelPos;
using Zel::Home::HomeSoldierInstance;
using Zel::Home::Model::HomePlayerInfo;
using Zel::Home::Model::NpcData;

namespace {

// Returns the foot point only when it carries a capsule, so a missing foot and a missing collider
// both give null. When asked for, out is written in either case and is null on failure, so a stale
// pointer can't survive the call.
const Engine::SceneObject* Capsule(const SoldierInstance* s, Engine::CapsuleCollider** out = nullptr) {
    Engine::SceneObject* foot = s->GetTransformByPos(EModelPos::Foot);
    auto* c = foot ? foot->GetComponent<Engine::CapsuleCollider>() : nullptr;
    if (out)
        *out = c;
    return c ? foot : nullptr;
}

// The figure world with the town's tree actions, as the client installs them.
struct HomeFigureWorld : FigureWorld {
    // The base constructor has already run here, so the figure world stands before the town's
    // actions are added to it.
    HomeFigureWorld() { Zel::Home::InstallHomeActions(); }
};

}  // namespace

TEST(HomeFigureCreationTest, HomeNpcStandsAtItsPlaceWithACollider) {
    HomeFigureWorld world;
    struct Case {
        float height, radius, wantHeight, wantRadius;
    };
    // The first case has usable sizes, which are kept as they are: 3 high, radius 1. The second
    // has height 0 and radius 0.2 and must come out as 2.5 by 0.65, the size a player's figure
    // gets in the next test.
    for (const Case& c : {Case{3.0f, 1.0f, 3.0f, 1.0f}, Case{0, 0.2f, 2.5f, 0.65f}}) {
        auto row = std::make_shared<NpcData>();
        row->id = 2;
        row->model = "npc/smith/a";
        row->weaponModel = "weapon_gy";
        row->position = {10, 0, -4};
        row->rotation = 90;
        row->modelHeight = c.height;
        row->modelRadius = c.radius;
        SoldierInstance* s =
            SoldierInstance::CreateSoldierInstance(std::shared_ptr<const NpcData>(row), "idle");
        ASSERT_NE(s, nullptr);
        // Compares the pointers, not the contents: the figure shares the very row it was made
        // from.
        EXPECT_EQ(s->npcData, row);
        EXPECT_FALSE(s->homePlayerInfo);
        EXPECT_EQ(HomeSoldierInstance::Of(s), nullptr) << "an NPC stands: it has no walking component";
        EXPECT_EQ(s->gameObject()->localPosition(), (Engine::Vector3{10, 0, -4}));
        EXPECT_NEAR(s->gameObject()->localRotation().eulerAngles().y, 90, 0.01);
        EXPECT_EQ(s->BtRootName(), "home_npc");
        EXPECT_NE(s->WeaponModel(), nullptr);
        EXPECT_EQ(s->FootShadow(), nullptr);
        Engine::CapsuleCollider* capsule = nullptr;
        const Engine::SceneObject* foot = Capsule(s, &capsule);
        ASSERT_NE(foot, nullptr) << c.height;
        EXPECT_EQ(foot->name(), "_transformFoot");
        EXPECT_EQ(foot->tag(), "Hero");
        EXPECT_FLOAT_EQ(capsule->height, c.wantHeight);
        EXPECT_FLOAT_EQ(capsule->radius, c.wantRadius);
        // The centre lies at half the height, so the capsule rises from the foot point instead of
        // reaching below it: 1.5 for height 3 and 1.25 for the fallback height 2.5.
        EXPECT_FLOAT_EQ(capsule->center.y, c.wantHeight / 2);
        SoldierHeadView* head = s->SoldierHeadView();
        ASSERT_NE(head, nullptr);
        EXPECT_FLOAT_EQ(head->gameObject()->localScale().x, 1.5f);
        EXPECT_TRUE(head->EnableDepth());
        ASSERT_TRUE(head->nameLabel);
        EXPECT_TRUE(head->nameLabel->gameObject()->activeSelf());
        // The NPC's name word in the colour (237, 237, 21).
        EXPECT_TRUE(head->nameLabel->text().starts_with("[EDED15]")) << head->nameLabel->text();
        // In hex 237 is ED and 21 is 15, which gives the opening tag above; the closing tag ends
        // the colour after the name.
        EXPECT_TRUE(head->nameLabel->text().ends_with("[-]")) << head->nameLabel->text();
        // Both cases share one world, so the first figure is removed at once, without waiting for
        // a frame, before the second is made.
        Engine::SceneObject::DestroyImmediate(s->gameObject());
    }
}

TEST(HomeFigureCreationTest, HomePlayerWalksWithWingsWeaponColliderAndShadow) {
    HomeFigureWorld world;
    HomePlayerInfo player;
    player.guid = 77;
    player.playerName = "Liu";
    player.photoId = 101;
    player.wingLv = 1;
    // With the costume flag set, portrait hero 101 must show the b model and the weapon part
    // blade_b, both checked below.
    player.isActiveFashion = true;
    // The overload for a player returns the walking component, while the one for an NPC returns
    // the body. The body is fetched as a second component of the same object.
    HomeSoldierInstance* walker =
        SoldierInstance::CreateSoldierInstance(player, "home_player", "home", false);
    ASSERT_NE(walker, nullptr);
    auto* s = walker->GetComponent<SoldierInstance>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->gameObject()->name(), "Liu");
    EXPECT_EQ(HomeSoldierInstance::Of(s), walker);
    ASSERT_TRUE(s->homePlayerInfo);
    EXPECT_EQ(s->homePlayerInfo->guid, 77u);
    // Walker and body refer to one record, so a change to the player's look made through either is
    // seen by both.
    EXPECT_EQ(walker->HomePlayer(), s->homePlayerInfo.get());
    EXPECT_EQ(s->npcData, nullptr);
    EXPECT_EQ(s->SoldierModelPath(), "hero/guanyu/b") << "the costume model of the player's hero";
    ASSERT_NE(s->WeaponModel(), nullptr);
    EXPECT_NE(s->WeaponModel()->FindDeep("blade_b"), nullptr) << "the costume weapon";
    EXPECT_EQ(s->WingModelPath(), "wings/wing_a");
    EXPECT_NE(s->FootShadow(), nullptr);
    Engine::CapsuleCollider* capsule = nullptr;
    ASSERT_NE(Capsule(s, &capsule), nullptr);
    // The player's record was given no size, so the capsule has the same measures as the NPC row
    // without a height.
    EXPECT_FLOAT_EQ(capsule->height, 2.5f);
    EXPECT_FLOAT_EQ(capsule->radius, 0.65f);
    EXPECT_EQ(s->BtRootName(), "home_player");
    EXPECT_FLOAT_EQ(s->SoldierHeadView()->gameObject()->localScale().y, 1.5f);
}

TEST(HomeFigureCreationTest, AnNpcWithoutRowIsABareBodyAndLogged) {
    HomeFigureWorld world;
    // The empty pointer is typed so that the call picks the NPC overload. A missing row still
    // yields a figure, named "npc" and on the NPC tree, so the caller gets a body and a warning
    // instead of null.
    SoldierInstance* s = SoldierInstance::CreateSoldierInstance(std::shared_ptr<const NpcData>(), "idle");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(world.Warned("no NPC row"));
    EXPECT_EQ(s->gameObject()->name(), "npc");
    EXPECT_EQ(s->BtRootName(), "home_npc");
    ASSERT_NE(s->SoldierHeadView(), nullptr);
    EXPECT_EQ(s->SoldierHeadView()->gameObject()->parent(), s->gameObject());
    // Without a model the foot point is the figure's own object, so code that places things at the
    // foot still gets an object.
    EXPECT_EQ(s->GetTransformByPos(EModelPos::Foot), s->gameObject());
    // Nothing is checked after these calls: the test passes when fading, showing the details and
    // three frames of the tree get through on a body that has no model.
    s->Alpha(0.5f);
    s->ShowDetail();
    world.Step(3);
}

TEST(HomeFigureCreationTest, WithoutTheHomeTownNoTownFigureIsMadeAndItIsLogged) {
    // The plain figure world is used here. The two creators are static, so they are saved first
    // and put back at the end of the test, or later tests could make no town figures.
    FigureWorld world;
    TestSupport::Restore keepNpc(SoldierInstance::createNpcFigure);
    TestSupport::Restore keepPlayer(SoldierInstance::createPlayerFigure);
    SoldierInstance::createNpcFigure = nullptr;
    SoldierInstance::createPlayerFigure = nullptr;
    auto row = std::make_shared<const NpcData>();
    EXPECT_EQ(SoldierInstance::CreateSoldierInstance(row, "idle"), nullptr);
    EXPECT_TRUE(world.Warned("no home town to make an NPC figure"));
    // The player overload follows the same rule as the NPC one, null plus a warning, but with a
    // text of its own, so the log tells which kind of figure was asked for.
    EXPECT_EQ(SoldierInstance::CreateSoldierInstance(HomePlayerInfo{}, "home_player", "home", true), nullptr);
    EXPECT_TRUE(world.Warned("no home town to make a player's figure"));
}

TEST(HomeFigureCreationTest, TheHomeHooksPointTownFiguresAtTheHomeCamera) {
    HomeFigureWorld world;
    Zel::Home::InstallHomeHooks();
    // The hooks are the thread's: the tests after this one start without them, as each does alone.
    struct Uninstall {
        // Clearing in a destructor works however the test body is left. The object is declared
        // after the world, so the hooks are gone before the world is torn down.
        ~Uninstall() {
            Zel::Battle::Soldier::SoldierInstance::sceneCamera = nullptr;
            Zel::UI::UIMgr::homeVisibility = nullptr;
            Zel::UI::UIUtil::walkToNpc = nullptr;
            Zel::Game::GameController::cacheHomeSoldierInstances = nullptr;
        }
    } uninstall;
    Engine::SceneObject* homeCam = Engine::SceneObject::Create("HomeCamera");
    auto* home = homeCam->AddComponent<Zel::Home::Controller::HomeCameraController>();
    // No town scene is built here, so the controller is given its camera by hand.
    home->homeCamera = homeCam->AddComponent<Engine::Camera>();
    SoldierInstance* inTown =
        SoldierInstance::CreateSoldierInstance(std::shared_ptr<const NpcData>(), "idle");
    inTown->SetSoldierHeadViewTargetTransfrom();
    // The head view's target is the camera's scene object, not the camera component.
    EXPECT_EQ(inTown->SoldierHeadView()->targetTransfrom.get(), homeCam);
    // Removed at once, so the figure made next finds no home camera although no frame has passed.
    Engine::SceneObject::DestroyImmediate(homeCam);
    SoldierInstance* later = SoldierInstance::CreateSoldierInstance(std::shared_ptr<const NpcData>(), "idle");
    later->SetSoldierHeadViewTargetTransfrom();
    EXPECT_EQ(later->SoldierHeadView()->targetTransfrom.get(), nullptr) << "no home camera: nothing changes";
}
