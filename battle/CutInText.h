#pragma once

#include <cstdint>
#include <string>

namespace Zel::Hero::Model {
class ComboSkillData;
}

namespace Zel::Battle::View {

// Names shown by the cut-ins and the director's flying texts.
struct CutInText {
    static constexpr uint32_t WORD_COMBO_TITLE = 10310202;  // combination band title, {0} = its name
    static constexpr uint32_t WORD_ENEMY_COMBO = 10310201;  // enemy combination flying text, {0} = its name

    // The word of the skill row's name; "" without a row.
    static std::string SkillName(uint32_t skillId);
    static std::string ComboName(const Hero::Model::ComboSkillData* data);
    static std::string ComboTitle(const Hero::Model::ComboSkillData* data);
};

}  // namespace Zel::Battle::View
