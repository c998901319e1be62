/*
 * Registers the component types of the hero screens with Engine::ComponentRegistry, one call per
 * type. The types are given as template arguments, so each must be declared by one of the headers
 * above, and no objects are created or kept here. Some types have no header of their own name in
 * that list and come in with a related one. HeroFigure is not among them; its own factories attach
 * it with AddComponent.
 */
#include "hero/view/RegisterHeroViews.h"

#include "engine/ComponentRegistry.h"
#include "hero/equipview/EquipNewEffect.h"
#include "hero/equipview/SuitEquipNewTipView.h"
#include "hero/view/ArrangeView.h"
#include "hero/view/ClickModelEvent.h"
#include "hero/view/HeroArrangeAvatarView.h"
#include "hero/view/HeroArrangeView.h"
#include "hero/view/HeroAvatarView.h"
#include "hero/view/HeroAwakeCompoundView.h"
#include "hero/view/HeroAwakeResPreviewView.h"
#include "hero/view/HeroAwakeResView.h"
#include "hero/view/HeroBarView.h"
#include "hero/view/HeroDetailView.h"
#include "hero/view/HeroListView.h"
#include "hero/view/HeroScreenWindows.h"
#include "hero/view/HeroSoulTipView.h"
#include "hero/view/HeroStarView.h"
#include "hero/view/HeroStoryView.h"
#include "hero/view/HeroStrengthenResView.h"
#include "hero/view/HeroView.h"
#include "hero/view/HeroViewAwake.h"
#include "hero/view/HeroViewEquip.h"
#include "hero/view/HeroViewFashion.h"
#include "hero/view/HeroViewHuaShen.h"
#include "hero/view/HeroViewInfo.h"
#include "hero/view/HeroViewLeague.h"
#include "hero/view/HeroViewNewEquip.h"
#include "hero/view/HeroViewSkill.h"
#include "hero/view/HeroViewStar.h"
#include "hero/view/HeroViewStrengthen.h"
#include "hero/view/HeroViewTrain.h"
#include "hero/view/HeroViewTrainItem.h"
#include "hero/view/HeroViewWings.h"
#include "hero/view/HeroWingPreviewView.h"
#include "hero/view/HeroWingUpView.h"
#include "hero/view/HeroWingsView.h"
#include "hero/view/HuaShenSuccessView.h"
#include "hero/view/InfoTemplates.h"
#include "hero/view/RecommendHeroView.h"
#include "hero/view/SkillTemplateView.h"
#include "hero/view/StarSuccessView.h"
#include "hero/view/StarView.h"
#include "hero/view/StrengthenEffects.h"
#include "hero/view/StrengthenSuccessView.h"
#include "hero/view/TitleView.h"
#include "hero/view/UpgradeStarEffect.h"
#include "hero/view/WingsActivateView.h"

