/*
 * Enters the shop's model, controller and view component types in the engine's ComponentRegistry
 * with one call. It attaches nothing to a scene object itself: AddShopComponents does that for the
 * proxy and the controller, and the views come up through their window.
 */
#include "economy/shop/RegisterShopComponents.h"

#include "economy/shop/BuyGoodChooseNumView.h"
#include "economy/shop/GoodListView.h"
#include "economy/shop/GoodView.h"
#include "economy/shop/ShopController.h"
#include "economy/shop/ShopProxy.h"
#include "economy/shop/ShopTabTemplate.h"
#include "economy/shop/ShopView.h"
#include "engine/ComponentRegistry.h"

namespace Zel::Shop {

void RegisterShopComponents() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Model::ShopProxy>();
    ComponentRegistry::Register<Controller::ShopController>();
    ComponentRegistry::Register<View::ShopView>();
    ComponentRegistry::Register<View::ShopTabTemplate>();
    ComponentRegistry::Register<View::GoodListView>();
    ComponentRegistry::Register<View::GoodView>();
    ComponentRegistry::Register<View::BuyGoodChooseNumView>();
}

}  // namespace Zel::Shop
