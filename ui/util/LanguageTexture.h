#pragma once

#include <string>

namespace Engine {
class UITexture;
}

namespace Zel::UI {

// Shows the picture at `path` as the current language and edition ship it: the texture takes the path, with
// the picture's size when it can be read, when the content holds the picture; it is emptied when it does not.
void ShowLanguageTexture(Engine::UITexture* texture, const std::string& path);

}  // namespace Zel::UI
