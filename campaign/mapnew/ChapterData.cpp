/*
 * Turns rows of the chapter table into ChapterData and answers lookups on them. Bindings ties
 * column names to plain fields or to writers; the writers choose the track and chest slot and pass
 * the cell to SetMapIds, SetChest, SetPoints, SetMapChests or SetEpicBosses. Those split the text
 * and fill the per-track maps, which the getters read by track and index. A getter asked for an
 * unknown track or index gives a neutral value, such as 0, null or an empty list, instead of
 * throwing.
 */
#include "campaign/mapnew/ChapterData.h"

#include <stdexcept>

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::MapNew::Model {

using Game::CSVCells;
using Game::EMapSubType;

namespace {
// One table per thread, made on that thread's first call, so loading or clearing it on one thread
// leaves the tables of other threads as they are.
Game::ConfigTable<ChapterData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<ChapterData, uint32_t> table(ChapterData::PATH, ChapterData::KEY);
    return table;
}

// A blank cell and a lone 0 both count as none after trimming, while "0|x" does not.
bool IsNone(std::string_view cell) {
    std::string_view t = CSVCells::Trim(cell);
    return t.empty() || t == "0";
}

}  // namespace

// The chest columns differ only in track and slot: copper is 0, silver 1 and gold 2. The slot is
// the same chest index that the getters and the star bar use.
void ChapterData::copperChest(std::string_view c) {
    SetChest(EMapSubType::Normal, 0, c);
}

void ChapterData::silverChest(std::string_view c) {
    SetChest(EMapSubType::Normal, 1, c);
}

void ChapterData::goldChest(std::string_view c) {
    SetChest(EMapSubType::Normal, 2, c);
}

void ChapterData::copperChestPro(std::string_view c) {
    SetChest(EMapSubType::Hard, 0, c);
}

void ChapterData::silverChestPro(std::string_view c) {
    SetChest(EMapSubType::Hard, 1, c);
}

void ChapterData::goldChestPro(std::string_view c) {
    SetChest(EMapSubType::Hard, 2, c);
}

void ChapterData::copperChestEpic(std::string_view c) {
    SetChest(EMapSubType::Epic, 0, c);
}

void ChapterData::silverChestEpic(std::string_view c) {
    SetChest(EMapSubType::Epic, 1, c);
}

void ChapterData::goldChestEpic(std::string_view c) {
    SetChest(EMapSubType::Epic, 2, c);
}

void ChapterData::copperChestLegend(std::string_view c) {
    SetChest(EMapSubType::Legend, 0, c);
}

void ChapterData::silverChestLegend(std::string_view c) {
    SetChest(EMapSubType::Legend, 1, c);
}

void ChapterData::goldChestLegend(std::string_view c) {
    SetChest(EMapSubType::Legend, 2, c);
}

void ChapterData::hardMapID(std::string_view c) {
    SetMapIds(EMapSubType::Hard, c);
}

void ChapterData::epicMapID(std::string_view c) {
    SetMapIds(EMapSubType::Epic, c);
}

void ChapterData::legendMapID(std::string_view c) {
    SetMapIds(EMapSubType::Legend, c);
}

void ChapterData::pointsString(std::string_view c) {
    SetPoints(c);
}

void ChapterData::normalMapChest(std::string_view c) {
    SetMapChests(EMapSubType::Normal, c);
}

void ChapterData::eliteMapChest(std::string_view c) {
    SetMapChests(EMapSubType::Hard, c);
}

void ChapterData::epicMapChest(std::string_view c) {
    SetMapChests(EMapSubType::Epic, c);
}

void ChapterData::legendMapChest(std::string_view c) {
    SetMapChests(EMapSubType::Legend, c);
}

void ChapterData::epicBossString(std::string_view c) {
    SetEpicBosses(c);
}

void ChapterData::mapID(std::string_view c) {
    SetMapIds(EMapSubType::Normal, c);
}

