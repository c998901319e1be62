/*
 * Parses the rows of the item config table and answers lookups by item id. Bindings pairs each
 * column name either with a plain field or with a parser method that splits a compound cell into
 * lists, a map or property sets. The index getters later read two of those lists with a range
 * check. Lookups and Clear go through one table per thread. The two name functions at the end give
 * ToString its readable enum names.
 */
#include "items/model/ItemData.h"

#include <stdexcept>

#include "framework/lang/Language.h"
#include "game/CSVCells.h"
#include "game/ConfigTable.h"
#include "items/model/ItemUtil.h"
#include "ui/util/GameUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Item::Model {

using Game::CSVCells;
using GameBase::Language::Language;

// Being thread-local, each thread fills and clears its own rows; Clear on one thread leaves the
// tables of the others as they are.
thread_local Game::ConfigTable<ItemData, uint32_t> ItemData::_itemDataDic(ItemData::PATH, ItemData::KEY);

namespace {
// "PointComItemID" and "ReclaimSoul": a cell of exactly "0" is not parsed and leaves no list.
std::optional<std::vector<Game::GameResData>> ListUnlessZero(std::string_view cell) {
    // Both callers trim first, so " 0 " counts as "0" too. An empty cell is not caught here and
    // goes on to the parser.
    if (cell == "0")
        return std::nullopt;
    return CSVCells::ParseGameResData(cell);
}

// The pointer refers into the list itself, so it is good only while the row lives and the list is
// unchanged. With three entries, indexes 0 to 2 give an entry, while -1 and 3 give null.
template <class T>
const T* At(const std::vector<T>& list, int32_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= list.size())
        return nullptr;
    return &list[static_cast<size_t>(idx)];
}
}  // namespace

const Game::CSVBindings<ItemData>& ItemData::Bindings() {
    using R = ItemData;
    // Built once, on the first call, and shared by all threads. The strings are the table's own
    // column names and several differ from the field they fill, such as "HoldLimit" for holeLimit
    // and "CollectiveDrawings" for iconAtlas, so a field can be renamed freely but a string
    // cannot. The third value on "SellCoins" is the default price text.
    static const Game::CSVBindings<R> bindings = {
        {"ComposeCost", [](R& r, std::string_view c) { r.composeCost(c); }},
        {"DropMap", [](R& r, std::string_view c) { r.dropMap(c); }},
        {"ItemID", &R::itemId},
        {"NameUIWordsID", &R::nameUiWordsId},
        {"DesUIWordsID", &R::desUiWordsId},
        {"JokeUIWordsID", &R::jokeUiWordsId},
        {"ItemIcon", &R::itemIcon},
        {"CollectiveDrawings", &R::iconAtlas},
        {"ItemType", &R::itemType},
        {"ItemQuality", &R::quality},
        {"SellGolds", &R::sellGolds},
        {"PointComItemID", [](R& r, std::string_view c) { r.pointComItemID(c); }},
        {"PointComItemVal", &R::pointComItemVal},
        {"HoldLimit", &R::holeLimit},
        {"SubType", &R::subType},
        {"ReclaimSoul", [](R& r, std::string_view c) { r.reclaimSoul(c); }},
        {"CanUse", &R::canUse},
        {"CanReclaim", &R::canReclaim},
        {"CanCom", &R::canCombine},
        {"PageSign", &R::pageSign},
        {"Restrict", [](R& r, std::string_view c) { r.Restrict(c); }},
        {"IconlDrawings", &R::iconlDrawings},
        {"Iconlayer", &R::iconlayer},
        {"4select1", [](R& r, std::string_view c) { r.multiSelect(c); }},
        {"IsNotice", &R::isNotice},
        {"Star", &R::StarLv},
        {"SellCoins", [](R& r, std::string_view c) { r.sellPriceString(c); },
         std::string(DEFAULT_SELL_COINS)},
        {"Property", [](R& r, std::string_view c) { r.PropertyString(c); }},
        {"Decompose", [](R& r, std::string_view c) { r.Decompose(c); }},
    };
    return bindings;
}

