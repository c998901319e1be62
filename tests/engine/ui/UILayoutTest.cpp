/*
 * Builds object trees from layout XML, both files and inline text, and checks the finished
 * widgets, the refusals and the wiring of handlers. Good layouts are read back through UIBinder or
 * Find; bad ones must return null, give a reason and add nothing to the root. Tests that expect
 * log output swap the log sink for the length of the build and put the former one back. Tests
 * about handlers step a frame and empty the TestView's call list before they tap, so start-up
 * calls don't count.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "tests/engine/ui/UITestSupport.h"

namespace Engine::UITests {
namespace {

class LayoutTest : public UITest {};

TEST_F(LayoutTest, BuildsTheTreeWithPropertiesBeforeComponentsWake) {
    SceneObject* view = Open("layouts/select_view");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Path(), "/ui_root/select_view");
    // The number that the layer name "UI" stands for.
    EXPECT_EQ(view->layer(), 5);
    auto* tv = view->GetComponent<TestView>();
    ASSERT_NE(tv, nullptr);
    // The title reference has to be filled in before the view wakes, so that waking code may use
    // it.
    EXPECT_TRUE(tv->titleBoundAtAwake);
    EXPECT_EQ(tv->mode, "confirm");
    EXPECT_EQ(view->GetComponent<UIPanel>()->sortingOrder(), 740);

    UIBinder bind(view);
    auto* title = bind.Get<UILabel>("core/title");
    EXPECT_EQ(title->text(), "Confirm");
    EXPECT_EQ(title->width(), 84);  // 7 glyphs of half of 24, resized freely
    EXPECT_EQ(tv->title.get(), title);

    // The sprite took its size from the atlas; its collider was fitted to it.
    auto* sprite = bind.Get<UISprite>("core/btnConfirm");
    EXPECT_EQ(sprite->width(), 160);
    EXPECT_EQ(sprite->height(), 60);
    auto* col = bind.Get<UIBoxCollider>("core/btnConfirm");
    EXPECT_FLOAT_EQ(col->size.x, 160);
    EXPECT_FLOAT_EQ(col->size.y, 60);

    EXPECT_FALSE(bind.Object("core/template")->activeSelf());
    EXPECT_EQ(bind.Get<UIInput>("core/nameInput")->characterLimit, 6);
}

TEST_F(LayoutTest, HandlersBoundByNameRunWithTheirArgument) {
    SceneObject* view = Open("layouts/select_view");
    // The first frame makes components start, and some call the view's handlers then; emptying the
    // list before this step would leave those calls in it.
    runtime.Step(1.0 / 30);
    UIDriver ui;
    auto* tv = view->GetComponent<TestView>();
    tv->calls.clear();
    EXPECT_TRUE(ui.Tap("ui_root/select_view/core/btnConfirm"));
    EXPECT_TRUE(ui.Tap("ui_root/select_view/core/btnClose"));
    // The 7 is not passed by the tap: the handler is bound together with its argument.
    EXPECT_EQ(tv->calls, (std::vector<std::string>{"ClickConfirm", "ClickClose(7)"}));
}

TEST_F(LayoutTest, BindingNamesTheMissingPath) {
    SceneObject* view = Open("layouts/select_view");
    UIBinder bind(view);
    // Caught by hand rather than with EXPECT_THROW, because the whole message is compared. FAIL
    // returns from the test when nothing was thrown.
    try {
        bind.Get<UILabel>("core/nothere/label");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "layout \"select_view\": no object at \"core/nothere/label\"");
    }
    // This object exists and only the component is missing, so the message differs from that of a
    // missing path.
    try {
        bind.Get<UIButton>("core/title");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "layout \"select_view\": \"core/title\" has no UIButton");
    }
    // For the same miss TryGet gives null, which makes it the call for optional parts.
    EXPECT_EQ(bind.TryGet<UIButton>("core/title"), nullptr);
}

struct BadLayout {
    // Becomes part of the test's name, so it must be unique in the table and hold only characters
    // that GoogleTest accepts there.
    const char* name;
    const char* xml;
    const char* error;  // expected in the refusal
};

class LayoutRefusal : public UITest, public ::testing::WithParamInterface<BadLayout> {};

TEST_P(LayoutRefusal, RefusesTheWholeLayoutAndLeavesNothingBehind) {
    std::string error;
    // The refusal may be logged, and a sink that drops every line keeps expected errors out of the
    // test output. SetSink hands back the former sink so it can be restored.
    auto sink = Log::SetSink([](LogLevel, std::string_view) {});
    // The root may already have children, so the count is compared with itself instead of with
    // zero.
    size_t before = root->childCount();
    SceneObject* built = UILayout::Build(GetParam().xml, root, "bad", &error);
    Log::SetSink(sink);
    EXPECT_EQ(built, nullptr);
    // Only a part of the message has to match, which leaves the XML parser's own wording free to
    // change.
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    EXPECT_EQ(root->childCount(), before);
}

// In the UnknownClass case the fault sits one level down, to show that the message gives the
// layout's name, "bad" from the Build call, and the path to the object. An outer object that was
// already begun must go as well.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutRefusal,
    ::testing::Values(
        BadLayout{"BadXml", "<layout><object name='a'>", "bad XML"},
        BadLayout{"NoLayout", "<view/>", "no <layout> element"},
        BadLayout{"TwoRoots", "<layout><object name='a'/><object name='b'/></layout>", "exactly one"},
        BadLayout{"UnknownClass",
                  "<layout><object name='a'><object name='b'><NoSuchWidget/></object></object></layout>",
                  "bad:/a/b: unknown component class \"NoSuchWidget\""},
        BadLayout{"UnnamedChild", "<layout><object name='a'><object/></object></layout>", "without a name"},
        BadLayout{"BadVector", "<layout><object name='a' pos='1,x'/></layout>", "not a vector"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, UnknownAttributeIsLoggedAndSkipped) {
    std::vector<std::string> lines;
    // Each line is copied into a std::string, since a string_view does not own its text and may be
    // invalid after the call.
    auto sink = Log::SetSink([&](LogLevel, std::string_view t) { lines.emplace_back(t); });
    SceneObject* built = UILayout::Build(
        "<layout><object name='a'><UILabel text='x' colour='red'/></object></layout>", root, "l");
    // Restored before the first ASSERT, which returns on failure: the sink holds a reference to
    // the local lines and must not outlive them.
    Log::SetSink(sink);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetComponent<UILabel>()->text(), "x");
    // Exactly one line: the valid text attribute beside the unknown one is applied without a
    // remark.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("colour=\"red\""), std::string::npos) << lines[0];
}

TEST_F(LayoutTest, AtlasesLoadOnceInAtlasOrderAndAMissingOneIsNoAtlas) {
    auto atlas = UIAtlas::Load("uiatlas/common");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->name(), "common");
    // The order is that of the atlas and not alphabetical, or "btn_grey" would come before
    // "btn_normal".
    EXPECT_EQ(atlas->GetListOfSprites(), (std::vector<std::string>{"btn_normal", "btn_grey", "@hb", "mask"}));
    EXPECT_EQ(atlas->GetSprite("@hb")->width, 32);
    // Compares pointers: the second load returns the same atlas instead of reading it again.
    EXPECT_EQ(UIAtlas::Load("uiatlas/common"), atlas);
    EXPECT_EQ(UIAtlas::Load("uiatlas/none"), nullptr);
    std::string error;
    // The sprite has a width but no name, so the whole atlas is refused and the reason is put into
    // error.
    EXPECT_EQ(UIAtlas::Parse("x", "<atlas><sprite width='3'/></atlas>", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(LayoutTest, TextLineBreaksAndEnabledFlagsComeFromAttributes) {
    // The doubled backslash puts a backslash and an "n" into the XML, and the loader turns these
    // two characters into a line break. Two lines of 20 give the height of 40.
    SceneObject* built = UILayout::Build(
        "<layout><object name='a'><UILabel text='one\\ntwo' overflow='ResizeFreely'/>"
        "<UIButton enabled='false'/></object></layout>",
        root, "l");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->GetComponent<UILabel>()->text(), "one\ntwo");
    EXPECT_EQ(built->GetComponent<UILabel>()->height(), 40);
    EXPECT_FALSE(built->GetComponent<UIButton>()->enabled());
}

TEST_F(LayoutTest, PanelAnnouncesItsLayoutPassOnItsFirstFrame) {
    SceneObject* view = Open("layouts/list_view");
    auto* panel = view->Find("scroll")->GetComponent<UIPanel>();
    std::vector<float> widths;
    // The handler notes the width, which is the z of the clip region, at each announcement. The
    // size of the list therefore counts the announcements.
    panel->onAnchorUpdate.Add(&widths, [&] { widths.push_back(panel->baseClipRegion().z); });
    // Two frames are run but one entry is expected, so the pass is announced on the first frame
    // and not on every one.
    runtime.Step(1.0 / 30, 2);
    EXPECT_EQ(widths, (std::vector<float>{400}));
    // A new clip region is announced at once, without waiting for a frame.
    panel->baseClipRegion({0, 0, 500, 300});
    EXPECT_EQ(widths, (std::vector<float>{400, 500}));
}

// Cloning a widget copies its handler lists; a handler that points into the cloned tree follows the clone.
TEST_F(LayoutTest, ClonedWidgetsKeepTheirHandlersAndFollowTheClone) {
    SceneObject* view = Open("layouts/select_view");
    runtime.Step(1.0 / 30);
    auto* trigger = view->Find("core/btnConfirm")->AddComponent<UIEventTrigger>();
    int outside = 0;
    // This handler's key is a local variable, which is no part of the cloned tree, so cloning has
    // nothing to redirect it to.
    trigger->onPress.Add(&outside, [&outside] { ++outside; });

    // Cloned after the handler was added, so that the copy takes it along.
    SceneObject* copy = SceneObject::Instantiate(view, root);
    runtime.Step(1.0 / 30);
    view->SetActive(false);  // the copy must not reach the original's view
    auto* original = view->GetComponent<TestView>();
    auto* cloned = copy->GetComponent<TestView>();
    original->calls.clear();
    cloned->calls.clear();

    UIDriver ui;
    EXPECT_TRUE(ui.Tap("ui_root/select_view(Clone)/core/btnConfirm"));
    // The button's handler pointed to the original's view; in the copy it must call the copy's
    // own.
    EXPECT_EQ(cloned->calls, (std::vector<std::string>{"ClickConfirm"}));
    EXPECT_TRUE(original->calls.empty());
    EXPECT_EQ(outside, 1);  // a handler outside the tree is shared by both
    // Exactly one handler: the copied list is neither empty nor filled twice.
    EXPECT_EQ(copy->Find("core/btnConfirm")->GetComponent<UIEventTrigger>()->onPress.Count(), 1u);
    // References in fields follow the clone in the same way as handlers do.
    EXPECT_EQ(cloned->title.get(), copy->Find("core/title")->GetComponent<UILabel>());
}

}  // namespace
}  // namespace Engine::UITests
