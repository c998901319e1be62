/*
 * Shows the tiers of one recharge activity as tabs and lets the player claim the chosen tier or go
 * to recharge. Start and both proxy events lead to UpdateView, which picks the activity again,
 * rebuilds the tabs and ends in RefreshTier; a tab click goes straight to RefreshTier. The shared
 * state is m_tabIndex, the position of the chosen tier in the activity's lists of sums, claim
 * marks, rewards and texts. RefreshTier and ClickGo put the tier to the same test, so the button's
 * word and its effect agree.
 */
#include "economy/activity/ActivityEveryDayRechargeRewardView.h"

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityEveryDayRechargeRewardTabTemplate.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using Model::At;

void ActivityEveryDayRechargeRewardView::Awake() {
    core = gameObject()->Find("core");
    const Engine::UIBinder b(gameObject());
    lbTitle = b.TryGet<Engine::UILabel>("core/lbTitle");
    lbDesc = b.TryGet<Engine::UILabel>("core/lbDesc");
    lbDescReward = b.TryGet<Engine::UILabel>("core/lbDescReward");
    rechargeSprite = b.TryGet<Engine::UISprite>("core/rechargeSprite");
    rechargeLable = b.TryGet<Engine::UILabel>("core/rechargeSprite/rechargeLable");
    tweener = b.TryGet<Engine::TweenScale>("core/rechargeSprite");
    girlTexture = b.TryGet<Engine::UITexture>("core/girlTexture");
    bgTexture = b.TryGet<Engine::UITexture>("core/bgTexture");
    gdTabs = b.TryGet<Engine::UIGrid>("core/gdTabs");
    gdRewards = b.TryGet<Engine::UIGrid>("core/gdRewards");
    templateTabs = gameObject()->Find("core/templateTabs");
    RegisterMessage("ClickGo", [this](const Engine::MessageArg&) { ClickGo(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void ActivityEveryDayRechargeRewardView::Start() {
    if (Model::ActivityProxy* proxy = Model::ActivityProxy::Instance()) {
        // OnDestroy removes both handlers with the same target and method; a pair that no longer
        // matched would leave the proxy holding a handler of a destroyed view.
        proxy->showActivityReminderHandle.Add(this, &ActivityEveryDayRechargeRewardView::UpdateView);
        proxy->refreshNotActivityHandle.Add(this, &ActivityEveryDayRechargeRewardView::UpdateView);
    }
    // Set before the first build, because SetData compares each tab's index with it; later updates
    // leave it alone, so the player's choice survives a rebuild.
    m_tabIndex = 0;
    UpdateView();
}

void ActivityEveryDayRechargeRewardView::OnDestroy() {
    if (Model::ActivityProxy* proxy = Model::ActivityProxy::Instance()) {
        proxy->showActivityReminderHandle.Remove(this, &ActivityEveryDayRechargeRewardView::UpdateView);
        proxy->refreshNotActivityHandle.Remove(this, &ActivityEveryDayRechargeRewardView::UpdateView);
    }
}

void ActivityEveryDayRechargeRewardView::PickActivity() {
    // Cleared before the search, so an activity that is no longer held is not kept: with none of
    // the three types found the pointer stays null and BuildView, RefreshTier and ClickGo return
    // early.
    m_client_activity_data = nullptr;
    Model::ActivityProxy* proxy = Model::ActivityProxy::Instance();
    if (!proxy)
        return;
    for (int32_t type : {50, 57, 58})
        if (auto ca = proxy->GetClientActivityByType(type)) {
            m_client_activity_data = ca;
            return;
        }
}

void ActivityEveryDayRechargeRewardView::UpdateView() {
    // The references go before BuildView clears the tabs they point to, so RefreshTier walks only
    // tabs of the current build.
    gdTabList.clear();
    PickActivity();
    BuildView();
}

void ActivityEveryDayRechargeRewardView::BuildView() {
    const auto& data = m_client_activity_data;
    if (!data)
        return;
    // The template must not show as a tab of its own; each copy is switched on separately below.
    if (templateTabs)
        templateTabs->SetActive(false);
    ActivityPages::ShowTexture(girlTexture.get(), GirlTexture);
    ActivityPages::ShowTexture(bgTexture.get(), BgTexture);
    if (lbTitle)
        lbTitle->text(Model::ActivityText(data->name_l()));
    if (lbDesc)
        lbDesc->text(Model::ActivityText(data->desc_l()));
    if (gdTabs && templateTabs) {
        // Every update runs through here, so the earlier copies have to go first or the tabs would
        // pile up.
        UI::TransformUtil::ClearChildren(gdTabs->gameObject(), true);
        for (int i = 0; i < data->values_size(); ++i) {
            Engine::SceneObject* copy =
                Engine::SceneObject::Instantiate(templateTabs.get(), gdTabs->gameObject());
            copy->name("tab" + std::to_string(i));
            copy->SetActive(true);
            auto* tab = copy->GetComponent<ActivityEveryDayRechargeRewardTabTemplate>();
            if (!tab)
                continue;
            tab->SetData(static_cast<uint32_t>(i), data->values(i), "", m_tabIndex);
            gdTabList.emplace_back(tab);
            // Added after SetData, so the handler is not yet there when SetData switches on the
            // chosen toggle; the RefreshTier at the end draws that tier.
            if (Engine::UIToggle* toggle = tab->toggle.get())
                toggle->onChange.Add(this, [this, tab](Engine::UIToggle*) { ClickTab(tab); });
        }
        gdTabs->Reposition();
    }
    RefreshTier();
}

void ActivityEveryDayRechargeRewardView::RefreshTier() {
    const auto& data = m_client_activity_data;
    if (!data)
        return;
    const int t = static_cast<int>(m_tabIndex);
    // A tier without its own text empties the label, so the text of the tier shown before does not
    // remain.
    if (lbDescReward)
        lbDescReward->text(t < data->child2desc_l_size() ? Model::ActivityText(data->child2desc_l(t))
                                                         : std::string());
    // With sums 10, 50 and 100, a value of 60 and claim marks 1, 0, 0, tier 0 is claimed, tier 1
    // can be claimed and tier 2 leads to recharge.
    const bool reached = data->value() >= At(data->values(), t);
    const bool claimed = reached && At(data->rewardgot(), t) != 0;
    if (rechargeLable)
        rechargeLable->text(Language::GetLanguageById(claimed   ? WordClaimed
                                                      : reached ? WordClaim
                                                                : WordGoRecharge));
    if (rechargeSprite) {
        // One button serves all tiers, so colour and collider are set both ways: a claimed tier
        // turns them off and choosing an unclaimed one brings them back.
        rechargeSprite->color(claimed ? UI::UIUtil::BTN_DISABLE_COLOR : UI::UIUtil::BTN_ENABLE_COLOR);
        if (auto* collider = rechargeSprite->gameObject()->GetComponent<Engine::UIBoxCollider>())
            collider->enabled(!claimed);
    }
    // The pulse is asked for on each unclaimed tier, also on one whose sum is not reached yet.
    ActivityPages::Pulse(tweener.get(), !claimed);
    std::vector<Protocol::ClientSource> rewards;
    // A tier without a reward row passes on an empty list instead of reading past the end.
    if (t < data->rewards_size())
        rewards.assign(data->rewards(t).source().begin(), data->rewards(t).source().end());
    ActivityPages::FillRewards(gdRewards.get(), rewards, 70, false, true);
    // The dots are refreshed for the whole list, not just for the chosen tier: one shows where the
    // sum is reached and the claim mark is still 0.
    for (size_t i = 0; i < gdTabList.size(); ++i)
        if (auto* tab = gdTabList[i].get()) {
            const int k = static_cast<int>(i);
            tab->RefreshReminder(data->value() >= At(data->values(), k) && At(data->rewardgot(), k) == 0);
        }
}

void ActivityEveryDayRechargeRewardView::ClickTab(ActivityEveryDayRechargeRewardTabTemplate* tab) {
    // The handler runs on a change of the toggle's value, so a tab that has just gone off is
    // ignored and only the one now on becomes the choice.
    if (!tab || !tab->toggle || !tab->toggle->value())
        return;
    m_tabIndex = tab->tabIndex;
    RefreshTier();
}

void ActivityEveryDayRechargeRewardView::ClickGo() {
    const auto& data = m_client_activity_data;
    if (!data)
        return;
    const int t = static_cast<int>(m_tabIndex);
    if (data->value() >= At(data->values(), t)) {
        // Checked here as well, without relying on the collider that RefreshTier turns off: a
        // claimed tier gets a notice and sends no second request.
        if (At(data->rewardgot(), t) != 0)
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordClaimed));
        else if (auto* controller = Controller::ActivityController::Instance())
            controller->RequestActivityReward(data->id(), m_tabIndex, "", 1);
        return;
    }
    UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::Quiet);
}

void ActivityEveryDayRechargeRewardView::ClickClose() {
    // RealClose is passed by name and has to match the message registered in Awake; without a core
    // part the whole object is animated.
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void ActivityEveryDayRechargeRewardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Activity::View
