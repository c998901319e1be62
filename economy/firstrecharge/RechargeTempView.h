#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class UILabel;
class SceneObject;
}  // namespace Engine

namespace Zel::FirstRecharge::View {

// One reward row of a first-recharge offer: the payment amount and what that payment step brings.
class RechargeTempView final : public Engine::Component {
    ZEL_COMPONENT(RechargeTempView)

public:
    static constexpr uint32_t WordAmount = 137000112;
    static constexpr uint32_t WordTitle = 137000113;

    void SetData(uint32_t amount, const std::vector<Game::GameResData>& rewards);

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::UILabel> m_amount;
    Engine::Ref<Engine::UILabel> m_title;
    Engine::Ref<Engine::SceneObject> m_grid;
};

}  // namespace Zel::FirstRecharge::View
