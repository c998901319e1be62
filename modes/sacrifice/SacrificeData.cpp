/*
 * Loads the sacrifice's three config tables and combines two of them into the state of one altar.
 * Each row type supplies its path, key and column bindings, and the shared Table template holds
 * its rows. SacrificeInfo then looks up the altar's row and the price and awards of its next
 * sacrifice.
 */
#include "modes/sacrifice/SacrificeData.h"

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::Sacrifice {

namespace {

template <class Row>
Game::ConfigTable<Row, uint32_t>& Table() {
    // One table per row type and per thread, built on first use. A Clear therefore affects only
    // the calling thread's table.
    static thread_local Game::ConfigTable<Row, uint32_t> table(Row::PATH, Row::KEY);
    return table;
}

template <class Row>
std::vector<std::shared_ptr<const Row>> Rows() {
    // The vector shares ownership of the rows, so those already handed out stay valid after the
    // table is cleared.
    std::vector<std::shared_ptr<const Row>> rows;
    for (const auto& [id, row] : Table<Row>().All()) rows.push_back(row);
    return rows;
}

// The first triple of a reward cell; the empty resource without one.
Game::GameResData First(std::string_view cell) {
    std::vector<Game::GameResData> list = Game::CSVCells::ParseGameResData(cell);
    return list.empty() ? Game::GameResData() : list.front();
}

}  // namespace

const Game::CSVBindings<SacrificeData>& SacrificeData::Bindings() {
    using R = SacrificeData;
    static const Game::CSVBindings<R> bindings = {
        {"Times", &R::times},
        {"Cost", [](R& row, std::string_view cell) { row.CostRes = First(cell); }, ""},
        {"Award",
         [](R& row, std::string_view cell) {
             // A blank cell or a lone "0" means no awards. Otherwise the cell is split with "|"
             // and ";", and the position in the resulting list matters: SacrificeInfo picks an
             // altar's award by it.
             const std::string_view text = Game::CSVCells::Trim(cell);
             if (text.empty() || text == "0")
                 row.AwardResList.clear();
             else
                 row.AwardResList = Game::CSVCells::ParseGameResDataList(text, "|", ";");
         },
         ""},
    };
    return bindings;
}

std::shared_ptr<const SacrificeData> SacrificeData::GetSacrificeData(uint32_t times) {
    return Table<SacrificeData>().Get(times);
}

void SacrificeData::Clear() {
    Table<SacrificeData>().Clear();
}

const Game::CSVBindings<SacrificeBoxData>& SacrificeBoxData::Bindings() {
    using R = SacrificeBoxData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::ID},
        {"times", &R::Times, "0"},
        {"reward", [](R& row, std::string_view cell) { row.RewardRes = First(cell); }, ""},
    };
    return bindings;
}

std::shared_ptr<const SacrificeBoxData> SacrificeBoxData::GetSacrificeBoxData(uint32_t id) {
    return Table<SacrificeBoxData>().Get(id);
}

std::vector<std::shared_ptr<const SacrificeBoxData>> SacrificeBoxData::All() {
    return Rows<SacrificeBoxData>();
}

void SacrificeBoxData::Clear() {
    Table<SacrificeBoxData>().Clear();
}

const Game::CSVBindings<SacrificeTabData>& SacrificeTabData::Bindings() {
    using R = SacrificeTabData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::ID},
        {"name", &R::nameID, "0"},
        {"backgroud", &R::bgRes, ""},
        {"level", &R::levelLimit, "0"},
        {"isopen", &R::isOpen, "0"},
    };
    return bindings;
}

std::shared_ptr<const SacrificeTabData> SacrificeTabData::GetSacrificeTabData(uint32_t id) {
    return Table<SacrificeTabData>().Get(id);
}

std::vector<std::shared_ptr<const SacrificeTabData>> SacrificeTabData::All() {
    return Rows<SacrificeTabData>();
}

void SacrificeTabData::Clear() {
    Table<SacrificeTabData>().Clear();
}

SacrificeInfo::SacrificeInfo(uint32_t tabId, uint32_t times)
    : tabId(tabId),
      sacrTimes(times),
      tabData(SacrificeTabData::GetSacrificeTabData(tabId)),
      sacrificeData(SacrificeData::GetSacrificeData(times + 1)) {
    // The row is the one for the coming sacrifice, hence times + 1, and altar ids count from 1
    // while the list counts from 0. Altar 2 after 3 sacrifices reads row 4 and takes entry 1. Id 0
    // is excluded because subtracting 1 would wrap around. With no such row, or an id beyond the
    // list, AwardRes is not assigned here.
    if (sacrificeData && tabId >= 1 && tabId <= sacrificeData->AwardResList.size())
        AwardRes = sacrificeData->AwardResList[tabId - 1];
}

}  // namespace Zel::Sacrifice
