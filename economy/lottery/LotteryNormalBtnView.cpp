/*
 * Fills the hero draw button from the cooldown and the tokens held, choosing between a free draw,
 * the token count and the price. OnCreated writes the two fixed captions, while RefreshTime
 * rewrites the changing parts and returns as soon as one of the three cases applies.
 */
#include "economy/lottery/LotteryNormalBtnView.h"

#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryUtil.h"
#include "economy/lottery/LotteryViewUtil.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"

namespace Zel::Lottery::View {

using GameBase::Language::Language;
using U = LotteryViewUtil;

namespace {
constexpr uint32_t WordDescription = 139006001, WordBought = 139001006, WordGiven = 139001007;
}

uint32_t LotteryNormalBtnView::DescriptionWord() const {
    return WordDescription;
}
const char* LotteryNormalBtnView::Background() const {
    return NORMAL_BG;
}
void LotteryNormalBtnView::OnCreated() {
    if (labelBuyNum)
        labelBuyNum->text(Language::GetLanguageById(WordBought));
    if (labelGiveNum)
        labelGiveNum->text(Language::GetLanguageById(WordGiven));
}

void LotteryNormalBtnView::RefreshTime() {
    const Model::LotteryProxy* proxy = Model::LotteryProxy::Instance();
    if (!proxy)
        return;
    const Game::GameData& d = Game::GameData::GetGameData();
    const uint32_t cd = Cooldown();
    // The badge is hidden first because only the price case below shows it again; otherwise one
    // from an earlier refresh would remain in the free and token cases.
    U::Show(labelDiscount.get(), false);
    U::Show(spritePrice.get(), cd > 0);
    if (cd == 0) {
        if (labelTime)
            labelTime->text("");
        if (labelPrice)
            labelPrice->text(Language::GetLanguageById(U::WordFree));
        return;
    }
    if (labelTime)
        labelTime->text(U::Countdown(cd));
    const uint32_t token = d.itemZhaomuGameResData.subId;
    // While tokens are held, the label shows how many there are and not what a draw costs: with 3
    // held it reads 3, beside the token's icon. The 0 in the resource is only a filler count for
    // the icon.
    if (const uint32_t held = Model::LotteryUtil::HeldItems(token)) {
        if (labelPrice)
            labelPrice->text(std::to_string(held));
        U::SetIcon(spritePrice.get(), Game::GameResData(Game::EGameResType::ITEM, token, 0));
        return;
    }
    if (labelPrice)
        labelPrice->text(proxy->normalOnePrice);
    const std::string badge =
        proxy->GetDiscoutsByType(static_cast<uint32_t>(Model::ELotteryDiscountType::HeroLottery));
    // An empty text means no hero discount applies, so the badge stays hidden.
    if (labelDiscount && !badge.empty()) {
        labelDiscount->text(badge);
        U::Show(labelDiscount.get(), true);
    }
    U::SetIconByType(spritePrice.get(), Type(), false);
}

}  // namespace Zel::Lottery::View
