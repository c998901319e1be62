#include "hero/equipview/RegisterEquipViews.h"

#include "engine/ComponentRegistry.h"
#include "hero/equipview/EffectDestory.h"
#include "hero/equipview/EquipNewSuitEffect.h"
#include "hero/equipview/EquipNewSuitTemplate.h"
#include "hero/equipview/EquipNewTemplateView.h"
#include "hero/equipview/EquipStrengthenView.h"
#include "hero/equipview/NeedResView.h"
#include "hero/equipview/ResDropView.h"

namespace Zel::Equip::View {

void RegisterEquipViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<NeedResView>();
    ComponentRegistry::Register<EquipStrengthenView>();
    ComponentRegistry::Register<ResDropView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewTemplateView>();
    ComponentRegistry::Register<EquipNew::View::EquipNewSuitTemplate>();
    ComponentRegistry::Register<EquipNew::View::EquipNewSuitEffect>();
    ComponentRegistry::Register<EquipNew::View::EffectDestory>();
}

}  // namespace Zel::Equip::View
