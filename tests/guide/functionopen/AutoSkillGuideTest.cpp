// The auto-skill and speed guide in a running battle: the battle's own view, its toggle and speed button, and
// the notes the view sends when they are used.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/BattleView.h"
#include "engine/Time.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "guide/functionopen/StepAutoSkillAndSpeedUpInBattle.h"
#include "tests/guide/tutorial/ScriptedBattle.h"

namespace {

using Zel::Battle::View::BattleView;
using Zel::NewHand::Controller::StepAutoSkillAndSpeedUpInBattle;
using Zel::NewHand::Model::NewHandProxy;

constexpr const char* kGuide = "StepAutoSkillAndSpeedUpInBattle";

// A fight with its view, the main line over; the guide is added as a starter would add it.
struct AutoSkillBattle : TutorialTest::ScriptedBattle {
    BattleView* hud = nullptr;

    AutoSkillBattle() {
        proxy->CurrentStep(NewHandProxy::FINISHED);
        hud = Fight(101);
    }
    void AddGuide() {
        guide->AddComponent<StepAutoSkillAndSpeedUpInBattle>();
        Step();
    }
    // The single copy above the mask, or null.
    Engine::SceneObject* Copy() const {
        auto* overlay = Overlay();
        return overlay && overlay->_exceptCloneGameObjectList.size() == 1
                   ? overlay->_exceptCloneGameObjectList.front().get()
                   : nullptr;
    }
    std::string TalkText() const {
        auto* overlay = Overlay();
        if (!overlay || !overlay->guiderObj || !overlay->guiderObj->activeInHierarchy())
            return "";
        auto* label = overlay->guiderObj->GetComponentInChildren<Engine::UILabel>();
        return label ? label->text() : "";
    }
    size_t Notices(const std::string& name) const {
        return static_cast<size_t>(std::count(notices.begin(), notices.end(), name));
    }
};

// At normal speed: the battle waits with automatic skills off; the toggle's copy switches the real toggle
// on, which the view reports; the guide then points at the speed button, whose copy raises the speed, and
// the battle goes on at the new speed while the guide ends.
TEST(AutoSkillGuideInBattle, LeadsThroughTheToggleAndTheSpeedButton) {
    AutoSkillBattle world;
    ASSERT_NE(world.hud, nullptr);
    ASSERT_TRUE(world.hud->autoSkillUIToggle);
    ASSERT_TRUE(world.hud->autoSkillUIToggle->value()) << "every battle starts with automatic skills on";
    world.AddGuide();
    EXPECT_TRUE(world.battle.battle->Pause());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(world.hud->autoSkillUIToggle->value());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(world.hud->AUTO_RELEASE_SKILL, -1), 0);
    Engine::SceneObject* copy = world.Copy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), world.hud->autoSkillUIToggle->gameObject()->name() + "(Clone)");
    EXPECT_NE(copy->GetComponent<Engine::UIButton>(), nullptr) << "the copy is a button";
    EXPECT_EQ(world.TalkText(), "Switch automatic skills on");

    world.Tap(copy);
    world.Step();
    EXPECT_TRUE(world.hud->autoSkillUIToggle->value());
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(world.hud->AUTO_RELEASE_SKILL, -1), 1);
    EXPECT_EQ(world.Notices(BattleView::NEW_HAND_CLICKED_AUTO_SKILL), 1u);
    EXPECT_TRUE(world.battle.battle->Pause()) << "still waiting for the speed";
    Engine::SceneObject* speed = world.Copy();
    ASSERT_NE(speed, nullptr);
    EXPECT_EQ(speed->name(), world.hud->speedBtn->name() + "(Clone)");
    EXPECT_EQ(world.TalkText(), "Tap to speed the battle up!");
    EXPECT_TRUE(world.HasComponent(kGuide));

    world.Tap(speed);
    world.Step();
    EXPECT_EQ(world.Notices(BattleView::NEW_HAND_CLICKED_SPEED_UP), 1u);
    EXPECT_FALSE(world.battle.battle->Pause());
    EXPECT_FLOAT_EQ(world.battle.battle->CurrentSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.5f);
    EXPECT_FALSE(world.HasComponent(kGuide));
    EXPECT_EQ(world.Overlay(), nullptr);
}

// Already faster than normal: switching automatic skills on resumes the battle at its speed and ends the
// guide, without the speed prompt.
TEST(AutoSkillGuideInBattle, AtARaisedSpeedTheToggleEndsTheGuide) {
    AutoSkillBattle world;
    ASSERT_NE(world.hud, nullptr);
    world.hud->ChangeBattleSpeed(2);
    world.AddGuide();
    ASSERT_TRUE(world.battle.battle->Pause());
    ASSERT_NE(world.Copy(), nullptr);
    world.Tap(world.Copy());
    world.Step();
    EXPECT_EQ(world.Notices(BattleView::NEW_HAND_CLICKED_AUTO_SKILL), 1u);
    EXPECT_EQ(world.Notices(BattleView::NEW_HAND_CLICKED_SPEED_UP), 0u);
    EXPECT_FALSE(world.battle.battle->Pause());
    EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1.5f);
    EXPECT_FALSE(world.HasComponent(kGuide));
}

// The battle view gone, a tap on the copy reaches no toggle: nothing is switched or reported and the guide
// keeps waiting.
TEST(AutoSkillGuideInBattle, TheCopyTappedAfterTheViewClosedDoesNothing) {
    AutoSkillBattle world;
    ASSERT_NE(world.hud, nullptr);
    world.AddGuide();
    auto* step = world.guide->GetComponent<StepAutoSkillAndSpeedUpInBattle>();
    ASSERT_NE(step, nullptr);
    world.ui->Close(BattleView::PrefabPath);
    world.Step();
    ASSERT_EQ(world.Hud(), nullptr);
    step->ChangeAutoSkillToggle();
    world.Step();
    EXPECT_EQ(world.Notices(BattleView::NEW_HAND_CLICKED_AUTO_SKILL), 0u);
    EXPECT_TRUE(world.HasComponent(kGuide));
}

}  // namespace
