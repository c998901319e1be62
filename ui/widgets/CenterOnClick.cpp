/*
 * Turns a tap into a scroll movement by one of three routes. An active UICenterOnChild above the
 * object gets the tap first, and is given a neighbour chosen through the line's interface or, when
 * no line is found, the tapped object. If that component is absent or disabled, the panel is
 * sprung by an offset worked out here. The line is looked up again on each tap, so its count and
 * selection are those of that moment.
 */
#include "ui/widgets/CenterOnClick.h"

#include "engine/SceneObject.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/log/MDebug.h"

namespace Zel::UI {

int CenterOnClick::NeighbourIndex(int selected, int count) {
    if (count < 2 || selected < 0 || selected >= count)
        return -1;
    if (selected == 0)
        return 1;
    // Nothing follows the last node, so the step goes back: in a line of 5, selection 4 gives 3,
    // and so does selection 2 by the normal step forward.
    if (selected == count - 1)
        return count - 2;
    return selected + 1;
}

ICenterOnClickLine* CenterOnClick::Line() const {
    Engine::SceneObject* o = line.get();
    return o ? o->GetComponent<ICenterOnClickLine>() : nullptr;
}

void CenterOnClick::OnClick() {
    Engine::SceneObject* self = gameObject();
    if (!self)
        return;
    Engine::UICenterOnChild* center = self->GetComponentInParent<Engine::UICenterOnChild>();
    if (!center || !center->isActiveAndEnabled()) {
        SpringToSelf();
        return;
    }
    ICenterOnClickLine* owner = Line();
    if (!owner) {
        center->CenterOn(self);
        return;
    }
    const int count = owner->LineNodeCount();
    const int target = NeighbourIndex(owner->SelectedLineIndex(), count);
    Engine::SceneObject* node = target >= 0 ? owner->LineNode(target) : nullptr;
    if (!node) {
        GameBase::MDebug::LogWarning("CenterOnClick: no neighbour to centre on in a line of " +
                                     std::to_string(count));
        return;
    }
    center->CenterOn(node);
}

void CenterOnClick::SpringToSelf() {
    Engine::SceneObject* self = gameObject();
    Engine::UIScrollView* scroll = self->GetComponentInParent<Engine::UIScrollView>();
    Engine::UIPanel* panel = scroll ? scroll->panel() : self->GetComponentInParent<Engine::UIPanel>();
    if (!panel || !panel->gameObject())
        return;
    Engine::SceneObject* po = panel->gameObject();
    auto corners = panel->worldCorners();
    // Corners 0 and 2 are diagonally opposite, so their mean is the panel's centre.
    const Engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    Engine::Vector3 offset = po->InverseTransformPoint(self->position()) - po->InverseTransformPoint(middle);
    // An axis the scroll view may not move along is dropped, or the spring would drag the panel
    // off its track.
    if (scroll && !scroll->canMoveHorizontally())
        offset.x = 0;
    if (scroll && !scroll->canMoveVertically())
        offset.y = 0;
    offset.z = 0;
    // The panel moves against the offset: an object 120 right of the middle lowers the panel's
    // target x by 120.
    Engine::SpringPanel::Begin(po, po->localPosition() - offset, SPRING_STRENGTH);
}

bool CenterOnClick::SetLayoutProperty(std::string_view key, const Engine::UILayoutValue& value) {
    if (key == "line") {
        line = value.Object();
        return line.assigned();
    }
    return false;
}

}  // namespace Zel::UI
