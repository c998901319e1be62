/*
 * Loads the "config/equipnew" rows and answers lookups by id. Bindings ties each column to a field
 * or to a small parser, and the table behind Table() uses it to fill the rows. Lookups hand out
 * shared const rows, so pieces of one template share a row and must not change it.
 */
#include "hero/equip/EquipNewData.h"

#include "framework/lang/Language.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"
#include "hero/model/HeroColor.h"
#include "hero/model/HeroTableCells.h"

namespace Zel::Hero::Model {

using Game::CSVCells;

namespace {
// One table per thread, created on that thread's first lookup. References taken from it belong to
// the calling thread.
Game::ConfigTable<EquipNewData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<EquipNewData, uint32_t> table(EquipNewData::PATH,
                                                                        EquipNewData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<EquipNewData>& EquipNewData::Bindings() {
    using R = EquipNewData;
    using C = HeroTableCells;
    static const Game::CSVBindings<R> bindings = {
        {"NewEquipID", &R::newEquipID},
        {"EquipName", &R::equipName, "0"},
        {"EquipDes", &R::equipDes, "0"},
        {"EquipIcon", &R::icon, ""},
        {"CollectiveDrawings", &R::atlas, ""},
        {"EquipQuality", &R::quality, "0"},
        {"EquipPart", &R::partType, "1"},
        {"StrengCostID", &R::costID, "0"},
        {"RefineLim", &R::refineLim, "0"},
        {"RefineCost",
         [](R& r, std::string_view cell) {
             // The map is rebuilt from the cell, so nothing from an earlier parse remains.
             r.refineResDataDic.clear();
             // The groups carry no level of their own; their position gives it, counted from 1.
             // Three groups become keys 1, 2 and 3, and there is no entry for level 0.
             uint32_t level = 1;
             for (auto& group : C::ParseResGroups(cell)) r.refineResDataDic[level++] = std::move(group);
         },
         ""},
        {"EquipSuitID", &R::suitID, "0"},
        {"EquipUp", &R::EquipUp, "0"},
        {"isnew", &R::isnew, "0"},
        {"IsOpen", &R::isOpen, "1"},
        {"CanReclaim", &R::CanReclaim, "1"},
        {"Star", &R::EquipLV, "0"},
        {"herostrlimit", &R::EquipLimit, "0"},
        {"RefineLv", &R::refineLvList, ""},
        {"RefineSkill", &R::refineSkillList, ""},
        {"Evoid", &R::evoid, "0"},
        {"EvoCost", &R::_evoCostArr, ""},
        {"Rstarid", &R::rstarid, "0"},
        {"Experience", &R::experience, "0"},
        {"SellGolds", &R::SellGolds, ""},
        {"EquipFate",
         [](R& r, std::string_view cell) {
             // Cleared first because the loop appends. A cell "1001:7;1002:9" gives two entries,
             // hero 1001 with fate 7 and hero 1002 with fate 9.
             r.equipFateArray.clear();
             for (auto [hero, fate] : CSVCells::GetPairArrayByString(cell))
                 r.equipFateArray.push_back({hero, fate});
         },
         ""},
        C::Bonus<R>("StrengProperty", &R::strengBaseValue, &R::strengAddValue, &R::strengBasePercent,
                    &R::strengAddPercent),
        C::Bonus<R>("RefineProperty", &R::refineBaseValue, &R::refineAddValue, &R::refineBasePercent,
                    &R::refineAddPercent),
    };
    return bindings;
}

std::shared_ptr<const EquipNewData> EquipNewData::GetEquipNewData(uint32_t id) {
    return Table().Get(id);
}

// Returns a reference to this thread's table, not a copy. The ordered map iterates in the order
// the rows were inserted.
const tsl::ordered_map<uint32_t, std::shared_ptr<const EquipNewData>>& EquipNewData::GetEquipNewDataDic() {
    return Table().All();
}

bool EquipNewData::IsTreasurePart(uint32_t part) {
    return part == 5 || part == 6 || part == 11 || part == 12;
}

std::string EquipNewData::NameWithColor() const {
    // The name is stored as a word id, so it is translated on each call and then wrapped in the
    // colour of the row's quality.
    return HeroColor::Wrap(quality, GameBase::Language::Language::GetLanguageById(equipName));
}

}  // namespace Zel::Hero::Model
