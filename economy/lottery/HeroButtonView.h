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
class HeroData;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Lottery::View {

// A hero icon of the recruit preview: in colour when owned, with the soul count and, for an owned hero, the
// hero-token count.
class HeroButtonView final : public Engine::Component {
    ZEL_COMPONENT(HeroButtonView)

public:
    static constexpr uint32_t WordSoul = 139000503;
    static constexpr uint32_t WordOrders = 139000504;
    static constexpr int32_t IconSize = 120;

    void SetInfo(std::shared_ptr<const Hero::Model::HeroData> hero, bool isAlreadyHave,
                 bool isShowHeroOrders);
    void SetHeroSoulCount(uint32_t heroSoulID);
    const std::shared_ptr<const Hero::Model::HeroData>& HeroData() const { return _heroData; }
    bool Owned() const { return m_owned; }
    void Click();

    Engine::Ref<Engine::UILabel> m_lbHeroSoulCount, m_lbHeroOrdersCount;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> resView;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
    bool m_owned = false;
    std::shared_ptr<const Hero::Model::HeroData> _heroData;
};

}  // namespace Zel::Lottery::View
