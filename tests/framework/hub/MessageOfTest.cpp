// A handler's message from a notification: missing or of another type gives null; a server refusal goes to
// the caller's word and gives null too, so nothing is applied.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/hub/MessageOf.h"
#include "framework/hub/Notification.h"

namespace {

struct Reply {
    uint32_t code = 0;
    int value = 0;
    uint32_t ret() const { return code; }
};
struct Other {};

TEST(AcceptedMessageOf, GivesTheMessageOnlyWhenTheServerAcceptedIt) {
    struct Case {
        const char* name;
        Observers::NotificationBody body;
        bool given;
        std::vector<uint32_t> refusals;
    };
    const Case cases[] = {
        {"accepted", std::make_shared<Reply>(Reply{0, 7}), true, {}},
        {"refused", std::make_shared<Reply>(Reply{10151019, 7}), false, {10151019}},
        {"no body", nullptr, false, {}},
        {"another message", std::make_shared<Other>(), false, {}},
    };
    for (const Case& c : cases) {
        Observers::Notification n("reply", c.body);
        std::vector<uint32_t> refusals;
        auto msg = Observers::AcceptedMessageOf<Reply>(&n, [&](uint32_t ret) { refusals.push_back(ret); });
        EXPECT_EQ(msg != nullptr, c.given) << c.name;
        if (msg) {
            EXPECT_EQ(msg->value, 7) << c.name;
        }
        EXPECT_EQ(refusals, c.refusals) << c.name;
    }
}

}  // namespace
