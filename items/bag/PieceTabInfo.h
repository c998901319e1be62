#pragma once

#include "game/ITabInfo.h"

namespace Zel::BagNew::Model {

// The tabs of owned pieces, equipment and treasures: sold whole, sorted by quality and level, a tap opens the
// piece's strengthening and the cell's background its sub-functions. The kinds differ in their pieces, their
// label, their sale warning and their sub-functions.
class PieceTabInfo : public ITabInfo {
public:
    uint8_t UIStyle() const override { return 1; }
    std::string TabLabel() const override;
    EBagNewTabType TabType() const override { return type; }
    void ActionSell(const std::vector<uint64_t>& identities, const std::vector<uint32_t>& counts) override;
    void ActionGoGet(const Entry& item) override;
    void ActionCombine(const Entry& item) override;
    void Sort(EntryList& list) override;
    void SortOnSell(EntryList& list) override;
    bool CheckReminder() const override;
    uint32_t ShouldAlertWhenSell(const std::vector<uint64_t>& identities) const override;
    Game::GameResData GetDefaultSellPriceUnit() const override;
    uint8_t IconActionInNewBag(const Entry& item) override;
    uint8_t BgActionInNewBag(const Entry& item) override;
    void Rebuild() override;

protected:
    PieceTabInfo(EBagNewTabType type, uint32_t labelWordId, uint32_t sellAlertWordId,
                 const std::vector<Game::FunctionType>& functions);

private:
    EBagNewTabType type;
    uint32_t labelWordId;
    uint32_t sellAlertWordId;
};

}  // namespace Zel::BagNew::Model
