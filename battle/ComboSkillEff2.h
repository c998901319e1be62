#pragma once

#include "engine/Component.h"

namespace Zel::Battle::View {

// The 3-D combination stage: where the senders' display bodies stand and the combination's effect goes, for
// one combination or two. Its animation's end event is raised by the dispatcher among its children.
class ComboSkillEff2 final : public Engine::Component {
    ZEL_COMPONENT(ComboSkillEff2)

public:
    static constexpr const char* PATH = "ui/battle/comboskilleff2";

    Engine::Ref<Engine::SceneObject> heroModelParent1_1, heroModelParent2_1, heroModelParent2_2;
    Engine::Ref<Engine::SceneObject> configEffParent1_1, configEffParent2_1, configEffParent2_2;
    Engine::Ref<Engine::SceneObject> comboOneEff, comboTwoEff;

    void ComboNum(int32_t value);

protected:
    void Awake() override;
};

}  // namespace Zel::Battle::View
