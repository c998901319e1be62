// The console's press taps like a player: at the object's screen point, so a cover takes the tap, but not
// before a screen still coming in has had a moment to uncover it. Its drag moves a finger the same way; its
// tap reaches a scene object of the 3D world by name.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Console.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/net/ENetStatus.h"
#include "framework/net/ProtocolProxy.h"
#include "ui/alert/FlyWord.h"

namespace {

// Sums the drags that reach its object, as a scroll view would follow them.
class DragProbe final : public Engine::Component, public Engine::UIEventReceiver {
    ZEL_COMPONENT(DragProbe)

public:
    void OnDrag(Engine::Vector2 delta) override { moved = moved + delta; }
    Engine::Vector2 moved;
};

// Counts the taps a scene object of the 3D world takes by name.
class TapProbe final : public Engine::Component {
    ZEL_COMPONENT(TapProbe)

public:
    int taps = 0;

protected:
    void Awake() override {
        RegisterMessage("Tap", [this](const Engine::MessageArg&) { ++taps; });
    }
};

struct PressWorld {
    Engine::Runtime runtime;
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* target = nullptr;
    Engine::SceneObject* cover = nullptr;
    int targetTaps = 0, coverTaps = 0;
    double clock = 0;
    double coverLeavesAt = 1e9;  // client time at which the cover moves away
    std::ostringstream out;
    int frameRuns = 0;            // calls of the console's frame runner
    double slowFrameSeconds = 0;  // client time one frame takes beyond its 1/30 s, as on a loaded machine
    ZelApp::Console console{out,
                            [this](double seconds) {
                                ++frameRuns;
                                for (double t = 0; t < seconds; t += 1.0 / 30) {
                                    runtime.Step(1.0 / 30);
                                    clock += 1.0 / 30 + slowFrameSeconds;
                                    if (clock >= coverLeavesAt && cover->activeSelf())
                                        cover->SetActive(false);
                                }
                            },
                            [this] { return clock; }};

