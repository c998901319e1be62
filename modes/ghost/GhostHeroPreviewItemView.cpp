/*
 * Fills one preview cell with a resource icon and decides what a click on it does. SetInfo builds
 * the icon under the object bound in Awake the first time and reuses it afterwards. A click on a
 * ghost item goes through ClickBigViewHandler to the ghost info pop-up, while other resources rely
 * on the icon's own tip.
 */
#include "modes/ghost/GhostHeroPreviewItemView.h"

#include "engine/ui/UIBinder.h"
#include "items/model/ItemData.h"
#include "modes/ghost/GhostCommon.h"
#include "modes/ghost/GhostInfoView.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Ghost::View {

void GhostHeroPreviewItemView::Awake() {
    Engine::UIBinder b(gameObject());
    iconRoot = b.Object("icon");
}

void GhostHeroPreviewItemView::SetInfo(const Game::GameResData& res) {
    if (!resView.get()) {
        resView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
        if (UI::GameResBigView* icon = resView.get()) {
            icon->Scale(80);
            icon->isShowName = true;
        }
    }
    UI::GameResBigView* icon = resView.get();
    if (!icon)
        return;
    auto row = res.eGameResType == Game::EGameResType::ITEM ? Item::Model::ItemData::GetItemData(res.subId)
                                                            : nullptr;
    if (row && row->itemType == Game::EItemType::Ghost) {
        icon->isShowTip = false;
        icon->onClickAction1 = [self = Engine::Ref<GhostHeroPreviewItemView>(this)](UI::GameResBigView* v) {
            if (GhostHeroPreviewItemView* view = self.get())
                view->ClickBigViewHandler(v);
        };
    } else {
        // Both branches set both fields because the icon is kept between calls: without this
        // reset, a cell that first showed a ghost item would keep its click handler for the next
        // resource.
        icon->onClickAction1 = nullptr;
        icon->isShowTip = true;
    }
    icon->GameResData(res);
}

UI::GameResBigView* GhostHeroPreviewItemView::Icon() const {
    return resView.get();
}

void GhostHeroPreviewItemView::ClickBigViewHandler(UI::GameResBigView* icon) {
    if (!icon)
        return;
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        if (auto* info = ui->Open<GhostInfoView>(GhostInfoView::PrefabPath))
            info->SetGhostData(icon->GameResData());
}

}  // namespace Zel::Ghost::View
