/*
 * Finds the scene's cameras and converts points between world, viewport (0 to 1 across the
 * camera's rectangle) and screen pixels. World to screen runs through the view and projection
 * matrices; the way back is worked out directly from the field of view or the orthographic size,
 * so both directions must change together. In viewport and screen points, z is the distance in
 * front of the camera. Matrices are computed afresh on each call from the fields, the object's
 * pose and the screen size.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/camera/Screen.h"

namespace Engine {

namespace {
// Our projections follow the convention where the camera looks down -z; the scene's cameras look along +z.
Matrix4x4 FlipZ() {
    // Negates z, so a point 5 units ahead of the camera gets a view z of -5.
    Matrix4x4 m = Matrix4x4::identity();
    m.m[2][2] = -1;
    return m;
}

// Leaves the object's scale out, so scaling a camera's object does not distort its view.
Matrix4x4 CameraToWorld(const SceneObject* o) {
    return Matrix4x4::TRS(o->position(), o->rotation(), Vector3::one());
}
}  // namespace

Camera* Camera::main() {
    // The first match in hierarchy order wins; depth plays no part.
    for (SceneObject* root : SceneObject::Roots())
        for (Camera* c : root->GetComponentsInChildren<Camera>(false))
            if (c->enabled() && c->gameObject()->CompareTag("MainCamera"))
                return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (SceneObject* root : SceneObject::Roots())
        for (Camera* c : root->GetComponentsInChildren<Camera>(false))
            if (c->enabled())
                out.push_back(c);
    // Stable, so cameras of equal depth stay in hierarchy order.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

int Camera::pixelWidth() const {
    // At least one pixel, which keeps aspect() and the screen conversions from dividing by zero.
    return std::max(1, static_cast<int>(std::lround(rect.z * Screen::width())));
}
int Camera::pixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(rect.w * Screen::height())));
}
float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    return FlipZ() * CameraToWorld(gameObject()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
    // Far is kept beyond near, so the depth range cannot shrink to zero.
    float n = nearClipPlane, f = std::max(farClipPlane, nearClipPlane + 1e-3f);
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, n, f);
    }
    float fov = std::clamp(fieldOfView, 1e-3f, 179.0f);
    return Matrix4x4::Perspective(fov, aspect(), std::max(n, 1e-4f), f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4{view.x, view.y, view.z, 1};
    // w is 0 for a point in the camera's own plane under perspective; a tiny value stands in to
    // avoid the division by zero.
    float w = std::fabs(clip.w) < 1e-12f ? 1e-12f : clip.w;
    // Maps -1..1 to 0..1, so the centre lands on 0.5. The view's z is negative ahead of the
    // camera, hence the sign change.
    return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 v = WorldToViewportPoint(world);
    float x0 = rect.x * Screen::width(), y0 = rect.y * Screen::height();
    return {x0 + v.x * pixelWidth(), y0 + v.y * pixelHeight(), v.z};
}

// With a 90 degree field of view and an aspect of 1, t is 1, so viewport (1, 0.5, 10) gives (10,
// 0, 10).
Vector3 Camera::ViewportToCamera(Vector3 v) const {
    // A point in the camera's own space (+z forward) at distance v.z.
    float nx = v.x * 2 - 1, ny = v.y * 2 - 1;
    if (orthographic)
        return {nx * orthographicSize * aspect(), ny * orthographicSize, v.z};
    float t = std::tan(std::clamp(fieldOfView, 1e-3f, 179.0f) * Mathf::Deg2Rad * 0.5f);
    return {nx * v.z * t * aspect(), ny * v.z * t, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return CameraToWorld(gameObject()).MultiplyPoint3x4(ViewportToCamera(viewport));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    float x0 = rect.x * Screen::width(), y0 = rect.y * Screen::height();
    return ViewportToWorldPoint({(s.x - x0) / pixelWidth(), (s.y - y0) / pixelHeight(), s.z});
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    if (orthographic)
        return Ray(nearPoint, gameObject()->forward());
    // A second point one unit deeper gives the direction, as perspective rays spread out.
    // Orthographic rays are parallel and use the object's forward instead.
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1});
    return Ray(nearPoint, farPoint - nearPoint);
}

// The z of `s` is ignored; the ray starts on the near plane.
Ray Camera::ScreenPointToRay(Vector3 s) const {
    float x0 = rect.x * Screen::width(), y0 = rect.y * Screen::height();
    return ViewportPointToRay({(s.x - x0) / pixelWidth(), (s.y - y0) / pixelHeight(), 0});
}

void Camera::CopyFrom(const Camera& other) {
    fieldOfView = other.fieldOfView;
    orthographic = other.orthographic;
    orthographicSize = other.orthographicSize;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    depth = other.depth;
    cullingMask = other.cullingMask;
    rect = other.rect;
    // The pose is copied only when both cameras have an object; scale, tag and enabled state are
    // left alone.
    if (gameObject() && other.gameObject()) {
        gameObject()->position(other.gameObject()->position());
        gameObject()->rotation(other.gameObject()->rotation());
    }
}

}  // namespace Engine
