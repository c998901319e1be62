/*
 * Shows one hero as a named reward icon, made on the first SetInfo and reused by later ones.
 */
#include "economy/activity/ActivityHeroButtonView.h"

#include "engine/SceneObject.h"
#include "game/EGameResType.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Activity::View {

void ActivityHeroButtonView::Awake() {
    iconRoot = gameObject()->Find("iconRoot");
}

void ActivityHeroButtonView::SetInfo(const Game::GameResData& res) {
    m_res = res;
    // If no icon could be made, the next SetInfo tries again; m_res is kept either way.
    if (!icon) {
        icon = UI::GameResUtil::GetBaseResBigView(iconRoot ? iconRoot.get() : gameObject(), true);
        if (!icon)
            return;
        icon->gameObject()->localScale({IconScale, IconScale, 1});
        icon->isShowName = true;
    }
    icon->GameResData(Game::GameResData(Game::EGameResType::HERO, res.subId, 1));
}

}  // namespace Zel::Activity::View
