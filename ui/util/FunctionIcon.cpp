/*
 * Puts a function row's icon on a sprite; when the atlas is unnamed or not found, the sprite keeps
 * its present one and still takes the name.
 */
#include "ui/util/FunctionIcon.h"

#include "engine/ui/UISprite.h"
#include "game/FunctionData.h"
#include "ui/UIMgr.h"

namespace Zel::UI {

void SetFunctionIcon(Engine::UISprite* sprite, const Game::FunctionData& row) {
    if (!sprite)
        return;
    if (UIMgr* ui = UIMgr::Instance(); ui && !row.iconAtlas.empty())
        if (auto atlas = ui->GetAtlas(row.iconAtlas))
            sprite->atlas(atlas);
    sprite->spriteName(row.iconName);
}

}  // namespace Zel::UI
