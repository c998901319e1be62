/*
 * Implements the bag's tab interface for heroes directly, with no shared base in between as the
 * chip and piece tabs have.
 */
#pragma once

#include "game/ITabInfo.h"

namespace Zel::BagNew::Model {

// The owned heroes, with training, breaking, wings and awakening as sub-functions.
class HeroTabInfo final : public ITabInfo {
public:
    HeroTabInfo();

    // The same style value as the piece tabs; chip tabs use 2.
    uint8_t UIStyle() const override { return 1; }
    std::string TabLabel() const override;
    EBagNewTabType TabType() const override { return EBagNewTabType::Hero; }
    void ActionSell(const std::vector<uint64_t>& identities, const std::vector<uint32_t>& counts) override;
    // Go-get and combine do nothing for heroes.
    void ActionGoGet(const Entry& item) override;
    void ActionCombine(const Entry& item) override;
    void Sort(EntryList& list) override;
    void SortOnSell(EntryList& list) override;
    bool CheckReminder() const override;
    uint32_t ShouldAlertWhenSell(const std::vector<uint64_t>& identities) const override;
    Game::GameResData GetDefaultSellPriceUnit() const override;
    uint8_t IconActionInNewBag(const Entry& item) override;
    uint8_t BgActionInNewBag(const Entry& item) override;
    // Refills the list from the hero model and drops pending changes; the constructor runs it too.
    void Rebuild() override;
};

}  // namespace Zel::BagNew::Model
