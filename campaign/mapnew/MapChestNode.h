#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class TweenPosition;
class TweenRotation;
class UIBoxCollider;
class UISprite;
}  // namespace Engine

namespace Zel::MapNew::View {

// An in-map chest on a chapter page: hidden, closed, openable (shaking, with its effect) or opened. Children
// "spChest" and "canOpenEffect"; the rotation and position tweens and the collider are on "spChest".
class MapChestNode final : public Engine::Component {
    ZEL_COMPONENT(MapChestNode)

public:
    static constexpr const char* OPENED_SPRITE = "icon_baoxiang_kai1";
    static constexpr const char* CAN_OPEN_EFFECT = "ui_kelingbaoxiang";

    void Refresh(bool display, bool canOpen, bool opened);
    // The guide's copy of a chest node.
    void CopyDataForTutorial(int32_t index, bool canOpen) {
        Index = index;
        _canOpen = canOpen;
    }
    bool CanOpen() const { return _canOpen; }
    // A claim of this chest was sent and its reply has not refreshed the chest yet (at most CLAIM_SECONDS).
    bool Claiming() const { return IsInvoking("ClaimExpired"); }
    void MarkClaiming() {
        Invoke("ClaimExpired", CLAIM_SECONDS, [] {});
    }
    static constexpr float CLAIM_SECONDS = 3.0f;

    int32_t Index = -1;
    Engine::Ref<Engine::UISprite> spChest;
    Engine::Ref<Engine::UIBoxCollider> boxCollider;
    Engine::Ref<Engine::SceneObject> canOpenEffect;
    Engine::Ref<Engine::TweenRotation> tr;
    Engine::Ref<Engine::TweenPosition> tp;

protected:
    void Awake() override;

private:
    bool _canOpen = false;
};

}  // namespace Zel::MapNew::View
