/*
 * Gives a texture widget a picture or material by path, and reports whether the content has it; a
 * null widget gives false.
 */
#include "ui/util/LanguagePicture.h"

#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "ui/util/UIUtil.h"

namespace Zel::UI {

bool SetLanguagePicture(Engine::UITexture* texture, const std::string& path) {
    if (!texture)
        return false;
    if (UIUtil::SetLanguageTexture(texture, path))
        return true;
    texture->mainTexture(path);
    return false;
}

bool SetLanguageMaterial(Engine::UITexture* texture, const std::string& path) {
    if (!texture)
        return false;
    // The loaded content is used only to learn whether it exists; the widget gets the path in
    // either case.
    const bool shipped = GameBase::Language::Language::Load(path).has_value();
    if (!shipped)
        GameBase::MDebug::LogWarning("no material " + path);
    texture->material(path);
    return shipped;
}

}  // namespace Zel::UI
