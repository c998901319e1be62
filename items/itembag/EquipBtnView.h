#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Zel::Hero::Model {
class EquipNewInfo;
}
namespace Zel::UI {
class GameResBigView;
}

namespace Zel::Item::View {

// One cell of an equipment list: the piece's big icon with its name and detail line.
class EquipBtnView final : public Engine::Component {
    ZEL_COMPONENT(EquipBtnView)

public:
    std::shared_ptr<Hero::Model::EquipNewInfo> equip;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> resBigView;

    // Nothing happens for a missing piece or one without its config row.
    void SetInfo(std::shared_ptr<Hero::Model::EquipNewInfo> piece);
    void SetSelected(bool selected);
    bool IsSelected() const { return m_selected; }

protected:
    void Awake() override;

private:
    bool m_selected = false;
};

}  // namespace Zel::Item::View
