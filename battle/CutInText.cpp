/*
 * Looks up the language texts for skill and combination names; ComboTitle puts the result of
 * ComboName into the title text.
 */
#include "battle/CutInText.h"

#include "framework/lang/Language.h"
#include "hero/model/ComboSkillData.h"
#include "hero/model/SkillData.h"

namespace Zel::Battle::View {

using GameBase::Language::Language;

std::string CutInText::SkillName(uint32_t skillId) {
    auto row = Hero::Model::SkillData::GetSkillData(skillId);
    // A word id of 0 means no name and gives an empty string without a lookup.
    return row && row->nameWordsId != 0 ? Language::GetLanguageById(row->nameWordsId) : std::string();
}

std::string CutInText::ComboName(const Hero::Model::ComboSkillData* data) {
    return data ? Language::GetLanguageById(data->nameWordID) : std::string();
}

std::string CutInText::ComboTitle(const Hero::Model::ComboSkillData* data) {
    // Null data still gives the title, with an empty name in it.
    return Language::GetLanguageById(WORD_COMBO_TITLE, ComboName(data));
}

}  // namespace Zel::Battle::View
