// The advice's entry on the main screen's button, as the client wires it: shown while there is a
// suggestion, opening the pop-up, following the suggestion as it moves on, and waiting its minute once
// hidden.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UIButton.h"
#include "engine/ui/UILayout.h"
#include "guide/aide/AideEntry.h"
#include "guide/aide/AideView.h"
#include "home/mainui/HomeLinks.h"
#include "tests/guide/aide/AideWorld.h"

namespace {

using AideTest::AideWorld;
using Zel::Aide::View::AideEntry;
using Zel::Aide::View::AideView;
using Zel::Game::FunctionType;
using Zel::MainUI::HomeLinks;

struct Entry : ::testing::Test {
    AideWorld world;
    Engine::SceneObject* view = nullptr;
    Engine::SceneObject* button = nullptr;

    // A screen with the main screen's advice button, handed to the advice as the main screen does.
    AideEntry* Follow() {
        std::string error;
        view = Engine::UILayout::Build(R"(<layout><object name="main_ui_view">
              <object name="btnAide" active="false"><UISprite width="90" height="90"/><UIBoxCollider/>
                <UIButton onClick="ClickAide"/></object>
            </object></layout>)",
                                       world.root, "main screen", &error);
        EXPECT_NE(view, nullptr) << error;
        if (!view)
            return nullptr;
        button = view->Find("btnAide");
        EXPECT_TRUE(HomeLinks::followAide) << "the advice installs the main screen's link";
        if (HomeLinks::followAide)
            HomeLinks::followAide(view, button);
        world.Step();
        return view->GetComponent<AideEntry>();
    }
};

TEST_F(Entry, TheButtonShowsTheSuggestionAndOpensTheAdviceByItsPath) {
    world.Tests({FunctionType::Treasure, FunctionType::Crusade});
    AideEntry* entry = Follow();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(world.Suggested(), 3u);
    // The button's own click, as its layout binds it.
    auto* click = button->GetComponent<Engine::UIButton>();
    ASSERT_NE(click, nullptr);
    click->onClick.Invoke();
    world.Step();
    ASSERT_TRUE(world.ui->IsOpen(AideView::PATH));
    EXPECT_EQ(world.Text(AideView::PATH, "m_goCore/m_descLabel"), world.language->GetLanguageById(97101003));
    // Closing moves on to the next feature, which the button follows.
    world.ui->Get<AideView>(AideView::PATH)->ClickCloseHandler();
    world.Step();
    EXPECT_EQ(world.Suggested(), 5u);
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(Entry, TheTestsAreRegisteredBeforeTheFirstSearch) {
    world.proxy->totalCanShowAideDic.clear();
    AideEntry* entry = Follow();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(world.proxy->totalCanShowAideDic.size(), 15u);
}

TEST_F(Entry, WhenNothingIsLeftTheButtonHidesForAMinuteOfServerTime) {
    world.Tests({FunctionType::Treasure});
    AideEntry* entry = Follow();
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(button->activeSelf());
    const int64_t now = world.game->ServerTimeTicksSEC();
    // The last suggestion closed: nothing left until the next round.
    Zel::Aide::Controller::AideController::Instance()->SwitchToNextAide();
    world.Step();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_NEAR(static_cast<double>(world.proxy->hideBtnServerTime), static_cast<double>(now), 1.0);
    EXPECT_FALSE(world.proxy->DelayDone());
    // A minute later the round starts again and the button comes back.
    world.game->SetServerTime(static_cast<uint32_t>(now + 61));
    world.runtime.Step(61.0);
    world.Step();
    world.runtime.Step(AideEntry::RecheckSeconds + 0.1);
    world.Step();
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(world.Suggested(), 3u);
}

TEST_F(Entry, WithoutAnySuggestionTheButtonStaysHidden) {
    world.Tests({});
    AideEntry* entry = Follow();
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(entry->Shown());
}

}  // namespace
