/*
 * Loads the step rows and event rows of the dragon search into typed objects and answers lookups
 * on them. Each table sits behind its own accessor, and the bindings say which column fills which
 * field. The chapter map is a second view built from the step rows on request; it shares the row
 * objects instead of copying them, so it must be dropped whenever those rows are.
 */
#include "modes/searchdragongetgold/XunLongData.h"

#include <algorithm>

#include "game/CSVCells.h"
#include "game/ConfigCacheRegistry.h"
#include "game/ConfigTable.h"

namespace Zel::SearchDragonGetGold::Model {

namespace {
// Function-local and thread_local: each thread builds its own table on its first call, so clearing
// it affects the calling thread alone.
Game::ConfigTable<XunLongData, uint32_t>& StepRows() {
    static thread_local Game::ConfigTable<XunLongData, uint32_t> table(XunLongData::PATH, XunLongData::KEY);
    return table;
}
Game::ConfigTable<XunLongEventData, uint32_t>& EventRows() {
    static thread_local Game::ConfigTable<XunLongEventData, uint32_t> table(XunLongEventData::PATH,
                                                                            XunLongEventData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<XunLongData>& XunLongData::Bindings() {
    using R = XunLongData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},
        {"xunlongid", &R::xunlongID},
        {"name", &R::nameWordId},
        {"step", &R::step},
        {"total", &R::total},
        {"mapicon_1", &R::mapicon_1},
        {"mapicon_2", &R::mapicon_2},
        {"bossid", &R::bossid},
        {"bossstory", &R::bossSoryWordId},
        {"battlemapid", &R::mapId},
        {"bgm", &R::bgm},
        {"bossreward", &R::rewardList},
    };
    return bindings;
}

const XunLongData::Rows& XunLongData::GetXunLongDataDic() {
    return StepRows().All();
}

std::shared_ptr<const XunLongData> XunLongData::GetXunLongData(uint32_t id) {
    return StepRows().Get(id);
}

// Rows are keyed by id, so a chapter and step pair needs a walk through the table. Null when no
// row matches both numbers.
std::shared_ptr<const XunLongData> XunLongData::GetXunLongData(uint32_t chapterId, uint32_t step) {
    for (const auto& [id, row] : GetXunLongDataDic())
        if (row->xunlongID == chapterId && row->step == step)
            return row;
    return nullptr;
}

namespace {
XunLongData::Chapters& ChapterCache() {
    static thread_local XunLongData::Chapters chapters;
    return chapters;
}
}  // namespace

const XunLongData::Chapters& XunLongData::XunLongChapterDic() {
    XunLongData::Chapters& chapters = ChapterCache();
    // The callback captures nothing and calls ChapterCache() again, so it clears the map of the
    // thread that runs it.
    Game::ConfigCacheRegistry::Register(&chapters, "xunlong chapters", [] { ChapterCache().clear(); });
    // Empty doubles as "not built yet", which is why clearing the map is enough to force a
    // rebuild. Rows with chapter ids 2, 1, 2 give the keys 2, 1, with two rows under 2.
    if (chapters.empty())
        for (const auto& [id, row] : GetXunLongDataDic()) {
            auto& list = chapters[row->xunlongID];
            // Compares pointers, so two separate rows with the same chapter and step both stay in
            // the list.
            if (std::find(list.begin(), list.end(), row) == list.end())
                list.push_back(row);
        }
    return chapters;
}

// The chapter map goes with the rows: one kept across a reload would show the chapters of the old table.
void XunLongData::Clear() {
    StepRows().Clear();
    ChapterCache().clear();
}

const Game::CSVBindings<XunLongEventData>& XunLongEventData::Bindings() {
    using R = XunLongEventData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::id},
        {"eventid", &R::eventId},
        {"eventtype", &R::eventType},
        {"icon", &R::iconString},
        {"chatid", &R::chatid},
        {"keyitem",
         [](R& row, std::string_view cell) {
             // Trimmed first, so a padded "0" also counts as no key item and never reaches the
             // parser.
             const std::string_view text = Game::CSVCells::Trim(cell);
             row.needRes = text.empty() || text == "0" ? std::vector<Game::GameResData>{}
                                                       : Game::CSVCells::ParseGameResData(text);
         }},
        {"jindusuccess", &R::success},
        {"jindufail", &R::fail},
        {"effect", &R::effect},
    };
    return bindings;
}

const XunLongEventData::Rows& XunLongEventData::GetXunLongEventDataDic() {
    return EventRows().All();
}

std::shared_ptr<const XunLongEventData> XunLongEventData::GetXunLongEventData(uint32_t id) {
    return EventRows().Get(id);
}

void XunLongEventData::Clear() {
    EventRows().Clear();
}

}  // namespace Zel::SearchDragonGetGold::Model
