#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine

namespace Zel::Hero::Model {
class HeroInfo;
}

namespace Zel::Hero::View {

// The pop-up after a strengthen step: the name one step lower and now, the power and four attributes before
// and after, and the break skill the step unlocked.
class StrengthenSuccessView final : public Engine::Component {
    ZEL_COMPONENT(StrengthenSuccessView)

public:
    static constexpr const char* PrefabPath = "ui/hero/strengthen_success_view";
    static constexpr uint32_t WordTitle = 10100576;
    static constexpr uint32_t WordHint = 10100605;
    static constexpr uint32_t WordPower = 10100020;
    static constexpr uint32_t WordAttribute = 10100545;
    static constexpr uint32_t WordUnlockTitle = 10100514;
    static constexpr uint32_t WordUnlockSkill = 10100555;

    // Opens the pop-up for a hero (with the copy from before the step), plays the success sound and fills it.
    static StrengthenSuccessView* Show(std::shared_ptr<const Model::HeroInfo> old,
                                       std::shared_ptr<Model::HeroInfo> hero);

    // The two strengthen levels are not shown; the names and values come from the two heroes.
    void SetInfo(uint32_t prevLevel, uint32_t currLevel, std::shared_ptr<Model::HeroInfo> hero,
                 std::shared_ptr<const Model::HeroInfo> old);
    void CloseHandler();
    void RealClose();

    Engine::Ref<Engine::SceneObject> core, titleLabelT;
    Engine::Ref<Engine::UILabel> prevName, currName, prevFightingValue, currFightingValue;
    Engine::Ref<Engine::UILabel> prevPhyAttack, prevHp, prevPhyDef, prevMagicDef;
    Engine::Ref<Engine::UILabel> currPhyAttack, currHp, currPhyDef, currMagicDef;
    Engine::Ref<Engine::UILabel> unlockSkillTitle, unlockSkill, hint;
    bool isClose = false;

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    std::shared_ptr<Model::HeroInfo> m_hero;
};

}  // namespace Zel::Hero::View
