/*
 * Builds the monthly sign-in page from the data held by SignInProxy and keeps it in step through
 * four proxy events. Awake finds the widgets and subscribes, Start fills the labels and clones one
 * cell per reward, and OnDestroy unsubscribes. A change to a single day redraws one cell, while a
 * daily or monthly refresh throws the cells away and builds them again. Clicks change nothing in
 * the proxy here: they go to SignInController, and the page redraws when the proxy raises an
 * event.
 */
#include "economy/welfare/SignInView.h"

#include <string>

#include "economy/welfare/SignInController.h"
#include "economy/welfare/SignInProxy.h"
#include "economy/welfare/SignInTemplateView.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/EBaseResType.h"
#include "game/GameProxy.h"
#include "items/rewards/GetAwardController.h"
#include "items/tips/ResSystemTips.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::Welfare::View {

using GameBase::Language::Language;
using Model::EsignInType;
using Model::SignInProxy;

void SignInView::Awake() {
    ActivityBaseView::Awake();
    Engine::UIBinder parts(gameObject());
    m_core = gameObject()->Find("core");
    m_title = parts.TryGet<Engine::UILabel>("core/title");
    m_explainLabel = parts.TryGet<Engine::UILabel>("core/btnExplain/Label");
    m_signButton = gameObject()->Find("core/btnSign");
    m_signLabel = parts.TryGet<Engine::UILabel>("core/btnSign/Label");
    m_tipLabel = parts.TryGet<Engine::UILabel>("core/tip");
    m_countLabel = parts.TryGet<Engine::UILabel>("core/count");
    m_scroll = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    m_grid = gameObject()->Find("core/scrollView/grid");
    m_template = gameObject()->Find("core/template");
    // The template serves only as a source for clones, so it stays hidden and Init switches on the
    // copies instead.
    if (m_template)
        m_template->SetActive(false);
    // Handlers are found by these exact strings, so a renamed one must also change wherever it is
    // sent from; "RealClose" is passed by name in ClickClose.
    RegisterMessage("ClickSign", [this](const Engine::MessageArg&) { ClickSign(); });
    RegisterMessage("ClickExplain", [this](const Engine::MessageArg&) { ClickExplain(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    if (SignInProxy* proxy = SignInProxy::Instance()) {
        proxy->SignInfoChangeHandler.Add(this, &SignInView::UpdateSignInfo);
        proxy->PrevSignInfoChangeHandler.Add(this, &SignInView::GetPrevVipReward);
        proxy->DailyRefreshHandler.Add(this, &SignInView::DailyRefresh);
        proxy->MonthlyRefreshHandler.Add(this, &SignInView::MonthlyRefresh);
        // Remembers that the subscriptions were made, so OnDestroy skips the removal when no proxy
        // existed at this point.
        m_hooked = true;
    }
}

void SignInView::Start() {
    m_templates.clear();
    InitLabelText();
    Init();
}

void SignInView::OnDestroy() {
    m_templates.clear();
    if (m_hooked)
        if (SignInProxy* proxy = SignInProxy::Instance()) {
            // An event identifies a handler by receiver and method together, so these four pairs
            // must match the ones added in Awake.
            proxy->SignInfoChangeHandler.Remove(this, &SignInView::UpdateSignInfo);
            proxy->PrevSignInfoChangeHandler.Remove(this, &SignInView::GetPrevVipReward);
            proxy->DailyRefreshHandler.Remove(this, &SignInView::DailyRefresh);
            proxy->MonthlyRefreshHandler.Remove(this, &SignInView::MonthlyRefresh);
        }
}

void SignInView::InitLabelText() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // tm_mon counts from 0, so January (0) is shown as 1 and December (11) as 12. Without a game
    // proxy the title falls back to month 1.
    const int month = game ? game->ServerTime().tm_mon + 1 : 1;
    if (m_title)
        m_title->text(Language::GetLanguageById(WordTitle, std::to_string(month)));
    if (m_explainLabel)
        m_explainLabel->text(Language::GetLanguageById(WordExplain));
    if (m_signLabel)
        m_signLabel->text(Language::GetLanguageById(WordSign));
}

void SignInView::Init() {
    const SignInProxy* proxy = SignInProxy::Instance();
    if (proxy && m_template && m_grid)
        for (uint32_t key = 0; key < proxy->SignInInfoDic.size(); ++key) {
            auto it = proxy->SignInInfoDic.find(key);
            if (it == proxy->SignInInfoDic.end())
                continue;
            Engine::SceneObject* cell = Engine::SceneObject::Instantiate(m_template.get(), m_grid.get());
            cell->localPosition({0, 0, 0});
            cell->localScale({1, 1, 1});
            cell->SetActive(true);
            cell->name(std::to_string(key) + "day");
            if (auto* view = cell->GetComponent<SignInTemplateView>()) {
                view->Init(it->second, static_cast<int32_t>(key));
                m_templates.emplace_back(view);
            }
        }
    SetShowInfo();
    // The layout runs once all cells are in the grid, and the scroll position is reset after it so
    // that it works on the final arrangement.
    if (m_grid)
        if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    if (m_scroll)
        m_scroll->ResetPosition();
}

void SignInView::SetShowInfo() {
    const SignInProxy* proxy = SignInProxy::Instance();
    // A missing proxy counts as not signed: the button shows, the tip is blank and the count reads
    // 0.
    const bool signedToday = proxy && proxy->CurrDayIsSign;
    if (m_signButton)
        m_signButton->SetActive(!signedToday);
    if (m_tipLabel)
        m_tipLabel->text(signedToday ? Language::GetLanguageById(WordSignedToday) : std::string());
    if (m_countLabel)
        m_countLabel->text(Language::GetLanguageById(WordCount, proxy ? proxy->CurrMonthSignInCount : 0u));
}

void SignInView::UpdateSignInfo() {
    SetShowInfo();
    const SignInProxy* proxy = SignInProxy::Instance();
    // A negative index is turned away before the casts to unsigned types below, and one past the
    // last cell is ignored, leaving just the labels refreshed.
    if (!proxy || proxy->CurrIndex < 0 || static_cast<size_t>(proxy->CurrIndex) >= m_templates.size())
        return;
    auto it = proxy->SignInInfoDic.find(static_cast<uint32_t>(proxy->CurrIndex));
    if (auto& cell = m_templates[static_cast<size_t>(proxy->CurrIndex)];
        cell && it != proxy->SignInInfoDic.end())
        cell->SetInfo(it->second);
}

// Answers the proxy's PrevSignInfoChangeHandler: it redraws the cell at the zero-based key, then
// hands that day's reward to the award window as a list of one.
void SignInView::GetPrevVipReward(uint32_t key) {
    const SignInProxy* proxy = SignInProxy::Instance();
    if (!proxy || key >= m_templates.size() || !m_templates[key])
        return;
    auto it = proxy->SignInInfoDic.find(key);
    if (it == proxy->SignInInfoDic.end())
        return;
    m_templates[key]->SetInfo(it->second);
    if (auto* award = GetAward::Controller::GetAwardController::Instance())
        award->SetAwardList({it->second->ResData});
}

void SignInView::Rebuild() {
    SetShowInfo();
    if (m_grid) {
        // The pointers are copied out first so that the loop doesn't walk the grid's own child
        // list while its children are being destroyed.
        std::vector<Engine::SceneObject*> children;
        for (const auto& child : m_grid->children()) children.push_back(child.get());
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            Engine::SceneObject::DestroyImmediate(*it);
        if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
            grid->Reposition();
    }
    // Init appends, so stale entries left here would shift the new cells away from their keys.
    m_templates.clear();
    Init();
}

void SignInView::DailyRefresh() {
    Rebuild();
}

void SignInView::MonthlyRefresh() {
    // The title carries the month number, so it is written again here; a daily refresh leaves it
    // alone.
    InitLabelText();
    Rebuild();
}

void SignInView::ClickSign() {
    const SignInProxy* proxy = SignInProxy::Instance();
    // SetShowInfo hides the button after signing, but a click can still arrive before that redraw,
    // so the state is checked again.
    if (proxy && proxy->CurrDayIsSign) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordSignedToday));
        return;
    }
    UI::Alert::ShowMaskView();
    if (auto* controller = Controller::SignInController::Instance())
        controller->DoSignIn();
}

