#pragma once

#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UISprite;
}  // namespace Engine
namespace Zel::Hero::Model {
class EquipNewInfo;
}

namespace Zel::EquipNew {
class EquipNewEffect;
class EquipNewEffectManager;
}  // namespace Zel::EquipNew

namespace Zel::EquipNew::View {

// One row of the equipment list screen: the piece's icon and name, and its strengthen and refine markers,
// which take turns when it has both. Its parts: "equipIcon", "equipName", "strengLevel" and "starIconSprite"
// (with "refineLevel" inside), the two markers each carrying an EquipNewEffect.
class EquipNewBagTemplateView final : public Engine::Component {
    ZEL_COMPONENT(EquipNewBagTemplateView)

public:
    static constexpr uint32_t WordLevel = 10410010;

    std::shared_ptr<Hero::Model::EquipNewInfo> equip;
    Engine::Ref<Engine::UISprite> equipIcon, starIconSprite;
    Engine::Ref<Engine::UILabel> equipName, strengLevel, refineLevel;
    Engine::Ref<EquipNewEffectManager> effectManager;
    // The row's tap, with its piece.
    std::function<void(const std::shared_ptr<Hero::Model::EquipNewInfo>&)> onSelect;

    void SetInfo(std::shared_ptr<Hero::Model::EquipNewInfo> piece);
    void ClickSelect();

protected:
    void Awake() override;

private:
    void Bind();
    EquipNewEffect* Marker(Engine::Component* widget) const;
    bool m_bound = false;
};

}  // namespace Zel::EquipNew::View
