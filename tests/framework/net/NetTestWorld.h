#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "framework/hub/Facade.h"
#include "framework/hub/INotification.h"
#include "framework/net/ProtocolConf.h"
#include "framework/net/ProtocolProxy.h"
#include "startup/Startup.h"
#include "tests/support/LogCapture.h"
#include "ui/UIMgr.h"

namespace ZelNetTest {

using LogCapture = ZelTest::LogCapture;

// Records the notifications it is registered for.
struct Recorder {
    struct Seen {
        std::string name;
        Observers::NotificationBody body;
        std::optional<std::string> type;
    };
    std::vector<Seen> seen;
    std::function<void(Observers::INotification*)> also;

    bool On(Observers::INotification* n) {
        seen.push_back({n->Name(), n->Body(), n->Type()});
        if (also)
            also(n);
        return true;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& s : seen) out.push_back(s.name);
        return out;
    }
};

// A client with a manual clock and the persistent singletons of the start scene that the network needs.
struct NetWorld {
    Engine::Runtime runtime;
    Engine::SceneObject* root = nullptr;
    Observers::Facade* hub = nullptr;
    Zel::Net::ProtocolConf* conf = nullptr;
    Zel::UI::UIMgr* ui = nullptr;
    Zel::Login::Startup* startup = nullptr;
    Zel::Net::ProtocolProxy* proxy = nullptr;

    NetWorld() {
        root = Engine::SceneObject::Create("Main");
        Engine::SceneObject::DontDestroyOnLoad(root);
        hub = root->AddComponent<Observers::Facade>();
        conf = root->AddComponent<Zel::Net::ProtocolConf>();
        ui = root->AddComponent<Zel::UI::UIMgr>();
        startup = root->AddComponent<Zel::Login::Startup>();
        proxy = root->AddComponent<Zel::Net::ProtocolProxy>();
        runtime.Step(0.0);  // starts the components: the registry fills here
    }

    Observers::IFacade& Hub() { return *Observers::Facade::Instance(); }

    void Step(double seconds = 1.0 / 30, int frames = 1) { runtime.Step(seconds, frames); }

    // Steps frames of `seconds` until `done` holds, giving the network threads real time between frames;
    // false when it doesn't hold within `realTimeout`.
    bool StepUntil(const std::function<bool()>& done, double seconds = 0.0,
                   std::chrono::milliseconds realTimeout = std::chrono::seconds(5)) {
        auto until = std::chrono::steady_clock::now() + realTimeout;
        while (std::chrono::steady_clock::now() < until) {
            runtime.Step(seconds);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
};

// Waits in real time (no frames) for a condition set by another thread.
inline bool WaitFor(const std::function<bool()>& done,
                    std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (done())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

}  // namespace ZelNetTest
