#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/EQuality.h"
#include "game/FunctionType.h"
#include "game/GameResData.h"
#include "items/model/ItemData.h"

namespace Zel::Item::Model {

// One owned item stack: an item id with the count the player holds. It also answers the bag's questions about
// an entry (one of the three kinds of bag entry, beside heroes and equipment pieces).
class ItemInfo {
public:
    // The bag tabs that show item stacks.
    static constexpr int32_t TAB_HERO_CHIP = 11;
    static constexpr int32_t TAB_EQUIP_CHIP = 12;
    static constexpr uint32_t WordNotEnoughToCombine = 17910029;
    static constexpr uint32_t WordPropsEnough = 17911001;
    static constexpr uint32_t WordPropsShort = 17911002;

    ItemInfo() = default;
    // Looks the row up; an id without a row gives a stack without one.
    ItemInfo(uint32_t itemId, uint32_t count);

    uint32_t m_uiCount = 0;
    std::shared_ptr<const ItemData> data;

    // --- the bag entry's answers
    uint32_t GetItemId() const { return data ? data->itemId : 0; }
    // White to Purple stacks can be sold from the bag, Orange and above cannot.
    bool CanSell() const;
    // The whole stack's price: the first sale price entry times the held count.
    Game::GameResData GetSellPrice() const;
    uint64_t GetItemIdentity() const { return GetItemId(); }
    uint32_t GetItemCount() const { return m_uiCount; }
    Game::EQuality GetItemQuality() const { return data ? data->quality : Game::EQuality::Null; }
    Game::GameResData GetIconResData() const { return {Game::EGameResType::ITEM, GetItemId(), 1}; }
    bool CanCombine() const;
    std::string GetItemName() const { return data ? data->NameWithColor() : std::string(); }
    std::string GetStatDetail() const;
    std::string GetStat() const { return {}; }
    std::string GetProps() const;
    std::string GetItemDesc() const { return {}; }
    std::string GetSubLevel() const { return {}; }
    std::string GetPropsWhenSell() const { return GetProps(); }
    bool ShouldDisplayInBagTab(int32_t tab) const;
    // Enough to combine and the target hero is not owned yet.
    bool ShowReminderInBagTab() const;
    bool CanOpenSubFunc(Game::FunctionType, bool) const { return true; }
    void GenPropsInBagUI() {}
};

}  // namespace Zel::Item::Model
