/*
 * Reads the NPC table and serves its rows by id or as a whole. The first access loads the table
 * through Bindings, which says which column fills which field, and later calls are answered from
 * memory. Rows are handed out as shared pointers to const, so one that a figure holds outlives a
 * Clear.
 */
#include "home/NpcData.h"

#include "engine/Random.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::Home::Model {

namespace {
using Game::CSVCells;

// Loaded on first use.
Game::ConfigTable<NpcData, uint32_t>& Table() {
    // Each thread has its own table, so Clear empties that of the calling thread alone.
    static thread_local Game::ConfigTable<NpcData, uint32_t> _npcDataDic(NpcData::PATH, NpcData::KEY);
    return _npcDataDic;
}

template <class T>
std::vector<T> Lenient(std::string_view cell) {
    // "1;x;2.5" gives {1, 2.5}: the parts after a skipped one move up, so an index need not match
    // the place in the cell.
    std::vector<T> out;
    for (std::string_view piece : CSVCells::Split(cell, ";"))
        if (auto v = CSVCells::TryParse<T>(piece))
            out.push_back(*v);
    return out;
}
}  // namespace

const Game::CSVBindings<NpcData>& NpcData::Bindings() {
    using R = NpcData;
    static const Game::CSVBindings<R> bindings = {
        {"NpcID", &R::id},
        {"NpcName", &R::npcNameWordsId},
        {"NpcPosX", [](R& r, std::string_view c) { r.position.x = CSVCells::Parse<float>(c); }},
        {"NpcPosY", [](R& r, std::string_view c) { r.position.y = CSVCells::Parse<float>(c); }},
        {"NpcPosZ", [](R& r, std::string_view c) { r.position.z = CSVCells::Parse<float>(c); }},
        {"NpcRotY", &R::rotation},
        {"NpcModel", &R::model},
        {"WeaponMod", &R::weaponModel, ""},
        {"ModelHeight", &R::modelHeight, "0"},
        {"ModelRadius", &R::modelRadius, "0"},
        {"OpenPanel", &R::openPanel, "0"},
        {"Words", &R::randomWordsIdArr, ""},
        {"Center", [](R& r, std::string_view c) { r.BoxCenterPosition = Lenient<float>(c); }, ""},
        {"Size", [](R& r, std::string_view c) { r.BoxSize = Lenient<float>(c); }, ""},
        {"FuctionID", [](R& r, std::string_view c) { r.FunctionIDList = Lenient<uint32_t>(c); }, ""},
        {"UISize", &R::CoreSize, "1"},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const NpcData>>& NpcData::GetNpcDataDic() {
    return Table().All();
}

std::shared_ptr<const NpcData> NpcData::GetNpcData(uint32_t id) {
    return Table().Get(id);
}

void NpcData::Clear() {
    Table().Clear();
}

uint32_t NpcData::GetRandomWordsId() const {
    if (randomWordsIdArr.empty())
        return 0;
    // The upper bound is not drawn itself: with three sayings the index is 0, 1 or 2.
    return randomWordsIdArr[static_cast<size_t>(
        Engine::Random::Range(0, static_cast<int>(randomWordsIdArr.size())))];
}

}  // namespace Zel::Home::Model
