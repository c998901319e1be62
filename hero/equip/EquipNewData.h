#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/EEquipNewType.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

// An equipment fate of a piece: the hero it binds and the fate it activates ("EquipFate": "heroID:fateID" by
// ";").
struct EquipFateData {
    uint32_t heroID = 0;
    uint32_t fateID = 0;
};

// A row of "config/equipnew": one kind of equipment or treasure.
class EquipNewData {
public:
    static constexpr const char* PATH = "config/equipnew";
    static constexpr const char* KEY = "NewEquipID";

    static std::shared_ptr<const EquipNewData> GetEquipNewData(uint32_t id);
    static const tsl::ordered_map<uint32_t, std::shared_ptr<const EquipNewData>>& GetEquipNewDataDic();
    static const Game::CSVBindings<EquipNewData>& Bindings();

    // Horse 5, Jewel 6, Horse2 11 and Jewel2 12 are treasures.
    static bool IsTreasurePart(uint32_t part);
    bool IsTreasure() const { return IsTreasurePart(static_cast<uint32_t>(partType)); }
    std::string NameWithColor() const;

    uint32_t newEquipID = 0;                                              // NewEquipID
    uint32_t equipName = 0;                                               // EquipName (word id)
    uint32_t equipDes = 0;                                                // EquipDes (word id)
    std::string icon;                                                     // EquipIcon
    std::string atlas;                                                    // CollectiveDrawings
    uint32_t quality = 0;                                                 // EquipQuality
    Game::EEquipNewType partType = Game::EEquipNewType::Weapon;           // EquipPart
    uint32_t costID = 0;                                                  // StrengCostID (1 to 20)
    uint32_t refineLim = 0;                                               // RefineLim
    std::map<uint32_t, std::vector<Game::GameResData>> refineResDataDic;  // RefineCost: group i is level i
    uint32_t suitID = 0;                                                  // EquipSuitID
    uint32_t EquipUp = 0;                                                 // EquipUp
    uint32_t isnew = 0;                                                   // isnew
    int32_t isOpen = 1;                                                   // IsOpen
    bool CanReclaim = true;                                               // CanReclaim
    uint32_t EquipLV = 0;                                                 // Star
    uint32_t EquipLimit = 0;                                              // herostrlimit
    std::vector<uint32_t> refineLvList;                                   // RefineLv
    std::vector<uint32_t> refineSkillList;                                // RefineSkill
    uint32_t evoid = 0;                                                   // Evoid
    std::vector<Game::GameResData> _evoCostArr;                           // EvoCost
    uint32_t rstarid = 0;                                                 // Rstarid
    uint32_t experience = 0;                                              // Experience
    std::vector<Game::GameResData> SellGolds;                             // SellGolds
    std::vector<EquipFateData> equipFateArray;                            // EquipFate
    Game::PropertyData strengBaseValue, strengAddValue, strengBasePercent,
        strengAddPercent;  // StrengProperty
    Game::PropertyData refineBaseValue, refineAddValue, refineBasePercent,
        refineAddPercent;  // RefineProperty
};

}  // namespace Zel::Hero::Model
