#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/physics/Ray.h"

namespace Engine {

// A camera as state and projection: perspective (field of view, degrees, vertical) or orthographic (half
// height), clip planes, a viewport rectangle of the screen, depth and culling mask. It looks along its
// object's forward (+z). Screen points are pixels from the bottom left; their z is the distance in front of
// the camera, in world units.
class Camera final : public Component {
    ZEL_COMPONENT(Camera)

public:
    float fieldOfView = 60;
    bool orthographic = false;
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = -1;
    // Viewport in screen fractions: x, y, width, height.
    Vector4 rect{0, 0, 1, 1};

    // The first enabled camera tagged "MainCamera" in the scene, or null.
    static Camera* main();
    // Every enabled camera of active objects, by depth (scene order among equals).
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // z of the point = distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // Takes every setting and the world placement of `other` (the copy cameras of the battle rig).
    void CopyFrom(const Camera& other);

private:
    Vector3 ViewportToCamera(Vector3 viewport) const;
};

}  // namespace Engine
