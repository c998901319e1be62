#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/EQuality.h"
#include "game/FunctionType.h"
#include "game/GameResData.h"

namespace Zel::Game {

// The bag's tab types.
enum class EBagNewTabType : int32_t {
    None = 0,
    Hero = 1,
    Equip = 2,
    Treasure = 3,
    Ghost = 8,
    Hero_Chip = 11,
    Equip_Chip = 12,
};

// One entry of a bag tab as the bag sees it. Owned items, equipment pieces and heroes answer it, so the bag
// lists them without knowing their models (which sit below the bag).
class IBagItemInfo {
public:
    virtual ~IBagItemInfo() = default;

    // The config id of the entry's kind.
    virtual uint32_t GetItemId() const = 0;
    virtual bool CanSell() const = 0;
    // The price of the whole entry; none hides the price and makes the entry unchoosable in the sell view.
    virtual std::optional<GameResData> GetSellPrice() const = 0;
    // The key inside a tab and in sale requests (item id, piece instance id, hero id).
    virtual uint64_t GetItemIdentity() const = 0;
    virtual uint32_t GetItemCount() const = 0;
    virtual EQuality GetItemQuality() const = 0;
    virtual GameResData GetIconResData() const = 0;
    virtual bool CanCombine() const = 0;
    virtual std::string GetItemName() const = 0;
    virtual std::string GetStatDetail() const = 0;
    virtual std::string GetStat() const = 0;
    virtual std::string GetProps() const = 0;
    virtual std::string GetItemDesc() const = 0;
    virtual std::string GetSubLevel() const = 0;
    virtual std::string GetPropsWhenSell() const = 0;
    virtual bool ShouldDisplayInBagTab(EBagNewTabType tab) const = 0;
    virtual bool ShowReminderInBagTab() const = 0;
    virtual bool CanOpenSubFunc(FunctionType type, bool showAlert) const = 0;
    // Rebuilds the text GetProps returns (only entries that cache it do anything).
    virtual void GenPropsInBagUI() = 0;

protected:
    IBagItemInfo() = default;
    IBagItemInfo(const IBagItemInfo&) = default;
    IBagItemInfo& operator=(const IBagItemInfo&) = default;
};

}  // namespace Zel::Game
