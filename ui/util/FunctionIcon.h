#pragma once

namespace Engine {
class UISprite;
}
namespace Zel::Game {
class FunctionData;
}

namespace Zel::UI {

// A function's icon on a sprite: the row's atlas (IconAtlas) and sprite (Iconid).
void SetFunctionIcon(Engine::UISprite* sprite, const Game::FunctionData& row);

}  // namespace Zel::UI
