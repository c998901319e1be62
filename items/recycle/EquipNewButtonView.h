#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
}
namespace Zel::Hero::Model {
class EquipNewData;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Recycle::View {

// A button of the equipment catalogue: the piece's icon, in colour when the player owns one, grey otherwise.
class EquipNewButtonView final : public Engine::Component {
    ZEL_COMPONENT(EquipNewButtonView)

public:
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> resView;
    Engine::Ref<Engine::UILabel> compoundCount;

    const std::shared_ptr<const Hero::Model::EquipNewData>& EquipNewData() const { return _equipNewData; }
    void SetInfo(std::shared_ptr<const Hero::Model::EquipNewData> row, bool owned);

protected:
    void Awake() override;

private:
    std::shared_ptr<const Hero::Model::EquipNewData> _equipNewData;
};

}  // namespace Zel::Recycle::View
