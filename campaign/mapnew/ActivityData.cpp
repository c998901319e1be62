/*
 * Reads activity rows from a config table and answers lookups on their map and hero lists.
 * Bindings ties each column to a field or to a small parsing method. Most list columns become an
 * empty optional when the cell is blank, and the getters treat that like an index out of range.
 */
#include "campaign/mapnew/ActivityData.h"

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::MapNew::Model {

using Game::CSVCells;

namespace {
// Each thread has its own table, so Clear empties only the one of the calling thread.
Game::ConfigTable<ActivityData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<ActivityData, uint32_t> table(ActivityData::PATH,
                                                                        ActivityData::KEY);
    return table;
}

// A cell of "3;5" gives the values 3 and 5, while a cell of blanks gives no list at all instead of
// an empty one.
template <class T>
std::optional<std::vector<T>> ListOrNone(std::string_view cell) {
    if (CSVCells::Trim(cell).empty())
        return std::nullopt;
    std::vector<T> values;
    for (std::string_view piece : CSVCells::Split(cell, ";")) values.push_back(CSVCells::Parse<T>(piece));
    return values;
}

}  // namespace

void ActivityData::heroIdString(std::string_view c) {
    heroIds = ListOrNone<uint32_t>(c);
}

void ActivityData::heroAdvLvString(std::string_view c) {
    heroAdvLevels = ListOrNone<uint8_t>(c);
}

void ActivityData::openDayOfWeekString(std::string_view c) {
    // This column goes through the shared cell reader, so ListOrNone's rule for blank cells does
    // not apply to it.
    openDayOfWeekArr = Game::CSVCellReader<std::vector<uint32_t>>::Read(c);
}

void ActivityData::mapID(std::string_view c) {
    _getMapIDArr = ListOrNone<uint32_t>(c);
}

const Game::CSVBindings<ActivityData>& ActivityData::Bindings() {
    using R = ActivityData;
    // Built once on first use. The lambdas serve the columns whose cells need a parsing method
    // rather than a plain field.
    static const Game::CSVBindings<R> bindings = {
        {"FestivityID", &R::festivityID},
        {"FesModel", &R::godChallengeSpecificHeroId},
        {"FesIcon", &R::fesIcon},
        {"NotesUIWordsID", &R::notesUIWordsID},
        {"EnterCount", &R::enterCount},
        {"FesDes", &R::fesDes},
        {"FunctionId", &R::functionId},
        {"Country", &R::country},
        {"GodHeroAtt", &R::godHeroFinalDamageBonus},
        {"NotGodHeroAtt", &R::notGodHeroFinalDamageBonus},
        {"OpenWords", &R::openDayOfWeekDescWordId},
        {"MapList", [](R& r, std::string_view c) { r.mapID(c); }},
        {"GodHero", [](R& r, std::string_view c) { r.heroIdString(c); }},
        {"GAdvancedLv", [](R& r, std::string_view c) { r.heroAdvLvString(c); }},
        {"OpenDay", [](R& r, std::string_view c) { r.openDayOfWeekString(c); }},
    };
    return bindings;
}

std::shared_ptr<const ActivityData> ActivityData::GetActivityData(uint32_t id) {
    return Table().Get(id);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const ActivityData>>& ActivityData::GetActivityDataDic() {
    return Table().All();
}

void ActivityData::Clear() {
    Table().Clear();
}

uint32_t ActivityData::GetMapID(int32_t idx) const {
    // The negative test must come before the cast to size_t, which would turn -1 into a huge
    // number.
    if (idx < 0 || !_getMapIDArr || static_cast<size_t>(idx) >= _getMapIDArr->size())
        return 0;
    return (*_getMapIDArr)[idx];
}

int32_t ActivityData::GetMapCount() const {
    return _getMapIDArr ? static_cast<int32_t>(_getMapIDArr->size()) : 0;
}

// Gives the first match if a map is listed twice, and -1 if it is absent, since 0 is a real index.
// For the list 7, 9 the map 9 gives 1.
int32_t ActivityData::GetMapIdx(uint32_t mapId) const {
    if (!_getMapIDArr)
        return -1;
    for (size_t i = 0; i < _getMapIDArr->size(); ++i)
        if ((*_getMapIDArr)[i] == mapId)
            return static_cast<int32_t>(i);
    return -1;
}

uint32_t ActivityData::GetRequiredHeroId(int32_t index) const {
    if (index < 0 || !heroIds || static_cast<size_t>(index) >= heroIds->size())
        return 0;
    return (*heroIds)[index];
}

// Checked against its own list, so an index valid for GetRequiredHeroId still gives 0 here when
// fewer levels than heroes are listed.
uint32_t ActivityData::GetRequiredHeroStrengthenLv(int32_t index) const {
    if (index < 0 || !heroAdvLevels || static_cast<size_t>(index) >= heroAdvLevels->size())
        return 0;
    return (*heroAdvLevels)[index];
}

}  // namespace Zel::MapNew::Model
