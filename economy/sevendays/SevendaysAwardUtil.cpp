/*
 * Orders goal rows with a three-way comparison and builds named reward icons for the seven-day
 * windows. The comparison reads the live status from SevendaysAwardProxy, so a list sorted before
 * a status change has to be sorted again after it.
 */
#include "economy/sevendays/SevendaysAwardUtil.h"

#include "economy/sevendays/SevendaysAwardProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::SevendaysAward {

namespace {
// A missing proxy, data row or element counts as status 0, which sorts between the claimable and
// the claimed group.
uint32_t StatusOf(const Model::SevendaysAwardInfo& info) {
    Model::SevendaysAwardProxy* proxy = Model::SevendaysAwardProxy::Instance();
    const Model::SevendaysElement* e =
        proxy && info.Data() ? proxy->GetSevendaysDataById(info.Data()->sevendaysAwardId) : nullptr;
    return e ? e->status : 0;
}
}  // namespace

int SevendaysAwardUtil::SortingAwardItems(const Model::SevendaysAwardInfo& x,
                                          const Model::SevendaysAwardInfo& y) {
    // IsFinish outranks the status tests. Among unfinished rows, id 5 with status 1, id 3 with
    // status 0 and id 4 with status 2 come out as 5, 3, 4.
    if (x.IsFinish() != y.IsFinish())
        return x.IsFinish() ? 1 : -1;
    const uint32_t sx = StatusOf(x), sy = StatusOf(y);
    if ((sx == 1) != (sy == 1))
        return sx == 1 ? -1 : 1;
    if ((sx == 2) != (sy == 2))
        return sx == 2 ? 1 : -1;
    const uint32_t ix = x.Data() ? x.Data()->sevendaysAwardId : 0;
    const uint32_t iy = y.Data() ? y.Data()->sevendaysAwardId : 0;
    // The ids are unsigned, so they are compared, not subtracted: 3 - 5 would wrap to a large
    // positive number.
    return ix > iy ? 1 : (ix < iy ? -1 : 0);
}

UI::GameResBigView* SevendaysAwardUtil::AddNamedRewardIcon(Engine::SceneObject* grid,
                                                           const Game::GameResData& res, bool tip) {
    UI::GameResBigView* icon = grid ? UI::GameResUtil::GetBaseResBigView(grid) : nullptr;
    if (!icon)
        return nullptr;
    icon->isShowName = true;
    icon->isShowCount = false;
    icon->isShowTip = tip;
    icon->isEnabledCollider = true;
    if (Engine::UILabel* name = icon->nameLabel.get()) {
        name->overflowMethod(Engine::UILabel::Overflow::ResizeHeight);
        name->width(105);
        name->height(40);
        name->pivot(Engine::UIPivot::Center);
    }
    if (Engine::SceneObject* dot = icon->redPoint.get()) {
        const Engine::Vector3 at = dot->localPosition();
        dot->localPosition({40, 40, at.z});
    }
    icon->nameYOffset = -74;
    icon->Scale(80);
    icon->GameResData(res);
    return icon;
}

}  // namespace Zel::SevendaysAward
