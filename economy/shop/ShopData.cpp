/*
 * Maps the columns of the shop table onto ShopData fields and serves the parsed rows by id.
 * Lookups and Clear all go through Table(), which builds its table object on first use.
 */
#include "economy/shop/ShopData.h"

#include "game/CSVCells.h"
#include "game/ConfigTable.h"

namespace Zel::Shop::Model {

namespace {
// Each thread gets its own table, so Clear() on one thread leaves the rows held by another
// untouched.
Game::ConfigTable<ShopData, uint32_t>& Table() {
    static thread_local Game::ConfigTable<ShopData, uint32_t> table(ShopData::PATH, ShopData::KEY);
    return table;
}
}  // namespace

const Game::CSVBindings<ShopData>& ShopData::Bindings() {
    using R = ShopData;
    static const Game::CSVBindings<R> bindings = {
        {"ShopID", &R::shopID},
        {"ShopName", &R::shopNameUIWordsID},
        {"ShopChat", &R::shopChatUIWordsID, "0"},
        {"ShopType", &R::shopType},
        {"MoneyType", &R::moneyType, "0"},
        {"RefershType", &R::refershType, "0"},
        {"CloseTime", &R::closeTime, "0"},
        {"DayNum", &R::dayNum, "0"},
        {"RefreshCost",
         [](R& row, std::string_view cell) {
             // A blank cell leaves refreshCost without a value, so a reader must test the optional
             // before using it.
             if (!Game::CSVCells::Trim(cell).empty())
                 row.refreshCost = Game::CSVCells::ParseGameResData(cell);
         },
         ""},
        {"RefreshTime", &R::refreshTimeArr, ""},
        {"CoinType", &R::ShopCoinTypes, ""},
        {"RecoveryType", &R::AutoRefreshCD, "0"},
    };
    return bindings;
}

const tsl::ordered_map<uint32_t, std::shared_ptr<const ShopData>>& ShopData::GetShopDataDic() {
    return Table().All();
}

std::shared_ptr<const ShopData> ShopData::GetShopData(uint32_t id) {
    return Table().Get(id);
}

void ShopData::Clear() {
    Table().Clear();
}

uint32_t ShopData::GetRefreshTimeArrByIndex(size_t i) const {
    // With hours {9, 21}, index 1 gives 21 and index 2 gives 0.
    return i < refreshTimeArr.size() ? refreshTimeArr[i] : 0;
}

}  // namespace Zel::Shop::Model
