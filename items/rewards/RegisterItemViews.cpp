/*
 * Connects the item, reward, bag, tips and recycle features to the engine in two steps.
 * RegisterItemViews makes the component types known to the registry and installs the static hooks
 * through which other code reaches these views. AddItemComponents puts the long-lived proxies and
 * controllers on the root object it is given. The five types it adds directly are also registered
 * in the first function, so a change to that set concerns both places.
 */
#include "items/rewards/RegisterItemViews.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "items/bag/BagNewProxy.h"
#include "items/bag/RegisterBagViews.h"
#include "items/itembag/CombineChipView.h"
#include "items/itembag/EquipInfoWinView.h"
#include "items/itembag/ItemBagView.h"
#include "items/itembag/ItemMultiUseView.h"
#include "items/itembag/SaleItemView.h"
#include "items/itembag/SelectNumView.h"
#include "items/model/ItemController.h"
#include "items/model/ItemProxy.h"
#include "items/recycle/RegisterRecycleViews.h"
#include "items/rewards/GetAwardController.h"
#include "items/rewards/GetAwardProxy.h"
#include "items/rewards/GetAwardView.h"
#include "items/rewards/GetHeroView.h"
#include "items/rewards/GetSelectAwardView.h"
#include "items/rewards/LevelupView.h"
#include "items/rewards/TemplateSelectAward.h"
#include "items/rewards/templateAward.h"
#include "items/tips/AccessWayItem.h"
#include "items/tips/AccessWayItemInShow.h"
#include "items/tips/AccessWayView.h"
#include "items/tips/BuyGameResTipsView.h"
#include "items/tips/LevelUpAlertTipsView.h"
#include "items/tips/MedalTipsView.h"
#include "items/tips/ResSystemTips.h"
#include "items/tips/TipsAlerts.h"
#include "items/tips/TipsPanels.h"
#include "items/tips/TipsView.h"
#include "ui/widgets/ItemBtnView.h"

namespace Zel::Item {

// Layouts name their components by class, so a view type missing from this list cannot be built
// from its layout. A new view needs its own line here.
void RegisterItemViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<GetAward::View::GetAwardView>();
    ComponentRegistry::Register<GetAward::View::templateAward>();
    ComponentRegistry::Register<GetAward::View::GetSelectAwardView>();
    ComponentRegistry::Register<GetAward::View::TemplateSelectAward>();
    ComponentRegistry::Register<View::SelectNumView>();
    ComponentRegistry::Register<View::ItemMultiUseView>();
    ComponentRegistry::Register<View::SaleItemView>();
    ComponentRegistry::Register<View::CombineChipView>();
    ComponentRegistry::Register<View::EquipInfoWinView>();
    ComponentRegistry::Register<Tips::View::TipsView>();
    ComponentRegistry::Register<AccessWay::View::AccessWayView>();
    ComponentRegistry::Register<AccessWay::View::AccessWayViewInShow>();
    ComponentRegistry::Register<AccessWay::View::AccessWayItem>();
    ComponentRegistry::Register<AccessWay::View::AccessWayItemInShow>();
    ComponentRegistry::Register<Tips::View::BuyGameResTipsView>();
    ComponentRegistry::Register<Tips::View::ItemTipsView>();
    ComponentRegistry::Register<Tips::View::SoulTipsView>();
    ComponentRegistry::Register<Tips::View::ResTipsView>();
    ComponentRegistry::Register<Tips::View::HeroTipsView>();
    ComponentRegistry::Register<Tips::View::SkillTipsView>();
    ComponentRegistry::Register<Tips::View::EquipNewTipsView>();
    ComponentRegistry::Register<Tips::View::SeedTipsView>();
    ComponentRegistry::Register<Tips::View::EquipTipsView>();
    ComponentRegistry::Register<Tips::View::ArenaTipsView>();
    ComponentRegistry::Register<Tips::View::RewardAlertView>();
    ComponentRegistry::Register<Tips::View::BuySuccessTipsView>();
    ComponentRegistry::Register<Tips::View::GameresAlertResView>();
    ComponentRegistry::Register<Tips::View::LevelUpAlertTipsView>();
    ComponentRegistry::Register<Tips::View::MedalTipsView>();
    // The Install calls are static and need no instance of the view they belong to.
    ResSystemTips::ResSystemTips::Install();
    Tips::View::TipsView::Install();
    Tips::View::BuyGameResTipsView::Install();
    Tips::View::LevelUpAlertTipsView::Install();
    Tips::View::MedalTipsView::Install();
    // Hands the button widget the address of the bag view's function, so this assignment is where
    // the widget and the bag are tied together.
    UI::ItemBtnView::itemCellOf = &View::ItemBagView::ItemCellOf;
    ComponentRegistry::Register<Levelup::View::LevelupView>();
    ComponentRegistry::Register<View::GetHeroView>();
    // The hook looks for a LevelupView component on the view it is given and only logs an error
    // when there is none, so it relies on the registration of that type above.
    Levelup::View::LevelupView::InstallTriggerHook();
    // From here on the types are not views but the proxies and controllers that AddItemComponents
    // places on the root.
    ComponentRegistry::Register<Model::ItemProxy>();
    ComponentRegistry::Register<Controller::ItemController>();
    ComponentRegistry::Register<GetAward::Model::GetAwardProxy>();
    ComponentRegistry::Register<GetAward::Controller::GetAwardController>();
    ComponentRegistry::Register<BagNew::Model::BagNewProxy>();
    // The bag and recycle features keep their own registration lists; their views belong there,
    // not in this function.
    BagNew::RegisterBagViews();
    Recycle::RegisterRecycleViews();
}

// The root is dereferenced without a check, so the caller must pass a live object. Nothing here
// looks for components that are already present, so a repeated call would ask for a second set.
void AddItemComponents(Engine::SceneObject* root) {
    root->AddComponent<Model::ItemProxy>();
    root->AddComponent<Controller::ItemController>();
    root->AddComponent<GetAward::Model::GetAwardProxy>();
    root->AddComponent<GetAward::Controller::GetAwardController>();
    root->AddComponent<BagNew::Model::BagNewProxy>();
    // Counterpart of RegisterRecycleViews: the recycle feature adds its own components to the same
    // root.
    Recycle::AddRecycleComponents(root);
}

}  // namespace Zel::Item
