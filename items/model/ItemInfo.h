#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/EQuality.h"
#include "game/FunctionType.h"
#include "game/GameResData.h"
#include "game/IBagItemInfo.h"
#include "items/model/ItemData.h"

namespace Zel::Item::Model {

// One owned item stack: an item id with the count the player holds. It also answers the bag's questions about
// an entry (one of the three kinds of bag entry, beside heroes and equipment pieces).
class ItemInfo final : public Game::IBagItemInfo {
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
    uint32_t GetItemId() const override { return data ? data->itemId : m_placeholderId; }
    // White to Purple stacks can be sold from the bag, Orange and above cannot.
    bool CanSell() const override;
    // The whole stack's price: the first sale price entry times the held count.
    std::optional<Game::GameResData> GetSellPrice() const override;
    uint64_t GetItemIdentity() const override { return GetItemId(); }
    uint32_t GetItemCount() const override { return m_uiCount; }
    Game::EQuality GetItemQuality() const override { return data ? data->quality : Game::EQuality::Null; }
    Game::GameResData GetIconResData() const override { return {Game::EGameResType::ITEM, GetItemId(), 1}; }
    bool CanCombine() const override;
    std::string GetItemName() const override { return data ? data->NameWithColor() : std::string(); }
    std::string GetStatDetail() const override;
    std::string GetStat() const override { return {}; }
    std::string GetProps() const override;
    std::string GetItemDesc() const override { return {}; }
    std::string GetSubLevel() const override { return {}; }
    std::string GetPropsWhenSell() const override { return GetProps(); }
    bool ShouldDisplayInBagTab(Game::EBagNewTabType tab) const override {
        return ShouldDisplayInBagTab(static_cast<int32_t>(tab));
    }
    bool ShouldDisplayInBagTab(int32_t tab) const;
    // Enough to combine and the target hero is not owned yet.
    bool ShowReminderInBagTab() const override;
    bool CanOpenSubFunc(Game::FunctionType, bool) const override { return true; }
    void GenPropsInBagUI() override {}

private:
    // The id a stack without a config row still answers with (a placeholder of an unknown chip).
    uint32_t m_placeholderId = 0;
};

}  // namespace Zel::Item::Model