namespace Zel::Hero::View {

// No call uses a result of an earlier one. A misspelt type stops the build, but a line left out
// compiles without complaint, so a new component needs both its header and its line here. Each
// type is listed once.
void RegisterHeroViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<StarView>();
    // This type lives in Zel::Hero, not in the View namespace, and is written from the global
    // namespace down so that the lookup cannot stop at another name.
    ComponentRegistry::Register<::Zel::Hero::ClickModelEvent>();
    ComponentRegistry::Register<HeroViewNewEquip>();
    ComponentRegistry::Register<HeroViewEquip>();
    // Has no header of its own name above; the same holds for HeroViewRune and HeroViewSkillItem
    // below.
    ComponentRegistry::Register<HeroEquipInfoView>();
    ComponentRegistry::Register<HeroViewSkill>();
    ComponentRegistry::Register<HeroViewRune>();
    ComponentRegistry::Register<HeroViewSkillItem>();
    // HeroViewWings and HeroWingsView are two separate types with separate headers, and both need
    // their line.
    ComponentRegistry::Register<HeroViewWings>();
    ComponentRegistry::Register<HeroWingsView>();
    ComponentRegistry::Register<HeroViewHuaShen>();
    ComponentRegistry::Register<HeroViewFashion>();
    ComponentRegistry::Register<HeroViewAwake>();
    // The two awake resource templates, like HeroAwakeSelectItemView and HeroLifeView further
    // down, come in through headers named after other types.
    ComponentRegistry::Register<AwakeResTemplate>();
    ComponentRegistry::Register<FixAwakeResTemplate>();
    ComponentRegistry::Register<HeroAwakeResView>();
    ComponentRegistry::Register<HeroAwakeSelectItemView>();
    ComponentRegistry::Register<HeroLifeView>();
    ComponentRegistry::Register<HeroStrengthenResView>();
    // Not to be confused with StarView above or HeroStarView below: the three names differ only in
    // their parts, and each is a type with its own header.
    ComponentRegistry::Register<HeroViewStar>();
    ComponentRegistry::Register<HeroViewTrain>();
    ComponentRegistry::Register<HeroViewTrainItem>();
    ComponentRegistry::Register<HeroViewStrengthen>();
    // HeroArrangeView, HeroArrangeAvatarView, ArrangeView and HeroAvatarView are four distinct
    // types, so check the full name before changing or removing one of these lines.
    ComponentRegistry::Register<HeroArrangeView>();
    ComponentRegistry::Register<HeroArrangeAvatarView>();
    ComponentRegistry::Register<HeroDetailView>();
    ComponentRegistry::Register<StrengthenSuccessView>();
    ComponentRegistry::Register<HeroScreenWindows>();
    ComponentRegistry::Register<StarSuccessView>();
    ComponentRegistry::Register<UpgradeStarEffect>();
    ComponentRegistry::Register<HeroStarView>();
    ComponentRegistry::Register<HeroViewInfo>();
    // From here to SkillDescribe stand mostly small template and button types, many without a
    // header of their own name. Look for their declarations in the headers of the larger views.
    ComponentRegistry::Register<BaseInfoTemplateView>();
    ComponentRegistry::Register<BreakTemplateView>();
    ComponentRegistry::Register<CombSkillView>();
    ComponentRegistry::Register<FateView>();
    ComponentRegistry::Register<ChemistryDetailButton>();
    ComponentRegistry::Register<HeroViewInfoFateBtnTemplate>();
    ComponentRegistry::Register<PropertyTemplateView>();
    ComponentRegistry::Register<FateDetailTemplate>();
    ComponentRegistry::Register<SkillTemplateView>();
    ComponentRegistry::Register<SkillInfoTemplate>();
    ComponentRegistry::Register<SkillDescribe>();
    ComponentRegistry::Register<HeroView>();
    ComponentRegistry::Register<ArrangeView>();
    ComponentRegistry::Register<HeroBarView>();
    ComponentRegistry::Register<HeroAvatarView>();
    // The effect types are components too and are registered like the views, although they are not
    // named as such.
    ComponentRegistry::Register<HeroQualityEffect>();
    ComponentRegistry::Register<StrengthenEffect>();
    ComponentRegistry::Register<SuccessRotate>();
    // The EquipNew names are qualified because these types sit outside the View namespace used for
    // most of the list. The tip view lies one level deeper, in the View namespace inside EquipNew.
    ComponentRegistry::Register<EquipNew::EquipNewEffect>();
    ComponentRegistry::Register<EquipNew::EquipNewEffectManager>();
    ComponentRegistry::Register<EquipNew::View::SuitEquipNewTipView>();
    ComponentRegistry::Register<HeroAwakeCompoundView>();
    // The templates here and below, such as HeroListTemplateView and RecommendHeroTemplate, are
    // registered separately from the views beside them; registering a view in this list does not
    // name its template.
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
    ComponentRegistry::Register<RecommendHeroView>();
    ComponentRegistry::Register<RecommendHeroTemplate>();
    ComponentRegistry::Register<HeroStoryView>();
}

}  // namespace Zel::Hero::View
