/*
 * Builds the hero bodies that screens show and hangs them in a container. Both builders clear the
 * container, create a SoldierInstance in the "show" set, give it a sorting order derived from the
 * caller's and end by moving the body to the UI layer. They return a raw pointer to the body, or
 * null when the container or the hero is missing. No state is kept here between calls, so a caller
 * that needs the body later has to remember it.
 */
#include "heroscreens/view/HeroFigure.h"

#include "battle/SoldierHeadView.h"
#include "battle/soldier/SoldierInstance.h"
#include "engine/SceneObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITexture.h"
#include "framework/log/MDebug.h"
#include "hero/model/HeroData.h"
#include "hero/model/HeroInfo.h"
#include "hero/model/HeroUtil.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "ui/effect/ParticleSystemScaler.h"
#include "ui/effect/RenderChanger.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Hero::View {

using Battle::Soldier::SoldierInstance;
using GameBase::MDebug;

int HeroFigure::UILayer() {
    const int layer = Engine::LayerMask::NameToLayer("UI");
    // A negative number means the name has no layer; 5 stands in so that callers still get a
    // usable layer.
    return layer >= 0 ? layer : 5;
}

void HeroFigure::LoadTexture(Engine::UITexture* texture, std::string_view texturePath) {
    if (texture)
        UI::UIUtil::SetLanguageTexture(texture, std::string(texturePath));
}

uint32_t HeroFigure::HeroId(const SoldierInstance* si) {
    // A body without a hero record is legal input and yields 0, so callers can compare ids without
    // checking for null first.
    if (!si || !si->heroInfo)
        return 0;
    return si->heroInfo->TemplateId();
}

SoldierInstance* HeroFigure::CreateModel(Engine::SceneObject* modelContainer,
                                         const Engine::UIPanel* parentPanel,
                                         std::shared_ptr<Model::HeroInfo> hero, const Options& options) {
    if (!modelContainer) {
        MDebug::LogWarning("HeroFigure: no container for the figure");
        return nullptr;
    }
    // At most one figure hangs in a container.
    UI::TransformUtil::ClearChildren(modelContainer, true);
    // Checked only after the clearing, so a call without a hero still removes the old figure.
    // CreateShowModel checks both arguments first and then leaves the container as it was.
    if (!hero) {
        MDebug::LogWarning("HeroFigure: no hero to show");
        return nullptr;
    }
    // With a panel at order 30 the body is drawn at 31 while the hero effect is given 30; without
    // a panel the two are 1 and 0.
    const int order = parentPanel ? parentPanel->sortingOrder() : 0;
    SoldierInstance* si = SoldierInstance::CreateSoldierInstance(hero, ControlSet);
    if (Battle::View::SoldierHeadView* head = si->SoldierHeadView())
        head->ShowNameLabel(false);
    // Only an unset option falls back to the hero's own wings; an empty string counts as set and
    // is passed on as it is.
    si->ChangeWing(options.wingModel ? *options.wingModel : Model::HeroUtil::GetWingsModelName(hero.get()));
    if (options.weaponEff)
        si->ShowWeaponEff(true);
    Engine::SceneObject* body = si->gameObject();
    body->SetParent(modelContainer, false);
    // The scaler is handed the container, not the body, so the body must already hang in it.
    UI::ParticleSystemScaler::SetParticleSystemScale(modelContainer, options.particleFactor, true);
    body->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(order + 1);
    auto* tap = body->AddComponent<HeroPlayAniAndRotate>();
    tap->isDrag = true;
    tap->isUI = true;
    si->ShowCapsuleCollider(true);
    if (options.detailAndEffect) {
        si->ShowDetail();
        if (hero->data)
            Model::HeroUtil::LoadHeroEffect(body, hero->data->model, order);
    }
    // Comes after the steps that add to the body, so that the children present by then change
    // layer along with it.
    UI::TransformUtil::SetLayerRecursion(body, UILayer());
    return si;
}

SoldierInstance* HeroFigure::CreateShowModel(Engine::SceneObject* modelContainer, int sortingOrder,
                                             std::shared_ptr<Model::HeroInfo> hero, float particleFactor,
                                             int above) {
    if (!modelContainer || !hero) {
        MDebug::LogWarning("HeroFigure: no container or hero for the shown figure");
        return nullptr;
    }
    UI::TransformUtil::ClearChildren(modelContainer, true);
    SoldierInstance* si = SoldierInstance::CreateSoldierInstance(hero, ControlSet);
    Engine::SceneObject* body = si->gameObject();
    body->AddComponent<UI::RenderChanger>()->ChangeSortingOrder(sortingOrder + above);
    body->SetParent(modelContainer, false);
    si->ShowDetail();
    if (hero->data)
        Model::HeroUtil::LoadHeroEffect(body, hero->data->model, sortingOrder);
    // Here the scaling follows LoadHeroEffect, whereas CreateModel scales before it; moving the
    // call can change which particle systems it reaches.
    UI::ParticleSystemScaler::SetParticleSystemScale(modelContainer, particleFactor);
    UI::TransformUtil::SetLayerRecursion(body, UILayer());
    return si;
}

}  // namespace Zel::Hero::View
