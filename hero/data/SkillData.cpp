/*
 * Binds the skill table's columns to SkillData and looks rows up by skill id. It also works out
 * the number shown in a skill's description.
 */
#include "hero/data/SkillData.h"

#include "game/ConfigTable.h"
#include "hero/data/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<SkillData, uint32_t>& Table() {
    // One table per thread, created on that thread's first lookup; rows found on different threads
    // come from different tables.
    static thread_local Game::ConfigTable<SkillData, uint32_t> table(SkillData::PATH, SkillData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<SkillData>& SkillData::Bindings() {
    using R = SkillData;
    // Built once and shared by all threads, unlike the table. The last entry differs from the
    // others: it spreads the single column PropertyAdd over four attribute sets.
    static const Game::CSVBindings<R> bindings = {
        {"SkillID", &R::id},
        {"NameUIWordsID", &R::nameWordsId, "0"},
        {"DesUIWordsID", &R::descWordsId, "0"},
        {"EffDesUIWordsID", &R::effDesUIWordsID, "0"},
        {"Icon", &R::icon, ""},
        {"Atlas", &R::atlas, ""},
        {"UISkillType", &R::uiSkillType, "0"},
        {"SkillType", &R::eSkillType, "0"},
        {"NeedStrengthenLv", &R::needHeroStrengthenLv, "0"},
        {"SelectTargetType_3", &R::eSkillReceiverFilter3, "0"},
        {"BaseVal", &R::skillEffBaseValue, "0"},
        {"AtkerDataRatio", &R::skillEffAddRatio, "0"},
        {"BuffFixHit", &R::buffFixHit, "0"},
        HeroTableCells::Bonus<R>("PropertyAdd", &R::pdBaseValue, &R::pdAddValue, &R::pdBasePercent, &R::pdAddPercent),
    };
    return bindings;
}

std::shared_ptr<const SkillData> SkillData::GetSkillData(uint32_t id) { return Table().Get(id); }

int64_t SkillData::GetDescWordValue(uint32_t level) const {
    // Computed in double because a float cannot hold every 32-bit base value exactly. The cast
    // drops the fraction: base 100, ratio 2.5 and level 3 give 107.5, shown as 107.
    return static_cast<int64_t>(static_cast<double>(skillEffBaseValue) + static_cast<double>(skillEffAddRatio) * level);
}

}  // namespace Zel::Hero::Model
