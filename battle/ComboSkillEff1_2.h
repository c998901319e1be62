#pragma once

#include <memory>

#include "engine/Component.h"

namespace Engine {
class UIGrid;
class UISprite;
}  // namespace Engine
namespace Zel::Battle::Controller {
class ComboSkillInfo;
}

namespace Zel::Battle::View {

// The two-combination cut-in: a top band sliding in from the left, a bottom band from the right, every
// avatar shown at once.
class ComboSkillEff1_2 final : public Engine::Component {
    ZEL_COMPONENT(ComboSkillEff1_2)

public:
    Engine::Ref<Engine::SceneObject> topGo, topSkillNameT, topAvatarAniTemplate;
    Engine::Ref<Engine::UIGrid> topAvatarParent;
    Engine::Ref<Engine::SceneObject> bottomGo, bottomSkillNameT, bottomAvatarAniTemplate;
    Engine::Ref<Engine::UIGrid> bottomAvatarParent;
    Engine::Ref<Engine::UISprite> topBlackBg, bottomBlackBg;

    void PlayComboSkill(const std::shared_ptr<Controller::ComboSkillInfo>& first,
                        const std::shared_ptr<Controller::ComboSkillInfo>& second);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool _slid = false;
};

}  // namespace Zel::Battle::View
