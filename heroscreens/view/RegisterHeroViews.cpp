/*
 * Makes the component classes of the hero screens known to the engine's ComponentRegistry, one
 * Register call per class. The function holds no state and has no guard of its own, so each call
 * goes through the whole list again. Several headers supply more than one of the classes, so the
 * includes and the calls do not match one to one.
 */
#include "heroscreens/view/RegisterHeroViews.h"

#include "engine/ComponentRegistry.h"
#include "heroscreens/equipview/EquipNewEffect.h"
#include "heroscreens/equipview/SuitEquipNewTipView.h"
#include "heroscreens/map/ArrangeHeroItemView.h"
#include "heroscreens/view/ArrangeView.h"
#include "heroscreens/view/ClickModelEvent.h"
#include "heroscreens/view/HeroArrangeAvatarView.h"
#include "heroscreens/view/HeroArrangeView.h"
#include "heroscreens/view/HeroAvatarView.h"
#include "heroscreens/view/HeroAwakeCompoundView.h"
#include "heroscreens/view/HeroAwakeResPreviewView.h"
#include "heroscreens/view/HeroAwakeResView.h"
#include "heroscreens/view/HeroBarView.h"
#include "heroscreens/view/HeroDetailView.h"
#include "heroscreens/view/HeroListView.h"
#include "heroscreens/view/HeroScreenWindows.h"
#include "heroscreens/view/HeroSoulTipView.h"
#include "heroscreens/view/HeroStoryView.h"
#include "heroscreens/view/HeroStrengthenResView.h"
#include "heroscreens/view/HeroView.h"
#include "heroscreens/view/HeroViewAwake.h"
#include "heroscreens/view/HeroViewEquip.h"
#include "heroscreens/view/HeroViewFashion.h"
#include "heroscreens/view/HeroViewHuaShen.h"
#include "heroscreens/view/HeroViewInfo.h"
#include "heroscreens/view/HeroViewLeague.h"
#include "heroscreens/view/HeroViewNewEquip.h"
#include "heroscreens/view/HeroViewSkill.h"
#include "heroscreens/view/HeroViewStar.h"
#include "heroscreens/view/HeroViewStrengthen.h"
#include "heroscreens/view/HeroViewTrain.h"
#include "heroscreens/view/HeroViewTrainItem.h"
#include "heroscreens/view/HeroViewWings.h"
#include "heroscreens/view/HeroWingPreviewView.h"
#include "heroscreens/view/HeroWingUpView.h"
#include "heroscreens/view/HeroWingsView.h"
#include "heroscreens/view/HuaShenSuccessView.h"
#include "heroscreens/view/InfoTemplates.h"
#include "heroscreens/view/RecommendHeroView.h"
#include "heroscreens/view/SkillTemplateView.h"
#include "heroscreens/view/StarSuccessView.h"
#include "heroscreens/view/StarView.h"
#include "heroscreens/view/StrengthenEffects.h"
#include "heroscreens/view/StrengthenSuccessView.h"
#include "heroscreens/view/TitleView.h"
#include "heroscreens/view/UpgradeStarEffect.h"
#include "heroscreens/view/WingsActivateView.h"

