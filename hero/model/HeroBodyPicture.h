#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {
class UITexture;
}

namespace Zel::Hero::Model {

class HeroData;

// A half-body picture on a texture through HeroUtil::LoadHeroBodyMat. A picture this edition lacks is logged
// and the texture keeps the material's name, so a later content update finds it; no body name clears the
// material. True when the content ships the picture.
bool ShowHeroBodyMat(Engine::UITexture* texture, std::string_view bodyName);
// The body of a hero id's config row.
bool ShowHeroBodyMat(Engine::UITexture* texture, uint32_t heroId);
// The body of a hero row; none when the row shows no half body.
bool ShowHeroBodyMat(Engine::UITexture* texture, const HeroData* row);

}  // namespace Zel::Hero::Model
