/*
 * Loads the story table on demand and maps its columns to StoryData fields. The lookups and Clear
 * go through one table per thread, so Clear affects only the calling thread's rows.
 */
#include "campaign/story/StoryData.h"

#include "game/CSVUtil.h"
#include "game/ConfigTable.h"

namespace Zel::Story {

namespace {
Game::ConfigTable<StoryData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<StoryData, uint32_t> table(StoryData::PATH, StoryData::KEY);
    return table;
}
}  // namespace

std::shared_ptr<const StoryData> StoryData::GetStoryData(uint32_t id) {
    return Table().Get(id);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const StoryData>>& StoryData::GetStoryDataDic() {
    return Table().All();
}

void StoryData::Clear() {
    Table().Clear();
}

const Game::CSVBindings<StoryData>& StoryData::Bindings() {
    using R = StoryData;
    // StoryID goes straight into its field, while a Dialog cell is parsed into the whole list of
    // lines.
    static const Game::CSVBindings<R> bindings = {
        {"StoryID", &R::uiStoryId},
        {"Dialog",
         [](R& row, std::string_view cell) { row.listDialog = Game::CSVUtil::ParesDialogData(cell); }, ""},
    };
    return bindings;
}

}  // namespace Zel::Story
