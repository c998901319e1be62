/*
 * Shows one row of an activity's rewards with a button that leads to payment or claims the reward.
 * SetData draws the page and stores m_value, m_rewardGot and m_id; ClickGoToPay reads only these,
 * so a press follows the state last drawn. The weekly type takes its reward row by the server's
 * weekday and puts the day's target into its text, while other types use row 0 and a fixed text.
 */
#include "economy/activity/ActivityFirstPayView.h"

#include <algorithm>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/EActivityType.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/util/RechargeEntry.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;

void ActivityFirstPayView::Awake() {
    BindBase();
    const Engine::UIBinder b(gameObject());
    lbTitle = b.TryGet<Engine::UILabel>("lbTitle");
    m_labeldesc = b.TryGet<Engine::UILabel>("m_labeldesc");
    m_labelJust = b.TryGet<Engine::UILabel>("m_labelJust");
    m_labelPayBtn = b.TryGet<Engine::UILabel>("btnPay/m_labelPayBtn");
    grid = b.TryGet<Engine::UIGrid>("grid");
    m_rightTexture = b.TryGet<Engine::UITexture>("m_rightTexture");
    m_spriteReward.clear();
    // A part that is not found still takes its place in the list, so position k keeps matching the
    // name with suffix k.
    for (size_t k = 0; k < MaxRewards; ++k)
        m_spriteReward.emplace_back(gameObject()->FindDeep("m_spriteReward" + std::to_string(k)));
    RegisterMessage("ClickGoToPay", [this](const Engine::MessageArg&) { ClickGoToPay(); });
}

void ActivityFirstPayView::SetData(Model::ConstClientActivityPtr data, bool /*isResetPosition*/) {
    // Everything below reads the activity, so a null one is handed to the base class alone.
    if (!data) {
        ActivityBaseView::SetData(data, false);
        return;
    }
    Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    const bool weekly = data->actype() == static_cast<uint32_t>(Game::EActivityType::CycleRecharge);
    if (lbTitle)
        lbTitle->text(Model::ActivityText(data->name_l()));
    ActivityPages::ShowHeroFigure(m_rightTexture.get(), HeroId);
    // Row 0 serves the types that are not weekly, and also the weekly one when there is no proxy
    // to give the day.
    const int32_t d = weekly && proxy ? proxy->ServerWeekDay() : 0;
    if (m_labeldesc)
        m_labeldesc->text(weekly
                              ? Model::ActivityFormat(
                                    Model::ActivityText(data->desc_l()),
                                    std::to_string(proxy ? proxy->GetEveryDayRechargeTarget(data.get()) : 0))
                              : Language::GetLanguageById(WordDesc));
    if (m_labelJust)
        m_labelJust->text(Language::GetLanguageById(WordJust));
    ActivityBaseView::SetData(data, false);
    // All are hidden first and then only as many shown as there are rewards; after a longer row
    // the extra ones would otherwise stay visible.
    for (const auto& sprite : m_spriteReward)
        if (sprite)
            sprite->SetActive(false);

    // Stays empty when the activity has no rewards or lacks row d; each case is logged in its own
    // way and the rest of the page is still drawn.
    std::vector<Protocol::ClientSource> shown;
    if (data->rewards_size() == 0) {
        GameBase::MDebug::LogError("no reward");
    } else if (d < data->rewards_size()) {
        const auto& row = data->rewards(d).source();
        // Cut to MaxRewards, the number of sprite parts bound in Awake; a shorter row is taken
        // whole.
        shown.assign(row.begin(), row.begin() + std::min<int>(row.size(), static_cast<int>(MaxRewards)));
    } else {
        GameBase::MDebug::LogWarning("first-pay activity " + std::to_string(data->id()) + " has no row " +
                                     std::to_string(d));
    }
    ActivityPages::FillRewards(grid.get(), shown, 130, true);
    for (size_t k = 0; k < shown.size() && k < m_spriteReward.size(); ++k)
        if (m_spriteReward[k])
            m_spriteReward[k]->SetActive(true);

    m_rewardGot = Model::At(data->rewardgot(), 0);
    m_value = data->value();
    m_id = data->id();
    if (m_labelPayBtn) {
        // The value is tested before the claim mark, so while it is 0 the button offers payment
        // whatever the mark says.
        if (m_value == 0)
            m_labelPayBtn->text(Language::GetLanguageById(WordGoPay));
        else if (m_rewardGot == 0)
            m_labelPayBtn->text(Language::GetLanguageById(WordClaim));
        else if (m_rewardGot == 1)
            m_labelPayBtn->text(Language::GetLanguageById(WordClaimed));
    }
}

void ActivityFirstPayView::ClickGoToPay() {
    // Same order of tests as for the button's word in SetData; change them together, or the button
    // would do something other than it says.
    if (m_value == 0) {
        UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::Quiet);
        return;
    }
    if (m_rewardGot == 1)
        UI::Alert::FlyWordErr(Language::GetLanguageById(WordClaimed));
    else if (m_rewardGot == 0)
        if (auto* controller = Controller::ActivityController::Instance())
            controller->RequestActivityReward(m_id, 0, "", 1);
}

}  // namespace Zel::Activity::View