    PressWorld() {
        Engine::UICamera::SetScreenSize(1280, 720);
        root = Engine::SceneObject::Create("PressRoot");
        root->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        Engine::SceneObject::Create("camera", root)->AddComponent<Engine::UICamera>();
        target = Engine::SceneObject::Create("card", root);
        target->AddComponent<Engine::UIBoxCollider>();
        target->AddComponent<Engine::UIButton>()->onClick.Add(this, [this] { ++targetTaps; });
        // Later in the tree at the same depth: drawn over the card, so it takes touches there.
        cover = Engine::SceneObject::Create("btnClose", root);
        cover->AddComponent<Engine::UIBoxCollider>();
        cover->AddComponent<Engine::UIButton>()->onClick.Add(this, [this] { ++coverTaps; });
        runtime.Step(0.0);
    }
    ~PressWorld() {
        Engine::SceneObject::Destroy(root);
        runtime.Step(0.0);
    }
};

TEST(ConsolePress, WaitsForACoverThatMovesAwayAndThenTapsTheObject) {
    PressWorld world;
    world.coverLeavesAt = 1.5;
    world.console.Run("press /PressRoot/card");
    EXPECT_FALSE(world.console.failed()) << world.out.str();
    EXPECT_EQ(world.targetTaps, 1);
    EXPECT_EQ(world.coverTaps, 0);
    EXPECT_NE(world.out.str().find("pressed /PressRoot/card\n"), std::string::npos) << world.out.str();
}

TEST(ConsolePress, ACoverThatStaysTakesTheTapAndIsNamed) {
    PressWorld world;
    world.console.Run("press /PressRoot/card");
    EXPECT_EQ(world.targetTaps, 0);
    EXPECT_EQ(world.coverTaps, 1);
    EXPECT_NE(world.out.str().find("pressed, but something covers /PressRoot/card (/PressRoot/btnClose)"),
              std::string::npos)
        << world.out.str();
    EXPECT_GE(world.clock, 5.0);  // it waited its while before giving the tap to the cover
}

TEST(ConsoleDrag, MovesAFingerFromTheObjectByTheOffset) {
    PressWorld world;
    world.cover->SetActive(false);
    auto* probe = world.target->AddComponent<DragProbe>();
    world.console.Run("drag /PressRoot/card 0 -240");
    EXPECT_FALSE(world.console.failed()) << world.out.str();
    EXPECT_NEAR(probe->moved.x, 0, 1e-3);
    EXPECT_NEAR(probe->moved.y, -240, 1e-3);
    EXPECT_EQ(world.targetTaps, 0);  // a drag is no tap
    EXPECT_NE(world.out.str().find("dragged /PressRoot/card\n"), std::string::npos) << world.out.str();
}

TEST(ConsoleDrag, ACoverTakesTheDragAndBadArgumentsAreRefused) {
    PressWorld world;
    auto* probe = world.target->AddComponent<DragProbe>();
    world.console.Run("drag /PressRoot/card 0 100");
    EXPECT_NEAR(probe->moved.y, 0, 1e-3);
    EXPECT_NE(world.out.str().find("dragged, but something covers /PressRoot/card (/PressRoot/btnClose)"),
              std::string::npos)
        << world.out.str();
    for (const char* line : {"drag /PressRoot/card", "drag /PressRoot/card up 3", "drag"}) {
        world.console.Run(line);
        EXPECT_TRUE(world.console.failed()) << line;
    }
    EXPECT_NE(world.out.str().find("error: drag needs a PATH and two numbers"), std::string::npos);
}

TEST(ConsoleTap, TapsASceneObjectThatTakesTapsAndRefusesOneThatDoesNot) {
    PressWorld world;
    Engine::SceneObject* ground = Engine::SceneObject::Create("ground1001", world.root);
    auto* probe = ground->AddComponent<TapProbe>();
    world.runtime.Step(0.0);
    world.console.Run("tap /PressRoot/ground1001");
    EXPECT_FALSE(world.console.failed()) << world.out.str();
    EXPECT_EQ(probe->taps, 1);
    EXPECT_NE(world.out.str().find("tapped /PressRoot/ground1001\n"), std::string::npos) << world.out.str();
    world.console.Run("tap /PressRoot/card");
    EXPECT_TRUE(world.console.failed());
    EXPECT_NE(world.out.str().find("error: /PressRoot/card takes no taps"), std::string::npos)
        << world.out.str();
    world.console.Run("tap /PressRoot/nothing");
    EXPECT_TRUE(world.console.failed());
    EXPECT_EQ(world.targetTaps, 0);
}

// A PATH is the rest of the line: names with spaces (a town figure "Office of Ranks") are reached by tap,
// press and screen; trailing blanks do not count.
TEST(ConsoleTap, APathWhoseNamesHoldSpacesReachesItsObject) {
    PressWorld world;
    world.cover->SetActive(false);
    Engine::SceneObject* figure = Engine::SceneObject::Create("Office of Ranks", world.root);
    auto* probe = figure->AddComponent<TapProbe>();
    Engine::SceneObject* button = Engine::SceneObject::Create("big card", world.root);
    button->AddComponent<Engine::UIBoxCollider>();
    int taps = 0;
    button->AddComponent<Engine::UIButton>()->onClick.Add(&taps, [&taps] { ++taps; });
    world.runtime.Step(0.0);
    world.console.Run("tap /PressRoot/Office of Ranks  ");
    EXPECT_FALSE(world.console.failed()) << world.out.str();
    EXPECT_EQ(probe->taps, 1);
    EXPECT_NE(world.out.str().find("tapped /PressRoot/Office of Ranks\n"), std::string::npos)
        << world.out.str();
    world.console.Run("press /PressRoot/big card");
    EXPECT_FALSE(world.console.failed()) << world.out.str();
    EXPECT_EQ(taps, 1);
    world.console.Run("screen /PressRoot/Office of Ranks");
    EXPECT_FALSE(world.console.failed()) << world.out.str();
}

// A clipped list of ten rows 100 high right of the card, of which the first three show; each row counts its
// taps. A collider under the list far below its rows takes no part in the list's content.
struct ListWorld : PressWorld {
    Engine::SceneObject* list = nullptr;
    std::vector<int> rowTaps = std::vector<int>(10);
    ListWorld() {
        cover->SetActive(false);
        list = Engine::SceneObject::Create("list", root);
        list->localPosition({300, 0, 0});
        auto* panel = list->AddComponent<Engine::UIPanel>();
        panel->clipping = Engine::UIPanel::Clipping::SoftClip;
        panel->baseClipRegion({0, 0, 400, 300});
        list->AddComponent<Engine::UIScrollView>();
        for (int i = 0; i < 10; ++i) {
            Engine::SceneObject* row = Engine::SceneObject::Create("row" + std::to_string(i), list);
            row->localPosition({0, 100 - 100.f * static_cast<float>(i), 0});
            row->AddComponent<Engine::UISprite>()->SetDimensions(400, 100);
            row->AddComponent<Engine::UIBoxCollider>()->FitToWidget();
            row->AddComponent<Engine::UIDragScrollView>();
            row->AddComponent<Engine::UIButton>()->onClick.Add(this, [this, i] { ++rowTaps[i]; });
        }
        Engine::SceneObject* stray = Engine::SceneObject::Create("stray", list);
        stray->localPosition({0, -3000, 0});
        stray->AddComponent<Engine::UIBoxCollider>();
        runtime.Step(1.0 / 30);
    }
    float ContentY() const { return list->localPosition().y; }
};

// Rows below and above the fold are scrolled into view and then take a press; a row that shows already is
// left where it is.
TEST(ConsoleScroll, BringsARowBelowOrAboveTheFoldIntoViewSoThatAPressReachesIt) {
    ListWorld world;
    world.console.Run("press /PressRoot/list/row8");
    EXPECT_EQ(world.rowTaps[8], 0) << "row 8 starts out of view";
    world.console.Run("scroll /PressRoot/list/row8");
    EXPECT_FALSE(world.console.failed()) << world.out.str();
    EXPECT_NE(world.out.str().find("scrolled to /PressRoot/list/row8\n"), std::string::npos)
        << world.out.str();
    EXPECT_GT(world.ContentY(), 400) << world.out.str();
    world.console.Run("press /PressRoot/list/row8");
    EXPECT_EQ(world.rowTaps[8], 1) << world.out.str();

    world.console.Run("scroll /PressRoot/list/row0");
    EXPECT_FALSE(world.console.failed()) << world.out.str();
    world.console.Run("press /PressRoot/list/row0");
    EXPECT_EQ(world.rowTaps[0], 1) << world.out.str();

    const float before = world.ContentY();
    world.console.Run("scroll /PressRoot/list/row1");
    EXPECT_FALSE(world.console.failed()) << world.out.str();
    EXPECT_FLOAT_EQ(world.ContentY(), before);
}

// A shade over the list (a mask while an animation runs) is waited for as press waits; one that stays is
// named.
TEST(ConsoleScroll, WaitsForAShadeOverTheListToLeaveAndNamesOneThatStays) {
    for (const bool leaves : {true, false}) {
        ListWorld world;
        Engine::SceneObject* shade = Engine::SceneObject::Create("shade", world.root);
        shade->localPosition({300, 0, 0});
        shade->AddComponent<Engine::UIPanel>()->depth(10);
        shade->AddComponent<Engine::UIBoxCollider>()->size = {400, 300, 0};
        world.cover = shade;  // the world's clock takes it away
        world.coverLeavesAt = leaves ? 1.5 : 1e9;
        world.runtime.Step(1.0 / 30);
        world.console.Run("scroll /PressRoot/list/row8");
        EXPECT_EQ(world.console.failed(), !leaves) << world.out.str();
        if (leaves) {
            EXPECT_GE(world.clock, 1.5);
            world.console.Run("press /PressRoot/list/row8");
            EXPECT_EQ(world.rowTaps[8], 1) << world.out.str();
        } else {
            EXPECT_NE(world.out.str().find("error: the list holding /PressRoot/list/row8 is covered "
                                           "(/PressRoot/shade)"),
                      std::string::npos)
                << world.out.str();
            EXPECT_FLOAT_EQ(world.ContentY(), 0);
        }
    }
}

TEST(ConsoleScroll, RefusesWhatItCannotBringIntoView) {
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {Case{"scroll", "error: scroll needs a PATH"},
                          Case{"scroll /PressRoot/list/row99", "error: no object at /PressRoot/list/row99"},
                          Case{"scroll /PressRoot/card", "error: /PressRoot/card lies in no scrolled list"},
                          Case{"scroll /PressRoot/list/stray",
                               "error: the list holding /PressRoot/list/stray ends before it shows"}}) {
        ListWorld world;
        world.console.Run(c.line);
        EXPECT_TRUE(world.console.failed()) << c.line;
        EXPECT_NE(world.out.str().find(c.error), std::string::npos) << c.line << ": " << world.out.str();
        EXPECT_EQ(world.rowTaps, std::vector<int>(10)) << c.line;
    }
}

