/*
 * Loads the title table and answers lookups by id, names in colour and badge colours. Each thread
 * has its own table, filled through Bindings, and the static accessors all go through Table().
 * Rows are handed out as shared pointers to const, so callers can keep one but not change it.
 */
#include "guide/title/PlayerTitleData.h"

#include <algorithm>

#include "framework/lang/Language.h"
#include "game/ConfigTable.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::PlayerTitle::Model {

using GameBase::Language::Language;

// Both colour arrays are indexed by LevelIndex, so they need the same order and length. Adding a
// sixth level also means raising the upper bound of its clamp.
const std::array<Engine::Color, 5> PlayerTitleData::COLOR_LOWER = {
    Engine::Color(0.8824f, 0.9373f, 0.0f), Engine::Color(0.1412f, 0.8706f, 1.0f),
    Engine::Color(0.8196f, 0.4313f, 1.0f), Engine::Color(1.0f, 0.9294f, 0.3255f),
    Engine::Color(1.0f, 0.4313f, 0.3255f)};
const std::array<Engine::Color, 5> PlayerTitleData::COLOR_SURROUND = {
    Engine::Color(0.2353f, 0.3059f, 0.0157f), Engine::Color(0.0667f, 0.2275f, 0.4471f),
    Engine::Color(0.3608f, 0.051f, 0.6235f), Engine::Color(0.7607f, 0.2863f, 0.0f),
    Engine::Color(0.4902f, 0.0078f, 0.0078f)};

namespace {
// The rows by title id, read on first use.
Game::ConfigTable<PlayerTitleData, uint32_t>& Table() {
    // Being thread-local, the table that Clear empties is the calling thread's only.
    static thread_local Game::ConfigTable<PlayerTitleData, uint32_t> _dataDic(PlayerTitleData::PATH,
                                                                              PlayerTitleData::KEY);
    return _dataDic;
}
// Clamps while the value is still signed, so a negative level cannot turn into a huge index: -2
// gives 0, 3 gives 2 and 9 gives 4.
size_t LevelIndex(const PlayerTitleData& row) {
    return static_cast<size_t>(std::clamp(row.titleQuality, 1, 5) - 1);
}
}  // namespace

const Game::CSVBindings<PlayerTitleData>& PlayerTitleData::Bindings() {
    using R = PlayerTitleData;
    using Attr = Game::CSVElementAttribute<R>;
    static const Game::CSVBindings<R> bindings = {
        {"TitleID", &R::id},
        {"TitleName", &R::titleNameId, "0"},
        {"TitleText", &R::titleTextId, "0"},
        {"TitleLv", &R::titleQuality, "1"},
        {"Type", &R::resourceFromType, "0"},
        {"Val", &R::resourceFromValue, "0"},
        {"CollectiveDrawings", &R::atlasName, ""},
        {"IconRes", &R::iconName, ""},
        Attr(
            "TitlePr", [](R& row, std::string_view cell) { row.titlePropString(cell); }, ""),
    };
    // TitlePr needs a function in place of a member pointer because its one cell fills four
    // property sets.
    return bindings;
}

void PlayerTitleData::titlePropString(std::string_view cell) {
    // All four targets have the same type, so swapping two of them would compile and put bonuses
    // in the wrong set.
    Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(cell, pdBaseValue, pdAddValue, pdBasePercent,
                                                             pdAddPercent);
}

std::shared_ptr<const PlayerTitleData> PlayerTitleData::GetTitleData(uint32_t id) {
    return Table().Get(id);
}

const PlayerTitleData::Map& PlayerTitleData::AllData() {
    return Table().All();
}

int32_t PlayerTitleData::GetTotalCount() {
    return static_cast<int32_t>(AllData().size());
}

void PlayerTitleData::Clear() {
    Table().Clear();
}

std::string PlayerTitleData::NameWithColor() const {
    // The quality is passed on without LevelIndex's clamp, so GetColorByQuality decides the colour
    // for values outside 1 to 5.
    return UI::UIUtil::FormatBBCodeString(
        UI::GameUtil::GetColorByQuality(static_cast<uint32_t>(titleQuality)),
        Language::GetLanguageById(titleNameId));
}

Engine::Color PlayerTitleData::GetLabelColor(const PlayerTitleData& row) {
    return COLOR_LOWER[LevelIndex(row)];
}

Engine::Color PlayerTitleData::GetSurroundingColor(const PlayerTitleData& row) {
    return COLOR_SURROUND[LevelIndex(row)];
}

}  // namespace Zel::PlayerTitle::Model
