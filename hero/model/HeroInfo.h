#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameResData.h"
#include "game/IBagItemInfo.h"
#include "game/PropertyData.h"
#include "hero/equip/EquipInfo.h"
#include "hero/model/HeroData.h"
#include "hero/model/SkillInfo.h"

namespace Zel::Protocol {
class ClientHeroInfo;
class ClientBattleHero;
class ClientRaidTeamInfo;
class WakeAttr;
}  // namespace Zel::Protocol

namespace Zel::Hero::Model {

class EquipNewInfo;
class EquipNewGoalData;

// One hero: an owned one (guid = its template id), another player's from a battle record, or a bare one for
// display.
class HeroInfo : public Game::IBagItemInfo {
public:
    static constexpr uint32_t HuaShenLevelMax = 15;
    static constexpr int MasterKinds = 6;

    // A bare hero at level 1 (not owned).
    explicit HeroInfo(uint32_t templateId);
    // A bare hero at a level and strengthen level.
    HeroInfo(uint32_t templateId, uint32_t level, uint32_t strengthenLevel);
    // The full record of an owned hero.
    explicit HeroInfo(const Protocol::ClientHeroInfo& record);
    // A hero of a battle side; when `attr` holds a server attribute text it becomes the fixed ConfigPD.
    explicit HeroInfo(const Protocol::ClientBattleHero& record);
    // A raid member's portrait hero: the member's portrait template at level 1 with the star, strengthen,
    // wings and costume values of the member's first raid hero, named after the member.
    explicit HeroInfo(const Protocol::ClientRaidTeamInfo& member);

    // A display hero of a template at its initial state: level 1, star = base star.
    static std::shared_ptr<HeroInfo> GetMockInitHeroInfo(uint32_t templateId);

    // A deep copy (worn pieces copied too), for comparing before and after a change.
    std::shared_ptr<HeroInfo> Copy() const;

    uint32_t TemplateId() const { return data ? data->id : templateId; }
    uint8_t StarLevel() const { return m_starLevel; }
    // Clamped to GameData.heroStarMax when that is set.
    void StarLevel(uint32_t value);
    uint16_t StrengthenLevel() const { return m_strengthenLevel; }
    void StrengthenLevel(uint32_t value) { m_strengthenLevel = static_cast<uint16_t>(value); }
    uint32_t HuaShenLevel() const { return m_huaShenLevel; }
    // Clamped to 15.
    void HuaShenLevel(uint32_t value);
    uint32_t WingLv() const { return wingsLevel; }
    uint32_t WingRate() const { return wingsRate; }

    // The name the player gave, else the template's name.
    std::string RealName() const;
    std::string ColorName() const;
    // RealName, then " +" and the strengthen level when above 0, in the star colour.
    std::string FullName() const;
    std::string FullNameNextStrengthenLv() const;
    std::string FullNamePrevStrengthenLv() const;
    std::string GetWeaponModel(bool fashion) const;

    const std::optional<Game::PropertyData>& ConfigPD() const { return configPD; }
    const std::optional<Game::PropertyData>& HeroPD() const { return heroPD; }
    // Stores a computed attribute set, or the server's fixed set when the hero has one.
    void SetProperData(std::optional<Game::PropertyData> computed);

    const std::vector<std::shared_ptr<EquipNewInfo>>& EquipNewList() const { return equipNewList; }
    const std::vector<SkillInfo>& GetSkillInfoList() const { return skillInfoList; }
    // The skills of the row's skill list that the strengthen level has unlocked, with the server's levels.
    void SetHeroSkillInfo();
    void SetAwakeAttributes(const Protocol::WakeAttr& attributes);