namespace Zel::Hero::View {

// A layout that names one of these components relies on its entry here, so a new component that a
// layout is to name needs its own line, and its header above if none of the present ones declares
// it. Each class appears once in the list. Removing a line does not stop code from using the class
// directly; it takes away the registration made here.
void RegisterHeroViews() {
    using Engine::ComponentRegistry;
    // StarSuccessView looks for this component on its two star parts and does not add one itself.
    // If a layout part comes without it, that star row is simply not filled.
    ComponentRegistry::Register<StarView>();
    // This class lives in Zel::Hero, one level above the views. The leading :: spells its name
    // from the global namespace, so the lookup cannot stop at a nearer namespace with the same
    // name.
    ComponentRegistry::Register<::Zel::Hero::ClickModelEvent>();
    ComponentRegistry::Register<HeroViewNewEquip>();
    ComponentRegistry::Register<HeroViewEquip>();
    ComponentRegistry::Register<HeroEquipInfoView>();
    ComponentRegistry::Register<HeroViewSkill>();
    ComponentRegistry::Register<HeroViewRune>();
    ComponentRegistry::Register<HeroViewSkillItem>();
    ComponentRegistry::Register<HeroViewWings>();
    ComponentRegistry::Register<HeroWingsView>();
    ComponentRegistry::Register<HeroViewHuaShen>();
    ComponentRegistry::Register<HeroViewFashion>();
    ComponentRegistry::Register<HeroViewAwake>();
    ComponentRegistry::Register<AwakeResTemplate>();
    ComponentRegistry::Register<FixAwakeResTemplate>();
    ComponentRegistry::Register<HeroAwakeResView>();
    ComponentRegistry::Register<HeroAwakeSelectItemView>();
    ComponentRegistry::Register<HeroAwakeSelectItemTemplate>();
    ComponentRegistry::Register<HeroLifeView>();
    ComponentRegistry::Register<HeroStrengthenResView>();
    ComponentRegistry::Register<HeroViewStar>();
    ComponentRegistry::Register<HeroViewTrain>();
    ComponentRegistry::Register<HeroViewTrainItem>();
    ComponentRegistry::Register<HeroViewStrengthen>();
    ComponentRegistry::Register<HeroArrangeView>();
    ComponentRegistry::Register<HeroArrangeAvatarView>();
    ComponentRegistry::Register<HeroDetailView>();
    ComponentRegistry::Register<StrengthenSuccessView>();
    ComponentRegistry::Register<HeroScreenWindows>();
    // The view finds its own parts by path and registers its close messages in Awake, so it needs
    // nothing from this list beyond its own line and that of StarView.
    ComponentRegistry::Register<StarSuccessView>();
    ComponentRegistry::Register<UpgradeStarEffect>();
    ComponentRegistry::Register<HeroViewInfo>();
    ComponentRegistry::Register<BaseInfoTemplateView>();
    ComponentRegistry::Register<BreakTemplateView>();
    ComponentRegistry::Register<CombSkillView>();
    ComponentRegistry::Register<FateView>();
    ComponentRegistry::Register<ChemistryDetailButton>();
    ComponentRegistry::Register<HeroViewInfoFateBtnTemplate>();
    ComponentRegistry::Register<PropertyTemplateView>();
    ComponentRegistry::Register<FateDetailTemplate>();
    // This block and the two classes after it share one header. The block clones its rows from a
    // layout part and adds SkillInfoTemplate to a copy that lacks it, so the registration of the
    // row class matters where the layout itself puts it on the part.
    ComponentRegistry::Register<SkillTemplateView>();
    ComponentRegistry::Register<SkillInfoTemplate>();
    ComponentRegistry::Register<SkillDescribe>();
    ComponentRegistry::Register<HeroView>();
    ComponentRegistry::Register<ArrangeView>();
    // The summary panel's seats; the formation screen registers them for its own panels as well.
    ComponentRegistry::Register<::Zel::Map::View::ArrangeHeroItemView>();
    ComponentRegistry::Register<HeroBarView>();
    ComponentRegistry::Register<HeroAvatarView>();
    ComponentRegistry::Register<HeroQualityEffect>();
    ComponentRegistry::Register<StrengthenEffect>();
    ComponentRegistry::Register<SuccessRotate>();
    // The EquipNew classes are written with a partly qualified name, which the compiler resolves
    // from Zel::Hero::View outwards. Moving this function to another namespace could change or
    // break that lookup.
    ComponentRegistry::Register<EquipNew::EquipNewEffect>();
    ComponentRegistry::Register<EquipNew::EquipNewEffectManager>();
    ComponentRegistry::Register<EquipNew::View::SuitEquipNewTipView>();
    ComponentRegistry::Register<HeroAwakeCompoundView>();
    ComponentRegistry::Register<HintResTemplate>();
    ComponentRegistry::Register<HeroAwakeResPreviewView>();
    ComponentRegistry::Register<HeroAwakeResPreviewTemplate>();
    ComponentRegistry::Register<HeroSoulTipView>();
    ComponentRegistry::Register<WingsActivateView>();
    ComponentRegistry::Register<HeroWingPreviewView>();
    ComponentRegistry::Register<HeroWingUpView>();
    ComponentRegistry::Register<HuaShenSuccessView>();
    ComponentRegistry::Register<HeroViewLeague>();
    ComponentRegistry::Register<TitleView>();
    ComponentRegistry::Register<HeroListView>();
    ComponentRegistry::Register<HeroListTemplateView>();
    // The view and its row class come from the same header. As with the skill rows,
    // RecommendHeroView adds RecommendHeroTemplate to a cloned row only if the layout did not.
    ComponentRegistry::Register<RecommendHeroView>();
    ComponentRegistry::Register<RecommendHeroTemplate>();
    ComponentRegistry::Register<HeroStoryView>();
}

}  // namespace Zel::Hero::View
