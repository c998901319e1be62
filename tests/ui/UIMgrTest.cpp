/*
 * Drives the view manager through opening, reopening and closing views by path, then reads back
 * layers, sibling order, notifications and the objects that are left. Building a view runs the
 * script hook first, then publishes under the view's own path and last under the shared name.
 * Closing forgets the path at once but leaves the object until the end of the frame unless
 * immediate destruction is asked for, so some tests step the world before they look. Views opened
 * without a layer climb through the panel range, while dialogs and loading views have fixed layers
 * above it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/effects/Renderer.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "framework/lua/LuaMgr.h"
#include "tests/ui/UIWorld.h"
#include "ui/alert/SelectView.h"

namespace {

using Zel::UI::EUILayer;
using Zel::UI::UIMgr;

// The tests open these two without a layer, which puts them in the climbing panel range; SELECT is
// opened on the Select layer.
constexpr const char* A = "ui/test/a_view";
constexpr const char* B = "ui/test/b_view";
constexpr const char* SELECT = Zel::UI::SelectView::PATH;

class ViewManager : public ::testing::Test {
protected:
    UITest::UIWorld world;
    // Must stay below world, because members are initialised in the order of their declaration and
    // this one reads world.
    UIMgr* ui = world.ui;
};

// Counts ModifyUI calls through the fixture script, and records at each notification how often it had run.
class WithLua : public ViewManager {
protected:
    void SetUp() override {
        lua = world.root->AddComponent<GameBase::Core::LuaMgr>();
        world.Step();  // loads the scripts
    }
    // Asks the script how often the hook has run for this path and takes the last result. -1 means
    // that the call returned nothing, which keeps a failed call apart from a count of 0.
    int Modified(const std::string& path) {
        auto results =
            GameBase::Core::LuaMgr::CallFunction("ModifiedCount", {GameBase::Core::LuaValue(path)});
        return results.empty() ? -1 : static_cast<int>(results.back().AsNumber());
    }
    GameBase::Core::LuaMgr* lua = nullptr;
};

// Writes down each notification together with the hook count at that very moment. A hook that ran
// after the notification would show as a count one too low, which a check at the end of the test
// could not reveal.
struct OrderProbe {
    std::vector<std::string> events;
    std::function<int(const std::string&)> modified;
    // A view's own notification has the path as its name, while the shared one carries it in the
    // body. Both must be traced back to the path, since the hook count is kept per view.
    bool On(Observers::INotification* n) {
        const std::string path =
            n->Name() == UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW ? n->Body().ToString() : n->Name();
        events.push_back(n->Name() + ":" + n->Type().value_or("") +
                         " modified=" + std::to_string(modified(path)));
        return true;
    }
};

TEST_F(WithLua, OpeningPublishesThePathThenTheSharedNotificationAfterModifyUIRanOnce) {
    OrderProbe probe;
    probe.modified = [this](const std::string& p) { return Modified(p); };
    world.hub->RegisterObserver(SELECT, Observers::NotifyCallback(&probe, &OrderProbe::On));
    world.hub->RegisterObserver(UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                                Observers::NotifyCallback(&probe, &OrderProbe::On));

    Engine::SceneObject* view = ui->Open(SELECT, EUILayer::Select);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->name(), SELECT);
    EXPECT_EQ(view->parent(), ui->Root());
    EXPECT_EQ(ui->Open(SELECT, EUILayer::Select), view);  // re-open: same view, no notification, no hook
    world.Step();
    ui->Close(SELECT);
    ui->Open(SELECT, EUILayer::Select);  // a new build runs the hook again

    // Six entries for three events: the reopening in between added none. The count stays at 1
    // through the close, since only a build runs the hook, and becomes 2 with the second build. In
    // each pair the view's own path comes before the shared name.
    EXPECT_EQ(probe.events, (std::vector<std::string>{
                                std::string(SELECT) + ":open modified=1",
                                std::string(UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW) + ":open modified=1",
                                std::string(SELECT) + ":close modified=1",
                                std::string(UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW) + ":close modified=1",
                                std::string(SELECT) + ":open modified=2",
                                std::string(UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW) + ":open modified=2",
                            }));
}

TEST_F(ViewManager, TheOpenNotificationCarriesTheViewAndTheSharedOneThePath) {
    std::shared_ptr<Engine::Ref<Engine::SceneObject>> body;
    std::string sharedBody;
    // A local struct cannot use the variables of the function around it, so it gets pointers to
    // the two results.
    struct Grab {
        std::shared_ptr<Engine::Ref<Engine::SceneObject>>* body;
        std::string* shared;
        bool View(Observers::INotification* n) {
            *body = n->Body().As<Engine::Ref<Engine::SceneObject>>();
            return true;
        }
        bool Shared(Observers::INotification* n) {
            *shared = n->Body().ToString();
            return true;
        }
    } grab{&body, &sharedBody};
    world.hub->RegisterObserver(A, Observers::NotifyCallback(&grab, &Grab::View));
    world.hub->RegisterObserver(UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                                Observers::NotifyCallback(&grab, &Grab::Shared));
    Engine::SceneObject* view = ui->Open(A);
    // Without a notification the pointer would still be empty, and the next check reads through
    // it.
    ASSERT_TRUE(body);
    EXPECT_EQ(body->get(), view);
    EXPECT_EQ(sharedBody, A);
}

// The first panel view gets layer 100 and each later opening takes 20 more: A at 100, B at 120,
// then A again at 140. A reopened view moves above the rest instead of trading places with B.
TEST_F(ViewManager, PanelViewsClimbTwentyLayersAndAReopenedOneComesToTheTop) {
    world.Watch(A);
    Engine::SceneObject* a = ui->Open(A);
    Engine::SceneObject* b = ui->Open(B);
    EXPECT_EQ(ui->LayerOf(A), EUILayer::PanelMin);
    EXPECT_EQ(static_cast<int>(ui->LayerOf(B)), 120);
    EXPECT_EQ(ui->GetTopUIPath(), B);
    EXPECT_LT(a->GetSiblingIndex(), b->GetSiblingIndex());

    EXPECT_EQ(ui->Open(A), a);
    EXPECT_EQ(static_cast<int>(ui->LayerOf(A)), 140);
    EXPECT_EQ(ui->GetTopUIPath(), A);
    EXPECT_GT(a->GetSiblingIndex(), b->GetSiblingIndex());
    // Depth follows the layer at -18 units per step, so the reopened view must move from -1800 to
    // -2520.
    EXPECT_FLOAT_EQ(a->localPosition().z, 140 * -18.0f);
    EXPECT_EQ(world.seen.events, (std::vector<std::string>{std::string(A) + ":open"}));  // once
    // An object that is not an open view, such as the root, has layer 0.
    EXPECT_EQ(ui->GetOriginalLayer(a), 140);
    EXPECT_EQ(ui->GetOriginalLayer(world.root), 0);
}

TEST_F(ViewManager, PanelLayersStopBelowTheTips) {
    // Without a cap the last of the forty views would reach 100 + 39 * 20 = 880, above the 740 of
    // a Select view. The climb has to stop at PanelMax instead.
    for (int i = 0; i < 40; ++i) ui->Open("ui/test/v" + std::to_string(i));
    EXPECT_EQ(ui->LayerOf("ui/test/v39"), EUILayer::PanelMax);
}

TEST_F(ViewManager, SortingShiftsPanelsAndRenderersByTheLayer) {
    Engine::SceneObject* view = ui->Open(SELECT, EUILayer::Select);
    auto* panel = view->GetComponent<Engine::UIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->sortingOrder(), 740);
    EXPECT_EQ(panel->depth(), 740);
    EXPECT_FLOAT_EQ(view->localPosition().z, 740 * -18.0f);

    Engine::SceneObject* target = Engine::SceneObject::Create("target");
    auto* inner = Engine::SceneObject::Create("inner", target)->AddComponent<Engine::UIPanel>();
    inner->sortingOrder(5);
    auto* renderer = Engine::SceneObject::Create("mesh", target)->AddComponent<Engine::Renderer>();
    renderer->sortingOrder = 2;
    // Takes the new layer and then the old one, and shifts by their difference, 20. The panel goes
    // from 5 to 25, which keeps its place relative to its view. A renderer gets one more than the
    // shift: 2 + 20 + 1 = 23.
    UIMgr::SetSortingOrder(target, 760, 740);
    EXPECT_EQ(inner->sortingOrder(), 25);
    EXPECT_EQ(renderer->sortingOrder, 23);
}

// The views are opened from the highest layer down, so sibling order by time of opening would come
// out reversed. The top path is decided by the layer as well, not by the latest opening.
TEST_F(ViewManager, LoadingViewsDrawAboveDialogsWhateverTheOrderOfOpening) {
    Engine::SceneObject* waiting = ui->Open("ui/loading/waiting_view", EUILayer::Loading);
    Engine::SceneObject* dialog = ui->Open(SELECT, EUILayer::Select);
    Engine::SceneObject* panel = ui->Open(A);
    EXPECT_LT(panel->GetSiblingIndex(), dialog->GetSiblingIndex());
    EXPECT_LT(dialog->GetSiblingIndex(), waiting->GetSiblingIndex());
    EXPECT_EQ(ui->GetTopUIPath(), "ui/loading/waiting_view");
}

TEST_F(ViewManager, CloseForgetsAtOnceDestroysAtTheEndOfTheFrameAndPublishes) {
    world.Watch(A);
    world.Watch(UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW);
    // A Ref reads as false once its object is destroyed, which a plain pointer could not tell.
    Engine::Ref<Engine::SceneObject> view(ui->Open(A));
    world.seen.events.clear();
    ui->Close(B);  // not open: nothing
    EXPECT_TRUE(world.seen.events.empty());
    ui->Close(A);
    // Checked before the step on purpose: the path must be free already, although the object
    // itself may still exist until the frame ends.
    EXPECT_FALSE(ui->IsOpening(A));
    EXPECT_EQ(ui->Get(A), nullptr);
    world.Step();
    EXPECT_FALSE(view);
    EXPECT_EQ(world.seen.events,
              (std::vector<std::string>{std::string(A) + ":close",
                                        std::string(UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW) + ":close"}));

    Engine::Ref<Engine::SceneObject> again(ui->Open(A));
    // With true the object is gone when the call returns, so no step is needed before the check.
    ui->Close(A, true);
    EXPECT_FALSE(again);
}

TEST_F(ViewManager, CloseByLayerTakesEveryPanelViewAndOnlyThem) {
    ui->Open(A);
    ui->Open(B);
    ui->Open(SELECT, EUILayer::Select);
    // PanelMin stands for the whole panel range here: B sits at 120, not at PanelMin, and still
    // has to go. TIPS closes its own layer alone, where nothing is open.
    ui->Close(EUILayer::PanelMin);
    EXPECT_EQ(ui->OpenViews(), (std::vector<std::string>{SELECT}));
    ui->Close(EUILayer::TIPS);
    EXPECT_EQ(ui->OpenViews(), (std::vector<std::string>{SELECT}));
}

// Only the views' own paths are watched, so the shared notification does not appear in these
// lists. CloseAllExcept publishes twice in a row for each view it closes, CloseAll once; code that
// listens for a close must cope with both.
TEST_F(ViewManager, CloseAllPublishesOnceAndCloseAllExceptTwice) {
    world.Watch(A);
    world.Watch(B);
    ui->Open(A);
    ui->Open(B);
    ui->Open(SELECT, EUILayer::Select);
    world.seen.events.clear();
    ui->CloseAllExcept(SELECT);
    EXPECT_EQ(world.seen.events,
              (std::vector<std::string>{std::string(A) + ":close", std::string(A) + ":close",
                                        std::string(B) + ":close", std::string(B) + ":close"}));
    EXPECT_EQ(ui->OpenViews(), (std::vector<std::string>{SELECT}));

    ui->Open(A);
    world.seen.events.clear();
    ui->CloseAll();
    // SELECT is closed too, but its path is not watched, so the list holds A alone.
    EXPECT_EQ(world.seen.events, (std::vector<std::string>{std::string(A) + ":close"}));
    EXPECT_TRUE(ui->OpenViews().empty());
}

TEST_F(ViewManager, AViewDestroyedBehindTheManagersBackIsForgotten) {
    Engine::SceneObject* view = ui->Open(A);
    // Goes round Close, so the manager has to notice by itself that its entry is dead. If it did
    // not, the next Open would hand back the destroyed object instead of building a view.
    Engine::SceneObject::DestroyImmediate(view);
    EXPECT_FALSE(ui->IsOpening(A));
    EXPECT_NE(ui->Open(A), nullptr);
}

TEST_F(ViewManager, BadPathsAreRefusedAndMissingLayoutsGiveAnEmptyView) {
    EXPECT_EQ(ui->Open(""), nullptr);
    EXPECT_EQ(ui->Open("../secret"), nullptr);
    auto* dialog = ui->Open<Zel::UI::SelectView>("ui/test/no_layout", EUILayer::Select);
    ASSERT_NE(dialog, nullptr);  // the typed form adds its component to the bare view
    EXPECT_EQ(dialog->gameObject()->childCount(), 0);
}

TEST_F(ViewManager, AtlasesComeFromTheEditionFolderFirst) {
    auto main = ui->GetAtlas("main");
    ASSERT_TRUE(main);
    EXPECT_NE(main->GetSprite("coin_edition"), nullptr);
    auto chat = ui->GetAtlas("chat");
    ASSERT_TRUE(chat);
    EXPECT_NE(chat->GetSprite("face_01"), nullptr);
    EXPECT_FALSE(ui->GetAtlas("none"));
    EXPECT_NE(ui->uiCamera.get(), nullptr);  // found under the root when the manager started
}

// Reading the index has a side effect: it moves on by one each time. Code that needs one group for
// several toggles must read it once and keep the value.
TEST_F(ViewManager, ToggleGroupsAreFreshOnEveryRead) {
    const int first = ui->ToggleGroupIndex();
    EXPECT_NE(first, 0);
    EXPECT_EQ(ui->ToggleGroupIndex(), first + 1);
    EXPECT_EQ(ui->ToggleGroupIndex(), first + 2);
}

TEST_F(ViewManager, AddEffectReusesTheNamedChildAndSortsToTheOwnerLayer) {
    // The template is registered with its folder, while AddEffect is given the bare name and adds
    // the folder itself.
    Engine::Resources::Get().RegisterTemplate("effuinew/glow", [](Engine::SceneObject* parent) {
        Engine::SceneObject* e = Engine::SceneObject::Create("glow_template", parent);
        e->AddComponent<Engine::UIPanel>()->depth(3);
        e->localPosition({5, 6, 0});
        return e;
    });
    Engine::SceneObject* view = ui->Open(A);
    Engine::SceneObject* holder = Engine::SceneObject::Create("holder", view);
    holder->SetActive(false);
    // The effect is renamed from glow_template to the name asked for. Its panel order starts at 0
    // and is raised by the owner view's layer, 100.
    Engine::SceneObject* effect = ui->AddEffect(holder, "glow", view, true);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(effect->name(), "glow");
    EXPECT_EQ(effect->GetComponent<Engine::UIPanel>()->sortingOrder(), 100);
    EXPECT_EQ(effect->GetComponent<Engine::UIPanel>()->depth(), 3);  // keeps its depth and place
    EXPECT_FLOAT_EQ(effect->localPosition().x, 5);
    // The child named glow is found under the holder and returned, so asking twice does not stack
    // two effects.
    EXPECT_EQ(ui->AddEffect(holder, "glow", view, false), effect);
    EXPECT_EQ(ui->AddEffect(holder, "missing", view, false), nullptr);
}

TEST_F(ViewManager, FullScreenViewsAreKnownWhileOpen) {
    EXPECT_FALSE(ui->IsFullScreenViewOpen());
    ui->Open("ui/hero/hero_view");
    EXPECT_TRUE(ui->IsFullScreenViewOpen());
    ui->Close("ui/hero/hero_view");
    EXPECT_FALSE(ui->IsFullScreenViewOpen());

    Engine::SceneObject* hub = ui->Open(UIMgr::SELECT_BATTLE_TYPE_VIEW);
    ui->Open(UIMgr::SERVER_WAR_VIEW);
    EXPECT_TRUE(ui->IsFullScreenViewOpen());
    EXPECT_FALSE(hub->activeSelf());  // hidden behind the war
    ui->Close(UIMgr::SERVER_WAR_VIEW);
    // The first view was hidden, not closed, so opening it again must return the same object and
    // make it active.
    EXPECT_EQ(ui->Open(UIMgr::SELECT_BATTLE_TYPE_VIEW), hub);
    EXPECT_TRUE(hub->activeSelf());
}

// Uses a bare Runtime instead of UIWorld, which already has a manager of its own.
TEST(ViewManagerSingleton, ASecondOneIsRefused) {
    Engine::Runtime runtime;
    Engine::SceneObject* a = Engine::SceneObject::Create("a");
    a->AddComponent<UIMgr>();
    try {
        Engine::SceneObject::Create("b")->AddComponent<UIMgr>();
        // Reached only if the second AddComponent did not throw.
        FAIL() << "a second UIMgr was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "UIMgr must be singleton");
    }
}

}  // namespace
