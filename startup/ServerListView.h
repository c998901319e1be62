#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"

namespace Zel::Login {

// The server list: one entry per game server of the login server's list, named "server_<id>", under
// "core/grid", copied from "core/template"; pressing one chooses it for the login view and closes the list.
class ServerListView final : public Engine::Component {
    ZEL_COMPONENT(ServerListView)

public:
    static constexpr const char* PrefabPath = "ui/login/server_list_view";

    // Rebuilds the entries from the login-server controller's list.
    void Refresh();
    // Picks the server by id; unknown ids are ignored.
    void ClickServer(uint16_t serverId);
    const std::vector<uint16_t>& Entries() const { return m_entries; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<uint16_t> m_entries;
};

}  // namespace Zel::Login
