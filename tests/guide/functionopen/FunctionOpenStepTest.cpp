// What every function-open guide gets from its base: its own observers for its life, changes on real views
// undone when it goes, story ends and frame tasks that act only while it lives, an end that happens once and
// the battle counter read as "at least one battle".

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "framework/hub/Notification.h"
#include "guide/functionopen/FunctionOpenStep.h"
#include "tests/guide/functionopen/FunctionOpenWorld.h"

namespace {

using namespace FunctionOpenTest;

constexpr const char* kProbeNote = "PROBE_NOTE";

// A guide that observes one note (twice over: the base keeps it once) and records what reaches it.
class OpenStepProbe final : public FunctionOpenStep {
    ZEL_COMPONENT(OpenStepProbe)

public:
    static inline std::vector<std::string> heard;

    void OpenedMainUIView(Zel::MainUI::MainUIView*) override {}
    bool Heard(Note* note) {
        heard.emplace_back(note && note->Type() ? *note->Type() : "");
        return true;
    }
    void StoryDone() { heard.emplace_back("story"); }

protected:
    void RegisterStep() override {
        Observe(kProbeNote, &OpenStepProbe::Heard);
        Observe(kProbeNote, &OpenStepProbe::Heard);
    }
};

struct ProbeWorld : FunctionOpenWorld {
    OpenStepProbe* probe = nullptr;