// Each text column has a reader and a writer under one name, so its lambda picks the writer by
// calling it with the cell.
const Game::CSVBindings<ChapterData>& ChapterData::Bindings() {
    using R = ChapterData;
    static const Game::CSVBindings<R> bindings = {
        {"ChapterID", &R::chapterID},
        {"NameUIWordsID", &R::nameUIWordsID},
        {"ChapterPicture", &R::chapterPic},
        {"ChapterBackground", &R::chapterBG},
        {"ChapterIcon", &R::chapterIcon},
        {"ChallengeMap", &R::challengeMapIndex},
        {"ChallengeStory", &R::challengeStoryId},
        {"ChallengeBody", &R::challengeBodyModel},
        {"ChallengeName", &R::challengeTitleId},
        {"ChallengeText", &R::challengeContentId},
        {"ChallengeButton", &R::challengeButtonId},
        {"Rewardmap", &R::specialMapId},
        {"MapID", [](R& r, std::string_view c) { r.mapID(c); }},
        {"HardMapID", [](R& r, std::string_view c) { r.hardMapID(c); }},
        {"EpicMapID", [](R& r, std::string_view c) { r.epicMapID(c); }},
        {"LegendMapID", [](R& r, std::string_view c) { r.legendMapID(c); }},
        {"CopperChest", [](R& r, std::string_view c) { r.copperChest(c); }},
        {"SilverChest", [](R& r, std::string_view c) { r.silverChest(c); }},
        {"GoldChest", [](R& r, std::string_view c) { r.goldChest(c); }},
        {"CopperChestPro", [](R& r, std::string_view c) { r.copperChestPro(c); }},
        {"SilverChestPro", [](R& r, std::string_view c) { r.silverChestPro(c); }},
        {"GoldChestPro", [](R& r, std::string_view c) { r.goldChestPro(c); }},
        {"CopperChestEpic", [](R& r, std::string_view c) { r.copperChestEpic(c); }},
        {"SilverChestEpic", [](R& r, std::string_view c) { r.silverChestEpic(c); }},
        {"GoldChestEpic", [](R& r, std::string_view c) { r.goldChestEpic(c); }},
        {"CopperChestLegend", [](R& r, std::string_view c) { r.copperChestLegend(c); }},
        {"SilverChestLegend", [](R& r, std::string_view c) { r.silverChestLegend(c); }},
        {"GoldChestLegend", [](R& r, std::string_view c) { r.goldChestLegend(c); }},
        {"RoadMapID", [](R& r, std::string_view c) { r.pointsString(c); }},
        {"NorMapBox", [](R& r, std::string_view c) { r.normalMapChest(c); }},
        {"HardMapBox", [](R& r, std::string_view c) { r.eliteMapChest(c); }},
        {"EpicMapBox", [](R& r, std::string_view c) { r.epicMapChest(c); }, std::string()},
        {"LegendMapBox", [](R& r, std::string_view c) { r.legendMapChest(c); }, std::string()},
        {"ChapterBoss", [](R& r, std::string_view c) { r.epicBossString(c); }},
    };
    return bindings;
}

// A new cell replaces the track's list, and the map entry is made before any id is read. "101;102"
// puts 101 at index 0 and 102 at index 1.
void ChapterData::SetMapIds(EMapSubType type, std::string_view cell) {
    std::vector<uint32_t>& ids = _getMapIDArr[type];
    ids.clear();
    for (std::string_view piece : CSVCells::Split(cell, ";")) ids.push_back(CSVCells::Parse<uint32_t>(piece));
}

