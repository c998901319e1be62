#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "game/GameResData.h"

namespace Engine {
class Component;
class SceneObject;
class UISprite;
}  // namespace Engine

namespace Zel::Lottery::View {

// Small helpers the recruitment views share.
struct LotteryViewUtil {
    static constexpr uint32_t WordCountdown = 10130004;
    static constexpr uint32_t WordFree = 10130010;

    static void Show(Engine::Component* part, bool on);
    static void Show(Engine::SceneObject* part, bool on);
    // Atlas and icon of a resource.
    static void SetIcon(Engine::UISprite* sprite, const Game::GameResData& res);
    static void SetIcon(Engine::UISprite* sprite, const std::string& atlas, const std::string& icon);
    // The price icon of a draw family (eLotteryType) and button.
    static void SetIconByType(Engine::UISprite* sprite, int32_t type, bool isTen);
    // Switches a button's collider and tints its sprite.
    static void SetButtonState(Engine::SceneObject* button, bool enabled, const Engine::Color& color);
    // Word 10130004 with the seconds as hours:minutes:seconds.
    static std::string Countdown(uint32_t seconds);
};

}  // namespace Zel::Lottery::View
