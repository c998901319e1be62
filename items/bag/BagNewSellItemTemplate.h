#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/EQuality.h"
#include "game/ITabInfo.h"

namespace Engine {
class UILabel;
class UISprite;
class UIToggle;
}  // namespace Engine
namespace Observers {
class INotification;
}

namespace Zel::BagNew::View {

// One cell of the sell screen: icon, name, property text or count, price and the choosing toggle. It follows
// the quality chooser's notifications and ticks or unticks itself for its quality.
class BagNewSellItemTemplate final : public Engine::Component {
    ZEL_COMPONENT(BagNewSellItemTemplate)

public:
    static constexpr const char* NOTIFICATION_CHOSEN_SELL_ITEMS = "NOTIFICATION_CHOSEN_SELL_ITEMS";
    static constexpr const char* NOTIFICATION_CANCEL_SELL_ITEMS = "NOTIFICATION_CANCEL_SELL_ITEMS";

    Engine::Ref<Engine::SceneObject> transItemNode, goMainDescNode, goChipNode;
    Engine::Ref<Engine::UILabel> lbItemName, lbItemLevel, lbItemProps, lbSellPrice, lbCount;
    Engine::Ref<Engine::UISprite> spPriceIcon;
    Engine::Ref<Engine::UIToggle> toggle;

    void SetData(Model::ITabInfo* tab, const Model::Entry& entry);
    const Model::Entry& ItemInfo() const { return _objInfo; }
    // The entry's count when the cell was drawn: what the player sees and confirms.
    uint32_t ItemCount() const { return _itemCount; }
    Game::EQuality Quality() const { return _quality; }
    bool OnChosenQuality(Observers::INotification* n);
    bool OnCancelQuality(Observers::INotification* n);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Model::ITabInfo* _tabInfo = nullptr;
    Model::Entry _objInfo;
    uint32_t _itemCount = 0;
    Game::EQuality _quality = Game::EQuality::Null;
    bool m_observing = false;
};

}  // namespace Zel::BagNew::View
