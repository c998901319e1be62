#pragma once

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

// The orthographic camera that shows the UI and turns touches into UI world points. It looks along +z from
// its object's position; orthographicSize is half the screen height in world units. Screen points are pixels
// from the bottom-left corner, z = distance in front of the camera. Without a camera the mapping is one pixel
// per world unit around the origin.
class UICamera : public Component, public UILayoutTarget {
    ZEL_COMPONENT(UICamera)

public:
    float orthographicSize = 1;
    // Cameras with a higher depth take touches first.
    int depth = 0;
    // Layers whose colliders this camera's touches reach (bit per layer).
    uint32_t eventReceiverMask = 0xFFFFFFFFu;

    Vector3 WorldToScreenPoint(Vector3 world) const { return WorldToScreen(this, world); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ScreenToWorld(this, screen); }
    static Vector3 WorldToScreen(const UICamera* camera, Vector3 world);
    // The screen's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners() const;
    static Vector3 ScreenToWorld(const UICamera* camera, Vector3 screen);

    // The enabled UI camera of highest depth, or null.
    static UICamera* Main();
    // Enabled UI cameras, highest depth first.
    static std::vector<UICamera*> All();

    // The screen in pixels (1280 x 720 until set).
    static int screenWidth();
    static int screenHeight();
    static void SetScreenSize(int width, int height);

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
