#pragma once

#include <cstdint>

namespace Engine {
class SceneObject;
class UITexture;
}  // namespace Engine

namespace Zel::Battle::Soldier {
class SoldierInstance;
}

// The pictures the raid lobby's screens show: the boss and member figures and the background.
namespace Zel::TeamBattle::View::Raid {

// Bare picture names; the loader adds the texture folder.
constexpr const char* TEXTURE_BG = "panjun_bg";
constexpr const char* HERO_LIGHT = "wujiang_light";

// A display figure of hero template `heroId` under `anchor`, built as the world boss screen builds its boss:
// the shown body playing "idle" with its detail, capsule collider and model effect (at `effectOrder`), on the
// UI layer with its particles at 0.3. Replaces what the anchor held; null (logged) without anchor or hero
// row.
Battle::Soldier::SoldierInstance* ShowFigure(Engine::SceneObject* anchor, int effectOrder, uint32_t heroId);
// The hero template of the figure under `anchor`; 0 for none.
uint32_t FigureHero(const Engine::SceneObject* anchor);
// The picture `name` of the texture folder on `texture` through the language-aware loader; nothing without a
// texture.
void LoadTexture(Engine::UITexture* texture, const char* name);

}  // namespace Zel::TeamBattle::View::Raid
