#pragma once

#include <string>

namespace Engine {
class UITexture;
}

namespace Zel::UI {

// A named picture through the language-aware loader. The loader reports a picture this edition lacks; the
// widget keeps the name anyway, so a later content update finds it by name. True when the content ships it.
bool SetLanguagePicture(Engine::UITexture* texture, const std::string& path);
// The same for a material.
bool SetLanguageMaterial(Engine::UITexture* texture, const std::string& path);

}  // namespace Zel::UI
