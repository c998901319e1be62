/*
 * Checks both directions of the bridge between the game and its host platform. Incoming text is
 * queued by Inject, or by Inbox::Post from another thread, and reaches the onMessage handlers
 * during a later runtime Step, after malformed text has been dropped with a log line. Outgoing
 * CallPlatform calls are recorded with their frame and then raised through onCall at once. The
 * tests build a Runtime first, attach handlers to its host, and count frames by the number of Step
 * calls.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/device/BridgeHost.h"
#include "tests/engine/device/DeviceTestSupport.h"

namespace Engine {
namespace {

using DeviceTest::LogCapture;

// The thread is kept as well as the frame, so a test can prove that handlers run on the stepping
// thread whichever thread posted the message.
struct Received {
    int64_t frame;
    std::string message;
    std::thread::id thread;
};

// Records every delivered message with the frame it arrived in.
struct Listener {
    // The handler captures this, so a listener must stay at its address and remain alive through
    // the last Step that delivers messages.
    explicit Listener(BridgeHost& host) {
        host.onMessage.Add(this, [this](const std::string& m) {
            received.push_back({Time::frameCount(), m, std::this_thread::get_id()});
        });
    }
    std::vector<Received> received;
};

// Posts a message from inside its first Update.
class PostingComponent : public Component {
    ZEL_COMPONENT(PostingComponent)
public:
    // Stays -1 until the message has been posted, which also serves as the flag that stops a
    // second post.
    int64_t postedInFrame = -1;

protected:
    void Update() override {
        if (postedInFrame >= 0)
            return;
        // Noted before the post so that the test can compare the frame of posting with the frame
        // of arrival.
        postedInFrame = Time::frameCount();
        BridgeHost::Get().Inject(R"({"event":"video_did_load"})");
    }
};

TEST(BridgeHostTest, MessagesArriveInOrderInTheNextFrame) {
    Runtime runtime;
    Listener listener(BridgeHost::Get());
    BridgeHost::Get().Inject(R"({"n":1})");
    BridgeHost::Get().Inject(R"({"n":2})");
    EXPECT_TRUE(listener.received.empty());  // never delivered outside a frame
    runtime.Step(0.016);
    ASSERT_EQ(listener.received.size(), 2u);
    EXPECT_EQ(listener.received[0].message, R"({"n":1})");
    EXPECT_EQ(listener.received[1].message, R"({"n":2})");
    // Frames count from 1: the first Step after the runtime is made is frame 1.
    EXPECT_EQ(listener.received[0].frame, 1);

    // Posted during a frame: not that frame, the next one.
    auto* poster = SceneObject::Create("poster")->AddComponent<PostingComponent>();
    // The component updates in frame 2 and posts there, so the count stays at two until the step
    // for frame 3.
    runtime.Step(0.016);
    ASSERT_EQ(poster->postedInFrame, 2);
    EXPECT_EQ(listener.received.size(), 2u);
    runtime.Step(0.016);
    ASSERT_EQ(listener.received.size(), 3u);
    EXPECT_EQ(listener.received[2].frame, 3);

    // Posted by a handler while messages are delivered: the next frame too.
    BridgeHost::Get().onMessage.Add(&runtime, [](const std::string& m) {
        // Answers just the one text. Replying to every message would make each reply cause another
        // in the following frame.
        if (m == R"({"reply":false})")
            BridgeHost::Get().Inject(R"({"reply":true})");
    });
    // The first of the two steps delivers this text as entry 3 and queues the reply; the second
    // delivers the reply as entry 4, exactly one frame later.
    BridgeHost::Get().Inject(R"({"reply":false})");
    runtime.Step(0.016);
    ASSERT_EQ(listener.received.size(), 4u);
    runtime.Step(0.016);
    ASSERT_EQ(listener.received.size(), 5u);
    EXPECT_EQ(listener.received[4].message, R"({"reply":true})");
    EXPECT_EQ(listener.received[4].frame, listener.received[3].frame + 1);
}

TEST(BridgeHostTest, MessagesFromAnotherThreadAreDeliveredOnTheMainThreadInOrder) {
    Runtime runtime;
    Listener listener(BridgeHost::Get());
    // The thread gets its own shared pointer to the inbox, so it can post without touching the
    // host or the runtime, and the inbox lives as long as the thread's copy does.
    std::shared_ptr<BridgeHost::Inbox> inbox = BridgeHost::Get().inbox();
    constexpr int Count = 2000;
    std::thread poster([inbox] {
        for (int i = 0; i < Count; ++i) inbox->Post("{\"n\":" + std::to_string(i) + "}");
    });
    // Steps while the other thread is still posting, so posts and deliveries overlap. The cap of
    // 10000 frames keeps a lost message from hanging the test.
    for (int frame = 0; frame < 10000 && listener.received.size() < static_cast<size_t>(Count); ++frame) {
        runtime.Step(0.016);
        if (frame % 16 == 0)
            std::this_thread::yield();
    }
    // Joining first guarantees that all posts have happened, so the one extra step picks up
    // whatever arrived after the loop's last delivery.
    poster.join();
    runtime.Step(0.016);
    ASSERT_EQ(listener.received.size(), static_cast<size_t>(Count));
    for (int i = 0; i < Count; ++i) {
        EXPECT_EQ(listener.received[static_cast<size_t>(i)].message, "{\"n\":" + std::to_string(i) + "}");
        EXPECT_EQ(listener.received[static_cast<size_t>(i)].thread, std::this_thread::get_id());
    }
}

TEST(BridgeHostTest, MalformedMessagesAreLoggedAndDropped) {
    // The flag says whether the text is complete, valid JSON. A lone array or string is accepted
    // as well as an object, while trailing characters, as in the doubled closing brace, make the
    // whole text malformed.
    const std::vector<std::pair<std::string, bool>> messages = {
        {R"({"event":"videoAD_succ"})", true},
        {"", false},
        {"{", false},
        {R"({"a":})", false},
        {"not json", false},
        {R"({"a":1}})", false},
        {"[1,2", false},
        {"{'single':1}", false},
        {"\"\xff\xfe\"", false},  // not UTF-8
        {"{}", true},
        {"[1, \"two\", null]", true},
        {"\"text\"", true},
        {R"({"nested":{"list":[{"k":"中文"}]}})", true},
    };
    Runtime runtime;
    LogCapture log;
    Listener listener(BridgeHost::Get());
    for (const auto& [text, good] : messages) BridgeHost::Get().Inject(text);
    runtime.Step(0.016);
    // Both expectations are derived from the table: five good texts must arrive unchanged and in
    // order, and eight malformed ones must produce one log line each.
    std::vector<std::string> expected;
    size_t malformed = 0;
    for (const auto& [text, good] : messages) {
        if (good)
            expected.push_back(text);
        else
            ++malformed;
    }
    std::vector<std::string> got;
    for (const Received& r : listener.received) got.push_back(r.message);
    EXPECT_EQ(got, expected);
    size_t dropped = 0;
    for (const std::string& line : log.Lines())
        if (line.find("bridge message dropped") != std::string::npos)
            ++dropped;
    EXPECT_EQ(dropped, malformed);
}

TEST(BridgeHostTest, AFailingHandlerLosesNoLaterMessage) {
    Runtime runtime;
    LogCapture log;
    // Registered before the listener, so when it throws on "1" the listener does not hear that
    // message. The bare digits are valid JSON numbers and pass the check for malformed text.
    BridgeHost::Get().onMessage.Add(&runtime, [](const std::string& m) {
        if (m == "1")
            throw std::runtime_error("handler broke");
    });
    Listener listener(BridgeHost::Get());
    for (const char* m : {"0", "1", "2"}) BridgeHost::Get().Inject(m);
    runtime.Step(0.016);
    // The failure costs the rest of the handling of "1" alone; "2", queued behind it, is still
    // delivered in the same frame.
    ASSERT_EQ(listener.received.size(), 2u);
    EXPECT_EQ(listener.received[0].message, "0");
    EXPECT_EQ(listener.received[1].message, "2");
    EXPECT_TRUE(log.Contains("handler broke"));
}

TEST(BridgeHostTest, OutgoingCallsAreRecordedInOrder) {
    Runtime runtime;
    BridgeHost& host = BridgeHost::Get();
    // Made before the first Step, so it is recorded with frame 0; the call after the step carries
    // frame 1.
    host.CallPlatform("show_videoAD");
    runtime.Step(0.016);
    host.CallPlatform("platformCall",
                      {"Default", "ReportQuilloPlayEvent", " EventId=EVENT_NAME_USE_ITEM|ItemId=5"});
    ASSERT_EQ(host.calls().size(), 2u);
    EXPECT_EQ(host.calls()[0].function, "show_videoAD");
    EXPECT_TRUE(host.calls()[0].args.empty());
    EXPECT_EQ(host.calls()[0].frame, 0);
    EXPECT_EQ(host.calls()[1].function, "platformCall");
    // Arguments are kept verbatim, including the leading space of the last one.
    EXPECT_EQ(host.calls()[1].args, (std::vector<std::string>{"Default", "ReportQuilloPlayEvent",
                                                              " EventId=EVENT_NAME_USE_ITEM|ItemId=5"}));
    EXPECT_EQ(host.calls()[1].frame, 1);
    host.ClearCalls();
    EXPECT_TRUE(host.calls().empty());
}

// A listener hears each call as it is made, already recorded; one that fails loses no call for the caller.
TEST(BridgeHostTest, EachOutgoingCallIsRaisedAfterItWasRecorded) {
    Runtime runtime;
    LogCapture log;
    BridgeHost& host = BridgeHost::Get();
    std::vector<std::string> heard;
    std::vector<size_t> recordedAtThatTime;
    host.onCall.Add(&heard, [&](const BridgeHost::Call& call) {
        heard.push_back(call.function + ":" + (call.args.empty() ? "" : call.args.back()));
        // The size includes the call being reported, which is why the values come out as 1, 2 and
        // 3 and not 0, 1 and 2.
        recordedAtThatTime.push_back(host.calls().size());
        if (call.function == "broken")
            throw std::runtime_error("listener broke");
    });
    host.CallPlatform("show_videoAD");
    // The listener's exception ends up in the log instead of reaching the caller, and the call
    // after it is recorded and heard as usual.
    EXPECT_NO_THROW(host.CallPlatform("broken", {"x"}));
    host.CallPlatform("platformCall", {"Default", "Pay", "{}"});
    EXPECT_EQ(heard, (std::vector<std::string>{"show_videoAD:", "broken:x", "platformCall:{}"}));
    EXPECT_EQ(recordedAtThatTime, (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(host.calls().size(), 3u);
    EXPECT_TRUE(log.Contains("listener broke"));
    // Handlers are removed by the key they were added under, here the address of heard; the fourth
    // call then leaves heard at three entries.
    host.onCall.Remove(&heard);
    host.CallPlatform("show_videoAD");
    EXPECT_EQ(heard.size(), 3u);
}

TEST(BridgeHostTest, ServiceHooksTheRuntimeThatOwnsIt) {
    Runtime owner;
    Runtime current;  // now the thread's runtime
    // Fetched through owner because current was created later and is the thread's runtime by now.
    BridgeHost& host = owner.Service<BridgeHost>();
    int delivered = 0;
    host.onMessage.Add(&delivered, [&](const std::string&) { ++delivered; });
    host.Inject("{}");
    current.Step(0.016);
    EXPECT_EQ(delivered, 0);  // another client's frame does not deliver it
    owner.Step(0.016);
    EXPECT_EQ(delivered, 1);
}

}  // namespace
}  // namespace Engine
