#include "campaign/story/StoryData.h"

#include <stdexcept>
#include <string>

#include "game/CSVCells.h"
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

std::vector<StoryDialog> StoryData::ParesDialogData(std::string_view cell) {
    std::vector<StoryDialog> dialogs;
    for (std::string_view entry : Game::CSVCells::Split(cell, ";")) {
        if (Game::CSVCells::Trim(entry).empty())
            continue;
        const std::vector<std::string_view> fields = Game::CSVCells::Split(entry, ":");
        if (fields.size() != 3)
            throw std::invalid_argument("story line \"" + std::string(entry) + "\" is not hero:side:word");
        StoryDialog dialog;
        dialog.uiHeroID = Game::CSVCells::Parse<uint32_t>(fields[0]);
        dialog.eDirection = static_cast<EStoryDirection>(Game::CSVCells::Parse<uint32_t>(fields[1]));
        dialog.uiLanguageID = Game::CSVCells::Parse<uint32_t>(fields[2]);
        dialogs.push_back(dialog);
    }
    return dialogs;
}

const Game::CSVBindings<StoryData>& StoryData::Bindings() {
    using R = StoryData;
    static const Game::CSVBindings<R> bindings = {
        {"StoryID", &R::uiStoryId},
        {"Dialog", [](R& row, std::string_view cell) { row.listDialog = ParesDialogData(cell); }, ""},
    };
    return bindings;
}

}  // namespace Zel::Story
