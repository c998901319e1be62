/*
 * Keeps two sets of chosen stages, one for auto-sweep and one for reset, and lets the current mode
 * decide which of them the edit calls work on. The store is created on first use and then filled
 * from the current character's preference. Stage facts come from an injected source if one is set,
 * otherwise from the campaign model, and one rule turns them into what may be picked. Edits stay
 * in memory: only the auto-sweep lists are written back, and only when WriteAutoSweepPreference is
 * called.
 */
#include "campaign/mapnew/ChapterAchievableController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "campaign/mapnew/ChapterInfo.h"
#include "campaign/mapnew/MapController.h"
#include "campaign/mapnew/MapProxy.h"
#include "engine/device/PlayerPrefs.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/GameProxy.h"

namespace Zel::MapNew::Controller {

namespace {
// Each thread has its own store and its own stage source, so a change made on one thread is not
// seen on another.
thread_local std::unique_ptr<ChapterAchievableController> g_instance;
thread_local ChapterAchievableController::StagesOfChapter g_stages;

// An element "read through its text": a whole number or a text holding one, as an unsigned 32-bit id.
std::optional<uint32_t> IdOf(const nlohmann::ordered_json& value) {
    // Unsigned has to be tested first, because the JSON library also reports unsigned numbers as
    // integers. The range check refuses 4294967296 instead of cutting it down to 0.
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (number <= UINT32_MAX)
            return static_cast<uint32_t>(number);
        return std::nullopt;
    }
    // Numbers written with a minus sign in the text end up here, so -3 gives no id.
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number >= 0 && number <= UINT32_MAX)
            return static_cast<uint32_t>(number);
        return std::nullopt;
    }
    if (value.is_string())
        return Game::CSVCells::TryParse<uint32_t>(value.get<std::string>());
    return std::nullopt;
}
}  // namespace

ChapterAchievableController& ChapterAchievableController::getInstance() {
    if (!g_instance) {
        g_instance = std::make_unique<ChapterAchievableController>();
        // The preference is read once per store. If no player is known at this moment the lists
        // start empty, and only DropInstance followed by a new getInstance reads it again.
        g_instance->ReadPreference();
    }
    return *g_instance;
}

void ChapterAchievableController::DropInstance() {
    g_instance.reset();
}

void ChapterAchievableController::SetStagesOfChapter(StagesOfChapter source) {
    g_stages = std::move(source);
}

void ChapterAchievableController::ReadPreference() {
    const Game::GameProxy* proxy = Game::GameProxy::Instance();
    if (!proxy || !proxy->playerInfo())
        return;
    const std::string key = PreferenceKey(proxy->playerInfo()->charId);
    if (!Engine::PlayerPrefs::HasKey(key))
        return;
    FromJson(Engine::PlayerPrefs::GetString(key), all);
}

std::string ChapterAchievableController::ToJson(const MapLists& lists) {
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    // JSON object keys are text, so the chapter id is converted. The ordered object keeps the
    // choice's order: chapter 5 with stages 501 and 502 becomes {"5":[501,502]}.
    for (const auto& [chapterId, maps] : lists) root[std::to_string(chapterId)] = maps;
    return root.dump();
}

bool ChapterAchievableController::FromJson(std::string_view text, MapLists& out) {
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    const auto root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        GameBase::MDebug::LogWarning("auto-sweep choice refused: the stored value is not a JSON object");
        return false;
    }
    for (const auto& [name, value] : root.items()) {
        // A member that is not an array is passed over without a warning and does not end the
        // reading, unlike a bad name or a bad id inside an array.
        if (!value.is_array())
            continue;
        const std::optional<uint32_t> chapterId = Game::CSVCells::TryParse<uint32_t>(name);
        std::vector<uint32_t> maps;
        // Starts as false when the name is not a chapter number, so the loop below ends before
        // reading an element.
        bool readable = chapterId.has_value();
        for (const auto& element : value) {
            if (!readable)
                break;
            if (const std::optional<uint32_t> mapId = IdOf(element))
                maps.push_back(*mapId);
            else
                readable = false;
        }
        // Reading stops at the first bad chapter: the chapters read before it are kept.
        if (!readable) {
            GameBase::MDebug::LogWarning("auto-sweep choice: read up to chapter \"" + name +
                                         "\", which is not a list of stage ids");
            return false;
        }
        // Reached only after the whole list was read, so a half-read list is never stored. It
        // replaces what `out` held for the chapter.
        out[*chapterId] = std::move(maps);
    }
    return true;
}

bool ChapterAchievableController::WriteAutoSweepPreference() const {
    const Game::GameProxy* proxy = Game::GameProxy::Instance();
    if (!proxy || !proxy->playerInfo())
        return false;
    Engine::PlayerPrefs::SetString(PreferenceKey(proxy->playerInfo()->charId), ToJson(all));
    return true;
}

// Every mode other than ChongZhi, None included, gives the auto-sweep lists, so an edit made while
// no mode is set changes what the next write stores.
ChapterAchievableController::MapLists& ChapterAchievableController::getall() {
    return curr_type == EGuaJiORChongZhi::ChongZhi ? allChongZhi : all;
}

// Drops the mode and the reset choice but leaves `all` alone, so the auto-sweep choice survives.
void ChapterAchievableController::reset() {
    curr_type = EGuaJiORChongZhi::None;
    allChongZhi = MapLists();
}

