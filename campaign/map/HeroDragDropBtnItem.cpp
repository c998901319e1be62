/*
 * Runs the drag of a hero button from the list. The start shows the remove area and asks the
 * button for a hero model, which also yields the owner to call on release. The release lets the
 * base class move the item, compares the container before with the container after, and reports a
 * real change of seat to that owner. Both ends first ask the button's IsHave, and the model is
 * taken away again at the end.
 */
#include "campaign/map/HeroDragDropBtnItem.h"

#include "campaign/map/AbstractHeroDragDropOwner.h"
#include "campaign/map/ArrangeHeroBtnTemplate.h"
#include "campaign/map/HeroDragDropContainer.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayoutValue.h"
#include "hero/model/HeroInfo.h"

namespace Zel::Map::View::ArrangeHelper {

namespace {
// Null covers both no object and an object that is no container, so callers need one test.
HeroDragDropContainer* ContainerOf(Engine::SceneObject* o) {
    return o ? o->GetComponent<HeroDragDropContainer>() : nullptr;
}
void SetZ(Engine::SceneObject* o, float z) {
    Engine::Vector3 p = o->localPosition();
    o->localPosition({p.x, p.y, z});
}
}  // namespace

bool HeroDragDropBtnItem::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "removeArea") {
        heroDragDropContainerRemove = value.Object();
        return heroDragDropContainerRemove.assigned();
    }
    if (key == "btnTemplate") {
        Engine::SceneObject* o = value.Object();
        btnTemplate = o ? o->GetComponent<ArrangeHeroBtnTemplate>() : nullptr;
        return o != nullptr;
    }
    return UIDragDropItem::SetLayoutProperty(key, value);
}

void HeroDragDropBtnItem::OnDragDropStart() {
    ArrangeHeroBtnTemplate* button = btnTemplate.get();
    if (!button || !button->IsHave())
        return;
    UIDragDropItem::OnDragDropStart();
    if (Engine::SceneObject* remove = heroDragDropContainerRemove.get())
        remove->SetActive(true);
    SetZ(gameObject(), -120);
    // The owner comes from this call, not from the layout; the release depends on it having been
    // stored here.
    abstractHeroDragDropOwner = button->AddHeroModel();
}

void HeroDragDropBtnItem::OnDragDropRelease(Engine::SceneObject* surface) {
    ArrangeHeroBtnTemplate* button = btnTemplate.get();
    if (!button || !button->IsHave()) {
        UIDragDropItem::OnDragDropRelease(surface);
        return;
    }
    Engine::SceneObject* self = gameObject();
    HeroDragDropContainer* source = ContainerOf(self->parent());
    if (source) {
        SetZ(self, 0);
        if (Engine::SceneObject* remove = heroDragDropContainerRemove.get())
            remove->SetActive(false);
        // Taken before the base release, because that call can change the parents and with them
        // the children of the source container.
        Engine::SceneObject* noted = source->gameObject()->GetChild(0);
        UIDragDropItem::OnDragDropRelease(surface);
        self->localPosition({0, 0, 0});
        // The parent is read again: after the base release it is the container where the item
        // landed.
        HeroDragDropContainer* target = ContainerOf(self->parent());
        if (noted) {
            noted->SetParent(source->gameObject(), false);
            noted->localScale({1, 1, 1});
            noted->localPosition({0, 0, 0});
            noted->SetActive(false);
        }
        // A drag from the list (999) to seat 2 calls RemoveAndAddHero(2, hero id). The remove area
        // (-1) and a drop back on the source change nothing.
        if (target && target->seatIndex != HeroDragDropContainer::RemoveArea &&
            target->seatIndex != source->seatIndex)
            if (AbstractHeroDragDropOwner* owner = abstractHeroDragDropOwner.get())
                if (auto hero = button->HeroInfo())
                    owner->RemoveAndAddHero(target->seatIndex, hero->TemplateId());
    } else {
        UIDragDropItem::OnDragDropRelease(surface);
    }
    // Reached with or without a source container, so the model added at the start does not outlive
    // the drag.
    button->RemoveHeroModel();
}

}  // namespace Zel::Map::View::ArrangeHelper
