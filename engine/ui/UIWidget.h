#pragma once

#include <array>
#include <memory>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector.h"
#include "engine/motion/IAlphaTarget.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

class UIPanel;

enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The base of everything drawn in the UI: a rectangle of width x height around its pivot, a depth inside its
// panel, a colour with alpha. The enabled flag is the widget's own drawing; the object's active flag hides
// the subtree. Nothing is drawn: the state is what tests and the game read.
class UIWidget : public Component, public UILayoutTarget, public IAlphaTarget {
    ZEL_COMPONENT(UIWidget)

public:
    int depth() const { return m_depth; }
    void depth(int value) { m_depth = value; }

    int width() const { return m_width; }
    void width(int value) { SetDimensions(value, m_height); }
    int height() const { return m_height; }
    void height(int value) { SetDimensions(m_width, value); }
    // Sizes below 2 are raised to 2, as the toolkit keeps every widget drawable.
    virtual void SetDimensions(int w, int h);
    Vector2 localSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

    UIPivot pivot() const { return m_pivot; }
    // Changes the pivot and keeps the rectangle where it was on screen.
    void pivot(UIPivot value);
    // Changes the pivot only; the rectangle moves around the unchanged position.
    void rawPivot(UIPivot value) { m_pivot = value; }
    // (0,0) bottom-left to (1,1) top-right.
    static Vector2 PivotOffset(UIPivot p);
    Vector2 pivotOffset() const { return PivotOffset(m_pivot); }

    const Color& color() const { return m_color; }
    void color(const Color& value) { m_color = value; }
    float alpha() const override { return m_color.a; }
    void alpha(float value) override { m_color.a = value; }
    // Own alpha times the alpha of every widget and panel above it.
    float finalAlpha() const;

    // The rectangle in the object's local space: x0, y0 (bottom-left), x1, y1 (top-right).
    Vector4 localRect() const;
    Vector3 localCenter() const;
    // bottom-left, top-left, top-right, bottom-right in world space.
    std::array<Vector3, 4> worldCorners() const;
    Vector3 worldCenter() const;

    // The panel that draws this widget: the nearest one on this object or above it.
    UIPanel* panel() const;
    // Widget depth for hit testing and sorting inside a panel.
    int raycastDepth() const { return m_depth; }

    // An edge tied to a point of another object's rectangle: `relative` 0..1 from that rectangle's left
    // (bottom) edge to its right (top) edge, plus `absolute` UI units. Anchored edges follow their targets on
    // every late update and when the widget is enabled; an edge without a target stays where it is.
    struct Anchor {
        Ref<SceneObject> target;
        float relative = 0;
        float absolute = 0;
        bool set() const { return target.assigned(); }
    };
    struct Anchors {
        Anchor left, right, bottom, top;
    };
    // The four edges, made on first use: most widgets never anchor, and every one would carry them.
    Anchors& anchors();
    const Anchors* anchorsIfAny() const { return m_anchors.get(); }
    void UpdateAnchors();

    // Refit the box collider on this object when the size changes.
    bool autoResizeBoxCollider = false;

    // Size to the picture (sprite or texture); plain widgets keep their size.
    virtual void MakePixelPerfect() {}

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

    UIWidget() = default;
    UIWidget(const UIWidget& other);

protected:
    void OnEnable() override { UpdateAnchors(); }
    void LateUpdate() override { UpdateAnchors(); }
    // After the size changed.
    virtual void OnResize();

    int m_depth = 0;
    int m_width = 100;
    int m_height = 100;
    UIPivot m_pivot = UIPivot::Center;
    Color m_color = Color::white();
    std::unique_ptr<Anchors> m_anchors;
};

}  // namespace Engine
