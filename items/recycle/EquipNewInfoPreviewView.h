#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class UILabel;
class UIScrollView;
class UITable;
}  // namespace Engine
namespace Zel::Hero::Model {
class EquipNewData;
}
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::EquipNew::View {
class EquipNewSuitTemplate;
}

namespace Zel::Recycle::View {

// The information panel of the equipment illustration: icon, name, suit with its pieces and bonuses,
// strengthening and refine attributes and refine skills of one equipment row.
class EquipNewInfoPreviewView final : public Engine::Component {
    ZEL_COMPONENT(EquipNewInfoPreviewView)

public:
    Engine::Ref<Engine::SceneObject> equipIconRoot, suitGO;
    Engine::Ref<UI::GameResBigView> resView;
    Engine::Ref<Engine::UILabel> equipName, suitTitle, suitTitle_2, suitTitle_4, suitTitle_6;
    // The suit's piece slots: grey while the player owns no piece of the id, in colour with the owned one.
    std::vector<Engine::Ref<EquipNew::View::EquipNewSuitTemplate>> suitList;
    Engine::Ref<Engine::UILabel> strengPropertyTitle1, strengPropertyTitle2, refineProperty_1,
        refineProperty_2;
    std::vector<Engine::Ref<Engine::UILabel>> stringLableList, refineLabelList;
    Engine::Ref<Engine::UILabel> refineSkillTitle, refineSkillDesc;
    Engine::Ref<Engine::UITable> refineSkillTable;
    Engine::Ref<Engine::UIScrollView> refineSkillScrollView;

    const std::shared_ptr<const Hero::Model::EquipNewData>& EquipNewData() const { return _equipNewData; }
    void EquipNewData(std::shared_ptr<const Hero::Model::EquipNewData> row);
    void SetInfo();
    void EquipNewRefineSkillInfo();

protected:
    void Awake() override;

private:
    void Bind();
    bool m_bound = false;
    std::shared_ptr<const Hero::Model::EquipNewData> _equipNewData;
};

}  // namespace Zel::Recycle::View
