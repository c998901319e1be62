#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "heroscreens/view/ModelBehavior.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Hero::View {

// The figure of a hero or monster on a view: a tap plays the next clip of a short cycle with its voice.
class HeroPlayAniAndRotate final : public ModelBehavior {
    ZEL_COMPONENT(HeroPlayAniAndRotate)

public:
    HeroPlayAniAndRotate() { defaultSpeed = 30; }

    void ClickBehavior() override;
    // A tap with the touch over a UI widget or not.
    void Click(bool overUI);
    void PlayAnimat();

    std::function<void()> clickModelActionHandler;
    std::function<void(uint32_t)> clickModelAction;
    // The body on the same object, taken when the figure first runs.
    Engine::Ref<Battle::Soldier::SoldierInstance> si;

    int32_t AniIndex() const { return _aniIndex; }
    const std::vector<std::string>& AniSound() const { return _aniSound; }

protected:
    void Start() override;

private:
    Battle::Soldier::SoldierInstance* Body() const;

    std::vector<std::string> _aniTestArr{"combo_skill", "skill1", "win"};
    std::vector<std::string> _aniTestArrEnemy{"skill1", "attack1"};
    std::vector<std::string> _aniSound;
    int32_t _aniIndex = 0;
    bool _isHeroData = true;
};

}  // namespace Zel::Hero::View
