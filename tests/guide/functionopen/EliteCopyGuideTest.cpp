// The elite track's opening guide: the hub's campaign card, the chapter view's hard tab once its list is
// ready, and the ending branch after any number of battles.
#include <gtest/gtest.h>

#include "campaign/mapnew/ChapterInfoView.h"
#include "game/EMapSubType.h"
#include "guide/functionopen/StepEliteCopy.h"
#include "home/mainui/MainUIView.h"
#include "tests/guide/functionopen/FunctionOpenWorld.h"
#include "ui/EUILayer.h"

namespace {

using namespace FunctionOpenTest;
using Zel::NewHand::Controller::StepEliteCopy;
using Page = Zel::MapNew::View::ChapterInfoView;

constexpr const char* kReady = "NEW_HAND_OPEN_NEW_CHAPTER_ANI_COMP";

struct EliteWorld : FunctionOpenWorld {
    EliteWorld() : FunctionOpenWorld({28}) {
        ui->Open(Zel::MainUI::MainUIView::PrefabPath, Zel::UI::EUILayer::MainUI);
        Step();
    }
};

TEST(EliteCopyGuide, TheHardTabIsPointedAtUntilABattleAndAnyBattleLeadsToTheEnd) {
    for (int battles : {0, 1, 2}) {
        SCOPED_TRACE(battles);
        EliteWorld world;
        ASSERT_TRUE(world.LevelUp(2));
        EXPECT_EQ(world.stories, std::vector<uint32_t>{StepEliteCopy::STORY_OPEN});
        ASSERT_TRUE(world.EndStory());
        world.ui->Open("ui/map_new/select_battle_type_view");
        world.Step();
        ASSERT_NE(HubCard(13), nullptr);
        EXPECT_EQ(world.Target(), HubCard(13));
        for (int i = 0; i < battles; ++i) world.controller->enterBattleHandler.Invoke();
        world.ui->Open(Page::PrefabPath);
        world.Step();
        auto* page = world.ui->Get<Page>(Page::PrefabPath);
        ASSERT_NE(page, nullptr);
        world.Notify(kReady, "");
        world.Step();
        if (battles == 0) {
            ASSERT_NE(page->GetMapTypeButton(Zel::Game::EMapSubType::Hard), nullptr);
            EXPECT_EQ(world.Target(), page->GetMapTypeButton(Zel::Game::EMapSubType::Hard));
            EXPECT_TRUE(world.HasComponent("StepEliteCopy"));
            continue;
        }
        EXPECT_EQ(world.View(), nullptr);
        EXPECT_EQ(world.stories.back(), StepEliteCopy::STORY_END);
        ASSERT_TRUE(world.EndStory());
        world.Step();
        EXPECT_FALSE(world.HasComponent("StepEliteCopy"));
        EXPECT_EQ(world.proxy->CurrentFunctionOpenName(), "");
    }
}

// The track tabs: each track's own, the normal one for any other.
TEST(ChapterPage, GivesTheTabButtonOfATrack) {
    EliteWorld world;
    world.ui->Open(Page::PrefabPath);
    world.Step();
    auto* page = world.ui->Get<Page>(Page::PrefabPath);
    ASSERT_NE(page, nullptr);
    using T = Zel::Game::EMapSubType;
    const std::pair<T, const char*> cases[] = {
        {T::Hard, "core/btnElite"},    {T::Epic, "core/btnEpic"},       {T::Legend, "core/btnLegend"},
        {T::Normal, "core/btnNormal"}, {T::Activity, "core/btnNormal"},
    };
    for (const auto& [type, path] : cases) {
        SCOPED_TRACE(path);
        ASSERT_NE(page->gameObject()->Find(path), nullptr);
        EXPECT_EQ(page->GetMapTypeButton(type), page->gameObject()->Find(path));
    }
}

}  // namespace
