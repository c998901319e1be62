/*
 * Draws one offered goods in a row and keeps its remaining time ticking. Awake binds the child
 * widgets and passes both clicks up to the ChargeActivityMainView above the row. SetData stores
 * the goods, redraws the widgets and restarts the countdown; when the time runs out, the countdown
 * takes the goods out of RechargeShopProxy and leaves the row itself alone.
 */
#include "economy/recharge/ChargeActivityTemplateView.h"

#include "economy/recharge/ChargeActivityMainView.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "ui/UIMgr.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Recharge::View {

using GameBase::Language::Language;
using Model::RechargeShopProxy;

namespace {
constexpr const char* CountdownTask = "ChargeActivityTemplateView.Countdown";

// Server time in seconds, or 0 without a game proxy; the remaining time is then the whole endTime,
// so a missing clock does not end an offer.
int64_t Now() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}
}  // namespace

void ChargeActivityTemplateView::Awake() {
    Engine::UIBinder parts(gameObject());
    m_title = parts.TryGet<Engine::UILabel>("title");
    m_price = parts.TryGet<Engine::UILabel>("price");
    m_left = parts.TryGet<Engine::UILabel>("left");
    m_time = parts.TryGet<Engine::UILabel>("time");
    m_icon = parts.TryGet<Engine::UISprite>("icon");
    m_buy = parts.TryGet<Engine::UIButton>("btnBuy");
    m_buyLabel = parts.TryGet<Engine::UILabel>("btnBuy/Label");
    // The parent view is looked up at the click, not here, so the row may be placed under it after
    // Awake.
    RegisterMessage("ClickBuy", [this](const Engine::MessageArg&) {
        if (auto* view = gameObject()->GetComponentInParent<ChargeActivityMainView>())
            view->ClickBuyBtnHandler(this);
    });
    RegisterMessage("ClickShowReward", [this](const Engine::MessageArg&) {
        if (auto* view = gameObject()->GetComponentInParent<ChargeActivityMainView>())
            view->ClickShowRewardHandler(this);
    });
}

void ChargeActivityTemplateView::SetData(ChargeActivityInfo goods) {
    m_info = std::move(goods);
    if (!m_info)
        return;
    if (m_buyLabel)
        m_buyLabel->text(Language::GetLanguageById(WordBuy));
    if (m_icon && !m_info->goodsIcon.empty()) {
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            m_icon->atlas(ui->GetAtlas(m_info->goodsIconAtlas));
        m_icon->spriteName(m_info->goodsIcon);
    }
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const uint32_t vip = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
    // vip is unsigned, so it is capped first: a value above INT32_MAX would turn negative in the
    // cast.
    const int64_t left = m_info->LeftTimes(vip > INT32_MAX ? INT32_MAX : static_cast<int32_t>(vip));
    const uint64_t price = RechargeShopProxy::GetCurrentPrice(*m_info, 1);
    if (m_title)
        m_title->text(Language::GetLanguageById(m_info->goodsNameWordsId));
    if (m_price)
        m_price->text(
            Language::GetLanguageById(WordPrice, Model::RechargeShopGoodsInfo::DisplayCents(price)));
    if (m_left) {
        // An unlimited goods shows no limit.
        const bool unlimited = m_info->GetTimesLimitByIndex(static_cast<int32_t>(vip)) ==
                               Model::RechargeShopGoodsInfo::Unlimited;
        m_left->gameObject()->SetActive(!unlimited);
        m_left->text(Language::GetLanguageById(WordLeft, left));
    }
    if (m_time)
        m_time->text(UI::TimeUtil::FormatTimeToDHMSCN(m_info->endTime - Now()));
    // A goods with shopId 0 is removed by its goodsId instead: shopId 0 and goodsId 812 pass 812
    // to the countdown.
    RestartCoroutine(Countdown(m_info->endTime, m_info->shopId != 0 ? m_info->shopId : m_info->goodsId),
                     CountdownTask);
    if (m_buy) {
        m_buy->defaultColor(left < 1 ? UI::UIUtil::GrayColor : UI::UIUtil::NormalColor);
        m_buy->isEnabled(left >= 1);
    }
}

// Both arguments are copies, so a running countdown keeps the end and id it was started with even
// if m_info changes. It waits before its first check because SetData has just drawn the time.
Engine::Task ChargeActivityTemplateView::Countdown(int64_t endTime, uint32_t shopId) {
    for (;;) {
        co_await Engine::WaitSeconds(1);
        // Taken from the clock on each pass, not counted down, so late wake-ups add no drift:
        // endTime 1000 at 997 shows 3, and at 1000 gives 0 and removes the goods.
        const int64_t remaining = endTime - Now();
        if (remaining <= 0) {
            if (RechargeShopProxy* shop = RechargeShopProxy::Instance())
                shop->RemoveChargeActivity(shopId);
            co_return;
        }
        if (m_time)
            m_time->text(UI::TimeUtil::FormatTimeToDHMSCN(remaining));
    }
}

}  // namespace Zel::Recharge::View
