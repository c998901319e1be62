/*
 * Keeps the enabled UI cameras and the screen size in one state object obtained from the current
 * Runtime, and maps points between screen pixels and world units. Cameras join the list in
 * OnEnable and leave it in OnDisable; All filters and sorts it, and Main takes the first. For a
 * positive orthographicSize the two mappings undo each other.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILayoutValue.h"

namespace Engine {

namespace {
struct CameraState {
    std::vector<Ref<UICamera>> cameras;
    int width = 1280;
    int height = 720;
};
CameraState& State() {
    return Runtime::Current().Service<CameraState>();
}
}  // namespace

int UICamera::screenWidth() {
    return State().width;
}
int UICamera::screenHeight() {
    return State().height;
}
void UICamera::SetScreenSize(int width, int height) {
    CameraState& s = State();
    // At least one pixel each way, since ScreenToWorld divides by half the height.
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
}

Vector3 UICamera::ScreenToWorld(const UICamera* camera, Vector3 screen) {
    CameraState& s = State();
    float halfH = s.height * 0.5f;
    // At a height of 720 and an orthographicSize of 1 a pixel is 1/360 unit, so a point 360 pixels
    // above the middle lands 1 unit above the camera. The same factor serves x, which keeps pixels
    // square.
    float unitsPerPixel = camera ? camera->orthographicSize / halfH : 1.0f;
    Vector3 origin = camera && camera->gameObject() ? camera->gameObject()->position() : Vector3();
    return {origin.x + (screen.x - s.width * 0.5f) * unitsPerPixel,
            origin.y + (screen.y - halfH) * unitsPerPixel, origin.z + screen.z};
}

Vector3 UICamera::WorldToScreen(const UICamera* camera, Vector3 world) {
    CameraState& s = State();
    float halfH = s.height * 0.5f;
    float size = camera ? camera->orthographicSize : halfH;
    // A size of zero or less sends x and y to the middle of the screen instead of dividing by
    // zero.
    float pixelsPerUnit = size > 0 ? halfH / size : 0;
    Vector3 origin = camera && camera->gameObject() ? camera->gameObject()->position() : Vector3();
    return {(world.x - origin.x) * pixelsPerUnit + s.width * 0.5f,
            (world.y - origin.y) * pixelsPerUnit + halfH, world.z - origin.z};
}

std::array<Vector3, 4> UICamera::worldCorners() const {
    float w = static_cast<float>(screenWidth()), h = static_cast<float>(screenHeight());
    return {ScreenToWorld(this, {0, 0, 0}), ScreenToWorld(this, {0, h, 0}), ScreenToWorld(this, {w, h, 0}),
            ScreenToWorld(this, {w, 0, 0})};
}

std::vector<UICamera*> UICamera::All() {
    CameraState& s = State();
    // Empty references go first, because the loop below calls through each one.
    std::erase_if(s.cameras, [](const Ref<UICamera>& r) { return !r; });
    std::vector<UICamera*> out;
    for (auto& r : s.cameras)
        if (r->isActiveAndEnabled())
            out.push_back(r.get());
    // Stable, so cameras of equal depth keep the order in which they were enabled.
    std::stable_sort(out.begin(), out.end(), [](UICamera* a, UICamera* b) { return a->depth > b->depth; });
    return out;
}

UICamera* UICamera::Main() {
    auto all = All();
    return all.empty() ? nullptr : all.front();
}

void UICamera::OnEnable() {
    CameraState& s = State();
    // Keeps a repeated enable from listing the camera twice, which All would pass on.
    if (std::none_of(s.cameras.begin(), s.cameras.end(),
                     [this](const Ref<UICamera>& r) { return r == this; }))
        s.cameras.emplace_back(this);
}

void UICamera::OnDisable() {
    CameraState& s = State();
    std::erase_if(s.cameras, [this](const Ref<UICamera>& r) { return !r || r == this; });
}

bool UICamera::SetLayoutProperty(std::string_view key, const UILayoutValue& v) {
    if (key == "orthographicSize") {
        if (auto f = v.Float(); f && *f > 0)
            return orthographicSize = *f, true;
    } else if (key == "depth") {
        if (auto i = v.Int())
            return depth = *i, true;
    } else if (key == "eventReceiverMask") {
        if (auto i = v.Int())
            return eventReceiverMask = static_cast<uint32_t>(*i), true;
    }
    return false;
}

}  // namespace Engine
