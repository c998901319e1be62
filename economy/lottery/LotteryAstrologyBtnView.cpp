/*
 * Gives the shared draw button its astrology wording and background, and keeps its labels in step
 * with the free-draw cooldown. RefreshTime does the work: it reads the cooldown from the base
 * class and the price and discount badge from LotteryProxy, so calling it again is enough to pick
 * up a change in either.
 */
#include "economy/lottery/LotteryAstrologyBtnView.h"

#include "economy/lottery/LotteryProxy.h"
#include "economy/lottery/LotteryViewUtil.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/GameData.h"

namespace Zel::Lottery::View {

using GameBase::Language::Language;
using U = LotteryViewUtil;

namespace {
constexpr uint32_t WordDescription = 139006003;
}

uint32_t LotteryAstrologyBtnView::DescriptionWord() const {
    return WordDescription;
}
const char* LotteryAstrologyBtnView::Background() const {
    return ASTROLOGY_BG;
}
void LotteryAstrologyBtnView::OnCreated() {}

void LotteryAstrologyBtnView::RefreshTime() {
    const Model::LotteryProxy* proxy = Model::LotteryProxy::Instance();
    if (!proxy)
        return;
    // The badge is hidden before anything else, so one shown by an earlier refresh can't linger
    // once the draw turns free or the discount ends.
    U::Show(labelDiscount.get(), false);
    const uint32_t cd = Cooldown();
    if (cd == 0) {
        if (labelTime)
            labelTime->text("");
        if (labelPrice)
            labelPrice->text(Language::GetLanguageById(U::WordFree));
        // A free draw stops here, leaving the price icon as it was.
        return;
    }
    if (labelTime)
        labelTime->text(U::Countdown(cd));
    if (labelPrice)
        labelPrice->text(proxy->astrologyOnePrice);
    const std::string badge =
        proxy->GetDiscoutsByType(static_cast<uint32_t>(Model::ELotteryDiscountType::AstrologyLottery));
    if (labelDiscount && !badge.empty()) {
        labelDiscount->text(badge);
        U::Show(labelDiscount.get(), true);
    }
    U::SetIcon(spritePrice.get(), Game::GameData::GetGameData().astrologyOneCostRes);
}

}  // namespace Zel::Lottery::View
