#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"

namespace Engine {

class Runtime;

// The Android bridge host (a runtime service). Outgoing calls to the platform layer are recorded in order.
// Incoming messages (JSON texts) may be posted from any thread; at the start of the next frame (the Input
// phase) the main thread checks each one and hands the well-formed ones, in order, to onMessage. A malformed
// message is logged and dropped.
class BridgeHost {
public:
    struct Call {
        std::string function;
        std::vector<std::string> args;
        int64_t frame;  // the frame it was made in
    };

    // The queue of incoming messages, shared with whoever posts them, so that a poster on another thread
    // never touches the host itself and may outlive it.
    class Inbox {
    public:
        void Post(std::string message);

    private:
        friend class BridgeHost;
        std::deque<std::string> Take();

        std::mutex m_mutex;
        std::deque<std::string> m_messages;
    };

    explicit BridgeHost(Runtime& runtime);
    ~BridgeHost();
    BridgeHost(const BridgeHost&) = delete;
    BridgeHost& operator=(const BridgeHost&) = delete;

    static BridgeHost& Get();

    // Every outgoing call goes through here: a function name and its texts, as the platform layer would get
    // them. The call is recorded, then raised on onCall.
    void CallPlatform(std::string function, std::vector<std::string> args = {});
    const std::vector<Call>& calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }

    // Posts an incoming message; safe from any thread.
    void Inject(std::string message) { m_inbox->Post(std::move(message)); }
    std::shared_ptr<Inbox> inbox() const { return m_inbox; }

    // Raised on the main thread for each well-formed incoming message, in the order they were posted.
    Event<const std::string&> onMessage;
    // Raised for each outgoing call as it is made, after it was recorded: where a stand-in for the platform
    // layer listens.
    Event<const Call&> onCall;

private:
    void Deliver();

    Runtime& m_runtime;
    int m_hook = 0;
    std::shared_ptr<Inbox> m_inbox = std::make_shared<Inbox>();
    std::vector<Call> m_calls;
};

}  // namespace Engine
