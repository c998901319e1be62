/*
 * Puts pictures on widgets without keeping state: one function names an atlas and sprite, the
 * other loads a material first to learn its size.
 */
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
    // Without a UI manager the sprite keeps its current atlas and only its name changes.
    if (UIMgr* ui = UIMgr::Instance())
        sprite->atlas(ui->GetAtlas(GameResUtil::GetGameResAtlas(res, big)));
    sprite->spriteName(GameResUtil::GetGameResIcon(res, big));
}

void LanguageMaterial(Engine::UITexture* texture, const std::string& path) {
    if (!texture)
        return;
    const auto material = GameBase::Language::Language::Load(path);
    // Bytes that yield no size still leave the path set, with size 0 by 0.
    const auto size = material ? Engine::UITexture::PictureSize(material->bytes) : std::nullopt;
    texture->material(material ? path : std::string(), size ? size->first : 0, size ? size->second : 0);
}

}  // namespace Zel::UI::ViewParts
