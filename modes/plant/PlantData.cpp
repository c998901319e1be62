/*
 * Serves the rows of three config tables, for farm grounds, seeds and well levels, as shared
 * read-only objects found by key. Each row class describes its columns in Bindings: plain cells go
 * straight into a field, while cost and condition cells pass through a setter that parses them.
 * The tables live in per-thread statics behind small accessors, and the getters and Clear of a
 * class all work on the same one.
 */
#include "modes/plant/PlantData.h"

#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Plant::Model {

using Game::CSVCells;
using GameBase::MDebug;
using GameBase::Language::Language;

namespace {
// Built on the first call in each thread. Every thread has its own table object, so a Clear
// reaches only the one of the calling thread.
Game::ConfigTable<FarmData, uint32_t>& Farms() {
    static thread_local Game::ConfigTable<FarmData, uint32_t> table(FarmData::PATH, FarmData::KEY);
    return table;
}
Game::ConfigTable<SeedData, uint32_t>& Seeds() {
    static thread_local Game::ConfigTable<SeedData, uint32_t> table(SeedData::PATH, SeedData::KEY);
    return table;
}
Game::ConfigTable<WellData, uint32_t>& Wells() {
    static thread_local Game::ConfigTable<WellData, uint32_t> table(WellData::PATH, WellData::KEY);
    return table;
}
}  // namespace

// The table name serves only the log line. For example "1:10;2;1:20" gives the single entry 1 ->
// 10: "2" has one part and is logged, and the second kind 1 is ignored because emplace leaves an
// existing key alone.
RestrictDic ParseRestricData(std::string_view cell, std::string_view table) {
    RestrictDic dic;
    for (std::string_view piece : CSVCells::Split(cell, ";")) {
        // Tested before the split, so that a blank piece, as in "1:10; ;2:5", is dropped without a
        // warning.
        if (CSVCells::Trim(piece).empty())
            continue;
        const std::vector<std::string_view> parts = CSVCells::Split(piece, ":");
        // The size is checked before either part is read, so a piece such as "1:2:3" yields two
        // empty optionals and is never indexed out of range.
        auto kind = parts.size() == 2 ? CSVCells::TryParse<uint32_t>(parts[0]) : std::nullopt;
        auto value = parts.size() == 2 ? CSVCells::TryParse<uint32_t>(parts[1]) : std::nullopt;
        if (!kind || !value) {
            MDebug::LogWarning(std::string(table) + ": condition \"" + std::string(piece) + "\" skipped");
            continue;
        }
        dic.emplace(static_cast<Game::EItemUseRestrict>(*kind), *value);
    }
    return dic;
}

const Game::CSVBindings<FarmData>& FarmData::Bindings() {
    using R = FarmData;
    static const Game::CSVBindings<R> bindings = {
        {"id", &R::farmID},
        {"Unlockcost", Game::CSVElementAttribute<R>::Setter(&R::unlockCostString),
         std::string(DEFAULT_UNLOCK_COST)},
        {"Unlocklimit", Game::CSVElementAttribute<R>::Setter(&R::unlocklimit)},
    };
    return bindings;
}
void FarmData::unlockCostString(std::string_view cell) {
    unlockCost = CSVCells::ParseGameResData(cell);
}
void FarmData::unlocklimit(std::string_view cell) {
    // PATH goes along so that a skipped condition names its table in the log.
    unlocklimitDic = ParseRestricData(cell, PATH);
}

std::shared_ptr<const FarmData> FarmData::GetFarmData(uint32_t id) {
    return Farms().Get(id);
}
const tsl::ordered_map<uint32_t, std::shared_ptr<const FarmData>>& FarmData::GetFarmDataDic() {
    return Farms().All();
}
// Rows already handed out stay alive for as long as a caller holds their shared_ptr.
void FarmData::Clear() {
    Farms().Clear();
}

const Game::CSVBindings<SeedData>& SeedData::Bindings() {
    using R = SeedData;
    // The column names are spelled as in the table and differ from the members:
    // "CollectiveDrawings" fills iconAtlas, "model" fills seedMod.
    static const Game::CSVBindings<R> bindings = {
        {"ID", &R::seedID},
        {"WordsID", &R::wordsID},
        {"DesWordsID", &R::desWordsID},
        {"Icon", &R::icon},
        {"CollectiveDrawings", &R::iconAtlas},
        {"Quality", &R::quality},
        {"model", &R::seedMod},
        {"Icon2", &R::iconSeed},
        {"CollectiveDrawings2", &R::iconAtlasSeed},
        {"HoldLimit", &R::holdLimit},
        {"time", &R::time},
        {"gain", &R::gain},
        {"Restrict", Game::CSVElementAttribute<R>::Setter(&R::Restrict)},
    };
    return bindings;
}
std::shared_ptr<const SeedData> SeedData::GetSeedData(uint32_t id) {
    return Seeds().Get(id);
}
const tsl::ordered_map<uint32_t, std::shared_ptr<const SeedData>>& SeedData::GetSeedDataDic() {
    return Seeds().All();
}
void SeedData::Clear() {
    Seeds().Clear();
}
void SeedData::Restrict(std::string_view cell) {
    restrictDic = ParseRestricData(cell, PATH);
}

// The result carries BBCode markup around the word, so it suits labels that read BBCode and not
// plain text or comparisons.
std::string SeedData::NameWithColor() const {
    return UI::UIUtil::FormatBBCodeString(UI::GameUtil::GetColorByQuality(quality),
                                          Language::GetLanguageById(wordsID));
}

const Game::CSVBindings<WellData>& WellData::Bindings() {
    using R = WellData;
    static const Game::CSVBindings<R> bindings = {
        {"lv", &R::wellLV},
        {"TimeReduce", &R::timeReduce},
        {"HoldLimit", &R::holdLimit},
        {"exp", &R::Exp},
    };
    return bindings;
}
// The level itself is the key, so there is one row per level.
std::shared_ptr<const WellData> WellData::GetWellData(uint32_t lv) {
    return Wells().Get(lv);
}
const tsl::ordered_map<uint32_t, std::shared_ptr<const WellData>>& WellData::GetWellDataDic() {
    return Wells().All();
}
void WellData::Clear() {
    Wells().Clear();
}

}  // namespace Zel::Plant::Model
