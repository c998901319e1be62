#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Vector.h"
#include "engine/motion/IAlphaTarget.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

class UIWidget;

// Draws the widgets under it, in its depth order among panels, and clips them to its clip region when asked.
// Higher sorting order, then higher depth, draws on top and takes touches first. The clip region is given in
// the panel's local space as centre and size; the clip offset moves the view over the content (scroll views).
class UIPanel : public Component, public UILayoutTarget, public IAlphaTarget {
    ZEL_COMPONENT(UIPanel)

public:
    enum class Clipping { None, SoftClip, ConstrainButDontClip };

    int depth() const { return m_depth; }
    void depth(int value) { m_depth = value; }
    int sortingOrder() const { return m_sortingOrder; }
    void sortingOrder(int value) { m_sortingOrder = value; }
    float alpha() const override { return m_alpha; }
    void alpha(float value) override { m_alpha = value < 0 ? 0 : (value > 1 ? 1 : value); }

    Clipping clipping = Clipping::None;
    Vector2 clipSoftness;

    // (centre x, centre y, width, height) before the clip offset.
    Vector4 baseClipRegion() const { return m_baseClip; }
    // Raises onAnchorUpdate when the region changes.
    void baseClipRegion(Vector4 value);
    Vector2 clipOffset() const { return m_clipOffset; }
    // Raises onClipMove when the offset changes.
    void clipOffset(Vector2 value);
    // The region that shows: the base region moved by the clip offset; the whole screen without clipping.
    Vector4 finalClipRegion() const;
    float width() const { return finalClipRegion().z; }
    float height() const { return finalClipRegion().w; }
    bool hasClipping() const { return clipping != Clipping::None; }
    // bottom-left, top-left, top-right, bottom-right of the final region in world space.
    std::array<Vector3, 4> worldCorners() const;

    // Whether a world point lies inside the region that shows (always true without clipping).
    bool IsVisible(Vector3 worldPoint) const;
    // Whether some of the widget's rectangle lies inside the region that shows.
    bool IsVisible(const UIWidget* widget) const;
    // How far content spanning min..max (panel space) must move to sit inside the region that shows, or to
    // cover it when it is larger.
    Vector2 CalculateConstrainOffset(Vector2 min, Vector2 max) const;

    Event<UIPanel*> onClipMove;
    // The panel's layout pass: raised on its first frame after it is enabled and whenever its base region
    // changes.
    Event<> onAnchorUpdate;

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

protected:
    void Update() override;
    void OnEnable() override { m_anchored = false; }

private:
    int m_depth = 0;
    int m_sortingOrder = 0;
    float m_alpha = 1;
    Vector4 m_baseClip{0, 0, 300, 200};
    Vector2 m_clipOffset;
    bool m_anchored = false;
};

}  // namespace Engine
