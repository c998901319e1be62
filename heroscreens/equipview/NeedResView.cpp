#include "heroscreens/equipview/NeedResView.h"

#include "engine/SceneObject.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Equip::View {

UI::GameResBigView* NeedResView::ResView() const {
    return resView.get();
}

void NeedResView::SetInfo(const Game::GameResData& data, float scale) {
    if (!resView) {
        UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(gameObject(), true);
        if (!view)
            return;
        // The owned/needed line stands in for the name and the plain count.
        view->IsShowOwnAndCount = true;
        view->ownAndCountYOffset = 0;
        view->ownAndCountSize = static_cast<int32_t>(OWN_AND_COUNT_SIZE);
        resView = view;
    }
    UI::GameResBigView* view = resView.get();
    view->GameResData(data);
    view->Scale(scale);
    view->isEnabledCollider = true;
    // A tap shows where the resource can be got.
    view->isShowResDrop = true;
}

bool NeedResView::CheckNeedRes(bool /*shouldDisplayLackHint*/) {
    UI::GameResBigView* view = resView.get();
    if (!view)
        return false;
    return view->CheckNeedRes();
}

}  // namespace Zel::Equip::View
