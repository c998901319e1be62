#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace Engine
namespace Zel::Hero::Model {
class EquipNewData;
}
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Hero::View {
class ChemistryDetailButton;
}

namespace Zel::Recycle::View {

// The fate panel of the equipment illustration: the piece and one row per fate it takes part in; a row's
// tap leads to where the fate's hero comes from.
class EquipNewFatePreviewView final : public Engine::Component {
    ZEL_COMPONENT(EquipNewFatePreviewView)

public:
    Engine::Ref<Engine::SceneObject> iconRoot;
    // The row template: the hero screens' fate button.
    Engine::Ref<Hero::View::ChemistryDetailButton> chemistryDetailButtonPrefab;
    Engine::Ref<UI::GameResBigView> resView;
    Engine::Ref<Engine::UILabel> equipName, equipDesc, title;
    Engine::Ref<Engine::UIGrid> grid;
    Engine::Ref<Engine::UIScrollView> scrollView;
    // The rows shown: (fate id, hero id) of each.
    std::vector<std::pair<uint32_t, uint32_t>> shownFates;

    const std::shared_ptr<const Hero::Model::EquipNewData>& EquipNewData() const { return _equipNewData; }
    void EquipNewData(std::shared_ptr<const Hero::Model::EquipNewData> row);
    void SetInfo();
    void ClickChemistryDetailButton(const Hero::View::ChemistryDetailButton* row);

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    std::vector<Engine::Ref<Engine::SceneObject>> m_rows;
    std::shared_ptr<const Hero::Model::EquipNewData> _equipNewData;
};

}  // namespace Zel::Recycle::View
