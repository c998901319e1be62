#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Hero::Model {
class FateData;
class HeroInfo;
}  // namespace Zel::Hero::Model
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Lottery::View {

// One fate row of a fate list: its name, partners, bonus (highlighted when active) and the partners' icons,
// in colour when owned.
class ChemistryDetailNewView final : public Engine::Component {
    ZEL_COMPONENT(ChemistryDetailNewView)

public:
    static constexpr uint32_t WordPartners = 10100559;
    static constexpr uint32_t WordActiveBonus = 10100563;

    void SetData(std::shared_ptr<const Hero::Model::FateData> fate, const Hero::Model::HeroInfo* hero,
                 bool isActivate);
    bool Active() const { return m_active; }
    // Tells the fate list above.
    void Click();
    const std::shared_ptr<const Hero::Model::FateData>& Fate() const { return m_fate; }

    Engine::Ref<Engine::UILabel> lbFateName, lbFateDesc, lbFateProperty;
    Engine::Ref<Engine::UISprite> spBg;
    Engine::Ref<Engine::UIGrid> m_grid;
    // The hidden icon template each partner's icon is cloned from.
    Engine::Ref<UI::GameResBigView> resBigView;

protected:
    void Awake() override { Bind(); }

private:
    void Bind();
    bool m_bound = false;
    bool m_active = false;
    std::shared_ptr<const Hero::Model::FateData> m_fate;
};

}  // namespace Zel::Lottery::View
