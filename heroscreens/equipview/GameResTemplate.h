#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
class UILabel;
}  // namespace Engine
namespace Zel::Game {
class IBagItemInfo;
}
namespace Zel::BagNew::Model {
class ITabInfo;
}

namespace Zel::EquipNew::View {

// One row of the resource selection dialog: a bag entry with its icon, texts and selection mark. The bag tab
// the entry comes from decides its layout: row style 2 is the chip layout.
class GameResTemplate final : public Engine::Component {
    ZEL_COMPONENT(GameResTemplate)

public:
    using Entry = std::shared_ptr<Game::IBagItemInfo>;
    static constexpr uint8_t ChipStyle = 2;
    static constexpr float IconScale = 80;

    Engine::Ref<Engine::SceneObject> transItemNode, goMainDescNode, goChipNode, selectIcon;
    Engine::Ref<Engine::UILabel> lbItemName, lbDescUnderIcon, lbInUse, lbCornerWord, lbItemLevel, lbItemProps,
        lbCount;
    int32_t index = 0;
    std::function<void(GameResTemplate*)> onClick;

    void SetInfo(BagNew::Model::ITabInfo* tab, Entry entry, int32_t selectIndex);
    void SetSelect(bool selected);
    bool Selected() const;
    const Entry& ObjInfo() const { return _objInfo; }
    void ClickRes();

protected:
    void Awake() override;

private:
    void Bind();
    Entry _objInfo;
    // The bag owns its tabs for the whole run; the row only reads the style.
    BagNew::Model::ITabInfo* _tabInfo = nullptr;
    bool m_bound = false;
};

}  // namespace Zel::EquipNew::View
