/*
 * Turns two config tables into typed rows, one for a manor's patrols and one for its skill levels,
 * and answers lookups on them. Plain columns go straight into fields, while list columns pass
 * through parsers that spread their items over per-mode, per-length or per-level records. Several
 * columns fill the same record, matched only by item position. Rows are handed out as shared
 * pointers to const, so they are read-only after loading, and a row still held by a caller
 * outlives Clear.
 */
#include "modes/territory/PatrolData.h"

#include <stdexcept>

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::Territory::Model {

using Game::CSVCells;

namespace {
// Each thread has its own table, created on that thread's first call. Clear therefore affects only
// the calling thread's copy, and the same goes for Skills.
Game::ConfigTable<PatrolData, int32_t>& Patrols() {
    static thread_local Game::ConfigTable<PatrolData, int32_t> table(PatrolData::PATH, PatrolData::KEY);
    return table;
}
Game::ConfigTable<PatrolSkillData, int32_t>& Skills() {
    static thread_local Game::ConfigTable<PatrolSkillData, int32_t> table(PatrolSkillData::PATH,
                                                                          PatrolSkillData::KEY);
    return table;
}

// A plain number of a per-mode, per-length or per-level list: one that does not parse counts as 0.
uint32_t NumberOr0(std::string_view item) {
    return CSVCells::TryParse<uint32_t>(item).value_or(0);
}
// Values above 255 become 0 instead of wrapping: a plain cast would turn 300 into 44.
uint8_t ByteOr0(std::string_view item) {
    const uint32_t value = NumberOr0(item);
    return value > 255 ? 0 : static_cast<uint8_t>(value);
}

// Grows the list on demand, so columns may come in any order and differ in length. If one column
// has three items and another two, the third record keeps its default for the shorter one. Growing
// can move the elements, so a returned reference must not be kept across another call.
template <class T>
T& At(std::vector<T>& list, size_t k) {
    if (list.size() <= k)
        list.resize(k + 1);
    return list[k];
}
}  // namespace

const Game::CSVBindings<PatrolData>& PatrolData::Bindings() {
    using R = PatrolData;
    using Cell = Game::CSVElementAttribute<R>::Setter;
    // Entries with a member pointer to a field are stored directly; those wrapped in Cell call a
    // method that parses the text. The names must match the table's column headers.
    static const Game::CSVBindings<R> bindings = {
        {"ManorID", &R::manorID},
        {"ManorName", &R::manorNameId},
        {"ManorLevel", &R::manorLevel},
        {"Fight", &R::fight},
        {"MapId", &R::mapId},
        {"ManorBoss", &R::manorBoss},
        {"BossWordWordsID", &R::bossWordWordsID},
        {"ChapterWordsID", &R::chapterWordsID},
        {"SuppressReward", Cell(&R::suppressRewardString)},
        {"HEROReward", Cell(&R::heroRewardString)},
        {"ItemReward", Cell(&R::itemRewardString)},
        {"PatrolRewardTime", Cell(&R::patrolRewardTimeString)},
        {"VipLimit", Cell(&R::vipLimitString)},
        {"PatrolSoulRewardMultiple", Cell(&R::patrolSoulRewardMultipleString)},
        {"Stamina", Cell(&R::staminaString)},
        {"PatrolSoulRewardNumMin", Cell(&R::patrolSoulRewardNumRangeString)},
        {"PatrolTime", Cell(&R::patrolTimeString)},
    };
    return bindings;
}

void PatrolData::suppressRewardString(std::string_view cell) {
    suppressRewards = Game::CSVCells::ParseGameResData(cell);
}

void PatrolData::heroRewardString(std::string_view cell) {
    specialRewards = Game::CSVCells::ParseGameResData(cell);
}

void PatrolData::itemRewardString(std::string_view cell) {
    commonRewards = Game::CSVCells::ParseGameResData(cell);
}

// Item k of the cell belongs to mode k. Columns 0 to 2 hold one number per mode, separated by
// semicolons. Column 3 is nested, so a bar separates the modes and semicolons separate the lengths
// within each: "a;b|c" gives mode 0 two costs and mode 1 one.
void PatrolData::ParsePatrolTypeData(std::string_view cell, int column) {
    const auto items = CSVCells::Split(cell, column == 3 ? "|" : ";");
    for (size_t k = 0; k < items.size(); ++k) {
        PatrolDataForPatrolType& mode = At(patrolModeData, k);
        switch (column) {
            case 0:
                mode.patrolTimer = NumberOr0(items[k]);
                break;
            case 1:
                mode.openVipLevel = ByteOr0(items[k]);
                break;
            case 2:
                mode.soulRewardMultiply = ByteOr0(items[k]);
                break;
            default:
                // Costs are appended, so their order in the cell is the length index PatrolCost
                // uses.
                for (std::string_view cost : CSVCells::Split(items[k], ";"))
                    mode.patrolCosts.push_back(CSVCells::ParseGameResData(cost));
                break;
        }
    }
}

// Column 1 holds the patrol times and the other column the soul ranges; item k of both describes
// length k.
void PatrolData::ParsePatrolLengthData(std::string_view cell, int column) {
    const auto items = CSVCells::Split(cell, ";");
    for (size_t k = 0; k < items.size(); ++k) {
        PatrolDataForPatrolLength& length = At(patrolLengthData, k);
        if (column == 1) {
            length.totalPatrolTime = NumberOr0(items[k]);
            continue;
        }
        // A range is two numbers; anything else would show a made-up reward, so the row is refused.
        const auto ends = CSVCells::Split(items[k], ":");
        if (ends.size() < 2)
            throw std::invalid_argument("soul range \"" + std::string(items[k]) + "\" is not from:to");
        // Uses the strict Parse, not NumberOr0, so a bad bound is not quietly read as 0.
        length.heroSoulRangeFrom = CSVCells::Parse<uint32_t>(ends[0]);
        length.heroSoulRangeTo = CSVCells::Parse<uint32_t>(ends[1]);
    }
}

void PatrolData::InitPatrolDataDic() {
    Patrols().All();
}

std::shared_ptr<const PatrolData> PatrolData::GetPatrolData(int32_t manorId) {
    return Patrols().Get(manorId);
}

int32_t PatrolData::GetTotalCount() {
    return static_cast<int32_t>(Patrols().All().size());
}

void PatrolData::Clear() {
    Patrols().Clear();
}

// Multiplies both ends by the mode's factor, in 64 bits so large values do not overflow. A range
// of 10 to 20 with factor 2 shows 20 and 40 in brackets; 10 to 10 with factor 3 gives "x30".
std::string PatrolData::GetSoulRange(size_t lengthIndex, size_t modeIndex) const {
    if (lengthIndex >= patrolLengthData.size() || modeIndex >= patrolModeData.size())
        return {};
    const PatrolDataForPatrolLength& length = patrolLengthData[lengthIndex];
    const uint64_t factor = patrolModeData[modeIndex].soulRewardMultiply;
    const uint64_t low = length.heroSoulRangeFrom * factor;
    if (length.heroSoulRangeFrom == length.heroSoulRangeTo)
        return "x" + std::to_string(low);
    return "(" + std::to_string(low) + "\xEF\xBD\x9E" + std::to_string(length.heroSoulRangeTo * factor) + ")";
}

// An unknown mode, a length without a cost and an empty cost all give null. The pointer leads into
// this row, so the caller must keep the row alive while using it.
const Game::GameResData* PatrolData::PatrolCost(size_t modeIndex, size_t lengthIndex) const {
    if (modeIndex >= patrolModeData.size())
        return nullptr;
    const auto& costs = patrolModeData[modeIndex].patrolCosts;
    if (lengthIndex >= costs.size() || costs[lengthIndex].empty())
        return nullptr;
    return &costs[lengthIndex][0];
}

// --- skills

const Game::CSVBindings<PatrolSkillData>& PatrolSkillData::Bindings() {
    using R = PatrolSkillData;
    using Cell = Game::CSVElementAttribute<R>::Setter;
    static const Game::CSVBindings<R> bindings = {
        {"ManorID", &R::manorID},
        {"WordsId", &R::wordsIdString},
        {"Skillprobability", Cell(&R::skillprobabilityString)},
        {"SkillCost", Cell(&R::skillCostString)},
        {"Condition", Cell(&R::conditionStringString)},
    };
    return bindings;
}

// Item k of each column belongs to level k: column 0 is the probability, 1 the unlock cost and 2
// the opening condition. Numbers that fail to parse count as 0.
void PatrolSkillData::ParsePatrolSkillLevelData(std::string_view cell, int column) {
    const auto items = CSVCells::Split(cell, ";");
    for (size_t k = 0; k < items.size(); ++k) {
        PatrolSkillDataForLevel& level = At(patrolSkillLevelData, k);
        switch (column) {
            case 0:
                level.multiplyProb = NumberOr0(items[k]);
                break;
            case 1:
                level.unlockCosts = CSVCells::ParseGameResData(items[k]);
                break;
            default:
                level.openCondition = NumberOr0(items[k]);
                break;
        }
    }
}

// Returns a reference into the calling thread's table, not a copy.
const tsl::ordered_map<int32_t, std::shared_ptr<const PatrolSkillData>>&
PatrolSkillData::GetPatrolskillDataDic() {
    return Skills().All();
}

std::shared_ptr<const PatrolSkillData> PatrolSkillData::GetPatrolskillData(int32_t manorId) {
    return Skills().Get(manorId);
}

void PatrolSkillData::Clear() {
    Skills().Clear();
}

}  // namespace Zel::Territory::Model
