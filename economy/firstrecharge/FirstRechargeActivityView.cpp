/*
 * Shows the first-pay activity and drives its single button. Awake finds the widgets and prepares
 * one tween per reward slot, then Start fills in the fixed texts and pictures, passes the activity
 * to SetData and sets off the pulse. SetData copies the activity's id, value and claim state into
 * fields, and both the button text and ClickGo go by those fields. Closing takes two steps:
 * ClickClose plays an animation that names the RealClose message, and RealClose takes the screen
 * down.
 */
#include "economy/firstrecharge/FirstRechargeActivityView.h"

#include <algorithm>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "economy/firstrecharge/RechargeTempView.h"
#include "engine/SceneObject.h"
#include "engine/motion/TweenScale.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITexture.h"
#include "framework/lang/Language.h"
#include "protocol/proto/activity.pb.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"
#include "ui/component/GameResBigView.h"
#include "ui/component/GameResUtil.h"
#include "ui/util/RechargeEntry.h"
#include "ui/util/TransformUtil.h"
#include "ui/util/UIUtil.h"

namespace Zel::FirstRecharge::View {

using GameBase::Language::Language;

void FirstRechargeActivityView::Awake() {
    BindBase();
    const Engine::UIBinder parts(gameObject());
    m_core = gameObject()->Find("core");
    // A title that is not found is still stored as null, so index k keeps matching its word in
    // Start.
    for (const char* name : {"core/title0", "core/title1", "core/title2"})
        m_titles.emplace_back(parts.TryGet<Engine::UILabel>(name));
    m_action = parts.TryGet<Engine::UILabel>("core/btnGo/Label");
    m_background = parts.TryGet<Engine::UITexture>("core/background");
    m_hero = parts.TryGet<Engine::UITexture>("core/hero");
    m_effect = gameObject()->Find("core/effect");
    for (size_t k = 0; k < SlotCount; ++k) {
        Engine::SceneObject* slot = gameObject()->Find("core/rewards/slot" + std::to_string(k));
        // Stored before the null check so that m_slots[k] stays slot k. m_tweens skips missing
        // slots instead: without slot1 it holds the tweens of slots 0, 2 and 3, and the pulse
        // passes over the gap.
        m_slots.emplace_back(slot);
        if (!slot)
            continue;
        auto* tween = slot->GetComponent<Engine::TweenScale>();
        if (!tween)
            tween = slot->AddComponent<Engine::TweenScale>();
        tween->style = Engine::UITweener::Style::Once;
        tween->animationCurve = curve;
        tween->duration = duration;
        tween->from = startScale;
        tween->to = endScale;
        // Kept off until UpdateScale gives this slot its turn; otherwise the slots could all pulse
        // together.
        tween->enabled(false);
        // One slot pulses after the other.
        tween->AddOnFinished([this] { UpdateScale(); }, this);
        m_tweens.emplace_back(tween);
    }
    RegisterMessage("ClickGo", [this](const Engine::MessageArg&) { ClickGo(); });
    RegisterMessage("ClickClose", [this](const Engine::MessageArg&) { ClickClose(); });
    RegisterMessage("UpdateScale", [this](const Engine::MessageArg&) { UpdateScale(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
}

void FirstRechargeActivityView::Start() {
    if (m_effect)
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            ui->AddEffect(m_effect.get(), Effect, gameObject(), false);
    if (m_background)
        m_background->material(Background);
    if (m_hero)
        m_hero->material(HeroPicture);
    // The order pairs with title0, title1 and title2 from Awake.
    const uint32_t words[] = {WordTitle, WordDesc, WordJust};
    for (size_t k = 0; k < m_titles.size(); ++k)
        if (m_titles[k])
            m_titles[k]->text(Language::GetLanguageById(words[k]));
    const Activity::Model::ActivityProxy* proxy = Activity::Model::ActivityProxy::Instance();
    // Null is passed on when there is no proxy or no such activity; SetData then empties the slots
    // and leaves the button text alone.
    SetData(proxy ? proxy->GetClientActivityByType(FirstPayActivityType) : nullptr, false);
    UpdateScale();
}

void FirstRechargeActivityView::SetData(Activity::Model::ConstClientActivityPtr data, bool isResetPosition) {
    ActivityBaseView::SetData(data, isResetPosition);
    // Clearing comes before the null check, so old icons go away even without data, and a repeated
    // call does not stack new icons on old ones.
    for (const auto& slot : m_slots)
        if (slot)
            UI::TransformUtil::ClearChildren(slot.get());
    if (!data)
        return;
    if (data->rewards_size() > 0) {
        const auto& sources = data->rewards(0).source();
        // Just the first reward entry is shown, cut to the slots available: six sources fill four
        // slots, while two sources leave slots 2 and 3 empty. Before Awake m_slots is empty, so
        // nothing is drawn.
        const size_t shown =
            std::min<size_t>({static_cast<size_t>(sources.size()), SlotCount, m_slots.size()});
        for (size_t k = 0; k < shown; ++k) {
            if (!m_slots[k])
                continue;
            if (UI::GameResBigView* view = UI::GameResUtil::GetGameResBigView(m_slots[k].get())) {
                view->isShowName = true;
                view->isShowCount = true;
                view->isShowTip = true;
                view->isEnabledCollider = true;
                view->Scale(90);
                view->GameResData(
                    UI::GameResUtil::ConvertGameResDataFromClientSource(sources.Get(static_cast<int>(k))));
            }
        }
    }
    m_rewardGot = Activity::Model::At(data->rewardgot(), 0);
    m_value = data->value();
    m_id = data->id();
    if (!m_action)
        return;
    // A value of 0 offers payment whatever the claim state is. Otherwise 0 means claimable and 1
    // means claimed; another claim state leaves the text as it was.
    if (m_value == 0)
        m_action->text(Language::GetLanguageById(WordGoPay));
    else if (m_rewardGot == 0)
        m_action->text(Language::GetLanguageById(WordClaim));
    else if (m_rewardGot == 1)
        m_action->text(Language::GetLanguageById(WordClaimed));
}

// Starts one tween and moves the index on; that tween's finish callback calls this again, which
// keeps the chain going. With four tweens the order is 0, 1, 2, 3, 0.
void FirstRechargeActivityView::UpdateScale() {
    if (m_tweens.empty())
        return;
    const size_t k = m_nextTween % m_tweens.size();
    m_nextTween = (k + 1) % m_tweens.size();
    if (Engine::TweenScale* tween = m_tweens[k].get()) {
        tween->enabled(true);
        // From the second round on the tween has already run to its end, so it must be rewound
        // before it can play again.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// Follows the same fields as the button text: pay, claim, or a notice that the reward was claimed.
// The screen closes in each case, without waiting for the server's answer to a claim.
void FirstRechargeActivityView::ClickGo() {
    if (m_value != 0) {
        if (m_rewardGot == 1)
            UI::Alert::FlyWordErr(Language::GetLanguageById(WordClaimed));
        else if (m_rewardGot == 0)
            if (auto* controller = Activity::Controller::ActivityController::Instance())
                controller->RequestActivityReward(m_id, 0, "", 1);
    } else {
        UI::RechargeEntry::OpenRechargeShop(UI::RechargeEntry::DefaultTab, UI::RechargeEntry::ECheck::Quiet);
    }
    ClickClose();
}

void FirstRechargeActivityView::ClickClose() {
    // The animation plays on the core part, or on the whole object if that part is missing.
    // "RealClose" must match the name registered in Awake.
    UI::UIUtil::PlayCloseViewAni(m_core ? m_core.get() : gameObject(), gameObject(), "RealClose",
                                 UI::UIUtil::EViewAniType::NormalView);
}

void FirstRechargeActivityView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::FirstRecharge::View
