/*
 * Enters the component types of the recruitment screens in the engine's component registry, in a
 * single function that the program's setup can call. It covers the model and the controller as
 * well as the views, and passes on to the treasure screens' own registration at the end. Nothing
 * is returned and no state is kept here.
 */
#include "economy/lottery/RegisterLotteryComponents.h"

#include "economy/lottery/ChemistryDetailNewView.h"
#include "economy/lottery/ChemistryPreviewView.h"
#include "economy/lottery/ComboSkillHeroesItemView.h"
#include "economy/lottery/ComboSkillItemView.h"
#include "economy/lottery/EffectLottery.h"
#include "economy/lottery/HeroButtonView.h"
#include "economy/lottery/HeroIllustrationView.h"
#include "economy/lottery/LotteryAstrologyBtnView.h"
#include "economy/lottery/LotteryAstrologyCampView.h"
#include "economy/lottery/LotteryAstrologyDragView.h"
#include "economy/lottery/LotteryAstrologyItemView.h"
#include "economy/lottery/LotteryAstrologyRewardView.h"
#include "economy/lottery/LotteryAstrologyView.h"
#include "economy/lottery/LotteryChooseView.h"
#include "economy/lottery/LotteryController.h"
#include "economy/lottery/LotteryDragController.h"
#include "economy/lottery/LotteryEasyBtnView.h"
#include "economy/lottery/LotteryLuckerUserTemplate.h"
#include "economy/lottery/LotteryNewNormalBtnView.h"
#include "economy/lottery/LotteryNormalBtnView.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryRewardView.h"
#include "economy/lottery/LotteryTemplate.h"
#include "economy/lottery/LotteryView.h"
#include "economy/lottery/RecruitPreviewView.h"
#include "engine/ComponentRegistry.h"
#include "modes/treasure/TreasureAlertResView.h"

namespace Zel::Lottery {

// Each call names just a type and passes no object. A new recruitment component needs its header
// among the includes above and its own line here, because the list is written out by hand and
// nothing collects the types automatically.
void RegisterLotteryComponents() {
    using Engine::ComponentRegistry;
    // The proxy and the controller are components like the views, so they go through the same
    // registry.
    ComponentRegistry::Register<Model::LotteryProxy>();
    ComponentRegistry::Register<Controller::LotteryController>();
    ComponentRegistry::Register<View::LotteryEasyBtnView>();
    ComponentRegistry::Register<View::LotteryNormalBtnView>();
    ComponentRegistry::Register<View::LotteryAstrologyBtnView>();
    ComponentRegistry::Register<View::LotteryNewNormalBtnView>();
    ComponentRegistry::Register<View::LotteryView>();
    ComponentRegistry::Register<View::LotteryLuckerUserTemplate>();
    ComponentRegistry::Register<View::LotteryRewardView>();
    ComponentRegistry::Register<View::LotteryTemplate>();
    ComponentRegistry::Register<View::EffectLottery>();
    ComponentRegistry::Register<View::LotteryChooseView>();
    // The types from here to LotteryAstrologyRewardView live in the nested Astrology namespace,
    // the drag controller included, although it sits under View and not under Controller.
    ComponentRegistry::Register<View::Astrology::LotteryAstrologyView>();
    ComponentRegistry::Register<View::Astrology::LotteryAstrologyDragView>();
    ComponentRegistry::Register<View::Astrology::LotteryAstrologyItemView>();
    ComponentRegistry::Register<View::Astrology::LotteryDragController>();
    ComponentRegistry::Register<View::Astrology::LotteryAstrologyCampView>();
    ComponentRegistry::Register<View::Astrology::LotteryAstrologyRewardView>();
    ComponentRegistry::Register<View::RecruitPreviewView>();
    // RecruitPreviewView looks for this component on each copy of its button template and leaves a
    // copy without it out of its list.
    ComponentRegistry::Register<View::HeroButtonView>();
    ComponentRegistry::Register<View::HeroIllustrationView>();
    ComponentRegistry::Register<View::ChemistryPreviewView>();
    ComponentRegistry::Register<View::ChemistryDetailNewView>();
    // No include above bears this type's name, so its declaration comes in through one of the
    // other headers; keep that in mind when trimming them.
    ComponentRegistry::Register<View::ComboSkillPreviewView>();
    ComponentRegistry::Register<View::ComboSkillHeroesItemView>();
    ComponentRegistry::Register<View::ComboSkillItemView>();
    // The draw confirmation belongs to the treasure screens, registered with the lottery's.
    Treasure::View::RegisterTreasureComponents();
}

}  // namespace Zel::Lottery
