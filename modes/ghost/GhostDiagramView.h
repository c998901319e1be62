#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "modes/ghost/GhostZhentuData.h"

namespace Engine {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UITexture;
}  // namespace Engine

namespace Zel::Ghost::View {

class GhostDiagramTemplate;

// The diagrams of one chapter ("ui/ghost/ghost_diagram_view"), sorted so that the diagrams that can be
// activated come first and the activated ones last.
class GhostDiagramView final : public Engine::Component {
    ZEL_COMPONENT(GhostDiagramView)

public:
    static constexpr const char* PrefabPath = "ui/ghost/ghost_diagram_view";

    void SetInfo(const std::vector<Model::GhostZhentuData::Ptr>& rows);
    // Negative puts a before b.
    static int SortDiagram(const GhostDiagramTemplate* a, const GhostDiagramTemplate* b);
    void UpdataDiagramActivateHandler(uint32_t diagramId, uint32_t chapterId);
    void CloseHandler();
    void RealClose();
    // The rows in the grid's order.
    std::vector<GhostDiagramTemplate*> Rows() const;
    GhostDiagramTemplate* Row(uint32_t diagramId) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Lay();

    tsl::ordered_map<uint32_t, Engine::Ref<GhostDiagramTemplate>> diagramDic;
    Engine::Ref<Engine::SceneObject> core;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<GhostDiagramTemplate> templ;  // the hidden diagram row
    Engine::Ref<Engine::UIScrollView> scrollView;
    Engine::Ref<Engine::UILabel> title;
    Engine::Ref<Engine::UITexture> bg;
    bool m_hooked = false;
};

}  // namespace Zel::Ghost::View