// Reads a cell of the form stars|rewards: "12|x" sets 12 required stars and the rewards parsed
// from x, while "12" alone sets 12 stars and no rewards. The index is not checked here, so it must
// be 0 to 2.
void ChapterData::SetChest(EMapSubType type, int index, std::string_view cell) {
    std::vector<ChapterChest>& chests = chapterChests[type];
    // The first cell of a track makes all three slots, so the chest columns may come in any order.
    // A slot that is never filled keeps 0 required stars.
    if (chests.empty())
        chests.resize(3);
    // The slot stays as it was, which in a new row means 0 stars and no rewards.
    if (IsNone(cell))
        return;
    std::vector<std::string_view> parts = CSVCells::Split(cell, "|");
    // A cell that is not none must begin with a number. Anything else throws, so a mistyped count
    // can't pass for a chest with 0 stars.
    std::optional<int32_t> stars = parts.empty() ? std::nullopt : CSVCells::TryParse<int32_t>(parts[0]);
    if (!stars)
        throw std::invalid_argument("Invalid string for required star count");
    chests[index].requireStarCount = *stars;
    chests[index].rewards =
        parts.size() > 1 ? CSVCells::ParseGameResData(parts[1]) : std::vector<Game::GameResData>{};
}

// Pieces are matched to tracks by position: "1;2;3;4" gives Normal 1, Hard 2, Epic 3 and Legend 4.
// Pieces past the fourth are ignored.
void ChapterData::SetPoints(std::string_view cell) {
    std::vector<std::string_view> parts = CSVCells::Split(cell, ";");
    // A short cell is dropped whole, and the tracks keep the ids they had, 0 in a new row.
    if (parts.size() < 4)
        return;
    const EMapSubType order[] = {EMapSubType::Normal, EMapSubType::Hard, EMapSubType::Epic,
                                 EMapSubType::Legend};
    for (int i = 0; i < 4; ++i) chapterMapDatas[order[i]].pointsId = CSVCells::Parse<int16_t>(parts[i]);
}

// Entries have the form stage*rewards: "3*a|6*b" stores the stages 3 and 6 and the rewards parsed
// from a and b. Both lists are emptied first, so reading another cell doesn't append to the old
// one.
void ChapterData::SetMapChests(EMapSubType type, std::string_view cell) {
    ChapterMapData& data = chapterMapDatas[type];
    data.mapChestAfterStageIndex.clear();
    data.mapChestRewards.clear();
    if (IsNone(cell))
        return;
    for (std::string_view entry : CSVCells::Split(cell, "|")) {
        std::vector<std::string_view> parts = CSVCells::Split(entry, "*");
        if (parts.empty())
            continue;
        data.mapChestAfterStageIndex.push_back(CSVCells::Parse<int32_t>(parts[0]));
        // An entry without rewards still adds an empty list, since a chest is found at the same
        // index in both lists.
        data.mapChestRewards.push_back(parts.size() > 1 ? CSVCells::ParseGameResData(parts[1])
                                                        : std::vector<Game::GameResData>{});
    }
}

// "4:1001;5:1002" gives the qualities 4 and 5 and the map ids 1001 and 1002, with each boss at one
// index in both lists. A bad entry throws and leaves the entries before it in place.
void ChapterData::SetEpicBosses(std::string_view cell) {
    epicBossQuality.clear();
    epicBossMapId.clear();
    for (std::string_view entry : CSVCells::Split(cell, ";")) {
        std::vector<std::string_view> parts = CSVCells::Split(entry, ":");
        if (parts.size() < 2)
            throw std::invalid_argument("a boss entry wants quality:mapId");
        epicBossQuality.push_back(CSVCells::Parse<uint32_t>(parts[0]));
        epicBossMapId.push_back(CSVCells::Parse<uint32_t>(parts[1]));
    }
}

