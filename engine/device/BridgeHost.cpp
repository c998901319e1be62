#include "engine/device/BridgeHost.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/RuntimeTiming.h"

namespace Engine {

namespace {
std::string Excerpt(const std::string& text) {
    constexpr size_t Limit = 120;
    return text.size() <= Limit ? text : text.substr(0, Limit) + "...";
}
}  // namespace

void BridgeHost::Inbox::Post(std::string message) {
    std::lock_guard lock(m_mutex);
    m_messages.push_back(std::move(message));
}

std::deque<std::string> BridgeHost::Inbox::Take() {
    std::lock_guard lock(m_mutex);
    std::deque<std::string> out;
    out.swap(m_messages);
    return out;
}

BridgeHost::BridgeHost(Runtime& runtime) : m_runtime(runtime) {
    m_hook = m_runtime.AddHook(Runtime::Phase::Input, [this] { Deliver(); });
}

BridgeHost::~BridgeHost() {
    m_runtime.RemoveHook(m_hook);
}

BridgeHost& BridgeHost::Get() {
    return Runtime::Current().Service<BridgeHost>();
}

void BridgeHost::CallPlatform(std::string function, std::vector<std::string> args) {
    m_calls.push_back({std::move(function), std::move(args), m_runtime.timing().frameCount});
    // A copy: a listener may clear the record, or call the platform again.
    const Call call = m_calls.back();
    try {
        onCall.Invoke(call);
    } catch (const std::exception& e) {
        Log::Error("bridge call listener failed: " + std::string(e.what()));
    }
}

void BridgeHost::Deliver() {
    // Taken once: a message posted while these are handled waits for the next frame.
    std::deque<std::string> batch = m_inbox->Take();
    for (const std::string& message : batch) {
        if (!nlohmann::json::accept(message)) {
            Log::Warning("bridge message dropped, not well-formed JSON: " + Excerpt(message));
            continue;
        }
        try {
            onMessage.Invoke(message);
        } catch (const std::exception& e) {
            Log::Error("bridge message handler failed: " + std::string(e.what()));
        }
    }
}

}  // namespace Engine
