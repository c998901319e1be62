#include "economy/welfare/PrizeResView.h"

#include "hero/model/HeroData.h"
#include "items/model/ItemData.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Welfare::View {

void PrizeResView::SetInfo(const Game::GameResData* res) {
    if (!res)
        return;
    m_res = *res;
    m_itemData = res->eGameResType == Game::EGameResType::ITEM
                     ? Item::Model::ItemData::GetItemData(res->subId)
                     : nullptr;
    m_hero = res->eGameResType == Game::EGameResType::HERO ? Hero::Model::HeroData::GetHeroData(res->subId)
                                                           : nullptr;
    if (!m_view) {
        UI::GameResBigView* view = UI::GameResUtil::GetBaseResBigView(gameObject());
        if (!view)
            return;
        view->isShowCount = true;
        view->isShowTip = true;
        view->isEnabledCollider = true;
        view->Scale(SCALE);
        m_view = view;
    }
    m_view->GameResData(*res);
}

}  // namespace Zel::Welfare::View