std::shared_ptr<const ChapterData> ChapterData::GetChapterData(uint32_t id) {
    return Table().Get(id);
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const ChapterData>>& ChapterData::GetChapterDataDic() {
    return Table().All();
}

// Empties only the calling thread's table. A row still held through its shared pointer lives on
// with its old values.
void ChapterData::Clear() {
    Table().Clear();
}

const std::vector<uint32_t>* ChapterData::GetMapIds(EMapSubType type) const {
    auto it = _getMapIDArr.find(type);
    return it == _getMapIDArr.end() ? nullptr : &it->second;
}

uint32_t ChapterData::GetMapID(EMapSubType type, int32_t idx) const {
    // The special stage is not in the track lists, so it has to be answered before the index and
    // list checks below.
    if (type == EMapSubType::Elite_Boss)
        return specialMapId;
    if (idx < 0 || _getMapIDArr.empty())
        return 0;
    const std::vector<uint32_t>* ids = GetMapIds(type);
    if (!ids || static_cast<size_t>(idx) >= ids->size())
        return 0;
    return (*ids)[idx];
}

// Stricter than GetMapID, as it treats the special stage as a list of one: Elite_Boss with index 0
// gives its id, and index 1 gives 0.
uint32_t ChapterData::GetSpecialMapID(EMapSubType type, int32_t idx) const {
    return type == EMapSubType::Elite_Boss && idx == 0 ? specialMapId : 0;
}

int32_t ChapterData::GetMapCount(EMapSubType type) const {
    const std::vector<uint32_t>* ids = GetMapIds(type);
    return ids ? static_cast<int32_t>(ids->size()) : 0;
}

// Searches from the front, so an id listed twice gives its first place. The 0 for a track without
// a list looks the same as a real first stage.
int32_t ChapterData::GetMapIdx(EMapSubType type, uint32_t mapId) const {
    const std::vector<uint32_t>* ids = GetMapIds(type);
    if (!ids)
        return 0;
    for (size_t i = 0; i < ids->size(); ++i)
        if ((*ids)[i] == mapId)
            return static_cast<int32_t>(i);
    return -1;
}

// With three stages the last index is 2, so that stage passes with 2 >= 2 and an unknown id fails
// with -1 >= 2. A track without a list counts as -1 stages, so 0 >= -2 makes any id final there.
// An empty list also gives true, by -1 >= -1.
bool ChapterData::IsFinalStage(EMapSubType type, uint32_t mapId) const {
    const int32_t count = GetMapIds(type) ? GetMapCount(type) : -1;
    return GetMapIdx(type, mapId) >= count - 1;
}

int32_t ChapterData::GetChapterChestRequireStar(EMapSubType type, int32_t index) const {
    auto it = chapterChests.find(type);
    if (it == chapterChests.end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
        return 0;
    return it->second[index].requireStarCount;
}

std::vector<Game::GameResData> ChapterData::GetChapterChestRewards(EMapSubType type, int32_t index) const {
    auto it = chapterChests.find(type);
    if (it == chapterChests.end() || index < 0 || static_cast<size_t>(index) >= it->second.size())
        return {};
    return it->second[index].rewards;
}

// The index counts the track's in-map chests, not its stages: with chests at stages 3 and 6, index
// 1 is the one at 6.
std::vector<Game::GameResData> ChapterData::GetChapterMapChestRewards(EMapSubType type, int32_t index) const {
    auto it = chapterMapDatas.find(type);
    if (it == chapterMapDatas.end() || index < 0 ||
        static_cast<size_t>(index) >= it->second.mapChestRewards.size())
        return {};
    return it->second.mapChestRewards[index];
}

int16_t ChapterData::GetMapPointsId(EMapSubType type) const {
    auto it = chapterMapDatas.find(type);
    return it == chapterMapDatas.end() ? 0 : it->second.pointsId;
}

// The four tracks have an entry from the start, so an empty list must be turned into null as well
// as a missing track. The pointer leads into this row and is good only while the row lives.
const std::vector<int32_t>* ChapterData::GetMapChestAfterStageIndex(EMapSubType type) const {
    auto it = chapterMapDatas.find(type);
    if (it == chapterMapDatas.end() || it->second.mapChestAfterStageIndex.empty())
        return nullptr;
    return &it->second.mapChestAfterStageIndex;
}

std::string ChapterData::ToString() const {
    return "ChapterData[id:" + std::to_string(chapterID) + ",ChapterPicture:" + chapterPic +
           ",ChapterBg:" + chapterBG + "]";
}

}  // namespace Zel::MapNew::Model
