/*
 * Takes the web view through opening, an outside browser request and closing, checking both its
 * current state and the timed record it keeps.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/device/WebView.h"

namespace Engine {
namespace {

TEST(WebViewTest, OpenCloseAndBrowserAreRecorded) {
    Runtime runtime;
    WebView& web = WebView::Get();
    EXPECT_FALSE(web.IsOpen());
    web.Open("https://example.org/help");
    runtime.Step(0.5);
    EXPECT_TRUE(web.IsOpen());
    EXPECT_EQ(web.url(), "https://example.org/help");
    web.OpenURL("https://example.org/fans");
    EXPECT_EQ(web.url(), "https://example.org/help");  // the browser is not the web view
    web.Close();
    // Closing a view that is already closed adds nothing: the record below holds three entries,
    // not four.
    web.Close();
    EXPECT_FALSE(web.IsOpen());
    EXPECT_EQ(web.url(), "");

    using K = WebView::Kind;
    ASSERT_EQ(web.record().size(), 3u);
    EXPECT_EQ(web.record()[0].kind, K::Open);
    EXPECT_EQ(web.record()[0].time, 0.0);
    EXPECT_EQ(web.record()[1].kind, K::Browser);
    EXPECT_EQ(web.record()[1].url, "https://example.org/fans");
    EXPECT_EQ(web.record()[1].time, 0.5);
    EXPECT_EQ(web.record()[2].kind, K::Close);
    // The Close entry keeps the address that was showing, although url() is already empty by then.
    EXPECT_EQ(web.record()[2].url, "https://example.org/help");
    web.ClearRecord();
    EXPECT_TRUE(web.record().empty());
}

}  // namespace
}  // namespace Engine
