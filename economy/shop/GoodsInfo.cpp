/*
 * Turns a good from the server message into the shop's model and works out its limits, prices and
 * discount for the player. The constructor converts the resources, derives the limit kind and
 * remaining count from maxnum and buyednum, and evaluates the restriction once. UpdateRestrict can
 * be called again when the player's state may have changed, and ReduceRemainNum lowers the
 * remaining count. Activity discounts are not stored: priceTypes and discount ask ShopProxy at
 * each call, so their results can change while the good stays the same.
 */
#include "economy/shop/GoodsInfo.h"

#include <algorithm>

#include "economy/shop/ShopProxy.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "hero/equip/EquipNewData.h"
#include "hero/model/HeroData.h"
#include "items/model/ItemData.h"
#include "protocol/proto/enums.pb.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/GameUtil.h"

namespace Zel::Shop::Model {

using GameBase::MDebug;
using GameBase::Language::Language;
namespace P = Zel::Protocol;

// Each thread has its own reader; one set on another thread is not seen here, and without a reader
// every standing counts as 0.
thread_local std::function<uint32_t(uint32_t kind)> GoodsInfo::standingReader;

namespace {
Game::GameResDataForSorting FromSource(const P::ClientSource& s) {
    return {static_cast<Game::EGameResType>(s.sourcetype()), s.sourceid(), s.sourcenum()};
}
uint32_t Player(Game::EBaseResType type) {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->GetBaseRes(type) : 0;
}
uint32_t DescriptionWord(const Game::GameResData& res) {
    switch (res.eGameResType) {
        case Game::EGameResType::ITEM:
            if (auto row = Item::Model::ItemData::GetItemData(res.subId))
                return row->desUiWordsId;
            return 0;
        case Game::EGameResType::HERO:
            if (auto row = Hero::Model::HeroData::GetHeroData(res.subId))
                return row->heroDescWordsId;
            return 0;
        case Game::EGameResType::EQUIP:
            if (auto row = Hero::Model::EquipNewData::GetEquipNewData(res.subId))
                return row->equipDes;
            return 0;
        default:
            return 0;
    }
}
uint32_t Standing(uint32_t kind) {
    return GoodsInfo::standingReader ? GoodsInfo::standingReader(kind) : 0;
}
}  // namespace

GoodsInfo::GoodsInfo(uint32_t type, uint32_t position, const P::ClientGoodsInfo& goods)
    : sale(goods.bsale()),
      shopType(type),
      goodIndex(position),
      goodsID(goods.goodsid()),
      _discount(goods.discount()),
      globalNum(goods.globalnum()) {
    for (const P::ClientSource& s : goods.sell()) resDatas.push_back(FromSource(s));
    for (const P::ClientSource& s : goods.cost()) _priceTypes.push_back(FromSource(s));
    if (!resDatas.empty())
        descID = DescriptionWord(resDatas.front());
    const int64_t maxNum = goods.maxnum();
    const int64_t bought = goods.buyednum();
    // 0 and 254 both allow one purchase and 255 is unlimited; any other value is the limit itself.
    // With maxnum 5 and 2 bought, 3 remain; with 7 bought the signed difference is -2 and is
    // raised to 0.
    switch (maxNum) {
        case 0:
            goodsSellType = enmGoodsSellType::ONCE_PER_REFRESH;
            remainCanBuyNum = std::max<int64_t>(0, 1 - bought);
            break;
        case 254:
            goodsSellType = enmGoodsSellType::ONCE_FOREVER;
            remainCanBuyNum = std::max<int64_t>(0, 1 - bought);
            break;
        case 255:
            goodsSellType = enmGoodsSellType::NO_LIMIT;
            remainCanBuyNum = Unlimited;
            break;
        default:
            goodsSellType = enmGoodsSellType::LIMIT_PER_DAY;
            remainCanBuyNum = std::max<int64_t>(0, maxNum - bought);
            break;
    }
    // Only the first restriction of the message is kept; any further ones are ignored.
    if (goods.restrict_size() > 0) {
        restrict = goods.restrict(0);
        UpdateRestrict();
    }
}

// Does nothing for a good without a restriction. The text is written only when the restriction
// applies, so read isRestricted before restrictWordString. An unknown kind is logged and leaves
// the earlier result as it was.
void GoodsInfo::UpdateRestrict() {
    if (!restrict)
        return;
    const uint32_t kind = static_cast<uint32_t>(restrict->type());
    const uint32_t value = restrict->value();
    bool restricted = false;
    uint32_t word = 0;
    std::string argument = std::to_string(value);
    switch (kind) {
        case P::eItemUseRestrict_Level:
            restricted = Player(Game::EBaseResType::Level) < value;
            word = 10151020;
            break;
        case P::eItemUseRestrict_Effect:
            // Depends on the value alone: any value above 0 restricts the good, whatever the
            // player's state.
            restricted = value > 0;
            word = 10151021;
            break;
        case P::eItemUseRestrict_Vip:
            restricted = Player(Game::EBaseResType::VipLevel) < value;
            word = 10151022;
            break;
        case P::eItemUseRestrict_Gender:
            // Needs an exact match, unlike the level checks, which set a minimum. The text takes a
            // gender word in place of the number.
            restricted = Player(Game::EBaseResType::PlayerGender) != value;
            word = 10151023;
            argument = Language::GetLanguageById(value == 1 ? 10140060 : 10140061);
            break;
        case P::eItemUseRestrict_GuildLevel:
            restricted = Standing(kind) < value;
            word = 10151024;
            break;
        case P::eItemUseRestrict_ArenaRank: {
            const uint32_t r = Standing(kind);
            // A smaller rank is better and 0 means no rank. With value 10, rank 3 may buy, while 0
            // and 11 are restricted.
            restricted = !(r >= 1 && r <= value);
            word = 10151026;
            break;
        }
        case P::eItemUseRestrict_CrusadeMax:
            restricted = Standing(kind) < value;
            word = 10151027;
            break;
        case P::eItemUseRestrict_SecretHole:
            restricted = Standing(kind) < value;
            word = 10151028;
            break;
        default:
            MDebug::LogError("type not exist,type=" + std::to_string(kind));
            return;
    }
    isRestricted = restricted;
    if (restricted)
        restrictWordString = Language::GetLanguageById(word, argument);
}

void GoodsInfo::ReduceRemainNum(int64_t n) {
    switch (goodsSellType) {
        case enmGoodsSellType::NO_LIMIT:
            remainCanBuyNum = Unlimited;
            break;
        case enmGoodsSellType::ONCE_PER_REFRESH:
        case enmGoodsSellType::ONCE_FOREVER:
            remainCanBuyNum = 0;
            break;
        default:
            // Stops at 0 when n reaches or exceeds the rest: 3 left less 2 gives 1, 3 less 5 gives
            // 0.
            remainCanBuyNum = n < remainCanBuyNum ? remainCanBuyNum - n : 0;
            break;
    }
}

std::vector<Game::GameResDataForSorting> GoodsInfo::priceTypes() const {
    const ShopProxy* shops = ShopProxy::Instance();
    const uint32_t a = shops ? shops->GetActivityDiscountData(static_cast<EShopType>(shopType)) : 0;
    if (a == 0)
        return _priceTypes;
    std::vector<Game::GameResDataForSorting> prices = _priceTypes;
    // The rate is in ten-thousandths and the result is cut to a whole number: at 8000 a price of
    // 99 becomes 79. It works on a copy, so repeated calls do not discount twice.
    for (auto& p : prices)
        p.count = static_cast<uint32_t>(static_cast<float>(a) * static_cast<float>(p.count) / 10000.0f);
    return prices;
}

float GoodsInfo::discount() const {
    const ShopProxy* shops = ShopProxy::Instance();
    const uint32_t a = shops ? shops->GetActivityDiscountData(static_cast<EShopType>(shopType)) : 0;
    if (a == 0)
        return _discount;
    // The good's own discount is scaled by the activity's: 5 at 8000 gives 4. Without one of its
    // own, the activity rate is brought to the same scale, so 8000 gives 8.
    if (_discount != 0)
        return _discount * (static_cast<float>(a) / 10000.0f);
    return static_cast<float>(a) / 1000.0f;
}

std::string GoodsInfo::NameWithColor() const {
    if (resDatas.empty())
        return std::string();
    const Game::GameResData& res = resDatas.front();
    return UI::GameResUtil::GetGameResColorName(
        res, UI::GameUtil::GetColorByQuality(UI::GameResUtil::GetGameResQuality(res)));
}

}  // namespace Zel::Shop::Model
