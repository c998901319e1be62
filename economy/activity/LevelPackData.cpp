/*
 * Reads the level packs from a config table and answers lookups by id, by place and by player
 * level. All lookups go through Table, which builds the table on first use.
 */
#include "economy/activity/LevelPackData.h"

#include <charconv>

#include "framework/log/MDebug.h"
#include "game/ConfigTable.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"

namespace Zel::Activity::Model {

namespace {
Game::ConfigTable<LevelPackData, uint32_t>& Table() {
    // One table per thread: Clear empties just the caller's, and references into it belong to that
    // thread.
    static thread_local Game::ConfigTable<LevelPackData, uint32_t> table(LevelPackData::PATH,
                                                                         LevelPackData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<LevelPackData>& LevelPackData::Bindings() {
    using R = LevelPackData;
    static const Game::CSVBindings<R> bindings = {
        {"PackID", &R::id},   {"PackLv", &R::lv},           {"FunctionID", &R::functionID},
        {"Times", &R::times}, {"Goodslist", &R::GoodsList},
    };
    return bindings;
}

const LevelPackData::Dic& LevelPackData::GetLevelPackDataDic() {
    return Table().All();
}

std::shared_ptr<const LevelPackData> LevelPackData::GetLevelPackData(uint32_t id) {
    return Table().Get(id);
}

std::shared_ptr<const LevelPackData> LevelPackData::GetLevelPackDataAt(size_t k) {
    const Dic& dic = Table().All();
    // The ordered map keeps insertion order and has random access iterators, so a place is reached
    // directly.
    return k < dic.size() ? (dic.begin() + static_cast<std::ptrdiff_t>(k))->second : nullptr;
}

int32_t LevelPackData::GetLevelPackCount() {
    return static_cast<int32_t>(Table().All().size());
}

int32_t LevelPackData::GetCurIndex() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return GetCurIndex(game ? game->GetBaseRes(Game::EBaseResType::Level) : 0);
}

int32_t LevelPackData::GetCurIndex(uint32_t level) {
    int32_t k = 0;
    // Stops at the first higher row, so the table must be sorted by level. With levels 10, 20 and
    // 30, level 25 gives 2, level 30 gives 3, and both 5 and 10 give 1. An empty table gives 0.
    for (const auto& [id, row] : Table().All()) {
        if (row->lv > level)
            return k == 0 ? 1 : k;
        ++k;
    }
    return k;
}

void LevelPackData::Clear() {
    Table().Clear();
}

std::vector<uint32_t> LevelPackData::GoodsIds() const {
    std::vector<uint32_t> ids;
    for (const std::string& cell : GoodsList) {
        uint32_t v = 0;
        const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
        // The whole cell must be a number that fits: "12a", an empty cell and 4294967296 are all
        // skipped. The result can therefore be shorter than GoodsList, and its places need not
        // match.
        if (ec != std::errc() || end != cell.data() + cell.size()) {
            GameBase::MDebug::LogWarning("level pack " + std::to_string(id) + ": goods \"" + cell +
                                         "\" is not a number, skipped");
            continue;
        }
        ids.push_back(v);
    }
    return ids;
}

}  // namespace Zel::Activity::Model
