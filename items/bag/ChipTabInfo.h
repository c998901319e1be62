#pragma once

#include "game/ITabInfo.h"

namespace Zel::BagNew::Model {

// The tabs of chips, items of one bag page: sold by the counts chosen, sorted as items, a tap on the icon or
// the cell opens where to get the chip. The kinds fill their own lists and say when a chip can be combined.
class ChipTabInfo : public ITabInfo {
public:
    uint8_t UIStyle() const override { return 2; }
    std::string TabLabel() const override;
    EBagNewTabType TabType() const override { return type; }
    void ActionSell(const std::vector<uint64_t>& identities, const std::vector<uint32_t>& counts) override;
    void ActionGoGet(const Entry& item) override;
    void ActionCombine(const Entry& item) override;
    void Sort(EntryList& list) override;
    void SortOnSell(EntryList& list) override;
    uint32_t ShouldAlertWhenSell(const std::vector<uint64_t>& identities) const override;
    Game::GameResData GetDefaultSellPriceUnit() const override;
    uint8_t IconActionInNewBag(const Entry& item) override;
    uint8_t BgActionInNewBag(const Entry& item) override;

protected:
    ChipTabInfo(EBagNewTabType type, uint32_t labelWordId, uint32_t sellPriceResId);

private:
    EBagNewTabType type;
    uint32_t labelWordId;
    uint32_t sellPriceResId;
};

}  // namespace Zel::BagNew::Model
