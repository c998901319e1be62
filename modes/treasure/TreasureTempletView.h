#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Treasure::Model {
class TreasureData;
}

namespace Zel::Treasure::View {

// One row of the treasure list: the treasure's icon and name, a dot while it can be combined, the selection
// frame and its first two strengthening properties. A tap selects it on the main screen.
class TreasureTempletView final : public Engine::Component {
    ZEL_COMPONENT(TreasureTempletView)

public:
    static constexpr uint32_t WordProperty = 10410035;

    void SetData(std::shared_ptr<const Model::TreasureData> treasure);
    void SetSelected(bool selected);
    void ClickGameResBigView(UI::GameResBigView* icon);
    void ClickRow();
    // The row's treasure; a tap selects it.
    std::shared_ptr<const Model::TreasureData> treasureDataTmp;
    bool IsSelected() const;

protected:
    void Awake() override;

private:
    void Bind();

    Engine::Ref<Engine::SceneObject> root, m_spDot, m_spSelected;
    Engine::Ref<Engine::UILabel> m_lbName, m_lbProperty1, m_lbProperty2;
    std::vector<Engine::Ref<Engine::UILabel>> strengthenLabelList;
    Engine::Ref<UI::GameResBigView> m_tempView;
    bool m_bound = false;
};

}  // namespace Zel::Treasure::View
