/*
 * Turns the server's record of the paid daily pack into a small state that the window and the
 * reminder feed read. ActivityProxy calls a hook that ends in SetStrongInfo, which copies the
 * activity, reads the row of the current step, fires the update event and marks the reminders as
 * changed. Claiming goes the other way, through ActivityController, and changes no field here.
 * Awake must come first, since the hook and the reminder readers find the component through the
 * static instance.
 */
#include "economy/strongactivity/StrongActivityProxy.h"

#include <stdexcept>

#include "economy/activity/ActivityController.h"
#include "economy/activity/ActivityProxy.h"
#include "economy/activity/ClientData.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "ui/component/GameResUtil.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::StrongActivity::Model {

namespace R = UI::Reminder;
using Activity::Model::ActivityProxy;

thread_local StrongActivityProxy* StrongActivityProxy::instance = nullptr;

void StrongActivityProxy::Awake() {
    if (instance && instance != this)
        throw std::logic_error("StrongActivityProxy must be singleton");
    instance = this;
    // The hook captures nothing and looks the instance up when it runs, so it does nothing once
    // the component is gone.
    ActivityProxy::setStrongInfo = [] {
        if (StrongActivityProxy* self = StrongActivityProxy::Instance())
            self->SetStrongInfo();
    };
    Provide();
}

void StrongActivityProxy::OnDestroy() {
    // A component that does not hold the claim must leave the owner's hook and feed entries in
    // place.
    if (instance != this)
        return;
    instance = nullptr;
    ActivityProxy::setStrongInfo = nullptr;
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    feed.Withdraw(R::StrongActivityProxy::GetBtnStatus);
    feed.Withdraw(R::StrongActivityProxy::Rewards);
}

void StrongActivityProxy::Provide() {
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    // 0 stands for a missing component and equals eStrongBtnStatus::Null, a value GetBtnStatus
    // itself does not return.
    feed.Provide(R::StrongActivityProxy::GetBtnStatus, [] {
        const StrongActivityProxy* self = StrongActivityProxy::Instance();
        return self ? static_cast<int64_t>(self->GetBtnStatus()) : 0;
    });
    feed.Provide(R::StrongActivityProxy::Rewards, [] {
        const StrongActivityProxy* self = StrongActivityProxy::Instance();
        return self ? static_cast<int64_t>(self->Rewards().size()) : 0;
    });
}

void StrongActivityProxy::SetStrongInfo() {
    const ActivityProxy* proxy = ActivityProxy::Instance();
    Activity::Model::ClientActivityPtr held = proxy ? proxy->GetClientActivityByType(ActivityType) : nullptr;
    if (!held)
        return;
    // A copy: the model merges later updates into its own record, and this state follows them only here.
    auto activity = std::make_shared<const Protocol::ClientActivity>(*held);
    m_clientActivity = activity;
    m_curPayIndex = activity->value();
    // The step picks the row, so m_curPayIndex must be set first. The row's general fields carry
    // pack data: curTime the paid mark, getTime the list price, maxValue the sale price.
    const Activity::Model::ClientData row(*activity, static_cast<int32_t>(m_curPayIndex));
    m_isPay = row.curTime != 0;
    google::protobuf::RepeatedPtrField<Protocol::ClientSource> sources(row.sources.begin(),
                                                                       row.sources.end());
    m_rewards = UI::GameResUtil::ParseGameResDataList(&sources);
    // Steps count from 0, so the last index is one less than the number of values: 7 values give
    // 6, and an empty list gives 0 instead of wrapping round.
    m_maxPayTimes = activity->values_size() > 0 ? static_cast<uint32_t>(activity->values_size() - 1) : 0;
    activityName = Activity::Model::ActivityText(activity->name_l());
    m_content = Activity::Model::ActivityFormat(row.childdesc, std::to_string(row.maxValue));
    m_lastPrice = row.getTime;
    m_newPrice = row.maxValue;
    m_startTime = activity->begintime();
    m_rewardGot = row.rewardGot;
    updateActivityHandler.Invoke();
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    feed.Changed(R::StrongActivityProxy::GetBtnStatus);
    feed.Changed(R::StrongActivityProxy::Rewards);
}

eStrongBtnStatus StrongActivityProxy::GetBtnStatus() const {
    // A claim counts as done on the last step only: with m_maxPayTimes 6, paid and claimed at step
    // 6 gives AlReadyGot, while a paid step 3 gives CanGetReward.
    if (m_curPayIndex == m_maxPayTimes && m_isPay && m_rewardGot == 1)
        return eStrongBtnStatus::AlReadyGot;
    return m_isPay ? eStrongBtnStatus::CanGetReward : eStrongBtnStatus::GoPay;
}

std::string StrongActivityProxy::GetActivityOverDay() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const int64_t now = game ? game->ServerTimeTicksSEC() : 0;
    // Before the start the pack counts as on its first day.
    const int64_t d = now > int64_t{m_startTime} ? (now - int64_t{m_startTime}) / 86400 : 0;
    // The step is compared with the whole days since the start: after 90000 s d is 1, so step 1
    // gives an empty text and step 3 gives 2 days.
    if (int64_t{m_curPayIndex} == d)
        return {};
    return GameBase::Language::Language::GetLanguageById(WordDaysLeft, int64_t{m_curPayIndex} - d);
}

void StrongActivityProxy::RequestActivityReward() const {
    if (!m_clientActivity)
        return;
    if (auto* controller = Activity::Controller::ActivityController::Instance())
        controller->RequestActivityReward(m_clientActivity->id(), m_curPayIndex, "", 1);
}

void AddStrongActivityComponents(Engine::SceneObject* root) {
    if (root)
        root->AddComponent<StrongActivityProxy>();
}

}  // namespace Zel::StrongActivity::Model
