/*
 * Sets a texture from the language-aware loader; a picture whose size cannot be read is still
 * shown, with size 0 by 0, while a missing one clears the path.
 */
#include "ui/util/LanguageTexture.h"

#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"

namespace Zel::UI {

void ShowLanguageTexture(Engine::UITexture* texture, const std::string& path) {
    if (!texture)
        return;
    const auto picture = GameBase::Language::Language::Load(path);
    const auto size = picture ? Engine::UITexture::PictureSize(picture->bytes) : std::nullopt;
    texture->mainTexture(picture ? path : std::string(), size ? size->first : 0, size ? size->second : 0);
}

}  // namespace Zel::UI
