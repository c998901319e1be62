#include "hero/equipview/RegisterEquipViews.h"

#include "engine/ComponentRegistry.h"
#include "hero/equipview/EquipStrengthenView.h"
#include "hero/equipview/NeedResView.h"
#include "hero/equipview/ResDropView.h"

namespace Zel::Equip::View {

void RegisterEquipViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<NeedResView>();
    ComponentRegistry::Register<EquipStrengthenView>();
    ComponentRegistry::Register<ResDropView>();
}

}  // namespace Zel::Equip::View
