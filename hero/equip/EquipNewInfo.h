#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/IBagItemInfo.h"
#include "game/PropertyData.h"
#include "hero/equip/EquipNewData.h"

namespace Zel::Protocol {
class HeroEquipNew;
}

namespace Zel::Hero::Model {

class HeroInfo;

// One owned piece of equipment or treasure (or an unowned one built for display).
class EquipNewInfo : public Game::IBagItemInfo {
public:
    EquipNewInfo() = default;
    // An unowned piece of a template at the given levels (guid 0).
    explicit EquipNewInfo(uint32_t templateId, uint32_t strengthenLevel = 0, uint32_t refineLevel = 0);
    explicit EquipNewInfo(const Protocol::HeroEquipNew& record);

    const std::shared_ptr<const EquipNewData>& Data() const { return data; }
    uint64_t Guid() const { return guid; }
    uint32_t EquipRefine() const { return equipRefine; }
    uint32_t EquipStrengthenLevel() const { return equipStrengthenLevel; }
    uint64_t EquippedOnHeroId() const { return isEquippedOnHeroId; }
    uint32_t TemplateId() const { return data ? data->newEquipID : templateId; }
    uint32_t Part() const { return data ? static_cast<uint32_t>(data->partType) : 0; }
    uint32_t Quality() const { return data ? data->quality : 0; }
    bool IsTreasure() const { return data && data->IsTreasure(); }

    // CalProperty(base, add, level) of the strengthen and refine sets at the piece's levels; empty without
    // row.
    Game::PropertyData ProperStrengAdd() const;
    Game::PropertyData ProperStrengPercent() const;
    Game::PropertyData ProperRefineAdd() const;
    Game::PropertyData ProperRefinePercent() const;

    // fateCount becomes the number of the hero's fates that name this piece's config id.
    void SetFateCount(const HeroInfo* hero);
    // Takes the levels of a server record (guid and row are kept unless the template differs).
    void Apply(const Protocol::HeroEquipNew& record);

    // --- the bag entry's answers (EquipNewBagItem.cpp)
    uint32_t GetItemId() const override { return TemplateId(); }
    // Not worn and below Orange.
    bool CanSell() const override;
    // The first SellGolds record, plus a share of the strengthening gold for equipment (not treasures).
    std::optional<Game::GameResData> GetSellPrice() const override;
    uint64_t GetItemIdentity() const override { return guid; }
    uint32_t GetItemCount() const override { return 1; }
    Game::EQuality GetItemQuality() const override { return static_cast<Game::EQuality>(Quality()); }
    Game::GameResData GetIconResData() const override { return {Game::EGameResType::EQUIP, TemplateId(), 1}; }
    bool CanCombine() const override { return false; }
    std::string GetItemName() const override { return data ? data->NameWithColor() : std::string(); }
    std::string GetStatDetail() const override;
    std::string GetStat() const override { return {}; }
    std::string GetProps() const override { return m_propsInBagUI; }
    std::string GetItemDesc() const override;
    std::string GetSubLevel() const override;
    std::string GetPropsWhenSell() const override;
    bool ShouldDisplayInBagTab(Game::EBagNewTabType tab) const override;
    bool ShowReminderInBagTab() const override { return false; }
    bool CanOpenSubFunc(Game::FunctionType, bool) const override { return true; }
    void GenPropsInBagUI() override;

    std::shared_ptr<const EquipNewData> data;
    uint32_t templateId = 0;  // kept for a piece whose template has no row
    uint64_t guid = 0;
    uint32_t equipRefine = 0;
    uint32_t eqiupRefineExp = 0;
    uint32_t equipStrengthenLevel = 0;
    uint32_t treasureStrengthenrExp = 0;
    uint32_t fateCount = 0;
    uint32_t awakeLevel = 0;
    uint64_t isEquippedOnHeroId = 0;

private:
    std::string m_propsInBagUI;
};

}  // namespace Zel::Hero::Model
