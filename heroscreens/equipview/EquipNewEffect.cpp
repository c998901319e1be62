/*
 * Drives the fade cycle of the markers and passes the turn between them. Begin loads the fade
 * time, Update counts it down, and at full alpha a delayed SetNext turns the hold into a fade-out.
 * When that ends, SetNext calls the manager's Switch, which begins the next marker.
 */
#include "heroscreens/equipview/EquipNewEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/UIWidget.h"

namespace Zel::EquipNew {

namespace {
constexpr const char* kNext = "SetNext";
}

Engine::UIWidget* EquipNewEffect::Widget() const {
    if (Engine::UIWidget* w = widget.get())
        return w;
    return gameObject() ? gameObject()->GetComponent<Engine::UIWidget>() : nullptr;
}

// Rises as the time left shrinks: a share of 1 gives 0, 0.5 gives about 0.71 and 0 gives 1.
float EquipNewEffect::Sample(float factor) {
    return std::sin((1.0f - std::clamp(factor, 0.0f, 1.0f)) * HalfPi);
}

void EquipNewEffect::SetColor(float alpha) {
    a = std::clamp(alpha, 0.0f, 1.0f);
    if (Engine::UIWidget* w = Widget())
        w->alpha(a);
}

void EquipNewEffect::Begin() {
    index = 0;
    isSwitch = false;
    mfactor = duration;
    isUp = true;
}

// Without the cancel, a hold still pending would start a fade-out on a stopped marker. The alpha
// is left as it is.
void EquipNewEffect::Remove() {
    CancelInvoke(kNext);
    mfactor = 0;
    isUp = true;
    isSwitch = false;
}

void EquipNewEffect::OnDestroy() {
    Remove();
}

void EquipNewEffect::SetNext() {
    if (index == 0) {
        index = 1;
        isUp = false;
        mfactor = duration;
        return;
    }
    index = 0;
    SetColor(0);
    if (EquipNewEffectManager* m = manager.get())
        m->Switch();
}

void EquipNewEffect::Update() {
    if (!isOpen)
        return;
    if (mfactor > 0) {
        mfactor -= Engine::Time::deltaTime();
        // The last frame may overshoot: 0.1 s left and a frame of 0.2 s give a share of -0.2,
        // which Sample clamps to 0, so the fade ends exactly at its limit.
        const float t = Sample(duration > 0 ? mfactor / duration : 0.0f);
        if (mfactor <= 0)
            isSwitch = true;
        SetColor(isUp ? t : 1.0f - t);
    }
    if (!isSwitch)
        return;
    // Cleared before SetNext, which loads mfactor again when the rotation comes straight back to
    // this marker.
    mfactor = 0;
    isSwitch = false;
    if (isUp) {
        SetColor(1);
        Invoke(kNext, delay, [this] { SetNext(); });
    } else {
        SetColor(0);
        SetNext();
    }
}

void EquipNewEffectManager::AddItem(EquipNewEffect* item) {
    if (!item)
        return;
    for (const auto& r : itemList)
        if (r.get() == item)
            return;
    itemList.emplace_back(item);
    item->SetColor(0);
    if (itemList.size() > 1)
        Switch();
}

void EquipNewEffectManager::Switch() {
    if (itemList.empty())
        return;
    // Wraps around, so two markers alternate 1, 0, 1.
    index = (index + 1) % static_cast<int>(itemList.size());
    PlayNext();
}

void EquipNewEffectManager::PlayNext() {
    if (index < 0 || index >= static_cast<int>(itemList.size()))
        return;
    if (EquipNewEffect* item = itemList[index].get())
        item->Begin();
}

void EquipNewEffectManager::Remove() {
    itemList.clear();
}

void EquipNewEffectManager::Reset() {
    for (const auto& r : itemList) {
        EquipNewEffect* item = r.get();
        if (!item)
            continue;
        // Full alpha is restored first, so a marker stopped in mid-fade is visible when its widget
        // is shown again.
        item->SetColor(1);
        item->Remove();
        if (Engine::UIWidget* w = item->Widget(); w && w->gameObject())
            w->gameObject()->SetActive(false);
    }
    itemList.clear();
    index = 0;
}

}  // namespace Zel::EquipNew
