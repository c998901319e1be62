/*
 * Hands the equipment component types to the engine's component registry and puts the windows
 * component on a root object. The two steps are separate functions, and neither calls the other,
 * so the caller decides when each runs. Registration deals with types only and needs no scene,
 * while the second function changes the scene object it is given. The headers are included in full
 * because a template instantiated on a component needs its complete type, so a forward declaration
 * is not enough.
 */
#include "heroscreens/equipview/RegisterEquipViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "heroscreens/equipview/EffectDestory.h"
#include "heroscreens/equipview/EquipNewAwakeView.h"
#include "heroscreens/equipview/EquipNewBagTemplateView.h"
#include "heroscreens/equipview/EquipNewBagView.h"
#include "heroscreens/equipview/EquipNewEvolvedView.h"
#include "heroscreens/equipview/EquipNewRecommendedView.h"
#include "heroscreens/equipview/EquipNewRefineEffect.h"
#include "heroscreens/equipview/EquipNewRefineView.h"
#include "heroscreens/equipview/EquipNewStrengView.h"
#include "heroscreens/equipview/EquipNewStrengthenRefineView.h"
#include "heroscreens/equipview/EquipNewSuitEffect.h"
#include "heroscreens/equipview/EquipNewSuitTemplate.h"
#include "heroscreens/equipview/EquipNewSystemStrengView.h"
#include "heroscreens/equipview/EquipNewSystemTemplate.h"
#include "heroscreens/equipview/EquipNewTemplateView.h"
#include "heroscreens/equipview/EquipNewTreasureStrengthenView.h"
#include "heroscreens/equipview/EquipNewView.h"
#include "heroscreens/equipview/EquipNewWindows.h"
#include "heroscreens/equipview/EquipStrengthenView.h"
#include "heroscreens/equipview/GameResSelectView.h"
#include "heroscreens/equipview/GameResTemplate.h"
#include "heroscreens/equipview/NeedResView.h"
#include "heroscreens/equipview/ResDropView.h"

namespace Zel::Equip::View {

// A new component of these screens needs both its include above and a line here. The registry is
// reached through static calls, so nothing is returned or kept in this function, and no result is
// checked.
void RegisterEquipViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<NeedResView>();
    ComponentRegistry::Register<EquipStrengthenView>();
    ComponentRegistry::Register<ResDropView>();
    // The names above sit in this function's own namespace, Equip::View. Those from here on belong
    // to the sibling EquipNew::View, which is found through the enclosing Zel, hence the partial
    // qualification.
    ComponentRegistry::Register<EquipNew::View::EquipNewTemplateView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewSuitTemplate>();
    ComponentRegistry::Register<EquipNew::View::EquipNewSuitEffect>();
    ComponentRegistry::Register<EquipNew::View::EffectDestory>();
    ComponentRegistry::Register<EquipNew::View::EquipNewView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewStrengthenRefineView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewStrengView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewRefineView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewEvolvedView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewAwakeView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewBagView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewTreasureStrengthenView>();
    ComponentRegistry::Register<EquipNew::View::GameResSelectView>();
    ComponentRegistry::Register<EquipNew::View::GameResTemplate>();
    ComponentRegistry::Register<EquipNew::View::EquipNewBagTemplateView>();
    // The one type of this list that AddEquipViewComponents also creates an instance of.
    ComponentRegistry::Register<EquipNew::View::EquipNewWindows>();
    ComponentRegistry::Register<EquipNew::View::EquipNewRefineEffect>();
    ComponentRegistry::Register<EquipNew::View::EquipNewRecommendedView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewSystemStrengView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewSystemTemplate>();
}

// The root must not be null, as it is used unchecked. Each call asks for another component, with
// no test for one already there, so call it once per root.
void AddEquipViewComponents(Engine::SceneObject* root) {
    root->AddComponent<EquipNew::View::EquipNewWindows>();
}

}  // namespace Zel::Equip::View
