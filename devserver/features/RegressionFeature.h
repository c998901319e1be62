#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "devserver/features/DevFeature.h"

namespace Zel::DevServer {

// The returning-player event on the dev server: the event notice at login and the claim of a finished task's
// reward. Reads the key "regression":
//   "open": [vertical tab ids], "seconds": the event's length from the login,
//   "tasks": [{"id": n, "status": 0|1|2, "step": s, "gives": [[type, id, count], ...]}].
class RegressionFeature final : public DevFeature {
public:
    static constexpr uint32_t kNotFinished = 17880010;

    void Configure(const nlohmann::json& data) override;
    bool OnRequest(DevAccount& account, const FrameServer::Frame& frame, const Reply& reply) override;
    void AddToLoginBundle(const DevAccount& account, const Reply& reply) override;

private:
    struct Source {
        uint32_t type = 0, id = 0, count = 0;
    };
    struct Task {
        uint32_t id = 0, status = 0, step = 0;
        std::vector<Source> gives;
    };
    std::map<uint32_t, Task>& TasksOf(const DevAccount& account);

    bool m_enabled = false;
    std::vector<uint32_t> m_open;
    uint32_t m_seconds = 0;
    std::vector<Task> m_tasks;
    // The users whose login says they come back after a while ("returning"); without the list, everyone.
    std::vector<std::string> m_returning;
    bool m_everyoneReturns = true;
    std::map<uint32_t, std::map<uint32_t, Task>> m_states;
};

}  // namespace Zel::DevServer
