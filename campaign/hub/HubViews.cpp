/*
 * Enters the component classes that the hub's layouts use into the engine's component registry,
 * one template call per type, and keeps no state of its own.
 */
#include "campaign/hub/HubViews.h"

#include "campaign/hub/ActivityChapterInfoView.h"
#include "campaign/hub/BattleTypeTemplate.h"
#include "campaign/hub/ChapterInfoDetailView.h"
#include "campaign/hub/MapBtnView.h"
#include "campaign/hub/NianYaMapView.h"
#include "campaign/hub/SelectBattleTypeView.h"
#include "campaign/hub/SelectChallengeChapterView.h"
#include "engine/ComponentRegistry.h"
#include "heroscreens/view/HeroPlayAniAndRotate.h"
#include "heroscreens/view/StarView.h"

namespace Zel::MapNew {

void RegisterHubViews() {
    Engine::ComponentRegistry::Register<View::SelectBattleTypeView>();
    Engine::ComponentRegistry::Register<View::BattleTypeTemplate>();
    Engine::ComponentRegistry::Register<View::ChapterInfoDetailView>();
    Engine::ComponentRegistry::Register<View::NianYaMapView>();
    Engine::ComponentRegistry::Register<View::SelectChallengeChapterView>();
    Engine::ComponentRegistry::Register<View::ActivityChapterInfoView>();
    Engine::ComponentRegistry::Register<View::MapBtnView>();
    // These two come from the hero screens' namespace. ChapterInfoDetailView keeps a StarView
    // reference among its bound widgets, so that class has to be registered along with the hub's
    // own.
    Engine::ComponentRegistry::Register<Hero::View::StarView>();
    Engine::ComponentRegistry::Register<Hero::View::HeroPlayAniAndRotate>();
}

}  // namespace Zel::MapNew
