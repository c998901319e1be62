#pragma once

#include <cstdint>
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Engine {
class SceneObject;
}

namespace Zel::Hero::Model {
class HeroInfo;
}
namespace Zel::Item::Model {
class ItemData;
}

namespace Zel::Hero::View {

// A press-to-toggle tip of a hero's soul item: the first press opens the item's tips beside the tip anchor,
// the next closes them.
class HeroSoulTipView final : public Engine::Component {
    ZEL_COMPONENT(HeroSoulTipView)

public:
    void SetInfo(const std::shared_ptr<Model::HeroInfo>& hero);
    void OpenCloseTip();
    bool TipOpen() const { return static_cast<bool>(m_TipsView); }
    // The soul item the hero's row names (0 for none).
    uint32_t ItemId() const { return m_itemId; }

    Engine::Ref<Engine::SceneObject> m_btn, m_tranTipsPos;
    // The config row of the soul item (none when the hero names none or the id has no row).
    std::shared_ptr<const Item::Model::ItemData> m_ItemData;
    // The open tip; it reads none again once the tips view is closed, by this widget or by anyone.
    Engine::Ref<Engine::SceneObject> m_TipsView;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    uint32_t m_itemId = 0;
};

}  // namespace Zel::Hero::View
