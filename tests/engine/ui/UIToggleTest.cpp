#include <gtest/gtest.h>

#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "tests/engine/ui/UITestSupport.h"

namespace Engine::UITests {
namespace {

class ToggleTest : public UITest {
protected:
    // A row of toggles in one group; every change is logged as "<name>:<on|off>".
    UIToggle* Make(const std::string& name, int group, bool startsActive, float x = 0) {
        SceneObject* o = SceneObject::Create(name, root);
        o->localPosition({x, 0, 0});
        o->AddComponent<UISprite>()->SetDimensions(50, 50);
        o->AddComponent<UIBoxCollider>()->FitToWidget();
        auto* t = o->AddComponent<UIToggle>();
        t->group = group;
        t->startsActive = startsActive;
        t->onChange.Add(&log, [this](UIToggle* changed) {
            log.push_back(changed->gameObject()->name() + (changed->value() ? ":on" : ":off"));
        });
        return t;
    }

    std::vector<std::string> log;
};

TEST_F(ToggleTest, EveryToggleReportsOnceWhenItFirstStarts) {
    UIToggle* a = Make("a", 1, false);
    UIToggle* b = Make("b", 1, true);
    UIToggle* c = Make("c", 0, false);
    EXPECT_TRUE(log.empty());  // nothing before the first frame
    EXPECT_TRUE(b->value());
    runtime.Step(1.0 / 30);
    EXPECT_EQ(log, (std::vector<std::string>{"a:off", "b:on", "c:off"}));
    EXPECT_FALSE(a->value());
    EXPECT_TRUE(b->value());
    EXPECT_FALSE(c->value());
    runtime.Step(1.0 / 30);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(ToggleTest, BeforeStartAValueOnlyMovesTheStartFlag) {
    UIToggle* a = Make("a", 1, true);
    UIToggle* b = Make("b", 1, false);
    // A view picking its default tab before the toggles start: only the start-on flags change.
    a->value(false);
    b->value(true);
    EXPECT_TRUE(log.empty());
    runtime.Step(1.0 / 30);
    EXPECT_EQ(log, (std::vector<std::string>{"a:off", "b:on"}));
}

TEST_F(ToggleTest, SwitchingOneOnSwitchesTheRestOfItsGroupOff) {
    UIToggle* a = Make("a", 2, true, -100);
    UIToggle* b = Make("b", 2, false, 0);
    UIToggle* other = Make("other", 3, true, 100);
    runtime.Step(1.0 / 30);
    log.clear();

    UIDriver ui;
    EXPECT_TRUE(ui.Tap("ui_root/b"));
    EXPECT_FALSE(a->value());
    EXPECT_TRUE(b->value());
    EXPECT_TRUE(other->value());  // another group is left alone
    // The one switched off reports first, then the one switched on.
    EXPECT_EQ(log, (std::vector<std::string>{"a:off", "b:on"}));
    EXPECT_EQ(UIToggle::GetActiveToggle(2), b);

    // Tapping the one that is on does not switch the group off; setting it off in code does not either.
    log.clear();
    ui.Tap("ui_root/b");
    b->value(false);
    EXPECT_TRUE(b->value());
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleTest, SetWithoutNotificationIsSilentForTheWholeGroup) {
    UIToggle* a = Make("a", 4, true);
    UIToggle* b = Make("b", 4, false);
    runtime.Step(1.0 / 30);
    log.clear();
    b->Set(true, false);
    EXPECT_TRUE(b->value());
    EXPECT_FALSE(a->value());
    EXPECT_TRUE(log.empty());
    // A toggle outside a group switches both ways when tapped.
    UIToggle* solo = Make("solo", 0, false, 200);
    runtime.Step(1.0 / 30);
    log.clear();
    UIDriver ui;
    ui.Tap("ui_root/solo");
    ui.Tap("ui_root/solo");
    EXPECT_EQ(log, (std::vector<std::string>{"solo:on", "solo:off"}));
    EXPECT_FALSE(solo->value());
}

TEST_F(ToggleTest, SwitchingOnTakesTheStartFlagFromAGroupMateThatHasNotStarted) {
    UIToggle* a = Make("a", 5, false);
    runtime.Step(1.0 / 30);
    UIToggle* late = Make("late", 5, true, 100);
    a->value(true);
    runtime.Step(1.0 / 30);
    EXPECT_TRUE(a->value());
    EXPECT_FALSE(late->value());
}

TEST_F(ToggleTest, AChangeMadeByAHandlerDoesNotReportAgain) {
    UIToggle* a = Make("a", 0, false);
    UIToggle* b = Make("b", 0, false, 100);
    runtime.Step(1.0 / 30);
    log.clear();
    a->onChange.Add(&a, [b](UIToggle*) { b->value(true); });
    EXPECT_EQ(UIToggle::current(), nullptr);
    a->value(true);
    EXPECT_TRUE(b->value());
    EXPECT_EQ(log, (std::vector<std::string>{"a:on"}));
    EXPECT_EQ(UIToggle::current(), nullptr);
}

TEST_F(ToggleTest, AChangeListReplacedByACallByNameFollowsTheClonedReceiver) {
    SceneObject* row = SceneObject::Create("row", root);
    auto* view = row->AddComponent<TestView>();
    UIToggle* t = Make("t", 0, false);
    t->gameObject()->SetParent(row, false);
    t->onChange.Clear();
    UILayoutValue::AddMessage(t->onChange, view, "Clicked", 4);
    runtime.Step(1.0 / 30);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"Clicked(4)"}));  // the start report

    // A copy of a started toggle keeps its state and does not report a start of its own.
    SceneObject* copy = SceneObject::Instantiate(row, root);
    copy->GetComponent<TestView>()->calls.clear();
    runtime.Step(1.0 / 30);
    EXPECT_TRUE(copy->GetComponent<TestView>()->calls.empty());
    copy->Find("t")->GetComponent<UIToggle>()->value(false);
    copy->Find("t")->GetComponent<UIToggle>()->value(true);
    EXPECT_EQ(view->calls.size(), 1u);
    EXPECT_EQ(copy->GetComponent<TestView>()->calls, (std::vector<std::string>{"Clicked(4)"}));
}

TEST_F(ToggleTest, AToggleOnAnInactiveTabStartsWhenTheTabIsFirstShown) {
    SceneObject* tab = SceneObject::Create("tab", root);
    tab->SetActive(false);
    UIToggle* t = Make("t", 0, true);
    t->gameObject()->SetParent(tab, false);
    runtime.Step(1.0 / 30, 3);
    EXPECT_TRUE(log.empty());
    tab->SetActive(true);
    runtime.Step(1.0 / 30);
    EXPECT_EQ(log, (std::vector<std::string>{"t:on"}));
}

}  // namespace
}  // namespace Engine::UITests
