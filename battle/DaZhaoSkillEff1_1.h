#pragma once

#include <cstdint>

#include "battle/CutInAvatars.h"
#include "engine/Component.h"

namespace Engine {
class UIGrid;
class UISprite;
}  // namespace Engine
namespace Zel::Hero::Model {
class SkillData;
}

namespace Zel::Battle::View {

// The band of the ultimate cut-in: the skill's name and the hero's half-body picture after 0.2 s.
class DaZhaoSkillEff1_1 final : public Engine::Component {
    ZEL_COMPONENT(DaZhaoSkillEff1_1)

public:
    Engine::Ref<Engine::SceneObject> skillNameT, avatarAniTemplate;
    Engine::Ref<Engine::UIGrid> avatarParent;
    Engine::Ref<Engine::UISprite> blackBg;
    uint32_t _heroID = 0;
    int32_t _heroTotalNum = 0;
    int32_t _currentHeroIndex = 0;
    float _currentTime = 0;

    void PlayDaZhaoSkill(const Hero::Model::SkillData* skillInfo, uint32_t heroID);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Zel::Battle::View