    // Master rows (kinds 1 to 6) from the worn pieces; SetMasterInfo recomputes all six rows. The recorded
    // master levels lag behind until UpdateMasterLevel (or ReSetMasterLevel, which records all six), so that
    // the level-up notices can tell which masters were newly reached.
    std::shared_ptr<const EquipNewGoalData> GetMasterData(uint32_t kind) const;
    void SetMasterInfo();
    void ReSetMasterLevel() {
        SetMasterInfo();
        for (uint32_t kind = 1; kind <= MasterKinds; ++kind) UpdateMasterLevel(kind);
    }
    void UpdateMasterLevel(uint32_t kind);
    // The worn suits: suit id to the number of distinct worn pieces of the suit.
    void SetSuitInfo();
    const std::map<uint32_t, uint32_t>& SuitInfo() const { return m_suitInfo; }
    const std::map<uint32_t, uint32_t>& ActivateSuitIdDic() const { return m_suitInfo; }
    uint32_t GetMasterLevel(uint32_t kind) const;
    // The next awakening's items, or none at the end of the list.
    const std::vector<Game::GameResData>* GetWakeNeedEquipResList() const;
    // The next awakening's items that are not in the hero's slots yet (empty at the end of the list).
    std::vector<Game::GameResData> GetWakeMissingEquipResList() const;

    // --- the bag entry's answers (HeroBagItem.cpp)
    uint32_t GetItemId() const override { return TemplateId(); }
    // Not above 4 base stars, in no formation and not a main hero.
    bool CanSell() const override;
    std::optional<Game::GameResData> GetSellPrice() const override;
    uint64_t GetItemIdentity() const override { return guid; }
    uint32_t GetItemCount() const override { return 1; }
    Game::EQuality GetItemQuality() const override;
    Game::GameResData GetIconResData() const override { return {Game::EGameResType::HERO, TemplateId(), 1}; }
    bool CanCombine() const override { return false; }
    std::string GetItemName() const override { return FullName(); }
    std::string GetStatDetail() const override { return {}; }
    std::string GetStat() const override;
    std::string GetProps() const override;
    std::string GetItemDesc() const override;
    std::string GetSubLevel() const override { return {}; }
    std::string GetPropsWhenSell() const override;
    bool ShouldDisplayInBagTab(Game::EBagNewTabType tab) const override {
        return tab == Game::EBagNewTabType::Hero;
    }
    bool ShowReminderInBagTab() const override { return false; }
    bool CanOpenSubFunc(Game::FunctionType, bool) const override { return true; }
    void GenPropsInBagUI() override {}

    std::shared_ptr<const HeroData> data;
    uint32_t templateId = 0;
    uint64_t guid = 0;
    uint16_t level = 1;
    uint32_t exp = 0;
    uint32_t wingsLevel = 0;
    uint32_t wingsRate = 0;
    uint32_t fashionLv = 0;
    bool isActivateFashion = false;
    uint32_t awakeLevel = 0;
    std::vector<uint32_t> awakeItemList;
    Game::PropertyData awakeValue, awakePercent;  // the server's awakening bonuses
    uint64_t power = 0;
    std::string heroName;  // given by the player, UTF-8; empty for the template's name
    std::vector<Game::GameResData> sources;
    std::vector<EquipInfo> equip;  // the older per-slot equipment, by slot
    std::vector<uint32_t> skillLevels;
    std::vector<uint32_t> comboSkill;
    std::vector<uint32_t> fateIds;
    std::vector<std::shared_ptr<EquipNewInfo>> equipNewList;
    std::vector<SkillInfo> skillInfoList;
    std::optional<Game::PropertyData> configPD;
    std::optional<Game::PropertyData> heroPD;
    int32_t sortingFateCount = 0;
    uint32_t playerCharId = 0;

private:
    std::string NameAtStrengthen(uint32_t strengthenLevel) const;

    uint8_t m_starLevel = 0;
    uint16_t m_strengthenLevel = 0;
    uint32_t m_huaShenLevel = 0;
    std::array<std::shared_ptr<const EquipNewGoalData>, MasterKinds> m_masterData{};
    std::array<uint32_t, MasterKinds> m_masterLevel{};
    std::map<uint32_t, uint32_t> m_suitInfo;
};

}  // namespace Zel::Hero::Model
