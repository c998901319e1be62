/*
 * Shows a paid activity with its rewards, two prices, a countdown and a button area that follows
 * the player's progress. All content comes from StrongActivityProxy, and ReferenceUI redraws it in
 * full, once at Start and again on each update event. The timer label is separate and is rewritten
 * every second. Clicks change nothing in the window themselves: they close it, lead to the
 * recharge shop or send a request.
 */
#include "economy/strongactivity/StrongActivityMainView.h"

#include <cstdio>

#include "economy/activity/ActivityPages.h"
#include "economy/strongactivity/StrongActivityProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "protocol/proto/shared_records.pb.h"
#include "ui/UIMgr.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TimeUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::StrongActivity::View {

using GameBase::Language::Language;
using Model::eStrongBtnStatus;
using Model::StrongActivityProxy;

void StrongActivityMainView::Awake() {
    const Engine::UIBinder b(gameObject());
    m_labelTitle = b.TryGet<Engine::UILabel>("m_labelTitle");
    m_labelDesc = b.TryGet<Engine::UILabel>("m_labelDesc");
    m_labelTimer = b.TryGet<Engine::UILabel>("m_labelTimer");
    m_labelSale = b.TryGet<Engine::UILabel>("m_labelSale");
    m_labelLastPrice = b.TryGet<Engine::UILabel>("m_labelLastPrice");
    m_labelNewPrice = b.TryGet<Engine::UILabel>("m_labelNewPrice");
    m_labelGetReward = b.TryGet<Engine::UILabel>("m_btnGetReward/m_labelGetReward");
    m_labelAlready = b.TryGet<Engine::UILabel>("m_labelAlready");
    m_gridReward = b.TryGet<Engine::UIGrid>("m_gridReward");
    m_spriteLastPrice = b.TryGet<Engine::UISprite>("m_spriteLastPrice");
    m_btnPay = gameObject()->FindDeep("m_btnPay");
    m_btnGetReward = gameObject()->FindDeep("m_btnGetReward");
    texture_character = b.TryGet<Engine::UITexture>("texture_character");
    texture_activity_bg = b.TryGet<Engine::UITexture>("texture_activity_bg");
    texture_bg = b.TryGet<Engine::UITexture>("texture_bg");
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
    RegisterMessage("ClickPayHandler", [this](const Engine::MessageArg&) { ClickPayHandler(); });
    RegisterMessage("ClickGetRewardHandler", [this](const Engine::MessageArg&) { ClickGetRewardHandler(); });
}

void StrongActivityMainView::Start() {
    ReferenceUI();
    // A delay of 0 asks for the first tick without the one-second wait, so the timer does not
    // begin with the layout's placeholder text.
    InvokeRepeating("CloseTimeUpdate", 0, 1, [this] { CloseTimeUpdate(); });
    if (StrongActivityProxy* proxy = StrongActivityProxy::Instance())
        proxy->updateActivityHandler.Add(this, &StrongActivityMainView::ReferenceUI);
}

void StrongActivityMainView::OnDestroy() {
    // Matches the Add in Start; the proxy can outlive this window and must not keep calling it.
    if (StrongActivityProxy* proxy = StrongActivityProxy::Instance())
        proxy->updateActivityHandler.Remove(this, &StrongActivityMainView::ReferenceUI);
}

// Gives the price difference as a percentage of the new price, not of the old one: 300 and 100
// give "200.00". A new price of 0 returns an empty string instead of dividing by zero.
std::string StrongActivityMainView::SalePercent(uint32_t lastPrice, uint32_t newPrice) {
    if (newPrice == 0)
        return {};
    // Converted to double before subtracting, because unsigned values would wrap when the new
    // price is higher: 50 and 100 give "-50.00".
    const double percent = (static_cast<double>(lastPrice) - static_cast<double>(newPrice)) / newPrice * 100;
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", percent);
    return text;
}

// Safe to repeat, as it sets every element from the proxy's present state. Without a proxy nothing
// is touched and the window keeps what it showed.
void StrongActivityMainView::ReferenceUI() {
    const StrongActivityProxy* proxy = StrongActivityProxy::Instance();
    if (!proxy)
        return;
    Activity::View::ActivityPages::ShowHeroFigure(texture_character.get(), HeroId);
    Activity::View::ActivityPages::ShowTexture(texture_activity_bg.get(),
                                               std::string("texture/") + TEXTURE_ACTIVITY_BG);
    Activity::View::ActivityPages::ShowTexture(texture_bg.get(), std::string("texture/") + TEXTURE_BG);
    std::vector<Protocol::ClientSource> sources;
    // FillRewards takes protocol records, so each reward is copied field by field into one.
    for (const Game::GameResData& r : proxy->Rewards()) {
        Protocol::ClientSource s;
        s.set_sourcetype(static_cast<uint32_t>(r.eGameResType));
        s.set_sourceid(r.subId);
        s.set_sourcenum(r.count);
        sources.push_back(s);
    }
    Activity::View::ActivityPages::FillRewards(m_gridReward.get(), sources, 100, true);
    if (m_labelTitle)
        m_labelTitle->text(proxy->ActivityName());
    if (m_labelDesc)
        m_labelDesc->text(proxy->Content());
    if (m_labelLastPrice)
        m_labelLastPrice->text(std::to_string(proxy->LastPrice() / 10));
    if (m_labelNewPrice)
        m_labelNewPrice->text(std::to_string(proxy->NewPrice() / 10));
    if (m_spriteLastPrice)
        m_spriteLastPrice->color(UI::UIUtil::GrayColor);
    if (m_labelSale) {
        const std::string percent = SalePercent(proxy->LastPrice(), proxy->NewPrice());
        m_labelSale->text(percent.empty() ? std::string() : Language::GetLanguageById(WordSale, percent));
    }
    if (m_labelGetReward)
        m_labelGetReward->text(Language::GetLanguageById(WordGetReward));
    if (m_labelAlready)
        m_labelAlready->text(Language::GetLanguageById(WordAlready));
    // One status drives all three elements, so at most one of pay button, reward button and
    // "already" label is visible. A status outside these three hides them all.
    const eStrongBtnStatus status = proxy->GetBtnStatus();
    if (m_btnPay)
        m_btnPay->SetActive(status == eStrongBtnStatus::GoPay);
    if (m_btnGetReward)
        m_btnGetReward->SetActive(status == eStrongBtnStatus::CanGetReward);
    if (m_labelAlready)
        m_labelAlready->gameObject()->SetActive(status == eStrongBtnStatus::AlReadyGot);
}

void StrongActivityMainView::CloseTimeUpdate() {
    const StrongActivityProxy* proxy = StrongActivityProxy::Instance();
    if (m_labelTimer && proxy)
        m_labelTimer->text(proxy->GetActivityOverDay() + "  " + UI::TimeUtil::ToZeroFormatTimeToHMS());
}

void StrongActivityMainView::ClickCloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

void StrongActivityMainView::ClickPayHandler() {
    // This window closes first, so it does not stay open beneath the recharge shop.
    ClickCloseHandler();
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::None);
}

void StrongActivityMainView::ClickGetRewardHandler() {
    // Only sends the request. The button changes when updateActivityHandler fires and ReferenceUI
    // reads the new status.
    if (const StrongActivityProxy* proxy = StrongActivityProxy::Instance())
        proxy->RequestActivityReward();
}

}  // namespace Zel::StrongActivity::View
