/*
 * Checks how outgoing requests are diverted to a test's sink while a seam object is alive.
 * Constructing a seam makes it the current one, and destroying it hands sending back to the latest
 * seam still alive, or to the real connection when none is left. The sinks write a tag and the
 * message type into a shared list, which shows who received each send.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "game/GameController.h"
#include "game/SendSeam.h"
#include "protocol/proto/login.pb.h"
#include "tests/support/LogCapture.h"

namespace {

using Zel::Game::GameController;
using Zel::Game::SendSeam;

// The list is captured by reference and must outlive the seam, while the tag is copied into the
// sink.
SendSeam::Sink Into(std::vector<std::string>& out, std::string tag) {
    return [&out, tag](const google::protobuf::Message& m) { out.push_back(tag + " " + m.GetTypeName()); };
}

TEST(SendSeamTest, TheLatestSeamSeesEverySendAndTheOneBeforeComesBack) {
    std::vector<std::string> seen;
    const Zel::Protocol::CLIENT2LOBBY_AuthQueueReq req;
    {
        SendSeam outer(Into(seen, "outer"));
        GameController::SendProtocol(req);
        {
            SendSeam inner(Into(seen, "inner"));
            GameController::SendProtocol(req);
        }
        GameController::SendProtocol(req);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"outer Zel.Protocol.CLIENT2LOBBY_AuthQueueReq",
                                              "inner Zel.Protocol.CLIENT2LOBBY_AuthQueueReq",
                                              "outer Zel.Protocol.CLIENT2LOBBY_AuthQueueReq"}));
    EXPECT_EQ(SendSeam::Current(), nullptr);
}

TEST(SendSeamTest, ASeamEndedOutOfOrderLeavesTheOthersInPlace) {
    std::vector<std::string> seen;
    std::optional<SendSeam> first(std::in_place, Into(seen, "first"));
    std::optional<SendSeam> second(std::in_place, Into(seen, "second"));
    // Ends the older seam while the newer one is current. The newer must keep receiving, and
    // ending it afterwards must not bring the dead one back, hence the null check.
    first.reset();
    GameController::SendProtocol(Zel::Protocol::CLIENT2LOBBY_AuthQueueReq());
    second.reset();
    EXPECT_EQ(SendSeam::Current(), nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"second Zel.Protocol.CLIENT2LOBBY_AuthQueueReq"}));
}

TEST(SendSeamTest, WithoutASeamOrAConnectionTheRequestIsRefusedAndLogged) {
    ZelTest::LogCapture log;
    // With nowhere to go, the request is dropped with an error naming its type, and the call still
    // returns normally.
    GameController::SendProtocol(Zel::Protocol::CLIENT2LOBBY_AuthQueueReq());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "SendProtocol Zel.Protocol.CLIENT2LOBBY_AuthQueueReq: no connection front"));
}

}  // namespace
