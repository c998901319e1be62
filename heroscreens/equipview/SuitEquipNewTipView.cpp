/*
 * Shows the icon of one equipment config row. Awake picks the parent object, the first successful
 * SetInfo creates the icon under it, and later calls refill that same icon.
 */
#include "heroscreens/equipview/SuitEquipNewTipView.h"

#include "engine/SceneObject.h"
#include "framework/log/MDebug.h"
#include "game/RecycleResData.h"
#include "hero/equip/EquipNewData.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::EquipNew::View {

void SuitEquipNewTipView::Awake() {
    Engine::SceneObject* root = gameObject()->Find("iconRoot");
    iconRoot = root ? root : gameObject();
}

void SuitEquipNewTipView::SetInfo(const std::shared_ptr<const Hero::Model::EquipNewData>& row) {
    if (!row) {
        GameBase::MDebug::LogError("SuitEquipNewTipView.SetInfo: no equipment row");
        return;
    }
    // Before Awake has run iconRoot is empty, so the icon goes under the object itself and stays
    // there, since it is created only once.
    if (!resBigView)
        resBigView = UI::GameResUtil::GetBaseResBigView(iconRoot ? iconRoot.get() : gameObject(), true);
    if (!resBigView)
        return;
    // A suit piece in general, not an owned one: no guid.
    Game::RecycleResData res(Game::EGameResType::EQUIP, row->newEquipID, 1);
    resBigView->Scale(IconScale);
    resBigView->isEnabledCollider = true;
    resBigView->isShowTip = true;
    resBigView->SetRecycleResData(res);
    // Set last, so shownId() still names the previous piece when the row is missing or no icon
    // could be made.
    m_shownId = row->newEquipID;
}

}  // namespace Zel::EquipNew::View
