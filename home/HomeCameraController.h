#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UILayoutTarget.h"
#include "framework/Hook.h"
#include "home/HomeSoldierInstance.h"

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

namespace Zel::Home::Controller {

// A singleton of the home town with no other behaviour.
class HomeController final : public Engine::Component {
    ZEL_COMPONENT(HomeController)

public:
    static thread_local HomeController* instance;

protected:
    void Awake() override { Engine::ClaimSingleton(instance, this, "HomeController must be singleton"); }
    void OnDestroy() override { Engine::ReleaseSingleton(instance, this); }
};

// The home town's camera and touches: the camera follows the main player rigidly within the limit markers; a
// tap on the ground walks him there, on an NPC walks him up to it and opens its feature, on another player
// opens that player's card; a finger held for `longTapTime` walks him after it; pinching zooms.
class HomeCameraController final : public Engine::Component, public Engine::UILayoutTarget {
    ZEL_COMPONENT(HomeCameraController)

public:
    static thread_local HomeCameraController* instance;
    static HomeCameraController* Instance() { return instance; }

    Engine::Ref<Engine::Camera> homeCamera;
    Engine::Ref<Engine::SceneObject> limitTXMin, limitTXMax, limitTZMin, limitTZMax;
    float distance = 10, height = 10, rotation = 0;
    // Kept for scenes that set them; the camera follows rigidly and reads neither.
    float heightDamping = 0, rotationDamping = 0;
    Engine::Vector3 detalVector3;
    float longTapTime = 0.5f;

    // Walks the main player to the NPC (with the way-finding notice when the background is off); false when
    // the town's NPCs are hidden or the NPC is missing.
    bool MoveToNpc(uint32_t npcId, HomeSoldierInstance::Params values = {});
    void ShowMoveTargetEffGo(Engine::Vector3 point);
    void HideMoveTargetEffGo();
    bool MarkShown() const;
    // Fills the player card a tap on another player opens; the friends, a later feature, install it.
    ZEL_HOOK static inline std::function<void(Engine::SceneObject* card, const Model::HomePlayerInfo& player)>
        fillPlayerCard;
    // Opens the shop at once with the NPC's values, the shop NPC's feature; the shop, a later feature,
    // installs it.
    ZEL_HOOK static inline std::function<void(const HomeSoldierInstance::Params& values)> openShopDirect;
    // A tap on a town player's figure: his card, unless it is the main player's own; false when none opened.
    static bool ClickPlayer(const HomeSoldierInstance& figure);
    // Shows the title of that id over the main player's head, or hides it when the id has no title row.
    void RefreshWearingTitle(uint32_t titleId);

    void OnTap(Engine::Vector2 screen);
    void OnTouchStart(Engine::Vector2 screen);
    void OnTouchMove(Engine::Vector2 screen, Engine::Vector2 delta);
    void OnTouchEnd(Engine::Vector2 screen);
    void OnPinch(float change, Engine::Vector2 center);
    // The follow step (run after the frame's updates).
    void Follow();

    bool SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    Engine::Camera* Cam() const;
    void WalkToPoint(Engine::Vector3 point);
    void HandleNpc(Battle::Soldier::SoldierInstance& npc, bool fromTap, HomeSoldierInstance::Params values);
    void MovedToNpc(bool success, const HomeSoldierInstance::Params& values);
    // The end of a walk to a tapped point: the mark goes.
    void MovedToGround(bool success, const HomeSoldierInstance::Params& values);

    Engine::Ref<Engine::SceneObject> _moveTargetEffGo;
    Engine::Ref<Battle::Soldier::SoldierInstance> _currentClickedNPC;
    // The camera's and the x markers' local positions when the town was made.
    Engine::Vector3 _homeRawPosition, _limitV3XMin, _limitV3XMax;
    // The follow step's values of the last frame: the camera's point, where it looks, where it would stand
    // unclamped, where it looks at a bound, and its offset from the player.
    Engine::Vector3 _cameraPos, lookTarget, limitPos, limitLookPos, deltaPosition;
    bool isLongTap = false;
    double pressStartTime = 0;
    bool m_listening = false;
};

}  // namespace Zel::Home::Controller
