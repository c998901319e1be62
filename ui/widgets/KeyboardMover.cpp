/*
 * Repositions an object each frame from the place of the focused input on the screen. Init records
 * a resting place, LateUpdate returns the object there, measures the overlap with the keyboard and
 * lifts by that much, and Restore undoes the lift. Code that moves an unlifted object for good has
 * to call Init afterwards, or the next focused input puts it back at the old place.
 */
#include "ui/widgets/KeyboardMover.h"

#include <algorithm>
#include <limits>

#include "engine/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIWidget.h"

namespace Zel::UI {

thread_local float KeyboardMover::keyboardHeight = -1;

KeyboardMover* KeyboardMover::Do(Engine::SceneObject* object) {
    if (!object)
        return nullptr;
    // A new mover initialises itself in Awake, so Init is called by hand just for an existing one.
    KeyboardMover* mover = object->GetComponent<KeyboardMover>();
    if (!mover)
        return object->AddComponent<KeyboardMover>();
    mover->Init();
    return mover;
}

float KeyboardMover::KeyboardTop() {
    if (keyboardHeight >= 0)
        return keyboardHeight;
    return Engine::UICamera::screenHeight() * 0.5f;
}

void KeyboardMover::Init() {
    Restore();
    if (Engine::SceneObject* o = gameObject())
        m_rest = o->localPosition();
}

void KeyboardMover::Restore() {
    Engine::SceneObject* o = gameObject();
    if (o && m_lifted)
        o->localPosition(m_rest);
    m_lifted = false;
}

void KeyboardMover::LateUpdate() {
    Engine::SceneObject* self = gameObject();
    Engine::UIInput* input = Engine::UIInput::selection();
    Engine::SceneObject* field = input ? input->gameObject() : nullptr;
    if (!self || !field || !field->activeInHierarchy() || !(field == self || field->IsChildOf(self))) {
        Restore();
        return;
    }
    // Measure from the resting place, so that a lifted view is not lifted again.
    self->localPosition(m_rest);
    m_lifted = false;
    Engine::UICamera* camera = Engine::UICamera::Main();
    float bottom = std::numeric_limits<float>::max();
    const Engine::UIWidget* widget = field->GetComponent<Engine::UIWidget>();
    if (widget) {
        for (const Engine::Vector3& corner : widget->worldCorners())
            bottom = std::min(bottom, Engine::UICamera::WorldToScreen(camera, corner).y);
    } else {
        bottom = Engine::UICamera::WorldToScreen(camera, field->position()).y;
    }
    // With the keyboard's top at 540 and the field's lowest point at 400, the lift is 140 pixels;
    // a lowest point of 600 gives -60 and the object stays at rest.
    const float lift = KeyboardTop() - bottom;
    if (lift <= 0)
        return;
    // Subtracting two converted points turns a pixel length into a world length; a single point
    // would carry the camera's position with it.
    const Engine::Vector3 worldLift = Engine::UICamera::ScreenToWorld(camera, {0, lift, 0}) -
                                      Engine::UICamera::ScreenToWorld(camera, {0, 0, 0});
    Engine::SceneObject* parent = self->parent();
    const Engine::Vector3 target = self->position() + Engine::Vector3{0, worldLift.y, 0};
    // The target is a world position, so it is converted into the parent's space; without a parent
    // the two are the same.
    self->localPosition(parent ? parent->InverseTransformPoint(target) : target);
    m_lifted = true;
}

}  // namespace Zel::UI
