/*
 * Lists the recharge-activity goods as rows copied from a hidden template and keeps them in step
 * with the shop proxy. OnStartProc builds the rows once InitFixedObjects has bound the parts;
 * afterwards the proxy's handlers refresh or remove single rows, matched by shop id, or close the
 * window. Clicks on a row open its reward list or start the payment.
 */
#include "economy/recharge/ChargeActivityMainView.h"

#include "economy/recharge/ChargeActivityTemplateView.h"
#include "economy/recharge/ChargeRewardView.h"
#include "economy/recharge/RechargeShopProxy.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "platform/SdkBase.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/TransformUtil.h"

namespace Zel::Recharge::View {

using GameBase::Language::Language;
using Model::RechargeShopProxy;

// Null goods give 0, so the callers can compare ids without a null check of their own.
uint32_t ChargeActivityMainView::ShopIdOf(const ChargeActivityInfo& goods) {
    return goods ? goods->ShopId() : 0;
}

void ChargeActivityMainView::RegisterDelegates() {
    if (RechargeShopProxy* shop = RechargeShopProxy::Instance()) {
        shop->updateRechargeShopGoodsInfoHandler.Add(this, &ChargeActivityMainView::OnGoodsUpdated);
        shop->removeRechargeShopGoodsInfoHandler.Add(this, &ChargeActivityMainView::OnGoodsRemoved);
        shop->changeRechargeActicity.Add(this, &ChargeActivityMainView::OnAvailabilityChanged);
        // Set just when the handlers were really added, so UnregisterDelegates does nothing if the
        // proxy was absent at registration.
        m_hooked = true;
    }
}

void ChargeActivityMainView::UnregisterDelegates() {
    if (!m_hooked)
        return;
    // The proxy is fetched again rather than kept, as it may be gone by the time the window
    // closes.
    if (RechargeShopProxy* shop = RechargeShopProxy::Instance()) {
        shop->updateRechargeShopGoodsInfoHandler.Remove(this, &ChargeActivityMainView::OnGoodsUpdated);
        shop->removeRechargeShopGoodsInfoHandler.Remove(this, &ChargeActivityMainView::OnGoodsRemoved);
        shop->changeRechargeActicity.Remove(this, &ChargeActivityMainView::OnAvailabilityChanged);
    }
}

void ChargeActivityMainView::InitFixedObjects() {
    Engine::UIBinder parts(gameObject());
    core = gameObject()->Find("core");
    m_title = parts.TryGet<Engine::UILabel>("core/title");
    m_scroll = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    m_grid = gameObject()->Find("core/scrollView/grid");
    m_template = gameObject()->Find("core/template");
    RegisterMessage("ClickCloseHandler", [this](const Engine::MessageArg&) { ClickCloseHandler(); });
}

void ChargeActivityMainView::OnStartProc() {
    if (m_template)
        m_template->SetActive(false);
    if (m_title)
        m_title->text(Language::GetLanguageById(WordTitle));
    if (!m_grid || !m_template)
        return;
    // Old rows go first, so running this again does not list the goods twice.
    UI::TransformUtil::ClearChildren(m_grid.get());
    if (RechargeShopProxy* shop = RechargeShopProxy::Instance())
        for (const ChargeActivityInfo& goods : shop->GetChargeActivityList()) {
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(m_template.get(), m_grid.get());
            // The template was switched off above and its copies are switched on one by one.
            row->SetActive(true);
            if (auto* view = row->GetComponent<ChargeActivityTemplateView>())
                view->SetData(goods);
        }
    // The grid places the new rows before the scroll view is reset to them.
    if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
        grid->Reposition();
    if (m_scroll)
        m_scroll->ResetPosition();
}

// Returns a separate list of the live rows, so a caller may detach rows while looping over it.
// Children already marked for destruction are left out, because they can still hang under the
// grid.
std::vector<ChargeActivityTemplateView*> ChargeActivityMainView::Rows() const {
    std::vector<ChargeActivityTemplateView*> out;
    if (m_grid)
        for (const auto& child : m_grid->children())
            if (!child->destroying())
                if (auto* row = child->GetComponent<ChargeActivityTemplateView>())
                    out.push_back(row);
    return out;
}

void ChargeActivityMainView::OnGoodsUpdated(const ChargeActivityInfo& goods) {
    for (ChargeActivityTemplateView* row : Rows())
        if (ShopIdOf(row->Info()) == ShopIdOf(goods))
            row->SetData(goods);
}

void ChargeActivityMainView::OnGoodsRemoved(const ChargeActivityInfo& goods) {
    for (ChargeActivityTemplateView* row : Rows())
        if (ShopIdOf(row->Info()) == ShopIdOf(goods)) {
            // Detached before it is destroyed, so the grid no longer counts the row when it is
            // laid out below and closes the gap at once.
            row->gameObject()->SetParent(nullptr);
            Engine::SceneObject::Destroy(row->gameObject());
        }
    if (m_grid)
        if (auto* grid = m_grid->GetComponent<Engine::UIGrid>())
            grid->Reposition();
}

void ChargeActivityMainView::OnAvailabilityChanged() {
    const RechargeShopProxy* shop = RechargeShopProxy::Instance();
    // A missing proxy is treated like a closed activity, and the window shuts. If the activity can
    // still be opened, the rows stay as they are.
    if (!shop || !shop->CanOpenRechargeActivity())
        ClickCloseHandler();
}

void ChargeActivityMainView::ClickCloseHandler() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

void ChargeActivityMainView::ClickShowRewardHandler(ChargeActivityTemplateView* row) {
    // A row without goods has no rewards to show, so this is checked before the reward window is
    // opened.
    if (!row || !row->Info())
        return;
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!ui)
        return;
    if (auto* view = ui->Open<ChargeRewardView>(ChargeRewardView::PATH))
        view->SetInfo(row->Info()->goods, WordRewardTitle);
}

void ChargeActivityMainView::ClickBuyBtnHandler(ChargeActivityTemplateView* row) {
    if (!row || !row->Info())
        return;
    const ChargeActivityInfo& goods = row->Info();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    // Goods of the Recharge type need payment to be switched on, and a missing game proxy counts
    // as off. Other shop types skip this test and go straight to the platform SDK.
    if (goods->shopType == Model::RechargeShopType::Recharge && (!game || !game->ShowPay())) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordPayOff));
        return;
    }
    if (Platform::SdkBase* sdk = Platform::SdkBase::Instance())
        sdk->Recharge(ShopIdOf(goods));
}

}  // namespace Zel::Recharge::View
