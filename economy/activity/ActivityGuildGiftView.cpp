/*
 * Shows the guild gift tier now on offer and starts its purchase. SetData has TierOf work out the
 * tier from the activity, looks up its good and price, and sets buttons, rewards and countdown to
 * match. m_tier and m_goods hold the result between refreshes: UpdateTimer reads the end from the
 * first, and ClickBuy needs both.
 */
#include "economy/activity/ActivityGuildGiftView.h"

#include <algorithm>

#include "economy/activity/ClientData.h"
#include "economy/recharge/RechargeShopGoodsInfo.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/ViewParts.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

namespace {
using UI::ViewParts::Show;
// Starting, testing and stopping the countdown must all use this same key.
constexpr const char* TimerCall = "ActivityGuildGiftView.Timer";
}  // namespace

void ActivityGuildGiftView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    lbPrice = b.TryGet<Engine::UILabel>("btnRecharge/lbPrice");
    spPrice = b.TryGet<Engine::UISprite>("btnRecharge/spPrice");
    YNCostLabel = b.TryGet<Engine::UILabel>("btnRecharge/YNCostLabel");
    YNCostSprite = b.TryGet<Engine::UISprite>("btnRecharge/YNCostSprite");
    lbTimer = b.TryGet<Engine::UILabel>("lbTimer");
    lbAllGot = b.TryGet<Engine::UILabel>("lbAllGot");
    lbMembers = b.TryGet<Engine::UILabel>("lbMembers");
    lbSubDesc = b.TryGet<Engine::UILabel>("lbSubDesc");
    spriteTimer = gameObject()->Find("spriteTimer");
    btnRecharge = gameObject()->Find("btnRecharge");
    btnReceive = gameObject()->Find("btnReceive");
    gridMine = b.TryGet<Engine::UIGrid>("gridMine");
    gridMembers = b.TryGet<Engine::UIGrid>("gridMembers");
    RegisterMessage("ClickBuy", [this](const Engine::MessageArg&) { ClickBuy(); });
}

ActivityGuildGiftView::Tier ActivityGuildGiftView::TierOf(const Protocol::ClientActivity& data, bool yuan) {
    Tier t;
    const uint32_t count = static_cast<uint32_t>(data.values_size());
    const uint32_t tiers = count / 2;
    const uint32_t m = data.value();
    // Checks the m tiers bought against two goods per tier, and wants at least m rewardgot entries
    // as well. The 2ull keeps the doubling from overflowing 32 bits.
    t.allBought = 2ull * m >= count && static_cast<uint32_t>(data.rewardgot_size()) >= m;
    // Without a full pair of goods, tiers - 1 would wrap around below, so it returns first.
    if (tiers == 0)
        return t;
    // The last tier stays on show: six goods and m = 3 give t.m = 2 and the good at values(4).
    if (t.allBought) {
        t.m = m == 0 ? 0 : std::min(m - 1, tiers - 1);
        t.goodsId = data.values(static_cast<int>(count - 2));
    } else {
        if (m >= tiers)
            GameBase::MDebug::LogWarning("guild gift " + std::to_string(data.id()) + ": tier " +
                                         std::to_string(m) + " past its last, the last shown");
        t.m = std::min(m, tiers - 1);
        // Each tier holds two goods, the yuan one first: tier 1 reads values(2) for yuan and
        // values(3) otherwise.
        t.goodsId = data.values(static_cast<int>(2 * t.m + (yuan ? 0 : 1)));
        int64_t days = 0;
        // Sales run back to back, so the days of the tiers up to this one add up: 1 day and then 2
        // put the end of tier 1 at begintime + 259200.
        for (uint32_t k = 0; k <= t.m; ++k) days += Model::At(data.everyvalues(), k);
        t.end = int64_t{data.begintime()} + 86400 * days;
    }
    t.claimable = Model::At(data.everydonevalues(), t.m) != 0;
    return t;
}

void ActivityGuildGiftView::SetData(Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    if (!data)
        return;
    m_tier = TierOf(*data, ActivityPages::YuanChannel());
    m_goods = ActivityPages::ActivityGoods(m_tier.goodsId);
    const std::string price = m_goods ? ActivityPages::PriceText(*m_goods) : std::string();
    ActivityPages::ShowMoneyPrice(spPrice.get(), lbPrice.get(), YNCostSprite.get(), YNCostLabel.get(), price);
    if (lbAllGot) {
        lbAllGot->gameObject()->SetActive(m_tier.allBought);
        lbAllGot->text(Language::GetLanguageById(137000404));
    }
    if (m_tier.allBought) {
        Show(btnRecharge, false);
        Show(spriteTimer, false);
        if (lbTimer)
            lbTimer->gameObject()->SetActive(false);
        CancelInvoke(TimerCall);
    } else {
        Show(btnRecharge, !m_tier.claimable);
        // A refresh can come while the timer runs; the test keeps it from starting the timer
        // again. The running one picks up the new end from m_tier.
        if (!IsInvoking(TimerCall))
            InvokeRepeating(TimerCall, 0, 1, [this] { UpdateTimer(); });
    }
    // Buying and claiming exclude each other: while a claim is open, the recharge button stays
    // hidden.
    Show(btnReceive, m_tier.claimable && !m_tier.allBought);
    const int m = static_cast<int>(m_tier.m);
    // A tier past the end of a reward list leaves that grid as it was.
    if (m < data->rewards_size())
        ActivityPages::FillRewards(gridMine.get(),
                                   {data->rewards(m).source().begin(), data->rewards(m).source().end()}, 80);
    if (m < data->values2_size())
        ActivityPages::FillRewards(gridMembers.get(),
                                   {data->values2(m).source().begin(), data->values2(m).source().end()}, 80);
    if (lbMembers)
        lbMembers->text(Language::GetLanguageById(137000401));
    // Tier words have consecutive ids from 137000410, so tier 2 uses 137000412.
    if (lbSubDesc)
        lbSubDesc->text(
            Language::GetLanguageById(137000402, price, Language::GetLanguageById(137000410 + m_tier.m)));
}

void ActivityGuildGiftView::UpdateTimer() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!lbTimer || !game)
        return;
    // Clamped at 0: with end 1000, server second 940 leaves 60 and 1010 leaves 0.
    lbTimer->text(
        UI::TimeUtil::FormatTimeToHMS(std::max<int64_t>(0, m_tier.end - game->ServerTimeTicksSEC())));
}

void ActivityGuildGiftView::ClickBuy() {
    if (m_goods && !m_tier.allBought)
        ActivityPages::Recharge(m_pay, m_goods->PayShopId());
}

}  // namespace Zel::Activity::View
