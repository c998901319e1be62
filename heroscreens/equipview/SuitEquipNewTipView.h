#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Hero::Model {
class EquipNewData;
}

namespace Zel::EquipNew::View {

// The icon of one suit piece in a tip or info panel: a base resource icon under the child "iconRoot" (the
// object itself without one), created on first use; a press shows the piece's tip.
class SuitEquipNewTipView final : public Engine::Component {
    ZEL_COMPONENT(SuitEquipNewTipView)

public:
    static constexpr float IconScale = 50;

    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> resBigView;

    // The piece of that config row; a missing row logs and leaves the icon as it was.
    void SetInfo(const std::shared_ptr<const Hero::Model::EquipNewData>& row);
    uint32_t shownId() const { return m_shownId; }

protected:
    void Awake() override;

private:
    uint32_t m_shownId = 0;
};

}  // namespace Zel::EquipNew::View
