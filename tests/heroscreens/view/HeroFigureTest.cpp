/*
 * Checks the star row and the hero figure used by the hero screens: which stars look lit, how a
 * figure is built inside a container, and how taps and drags reach it. The star tests read a row
 * back as a short string. Most figure tests start from a FigureScreen, which puts its overrides in
 * place before the hero is loaded, so a test's own overrides must also come before Create. Time
 * moves only when a test steps the world, so clip and timer checks depend on where those steps
 * stand. The touch tests go through the input components and cameras, while the tap tests call the
 * figure's component directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleScreens.h"
#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/Resources.h"
#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/device/AudioSink.h"
#include "engine/effects/Material.h"
#include "engine/effects/ParticleScale.h"
#include "engine/effects/Renderer.h"
#include "engine/motion/MotionComponents.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouch.h"
#include "game/ConfigCacheRegistry.h"
#include "heroscreens/view/HeroFigure.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "heroscreens/view/InputHeroControl.h"
#include "heroscreens/view/StarView.h"
#include "tests/campaign/map/FormationWorld.h"
#include "ui/effect/RenderChanger.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace {

using FormationTest::FormationWorld;
using Zel::Battle::Soldier::SoldierInstance;
using Zel::Hero::View::HeroFigure;
using Zel::Hero::View::HeroPlayAniAndRotate;
using Zel::Hero::View::StarView;

// A row of five star icons.
StarView* MakeRow(Engine::SceneObject* parent, bool grey) {
    // The icons are created before StarView is added to their parent. Nothing here fills
    // starIconArr, so the view has to pick them up from the row itself.
    Engine::SceneObject* row = Engine::SceneObject::Create("stars", parent);
    for (int i = 0; i < 5; ++i)
        Engine::SceneObject::Create("star" + std::to_string(i), row)->AddComponent<Engine::UISprite>();
    auto* view = row->AddComponent<StarView>();
    view->disableWithGrayColor = grey;
    return view;
}

// Turns the row into one character per icon, in starIconArr order: '-' for an inactive object, '*'
// for a red channel of exactly 1, 'o' for an active but dimmed icon. Activity is tested first, so
// a hidden star reads '-' whatever its colour. Three lit stars out of five in a greying row give
// "***oo".
std::string Look(StarView* view) {
    std::string s;
    for (const auto& star : view->starIconArr) {
        if (!star->gameObject()->activeSelf())
            s += '-';
        else
            s += star->color().r == 1.0f ? '*' : 'o';
    }
    return s;
}

TEST(StarRow, LightsGreysAndHidesStars) {
    FormationWorld world;
    struct Case {
        bool grey;
        uint32_t stars;
        std::string look;
    };
    // Seven stars on five icons light all five, yet StarNum() still returns 7: the count is stored
    // as given, not clamped to the row. The last case turns greying off, so the three unearned
    // stars become inactive instead of dim.
    for (const Case& c :
         std::vector<Case>{{true, 7, "*****"}, {true, 0, "ooooo"}, {true, 3, "***oo"}, {false, 2, "**---"}}) {
        StarView* view = MakeRow(world.root, c.grey);
        view->StarNum(c.stars);
        EXPECT_EQ(Look(view), c.look) << c.stars << (c.grey ? " grey" : " hide");
        EXPECT_EQ(view->StarNum(), c.stars);
    }
    StarView* result = MakeRow(world.root, true);
    result->StarNum(3);
    // The row reads "***oo" before this call. Afterwards only the second icon has changed, to
    // inactive; the first and third stay lit and the last two stay grey, so the call works on top
    // of the earlier StarNum.
    result->SetStarNumForBattleResultView(2, 1);
    EXPECT_EQ(Look(result), "*-*oo");
}

TEST(StarRow, TheAutomaticCloseWaitsOneSecondAndChecksAutoAdvanceAgain) {
    FormationWorld world;
    auto* campaign = world.root->AddComponent<Zel::MapNew::Model::MapProxy>();
    world.Step();
    // Both passes share one MapProxy, so isAutoCarry is set again at the start of each. The pass
    // that expects isUserClose to be true runs second, so a value left from the first pass cannot
    // satisfy it.
    for (bool stillOn : {true, false}) {
        StarView* view = MakeRow(world.root, true);
        int closed = 0;
        view->closeAction = [&] { ++closed; };
        campaign->isAutoCarry = true;
        view->SetStarNumForBattleResultView(2, 0);
        // The flag changes halfway through the wait: 0.5 s pass with it on, then 0.6 s more bring
        // the total to 1.1 s, just past the delay. With the flag off by then, closeAction is not
        // called and isUserClose becomes true.
        world.runtime.Step(0.5);
        campaign->isAutoCarry = stillOn;
        world.runtime.Step(0.6);
        EXPECT_EQ(closed, stillOn ? 1 : 0);
        EXPECT_EQ(campaign->isUserClose, !stillOn);
    }
}

// A view's figure of hero 101 under a container of a panel at sorting order 7. The hero's "show" controller
// stands in "idle_attack" and holds the tap cycle's clips; the hero row carries one voice per column.
struct FigureScreen {
    FormationWorld world;
    Engine::SceneObject* container = nullptr;
    Engine::UIPanel* panel = nullptr;

    // Order matters here: loaders and battle views are registered first, then the controller and
    // the hero table are overridden, and only then is the player with hero 101 created from that
    // data.
    FigureScreen() {
        Engine::InstallMotionLoaders();
        Zel::Battle::View::RegisterBattleViews();
        // Every clip except the looping idle_attack names it as its next state, so a figure
        // returns to idle by itself once a one-second clip ends. The tap tests rely on that
        // return.
        world.overrides->Put("models/hero/guanyu/show",
                             R"({"kind": "controller", "default": "idle_attack", "states": [
                                 {"name": "idle_attack", "length": 1.0, "loop": true},
                                 {"name": "skill1", "length": 1.0, "next": "idle_attack"},
                                 {"name": "win", "length": 1.0, "next": "idle_attack"},
                                 {"name": "combo_skill", "length": 1.0, "next": "idle_attack"},
                                 {"name": "attack1", "length": 1.0, "next": "idle_attack"}]})",
                             ".json");
        // Rebuilds the hero table with four voice columns appended to each non-blank line: the
        // column names on the header, the same four voices on every hero row. The fight column
        // holds v_ready, so the voice names don't match the column names one for one.
        std::string heroes = Engine::Resources::Get().LoadText("config/hero").value_or("");
        std::string withVoices;
        bool header = true;
        for (size_t at = 0; at < heroes.size();) {
            size_t end = heroes.find('\n', at);
            std::string line = heroes.substr(at, end == std::string::npos ? std::string::npos : end - at);
            // With CRLF line ends the carriage return would otherwise stay in front of the
            // appended columns and end up inside the last original field.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty())
                withVoices += line + (header ? ",SoundEx,fight,win,show\n" : ",v_ex,v_ready,v_win,v_show\n");
            header = false;
            // A last line without a newline must end the loop here, because npos + 1 wraps to 0
            // and would start again at the top of the table.
            if (end == std::string::npos)
                break;
            at = end + 1;
        }
        world.overrides->Put("config/hero", withVoices);
        // Drops tables that are already cached, so the hero rows are read again with the voice
        // columns. It has to come after the override and before the player is made.
        Zel::Game::ConfigCacheRegistry::ClearAll();
        world.Player(5, {{101, 10}});
        Engine::SceneObject* view = Engine::SceneObject::Create("view", world.root);
        panel = view->AddComponent<Engine::UIPanel>();
        panel->sortingOrder(7);
        container = Engine::SceneObject::Create("modelContainer", view);
    }

    SoldierInstance* Create(const HeroFigure::Options& options = {}) {
        return HeroFigure::CreateModel(container, panel, world.heroes->GetHero(101), options);
    }

    // The voices played so far, in order.
    static std::vector<std::string> Voices() {
        // Keeps only effect sounds whose name contains "v_" and cuts off whatever stands before
        // it, so results compare as plain voice names. The sink is shared and keeps its record, so
        // a test that needs a clean list clears it first.
        std::vector<std::string> out;
        for (const auto& e : Engine::AudioSink::Get().record())
            if (e.kind == Engine::AudioSink::Kind::Effect && e.name.find("v_") != std::string::npos)
                out.push_back(e.name.substr(e.name.find("v_")));
        return out;
    }
};

// Walks the whole subtree and stops at the first object on another layer, so one stray child makes
// the result false.
bool AllOnLayer(const Engine::SceneObject* o, int layer) {
    if (o->layer() != layer)
        return false;
    for (const auto& c : o->children())
        if (!AllOnLayer(c.get(), layer))
            return false;
    return true;
}

TEST(HeroFigureContract, OneBodyInTheContainerDrawnAboveThePanelOnTheUiLayer) {
    FigureScreen screen;
    // A plain object that is not a figure is placed first, which shows that creating a figure
    // clears everything in the container and not just an earlier figure.
    Engine::SceneObject::Create("earlier figure", screen.container);
    SoldierInstance* first = screen.Create();
    ASSERT_NE(first, nullptr);
    SoldierInstance* si = screen.Create();
    ASSERT_NE(si, nullptr);
    screen.world.Step();
    // Creating again leaves exactly the new figure.
    ASSERT_EQ(screen.container->childCount(), 1u);
    EXPECT_EQ(screen.container->GetChild(0), si->gameObject());
    // The battle's body of the hero, on the display tree (built, not missing).
    EXPECT_EQ(si->heroInfo, screen.world.heroes->GetHero(101));
    EXPECT_EQ(HeroFigure::HeroId(si), 101u);
    EXPECT_EQ(si->BtRootName(), "simple_hero");
    EXPECT_NE(si->Tree(), nullptr);
    ASSERT_NE(si->SoldierHeadView(), nullptr);
    ASSERT_TRUE(si->SoldierHeadView()->nameLabel);
    EXPECT_FALSE(si->SoldierHeadView()->nameLabel->gameObject()->activeSelf());
    EXPECT_TRUE(si->ShowWeaponEff());
    // Above its own panel, turnable and tappable in UI mode.
    ASSERT_NE(si->GetComponent<Zel::UI::RenderChanger>(), nullptr);
    // One above the panel's own order of 7.
    EXPECT_EQ(si->GetComponent<Zel::UI::RenderChanger>()->sortingOrder, 8);
    auto* tap = si->GetComponent<HeroPlayAniAndRotate>();
    ASSERT_NE(tap, nullptr);
    EXPECT_TRUE(tap->isDrag);
    EXPECT_TRUE(tap->isUI);
    // The pick collider sits on the foot point, not on the root, tagged for the hero input.
    Engine::SceneObject* foot = si->GetTransformByPos(Zel::Game::EModelPos::Foot);
    ASSERT_NE(foot, si->gameObject());
    auto* capsule = foot->GetComponent<Engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    // The centre lies at half the height, 1.25 of 2.5, so the capsule starts at the foot point and
    // reaches upward.
    EXPECT_FLOAT_EQ(capsule->height, 2.5f);
    EXPECT_FLOAT_EQ(capsule->radius, 0.65f);
    EXPECT_FLOAT_EQ(capsule->center.y, 1.25f);
    EXPECT_EQ(foot->tag(), "Hero");
    EXPECT_EQ(si->gameObject()->GetComponent<Engine::CapsuleCollider>(), nullptr);
    EXPECT_TRUE(AllOnLayer(si->gameObject(), HeroFigure::UILayer()));
    // Without a hero the container is emptied and nothing is built.
    EXPECT_EQ(HeroFigure::CreateModel(screen.container, screen.panel, nullptr, {}), nullptr);
    EXPECT_EQ(screen.container->childCount(), 0u);
}

TEST(HeroFigureContract, ScreensChooseParticlesWeaponEffectWingsAndDetail) {
    struct Case {
        const char* screen;
        HeroFigure::Options options;
        bool weaponEff, detail;
        std::string wings;
    };
    // Each option set changes only what its screen needs and leaves the other fields at their
    // defaults. The classic case shows that detailAndEffect and the weapon effect are separate:
    // the detail goes, the weapon effect stays.
    HeroFigure::Options formation;
    formation.particleFactor = 0.3f;
    HeroFigure::Options classic;
    classic.detailAndEffect = false;
    HeroFigure::Options wingView;
    wingView.particleFactor = 0.4f;
    wingView.weaponEff = false;
    wingView.wingModel = "wing_shown";
    for (const Case& c : std::vector<Case>{{"hero screen", {}, true, true, ""},
                                           {"formation", formation, true, true, ""},
                                           {"classic", classic, true, false, ""},
                                           {"wing view", wingView, false, true, "wings/wing_shown"}}) {
        SCOPED_TRACE(c.screen);
        FigureScreen screen;
        // The detailed material is one the content ships, through the language folders.
        screen.world.overrides->Put("i18n_default/models/hero/guanyu/a_m", "material", ".mat");
        SoldierInstance* si = screen.Create(c.options);
        ASSERT_NE(si, nullptr);
        auto* scale = screen.container->GetComponent<Engine::ParticleScale>();
        ASSERT_NE(scale, nullptr);
        EXPECT_FLOAT_EQ(scale->scale, c.options.particleFactor);
        EXPECT_EQ(si->ShowWeaponEff(), c.weaponEff);
        EXPECT_EQ(si->WingModelPath(), c.wings);
        const Engine::SceneObject* mesh = si->gameObject()->FindDeep("body");
        ASSERT_NE(mesh, nullptr);
        const Engine::Renderer* body = mesh->GetComponent<Engine::Renderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(si->SoldierModelPath(), "models/hero/guanyu/a");
        // Compares two booleans, so the classic case passes only when the name differs from the
        // detailed material. The name is streamed so that a failure shows which material was used.
        EXPECT_EQ(body->sharedMaterial()->name == "models/hero/guanyu/a_m", c.detail)
            << body->sharedMaterial()->name;
    }
}

TEST(HeroFigureTap, CallbacksDecideWhetherTheFigureAnimates) {
    FigureScreen screen;
    SoldierInstance* si = screen.Create();
    ASSERT_NE(si, nullptr);
    auto* tap = si->GetComponent<HeroPlayAniAndRotate>();
    screen.world.Step();
    // The list runs show, SoundEx, fight, win, which is not the column order of the table. The tap
    // cycle's voices follow from these positions.
    EXPECT_EQ(tap->AniSound(), (std::vector<std::string>{"v_show", "v_ex", "v_ready", "v_win"}));
    int handled = 0;
    std::vector<uint32_t> ids;
    tap->clickModelActionHandler = [&] { ++handled; };
    tap->clickModelAction = [&](uint32_t id) { ids.push_back(id); };
    // Both callbacks are set, but only the handler runs: it takes precedence, so no id is reported
    // and the figure stays idle. Once the handler is cleared, the same call passes the hero id 101
    // to clickModelAction.
    tap->ClickBehavior();
    EXPECT_EQ(handled, 1);
    EXPECT_TRUE(ids.empty());
    EXPECT_TRUE(si->IsIdle()) << "the handler alone must not animate";
    tap->clickModelActionHandler = nullptr;
    tap->ClickBehavior();
    EXPECT_EQ(ids, (std::vector<uint32_t>{101}));
    // A drag turns the figure only when dragging is allowed, and a touch over UI only a UI figure.
    const float yaw = si->gameObject()->localRotation().eulerAngles().y;
    tap->isDrag = false;
    tap->Rotate(10);
    EXPECT_FLOAT_EQ(si->gameObject()->localRotation().eulerAngles().y, yaw);
    tap->isDrag = true;
    // Dragging is allowed again here, so the unchanged yaw can only come from the second argument,
    // a touch over UI, meeting a figure that is not marked as UI.
    tap->isUI = false;
    tap->Rotate(10, true);
    EXPECT_FLOAT_EQ(si->gameObject()->localRotation().eulerAngles().y, yaw);
}

TEST(HeroFigureTap, TheCycleStartsAtSkill1AndIgnoresTapsDuringAClip) {
    FigureScreen screen;
    SoldierInstance* si = screen.Create();
    ASSERT_NE(si, nullptr);
    auto* tap = si->GetComponent<HeroPlayAniAndRotate>();
    screen.world.Step();
    // Drops sounds recorded while the figure was being set up, so the voice list starts with the
    // first tap.
    Engine::AudioSink::Get().ClearRecord();
    std::vector<std::string> clips;
    // Three clips make up the cycle, and the fourth tap shows it wrapping back to skill1. The
    // voices heard are entries 1, 2, 0 and 1 of the AniSound list, so the win clip plays v_ready,
    // combo_skill plays v_show, and v_win is not heard.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(si->IsIdle()) << "tap " << i;
        tap->ClickBehavior();
        clips.push_back(si->gameObject()
                            ->GetComponentInChildren<Engine::Animator>(true)
                            ->GetCurrentAnimatorStateInfo(0)
                            .name);
        // A tap while the clip runs plays nothing and keeps the index.
        const int32_t index = tap->AniIndex();
        tap->ClickBehavior();
        EXPECT_EQ(tap->AniIndex(), index);
        // Runs long enough for the one-second clip to end and fall back to idle_attack. Without it
        // the idle check at the top of the next pass would fail.
        screen.world.Step(40);
    }
    EXPECT_EQ(clips, (std::vector<std::string>{"skill1", "win", "combo_skill", "skill1"}));
    EXPECT_EQ(FigureScreen::Voices(), (std::vector<std::string>{"v_ex", "v_ready", "v_show", "v_ex"}));
}

// Touches on a figure: picked on the UI layer by its foot collider through the UI camera.
TEST(HeroFigureTouch, TapsAndDragsThatStartOnTheFigureReachIt) {
    FigureScreen screen;
    auto* input = screen.world.root->AddComponent<Zel::Hero::InputHeroControl>();
    // The UI camera stands in front of the view, as a scene's would.
    Engine::UICamera::Main()->gameObject()->localPosition({0, 0, -100});
    SoldierInstance* si = screen.Create();
    ASSERT_NE(si, nullptr);
    screen.world.Step();
    auto* tap = si->GetComponent<HeroPlayAniAndRotate>();
    std::vector<uint32_t> tapped;
    tap->clickModelAction = [&](uint32_t id) { tapped.push_back(id); };
    Engine::SceneObject* foot = si->GetTransformByPos(Zel::Game::EModelPos::Foot);
    // Projects the middle of the foot capsule, 1.25 above the foot point, so the touch lands well
    // inside the collider. The second point is 400 pixels to the right and must miss.
    const Engine::Vector3 at =
        Engine::UICamera::Main()->WorldToScreenPoint(foot->TransformPoint({0, 1.25f, 0}));
    const Engine::Vector2 on{at.x, at.y};
    const Engine::Vector2 beside{on.x + 400, on.y};
    // Picking returns the object that carries the collider, the foot, and not the figure's root.
    ASSERT_EQ(Zel::Hero::InputHeroControl::SelectHero(on.x, on.y), foot);
    EXPECT_EQ(Zel::Hero::InputHeroControl::SelectHero(beside.x, beside.y), nullptr);
    auto& touch = Engine::UITouch::Get();
    touch.Tap(beside);
    EXPECT_TRUE(tapped.empty());
    touch.Tap(on);
    EXPECT_EQ(tapped, (std::vector<uint32_t>{101}));
    auto yaw = [&] { return si->gameObject()->localRotation().eulerAngles().y; };
    // A drag from beside the figure across it turns nothing.
    const float before = yaw();
    touch.Press(beside);
    touch.Move({on.x + 200, on.y});
    touch.Move(on);
    touch.Move({on.x - 200, on.y});
    touch.Release({on.x - 200, on.y});
    EXPECT_FLOAT_EQ(yaw(), before);
    // One that starts on it turns it after the finger has left it, until the finger is lifted.
    touch.Press(on);
    touch.Move({on.x + 50, on.y});
    touch.Move({on.x + 300, on.y});
    // Read after the finger is 300 pixels away from where it pressed. The later drag from beside
    // the figure must leave exactly this yaw, which shows that the release let go of the figure.
    const float turned = yaw();
    EXPECT_NE(turned, before);
    touch.Release({on.x + 300, on.y});
    EXPECT_EQ(input->model.get(), nullptr);
    touch.Press(beside);
    touch.Move({beside.x + 50, beside.y});
    touch.Release({beside.x + 50, beside.y});
    EXPECT_FLOAT_EQ(yaw(), turned);
}

// A figure standing in the 3D world is tapped through the world camera on the layer "Default" only.
TEST(HeroFigureTouch, WorldFiguresArePickedWithTheirOwnCamera) {
    FigureScreen screen;
    Engine::SceneObject* eye = Engine::SceneObject::Create("eye");
    auto* camera = eye->AddComponent<Engine::Camera>();
    // The camera is level with the capsule's middle and ten units in front of a figure at the
    // origin, so the point projected below hits the collider.
    eye->localPosition({0, 1.25f, -10});
    auto* input = screen.world.root->AddComponent<Zel::Hero::InputControl>();
    SoldierInstance* si =
        SoldierInstance::CreateSoldierInstance(screen.world.heroes->GetHero(101), HeroFigure::ControlSet);
    si->ShowCapsuleCollider(true);
    auto* tap = si->gameObject()->AddComponent<HeroPlayAniAndRotate>();
    int tapped = 0;
    tap->clickModelActionHandler = [&] { ++tapped; };
    screen.world.Step();
    const Engine::Vector3 at = camera->WorldToScreenPoint({0, 1.25f, 0});
    auto& touch = Engine::UITouch::Get();
    touch.Tap({at.x, at.y});
    EXPECT_EQ(tapped, 0) << "without its camera the input picks nothing";
    input->myCamera = camera;
    touch.Tap({at.x, at.y});
    EXPECT_EQ(tapped, 1);
    // Unlike the UI input after its drag, this one still refers to the figure once the tap is
    // over.
    EXPECT_EQ(input->model.get(), tap);
    // On the UI layer the figure is out of this input's reach.
    Zel::UI::TransformUtil::SetLayerRecursion(si->gameObject(), HeroFigure::UILayer());
    touch.Tap({at.x, at.y});
    EXPECT_EQ(tapped, 1);
    // Neither object was created under the world's root, so the test removes both itself.
    Engine::SceneObject::Destroy(eye);
    Engine::SceneObject::Destroy(si->gameObject());
}

}  // namespace
