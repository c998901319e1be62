/*
 * Puts a hero model under a lobby anchor, reads back which hero stands there, and loads lobby
 * pictures. No state is kept here: the anchor's children are the only record, so FigureHero
 * answers by searching them.
 */
#include "modes/teamraid/TeamRaidFigure.h"

#include <string>

#include "battle/soldier/SoldierInstance.h"
#include "engine/SceneObject.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroInfo.h"
#include "heroscreens/view/HeroFigure.h"
#include "ui/util/LanguagePicture.h"

namespace Zel::TeamBattle::View::Raid {

using Battle::Soldier::SoldierInstance;

SoldierInstance* ShowFigure(Engine::SceneObject* anchor, int effectOrder, uint32_t heroId) {
    auto hero = Hero::Model::HeroInfo::GetMockInitHeroInfo(heroId);
    if (!anchor || !hero || !hero->data) {
        GameBase::MDebug::LogWarning("raid lobby: no figure for hero " + std::to_string(heroId));
        return nullptr;
    }
    SoldierInstance* figure = Hero::View::HeroFigure::CreateShowModel(anchor, effectOrder, hero, 0.3f);
    // CreateShowModel's result is checked as well, so null can also be returned without the
    // warning above.
    if (figure) {
        figure->PlayAni("idle");
        figure->ShowCapsuleCollider(true);
    }
    return figure;
}

uint32_t FigureHero(const Engine::SceneObject* anchor) {
    if (!anchor)
        return 0;
    // Only direct children are searched, and the first one carrying a SoldierInstance decides the
    // answer.
    for (const auto& child : anchor->children())
        if (const auto* si = child->GetComponent<SoldierInstance>())
            return Hero::View::HeroFigure::HeroId(si);
    return 0;
}

void LoadTexture(Engine::UITexture* texture, const char* name) {
    UI::SetLanguagePicture(texture, std::string("texture/") + name);
}

}  // namespace Zel::TeamBattle::View::Raid
