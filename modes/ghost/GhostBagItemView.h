#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine
namespace Zel::UI {
class GameResBigView;
}
namespace Zel::Item::Model {
class ItemInfo;
}

namespace Zel::Ghost::View {

// One row of the ghost bag: the item's icon, name, count held, how many of its diagrams already use it, and
// the details and resolve buttons.
class GhostBagItemView final : public Engine::Component {
    ZEL_COMPONENT(GhostBagItemView)

public:
    static constexpr uint32_t WordDetails = 138000013, WordResolve = 10140064, WordHeld = 13920603,
                              WordDiagrams = 13920604, WordResolveTitle = 13920605;
    static constexpr uint32_t ResolveOperation = 2;

    uint32_t m_tabIndex = 0;

    void SetTempletValue(std::shared_ptr<Item::Model::ItemInfo> item, bool isShowName);
    void UpdateCount();
    void ClickDes();
    void ClickResolve();
    const std::shared_ptr<Item::Model::ItemInfo>& ItemInfo() const { return _itemInfo; }

protected:
    void Awake() override;

private:
    std::shared_ptr<Item::Model::ItemInfo> _itemInfo;
    Engine::Ref<Engine::SceneObject> iconRoot;
    Engine::Ref<UI::GameResBigView> resBigView;
    Engine::Ref<Engine::UILabel> labelName, labelCount, labelActiveMap;
};

}  // namespace Zel::Ghost::View
