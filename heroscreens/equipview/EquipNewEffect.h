#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UIWidget;
}

namespace Zel::EquipNew {

class EquipNewEffectManager;

// A fading marker: while open it fades its widget in, holds it, fades it out, and then passes the turn on to
// the next marker of its rotation.
class EquipNewEffect final : public Engine::Component {
    ZEL_COMPONENT(EquipNewEffect)

public:
    static constexpr float HalfPi = 1.5707964f;

    Engine::Ref<EquipNewEffectManager> manager;  // set by the layout; a marker without one is not rotated
    Engine::Ref<Engine::UIWidget> widget;        // the faded widget (this object's own when not set)
    float duration = 0.5f;                       // fade time
    float delay = 1.0f;                          // hold time at full visibility
    bool isOpen = false;

    // Starts a fade-in.
    void Begin();
    // The next phase: after a hold the fade-out, after a fade-out the rotation's next marker.
    void SetNext();
    void SetColor(float alpha);
    // Stops the pending hold and clears the fade.
    void Remove();
    // The fade's curve: sin((1 - clamp(factor, 0, 1)) * pi / 2) for the share of the fade time left.
    static float Sample(float factor);

    int Phase() const { return index; }
    bool FadingIn() const { return isUp; }
    float Alpha() const { return a; }
    Engine::UIWidget* Widget() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    int index = 0;      // 0 fading in or holding, 1 fading out
    float mfactor = 0;  // time left in the current fade
    bool isUp = true;   // fading in
    bool isSwitch = false;
    float a = 1;
};

// The rotation that lets the markers of one row take turns: each fades in, holds and fades out, then the
// next.
class EquipNewEffectManager final : public Engine::Component {
    ZEL_COMPONENT(EquipNewEffectManager)

public:
    // Registers a marker once, invisible; from two markers on the rotation runs.
    void AddItem(EquipNewEffect* item);
    void Switch();
    void PlayNext();
    void Remove();
    // Every marker back to full alpha, stopped and hidden; the list emptied.
    void Reset();

    const std::vector<Engine::Ref<EquipNewEffect>>& Items() const { return itemList; }
    int Index() const { return index; }

protected:
    void OnDestroy() override { itemList.clear(); }

private:
    std::vector<Engine::Ref<EquipNewEffect>> itemList;
    int index = 0;
};

}  // namespace Zel::EquipNew