// Rows made from one template share a name: the tree numbers them and a path picks one by its number.
TEST(ConsolePaths, RowsOfOneNameAreNumberedAndPickedByTheirNumber) {
    PressWorld world;
    world.cover->SetActive(false);
    std::vector<int> taps(3);
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject* row = Engine::SceneObject::Create("template(Clone)", world.root);
        row->localPosition({-400, 200 - 150.f * static_cast<float>(i), 0});
        row->AddComponent<Engine::UIBoxCollider>();
        row->AddComponent<Engine::UIButton>()->onClick.Add(&taps, [&taps, i] { ++taps[i]; });
        Engine::SceneObject::Create("label", row)
            ->AddComponent<Engine::UILabel>()
            ->text("Guild " + std::to_string(i));
    }
    world.runtime.Step(0.0);
    world.console.Run("screen /PressRoot");
    const std::string tree = world.out.str();
    for (const char* line : {"/PressRoot/template(Clone)#1  ", "/PressRoot/template(Clone)#2/label  ",
                             "/PressRoot/template(Clone)#3  ", "/PressRoot/card  "})
        EXPECT_NE(tree.find(line), std::string::npos) << line << " in\n" << tree;
    EXPECT_EQ(tree.find("/PressRoot/card#"), std::string::npos) << "a name of its own is not numbered";

    world.console.Run("press /PressRoot/template(Clone)#2");
    EXPECT_FALSE(world.console.failed()) << world.out.str();
    world.console.Run("press /PressRoot/template(Clone)#3/label");
    world.console.Run("press /PressRoot/template(Clone)");
    EXPECT_EQ(taps, (std::vector<int>{1, 1, 1})) << world.out.str();
    world.console.Run("press /PressRoot/template(Clone)#4");
    EXPECT_TRUE(world.console.failed());
    EXPECT_NE(world.out.str().find("error: no object at /PressRoot/template(Clone)#4: /PressRoot holds no "
                                   "\"template(Clone)#4\"; nearest names there: template(Clone)"),
              std::string::npos)
        << world.out.str();

    world.out.str("");
    world.console.Run("find guild 1");
    EXPECT_EQ(world.out.str(), "/PressRoot/template(Clone)#2/label  text=\"Guild 1\"\n");
    world.console.Run("find BTNCLOSE");
    EXPECT_NE(world.out.str().find("nothing active holds \"BTNCLOSE\""), std::string::npos)
        << "an inactive object is not found: " << world.out.str();
}

