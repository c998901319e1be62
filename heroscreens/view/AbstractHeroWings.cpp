/*
 * Finds the place for a hero figure and builds the figure there with a chosen wings row.
 * BindFigure sets the container, without which CreateModel does nothing.
 */
#include "heroscreens/view/AbstractHeroWings.h"

#include "engine/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "hero/model/WingsData.h"
#include "heroscreens/view/HeroFigure.h"

namespace Zel::Hero::View {

void AbstractHeroWings::BindFigure() {
    modelContainer = gameObject()->Find("modelContainer");
    parentPanel = Engine::Ref<Engine::UIPanel>(gameObject()->GetComponentInParent<Engine::UIPanel>());
}

void AbstractHeroWings::CreateModel() {
    HeroFigure::Options options;
    options.particleFactor = ParticleFactor;
    options.weaponEff = false;
    // A missing wings row gives an empty model name, and the figure is still requested.
    options.wingModel = wd ? wd->wingMod : std::string();
    if (Engine::SceneObject* container = modelContainer.get())
        HeroFigure::CreateModel(container, parentPanel.get(), HeroInfo(), options);
}

}  // namespace Zel::Hero::View
