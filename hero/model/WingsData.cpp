/*
 * Loads the wings steps into a table per thread and gives them out singly or as the whole ordered
 * dictionary. Bindings fills the rows, and NameWithColor builds display text from a loaded row.
 */
#include "hero/model/WingsData.h"

#include "framework/lang/Language.h"
#include "game/ConfigTable.h"
#include "hero/model/HeroColor.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

namespace {
Game::ConfigTable<WingsData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<WingsData, uint32_t> table(WingsData::PATH, WingsData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<WingsData>& WingsData::Bindings() {
    using R = WingsData;
    // The Bonus entry spreads the single WingsProperty column over four property sets: base and
    // added values, base and added percents.
    static const Game::CSVBindings<R> bindings = {
        {"WingsID", &R::id},
        {"WingsLv", &R::wingsLv, "0"},
        {"NameUIWordsID", &R::nameWordsId, "0"},
        {"Quality", &R::quality, "0"},
        {"UpNeedRes", &R::upNeedResList, ""},
        {"LuckyMax", &R::luckyMax, "0"},
        HeroTableCells::Bonus<R>("WingsProperty", &R::wingsBaseValue, &R::wingsAddValue, &R::wingsBasePercent,
                                 &R::wingsAddPercent),
        {"Type", &R::typeList, ""},
        {"WingMod", &R::wingMod, ""},
    };
    return bindings;
}

std::shared_ptr<const WingsData> WingsData::GetWingsData(uint32_t id) {
    return Table().Get(id);
}

// The reference leads into the calling thread's table, so it must not be used after that thread
// ends; copy the shared pointers to keep rows longer.
const tsl::ordered_map<uint32_t, std::shared_ptr<const WingsData>>& WingsData::GetWingsDataDic() {
    return Table().All();
}

// Words are looked up on each call, not stored. A name "X" at level 5 becomes "X Lv.5" before the
// quality's colour is wrapped around it.
std::string WingsData::NameWithColor() const {
    return HeroColor::Wrap(quality, GameBase::Language::Language::GetLanguageById(nameWordsId) + " Lv." +
                                        std::to_string(wingsLv));
}

}  // namespace Zel::Hero::Model
