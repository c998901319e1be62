/*
 * Fills one choice cell, creating its big icon on the first SetInfo and reusing it for later
 * rewards.
 */
#include "items/rewards/TemplateSelectAward.h"

#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::GetAward::View {

void TemplateSelectAward::Awake() {
    iconRoot = gameObject()->Find("iconRoot");
}

void TemplateSelectAward::SetInfo(const Game::GameResData& res) {
    // SetInfo may come before Awake, so the root is looked up here too; without it no icon is
    // made.
    if (!iconRoot)
        iconRoot = gameObject()->Find("iconRoot");
    if (!resBigView && iconRoot)
        resBigView = UI::GameResUtil::GetBaseResBigView(iconRoot.get(), true);
    if (!resBigView)
        return;
    resBigView->isShowName = true;
    resBigView->isShowCount =
        res.eGameResType != Game::EGameResType::HERO && res.eGameResType != Game::EGameResType::EQUIP;
    resBigView->GameResData(res);
}

}  // namespace Zel::GetAward::View