// A press on a hidden object, or at a wrong path, is refused at once with what is wrong.
TEST(ConsolePaths, AHiddenObjectOrAWrongPathIsRefusedAtOnceWithTheReason) {
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {
             Case{"press /PressRoot/panel/row",
                  "error: /PressRoot/panel/row is hidden: its ancestor "
                  "/PressRoot/panel is inactive"},
             Case{"press /PressRoot/panel", "error: /PressRoot/panel is inactive"},
             Case{"drag /PressRoot/panel/row 0 10", "error: /PressRoot/panel/row is hidden"},
             Case{"press /PressRoot/crad",
                  "error: no object at /PressRoot/crad: /PressRoot holds no \"crad\"; "
                  "nearest names there: card, "},
             Case{"press /PressRoot/card/btnGo",
                  "error: no object at /PressRoot/card/btnGo: /PressRoot/card "
                  "holds nothing named \"btnGo\""},
             Case{"press /Nowhere/card", "error: no object at /Nowhere/card: no root named \"Nowhere\""},
             Case{"screen /PressRoot/crad", "error: no object at /PressRoot/crad"},
         }) {
        PressWorld world;
        Engine::SceneObject* panel = Engine::SceneObject::Create("panel", world.root);
        Engine::SceneObject::Create("row", panel)->AddComponent<Engine::UIBoxCollider>();
        panel->SetActive(false);
        world.runtime.Step(0.0);
        world.console.Run(c.line);
        EXPECT_TRUE(world.console.failed()) << c.line;
        EXPECT_NE(world.out.str().find(c.error), std::string::npos) << c.line << ": " << world.out.str();
        EXPECT_LT(world.clock, 0.5) << c.line << ": refused without waiting";
        EXPECT_EQ(world.targetTaps + world.coverTaps, 0) << c.line;
    }
}

