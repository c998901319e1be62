#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Hook.h"
#include "game/GameResData.h"
#include "game/RecycleResData.h"
#include "items/model/DropData.h"
#include "items/model/ItemData.h"

namespace Zel::Item {

namespace Model {
class ItemInfo;
}

// The item rules several views and models share: the use-restriction check and its text, the three orderings
// of item lists, the drop-place parser and the conversions of stacks into reward and recycle values.
class ItemUtil {
public:
    static constexpr uint32_t WordLevel = 10140046;
    static constexpr uint32_t WordFightingCapacity = 10140047;
    static constexpr uint32_t WordVip = 10140048;
    static constexpr uint32_t WordGender = 10140049;
    static constexpr uint32_t WordRestrictEnd = 10140050;
    static constexpr uint32_t WordMale = 10140060;
    static constexpr uint32_t WordFemale = 10140061;

    // The item a running guide step forces the player to pick (0: none); the guide installs the reader.
    ZEL_HOOK static thread_local std::function<uint32_t()> speicificItemIdReader;
    static uint32_t SpeicificItemID() { return speicificItemIdReader ? speicificItemIdReader() : 0; }

    // Walks the restrictions in order, appending each tested kind's text, and stops at the first that fails.
    static void CheckItemRestric(const Model::ItemData::RestrictDic* restrictDic, bool& isUse,
                                 std::string& restricContent);
    // Only Consumable items carry restrictions; any other item may be used.
    static void CheckItemRestric(const Model::ItemData& itemData, bool& isUse, std::string& restricContent);
    // Every restriction of a Consumable, each followed by ",", then word 10140050; nothing is tested.
    static std::string GetItemRestric(const Model::ItemData& itemData);

    // The item model's order: the forced item, absent entries first, then item id.
    static int32_t CompareItemInfo(const Model::ItemInfo* a, const Model::ItemInfo* b);
    // The fragment tabs' order: the forced item, absent entries, combinable first, higher quality, larger
    // count, smaller id. With `showNotOwned` (the bag's switch that lists fragments of heroes not owned),
    // stacks of count 0 go before every held one and among themselves by the same keys.
    static int32_t CompareItemInfoInNewBag(const Model::ItemInfo* a, const Model::ItemInfo* b,
                                           bool showNotOwned = false);
    // The same tabs while selling: the forced item, absent entries, lower quality, smaller count, smaller id.
    static int32_t CompareItemInfoInNewBagOnSell(const Model::ItemInfo* a, const Model::ItemInfo* b);

    // Drop places: entries "type:subID" joined by ";"; an entry without two numbers is skipped (logged).
    static std::vector<Model::DropData> ParseGameResData(std::string_view value);

    static std::vector<Game::GameResData> GetGameResDataList(
        const std::vector<const Model::ItemInfo*>& itemList);
    static Game::RecycleResData GetRecycleResData(const Model::ItemInfo& item);
    // Whether a bag's chosen stack may go to the sale: a known item held at least its combine count; short,
    // the `shortWordId` fly word shows.
    static bool CanSaleStack(const Model::ItemInfo* item, uint32_t shortWordId);
    static std::vector<Game::RecycleResData> GetRecycleResDataList(
        const std::vector<const Model::ItemInfo*>& itemList);
};

}  // namespace Zel::Item
