#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/GameResData.h"

namespace Zel::Task::Model {

// A row of "config/taskscore": one daily task-score chest of a level band. Rows are grouped into bands by
// "maxlevel" (in the order each band is first met) and each band sorted by score: a band's rows are its
// chests, numbered from 1.
class TaskScoreData {
public:
    static constexpr const char* PATH = "config/taskscore";
    static constexpr const char* KEY = "id";

    using Band = std::vector<std::shared_ptr<const TaskScoreData>>;
    using Bands = tsl::ordered_map<uint32_t, Band>;

    // Reads and groups the table once.
    static const Bands& GetDataDic();
    // The band of a player level: the first band whose maxlevel reaches it, else the last band; null when the
    // table has no rows.
    static const Band* GetData(uint32_t level);
    // Chest `number` (from 1) of the level's band; null past the end of a shorter band.
    static std::shared_ptr<const TaskScoreData> GetTaskDataByLevelAndSource(uint32_t level, uint32_t number);
    // The band order: lower score first; rows of equal score keep their table order.
    static bool SortByScore(const std::shared_ptr<const TaskScoreData>& a,
                            const std::shared_ptr<const TaskScoreData>& b);
    static void Clear();
    static const Game::CSVBindings<TaskScoreData>& Bindings();

    // The "reward" cell goes in through this; it keeps no text, so reading it gives the empty string.
    void rewardString(std::string_view cell);
    std::string rewardString() const { return {}; }

    uint32_t scoreid = 0;
    uint32_t score = 0;
    uint32_t maxlevel = 0;
    std::vector<Game::GameResData> rewardList;
};

}  // namespace Zel::Task::Model