    ProbeWorld() {
        OpenStepProbe::heard.clear();
        probe = guide->AddComponent<OpenStepProbe>();
        Step();
    }
    ~ProbeWorld() { OpenStepProbe::heard.clear(); }
    bool Alive() const { return HasComponent("OpenStepProbe"); }
};

// The ways a guide goes: its own end, the end of the whole guide, a plain destruction.
struct Going {
    const char* name;
    std::function<void(ProbeWorld&)> go;
};
const Going kGoings[] = {
    {"its own end", [](ProbeWorld& w) { w.probe->EndGuide(); }},
    {"the end of the whole guide", [](ProbeWorld& w) { w.proxy->FinishNewHand(); }},
    {"destroyed", [](ProbeWorld& w) { Engine::SceneObject::Destroy(w.probe); }},
};

// The guide's observers hear their note once each time while it lives and nothing once it has gone, however
// it goes; its undos run then, last first, and only once.
TEST(FunctionOpenStep, ObserversAndUndosGoWithTheGuideHoweverItGoes) {
    for (const Going& g : kGoings) {
        SCOPED_TRACE(g.name);
        ProbeWorld world;
        std::vector<int> undone;
        world.probe->UndoOnEnd([&] { undone.push_back(1); });
        world.probe->UndoOnEnd({});
        world.probe->UndoOnEnd([&] { undone.push_back(2); });
        world.Notify(kProbeNote, "open");
        EXPECT_EQ(OpenStepProbe::heard, std::vector<std::string>{"open"});
        EXPECT_TRUE(undone.empty());
        g.go(world);
        world.Step();
        ASSERT_FALSE(world.Alive());
        EXPECT_EQ(undone, (std::vector<int>{2, 1}));
        world.Notify(kProbeNote, "close");
        world.Step();
        EXPECT_EQ(OpenStepProbe::heard, std::vector<std::string>{"open"});
        EXPECT_EQ(undone, (std::vector<int>{2, 1}));
    }
}

// A story's end calls the guide back while it lives and has not ended; the guide's end, even within the
// frame it is still there, and its going leave the end without effect. A plain story's end runs always.
TEST(FunctionOpenStep, AStorysEndCallsBackOnlyWhileTheGuideLives) {
    {
        ProbeWorld world;
        world.probe->PlayStoryThen(11, &OpenStepProbe::StoryDone);
        world.probe->PlayStoryThen(12, [] { OpenStepProbe::heard.emplace_back("action"); });
        EXPECT_EQ(world.stories, (std::vector<uint32_t>{11, 12}));
        ASSERT_TRUE(world.EndStory());
        ASSERT_TRUE(world.EndStory());
        EXPECT_EQ(OpenStepProbe::heard, (std::vector<std::string>{"action", "story"}));
    }
    {
        // Ended inside a frame: the guide is still a component until the frame ends.
        ProbeWorld world;
        world.probe->PlayStoryThen(11, &OpenStepProbe::StoryDone);
        world.probe->PlayStoryThen(12, [] { OpenStepProbe::heard.emplace_back("action"); });
        bool aliveAtTheEnd = false;
        world.probe->AtFrameEnd([&] {
            world.probe->EndGuide();
            aliveAtTheEnd = world.Alive();
            world.EndStory();
            world.EndStory();
        });
        world.Step();
        EXPECT_TRUE(aliveAtTheEnd);
        EXPECT_FALSE(world.Alive());
        EXPECT_TRUE(OpenStepProbe::heard.empty());
    }
    for (const Going& g : kGoings) {
        SCOPED_TRACE(g.name);
        ProbeWorld world;
        bool plainEnd = false;
        world.probe->PlayStoryThen(11, &OpenStepProbe::StoryDone);
        world.probe->PlayStoryThen(12, [] { OpenStepProbe::heard.emplace_back("action"); });
        FunctionOpenStep::PlayStory(13, [&] { plainEnd = true; });
        g.go(world);
        world.Step();
        ASSERT_FALSE(world.Alive());
        while (world.EndStory()) {
        }
        EXPECT_TRUE(OpenStepProbe::heard.empty());
        EXPECT_TRUE(plainEnd);
    }
}

// The guide's end closes the overlay and drops the guide once: a second end in the same frame closes nothing.
TEST(FunctionOpenStep, TheGuidesEndHappensOnce) {
    ProbeWorld world;
    world.newhand->OpenNewHandView();
    world.Step();
    ASSERT_NE(world.View(), nullptr);
    bool reopened = false;
    world.probe->AtFrameEnd([&] {
        world.probe->EndGuide();
        world.newhand->OpenNewHandView();
        reopened = world.View() != nullptr;
        world.probe->EndGuide();
        world.probe->EndGuide(false);
    });
    world.Step();
    world.Step();
    EXPECT_TRUE(reopened);
    EXPECT_FALSE(world.Alive());
    EXPECT_NE(world.View(), nullptr);
}

// A frame task waits to the end of its frame and then the seconds given; a guide gone first never runs it.
TEST(FunctionOpenStep, FrameTasksWaitForTheFrameAndTheSecondsAndDieWithTheGuide) {
    {
        ProbeWorld world;
        int now = 0, later = 0, slow = 0;
        world.probe->AtFrameEnd([&] { ++now; });
        world.probe->AtFrameEnd([&] { ++later; }, 0.5);
        world.probe->AfterSeconds(0.5f, [&] { ++slow; });
        EXPECT_EQ(now, 0);
        world.Step();
        EXPECT_EQ(now, 1);
        EXPECT_EQ(later, 0);
        EXPECT_EQ(slow, 0);
        world.Step(0.1, 6);
        EXPECT_EQ(now, 1);
        EXPECT_EQ(later, 1);
        EXPECT_EQ(slow, 1);
    }
    for (const Going& g : kGoings) {
        SCOPED_TRACE(g.name);
        ProbeWorld world;
        int ran = 0;
        world.probe->AtFrameEnd([&] { ++ran; });
        world.probe->AtFrameEnd([&] { ++ran; }, 0.5);
        world.probe->AfterSeconds(0.5f, [&] { ++ran; });
        g.go(world);
        world.Step(0.1, 10);
        EXPECT_FALSE(world.Alive());
        EXPECT_EQ(ran, 0);
    }
}

// Past the battle means exactly one battle for every function-open guide: a second one is not past it.
TEST(FunctionOpenStep, PastTheBattleMeansExactlyOneBattle) {
    for (const auto& [battles, fought] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {3, false}}) {
        SCOPED_TRACE(battles);
        ProbeWorld world;
        for (int i = 0; i < battles; ++i) world.controller->enterBattleHandler.Invoke();
        EXPECT_EQ(world.probe->_isFighted(), fought);
    }
}

// The views' parts the guides point at are null while their views are closed; pointing at null, or at
// anything while the overlay is closed, makes no copy.
TEST(FunctionOpenStep, ClosedViewsGiveNothingToPointAt) {
    ProbeWorld world;
    EXPECT_EQ(FunctionOpenStep::HubCard(25), nullptr);
    EXPECT_EQ(FunctionOpenStep::SubFuncButton(25), nullptr);
    EXPECT_EQ(FunctionOpenStep::ViewObject("ui/arena/arena_view"), nullptr);
    EXPECT_EQ(FunctionOpenStep::ViewPart("ui/arena/arena_view", "core"), nullptr);
    Engine::SceneObject* target = Engine::SceneObject::Create("target", world.root);
    EXPECT_EQ(FunctionOpenStep::Highlight(target), nullptr);
    world.newhand->OpenNewHandView();
    world.Step();
    EXPECT_EQ(FunctionOpenStep::Highlight(nullptr), nullptr);
    EXPECT_NE(FunctionOpenStep::Highlight(target), nullptr);
    EXPECT_EQ(world.Target(), target);
}

}  // namespace
