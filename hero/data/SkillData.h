#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/PropertyData.h"

namespace Zel::Hero::Model {

// Who a skill's attribute bonus reaches, beyond the caster (receiver filter 3).
enum class ESkillReceiverFilter3 : uint32_t { Null = 0, Self = 1, All = 2, WeiGuo = 3, ShuGuo = 4, WuGuo = 5, QunXiong = 6, WeiLai = 7 };

// A row of "config/skill".
class SkillData {
public:
    static constexpr const char* PATH = "config/skill";
    static constexpr const char* KEY = "SkillID";

    static std::shared_ptr<const SkillData> GetSkillData(uint32_t id);
    static const Game::CSVBindings<SkillData>& Bindings();

    // The number the description shows at a level: base value + ratio x level, truncated.
    int64_t GetDescWordValue(uint32_t level) const;

    uint32_t id = 0;                  // SkillID
    uint32_t nameWordsId = 0;         // NameUIWordsID
    uint32_t descWordsId = 0;         // DesUIWordsID
    uint32_t effDesUIWordsID = 0;     // EffDesUIWordsID
    std::string icon;                 // Icon
    std::string atlas;                // Atlas
    uint32_t uiSkillType = 0;         // UISkillType
    uint32_t eSkillType = 0;          // SkillType
    uint32_t needHeroStrengthenLv = 0;  // NeedStrengthenLv
    ESkillReceiverFilter3 eSkillReceiverFilter3 = ESkillReceiverFilter3::Null;  // SelectTargetType_3
    uint32_t skillEffBaseValue = 0;   // BaseVal
    float skillEffAddRatio = 0;       // AtkerDataRatio
    uint32_t buffFixHit = 0;          // BuffFixHit
    // The attribute bonus of a passive skill at a level: CalProperty(base, add, level); "PropertyAdd".
    Game::PropertyData pdBaseValue, pdAddValue, pdBasePercent, pdAddPercent;
};

}  // namespace Zel::Hero::Model
