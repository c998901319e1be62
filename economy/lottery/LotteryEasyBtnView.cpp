/*
 * Fills the copper draw button from the lottery proxy's easy cooldown and free-draw count and from
 * the game data's lottery mode. RefreshTime recomputes the whole button on each call, so it can
 * run at any time and does nothing while there is no proxy.
 */
#include "economy/lottery/LotteryEasyBtnView.h"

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
constexpr uint32_t WordDescription = 139006002, WordFreeLeft = 10130005, WordPriceCaption = 139001008;
}

uint32_t LotteryEasyBtnView::DescriptionWord() const {
    return WordDescription;
}
const char* LotteryEasyBtnView::Background() const {
    return EASY_BG;
}
void LotteryEasyBtnView::OnCreated() {}

void LotteryEasyBtnView::RefreshTime() {
    const Model::LotteryProxy* proxy = Model::LotteryProxy::Instance();
    if (!proxy)
        return;
    const Game::GameData& d = Game::GameData::GetGameData();
    const uint32_t cd = proxy->GetCDTimerByType(static_cast<int32_t>(Model::eRecoverTime::Easy));
    const uint32_t n = proxy->EasyLotteryTimes();
    const bool free = cd == 0 && n > 0;
    // In mode 0 with no free draws left, the label shows the count of 0 even while a cooldown
    // runs; the other modes show the countdown here.
    if (labelTime)
        labelTime->text((cd > 0 && n > 0) || d.lotteryMode != 0
                            ? U::Countdown(cd)
                            : Language::GetLanguageById(WordFreeLeft, n, d.easyLotteryNum));
    // Outside mode 0 a free draw would show a countdown of 0, so the label is hidden.
    U::Show(labelTime.get(), !(free && d.lotteryMode != 0));
    U::Show(labelDiscount.get(), false);
    U::Show(spritePrice.get(), !free);
    if (free) {
        if (labelPrice)
            labelPrice->text(Language::GetLanguageById(U::WordFree));
        return;
    }
    if (labelPrice)
        labelPrice->text(Language::GetLanguageById(WordPriceCaption));
    // Mode 0 shows the token even when none is held; other modes need at least one, or the price
    // replaces the caption set above.
    if (d.lotteryMode == 0 || Model::LotteryUtil::HeldItems(d.lotteryGameResData.subId) >= 1) {
        U::SetIcon(spritePrice.get(), d.lotteryGameResData);
    } else {
        if (labelPrice)
            labelPrice->text(proxy->easyOnePrice);
        U::SetIconByType(spritePrice.get(), Type(), false);
    }
}

}  // namespace Zel::Lottery::View
