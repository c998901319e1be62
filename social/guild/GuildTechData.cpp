/*
 * Reads the guild technology table and finds the row for a technology level. All lookups go
 * through one table per thread, so Clear affects the calling thread's copy.
 */
#include "social/guild/GuildTechData.h"

#include "game/ConfigTable.h"

namespace Zel::Guild::Model {

namespace {
Game::ConfigTable<GuildTechData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<GuildTechData, uint32_t> table(GuildTechData::PATH,
                                                                         GuildTechData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<GuildTechData>& GuildTechData::Bindings() {
    using R = GuildTechData;
    static const Game::CSVBindings<R> bindings = {
        {"TechnologyLv", &R::techLevel},
        {"TechnologyExp", &R::requireExp, "0"},
        {"StrengEffect", &R::bonusPowerPercent, "0"},
        {"Reward", &R::techRewards, ""},
    };
    return bindings;
}

std::shared_ptr<const GuildTechData> GuildTechData::GetGuildTechDataByLevel(uint32_t techLv) {
    // The row count stands in for the highest level, which holds while the levels run from 1
    // without gaps: with 10 rows, level 12 becomes 10. Level 0 is not raised and is looked up as
    // it is.
    const size_t rows = GetGuildTechDataDic().size();
    if (techLv > rows)
        techLv = static_cast<uint32_t>(rows);
    return Table().Get(techLv);
}

const GuildTechData::Dic& GuildTechData::GetGuildTechDataDic() {
    return Table().All();
}

size_t GuildTechData::Count() {
    return GetGuildTechDataDic().size();
}

void GuildTechData::Clear() {
    Table().Clear();
}

}  // namespace Zel::Guild::Model