std::vector<ChapterAchievableController::StageState> ChapterAchievableController::Stages(
    uint32_t chapterId) const {
    if (g_stages)
        return g_stages(chapterId);
    // The campaign model: the chapter's stages on the track the chapter screen shows.
    Model::MapProxy* proxy = Model::MapProxy::Instance();
    MapController* controller = MapController::Instance();
    if (!proxy || !controller)
        return {};
    auto chapter = proxy->GetChapterById(chapterId);
    if (!chapter || !chapter->data) {
        GameBase::MDebug::LogWarning("auto-sweep choice: chapter " + std::to_string(chapterId) +
                                     " is unknown");
        return {};
    }
    const Game::EMapSubType track = controller->DefaultMapType();
    std::vector<StageState> stages;
    const std::vector<uint32_t>* ids = chapter->data->GetMapIds(track);
    if (!ids)
        return stages;
    for (size_t i = 0; i < ids->size(); ++i) {
        auto info = chapter->GetMapInfo(track, static_cast<int32_t>(i));
        // Stages without data are left out, so positions in the result can differ from positions
        // in the id list.
        if (!info || !info->data)
            continue;
        stages.push_back({info->data->mapID, info->data->enterCount,
                          controller->GetDisplayCanChallengeTimes(*info), controller->HasResetTimes(*info)});
    }
    return stages;
}

bool ChapterAchievableController::Qualifies(const StageState& stage, EGuaJiORChongZhi type) {
    // The two modes are opposites on attempts left. With a daily limit of 3, a stage with 2 left
    // qualifies for GuaJi, and one with 0 left qualifies for ChongZhi if it can still be reset. A
    // stage without a daily limit qualifies for neither.
    switch (type) {
        case EGuaJiORChongZhi::GuaJi:
            return stage.canChallengeTimes != 0 && stage.enterCount != 0;
        case EGuaJiORChongZhi::ChongZhi:
            return stage.canChallengeTimes == 0 && stage.enterCount != 0 && stage.hasResetTimes;
        default:
            return false;
    }
}

void ChapterAchievableController::addChapterAllMaps(uint32_t chapterId) {
    std::vector<uint32_t> maps;
    for (const StageState& stage : Stages(chapterId))
        if (Qualifies(stage, curr_type))
            maps.push_back(stage.mapId);
    // The former list is replaced, not merged, and an entry is written even when no stage
    // qualifies.
    getall()[chapterId] = std::move(maps);
}

void ChapterAchievableController::delChapterAllMaps(uint32_t chapterId) {
    if (!all.contains(chapterId) && !allChongZhi.contains(chapterId))
        return;
    // This erase keeps the order of the remaining chapters, which getMapSelect and the stored text
    // both follow.
    getall().erase(chapterId);
}

void ChapterAchievableController::addChapterOneMaps(uint32_t chapterId, uint32_t mapId) {
    // The lookup creates the chapter's entry when it is missing; the test below keeps a stage from
    // being listed twice.
    std::vector<uint32_t>& maps = getall()[chapterId];
    if (getIndexInChapter(mapId, maps) < 0)
        maps.push_back(mapId);
}

void ChapterAchievableController::delChapterOneMaps(uint32_t chapterId, uint32_t mapId) {
    MapLists& lists = getall();
    auto it = lists.find(chapterId);
    if (it == lists.end())
        return;
    // The map's iterators give only const access through `second`, so value() is needed to edit
    // the list. The entry stays even when its last stage is removed.
    std::vector<uint32_t>& maps = it.value();
    maps.erase(std::remove(maps.begin(), maps.end(), mapId), maps.end());
}

int32_t ChapterAchievableController::getIndexInChapter(uint32_t mapId, const std::vector<uint32_t>& list) {
    auto it = std::find(list.begin(), list.end(), mapId);
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

// Not a plain read: asking for a chapter without an entry adds an empty one.
std::vector<uint32_t>& ChapterAchievableController::getMapsInChapter(uint32_t chapterId) {
    return getall()[chapterId];
}

// Counts by daily limit alone, whatever the mode or the attempts left: limits of 3, 0 and 5 give
// 2.
int32_t ChapterAchievableController::getTotalCanSelect(uint32_t chapterId) const {
    int32_t count = 0;
    for (const StageState& stage : Stages(chapterId))
        if (stage.enterCount != 0)
            ++count;
    return count;
}

// Answers 1 or 0, not a number of stages, as it stops at the first one that qualifies in the
// current mode.
int32_t ChapterAchievableController::getCanSelectCount(uint32_t chapterId) const {
    for (const StageState& stage : Stages(chapterId))
        if (Qualifies(stage, curr_type))
            return 1;
    return 0;
}

std::vector<uint32_t> ChapterAchievableController::getMapSelect() {
    std::vector<uint32_t> maps;
    for (const auto& [chapterId, list] : getall()) maps.insert(maps.end(), list.begin(), list.end());
    return maps;
}

void ChapterAchievableController::print_all() const {
    for (const auto& [chapterId, maps] : all) {
        std::string line = "auto-sweep chapter " + std::to_string(chapterId) + ":";
        for (uint32_t mapId : maps) line += " " + std::to_string(mapId);
        GameBase::MDebug::Log(line);
    }
}

}  // namespace Zel::MapNew::Controller
