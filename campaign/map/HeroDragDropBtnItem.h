#pragma once

#include "engine/Object.h"
#include "engine/ui/UIDragDropItem.h"

namespace Zel::Map::View {
class ArrangeHeroBtnTemplate;
}

namespace Zel::Map::View::ArrangeHelper {

class AbstractHeroDragDropOwner;

// The draggable hero button of the formation screen's list: dropped on a seat it puts the hero there (or in
// place of the seated hero); it always returns to its button.
class HeroDragDropBtnItem final : public Engine::UIDragDropItem {
    ZEL_COMPONENT(HeroDragDropBtnItem)

public:
    Engine::Ref<AbstractHeroDragDropOwner> abstractHeroDragDropOwner;
    Engine::Ref<Engine::SceneObject> heroDragDropContainerRemove;
    Engine::Ref<ArrangeHeroBtnTemplate> btnTemplate;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void OnDragDropStart() override;
    void OnDragDropRelease(Engine::SceneObject* surface) override;
};

}  // namespace Zel::Map::View::ArrangeHelper
