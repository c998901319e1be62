/*
 * Turns object paths into touches and text input, and reads back what the UI shows. The touch
 * calls share one path: Require finds the object, ScreenPointOf picks a point on it, Reached asks
 * the hit test who would get a touch there, and then UITouch performs the gesture. The gesture is
 * sent even when something else covers the object; only the returned flag tells the difference.
 * Type and Submit work on the UIInput directly, without a hit test.
 */
#include "engine/ui/UIDriver.h"

#include <stdexcept>

#include "engine/SceneObject.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITouch.h"
#include "engine/ui/UITreeDump.h"
#include "engine/ui/UIWidget.h"

namespace Engine {

SceneObject* UIDriver::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/')
        path.remove_prefix(1);
    // For "/a/b/c" the root name is "a" and "b/c" is looked up below it. Several roots may share a
    // name, so a root without the rest of the path does not end the search.
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (SceneObject* r : SceneObject::Roots()) {
        if (r->name() != rootName || r->destroying())
            continue;
        if (slash == std::string_view::npos)
            return r;
        if (SceneObject* found = r->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

SceneObject* UIDriver::Require(std::string_view path) const {
    SceneObject* o = Find(path);
    if (!o)
        throw std::runtime_error("UI object not found: \"" + std::string(path) + "\"");
    return o;
}

Vector2 UIDriver::ScreenPointOf(const SceneObject* o) const {
    Vector3 world = o->position();
    // The collider's centre is in the object's local space and needs the transform; worldCenter is
    // already in world space.
    if (auto* c = o->GetComponent<UIBoxCollider>())
        world = o->TransformPoint(c->center);
    else if (auto* w = o->GetComponent<UIWidget>())
        world = w->worldCenter();
    Vector3 s = UICamera::WorldToScreen(UICamera::Main(), world);
    return {s.x, s.y};
}

bool UIDriver::Reached(const SceneObject* target, Vector2 screen) const {
    SceneObject* hit = UITouch::Get().HitTest(screen);
    return hit && hit->IsChildOf(target);
}

bool UIDriver::Tap(std::string_view path) {
    SceneObject* o = Require(path);
    Vector2 p = ScreenPointOf(o);
    // Asked before the tap, since handlers run by the tap may move, hide or destroy the object and
    // change the answer.
    bool reached = Reached(o, p);
    UITouch::Get().Tap(p);
    return reached;
}

bool UIDriver::Press(std::string_view path) {
    SceneObject* o = Require(path);
    Vector2 p = ScreenPointOf(o);
    bool reached = Reached(o, p);
    UITouch::Get().Press(p);
    return reached;
}

bool UIDriver::Release(std::string_view path) {
    SceneObject* o = Require(path);
    Vector2 p = ScreenPointOf(o);
    // Tells what lies at the object's point just before the release, not where the press landed.
    bool reached = Reached(o, p);
    UITouch::Get().Release(p);
    return reached;
}

bool UIDriver::Drag(std::string_view path, Vector2 delta, int steps) {
    SceneObject* o = Require(path);
    Vector2 p = ScreenPointOf(o);
    bool reached = Reached(o, p);
    UITouch::Get().Drag(p, p + delta, steps);
    return reached;
}

bool UIDriver::DragTo(std::string_view path, std::string_view targetPath, int steps) {
    SceneObject* o = Require(path);
    SceneObject* t = Require(targetPath);
    Vector2 p = ScreenPointOf(o);
    bool reached = Reached(o, p);
    // The target's point is worked out before the drag begins, so a target that moves during the
    // drag is not followed. The result speaks of the start object only, not of whether the target
    // got the drop.
    UITouch::Get().Drag(p, ScreenPointOf(t), steps);
    return reached;
}

void UIDriver::TapScreen(Vector2 screen) {
    UITouch::Get().Tap(screen);
}

void UIDriver::Type(std::string_view path, std::string_view text) {
    SceneObject* o = Require(path);
    auto* input = o->GetComponent<UIInput>();
    if (!input)
        throw std::runtime_error("UI object is no input: \"" + std::string(path) + "\"");
    // The touch input and the UIInput each keep a selection, so both are set before the text goes
    // in. Insert appends to the value and applies the character limit.
    UITouch::Get().selectedObject(o);
    input->isSelected(true);
    input->Insert(text);
}

void UIDriver::Submit(std::string_view path) {
    SceneObject* o = Require(path);
    auto* input = o->GetComponent<UIInput>();
    if (!input)
        throw std::runtime_error("UI object is no input: \"" + std::string(path) + "\"");
    input->Submit();
}

std::string UIDriver::Text(std::string_view path) const {
    SceneObject* o = Require(path);
    if (auto t = UITreeDump::TextOf(o))
        return *t;
    if (auto* l = o->GetComponentInChildren<UILabel>())
        return l->text();
    return {};
}

std::vector<std::string> UIDriver::Visible() const {
    std::vector<std::string> out;
    for (SceneObject* r : SceneObject::Roots()) {
        for (UIWidget* w : r->GetComponentsInChildren<UIWidget>()) {
            if (!w->enabled() || w->finalAlpha() <= 0.001f)
                continue;
            bool clipped = false;
            // The walk starts at the widget's own object and goes up to the root, because nested
            // panels each clip: one panel that does not show the widget is enough to leave it out.
            for (SceneObject* p = w->gameObject(); p && !clipped; p = p->parent())
                if (auto* panel = p->GetComponent<UIPanel>(); panel && !panel->IsVisible(w))
                    clipped = true;
            if (!clipped)
                out.push_back(w->gameObject()->Path());
        }
    }
    return out;
}

std::string UIDriver::Dump() const {
    return UITreeDump::DumpAll();
}

}  // namespace Engine
