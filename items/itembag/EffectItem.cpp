/*
 * Waits out a delay in a coroutine begun at start, triggers the cell pop-in on the open item bag
 * and then destroys its own object.
 */
#include "items/itembag/EffectItem.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILayoutValue.h"
#include "items/itembag/ItemBagView.h"
#include "ui/UIMgr.h"

namespace Zel::Item::View {

void EffectItem::Start() {
    StartCoroutine(Wait(), "Wait");
}

Engine::Task EffectItem::Wait() {
    co_await Engine::WaitSeconds(fTime);
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // With the bag already closed the pop-in is skipped, but the effect still removes itself.
    if (auto* bag = ui ? ui->Get<ItemBagView>(ItemBagView::m_strPrefabPath) : nullptr)
        bag->Finish();
    Engine::SceneObject::Destroy(gameObject());
}

bool EffectItem::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "fTime")
        if (auto v = value.Float()) {
            fTime = *v;
            return true;
        }
    return false;
}

}  // namespace Zel::Item::View
