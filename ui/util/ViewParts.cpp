#include "ui/util/ViewParts.h"

#include "engine/ui/UISprite.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::UI::ViewParts {

void ResIcon(Engine::UISprite* sprite, const Game::GameResData& res) {
    if (!sprite)
        return;
    if (UIMgr* ui = UIMgr::Instance())
        sprite->atlas(ui->GetAtlas(GameResUtil::GetGameResAtlas(res)));
    sprite->spriteName(GameResUtil::GetGameResIcon(res));
}

}  // namespace Zel::UI::ViewParts
