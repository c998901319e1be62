#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/CSVElementAttribute.h"

namespace Zel::Hero::Model {

// A row of "config/comboskill": a skill that a group of heroes casts together.
class ComboSkillData {
public:
    static constexpr const char* PATH = "config/comboskill";
    static constexpr const char* KEY = "ComboSkillID";

    static std::shared_ptr<const ComboSkillData> GetComboSkillData(uint32_t id);
    static const Game::CSVBindings<ComboSkillData>& Bindings();

    uint32_t comboSkillID = 0;      // ComboSkillID
    uint32_t skillID = 0;           // SkillID
    uint32_t nameWordID = 0;        // NameWordID
    uint32_t desWordID = 0;         // DesWordID
    uint32_t priorityLV = 0;        // PriorityLV
    std::vector<uint32_t> heroArr;  // HeroArr: the member hero ids
    std::string effectRes;          // ComEffectRes
    uint32_t senderHeroId = 0;      // LordHeroID
};

}  // namespace Zel::Hero::Model
