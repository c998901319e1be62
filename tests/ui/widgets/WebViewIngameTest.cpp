/*
 * Checks that the in-game web view and the device page behind it open and close together, and that
 * an address failing the URL check opens neither. The fixture pairs a widget world with the
 * engine's web view, so a test can act on one side and look at the other. Checks that depend on a
 * later frame come after a world.Step().
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/device/WebView.h"
#include "tests/ui/widgets/WidgetWorld.h"
#include "ui/widgets/WebViewIngame.h"

namespace {

using Zel::UI::WebViewIngame;

// An upper-case scheme has to pass, while a scheme with no host after it and an address holding a
// space or a line break have to fail.
TEST(WebViewIngameUrl, OnlyPlainWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://notice.example/zel?id=7", true},
        {"http://notice.example/", true},
        {"HTTPS://notice.example/", true},
        {"", false},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"file:///data/data/app/prefs.db", false},
        {"intent://scan#Intent;end", false},
        {"notice.example/page", false},
        {"https://notice.example/a b", false},
        {"https://notice.example/\n", false},
    };
    for (const Case& c : cases) EXPECT_EQ(WebViewIngame::IsAllowedUrl(c.url), c.allowed) << c.url;
}

class WebViewIngameTest : public ::testing::Test {
protected:
    WidgetTest::WidgetWorld world;
    Engine::WebView& web = Engine::WebView::Get();
};

TEST_F(WebViewIngameTest, OpeningShowsTheViewAndThePageClosingEndsBoth) {
    WebViewIngame* view = WebViewIngame::Open("https://notice.example/today");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(world.ui->IsOpening(WebViewIngame::PATH));
    EXPECT_TRUE(web.IsOpen());
    EXPECT_EQ(web.url(), "https://notice.example/today");
    world.Step();
    // No step follows the tap, so page and view must both be gone by the time Tap returns.
    world.Tap(world.ui->Get(WebViewIngame::PATH)->Find("btnClose"));
    EXPECT_FALSE(web.IsOpen());
    EXPECT_FALSE(world.ui->IsOpening(WebViewIngame::PATH));
}

TEST_F(WebViewIngameTest, APageClosedOnTheDeviceTakesTheViewWithIt) {
    world.Watch(WebViewIngame::PATH);
    WebViewIngame::Open("https://notice.example/today");
    world.Step();
    web.Close();
    world.Step();
    EXPECT_FALSE(world.ui->IsOpening(WebViewIngame::PATH));
    EXPECT_EQ(world.seen.events, (std::vector<std::string>{std::string(WebViewIngame::PATH) + ":open",
                                                           std::string(WebViewIngame::PATH) + ":close"}));
}

TEST_F(WebViewIngameTest, ARefusedAddressOpensNeitherViewNorPage) {
    EXPECT_EQ(WebViewIngame::Open("javascript:alert(1)"), nullptr);
    EXPECT_FALSE(world.ui->IsOpening(WebViewIngame::PATH));
    EXPECT_FALSE(web.IsOpen());
    EXPECT_TRUE(web.record().empty());
}

TEST_F(WebViewIngameTest, ClosingTheViewByTheManagerClosesItsPage) {
    WebViewIngame::Open("https://notice.example/today");
    world.Step();
    // CloseAll uses Destroy and not DestroyImmediate, so the page is checked only after one more
    // step.
    world.ui->CloseAll();
    world.Step();
    EXPECT_FALSE(web.IsOpen());
}

}  // namespace