// Every wait is counted on the console's clock, not in frames: slow frames do not stretch it.
TEST(ConsoleClock, SlowFramesDoNotStretchAWait) {
    PressWorld world;
    world.slowFrameSeconds = 1;  // each frame takes a second more than it should
    world.console.Run("press /PressRoot/card");
    EXPECT_EQ(world.coverTaps, 1);
    EXPECT_LE(world.frameRuns, 10) << "the 5 s a press waits for a cover are 5 s of the clock";
    world.frameRuns = 0;
    world.console.Run("until 20 never shown");
    EXPECT_TRUE(world.console.failed());
    EXPECT_LE(world.frameRuns, 25);
}

// After a press the console names what came up: here a flying text that the button shows.
TEST(ConsoleChanges, APressNamesTheFlyingTextsItBrought) {
    PressWorld world;
    world.cover->SetActive(false);
    world.target->GetComponent<Engine::UIButton>()->onClick.Add(&world, [&world] {
        Engine::SceneObject* fly = Engine::SceneObject::Create("fly_word", world.root);
        fly->AddComponent<Zel::UI::FlyWord>()->text = "Not enough gold";
    });
    world.console.Run("press /PressRoot/card");
    EXPECT_NE(world.out.str().find("pressed /PressRoot/card\nchanges: fly word \"Not enough gold\"\n"),
              std::string::npos)
        << world.out.str();
    world.out.str("");
    world.cover->SetActive(true);
    world.console.Run("press /PressRoot/btnClose");
    EXPECT_NE(world.out.str().find("changes: none\n"), std::string::npos) << world.out.str();
}

}  // namespace

// A connection given up answers nothing more: a wait for the server ends as soon as it is lost, saying so,
// instead of running out its own bound.
TEST(ConsoleConnection, WaitsForTheServerEndOnceTheConnectionIsLost) {
    PressWorld world;
    // A listener that never answers: the connect succeeds in the kernel's backlog.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    Engine::SceneObject* net = Engine::SceneObject::Create("Net");
    auto* proxy = net->AddComponent<Zel::Net::ProtocolProxy>();
    world.runtime.Step(0.0);
    // With no network the connection never counts as up, and the watchdog gives it up after 12 s.
    proxy->NetStatus(Zel::Net::ENetStatus::NO_NET);
    proxy->Connect("127.0.0.1", ntohs(address.sin_port));
    ASSERT_FALSE(proxy->ConnectionLost());
    const double start = world.clock;
    world.console.Run("until 60 never shown");
    EXPECT_TRUE(world.console.failed());
    EXPECT_TRUE(proxy->ConnectionLost());
    EXPECT_LT(world.clock - start, 14.0) << "the wait ran on after the connection was given up";
    EXPECT_NE(world.out.str().find("the connection to the game server is lost"), std::string::npos)
        << world.out.str();
    // Commands after the loss return at once.
    for (const char* line : {"fight 1010101", "until 60 never shown"}) {
        SCOPED_TRACE(line);
        world.out.str("");
        const double before = world.clock;
        world.console.Run(line);
        EXPECT_TRUE(world.console.failed());
        EXPECT_LT(world.clock - before, 1.0);
        EXPECT_NE(world.out.str().find("the connection to the game server is lost"), std::string::npos)
            << world.out.str();
    }
    Engine::SceneObject::Destroy(net);
    world.runtime.Step(0.0);
    ::close(listener);
}
