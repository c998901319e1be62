#pragma once

#include <memory>

#include "engine/Object.h"
#include "heroscreens/view/AbstractHeroView.h"

namespace Engine {
class SceneObject;
class UIPanel;
}  // namespace Engine

namespace Zel::Hero::Model {
class WingsData;
}

namespace Zel::Hero::View {

// The base of the wings window's content panels: the hero shown as a figure wearing the wings row the panel
// shows (not necessarily the hero's own).
class AbstractHeroWings : public AbstractHeroView {
public:
    static constexpr float ParticleFactor = 0.4f;

    // Replaces the figure under `modelContainer` by the panel's hero wearing `wd`'s wings model.
    void CreateModel();
    const std::shared_ptr<const Model::WingsData>& Wd() const { return wd; }

    Engine::Ref<Engine::SceneObject> modelContainer;
    Engine::Ref<Engine::UIPanel> parentPanel;

protected:
    // The figure's container ("modelContainer") and the panel it is drawn over (the nearest above).
    void BindFigure();

    std::shared_ptr<const Model::WingsData> wd;
};

}  // namespace Zel::Hero::View
