#pragma once

// The receive side of one connection over any bytes: the stream splitter and the decoding of every frame in
// the framing of one mode, the bytes handed over in reads of varying size as the socket would. Every outcome
// is a decoded frame or a DecodeError; anything else is a fault.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/net/DecodeError.h"
#include "framework/net/NetContext.h"
#include "framework/net/ProtocolConf.h"
#include "framework/net/RecvStream.h"
#include "fuzz/FuzzSupport.h"

namespace ZelFuzz {

inline int FuzzFrames(const uint8_t* data, size_t size, bool login) {
    QuietLog();
    static Engine::Runtime runtime;
    static std::shared_ptr<const Zel::Net::ProtocolTables> tables = [] {
        Engine::SceneObject* root = Engine::SceneObject::Create("Main");
        auto* conf = root->AddComponent<Zel::Net::ProtocolConf>();
        runtime.Step(0.0);
        return conf->Tables();
    }();
    Zel::Net::NetContext net;
    net.SetLoginMode(login);
    Control control(data, size);
    const size_t chunk = 1 + control.Byte();  // bytes per read
    Zel::Net::RecvStream stream;
    size_t frames = 0;
    try {
        for (size_t at = 0; at < size; at += chunk) {
            const size_t n = size - at < chunk ? size - at : chunk;
            stream.Parse(data + at, n, net, tables.get(), [&frames](Zel::Net::ProtocolItem&&) { ++frames; });
        }
    } catch (const Zel::Net::DecodeError&) {
    }
    return 0;
}

}  // namespace ZelFuzz
