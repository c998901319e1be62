#pragma once

#include <cstdint>
#include <string>

#include "economy/activity/IClientActivityInfo.h"
#include "economy/shop/EShopType.h"
#include "game/FunctionType.h"

namespace Zel::Activity::Model {

// The record of a discount activity: it pushes its discounts into the shop and recruitment models when it is
// built and keeps the texts and the shop the page leads to. values[i] is a shop number (101 and 102 the two
// draw discounts), everyValues[i] that shop's discount, value one discount for all of them.
class ActivityShopDiscountInfo final : public IClientActivityInfo {
public:
    static constexpr uint32_t WordDateRange = 137000600;
    static constexpr uint32_t WordDiscount = 137000601;
    static constexpr uint32_t WordHeroLottery = 1400000005;
    static constexpr uint32_t WordAstrology = 1400000006;
    static constexpr uint32_t WordShopNameBase = 2000004000;

    void InitInfo(const Protocol::ClientActivity& ca) override;
    void UpdateInfo(const std::vector<std::any>&) override {}
    void UpdateSpecificItem(const std::vector<std::any>&) override {}

    // Registers one shop's discount; returns the shop's name word.
    std::string SetDiscountInfo(uint32_t shop, uint32_t discount, uint32_t endTime);

    const std::string& DateRangeWord() const { return dateRangeWord; }
    const std::string& DiscountWord() const { return discountWord; }
    Game::FunctionType GoShopFuncType() const { return goShopFunctionType; }

    // "8.5" for 8500, "8" for 8000: tenths of the full price, one decimal at most.
    static std::string DiscountText(uint32_t discount);
    static Game::FunctionType ReplaceFunctionTypeByShopType(Shop::Model::EShopType shop);

private:
    std::string dateRangeWord;
    std::string discountWord;
    Game::FunctionType goShopFunctionType = Game::FunctionType::Null;
};

}  // namespace Zel::Activity::Model
