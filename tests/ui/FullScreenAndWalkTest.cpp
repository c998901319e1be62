/*
 * Drives the UI manager and the building shortcuts of UIUtil, and compares what they announce with
 * what they do. Both fixtures own a UIWorld, register an observer on its hub and put a recording
 * lambda in a static hook: one for the home town's visibility, one for the walk to an NPC. Events
 * land in plain lists, so a test checks order as well as content. The hooks are static and their
 * lambdas point at fixture data, so TearDown clears them before that data is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/hub/INotification.h"
#include "framework/hub/NotifyCallback.h"
#include "tests/ui/UIWorld.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace {

using Zel::UI::EUILayer;
using Zel::UI::UIMgr;
using Zel::UI::UIUtil;

constexpr const char* HERO_VIEW = "ui/hero/hero_view";
constexpr const char* GUILD_VIEW = "ui/guild/guild_view";
constexpr const char* BAG_VIEW = "ui/bag/bag_view";

// Records the home-town hide calls and the shared open/close notice in one list, to see their order.
class BehindFullScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Both flags go into one string so that partial hiding stays visible: (false, true) gives
        // "home shown/deco hidden", (true, true) gives "home hidden/deco hidden".
        UIMgr::homeVisibility = [this](bool all, bool decoration) {
            events.push_back(std::string("home ") + (all ? "hidden" : "shown") +
                             (decoration ? "/deco hidden" : ""));
        };
        world.hub->RegisterObserver(UIMgr::UIMGR_OPEN_CLOSE_ONE_VIEW,
                                    Observers::NotifyCallback(this, &BehindFullScreen::OnView));
    }
    void TearDown() override { UIMgr::homeVisibility = nullptr; }
    bool OnView(Observers::INotification* n) {
        // The view's name travels in the notice's body and "open" or "close" in its type; a notice
        // without a type would leave nothing after the colon.
        events.push_back(*n->Body().As<std::string>() + ":" + n->Type().value_or(""));
        return true;
    }
    // Dereferences the view it looks up, so the main screen must have been opened before this is
    // called.
    bool MainShown() { return world.ui->Get(UIMgr::MAIN_UI_VIEW)->activeSelf(); }

    UITest::UIWorld world;
    std::vector<std::string> events;
};

TEST_F(BehindFullScreen, TheHomeIsToldBeforeEachNoticeAndTheMainScreenHidesWhileOneIsOpen) {
    world.ui->Open(UIMgr::MAIN_UI_VIEW, EUILayer::MainUI);
    world.ui->Open(BAG_VIEW);
    EXPECT_TRUE(MainShown());
    world.ui->Open(HERO_VIEW);
    EXPECT_FALSE(MainShown());
    world.ui->Open(GUILD_VIEW);
    // The first of the two covering views closes first, so the main screen's return has to depend
    // on whether one is left, not on one having closed.
    world.ui->Close(HERO_VIEW);
    EXPECT_FALSE(MainShown());  // the guild window still covers it
    world.ui->Close(GUILD_VIEW);
    EXPECT_TRUE(MainShown());
    // The bag is an ordinary view: the town's decoration hides under it while the town itself shows.
    const std::vector<std::string> expected = {
        "home shown",
        std::string(UIMgr::MAIN_UI_VIEW) + ":open",
        "home shown/deco hidden",
        std::string(BAG_VIEW) + ":open",
        "home hidden/deco hidden",
        std::string(HERO_VIEW) + ":open",
        "home hidden/deco hidden",
        std::string(GUILD_VIEW) + ":open",
        "home hidden/deco hidden",
        std::string(HERO_VIEW) + ":close",
        "home shown/deco hidden",
        std::string(GUILD_VIEW) + ":close",
    };
    // Six operations give twelve entries in pairs, the home call first and the notice second.
    // Comparing the whole list also catches an extra or repeated event.
    EXPECT_EQ(events, expected);
}

TEST_F(BehindFullScreen, BringingTheMainScreenForwardKeepsItHiddenAndCloseAllShowsIt) {
    world.ui->Open(UIMgr::MAIN_UI_VIEW, EUILayer::MainUI);
    world.ui->Open(HERO_VIEW);
    world.ui->Open(UIMgr::MAIN_UI_VIEW, EUILayer::MainUI);  // already open: brought forward
    EXPECT_FALSE(MainShown());
    world.ui->CloseAllExcept(UIMgr::MAIN_UI_VIEW);
    EXPECT_TRUE(MainShown());
    EXPECT_EQ(events.back(), std::string(HERO_VIEW) + ":close");
    EXPECT_EQ(events[events.size() - 3], "home shown");  // told before the first of the two close notices
}

// Records "OPEN_VIEW_START_MOVE" bodies.
struct Moves {
    std::vector<std::string> bodies;
    bool On(Observers::INotification* n) {
        // Reads the body as a string without a check, so this observer suits only notices that
        // carry one.
        bodies.push_back(*n->Body().As<std::string>());
        return true;
    }
};

class BuildingViews : public ::testing::Test {
protected:
    void SetUp() override {
        world.hub->RegisterObserver(UIUtil::OPEN_VIEW_START_MOVE,
                                    Observers::NotifyCallback(&moves, &Moves::On));
    }
    void TearDown() override { UIUtil::walkToNpc = nullptr; }
    UITest::UIWorld world;
    Moves moves;
    std::vector<uint32_t> walkedTo;
};

TEST_F(BuildingViews, AWalkAnnouncesTheViewAndOtherwiseItOpensAtOnce) {
    bool canWalk = true;
    // The hook's answer picks the path: true means a walk began and the view waits, false means
    // the view must open now. The NPC id is recorded either way.
    UIUtil::walkToNpc = [&](uint32_t npc) {
        walkedTo.push_back(npc);
        return canWalk;
    };
    int ended = 0;
    UIUtil::OpenSelectBattleTypeView([&] { ++ended; });
    UIUtil::OpenChapterView();
    UIUtil::OpenLotteryView();
    EXPECT_EQ(walkedTo, (std::vector<uint32_t>{5, 8, 6}));
    EXPECT_EQ(moves.bodies, (std::vector<std::string>{UIUtil::SELECT_BATTLE_TYPE_VIEW, UIUtil::CHAPTER_VIEW,
                                                      UIUtil::LOTTERY_VIEW}));
    EXPECT_EQ(ended, 0);  // the hub opens on arrival, not now
    EXPECT_TRUE(world.ui->OpenViews().empty());

    // The town can't walk (no town camera, hidden NPCs): the views open at once and nothing is announced.
    canWalk = false;
    UIUtil::OpenSelectBattleTypeView([&] { ++ended; });
    UIUtil::OpenChapterView();
    // An empty hook counts as being unable to walk, just like one that returns false.
    UIUtil::walkToNpc = nullptr;
    UIUtil::OpenLotteryView();
    EXPECT_EQ(ended, 1);
    // Still the three notices of the first half: a refused walk adds none.
    EXPECT_EQ(moves.bodies.size(), 3u);
    EXPECT_EQ(world.ui->OpenViews(), (std::vector<std::string>{UIUtil::SELECT_BATTLE_TYPE_VIEW,
                                                               UIUtil::CHAPTER_VIEW, UIUtil::LOTTERY_VIEW}));
}

}  // namespace
