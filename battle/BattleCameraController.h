#pragma once

#include <limits>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector.h"

namespace Engine {
class Animator;
class Camera;
}  // namespace Engine
namespace Zel::UI {
class FxEventDispatcher;
}

namespace Zel::Battle::Controller {

// The battle's camera rig: follows the fight along the battle line, flies to the winners of a won battle,
// shakes on hits, turns by drag and zooms by pinch, opens the team battles' boxes that are tapped, and holds
// the black screen of strong skills (a dark board with highlighted subtrees drawn above it by a second
// camera). A third camera draws the head views above everything. Rig nodes that the scene does not supply
// are made under the component's object when it wakes.
class BattleCameraController final : public Engine::Component {
    ZEL_COMPONENT(BattleCameraController)

public:
    static constexpr const char* LAYER_BLACK_EXCEPT = "BlackExcept";
    static constexpr const char* LAYER_DEFAULT = "Default";
    static constexpr const char* LAYER_HEAD_VIEW = "SoldierHeadView";
    static constexpr const char* HEAD_VIEW_NAME = "SoldierHeadView";
    static constexpr const char* TRACK_FOLDER = "maps/";
    static constexpr const char* WIN_STATE = "win";
    static constexpr const char* BOX_TAG = "teambattleBox";
    static constexpr float DRAG_FACTOR = 0.05f;
    static constexpr float PINCH_STEP = 0.8f;
    static constexpr Engine::Color DEFAULT_BLACK{0, 0, 0, 0.8f};

    static thread_local BattleCameraController* instance;

    Engine::Ref<Engine::SceneObject> battleCameraRoot, battleCameraShake, battleCameraRPS;
    Engine::Ref<Engine::Camera> battleCamera;
    Engine::Ref<Engine::Animator> animator;
    // Raised when the win flight's track ends (the battle subscribes and ends the fight as won).
    Engine::Event<> winCameraEffEndAction;
    Engine::Ref<Engine::SceneObject> cameraBlackBoard;
    Engine::Ref<Engine::Camera> blackCamera, soldierHeadViewCamera;

    void PlayBornCameraEff(float x, float y, float z);
    void PlayWinCameraEff(float x, float y, float z);
    void ShakeCamera(float spanTime);
    void BlackCamera(bool black) { BlackCamera(black, DEFAULT_BLACK); }
    void BlackCamera(bool blackScale, Engine::Color color);
    void HighLightTransfrom(Engine::SceneObject* node, bool highLight);
    void SetAnimationController();
    // Reachable by name only (an animation event of a track): a pulse of two value tweens on real time.
    void ZoomInCamera();

    bool IsBlack() const { return _blackScale; }
    bool IsZoomCamera() const { return _isZoomCamera; }
    bool IsDragRotating() const { return _dragRotating; }
    float RotationXMax() const { return _bcRotationXMax; }
    float RotationXMin() const { return _bcRotationXMin; }
    float RotationYMax() const { return _bcRotationYMax; }
    float RotationYMin() const { return _bcRotationYMin; }

    // Touch gestures (subscribed to the client's touch input while enabled).
    void OnTouchStart(Engine::Vector2 position);
    void OnTouchMove(Engine::Vector2 position, Engine::Vector2 delta);
    void OnTouchEnd(Engine::Vector2 position);
    void OnPinch(float distanceChange, Engine::Vector2 center);
    void OnTap(Engine::Vector2 position);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ZoomInCameraStep1();
    void ZoomInCameraEnd();
    void BuildMissingRig();
    Engine::Task FlowCameraRoot();
    Engine::Task PlayWinCameraStart(Engine::Vector3 centre);
    void PlayWinCameraEffEnd(UI::FxEventDispatcher* dispatcher);
    void ShakeCameraFinsh();
    void ScaleHeadViews(Engine::SceneObject* node, float scale, bool onlyOutsideHighlight);

    bool _isZoomCamera = false;
    float _zoomStartFildOfView = std::numeric_limits<float>::quiet_NaN();
    bool _blackScale = false;
    float _bcRotationXMax = 0, _bcRotationXMin = 0, _bcRotationYMax = 0, _bcRotationYMin = 0;
    bool _dragRotating = false;
    Engine::Vector2 _dragDelta;
    bool _winEnded = false;
    Engine::Ref<UI::FxEventDispatcher> _winDispatcher;
};

}  // namespace Zel::Battle::Controller
