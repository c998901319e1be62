#pragma once

#include <optional>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"

namespace Engine {

class UIBoxCollider;
class UICamera;
class UIEventReceiver;

// Touch input of one client: hit tests screen points against UI colliders and tells the touched objects what
// happens to them (press, click, drag, drop...). One finger; a pinch is reported as a gesture only.
//
// A hit goes to the collider drawn on top: the higher panel sorting order, then the higher panel depth, then
// the higher widget depth, then the later object in the tree. A point outside a clipping panel does not reach
// the colliders it clips. So a full-screen collider on a higher layer swallows every touch except those on
// the objects placed above it.
class UITouch {
public:
    UITouch();
    ~UITouch();
    UITouch(const UITouch&) = delete;
    UITouch& operator=(const UITouch&) = delete;

    static UITouch& Get();

    struct Hit {
        SceneObject* object = nullptr;
        UIBoxCollider* collider = nullptr;
        UICamera* camera = nullptr;
        Vector3 worldPoint;
    };
    // Every collider under the point, top first.
    std::vector<Hit> RaycastAll(Vector2 screen) const;
    std::optional<Hit> Raycast(Vector2 screen) const;
    SceneObject* HitTest(Vector2 screen) const;
    bool IsHitUI(Vector2 screen) const { return Raycast(screen).has_value(); }

    // Injected touches, delivered at once.
    void Press(Vector2 screen);
    void Move(Vector2 screen);
    void Release(Vector2 screen);
    void Tap(Vector2 screen);
    // Press at `from`, `steps` moves to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps = 5);
    // Two fingers moving from one distance apart to another around a centre; raises onPinch per step.
    void Pinch(Vector2 center, float fromDistance, float toDistance, int steps = 5);

    // Touches from outside the frame's own code (the app's input, a script): kept and delivered in the input
    // phase of the next frame, in order.
    enum class Kind { Press, Move, Release, Tap };
    void Queue(Kind kind, Vector2 screen) { m_queued.push_back({kind, screen}); }
    size_t queued() const { return m_queued.size(); }

    bool isPressed() const { return m_down; }
    bool isDragging() const { return m_dragStarted; }
    SceneObject* pressedObject() const { return m_pressed.get(); }
    SceneObject* selectedObject() const { return m_selected.get(); }
    void selectedObject(SceneObject* object);
    // The touch position of the latest event, and the movement of the latest move.
    Vector2 lastTouchPosition() const { return m_pos; }
    Vector2 lastDelta() const { return m_delta; }

    // A move farther than this from the press point starts a drag; farther than clickThreshold, no click.
    float dragThreshold = 5;
    float clickThreshold = 10;
    // Two clicks on the same object within this real time make a double click.
    float doubleClickTime = 0.25f;

    // Raw gestures, for the game's own gesture layer and 3D picking (whether or not a widget was hit).
    Event<Vector2> onTouchStart;
    Event<Vector2, Vector2> onTouchMove;  // position, delta
    Event<Vector2> onTouchEnd;
    Event<Vector2> onTap;
    Event<float, Vector2> onPinch;  // change of the distance between the fingers in pixels, and their centre

private:
    template <class F>
    void Send(const Ref<SceneObject>& target, F&& f);

    void DeliverQueued();

    struct Queued {
        Kind kind;
        Vector2 point;
    };
    std::vector<Queued> m_queued;
    int m_hook = 0;
    bool m_down = false;
    bool m_dragStarted = false;
    float m_maxMove = 0;
    Vector2 m_pos;
    Vector2 m_delta;
    Vector2 m_pressPos;
    Ref<SceneObject> m_pressed;
    Ref<SceneObject> m_selected;
    Ref<SceneObject> m_over;
    Ref<SceneObject> m_lastClick;
    double m_lastClickTime = -1e9;
};

}  // namespace Engine
