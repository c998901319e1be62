/*
 * Shows one equipment piece as a big icon in a list cell; the icon is made on the first fill and
 * reused for later pieces.
 */
#include "items/itembag/EquipBtnView.h"

#include "engine/SceneObject.h"
#include "game/RecycleResData.h"
#include "hero/equip/EquipNewInfo.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::Item::View {

void EquipBtnView::Awake() {
    if (!iconRoot)
        iconRoot = gameObject()->Find("iconRoot");
}

void EquipBtnView::SetInfo(std::shared_ptr<Hero::Model::EquipNewInfo> piece) {
    // A refused piece leaves the previous piece and its icon in place.
    if (!piece || !piece->data)
        return;
    equip = std::move(piece);
    if (!resBigView) {
        // A layout without iconRoot puts the icon on the cell itself.
        Engine::SceneObject* root = iconRoot ? iconRoot.get() : gameObject();
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(root, true)) {
            resBigView = icon;
            UI::ItemBtnView::SetUpCellIcon(*icon, true);
            icon->IsShowDetail = true;
        }
    }
    if (resBigView) {
        // The icon stands for this very piece, not only its template.
        Game::RecycleResData res(Game::EGameResType::EQUIP, equip->data->newEquipID, 1);
        res.guid = equip->Guid();
        resBigView->SetRecycleResData(res);
    }
}

void EquipBtnView::SetSelected(bool selected) {
    m_selected = selected;
    // The flag above is kept even while there is no icon, so IsSelected answers the same either
    // way.
    if (resBigView)
        resBigView->IsShowSelectFrame(selected);
}

}  // namespace Zel::Item::View
