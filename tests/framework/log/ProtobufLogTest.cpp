#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/log/ProtobufLog.h"
#include "protocol/Codec.h"
#include "protocol/proto/login.pb.h"

namespace {

TEST(ProtobufLogTest, InvalidUtf8LinesReachTheLogAndAreRateLimited) {
    std::vector<std::string> lines;
    auto old =
        Engine::Log::SetSink([&](Engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    GameBase::InstallProtobufLog();
    // NearbyPlayer.name (field 2) holding invalid UTF-8: the bytes are kept, libprotobuf complains.
    Zel::Protocol::NearbyPlayer player;
    auto* msg = &player;
    const std::string body = {0x12, 0x02, static_cast<char>(0xC3), static_cast<char>(0x28)};
    for (int i = 0; i < 50; ++i) Zel::Protocol::Decode(msg, body.data(), body.size());
    google::protobuf::SetLogHandler(nullptr);
    Engine::Log::SetSink(old);
    size_t protobufLines = 0;
    for (auto& l : lines)
        if (l.rfind("protobuf", 0) == 0)
            ++protobufLines;
    EXPECT_GE(protobufLines, 1u);
    EXPECT_LE(protobufLines, 12u);  // at most a few per second, not one per message
}

}  // namespace
