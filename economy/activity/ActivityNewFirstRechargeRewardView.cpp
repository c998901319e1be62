/*
 * Runs a window of recharge stages, with one tab per row of the activity's values and one button
 * for the chosen row. Start takes the activity from the proxy and InitView builds the tabs; later
 * signals reach UpdateView, which swaps in the newest activity and redraws through
 * RefreshRewardSelect. m_tabIndex is the row shared by all of this: it indexes the parallel lists
 * of targets, claimed flags, rewards and captions, a tab tap changes it and ClickGo acts on it. A
 * row can be claimed once the activity's value reaches its target and its claimed flag is still 0.
 */
#include "economy/activity/ActivityNewFirstRechargeRewardView.h"

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityPages.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITable.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UIToggle.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "game/CSVCells.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::Activity::View {

using GameBase::Language::Language;
using Model::ActivityProxy;
using Model::At;

void ActivityNewFirstRechargeRewardTabTemplate::Awake() {
    const Engine::UIBinder b(gameObject());
    lbName = b.TryGet<Engine::UILabel>("lbName");
    lbDesc = b.TryGet<Engine::UILabel>("lbDesc");
    goReminder = gameObject()->FindDeep("goReminder");
    toggle = gameObject()->GetComponent<Engine::UIToggle>();
}

void ActivityNewFirstRechargeRewardTabTemplate::SetData(uint32_t index, uint32_t need,
                                                        const std::string& desc, uint32_t chosenIndex) {
    tabIndex = index;
    needRechargeNum = static_cast<int32_t>(need);
    if (lbName)
        lbName->text(Language::GetLanguageById(139500002, need));
    // The row's own text is carried but the tab shows only its target.
    (void)desc;
    // Just the chosen tab is switched on here; the other tabs leave their toggles untouched.
    if (toggle && index == chosenIndex)
        toggle->Set(true, false);
}

void ActivityNewFirstRechargeRewardTabTemplate::RefreshReminder(bool show) {
    if (goReminder)
        goReminder->SetActive(show);
}

