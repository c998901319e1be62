/*
 * Runs the drag of a seated hero's model between containers. The base class does the moving; the
 * release here compares the item's container before and after, then either puts things back or
 * exchanges the two seats' items and tells the owner. Seat and item point at each other, so both
 * links are renewed through BindSeat once the items have their new parents.
 */
#include "campaign/map/HeroDragDropItem.h"

#include "campaign/map/AbstractHeroDragDropOwner.h"
#include "campaign/map/HeroDragDropContainer.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayoutValue.h"
#include "hero/model/HeroProxy.h"
#include "heroscreens/map/ArrangeHeroItemView.h"

namespace Zel::Map::View::ArrangeHelper {

namespace {
HeroDragDropContainer* ContainerOf(Engine::SceneObject* o) {
    return o ? o->GetComponent<HeroDragDropContainer>() : nullptr;
}
void SetZ(Engine::SceneObject* o, float z) {
    Engine::Vector3 p = o->localPosition();
    o->localPosition({p.x, p.y, z});
}
}  // namespace

// Climbs two levels, from the item to its container to the seat, and writes the link on both
// sides. It reads the present parents, so it must run after any reparenting.
void HeroDragDropItem::BindSeat() {
    Engine::SceneObject* container = gameObject()->parent();
    Engine::SceneObject* seat = container ? container->parent() : nullptr;
    btnTemplate = seat ? seat->GetComponent<ArrangeHeroItemView>() : nullptr;
    if (ArrangeHeroItemView* s = btnTemplate.get())
        s->dragItem = this;
}

bool HeroDragDropItem::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "owner") {
        Engine::SceneObject* o = value.Object();
        abstractHeroDragDropOwner = o ? o->GetComponent<AbstractHeroDragDropOwner>() : nullptr;
        return o != nullptr;
    }
    if (key == "removeArea") {
        heroDragDropContainerRemove = value.Object();
        return heroDragDropContainerRemove.assigned();
    }
    return UIDragDropItem::SetLayoutProperty(key, value);
}

void HeroDragDropItem::Awake() {
    UIDragDropItem::Awake();
    BindSeat();
}

void HeroDragDropItem::OnDragDropStart() {
    ArrangeHeroItemView* seat = btnTemplate.get();
    // A seat without a soldier instance has nothing to drag, so neither the base drag nor the
    // remove area is started.
    if (!seat || !seat->SoldierInstance())
        return;
    UIDragDropItem::OnDragDropStart();
    if (Engine::SceneObject* remove = heroDragDropContainerRemove.get())
        remove->SetActive(true);
    SetZ(gameObject(), -120);
}

void HeroDragDropItem::OnDragDropRelease(Engine::SceneObject* surface) {
    Engine::SceneObject* self = gameObject();
    HeroDragDropContainer* source = ContainerOf(self->parent());
    if (!source) {
        UIDragDropItem::OnDragDropRelease(surface);
        return;
    }
    SetZ(self, 0);
    if (Engine::SceneObject* remove = heroDragDropContainerRemove.get())
        remove->SetActive(false);
    // Noted before the base release, which may take the item out of the source container.
    Engine::SceneObject* noted = source->gameObject()->GetChild(0);
    UIDragDropItem::OnDragDropRelease(surface);
    self->localPosition({0, 0, 0});
    HeroDragDropContainer* target = ContainerOf(self->parent());
    // Containers are also compared by index, so a different container with the same seatIndex
    // counts as no move.
    if (!target || target == source || target->seatIndex == source->seatIndex)
        return;
    // These two are not seats: the noted child goes back to the source container with its scale
    // and position reset, and the owner is not told of a seat change.
    if (target->seatIndex == HeroDragDropContainer::RemoveArea ||
        target->seatIndex == HeroDragDropContainer::List) {
        if (noted) {
            noted->SetParent(source->gameObject(), false);
            noted->localScale({1, 1, 1});
            noted->localPosition({0, 0, 0});
        }
        if (ArrangeHeroItemView* seat = btnTemplate.get())
            seat->SetDragItemActive();
        return;
    }
    // The two seats exchange their items, then the panel swaps the heroes.
    Engine::SceneObject* targetObject = target->gameObject();
    // More than one child means that the target seat still holds its former item beside the one
    // just dropped. Either may be child 0, so the one that is not this item is sent back. For a
    // drop from seat 1 on seat 4, the item of seat 4 moves to seat 1 and binds there, this one
    // binds to seat 4, and the owner gets ChangeHeroSeat(1, 4).
    if (targetObject->childCount() > 1) {
        Engine::SceneObject* other =
            targetObject->GetChild(0) == self ? targetObject->GetChild(1) : targetObject->GetChild(0);
        other->SetParent(source->gameObject(), false);
        other->localPosition({0, 0, 0});
        if (auto* item = other->GetComponent<HeroDragDropItem>())
            item->BindSeat();
    }
    BindSeat();
    if (AbstractHeroDragDropOwner* owner = abstractHeroDragDropOwner.get())
        owner->ChangeHeroSeat(source->seatIndex, target->seatIndex);
    // The formation index follows the dragged hero to its new seat, after the owner has handled
    // the swap.
    if (Hero::Model::HeroProxy* heroes = Hero::Model::HeroProxy::instance)
        heroes->formation_index = target->seatIndex;
}

}  // namespace Zel::Map::View::ArrangeHelper
