/*
 * Maps the combo skill table to ComboSkillData and answers lookups by combo skill id.
 * GetComboSkillData goes through Table, which names the config path and the key column.
 */
#include "hero/model/ComboSkillData.h"

#include "game/ConfigTable.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<ComboSkillData, uint32_t>& Table() {
    // Each thread builds its own table on its first lookup.
    static thread_local Game::ConfigTable<ComboSkillData, uint32_t> table(ComboSkillData::PATH,
                                                                          ComboSkillData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<ComboSkillData>& ComboSkillData::Bindings() {
    using R = ComboSkillData;
    // The column names must match the config header; LordHeroID fills senderHeroId and
    // ComEffectRes fills effectRes, so the names differ there.
    static const Game::CSVBindings<R> bindings = {
        {"ComboSkillID", &R::comboSkillID},  {"SkillID", &R::skillID, "0"},
        {"NameWordID", &R::nameWordID, "0"}, {"DesWordID", &R::desWordID, "0"},
        {"PriorityLV", &R::priorityLV, "0"}, {"HeroArr", &R::heroArr, ""},
        {"ComEffectRes", &R::effectRes, ""}, {"LordHeroID", &R::senderHeroId, "0"},
    };
    return bindings;
}

std::shared_ptr<const ComboSkillData> ComboSkillData::GetComboSkillData(uint32_t id) {
    return Table().Get(id);
}

}  // namespace Zel::Hero::Model
