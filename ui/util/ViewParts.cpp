#include "ui/util/ViewParts.h"

#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResUtil.h"

namespace Zel::UI::ViewParts {

void ResIcon(Engine::UISprite* sprite, const Game::GameResData& res, bool big) {
    if (!sprite)
        return;
    if (UIMgr* ui = UIMgr::Instance())
        sprite->atlas(ui->GetAtlas(GameResUtil::GetGameResAtlas(res, big)));
    sprite->spriteName(GameResUtil::GetGameResIcon(res, big));
}

void LanguageMaterial(Engine::UITexture* texture, const std::string& path) {
    if (texture)
        texture->material(GameBase::Language::Language::Load(path) ? path : std::string());
}

}  // namespace Zel::UI::ViewParts
