/*
 * Turns a discount activity's parallel lists into registered discounts and two display texts.
 * InitInfo walks the lists and hands each marked shop to SetDiscountInfo, which passes the
 * discount to the lottery or shop proxy, sets the function the page leads to and returns the
 * shop's name. Each shop overwrites the name and the target of the one before, so both describe
 * the last shop registered.
 */
#include "economy/activity/ActivityShopDiscountInfo.h"

#include "economy/activity/ClientData.h"
#include "economy/lottery/LotteryProxy.h"
#include "economy/shop/ShopProxy.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "protocol/proto/activity.pb.h"
#include "ui/util/TimeUtil.h"

namespace Zel::Activity::Model {

namespace {
using Game::FunctionType;
using GameBase::Language::Language;
using Shop::Model::EShopType;
constexpr uint32_t AstrologyDiscount = 102;
constexpr uint32_t HeroLotteryDiscount = 101;
}  // namespace

void ActivityShopDiscountInfo::InitInfo(const Protocol::ClientActivity& ca) {
    uint32_t discount = 0;
    std::string shopName;
    // A non-zero value is the discount for the whole activity, and everyvalues then only marks
    // which shops take part. With value 8000, values {3, 5} and everyvalues {0, 1}, just shop 5 is
    // registered, at 8000.
    if (ca.value() != 0) {
        discount = ca.value();
        for (int i = 0; i < ca.everyvalues_size() && i < ca.values_size(); ++i)
            if (ca.everyvalues(i) != 0)
                shopName = SetDiscountInfo(At(ca.values(), i), discount, ca.endtime());
    } else {
        for (int i = 0; i < ca.everyvalues_size(); ++i) {
            if (ca.values_size() < ca.everyvalues_size())
                GameBase::MDebug::Log("ca.values Err");
            // A discount without its shop number discounts nothing.
            if (i >= ca.values_size())
                continue;
            // A zero entry is skipped and leaves discount and shopName as the last non-zero entry
            // set them.
            if (ca.everyvalues(i) != 0) {
                discount = ca.everyvalues(i);
                shopName = SetDiscountInfo(At(ca.values(), i), discount, ca.endtime());
            }
        }
    }
    dateRangeWord =
        Language::GetLanguageById(WordDateRange, UI::TimeUtil::FormatDateToYYYYMMDD(ca.begintime()),
                                  UI::TimeUtil::FormatDateToYYYYMMDD(ca.endtime()));
    discountWord = Language::GetLanguageById(WordDiscount, shopName, DiscountText(discount));
}

std::string ActivityShopDiscountInfo::SetDiscountInfo(uint32_t shop, uint32_t discount, uint32_t endTime) {
    // These two numbers must be caught before the casts below: they stand for draws and would
    // otherwise be registered as shop types.
    if (shop == AstrologyDiscount || shop == HeroLotteryDiscount) {
        // Without the proxy the registration is skipped, yet the target and the name are still
        // set.
        if (Lottery::Model::LotteryProxy* lottery = Lottery::Model::LotteryProxy::Instance())
            lottery->AddActivityDiscountData(shop, discount, endTime);
        goShopFunctionType =
            shop == AstrologyDiscount ? FunctionType::Astrology : FunctionType::LotteryDiamond;
        return Language::GetLanguageById(shop == AstrologyDiscount ? WordAstrology : WordHeroLottery);
    }
    // The shop number is the shop type; the shop list is not needed to know it.
    if (Shop::Model::ShopProxy* shops = Shop::Model::ShopProxy::Instance())
        shops->AddActivityDiscountData(static_cast<EShopType>(shop), discount, endTime);
    goShopFunctionType = ReplaceFunctionTypeByShopType(static_cast<EShopType>(shop));
    // Shop 3 reads word 2000004003, so a shop type needs a word at the base plus its number.
    return Language::GetLanguageById(WordShopNameBase + shop);
}

// The integer division cuts and does not round: 8570 gives 8 for the whole part and 8570 / 100 %
// 10 = 5 for the decimal, so the text is "8.5".
std::string ActivityShopDiscountInfo::DiscountText(uint32_t discount) {
    const uint32_t whole = discount / 1000;
    if (discount % 1000 == 0)
        return std::to_string(whole);
    return std::to_string(whole) + "." + std::to_string(discount / 100 % 10);
}

// The numbers cast to FunctionType are used directly as function ids. A shop type without a case
// falls back to GeneralShop, the same target as BlackShop, so a new type needs its own case here
// to lead to its own page.
FunctionType ActivityShopDiscountInfo::ReplaceFunctionTypeByShopType(EShopType shop) {
    switch (shop) {
        case EShopType::RebelArmyShop:
            return FunctionType::RebelArmyShop;
        case EShopType::BlackShop:
            return FunctionType::GeneralShop;
        case EShopType::ArenaShop:
            return FunctionType::ArenaShop;
        case EShopType::GuildShop:
            return FunctionType::GuildShop;
        case EShopType::CrusadeShop:
            return FunctionType::CrusadeShop;
        case EShopType::ServerTeamWarShop:
            return FunctionType::ServerTeamWarShop;
        case EShopType::SpanServerShop:
            return FunctionType::SpanServerShop;
        case EShopType::SearchDragonShop:
            return FunctionType::SearchDragonShop;
        case EShopType::UnchartedShop:
            return FunctionType::UnchartedShop;
        case EShopType::UnchartedShop2:
            return static_cast<FunctionType>(136);
        case EShopType::UnchartedShop3:
            return static_cast<FunctionType>(137);
        case EShopType::UnchartedShop4:
            return static_cast<FunctionType>(138);
        case EShopType::HeroAwakeShop:
            return static_cast<FunctionType>(141);
        case EShopType::GhostShop:
            return static_cast<FunctionType>(144);
        case EShopType::AdventureShop:
            return static_cast<FunctionType>(154);
        case EShopType::AdventureShop2:
            return static_cast<FunctionType>(155);
        case EShopType::AdventureShop3:
            return static_cast<FunctionType>(156);
        case EShopType::UnchartedShop5:
            return static_cast<FunctionType>(179);
        default:
            return FunctionType::GeneralShop;
    }
}

}  // namespace Zel::Activity::Model