void ActivityNewFirstRechargeRewardView::Awake() {
    const Engine::UIBinder b(gameObject());
    lbTitle = b.TryGet<Engine::UILabel>("core/lbTitle");
    tabelDesc = b.TryGet<Engine::UITable>("core/tabelDesc");
    tabelSubDesc = b.TryGet<Engine::UITable>("core/tabelSubDesc");
    lbDesc1 = b.TryGet<Engine::UILabel>("core/tabelDesc/lbDesc1");
    lbDesc2 = b.TryGet<Engine::UILabel>("core/tabelDesc/lbDesc2");
    lbDesc3 = b.TryGet<Engine::UILabel>("core/tabelDesc/lbDesc3");
    lbDescReward1 = b.TryGet<Engine::UILabel>("core/tabelSubDesc/lbDescReward1");
    lbDescReward2 = b.TryGet<Engine::UILabel>("core/tabelSubDesc/lbDescReward2");
    gdTabs = b.TryGet<Engine::UIGrid>("core/gdTabs");
    gdRewards = b.TryGet<Engine::UIGrid>("core/gdRewards");
    templateTabs = gameObject()->Find("core/templateTabs");
    rechargeSprite = gameObject()->Find("core/rechargeSprite");
    rechargeLable = b.TryGet<Engine::UILabel>("core/rechargeSprite/rechargeLable");
    tweener = b.TryGet<Engine::TweenScale>("core/rechargeSprite");
    girlTexture = b.TryGet<Engine::UITexture>("core/girlTexture");
    core = gameObject()->Find("core");
    weaponTexture = b.TryGet<Engine::UITexture>("core/weaponTexture");
    bgTexture = b.TryGet<Engine::UITexture>("core/bgTexture");
    // These handlers are found by name. "RealClose" must match the name that ClickClose hands to
    // the close animation.
    RegisterMessage("ClickGo", [this](const Engine::MessageArg&) { ClickGo(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void ActivityNewFirstRechargeRewardView::Start() {
    if (ActivityProxy* proxy = ActivityProxy::Instance()) {
        proxy->showActivityReminderHandle.Add(this, &ActivityNewFirstRechargeRewardView::UpdateView);
        proxy->refreshNotActivityHandle.Add(this, &ActivityNewFirstRechargeRewardView::UpdateView);
        // Records that the handlers were added, so that OnDestroy has nothing to remove for a
        // window destroyed before Start or started without a proxy.
        m_listening = true;
        // This may be null. InitView then draws nothing, and UpdateView builds the tabs when an
        // activity turns up.
        m_client_activity_data = proxy->GetActivedNewFirstRechargeRewardActivity();
    }
    m_tabIndex = 0;
    InitView();
}

void ActivityNewFirstRechargeRewardView::OnDestroy() {
    if (!m_listening)
        return;
    if (ActivityProxy* proxy = ActivityProxy::Instance()) {
        proxy->showActivityReminderHandle.Remove(this, &ActivityNewFirstRechargeRewardView::UpdateView);
        proxy->refreshNotActivityHandle.Remove(this, &ActivityNewFirstRechargeRewardView::UpdateView);
    }
}

void ActivityNewFirstRechargeRewardView::InitView() {
    if (!m_client_activity_data || !templateTabs || !gdTabs)
        return;
    ActivityPages::ShowTexture(girlTexture.get(), GirlTexture);
    ActivityPages::ShowTexture(weaponTexture.get(), WeaponTexture);
    ActivityPages::ShowTexture(bgTexture.get(), BgTexture);
    // The template is visible while it is copied and hidden again after the loop, so it does not
    // remain as an extra tab.
    templateTabs->SetActive(true);
    UI::TransformUtil::ClearChildren(gdTabs->gameObject(), true);
    gdTabList.clear();
    const auto& a = *m_client_activity_data;
    for (int i = 0; i < a.values_size(); ++i) {
        Engine::SceneObject* copy =
            Engine::SceneObject::Instantiate(templateTabs.get(), gdTabs->gameObject());
        copy->SetActive(true);
        auto* tab = copy->GetComponent<ActivityNewFirstRechargeRewardTabTemplate>();
        // The template must carry the tab component. A skipped copy would shift the later entries
        // of gdTabList against their row numbers, and the redraw and the relabelling both pair
        // tabs with rows by position.
        if (!tab)
            continue;
        // The list of row texts may be shorter than the list of targets; a row beyond its end gets
        // an empty text.
        tab->SetData(static_cast<uint32_t>(i), a.values(i),
                     i < a.childdesc_l_size() ? Model::ActivityText(a.childdesc_l(i)) : std::string(),
                     m_tabIndex);
        // Attached after SetData has switched on the chosen tab, so that first selection is made
        // before ClickTab is listening.
        if (tab->toggle)
            tab->toggle->onChange.Add(
                this, [this, ref = Engine::Ref<ActivityNewFirstRechargeRewardTabTemplate>(tab)](
                          Engine::UIToggle*) { ClickTab(ref.get()); });
        gdTabList.emplace_back(tab);
    }
    templateTabs->SetActive(false);
    gdTabs->Reposition();
    RefreshRewardSelect();
}

void ActivityNewFirstRechargeRewardView::RefreshRewardSelect() {
    if (!m_client_activity_data)
        return;
    const auto& a = *m_client_activity_data;
    const uint32_t r = m_tabIndex;
    if (lbTitle)
        lbTitle->text(Model::ActivityText(a.name_l()));
    // The description is one text with its lines separated by semicolons. Empty pieces are
    // dropped, so "a;;b" fills the first two labels and clears the third; pieces after the third
    // are not shown.
    std::vector<std::string> parts;
    for (const std::string& p : Game::CSVCells::GetStrArrayByString(Model::ActivityText(a.desc_l()), ";"))
        if (!p.empty())
            parts.push_back(p);
    const Engine::Ref<Engine::UILabel>* lines[] = {&lbDesc1, &lbDesc2, &lbDesc3};
    for (size_t k = 0; k < 3; ++k)
        if (*lines[k])
            (*lines[k])->text(k < parts.size() ? parts[k] : std::string());
    if (tabelDesc)
        tabelDesc->Reposition();
    if (lbDescReward1)
        lbDescReward1->text(Language::GetLanguageById(139500005));
    if (lbDescReward2)
        lbDescReward2->text(static_cast<int>(r) < a.child2desc_l_size()
                                ? Model::ActivityText(a.child2desc_l(static_cast<int>(r)))
                                : std::string());
    if (tabelSubDesc)
        tabelSubDesc->Reposition();
    // With targets 100 and 500 and a value of 300, row 0 is reached and row 1 is not. If row 0 has
    // been claimed, its button is greyed, while row 1 keeps a live button that leads to the
    // recharge shop.
    const uint32_t need = At(a.values(), r);
    const bool reached = a.value() >= need;
    const bool claimed = At(a.rewardgot(), r) != 0;
    // The three words stand for a claimed row, a row ready to claim and a target not yet reached,
    // in that order.
    if (rechargeLable)
        rechargeLable->text(Language::GetLanguageById(reached && claimed ? 14450027
                                                      : reached          ? 14409304
                                                                         : 139500006));
    // An unreached row keeps its button enabled, because ClickGo then opens the shop; just a
    // claimed row disables it.
    if (auto* button = rechargeSprite ? rechargeSprite->GetComponent<Engine::UIButton>() : nullptr)
        button->isEnabled(!(reached && claimed));
    if (auto* sprite = rechargeSprite ? rechargeSprite->GetComponent<Engine::UISprite>() : nullptr)
        sprite->color(reached && claimed ? UI::UIUtil::BTN_DISABLE_COLOR : UI::UIUtil::BTN_ENABLE_COLOR);
    // Each redraw of an unclaimed row restarts the pulse from its beginning.
    ActivityPages::Pulse(tweener.get(), !(reached && claimed));
    const int ri = static_cast<int>(r);
    // The size check comes before the indexed access, which protobuf does not allow out of range.
    // A row without a reward entry passes an empty list, which clears the icons of the row shown
    // before.
    ActivityPages::FillRewards(gdRewards.get(),
                               ri < a.rewards_size()
                                   ? std::vector<Protocol::ClientSource>(a.rewards(ri).source().begin(),
                                                                         a.rewards(ri).source().end())
                                   : std::vector<Protocol::ClientSource>{},
                               70, false, true);
    // The reminders cover the whole tab row, not just the chosen tab: each marks a row that is
    // reached and unclaimed, so a claim clears its mark at the next redraw.
    for (size_t i = 0; i < gdTabList.size(); ++i)
        if (auto* tab = gdTabList[i].get())
            tab->RefreshReminder(a.value() >= At(a.values(), static_cast<int64_t>(i)) &&
                                 At(a.rewardgot(), static_cast<int64_t>(i)) == 0);
}

void ActivityNewFirstRechargeRewardView::ClickTab(ActivityNewFirstRechargeRewardTabTemplate* tab) {
    // A change that leaves the toggle off is ignored, so when the choice moves, the tab being left
    // cannot take the chosen row back.
    if (!tab || !tab->toggle || !tab->toggle->value())
        return;
    m_tabIndex = tab->tabIndex;
    RefreshRewardSelect();
}

void ActivityNewFirstRechargeRewardView::ClickGo() {
    if (!m_client_activity_data)
        return;
    const auto& a = *m_client_activity_data;
    const uint32_t need = At(a.values(), m_tabIndex);
    // The target is tested before the claimed flag, matching the states the button shows: short of
    // the target opens the shop, claimed gives a message, and what remains is a claim.
    if (a.value() < need) {
        UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab,
                                            UI::RechargeEntry::ECheck::WithTips);
        return;
    }
    if (At(a.rewardgot(), m_tabIndex) != 0) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(137000028));
        return;
    }
    // The request names the row by its zero-based index. Nothing is marked as claimed here; the
    // window changes when a proxy signal brings UpdateView the new figures.
    if (auto* controller = Controller::ActivityController::Instance())
        controller->RequestActivityReward(a.id(), m_tabIndex, "", 1);
}

void ActivityNewFirstRechargeRewardView::UpdateView() {
    const ActivityProxy* proxy = ActivityProxy::Instance();
    if (!proxy)
        return;
    Model::ConstClientActivityPtr next = proxy->GetActivedNewFirstRechargeRewardActivity();
    // Type 53 is the fallback when the proxy names no active activity. If that is missing too, the
    // window keeps showing what it has.
    if (!next)
        next = proxy->GetClientActivityByType(53);
    if (!next)
        return;
    // Covers a window that started without an activity: this first one builds the tabs, and
    // InitView draws the chosen row itself.
    if (!m_client_activity_data) {
        m_client_activity_data = next;
        InitView();
        return;
    }
    // The type is compared, not the id, so fresh figures of the same type keep the player's chosen
    // tab. A new type goes back to row 0 and relabels the existing tabs.
    if (next->actype() != m_client_activity_data->actype()) {
        m_tabIndex = 0;
        // The tab row stays as built: the new activity's rows label the tabs there are.
        if (next->values_size() > static_cast<int>(gdTabList.size()))
            GameBase::MDebug::LogWarning("first-recharge rewards: activity " + std::to_string(next->id()) +
                                         " has " + std::to_string(next->values_size()) + " rows for " +
                                         std::to_string(gdTabList.size()) +
                                         " tabs, the extra rows are not shown");
        for (size_t i = 0; i < gdTabList.size(); ++i)
            if (auto* tab = gdTabList[i].get())
                tab->SetData(static_cast<uint32_t>(i), At(next->values(), static_cast<int64_t>(i)),
                             std::string(), 0);
    }
    // Replaced after the type comparison above, which still needs the old activity.
    m_client_activity_data = next;
    // Keeps the chosen row within the tabs that were built; with no tabs it falls back to 0.
    if (m_tabIndex >= gdTabList.size())
        m_tabIndex = 0;
    RefreshRewardSelect();
}

void ActivityNewFirstRechargeRewardView::ClickClose() {
    // The animation plays on the whole window when "core" was not found, so closing does not
    // depend on that part.
    UI::UIUtil::PlayCloseViewAni(core ? core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void ActivityNewFirstRechargeRewardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PrefabPath);
}

}  // namespace Zel::Activity::View
