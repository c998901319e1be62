#pragma once

#include "engine/Object.h"
#include "engine/ui/UIDragDropItem.h"

namespace Zel::Map::View {
class ArrangeHeroItemView;
}

namespace Zel::Map::View::ArrangeHelper {

class AbstractHeroDragDropOwner;

// The draggable model of a seat: a drop on another seat swaps the two seats, a drop anywhere else returns it.
class HeroDragDropItem final : public Engine::UIDragDropItem {
    ZEL_COMPONENT(HeroDragDropItem)

public:
    Engine::Ref<AbstractHeroDragDropOwner> abstractHeroDragDropOwner;
    Engine::Ref<Engine::SceneObject> heroDragDropContainerRemove;

    // The seat the item belongs to: the parent of its container, bound when it wakes and again when two seats
    // exchange their items.
    Engine::Ref<ArrangeHeroItemView> btnTemplate;

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void OnDragDropStart() override;
    void OnDragDropRelease(Engine::SceneObject* surface) override;

private:
    // Binds the seat the item now sits under, and the seat's hold of the item.
    void BindSeat();
};

}  // namespace Zel::Map::View::ArrangeHelper
