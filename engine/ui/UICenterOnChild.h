#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/UILayoutTarget.h"

namespace Engine {

class UIScrollView;

// Brings one child of its object (the list under a scroll view) to the centre of the view, animated by a
// SpringPanel. Recentres on the nearest child when it starts, when it is enabled again and when a drag of the
// scroll view ends.
class UICenterOnChild : public Component, public UILayoutTarget {
    ZEL_COMPONENT(UICenterOnChild)

public:
    float springStrength = 8;
    // Raised when a child is chosen, with that child; onFinished when the spring arrives.
    Event<SceneObject*> onCenter;
    Event<> onFinished;

    SceneObject* centeredObject() const { return m_centered.get(); }
    // Before the component has started, the target is kept and taken at the start instead of the nearest
    // child.
    void CenterOn(SceneObject* target);
    // Centres on the child nearest to the view's centre.
    void Recenter();

    bool SetLayoutProperty(std::string_view key, const UILayoutValue& value) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    UIScrollView* ScrollView() const;
    void OnDragFinished() { Recenter(); }
    void OnSpringFinished() { onFinished.Invoke(); }

    Ref<SceneObject> m_centered;
    Ref<SceneObject> m_pending;  // asked for before the start
    Ref<UIScrollView> m_subscribed;
};

}  // namespace Engine
