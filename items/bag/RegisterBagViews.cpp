/*
 * Registers the component types of the bag screens and of the item bag with the engine's
 * ComponentRegistry, one call for each type. It keeps no state of its own and builds no view.
 */
#include "items/bag/RegisterBagViews.h"

#include "engine/ComponentRegistry.h"
#include "items/bag/BagNewQualityTemplate.h"
#include "items/bag/BagNewSellChooseQualityView.h"
#include "items/bag/BagNewSellItemTemplate.h"
#include "items/bag/BagNewSellView.h"
#include "items/bag/BagNewSubFuncTemplate.h"
#include "items/bag/BagNewTabTemplate.h"
#include "items/bag/BagNewTemplate.h"
#include "items/bag/BagNewView.h"
#include "items/itembag/EffectItem.h"
#include "items/itembag/EquipBtnView.h"
#include "items/itembag/ItemBagView.h"
#include "items/itembag/ItemTemplate.h"
#include "items/itembag/ItemWrap.h"

namespace Zel::BagNew {

void RegisterBagViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<View::BagNewView>();
    ComponentRegistry::Register<View::BagNewTemplate>();
    ComponentRegistry::Register<View::BagNewTabTemplate>();
    ComponentRegistry::Register<View::BagNewSubFuncTemplate>();
    ComponentRegistry::Register<View::BagNewSellView>();
    ComponentRegistry::Register<View::BagNewSellItemTemplate>();
    ComponentRegistry::Register<View::BagNewSellChooseQualityView>();
    ComponentRegistry::Register<View::BagNewQualityTemplate>();
    // From here on the types belong to Item::View, not to the bag's own View namespace.
    ComponentRegistry::Register<Item::View::ItemBagView>();
    // Needed beyond the bag: the compose view fetches an ItemTemplate from its reward cell to show
    // tips.
    ComponentRegistry::Register<Item::View::ItemTemplate>();
    ComponentRegistry::Register<Item::View::EffectItem>();
    // Also shared with the compose view, which looks for an ItemWrap on its list grid.
    ComponentRegistry::Register<Item::View::ItemWrap>();
    ComponentRegistry::Register<Item::View::EquipBtnView>();
}

}  // namespace Zel::BagNew
