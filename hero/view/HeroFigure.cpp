/*
 * Builds display figures by creating a bare SoldierInstance, attaching a HeroFigure to the same
 * object and then giving it a model, names and the idle animation. Heroes go through RefreshModel,
 * which can be called again later to change the hero on the same object, while monsters are set up
 * once in their own factory. The methods find the soldier with GetComponent, so both components
 * must stay on one object.
 */
#include "hero/view/HeroFigure.h"

#include "battle/model/AniName.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/GameData.h"
#include "hero/data/HeroData.h"
#include "hero/data/MonsterData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"

namespace Zel::Hero::View {

using Battle::Soldier::SoldierInstance;

namespace {
// A hero without template data gives an empty model name, which RefreshModel still passes to
// ChangeModel.
std::string ModelOf(const Model::HeroInfo& hero) {
    if (!hero.data) return {};
    return Model::HeroUtil::GetHeroModel(hero.data->model, hero.isActivateFashion);
}
}  // namespace

// The soldier starts without a model, and RefreshModel supplies it once the component is attached.
// With a null hero the figure is still returned, idle and without a model change.
SoldierInstance* HeroFigure::CreateSoldierInstance(std::shared_ptr<Model::HeroInfo> hero, const std::string& controlSet,
                                                   Engine::SceneObject* parent) {
    SoldierInstance* si = SoldierInstance::CreateSoldierInstance(nullptr, "", parent);
    auto* figure = si->gameObject()->AddComponent<HeroFigure>();
    figure->RefreshModel(std::move(hero), controlSet);
    return si;
}

// Leaves heroInfo null, so HeroId gives 0 for a monster. A null monster still yields a figure,
// only without name and model.
SoldierInstance* HeroFigure::CreateSoldierInstance(std::shared_ptr<const Model::MonsterData> monster,
                                                   const std::string& controlSet, Engine::SceneObject* parent) {
    SoldierInstance* si = SoldierInstance::CreateSoldierInstance(nullptr, "", parent);
    auto* figure = si->gameObject()->AddComponent<HeroFigure>();
    figure->monsterData = monster;
    figure->controlSet = controlSet;
    if (monster) {
        si->gameObject()->name(monster->monsterNameWithColor());
        figure->soldierName = monster->monsterNameWithColor();
        si->ChangeModel(monster->model);
    }
    figure->PlayIdle();
    return si;
}

HeroFigure* HeroFigure::Of(const SoldierInstance* si) { return si ? Of(si->gameObject()) : nullptr; }

HeroFigure* HeroFigure::Of(const Engine::SceneObject* figure) {
    return figure ? figure->GetComponent<HeroFigure>() : nullptr;
}

// Takes the new hero even when it is null, but then leaves the old model and names in place. The
// monsterData field is not touched.
void HeroFigure::RefreshModel(std::shared_ptr<Model::HeroInfo> hero, const std::string& set) {
    heroInfo = std::move(hero);
    controlSet = set;
    if (auto* si = GetComponent<SoldierInstance>(); si && heroInfo) {
        si->ChangeModel(ModelOf(*heroInfo));
        // Passes a copy of the shared pointer, so the hero stays alive while the callee moves it
        // back into the same field.
        RefreshHeroInfo(heroInfo);
    }
    // Comes after the model change so that idle is requested for the new model.
    PlayIdle();
}

// A null hero is ignored and the previous one kept, unlike in RefreshModel. The head view gets
// FullName while the scene object gets RealName; model and animation are left alone.
void HeroFigure::RefreshHeroInfo(std::shared_ptr<Model::HeroInfo> hero) {
    if (!hero) return;
    heroInfo = std::move(hero);
    soldierName = heroInfo->FullName();
    gameObject()->name(heroInfo->RealName());
}

void HeroFigure::ShowCapsuleCollider(bool show) {
    // Records what was asked for, even if no foot point is found below and no collider changes.
    m_capsule = show;
    auto* si = GetComponent<SoldierInstance>();
    Engine::SceneObject* foot = si ? si->GetTransformByPos(Game::EModelPos::Foot) : gameObject();
    if (!foot) return;
    auto* capsule = foot->GetComponent<Engine::CapsuleCollider>();
    // Only showing creates a collider; hiding disables one that exists and otherwise stops at the
    // next check.
    if (show && !capsule) capsule = foot->AddComponent<Engine::CapsuleCollider>();
    if (!capsule) return;
    capsule->height = 2.5f;
    capsule->radius = 0.65f;
    // Half of the 2.5 height, so an upright capsule reaches from y 0 at the foot point to y 2.5.
    capsule->center = {0, 1.25f, 0};
    capsule->enabled(show);
    foot->tag(DefaultTag);
}

uint32_t HeroFigure::HeroId() const {
    if (heroInfo) return heroInfo->TemplateId();
    return 0;
}

void HeroFigure::PlayIdle() {
    if (auto* si = GetComponent<SoldierInstance>()) si->PlayAni(Battle::Model::AniName::IDLE_ATTACK);
}

}  // namespace Zel::Hero::View
