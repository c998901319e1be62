/*
 * Loads the rows of the treasure table and keeps a second, sortable list of them beside it.
 * Readers and the lookup by id go through that list, which is copied from the table on first use.
 * Table and list are both kept per thread, and once cleared the next call starts again in file
 * order.
 */
#include "modes/treasure/TreasureData.h"

#include <optional>

#include "game/CSVCells.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::Treasure::Model {

namespace {
Game::ConfigList<TreasureData>& Table() {
    static thread_local Game::ConfigList<TreasureData> table(TreasureData::PATH);
    return table;
}
// The working order of the rows: a copy of the table that can be sorted, dropped with the table.
std::optional<TreasureData::List>& Order() {
    static thread_local std::optional<TreasureData::List> order;
    return order;
}
}  // namespace

const Game::CSVBindings<TreasureData>& TreasureData::Bindings() {
    using R = TreasureData;
    using Cell = Game::CSVElementAttribute<R>::Setter;
    // The two cells wrapped in Cell go through a method because their text must be parsed into a
    // list; the others are bound straight to a field.
    static const Game::CSVBindings<R> bindings = {
        {"TreasureID", &R::id}, {"TreasureCon", Cell(&R::treasureCon)},
        {"IsOpen", &R::isOpen}, {"Compose", Cell(&R::compose)},
        {"JingLi", &R::jingLi}, {"TreasureLv", &R::treasureLv},
        {"MapID", &R::mapID},
    };
    return bindings;
}

namespace {
// "0" leaves the list empty, as does an empty cell.
void ReadResList(std::vector<Game::GameResData>& list, std::string_view cell) {
    if (Game::CSVCells::Trim(cell) != "0")
        list = Game::CSVCells::ParseGameResData(cell);
}
}  // namespace

void TreasureData::treasureCon(std::string_view cell) {
    ReadResList(treasure, cell);
}

void TreasureData::compose(std::string_view cell) {
    ReadResList(debris, cell);
}

// The reference is into the cached list, so don't hold it across Clear or a registry reset.
TreasureData::List& TreasureData::GetTreasureData() {
    std::optional<List>& order = Order();
    if (!order) {
        order = Table().All();
        Game::ConfigCacheRegistry::Register(&order, std::string(PATH) + " order", [] { Order().reset(); });
    }
    return *order;
}

// A linear search, so it works in whatever order a sort has left the rows.
std::shared_ptr<const TreasureData> TreasureData::GetTreasureDataById(uint32_t id) {
    for (const auto& row : GetTreasureData())
        if (row && row->id == id)
            return row;
    return nullptr;
}

void TreasureData::Clear() {
    Order().reset();
    Table().Clear();
}

}  // namespace Zel::Treasure::Model
