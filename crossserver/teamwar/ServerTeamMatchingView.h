#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}

namespace Zel::ServerTeamWar::View {

// The countdown while the server looks for an opponent ("ui/server_team_war/server_team_matching_view");
// closed by the controller when the fight result or the cancel notice arrives.
class ServerTeamMatchingView final : public Engine::Component {
    ZEL_COMPONENT(ServerTeamMatchingView)

public:
    static constexpr const char* PrefabPath = "ui/server_team_war/server_team_matching_view";
    static constexpr uint32_t WordMatching = 14832001, WordSeconds = 14832002;

    void SetCD(uint32_t cd);
    uint32_t CD() const { return _cd; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Bind();
    bool m_bound = false;
    Engine::Ref<Engine::UILabel> lbCountDownWord, lbCountDown;
    uint32_t _cd = 0;
    double _timer = 0;
};

}  // namespace Zel::ServerTeamWar::View
