#pragma once

#include <memory>

#include "battle/CutInAvatars.h"
#include "engine/Component.h"

namespace Engine {
class UIGrid;
class UISprite;
}  // namespace Engine
namespace Zel::Battle::Controller {
class ComboSkillInfo;
}

namespace Zel::Battle::View {

// The one-combination band: its title and its heroes' avatars one after another every 0.2 s.
class ComboSkillEff1_1 final : public Engine::Component {
    ZEL_COMPONENT(ComboSkillEff1_1)

public:
    Engine::Ref<Engine::SceneObject> skillNameT, avatarAniTemplate;
    Engine::Ref<Engine::UIGrid> avatarParent;
    Engine::Ref<Engine::UISprite> blackBg;
    std::shared_ptr<Controller::ComboSkillInfo> _csi;
    int32_t _heroTotalNum = 0;
    int32_t _currentHeroIndex = 0;
    float _currentTime = 0;

    void PlayComboSkill(std::shared_ptr<Controller::ComboSkillInfo> comboSkillInfo);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Zel::Battle::View