void SignInView::ClickExplain() {
    UI::Alert::Help(WordHelp);
}

void SignInView::ClickReward(int32_t key) {
    const SignInProxy* proxy = SignInProxy::Instance();
    if (!proxy || key < 0 || static_cast<size_t>(key) >= m_templates.size())
        return;
    // Keys start at 0, so the count of signed days is also the key of the next day to sign. With 4
    // days signed and today still open, key 4 is today's cell and has no double to claim yet;
    // after signing, the count is 5 and key 4 gets through.
    if (!proxy->CurrDayIsSign && static_cast<uint32_t>(key) == proxy->CurrMonthSignInCount)
        return;
    auto it = proxy->SignInInfoDic.find(static_cast<uint32_t>(key));
    if (it == proxy->SignInInfoDic.end())
        return;
    const Model::SignInInfo& info = *it->second;
    // Level 0 means the day has no VIP double, and the Null and Vip types are left out as well.
    if (info.DoubleRewardVipLevel == 0 || info.SignInType == EsignInType::Null ||
        info.SignInType == EsignInType::Vip)
        return;
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Without a game proxy the level is 0, which is below the nonzero level needed here, so the
    // player gets the tip instead of a request.
    const uint32_t vip = game ? game->GetBaseRes(Game::EBaseResType::VipLevel) : 0;
    if (vip >= info.DoubleRewardVipLevel) {
        // The request counts days from 1, so key 4 is sent as 5.
        if (auto* controller = Controller::SignInController::Instance())
            controller->GetPrevVipReward(static_cast<uint32_t>(key) + 1);
        return;
    }
    ResSystemTips::ResSystemTips::ShowResTips(
        Game::EGameResType::RES, static_cast<uint32_t>(Game::EBaseResType::VipLevel), Game::ResTipsType::Lack,
        Language::GetLanguageById(WordVipNeeded, info.DoubleRewardVipLevel));
}

void SignInView::ClickClose() {
    // The animation plays on the core panel, or on the whole view when there is no core. The page
    // is closed by the RealClose handler, not here.
    Engine::SceneObject* target = m_core ? m_core.get() : gameObject();
    UI::UIUtil::PlayCloseViewAni(target, gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void SignInView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::Welfare::View
