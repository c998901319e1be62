#include <gtest/gtest.h>

#include "framework/net/CommandName.h"

namespace {

namespace P = Zel::Protocol;
using Zel::Net::CommandName;

// The hub names are the ids the server puts on the wire, so a handler registered by name hears its frames.
TEST(CommandNameTest, ANamedCommandIsPublishedUnderItsWireId) {
    struct Case {
        P::PacketDef cmd;
        uint32_t wireId;
        const char* name;
    } const cases[] = {
        {P::LOBBY2CLIENT_HEART_NTF, 210006, "210006"},
        {P::LOBBY2CLIENT_AUTH_QUEUE_RET, 100026, "100026"},
        {P::LOBBY2CLIENT_CHALLENGE_INSTANCE_RET, 200500, "200500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandName(c.cmd), c.name);
        EXPECT_EQ(CommandName(c.cmd), CommandName(c.wireId));
    }
}

}  // namespace
