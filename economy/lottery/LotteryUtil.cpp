/*
 * Decides whether a lottery draw is worth a red dot and which resource a draw is paid with. The
 * recruit checks combine the cooldown timers held by LotteryProxy with token counts from the item
 * model, and a missing proxy counts as nothing to show. The cost side starts from
 * CheckCostBaseRes, whose answer GetCostBaseRes turns into either the token cost or the ordinary
 * cost. Nothing is stored here, so callers get the state at the moment of the call.
 */
#include "economy/lottery/LotteryUtil.h"

#include "economy/lottery/LotteryProxy.h"
#include "game/FunctionType.h"
#include "game/GameData.h"
#include "game/GameProxy.h"
#include "items/model/ItemProxy.h"
#include "ui/component/GameResUtil.h"

namespace Zel::Lottery::Model {

namespace {
const Game::GameData& Data() {
    return Game::GameData::GetGameData();
}
bool Is(int32_t type, eLotteryType family) {
    return type == static_cast<int32_t>(family);
}
}  // namespace

uint32_t LotteryUtil::HeldItems(uint32_t itemId) {
    const Item::Model::ItemProxy* items = Item::Model::ItemProxy::Instance();
    return items ? items->GetItemCount(itemId) : 0;
}

uint64_t LotteryUtil::Held(const Game::GameResData& res) {
    return UI::GameResUtil::GetGameResCount(res);
}

bool LotteryUtil::CheckRecruit() {
    const bool easy = CheckEasyRecruit();
    const bool normal = CheckNormalRecruit();
    const bool astrology = CheckAstrologyRecruit();
    return easy || normal || astrology;
}

bool LotteryUtil::CheckEasyRecruit() {
    const LotteryProxy* proxy = LotteryProxy::Instance();
    if (!proxy)
        return false;
    // A free draw needs both a finished cooldown and free draws left; failing that, a single held
    // token is enough to light the dot.
    if (proxy->GetCDTimerByType(static_cast<int32_t>(eRecoverTime::Easy)) == 0 &&
        proxy->EasyLotteryTimes() > 0)
        return true;
    return HeldItems(Data().lotteryGameResData.subId) >= 1;
}

bool LotteryUtil::CheckNormalRecruit() {
    const LotteryProxy* proxy = LotteryProxy::Instance();
    if (!proxy)
        return false;
    return HeldItems(Data().itemZhaomuGameResData.subId) >= 1 ||
           proxy->GetCDTimerByType(static_cast<int32_t>(eRecoverTime::Normal)) == 0;
}

bool LotteryUtil::CheckAstrologyRecruit() {
    Game::GameProxy* game = Game::GameProxy::Instance();
    if (!game || !game->FunctionIsOpen(Game::FunctionType::Astrology, false))
        return false;
    const LotteryProxy* proxy = LotteryProxy::Instance();
    if (!proxy || !proxy->StarInfo())
        return false;
    // The luck ratio is compared with 1: 50 of 100 gives 0.5 and is not full, 100 of 100 gives 1.0
    // and is. With a maximum of 0 the division is skipped, and luck must be above 0 to count.
    const uint32_t max = Data().astrologyLuckyMax;
    // A maximum of 0 counts as full, as the division in single precision gives infinity.
    const bool full =
        max == 0 ? proxy->StarInfo()->astrologyLucky > 0
                 : static_cast<float>(proxy->StarInfo()->astrologyLucky) / static_cast<float>(max) >= 1.0f;
    return full || proxy->GetCDTimerByType(static_cast<int32_t>(eRecoverTime::Astrology)) == 0;
}

bool LotteryUtil::CheckCostBaseRes(int32_t type, bool isTen) {
    const Game::GameData& d = Data();
    const Game::GameResData* token = nullptr;
    if (Is(type, eLotteryType::Normal))
        token = isTen ? &d.itemZhaomuTenCostRes : &d.itemZhaomuGameResData;
    else if (Is(type, eLotteryType::Easy))
        token = isTen ? &d.copperBoxItemTenCostRes : &d.lotteryGameResData;
    if (!token)
        return true;
    const uint32_t held = HeldItems(token->subId);
    // For a cost of 10 tokens, holding 9 is short and holding 10 is not. Holding none is short
    // even if the configured count is 0.
    return held == 0 || held < token->count;
}

Game::GameResData LotteryUtil::GetCostBaseRes(int32_t type, bool isTen) {
    const Game::GameData& d = Data();
    // Payment is never split: with 9 tokens towards a ten-draw that costs 10, the whole ordinary
    // price is returned and the tokens stay unused. Families other than Normal and Easy fall
    // through to a default-constructed cost.
    const bool short_ = CheckCostBaseRes(type, isTen);
    if (Is(type, eLotteryType::Normal)) {
        if (!short_)
            return isTen ? d.itemZhaomuTenCostRes : d.itemZhaomuGameResData;
        return isTen ? d.normalLotteryTenPriceCostRes : d.normalLotteryOnePriceCostRes;
    }
    if (Is(type, eLotteryType::Easy)) {
        if (!short_)
            return isTen ? d.copperBoxItemTenCostRes : d.lotteryGameResData;
        return isTen ? d.easyLotteryTenPriceCostRes : d.easyLotteryOnePriceCostRes;
    }
    return Game::GameResData();
}

Game::GameResData LotteryUtil::GetCostShowBaseRes(int32_t type, bool isTen) {
    const Game::GameData& d = Data();
    if (Is(type, eLotteryType::Normal))
        return isTen ? d.normalLotteryTenPriceCostRes : d.normalLotteryOnePriceCostRes;
    if (Is(type, eLotteryType::Easy))
        return isTen ? d.easyLotteryTenPriceCostRes : d.easyLotteryOnePriceCostRes;
    return Game::GameResData();
}

}  // namespace Zel::Lottery::Model
