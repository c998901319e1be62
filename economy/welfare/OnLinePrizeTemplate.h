#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class SceneObject;
}  // namespace Engine
namespace Zel::Game {
class OnlineRewardInfo;
}

namespace Zel::Welfare::View {

class PrizeResView;

// One online-prize cell: the minutes it needs, its prizes, and its state (claimable with the get button,
// claimed, or the time still to go).
class OnLinePrizeTemplate final : public Engine::Component {
    ZEL_COMPONENT(OnLinePrizeTemplate)

public:
    static constexpr uint32_t WordGet = 10910003;
    static constexpr uint32_t WordGot = 10910004;
    static constexpr uint32_t WordMinutes = 10910007;

    void Init();
    void SetInfo(std::shared_ptr<Game::OnlineRewardInfo> info);
    void Info(std::shared_ptr<Game::OnlineRewardInfo> info) {
        m_info = std::move(info);
        UpdateGetState();
    }
    const std::shared_ptr<Game::OnlineRewardInfo>& Info() const { return m_info; }
    void UpdateGetState();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UILabel> m_buttonLabel;
    Engine::Ref<Engine::SceneObject> m_getButton;
    Engine::Ref<Engine::UILabel> m_stateLabel;
    Engine::Ref<Engine::UILabel> m_timeLabel;
    Engine::Ref<Engine::SceneObject> m_grid;
    std::vector<Engine::Ref<PrizeResView>> m_slots;
    std::shared_ptr<Game::OnlineRewardInfo> m_info;
};

}  // namespace Zel::Welfare::View
