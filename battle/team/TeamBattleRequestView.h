#pragma once

#include <cstdint>

#include "battle/team/TeamBattleProxy.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}

namespace Zel::TeamBattle::View {

// One player asking to join the raid room, shown to the leader on the raid screen, which owns the agree and
// refuse buttons: the row's buttons hand it the applicant.
class TeamBattleRequestView final : public Engine::Component {
    ZEL_COMPONENT(TeamBattleRequestView)
public:
    static constexpr uint32_t WordRequest = 14500305;

    void SetRequestData(const Model::TeamBattlePlayerInfo& player);
    uint64_t CharId() const { return charId; }
    void ClickAgree();
    void ClickRefuse();

protected:
    void Awake() override;

private:
    uint64_t charId = 0;
    Engine::Ref<Engine::UILabel> m_lbContent;
};

}  // namespace Zel::TeamBattle::View
