#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/ghost/GhostZhentuData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine

namespace Zel::Ghost::View {

class GhostDiagramPreviewTemplate;

// The star preview of a diagram ("ui/ghost/ghost_diagram_star_preview_view"): the cumulative bonus of every
// star level after the activation.
class GhostDiagramStarPreviewView final : public Engine::Component {
    ZEL_COMPONENT(GhostDiagramStarPreviewView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_diagram_star_preview_view";
    static constexpr uint32_t WordTitle = 13921012, WordConfirm = 13921014;

    void SetInfo(const Model::GhostZhentuData::Ptr& data);
    void CloseHandler();
    void RealClose();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<GhostDiagramPreviewTemplate> templ;  // the hidden level row
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UILabel> title, confimLabel;
};

}  // namespace Zel::Ghost::View
