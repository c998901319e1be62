#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine
namespace Zel::Item::Model {
class ItemInfo;
}

namespace Zel::Ghost::View {

// One row of the selection screen: the item's icon, name, count held, its activated-in-diagrams ratio and the
// selection mark. A tap hands the row to its screen.
class GhostSelectItemView final : public Engine::Component {
    ZEL_COMPONENT(GhostSelectItemView)

public:
    static constexpr uint32_t WordHeld = 13920603, WordDiagrams = 13920604;

    void SetInfo(std::shared_ptr<Item::Model::ItemInfo> item);
    void SetSelect(bool on);
    bool Selected() const;
    const std::shared_ptr<Item::Model::ItemInfo>& itemInfo() const { return m_item; }
    void Click();

protected:
    void Awake() override;

private:
    std::shared_ptr<Item::Model::ItemInfo> m_item;
    Engine::Ref<Engine::SceneObject> transItemNode, selectIcon, goMainDescNode, goChipNode;
    Engine::Ref<Engine::UILabel> lbItemName, labelValue, labelCount;
};

}  // namespace Zel::Ghost::View
