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

class StarView;

// The pop-up after a star rise: the hero's name, star row, power and four attributes before and after.
class StarSuccessView final : public Engine::Component {
    ZEL_COMPONENT(StarSuccessView)

public:
    static constexpr const char* PrefabPath = "ui/hero/star_success_view";
    static constexpr uint32_t WordHint = 10100605;
    static constexpr uint32_t WordTitle = 10100577;
    static constexpr uint32_t WordPower = 10100020;
    static constexpr uint32_t WordAttribute = 10100545;

    // The hero after the change, the star counts the two rows show (before, after) and a copy of the hero
    // from before the change (none: the hero is shown on both sides).
    void SetInfo(std::shared_ptr<Model::HeroInfo> hero, uint32_t prevStar, uint32_t currStar,
                 std::shared_ptr<const Model::HeroInfo> old);
    void CloseHandler();
    void RealClose();

    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UILabel> prevName, currName;
    Engine::Ref<StarView> currStar, prevStar;
    Engine::Ref<Engine::UILabel> currForceGrow, currCommandGrow, currIntelligenceGrow, currForce, currCommand;
    Engine::Ref<Engine::UILabel> prevForceGrow, prevCommandGrow, prevIntelligenceGrow, prevForce, prevCommand;
    bool isClose = false;
    Engine::Ref<Engine::SceneObject> titleLabelT;
    Engine::Ref<Engine::UILabel> hint;

protected:
    void Awake() override;

private:
    void Bind();

    bool m_bound = false;
};

}  // namespace Zel::Hero::View
