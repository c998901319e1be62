#pragma once

#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/CSVElementAttribute.h"
#include "game/ConfigTable.h"
#include "game/EItemPageType.h"
#include "game/EItemSubType.h"
#include "game/EItemType.h"
#include "game/EItemUseRestrict.h"
#include "game/EQuality.h"
#include "game/GameResData.h"
#include "game/PropertyData.h"
#include "items/model/DropData.h"

namespace Zel::Item::Model {

// A row of "config/item": one item with its kind, page, quality, prices, combine target, use restrictions,
// drop places and what recycling or decomposing it gives.
class ItemData {
public:
    static constexpr const char* PATH = "config/item";
    static constexpr const char* KEY = "ItemID";
    // The energy item of treasure robbing.
    static constexpr uint32_t ENEGRY_ID = 121000070;
    // The diamond item that several features spend as a currency.
    static constexpr uint32_t JINZUAN_ID = 125021510;
    // The sale price of one piece when the table has no "SellCoins" column: 1000 gold.
    static constexpr const char* DEFAULT_SELL_COINS = "1:103:1000";

    using RestrictDic = tsl::ordered_map<Game::EItemUseRestrict, uint32_t>;

    static const tsl::ordered_map<uint32_t, std::shared_ptr<const ItemData>>& GetItemDataDic();
    static std::shared_ptr<const ItemData> GetItemData(uint32_t itemId);
    static void Clear();
    static const Game::CSVBindings<ItemData>& Bindings();

    // The name word in the colour of the quality, built on every read (the language may change).
    std::string NameWithColor() const;
    bool CanUse() const { return canUse != 0; }
    bool CanReclaim() const { return canReclaim != 0; }
    bool CanCombine() const { return canCombine != 0; }
    bool CanSell() const { return sellGolds != 0; }

    const Game::GameResData* GetComposeCostByIdx(int32_t idx) const;
    int32_t GetComposeCostCount() const { return static_cast<int32_t>(_getComposeCostArr.size()); }
    // The combine costs (empty when the item does not combine) and the combine targets (none for a cell "0").
    const std::vector<Game::GameResData>& getComposeCostArr() const { return _getComposeCostArr; }
    const std::optional<std::vector<Game::GameResData>>& pointComItemIDArr() const {
        return _pointComItemIDArr;
    }
    const DropData* GetDropDataByIdx(int32_t idx) const;
    int32_t GetDropDataCount() const { return static_cast<int32_t>(_getDropData.size()); }
    std::vector<DropData> GetDropData() const { return _getDropData; }
    // "ItemData[id:..,atlas:..,icon:..,type:<EItemType name>,quality:<EQuality name>]", for logs.
    std::string ToString() const;

    std::vector<Game::GameResData> _getComposeCostArr;
    std::vector<DropData> _getDropData;
    uint32_t itemId = 0;
    uint32_t nameUiWordsId = 0;
    uint32_t desUiWordsId = 0;
    uint32_t jokeUiWordsId = 0;
    std::string itemIcon;
    std::string iconAtlas;
    Game::EItemType itemType = Game::EItemType::Null;
    Game::EQuality quality = Game::EQuality::Null;
    uint32_t sellGolds = 0;
    // The combine target (its first entry); absent for a cell "0".
    std::optional<std::vector<Game::GameResData>> _pointComItemIDArr;
    uint32_t pointComItemVal = 0;
    uint32_t holeLimit = 0;
    Game::EItemSubType subType = Game::EItemSubType::Null;
    std::optional<std::vector<Game::GameResData>> _reclaimSoul;
    uint32_t canUse = 0;
    uint32_t canReclaim = 0;
    uint32_t canCombine = 0;
    Game::EItemPageType pageSign = Game::EItemPageType::Null;
    // Kind -> required value, in the order of the cell; the checks walk it in that order.
    RestrictDic restrictDic;
    std::string iconlDrawings;
    std::string iconlayer;
    // The choices of a choose-one item; absent for an empty cell.
    std::optional<std::vector<Game::GameResData>> multiResData;
    uint32_t isNotice = 0;
    uint32_t StarLv = 0;
    std::vector<Game::GameResData> sellPrices;
    Game::PropertyData baseValue, addValue, basePercent, addPercent;
    std::vector<Game::GameResData> decomposeList;

    // The first combine target, or null.
    const Game::GameResData* FirstCombineTarget() const {
        return _pointComItemIDArr && !_pointComItemIDArr->empty() ? &_pointComItemIDArr->front() : nullptr;
    }

    void composeCost(std::string_view cell);
    void dropMap(std::string_view cell);
    void pointComItemID(std::string_view cell);
    void reclaimSoul(std::string_view cell);
    void Restrict(std::string_view cell);
    void multiSelect(std::string_view cell);
    void sellPriceString(std::string_view cell);
    void PropertyString(std::string_view cell);
    void Decompose(std::string_view cell);

private:
    // The rows by item id: filled on first use, kept until Clear.
    static thread_local Game::ConfigTable<ItemData, uint32_t> _itemDataDic;
};

const char* EItemTypeName(Game::EItemType type);
const char* EQualityName(Game::EQuality quality);

}  // namespace Zel::Item::Model
