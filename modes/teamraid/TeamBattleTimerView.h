#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Task.h"

namespace Engine {
class UILabel;
}

namespace Zel::TeamBattle::View {

// The countdown before a raid battle ("ui/team_battle/team_battle_timer_view"): the seconds left every half
// second; at the end each member's client asks the server to start.
class TeamBattleTimerView final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleTimerView)
public:
    static constexpr const char* PrefabPath = "ui/team_battle/team_battle_timer_view";
    static constexpr uint32_t WordLeft = 14500209;
    static constexpr double StepSeconds = 0.5;

    void TimerStart();
    void TimerStop();
    bool StartSent() const { return m_startSent; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Task ShowRecoverTime();

    Engine::Ref<Engine::UILabel> m_lbTimer;
    bool m_subscribed = false;
    bool m_startSent = false;
};

// A reward cell of the raid screens; it has no behaviour of its own.
class TeamRewardTempletView final : public Engine::Component {
    ZEL_COMPONENT(TeamRewardTempletView)
};

}  // namespace Zel::TeamBattle::View
