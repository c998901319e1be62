/*
 * Makes the equipment view components known to the component registry and attaches the one that
 * has to live on the root object. The two steps are separate: RegisterEquipViews only registers
 * types and creates no instance, while AddEquipViewComponents creates an EquipNewWindows on the
 * object it is given. That component then registers the function windows from its own Start.
 */
#include "hero/equipview/RegisterEquipViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "hero/equipview/EffectDestory.h"
#include "hero/equipview/EquipNewAwakeView.h"
#include "hero/equipview/EquipNewBagTemplateView.h"
#include "hero/equipview/EquipNewBagView.h"
#include "hero/equipview/EquipNewEvolvedView.h"
#include "hero/equipview/EquipNewRecommendedView.h"
#include "hero/equipview/EquipNewRefineEffect.h"
#include "hero/equipview/EquipNewRefineView.h"
#include "hero/equipview/EquipNewStrengView.h"
#include "hero/equipview/EquipNewStrengthenRefineView.h"
#include "hero/equipview/EquipNewSuitEffect.h"
#include "hero/equipview/EquipNewSuitTemplate.h"
#include "hero/equipview/EquipNewSystemStrengView.h"
#include "hero/equipview/EquipNewSystemTemplate.h"
#include "hero/equipview/EquipNewTemplateView.h"
#include "hero/equipview/EquipNewTreasureStrengthenView.h"
#include "hero/equipview/EquipNewView.h"
#include "hero/equipview/EquipNewWindows.h"
#include "hero/equipview/EquipStrengthenView.h"
#include "hero/equipview/GameResSelectView.h"
#include "hero/equipview/GameResTemplate.h"
#include "hero/equipview/NeedResView.h"
#include "hero/equipview/ResDropView.h"

namespace Zel::Equip::View {

// A new equipment view needs its header above and a line here. Most of these types live in the
// neighbouring EquipNew::View namespace, which is why they carry a qualifier while the first three
// do not.
void RegisterEquipViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<NeedResView>();
    ComponentRegistry::Register<EquipStrengthenView>();
    ComponentRegistry::Register<ResDropView>();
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
    // EquipNewWindows is the one type here that is also attached by code below; the others are
    // only registered.
    ComponentRegistry::Register<EquipNew::View::EquipNewWindows>();
    ComponentRegistry::Register<EquipNew::View::EquipNewRefineEffect>();
    ComponentRegistry::Register<EquipNew::View::EquipNewRecommendedView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewSystemStrengView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewSystemTemplate>();
}

// The root must not be null, as it is used without a check. Call this once per root: a second call
// would ask for a second EquipNewWindows, which registers the same function types again.
void AddEquipViewComponents(Engine::SceneObject* root) {
    root->AddComponent<EquipNew::View::EquipNewWindows>();
}

}  // namespace Zel::Equip::View
