/*
 * Reads the advice table into rows keyed by Order and kept separately for each thread. Single
 * lookup, the whole map, the count and Clear all go through the same accessor, so they act on the
 * calling thread's table.
 */
#include "guide/aide/AideData.h"

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::Aide::Model {

namespace {
Game::ConfigTable<AideData, uint32_t>& _aideDataDic() {
    static thread_local Game::ConfigTable<AideData, uint32_t> table(AideData::PATH, AideData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<AideData>& AideData::Bindings() {
    using R = AideData;
    using Attr = Game::CSVElementAttribute<R>;
    static const Game::CSVBindings<R> bindings = {
        {"Order", &R::id},
        {"FunctionID", &R::functionID, "0"},
        {"WordsID", &R::wordsID, "0"},
        {"IconAtlas", &R::iconAtlas, ""},
        {"Iconid", &R::iconid, ""},
        {"IconName", &R::iconName, "0"},
        Attr(
            "IsShow",
            [](R& row, std::string_view cell) {
                // The value is set through a call, so this column needs a lambda where the others
                // use a member pointer. An empty cell becomes 0 without reaching the number
                // parser.
                row.isShow(cell.empty() ? 0 : Game::CSVCells::Parse<uint32_t>(cell));
            },
            "0"),
    };
    return bindings;
}

const AideData::Map& AideData::GetEquipDataDic() {
    return _aideDataDic().All();
}

std::shared_ptr<const AideData> AideData::GetAideData(uint32_t order) {
    return _aideDataDic().Get(order);
}

uint32_t AideData::GetDataCout() {
    // Counts rows and does not look at Order: rows 1, 2 and 5 give 3, so the result is not a
    // highest key.
    return static_cast<uint32_t>(GetEquipDataDic().size());
}

void AideData::Clear() {
    _aideDataDic().Clear();
}

}  // namespace Zel::Aide::Model
