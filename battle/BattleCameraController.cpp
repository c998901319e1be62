/*
 * Runs the battle camera as a chain of nested scene nodes, so that following, shaking, dragging
 * and the win flight each move their own node and their motions add up. Awake fills in the missing
 * nodes, and touch events are heard between OnEnable and OnDisable. PlayBornCameraEff loads the
 * map's track and starts the follow coroutine; PlayWinCameraEff stops that coroutine, flies to a
 * given point and raises winCameraEffEndAction once per flight. Drag movement is gathered by the
 * touch handlers and applied in Update, while LateUpdate copies the main camera's state to the two
 * overlay cameras. The zoom pulse and the pinch share the field of view, with _isZoomCamera
 * keeping them apart.
 */
#include "battle/BattleCameraController.h"

#include <cmath>

#include "battle/BattleProxy.h"
#include "battle/BattleResMgr.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/camera/Camera.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenPosition.h"
#include "engine/motion/TweenRotation.h"
#include "engine/motion/TweenShake.h"
#include "engine/motion/TweenValue.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouch.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameData.h"
#include "hero/stats/BattleUtil.h"
#include "ui/effect/FxEventDispatcher.h"
#include "ui/util/TransformUtil.h"

using GameBase::MDebug;

namespace Zel::Battle::Controller {

// Thread-local, so a thread on which no controller has woken reads null here. Awake claims it and
// OnDestroy gives it up.
thread_local BattleCameraController* BattleCameraController::instance = nullptr;

namespace {

Model::BattleProxy* Battle() {
    return Model::BattleProxy::instance;
}

// An unknown name falls back to layer 0 because callers use the result as a shift count, and
// shifting by a negative number is undefined.
int Layer(const char* name) {
    int l = Engine::LayerMask::NameToLayer(name);
    return l < 0 ? 0 : l;
}

}  // namespace

void BattleCameraController::Awake() {
    Engine::ClaimSingleton(instance, this, "BattleCameraController must be singleton");
    const Game::GameData& gd = Game::GameData::GetGameData();
    // The turning limits are copied once, so later changes to the game data do not reach a living
    // controller. OnPinch, in contrast, reads its limits afresh on each call.
    _bcRotationXMax = gd.battleCameraRotationXMax;
    _bcRotationXMin = gd.battleCameraRotationXMin;
    _bcRotationYMax = gd.battleCameraRotationYMax;
    _bcRotationYMin = gd.battleCameraRotationYMin;
    BuildMissingRig();
    RegisterMessage("ZoomInCamera", [this](const Engine::MessageArg&) { ZoomInCamera(); });
}

// Fills empty slots only, from the outside in, since each new node needs its parent: root, shake,
// RPS, track node, then camera. An animator or camera that is already set stays where it is in the
// scene.
void BattleCameraController::BuildMissingRig() {
    Engine::SceneObject* self = gameObject();
    auto node = [](Engine::Ref<Engine::SceneObject>& slot, const char* name, Engine::SceneObject* parent) {
        if (!slot)
            slot = Engine::SceneObject::Create(name, parent);
        return slot.get();
    };
    Engine::SceneObject* root = node(battleCameraRoot, "battleCameraRoot", self);
    Engine::SceneObject* shake = node(battleCameraShake, "battleCameraShake", root);
    Engine::SceneObject* rps = node(battleCameraRPS, "battleCameraRPS", shake);
    if (!animator) {
        Engine::SceneObject* track = Engine::SceneObject::Create("cameraTrack", rps);
        auto* a = track->AddComponent<Engine::Animator>();
        // Kept off until the win flight, so that the track does not pose the node while the camera
        // follows the fight.
        a->enabled(false);
        animator = a;
    }
    Engine::SceneObject* trackNode = animator->gameObject();
    // PlayWinCameraStart searches from the animator's object downwards for a dispatcher to report
    // the end of the flight, so one has to exist at or below this node.
    if (!trackNode->GetComponentInChildren<UI::FxEventDispatcher>(true))
        trackNode->AddComponent<UI::FxEventDispatcher>();
    if (!battleCamera) {
        Engine::SceneObject* cam = Engine::SceneObject::Create("battleCamera", trackNode);
        cam->tag("MainCamera");
        battleCamera = cam->AddComponent<Engine::Camera>();
    }
    if (!blackCamera) {
        Engine::SceneObject* cam = Engine::SceneObject::Create("blackCamera", self);
        blackCamera = cam->AddComponent<Engine::Camera>();
        cam->SetActive(false);
    }
    if (!soldierHeadViewCamera) {
        Engine::SceneObject* cam = Engine::SceneObject::Create("soldierHeadViewCamera", self);
        soldierHeadViewCamera = cam->AddComponent<Engine::Camera>();
    }
    if (!cameraBlackBoard) {
        Engine::SceneObject* board = Engine::SceneObject::Create("cameraBlackBoard", self);
        Engine::SceneObject* sprite = Engine::SceneObject::Create("board", board);
        sprite->AddComponent<Engine::UISprite>();
        board->SetActive(false);
        cameraBlackBoard = board;
    }
}

void BattleCameraController::OnEnable() {
    Engine::UITouch& touch = Engine::UITouch::Get();
    touch.onTouchStart.Add(this, &BattleCameraController::OnTouchStart);
    touch.onTouchMove.Add(this, &BattleCameraController::OnTouchMove);
    touch.onTouchEnd.Add(this, &BattleCameraController::OnTouchEnd);
    touch.onPinch.Add(this, &BattleCameraController::OnPinch);
    touch.onTap.Add(this, &BattleCameraController::OnTap);
}

void BattleCameraController::OnDisable() {
    Engine::UITouch& touch = Engine::UITouch::Get();
    touch.onTouchStart.Remove(this, &BattleCameraController::OnTouchStart);
    touch.onTouchMove.Remove(this, &BattleCameraController::OnTouchMove);
    touch.onTouchEnd.Remove(this, &BattleCameraController::OnTouchEnd);
    touch.onPinch.Remove(this, &BattleCameraController::OnPinch);
    touch.onTap.Remove(this, &BattleCameraController::OnTap);
    // The end of a touch is not heard while unsubscribed. A flag left set would let a later move
    // turn the camera although no drag had begun.
    _dragRotating = false;
}

void BattleCameraController::OnDestroy() {
    // The dispatcher sits on the animator's object, which the scene may own, so it can outlive
    // this component and must not keep a callback into it.
    if (UI::FxEventDispatcher* d = _winDispatcher.get())
        d->onFxEndAction.Remove(this, &BattleCameraController::PlayWinCameraEffEnd);
    Engine::ReleaseSingleton(instance, this);
}

// --- following and the win flight

void BattleCameraController::SetAnimationController() {
    // A controller that is already set is kept, so repeated calls load nothing. Each failure below
    // only logs and leaves the animator without a track; PlayWinCameraStart then ends the battle
    // without a flight.
    Engine::Animator* a = animator.get();
    if (!a || a->runtimeAnimatorController())
        return;
    Model::BattleProxy* b = Battle();
    const auto& info = b ? b->BattleStartInfo() : nullptr;
    if (!info || !info->mapData || info->mapData->animationController.empty()) {
        MDebug::LogWarning("battle camera: the map names no camera track");
        return;
    }
    std::string path = std::string(TRACK_FOLDER) + info->mapData->animationController;
    // The language-specific text wins, and the general resource under the same path is read only
    // when there is none.
    std::optional<std::string> text = GameBase::Language::Language::Load<std::string>(path);
    if (!text)
        text = Engine::Resources::Get().LoadText(path);
    std::shared_ptr<const Engine::AnimatorController> track =
        text ? Engine::AnimatorController::Parse(*text, path) : nullptr;
    if (!track) {
        MDebug::LogWarning("battle camera: camera track " + path + " missing");
        return;
    }
    a->runtimeAnimatorController(track);
}

void BattleCameraController::PlayBornCameraEff(float x, float y, float z) {
    SetAnimationController();
    if (Engine::SceneObject* root = battleCameraRoot.get())
        root->position({x, y, z});
    if (Engine::Animator* a = animator.get())
        a->enabled(false);
    // Restarted under a fixed name so that a second call does not leave two loops moving the root.
    // PlayWinCameraEff stops the loop by the same name.
    RestartCoroutine(FlowCameraRoot(), "FlowCameraRoot");
}

// Endless loop that moves the root along x only; y and z stay as they are. In a fight it aims at
// the centre of both sides, otherwise at the largest x among the own soldiers. It runs until it is
// stopped by name.
Engine::Task BattleCameraController::FlowCameraRoot() {
    bool fightingLastTime = false;
    Model::BattleProxy::SoldierList list;
    for (;;) {
        // Waiting at the top makes every pass yield, including those that leave early through
        // continue; otherwise a missing proxy or an empty list would spin without end.
        co_await Engine::EndOfFrame();
        Model::BattleProxy* b = Battle();
        Engine::SceneObject* root = battleCameraRoot.get();
        if (!b || !root)
            continue;
        list = b->MySoldierList();
        if (list.empty())
            continue;
        Engine::Vector3 at = root->localPosition();
        if (b->IsFighting()) {
            fightingLastTime = true;
            // The list is a local copy, so adding the enemies leaves the proxy's own list
            // unchanged.
            list.insert(list.end(), b->EnemySoldierList().begin(), b->EnemySoldierList().end());
            at.x = BattleUtil::GetSoldierCenterPos(list).x;
            // The tween lasts 0.6 s but a new target is set after about 0.5 s, so the next one
            // starts before this one has come to rest and the motion does not stall.
            Engine::TweenPosition::Begin(root, 0.6f, at);
            co_await Engine::WaitSeconds(0.5);
            continue;
        }
        at.x = BattleUtil::GetSoldierMaxXPos(b->MySoldierList()).x;
        // The first pass after a fight glides from the centre back to the own side; later passes
        // set the position directly each frame.
        if (fightingLastTime) {
            fightingLastTime = false;
            Engine::TweenPosition::Begin(root, 0.6f, at);
            co_await Engine::WaitSeconds(0.5);
        } else {
            // The glide still has about 0.1 s to run when its 0.5 s wait is over. It has to be
            // switched off, or it would go on writing the root against the position set below.
            for (Engine::TweenPosition* t : root->GetComponents<Engine::TweenPosition>()) t->enabled(false);
            root->localPosition(at);
        }
    }
}

void BattleCameraController::PlayWinCameraEff(float x, float y, float z) {
    // The follow loop must stop first, or it would pull the root away from the winners. The old
    // handler is removed before _winEnded is cleared, so a late event of an earlier flight cannot
    // end this one.
    StopCoroutine("FlowCameraRoot");
    StopCoroutine("PlayWinCameraStart");
    if (UI::FxEventDispatcher* d = _winDispatcher.get())
        d->onFxEndAction.Remove(this, &BattleCameraController::PlayWinCameraEffEnd);
    _winDispatcher.reset();
    _winEnded = false;
    StartCoroutine(PlayWinCameraStart({x, y, z}), "PlayWinCameraStart");
}

Engine::Task BattleCameraController::PlayWinCameraStart(Engine::Vector3 centre) {
    if (Engine::SceneObject* root = battleCameraRoot.get())
        Engine::TweenPosition::Begin(root, 0.5f, centre);
    if (Engine::Animator* a = animator.get())
        Engine::TweenRotation::Begin(a->gameObject(), 0.5f, Engine::Quaternion::Euler(40, 55, 0));
    // Matches the length of both tweens. The animator is enabled only afterwards, so the rotation
    // tween and the track do not drive the same node together. It is also fetched again, as it may
    // have gone during the wait.
    co_await Engine::WaitSeconds(0.5);
    Engine::Animator* a = animator.get();
    auto track = a ? a->runtimeAnimatorController() : nullptr;
    UI::FxEventDispatcher* dispatcher =
        a ? a->gameObject()->GetComponentInChildren<UI::FxEventDispatcher>(true) : nullptr;
    // Without a track holding the flight (or anything to report its end) nothing would ever end the battle.
    if (!track || track->FindState(WIN_STATE) < 0 || !dispatcher) {
        MDebug::LogWarning("battle camera: no win flight on the camera track; the battle ends without it");
        PlayWinCameraEffEnd(nullptr);
        co_return;
    }
    a->enabled(true);
    a->Play(WIN_STATE);
    _winDispatcher = dispatcher;
    dispatcher->onFxEndAction.Add(this, &BattleCameraController::PlayWinCameraEffEnd);
    // A flight whose clip ends without raising its end event must still end the battle.
    while (!_winEnded) {
        co_await Engine::NextFrame();
        Engine::Animator* now = animator.get();
        // The end event may have arrived during the wait. Without this second test a normal ending
        // could be reported as one that lacked its event.
        if (_winEnded)
            break;
        if (!now || now->currentStateName() != WIN_STATE || now->IsCurrentStateFinished()) {
            MDebug::LogWarning("battle camera: the win flight ended without its end event");
            PlayWinCameraEffEnd(_winDispatcher.get());
            break;
        }
    }
}

// Reached from the dispatcher's event, from the path without a flight (with null) and from the
// loop that watches the flight. Whichever comes first raises the action; later calls return at the
// flag.
void BattleCameraController::PlayWinCameraEffEnd(UI::FxEventDispatcher* dispatcher) {
    if (dispatcher)
        dispatcher->onFxEndAction.Remove(this, &BattleCameraController::PlayWinCameraEffEnd);
    _winDispatcher.reset();
    if (_winEnded)
        return;
    // Set before the action is raised, so a subscriber that leads back here cannot raise it a
    // second time.
    _winEnded = true;
    winCameraEffEndAction.Invoke();
}

// --- shake, zoom

void BattleCameraController::ShakeCamera(float spanTime) {
    Engine::SceneObject* node = battleCameraShake.get();
    if (!node)
        return;
    // Starts from zero so that the offset of an interrupted shake is not taken as the new resting
    // place.
    node->localPosition(Engine::Vector3::zero());
    Engine::TweenShake* shake = Engine::Tween::ShakePosition(node, {0.6f, 0.6f, 0.6f}, spanTime, true);
    if (shake)
        shake->SetOnFinished([this] { ShakeCameraFinsh(); });
}

void BattleCameraController::ShakeCameraFinsh() {
    if (Engine::SceneObject* node = battleCameraShake.get())
        node->localPosition(Engine::Vector3::zero());
}

void BattleCameraController::ZoomInCamera() {
    Engine::Camera* cam = battleCamera.get();
    if (!cam)
        return;
    // Blocks OnPinch until ZoomInCameraEnd. The saved value is written back there, so a pinch made
    // during the pulse would be lost.
    _isZoomCamera = true;
    _zoomStartFildOfView = cam->fieldOfView;
    const float start = _zoomStartFildOfView;
    // The pulse keeps the view as it is while it runs; only its end puts the saved value back.
    Engine::Tween::Value(
        gameObject(), start, start * 0.8f, 0.5f, [](float) {}, true)
        ->SetOnFinished([this] { ZoomInCameraStep1(); });
}

// Second half of the pulse, the first run backwards: with a saved view of 60 the first tween goes
// from 60 to 48 and this one from 48 to 60.
void BattleCameraController::ZoomInCameraStep1() {
    const float start = _zoomStartFildOfView;
    Engine::Tween::Value(
        gameObject(), start * 0.8f, start, 0.5f, [](float) {}, true, 0.3f)
        ->SetOnFinished([this] { ZoomInCameraEnd(); });
}

void BattleCameraController::ZoomInCameraEnd() {
    if (Engine::Camera* c = battleCamera.get())
        c->fieldOfView = _zoomStartFildOfView;
    _isZoomCamera = false;
}

// --- black screen and highlight

void BattleCameraController::ScaleHeadViews(Engine::SceneObject* node, float scale,
                                            bool onlyOutsideHighlight) {
    // Walks the subtree depth first and stops at a head view, whose children take on its scale.
    // With onlyOutsideHighlight set, a soldier on the highlight layer is skipped together with
    // everything below it.
    if (!node)
        return;
    const int highlighted = Layer(LAYER_BLACK_EXCEPT);
    if (node->name() == HEAD_VIEW_NAME) {
        node->localScale(Engine::Vector3::one() * scale);
        return;
    }
    if (onlyOutsideHighlight && node->GetComponent<Soldier::SoldierInstance>() &&
        node->layer() == highlighted)
        return;
    for (int i = 0; i < node->childCount(); ++i)
        ScaleHeadViews(node->GetChild(i), scale, onlyOutsideHighlight);
}

void BattleCameraController::BlackCamera(bool blackScale, Engine::Color color) {
    _blackScale = blackScale;
    if (Engine::Camera* cam = blackCamera.get())
        cam->gameObject()->SetActive(blackScale);
    if (Engine::SceneObject* board = cameraBlackBoard.get()) {
        board->SetActive(blackScale);
        if (blackScale)
            if (auto* sprite = board->GetComponentInChildren<Engine::UISprite>(true))
                sprite->color(color);
    }
    Model::BattleProxy* b = Battle();
    if (!b)
        return;
    // Turning black hides the head views with scale 0 but passes over soldiers already
    // highlighted. Turning it off passes false, so highlighted soldiers are restored to 1 as well.
    for (auto* list : {&b->MySoldierList(), &b->EnemySoldierList()})
        for (Soldier::SoldierInstance* s : *list)
            ScaleHeadViews(s->gameObject(), blackScale ? 0.0f : 1.0f, blackScale);
}

void BattleCameraController::HighLightTransfrom(Engine::SceneObject* node, bool highLight) {
    if (!node)
        return;
    node->SetLayerRecursively(Layer(highLight ? LAYER_BLACK_EXCEPT : LAYER_DEFAULT), HEAD_VIEW_NAME);
    // Brings back head views that BlackCamera has already scaled to 0, so highlighting works
    // before or after the screen turns black. Removing the highlight changes layers and leaves the
    // scale alone.
    if (highLight)
        ScaleHeadViews(node, 1.0f, false);
}

void BattleCameraController::LateUpdate() {
    Engine::Camera* main = battleCamera.get();
    if (!main)
        return;
    if (_blackScale)
        if (Engine::Camera* black = blackCamera.get()) {
            // The copy comes first because it carries the main camera's settings; depth and mask
            // are then replaced. With a main depth of 0 the highlighted layer draws at 1 and the
            // head views at 2.
            black->CopyFrom(*main);
            black->depth = main->depth + 1;
            black->cullingMask = 1 << Layer(LAYER_BLACK_EXCEPT);
        }
    if (Engine::Camera* heads = soldierHeadViewCamera.get()) {
        heads->CopyFrom(*main);
        heads->depth = main->depth + 2;
        heads->cullingMask = 1 << Layer(LAYER_HEAD_VIEW);
    }
}

// --- touch

void BattleCameraController::OnTouchStart(Engine::Vector2 position) {
    // Only the starting point is tested against the UI, so a drag begun on the scene keeps turning
    // the camera when the finger slides over a widget.
    if (!UI::TransformUtil::IsHitUI(position.x, position.y)) {
        _dragRotating = true;
        _dragDelta = {};
    }
}

// Sums the moves between two Updates, which then turn the pivot once: moves of 4 and 6 along x
// give 10, and at a factor of 0.05 a turn of 0.5 degrees.
void BattleCameraController::OnTouchMove(Engine::Vector2, Engine::Vector2 delta) {
    if (_dragRotating)
        _dragDelta = _dragDelta + delta;
}

void BattleCameraController::OnTouchEnd(Engine::Vector2) {
    _dragRotating = false;
}

void BattleCameraController::Update() {
    if (!_dragRotating)
        return;
    Engine::Vector2 delta = _dragDelta;
    // Cleared as soon as it is read, so no movement is applied twice.
    _dragDelta = {};
    Engine::SceneObject* pivot = battleCameraRPS.get();
    if (!pivot || (delta.x == 0 && delta.y == 0))
        return;
    Engine::Vector3 e = pivot->localRotation().eulerAngles();
    e.x += -delta.y * DRAG_FACTOR;
    e.y += delta.x * DRAG_FACTOR;
    // Brings the yaw into the range -180 to 180 before it meets the signed limits. A yaw of 350
    // becomes -10; left at 350 it would be cut to the maximum instead of being held against the
    // minimum.
    if (e.y > 180)
        e.y -= 360;
    if (e.y < -180)
        e.y += 360;
    // The maximum is tested first, as the limits were always applied.
    if (e.x > _bcRotationXMax)
        e.x = _bcRotationXMax;
    else if (e.x < _bcRotationXMin)
        e.x = _bcRotationXMin;
    if (e.y > _bcRotationYMax)
        e.y = _bcRotationYMax;
    else if (e.y < _bcRotationYMin)
        e.y = _bcRotationYMin;
    pivot->localRotation(Engine::Quaternion::Euler(e.x, e.y, e.z));
}

void BattleCameraController::OnPinch(float distanceChange, Engine::Vector2) {
    Engine::Camera* cam = battleCamera.get();
    if (!cam || _isZoomCamera || distanceChange == 0)
        return;
    Engine::Vector2 at = Engine::UITouch::Get().lastTouchPosition();
    if (UI::TransformUtil::IsHitUI(at.x, at.y))
        return;
    // Only the sign of the change counts, and each event moves the view by one fixed step. A
    // negative change takes a view of 60 to 60.8, or to the maximum if that is lower; a positive
    // one takes it to 59.2, or to the minimum if that is higher.
    const Game::GameData& gd = Game::GameData::GetGameData();
    if (distanceChange < 0)
        cam->fieldOfView = std::min(cam->fieldOfView + PINCH_STEP, gd.battleCameraFieldOfViewMax);
    else
        cam->fieldOfView = std::max(cam->fieldOfView - PINCH_STEP, gd.battleCameraFieldOfViewMin);
}

void BattleCameraController::OnTap(Engine::Vector2 position) {
    Engine::Camera* cam = battleCamera.get();
    if (!cam || UI::TransformUtil::IsHitUI(position.x, position.y))
        return;
    Engine::RaycastHit hit;
    if (!Engine::Physics::Raycast(cam->ScreenPointToRay({position.x, position.y, 0}), hit))
        return;
    if (hit.tag() != BOX_TAG)
        return;
    // The tagged collider is expected on a child, and its parent is the box to be opened. A
    // collider without a parent is ignored.
    Engine::SceneObject* box = hit.gameObject() ? hit.gameObject()->parent() : nullptr;
    Model::BattleProxy* b = Battle();
    if (!box || !b)
        return;
    // Both calls take the box itself, so they come before it is destroyed.
    b->RemoveBoxDownEffect(box);
    b->ShowBoxOpen(box);
    // The resource manager disposes of the box when there is one; otherwise the object is
    // destroyed directly.
    if (BattleResMgr* res = BattleResMgr::instance)
        res->DestroyRescource(box);
    else
        Engine::SceneObject::Destroy(box);
}

}  // namespace Zel::Battle::Controller
