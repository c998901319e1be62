#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/features/DevFeature.h"
#include "protocol/Codec.h"

namespace ZelTest {

// What a dev-server feature answered, frame by frame: (command id, body) in the order written. A feature's
// tests ask it directly, without a socket, and read the replies back decoded.
struct FeatureReplies {
    std::vector<std::pair<uint32_t, std::string>> frames;

    // A feature writes whole frames: length, command id, body.
    Zel::DevServer::DevFeature::Reply Sink() {
        return [this](std::string bytes) {
            ASSERT_GE(bytes.size(), 8u);
            uint32_t cmd = 0;
            std::memcpy(&cmd, bytes.data() + 4, 4);
            frames.emplace_back(cmd, bytes.substr(8));
        };
    }
    // The newest reply of that command, decoded; nothing when there is none or it does not decode.
    template <class T>
    std::optional<T> Last(uint32_t cmd) const {
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (it->first == cmd) {
                T msg;
                if (Zel::Protocol::Decode(&msg, it->second.data(), it->second.size()))
                    return msg;
            }
        return std::nullopt;
    }
    // The newest reply of that command, decoded; a test failure (and an empty message) when there is none or
    // it does not decode.
    template <class T>
    T Expect(uint32_t cmd) const {
        T msg;
        for (auto it = frames.rbegin(); it != frames.rend(); ++it)
            if (it->first == cmd) {
                EXPECT_TRUE(Zel::Protocol::Decode(&msg, it->second.data(), it->second.size())) << cmd;
                return msg;
            }
        ADD_FAILURE() << "no reply " << cmd;
        return msg;
    }
    // Every reply of that command that decodes, oldest first.
    template <class T>
    std::vector<T> All(uint32_t cmd) const {
        std::vector<T> out;
        for (const auto& [id, body] : frames)
            if (id == cmd) {
                T msg;
                if (Zel::Protocol::Decode(&msg, body.data(), body.size()))
                    out.push_back(std::move(msg));
            }
        return out;
    }
    size_t Count(uint32_t cmd) const {
        size_t n = 0;
        for (const auto& f : frames) n += f.first == cmd;
        return n;
    }
    // Sends one request to the feature as the server loop would; true when the feature took it.
    template <class F, class T>
    bool AskFeature(F& feature, Zel::DevServer::DevAccount& account, uint32_t cmd, const T& req) {
        std::string body;
        Zel::Protocol::Encode(req, &body);
        return feature.OnRequest(account, {cmd, body}, Sink());
    }
};

}  // namespace ZelTest
