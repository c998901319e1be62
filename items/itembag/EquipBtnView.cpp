#include "items/itembag/EquipBtnView.h"

#include "engine/SceneObject.h"
#include "engine/ui/UILabel.h"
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
    if (!piece || !piece->data)
        return;
    equip = std::move(piece);
    if (!resBigView) {
        Engine::SceneObject* root = iconRoot ? iconRoot.get() : gameObject();
        if (UI::GameResBigView* icon = UI::GameResUtil::GetBaseResBigView(root, true)) {
            resBigView = icon;
            icon->isShowName = true;
            icon->IsShowDetail = true;
            icon->nameYOffset = UI::ItemBtnView::NAME_Y_OFFSET;
            if (Engine::UILabel* name = icon->nameLabel.get()) {
                name->overflowMethod(Engine::UILabel::Overflow::ResizeHeight);
                name->width(UI::ItemBtnView::NAME_WIDTH);
                name->height(UI::ItemBtnView::NAME_HEIGHT);
            }
        }
    }
    if (resBigView)
        resBigView->GameResData({Game::EGameResType::EQUIP, equip->data->newEquipID, 1});
}

void EquipBtnView::SetSelected(bool selected) {
    m_selected = selected;
    if (resBigView)
        if (Engine::SceneObject* frame = gameObject()->Find("selectFrame"))
            frame->SetActive(selected);
}

}  // namespace Zel::Item::View
