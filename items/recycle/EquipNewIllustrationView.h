#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UIToggle;
}  // namespace Engine
namespace Zel::Hero::Model {
class EquipNewData;
}
namespace Zel::AccessWay::View {
class AccessWayViewInShow;
}

namespace Zel::Recycle::View {

class EquipNewFatePreviewView;
class EquipNewInfoPreviewView;

// The detail of one equipment row ("ui/recycle/equip_new_illustration_view"): the information panel, the
// places that give the piece and the fate panel, on three tabs.
class EquipNewIllustrationView final : public Engine::Component {
    ZEL_COMPONENT(EquipNewIllustrationView)

public:
    static constexpr const char* PrefabPath = "ui/recycle/equip_new_illustration_view";

    std::vector<Engine::Ref<Engine::UIToggle>> toggleList;
    std::vector<Engine::Ref<Engine::SceneObject>> panelList;
    Engine::Ref<Engine::UILabel> labelInfo, labelFate, labelDropoutWay;
    Engine::Ref<EquipNewInfoPreviewView> infoView;
    Engine::Ref<EquipNewFatePreviewView> fateView;
    Engine::Ref<AccessWay::View::AccessWayViewInShow> accessWayView;
    Engine::Ref<Engine::SceneObject> core;

    const std::shared_ptr<const Hero::Model::EquipNewData>& EqiupNewData() const { return _eqiupNewData; }
    void EqiupNewData(std::shared_ptr<const Hero::Model::EquipNewData> row);
    void Init();
    void ClickTag(Engine::UIToggle* toggle);
    void RefreshPanels();
    // A suit piece's row (or none) and its config id.
    void ClickSuitEquipNewSuitHandler(std::shared_ptr<const Hero::Model::EquipNewData> row, uint32_t id);
    void ClickClose();
    void RealClose();
    // Whether the fate tab is offered for the row shown.
    bool FateTabShown() const;

protected:
    void Awake() override;
    void Start() override;

private:
    std::shared_ptr<const Hero::Model::EquipNewData> _eqiupNewData;
};

}  // namespace Zel::Recycle::View
