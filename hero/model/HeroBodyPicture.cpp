/*
 * Puts a hero's half-body material on a texture. The overloads for a hero id and for a config row
 * only find the body name and pass it to the first one, which does the work.
 */
#include "hero/model/HeroBodyPicture.h"

#include <string>

#include "engine/ui/UITexture.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroUtil.h"

namespace Zel::Hero::Model {

bool ShowHeroBodyMat(Engine::UITexture* texture, std::string_view bodyName) {
    if (!texture)
        return false;
    // Clearing matters when a texture is reused, as the previous hero's picture would stay
    // otherwise.
    if (bodyName.empty()) {
        texture->material(std::string());
        return false;
    }
    const std::string name = "texture_hero/" + std::string(bodyName) + "/b0_m";
    const bool shipped = HeroUtil::LoadHeroBodyMat(bodyName).has_value();
    if (!shipped)
        GameBase::MDebug::LogWarning("no material " + name);
    texture->material(name);
    return shipped;
}

bool ShowHeroBodyMat(Engine::UITexture* texture, uint32_t heroId) {
    auto row = HeroData::GetHeroData(heroId);
    if (!row && texture)
        GameBase::MDebug::LogWarning("no body picture: hero " + std::to_string(heroId) +
                                     " has no config row");
    // The view may point at a temporary string, which lives until the call has returned.
    return ShowHeroBodyMat(texture, std::string_view(row ? row->halfBody : std::string()));
}

// A null row and a row with showHalfBody off both give an empty name, which clears the material.
bool ShowHeroBodyMat(Engine::UITexture* texture, const HeroData* row) {
    return ShowHeroBodyMat(texture,
                           std::string_view(row && row->showHalfBody ? row->halfBody : std::string()));
}

}  // namespace Zel::Hero::Model
