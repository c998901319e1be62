/*
 * Maps the two wish config files to row objects. Each row class lists how its columns fill its
 * fields, and a table built from the class's PATH and KEY serves rows by id; Clear acts on just
 * that class's table.
 */
#include "economy/votive/VotiveData.h"

#include <cmath>

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::Votive {

namespace {

template <class Row>
Game::ConfigTable<Row, uint32_t>& Table() {
    // One table per row class and thread, built at first use; Clear reaches the calling thread's
    // table.
    static thread_local Game::ConfigTable<Row, uint32_t> table(Row::PATH, Row::KEY);
    return table;
}

}  // namespace

const Game::CSVBindings<VotiveData>& VotiveData::Bindings() {
    using R = VotiveData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::votiveID},
        {"award",
         [](R& row, std::string_view cell) {
             std::vector<Game::GameResData> list = Game::CSVCells::ParseGameResData(cell);
             row.votiveAward = list.empty() ? Game::GameResData() : list.front();
         },
         ""},
        {"goods_id",
         [](R& row, std::string_view cell) {
             std::vector<std::string_view> parts = Game::CSVCells::Split(cell, ":");
             // Both ids come from a pair: "101:202" gives 101 and 202, while any other number of
             // parts gives 0 for both.
             row.GoodsIDOnes = parts.size() == 2 ? Game::CSVCells::Parse<uint32_t>(parts[0]) : 0;
             row.GoodsIDTwos = parts.size() == 2 ? Game::CSVCells::Parse<uint32_t>(parts[1]) : 0;
         },
         ""},
        {"CrtChance",
         [](R& row, std::string_view cell) {
             row.votiveEnums.clear();
             for (std::string_view part : Game::CSVCells::Split(cell, ";")) {
                 std::vector<std::string_view> numbers = Game::CSVCells::Split(part, ":");
                 if (numbers.empty())
                     continue;
                 // The file holds tenths, and just the part before the colon is used:
                 // "15:40;11:60" yields 1.5 and 1.1, in file order. Rounding keeps the value at
                 // one decimal.
                 const double tenths = Game::CSVCells::Parse<double>(numbers[0]);
                 row.votiveEnums.push_back(std::round(tenths) / 10.0);
             }
         },
         ""},
    };
    return bindings;
}

std::shared_ptr<const VotiveData> VotiveData::GetVotiveData(uint32_t id) {
    return Table<VotiveData>().Get(id);
}

void VotiveData::Clear() {
    Table<VotiveData>().Clear();
}

const Game::CSVBindings<VotiveBoxData>& VotiveBoxData::Bindings() {
    using R = VotiveBoxData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::votiveBoxID},
        {"num", &R::votiveNums, "0"},
        {"reward", &R::BoxRewards, ""},
    };
    return bindings;
}

std::shared_ptr<const VotiveBoxData> VotiveBoxData::GetVotiveBoxData(uint32_t id) {
    return Table<VotiveBoxData>().Get(id);
}

void VotiveBoxData::Clear() {
    Table<VotiveBoxData>().Clear();
}

}  // namespace Zel::Votive
