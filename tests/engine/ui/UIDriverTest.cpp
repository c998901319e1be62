/*
 * Drives an opened layout through UIDriver and UITouch, by object path or screen point, and checks
 * what the widgets then show and report. The fixture opens the view, runs one frame and empties
 * the call list of its TestView, so a test finds there just the calls it caused itself. Dumps,
 * visible paths and label texts are read back as strings, which makes their exact format part of
 * what is tested. The last test builds its own progress bar and slider under the root instead of
 * using the layout.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UITouch.h"
#include "engine/ui/UITreeDump.h"
#include "tests/engine/ui/UITestSupport.h"

namespace Engine::UITests {
namespace {

class DriverTest : public UITest {
protected:
    // The frame has to run before the list is emptied, because components report during their
    // start and those calls would otherwise mix with a test's own.
    void SetUp() override {
        view = Open("layouts/select_view");
        runtime.Step(1.0 / 30);
        tv = view->GetComponent<TestView>();
        tv->calls.clear();
    }
    SceneObject* view = nullptr;
    TestView* tv = nullptr;
    UIDriver ui;
};

TEST_F(DriverTest, DumpListsPathKindTextAndState) {
    // Disabled before dumping: the button's line then ends in "disabled" while its object still
    // reads "active".
    view->Find("core/btnClose")->GetComponent<UIButton>()->isEnabled(false);
    std::string dump = UITreeDump::Dump(view);
    EXPECT_NE(dump.find("/ui_root/select_view  UIPanel,TestView  active  enabled\n"), std::string::npos)
        << dump;
    EXPECT_NE(
        dump.find("/ui_root/select_view/core/title  UILabel  text=\"Confirm\"  active  enabled  font=24\n"),
        std::string::npos)
        << dump;
    EXPECT_NE(
        dump.find("/ui_root/select_view/core/btnClose  UISprite,UIBoxCollider,UIButton  active  disabled"),
        std::string::npos)
        << dump;
    // The two words are independent: the object is inactive while its component stays enabled.
    EXPECT_NE(
        dump.find("/ui_root/select_view/core/template  UILabel  text=\"hidden template\"  inactive  enabled"),
        std::string::npos)
        << dump;
    EXPECT_NE(ui.Dump().find(dump), std::string::npos);  // the dump of every root holds it
}

// Each line ends with how the object is drawn: the sprite with its atlas, the texture and material, a label's
// font size, a colour other than opaque white and a scroll view's content position.
TEST_F(DriverTest, DumpShowsPicturesFontsColoursAndTheScrollPosition) {
    SceneObject* core = view->Find("core");
    auto* title = view->Find("core/title")->GetComponent<UILabel>();
    // The bytes 255, 204, 0 print as ffcc00, followed by ff for full opacity.
    title->color(Color::FromBytes(255, 204, 0));
    SceneObject* picture = SceneObject::Create("picture", core);
    auto* texture = picture->AddComponent<UITexture>();
    texture->mainTexture("texture/hero/101");
    texture->material("material/grey");
    SceneObject* bare = SceneObject::Create("bare", core);
    // No atlas is given, so the dump puts "-" where the atlas name would stand.
    bare->AddComponent<UISprite>()->spriteName("icon_arena");
    SceneObject* list = SceneObject::Create("list", core);
    list->AddComponent<UIPanel>();
    auto* scroll = list->AddComponent<UIScrollView>();
    scroll->MoveRelative({0, 125.5f, 0});
    const std::string dump = UITreeDump::Dump(view);
    // Each expected piece ends in a line break, so an extra field at the end of a line makes the
    // search fail as well.
    for (const char* line : {
             "/core/title  UILabel  text=\"Confirm\"  active  enabled  font=24  colour=#ffcc00ff\n",
             "/core/btnConfirm  UISprite,UIBoxCollider,UIButton  active  enabled  sprite=common/btn_normal\n",
             "/core/picture  UITexture  active  enabled  texture=texture/hero/101  material=material/grey\n",
             "/core/bare  UISprite  active  enabled  sprite=-/icon_arena\n",
             "/core/list  UIPanel,UIScrollView  active  enabled  scroll=0,125.5\n",
         })
        EXPECT_NE(dump.find(line), std::string::npos) << line << "\n" << dump;
    // An opaque white label shows its font size and no colour.
    EXPECT_NE(dump.find("/core/content  UILabel  text=\"Are you sure?\"  active  enabled  font=20\n"),
              std::string::npos)
        << dump;
}

TEST_F(DriverTest, ReadsTextsAndListsWhatIsVisible) {
    EXPECT_EQ(ui.Text("ui_root/select_view/core/title"), "Confirm");
    EXPECT_EQ(ui.Text("ui_root/select_view/core/btnConfirm"), "OK");  // the label under the button
    std::vector<std::string> visible = ui.Visible();
    // Captures the list by reference, so after the list is read again the same helper searches the
    // new one. The comparison is between std::string and const char*, hence by content.
    auto has = [&](const char* p) { return std::find(visible.begin(), visible.end(), p) != visible.end(); };
    EXPECT_TRUE(has("/ui_root/select_view/core/title"));
    EXPECT_FALSE(has("/ui_root/select_view/core/template"));
    // The object stays active; a label with zero alpha still counts as not visible.
    view->Find("core/title")->GetComponent<UILabel>()->alpha(0);
    visible = ui.Visible();
    EXPECT_FALSE(has("/ui_root/select_view/core/title"));
    EXPECT_THROW(ui.Text("ui_root/select_view/none"), std::runtime_error);
}

TEST_F(DriverTest, TypingRespectsTheLimitAndReportsChanges) {
    auto* input = view->Find("core/nameInput")->GetComponent<UIInput>();
    UILabel* label = view->Find("core/nameInput/Label")->GetComponent<UILabel>();
    EXPECT_EQ(label->text(), "enter a name");  // the placeholder
    EXPECT_FALSE(UIInput::IsKeyboardOpen());
    ui.Type("ui_root/select_view/core/nameInput", "Zhao");
    EXPECT_TRUE(UIInput::IsKeyboardOpen());
    // Typing appends to the four characters already there. The three bytes count as one character,
    // so that glyph and "Y" fill the limit of six and "un" is dropped. The hex escape ends at "Y"
    // because that is no hex digit.
    ui.Type("ui_root/select_view/core/nameInput", "\xe4\xba\x91Yun");  // one wide glyph and three more
    EXPECT_EQ(input->value(), "Zhao\xe4\xba\x91Y");                    // six characters at most
    EXPECT_EQ(label->text(), input->value());
    ui.Submit("ui_root/select_view/core/nameInput");
    // Each Type call gives one report, not one for each character, and the shortened second one
    // reports too. Submit adds its own entry after them.
    EXPECT_EQ(tv->calls, (std::vector<std::string>{"NameChanged", "NameChanged", "NameSubmitted"}));
    // Touching something else closes the keyboard; emptied, the placeholder shows again.
    ui.Tap("ui_root/select_view/core/btnConfirm");
    EXPECT_FALSE(UIInput::IsKeyboardOpen());
    input->value("");
    EXPECT_EQ(label->text(), "enter a name");
    // The path exists but holds a label without an input, which is an error rather than a silent
    // no-op.
    EXPECT_THROW(ui.Type("ui_root/select_view/core/title", "x"), std::runtime_error);
}

TEST_F(DriverTest, TabsOfTheLayoutReportTheirStartAndTheirSwitch) {
    // Both tabs reported when they started (SetUp ran the first frame); the calls were cleared after.
    ui.Tap("ui_root/select_view/core/tabs/tab0");
    // One tap causes two calls, the one with argument 1 before the one with 0. A handler therefore
    // can't take every call as the choice of a new tab.
    EXPECT_EQ(tv->calls, (std::vector<std::string>{"ClickTab(1)", "ClickTab(0)"}));
    EXPECT_TRUE(view->Find("core/tabs/tab0")->GetComponent<UIToggle>()->value());
}

TEST_F(DriverTest, ProgressBarAndSliderShowTheirValue) {
    SceneObject* bar = SceneObject::Create("bar", root);
    auto* bg = bar->AddComponent<UISprite>();
    bg->SetDimensions(200, 20);
    auto* fg = SceneObject::Create("fg", bar)->AddComponent<UISprite>();
    fg->SetDimensions(200, 20);
    auto* progress = bar->AddComponent<UIProgressBar>();
    // The bar scales this widget from its full width of 200, so a value of 0.25 leaves 50.
    progress->foregroundWidget = fg;
    int changes = 0;
    // The address of the counter serves as the handler's key; the counter outlives its use here
    // because both live in this test.
    progress->onChange.Add(&changes, [&changes] { ++changes; });
    progress->value(0.25f);
    EXPECT_EQ(fg->width(), 50);
    // Values above the range are cut to 1.
    progress->value(7.0f);
    EXPECT_FLOAT_EQ(progress->value(), 1.0f);
    // Setting the value it already has is not a change: 0.25 and the cut 7.0 make two reports, and
    // this makes none.
    progress->value(1.0f);
    EXPECT_EQ(changes, 2);
    // For a filled sprite the value goes to the fill amount.
    fg->type = UISprite::Type::Filled;
    progress->value(0.5f);
    EXPECT_FLOAT_EQ(fg->fillAmount(), 0.5f);

    SceneObject* so = SceneObject::Create("slider", root);
    // Moved down by 200 so that the tap can't land on the progress bar, which stays at the root's
    // middle.
    so->localPosition({0, -200, 0});
    auto* track = so->AddComponent<UISprite>();
    track->SetDimensions(200, 20);
    // Fitted after the track has its size, since the collider has to cover x -100 to 100 for the
    // tap at 50 to reach the slider.
    so->AddComponent<UIBoxCollider>()->FitToWidget();
    auto* slider = so->AddComponent<UISlider>();
    slider->backgroundWidget = track;
    slider->foregroundWidget = SceneObject::Create("fg", so)->AddComponent<UISprite>();
    UITouch::Get().Tap(Screen(50, -200));  // three quarters along the 200 wide track
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

}  // namespace
}  // namespace Engine::UITests
