/*
 * Checks the feed that answers reminder queries by name. Provide stores a query under a name,
 * Value runs it for a number, Test turns the answer into yes or no, and Changed tells watchers
 * which name to ask again.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "tests/support/LogCapture.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace {

using Zel::UI::ReminderFeed;
namespace R = Zel::UI::Reminder;

class ReminderFeedTest : public ::testing::Test {
protected:
    ReminderFeed& feed = ReminderFeed::Get();
    // The feed is a single shared instance, so queries left by one test would answer in the next.
    void TearDown() override { feed.Clear(); }
};

TEST_F(ReminderFeedTest, AnswersFromItsProviderAndZeroWithoutOneOrWhenItThrows) {
    EXPECT_EQ(feed.Value(R::ItemProxy::HasConsumeItem), 0);  // nobody provides it: the dot stays off
    feed.Provide(R::ItemProxy::HasConsumeItem, [] { return int64_t{4}; });
    EXPECT_TRUE(feed.Has(R::ItemProxy::HasConsumeItem));
    // The name is spelled out to pin the text behind the constant.
    EXPECT_EQ(feed.Value("ItemProxy.HasConsumeItem"), 4);

    feed.Provide(R::ShopProxy::CheckReminder(26), []() -> int64_t { throw std::runtime_error("no shop"); });
    ZelTest::LogCapture log;
    // The exception stays inside the feed: the caller gets false and the log gets the query's name
    // and the message.
    EXPECT_FALSE(feed.Test("ShopProxy.CheckReminder(26)"));
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "red dot query ShopProxy.CheckReminder(26) failed: no shop"));

    feed.Provide(R::ItemProxy::HasConsumeItem, nullptr);  // an empty query withdraws
    EXPECT_FALSE(feed.Has(R::ItemProxy::HasConsumeItem));
}

TEST_F(ReminderFeedTest, TellsItsWatchersWhichAnswerChanged) {
    std::vector<std::string> heard;
    feed.changed.Add(this, [&heard](const std::string& name) { heard.push_back(name); });
    feed.Changed(R::SevendaysAwardProxy::GetTipsDays(3));
    // The handler writes to a local vector, so it is removed by its owner key before the test
    // ends. The second change must then go unheard.
    feed.changed.RemoveAll(this);
    feed.Changed(R::MailProxy::unReadMailNum);
    EXPECT_EQ(heard, (std::vector<std::string>{"SevendaysAwardProxy.GetTipsDays(3)"}));
}

}  // namespace
