/*
 * Registers the component types that the cut-in layouts use, so it has to run before such a layout
 * is loaded. Besides the views and bands this takes in LayoutAnimator and the FxEventDispatcher,
 * whose end event the two cut-in views wait for.
 */
#include "battle/CutInViews.h"

#include "battle/ComboSkillEff1.h"
#include "battle/ComboSkillEff1_1.h"
#include "battle/ComboSkillEff1_2.h"
#include "battle/ComboSkillEff2.h"
#include "battle/DaZhaoSkillEff.h"
#include "battle/DaZhaoSkillEff1_1.h"
#include "battle/LayoutAnimator.h"
#include "engine/ComponentRegistry.h"
#include "ui/effect/FxEventDispatcher.h"

namespace Zel::Battle::View {

// A new component for these layouts needs its own line here.
void RegisterCutInViews() {
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<DaZhaoSkillEff>();
    ComponentRegistry::Register<DaZhaoSkillEff1_1>();
    ComponentRegistry::Register<ComboSkillEff1>();
    ComponentRegistry::Register<ComboSkillEff1_1>();
    ComponentRegistry::Register<ComboSkillEff1_2>();
    ComponentRegistry::Register<ComboSkillEff2>();
    ComponentRegistry::Register<LayoutAnimator>();
    ComponentRegistry::Register<UI::FxEventDispatcher>();
}

}  // namespace Zel::Battle::View
