#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/GameResData.h"

namespace Engine {
class UILabel;
}

// One material cost row of the compose view: the cost's icon and "owned/needed", red when short.
class ComposeCostResView final : public Engine::Component {
    ZEL_COMPONENT(ComposeCostResView)

public:
    Engine::Ref<Engine::SceneObject> m_costResRoot;
    Engine::Ref<Engine::UILabel> m_countLabel;

    void setCostViewInfo(const Zel::Game::GameResData& cost, uint32_t tab);

protected:
    void Awake() override;
};