void ItemData::composeCost(std::string_view cell) {
    _getComposeCostArr = CSVCells::ParseGameResData(cell);
}
// Goes through ItemUtil's parser, unlike the other lists, because the entries are DropData and not
// GameResData.
void ItemData::dropMap(std::string_view cell) {
    _getDropData = ItemUtil::ParseGameResData(cell);
}
void ItemData::pointComItemID(std::string_view cell) {
    _pointComItemIDArr = ListUnlessZero(CSVCells::Trim(cell));
}
void ItemData::reclaimSoul(std::string_view cell) {
    _reclaimSoul = ListUnlessZero(CSVCells::Trim(cell));
}
void ItemData::multiSelect(std::string_view cell) {
    // A blank cell resets the optional, so readers can tell "no choices" from a parsed list.
    if (CSVCells::Trim(cell).empty()) {
        multiResData.reset();
        return;
    }
    multiResData = CSVCells::ParseGameResData(cell);
}
void ItemData::sellPriceString(std::string_view cell) {
    sellPrices = CSVCells::ParseGameResData(cell);
}
void ItemData::PropertyString(std::string_view cell) {
    // One cell fills four sets of the same type, so swapped arguments would still compile; keep
    // the order base value, added value, base percent, added percent.
    Game::PropertyData::PaseBasePvAddPvBasePpAddPpFromString(cell, baseValue, addValue, basePercent,
                                                             addPercent);
}
void ItemData::Decompose(std::string_view cell) {
    decomposeList = CSVCells::ParseGameResData(cell);
}

// Entries are split at ";" and each into kind and value at ":". For example "1:30;2:5" stores kind
// 1 with 30, then kind 2 with 5.
void ItemData::Restrict(std::string_view cell) {
    // Without this, parsing a second cell into the same row would report the old kinds as
    // duplicates.
    restrictDic.clear();
    for (std::string_view entry : CSVCells::Split(cell, ";")) {
        std::vector<std::string_view> parts = CSVCells::Split(entry, ":");
        if (parts.size() < 2)
            throw std::invalid_argument("a restriction wants kind:value");
        const auto kind = static_cast<Game::EItemUseRestrict>(CSVCells::Parse<uint32_t>(parts[0]));
        const auto value = CSVCells::Parse<uint32_t>(parts[1]);
        // emplace keeps the first value and returns false for a repeated kind, so the throw stops
        // a second value from being dropped silently.
        if (!restrictDic.emplace(kind, value).second)
            throw std::invalid_argument("restriction kind " + std::string(parts[0]) + " given twice");
    }
}

// Returns the calling thread's map by reference, without copying it.
const tsl::ordered_map<uint32_t, std::shared_ptr<const ItemData>>& ItemData::GetItemDataDic() {
    return _itemDataDic.All();
}
// The shared pointer keeps the row alive for its holder even after Clear has emptied the table.
std::shared_ptr<const ItemData> ItemData::GetItemData(uint32_t itemId) {
    return _itemDataDic.Get(itemId);
}
void ItemData::Clear() {
    _itemDataDic.Clear();
}

std::string ItemData::NameWithColor() const {
    return UI::UIUtil::FormatBBCodeString(UI::GameUtil::GetColorByQuality(quality),
                                          Language::GetLanguageById(nameUiWordsId));
}

const Game::GameResData* ItemData::GetComposeCostByIdx(int32_t idx) const {
    return At(_getComposeCostArr, idx);
}
const DropData* ItemData::GetDropDataByIdx(int32_t idx) const {
    return At(_getDropData, idx);
}

std::string ItemData::ToString() const {
    return "ItemData[id:" + std::to_string(itemId) + ",atlas:" + iconAtlas + ",icon:" + itemIcon +
           ",type:" + EItemTypeName(itemType) + ",quality:" + EQualityName(quality) + "]";
}

const char* EItemTypeName(Game::EItemType type) {
    using E = Game::EItemType;
    // There is no default case, so a compiler that checks enum switches can warn when a new kind
    // has no name here.
    switch (type) {
        case E::Null:
            return "Null";
        case E::HeroSoul:
            return "HeroSoul";
        case E::Intensify:
            return "Intensify";
        case E::Stuff:
            return "Stuff";
        case E::Equip:
            return "Equip";
        case E::Consumable:
            return "Consumable";
        case E::Chip:
            return "Chip";
        case E::Stuff_equip:
            return "Stuff_equip";
        case E::Scroll:
            return "Scroll";
        case E::RecruitToken:
            return "RecruitToken";
        case E::Fashion:
            return "Fashion";
        case E::Treasure:
            return "Treasure";
        case E::Ghost:
            return "Ghost";
    }
    // Reached only by a value outside the cases above, which a number cast to the enum can
    // produce.
    return "?";
}

const char* EQualityName(Game::EQuality quality) {
    using E = Game::EQuality;
    switch (quality) {
        case E::Null:
            return "Null";
        case E::White:
            return "White";
        case E::Green:
            return "Green";
        case E::Blue:
            return "Blue";
        case E::Purple:
            return "Purple";
        case E::Orange:
            return "Orange";
        case E::Golden:
            return "Golden";
        case E::Red:
            return "Red";
        case E::Pink:
            return "Pink";
        case E::DarkGold:
            return "DarkGold";
    }
    return "?";
}

}  // namespace Zel::Item::Model
