/*
 * Keeps the server's latest first-recharge notice and derives from it the current step, its
 * countdown and the state of the main screen's button. SetFirstChargeInfo stores the notice and
 * then signals the change; the getters look the current step up again on each call, so they follow
 * the newest notice. The one-time and activity offers are not stored here but asked of the game
 * and activity proxies when needed. OpenFirstRechargeView combines all these answers to choose
 * which windows to open.
 */
#include "economy/firstrecharge/FirstRechargeProxy.h"

#include "economy/activity/ActivityProxy.h"
#include "economy/firstrecharge/FirstRecahrgeRepeatedlyView.h"
#include "economy/firstrecharge/FirstRechargeActivityView.h"
#include "economy/firstrecharge/FirstRechargeOnceView.h"
#include "framework/lang/Language.h"
#include "game/ERefershType.h"
#include "game/FunctionData.h"
#include "game/GameProxy.h"
#include "protocol/proto/activity.pb.h"
#include "protocol/proto/recharge.pb.h"
#include "ui/UIMgr.h"
#include "ui/reminder/ReminderFeed.h"
#include "ui/reminder/ReminderNames.h"

namespace Zel::FirstRecharge::Model {

namespace R = UI::Reminder::FirstRechargeProxy;

thread_local FirstRechargeProxy* FirstRechargeProxy::instance = nullptr;

namespace {

int64_t ServerSeconds() {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    return game ? game->ServerTimeTicksSEC() : 0;
}

// The queries withdrawn in OnDestroy. One added in Awake must be listed here too, or its provider
// would stay registered after the proxy is gone.
constexpr const char* kQueries[] = {R::CanShowFirstRechargeOnce, R::GetCdTime, R::GetFirstRechargeActivity,
                                    R::GetFirstRechargeTextType};

}  // namespace

void FirstRechargeProxy::Awake() {
    Engine::ClaimSingleton(instance, this, "FirstRechargeProxy must be singleton");
    UI::ReminderFeed& feed = UI::ReminderFeed::Get();
    // The providers read the static instance instead of capturing this, so a query made while no
    // proxy exists gets 0, or HideIcon for the text type.
    feed.Provide(R::CanShowFirstRechargeOnce,
                 [] { return instance && instance->CanShowFirstRechargeOnce() ? 1 : 0; });
    feed.Provide(R::GetCdTime, [] { return instance ? instance->GetCdTime() : 0; });
    feed.Provide(R::GetFirstRechargeActivity,
                 [] { return instance && instance->GetFirstRechargeActivity() ? 1 : 0; });
    feed.Provide(R::GetFirstRechargeTextType, [] {
        return static_cast<int64_t>(instance ? instance->GetFirstRechargeTextType()
                                             : EFirstRechargeTextType::HideIcon);
    });
}

void FirstRechargeProxy::OnDestroy() {
    // Only the registered proxy withdraws the queries; another copy being destroyed leaves them
    // working. The test must come before ReleaseSingleton, while instance still tells which one
    // this is.
    if (instance == this)
        for (const char* query : kQueries) UI::ReminderFeed::Get().Withdraw(query);
    Engine::ReleaseSingleton(instance, this);
}

void FirstRechargeProxy::SetFirstChargeInfo(const Protocol::LOBBY2CLIENTContinueChargeNtf& msg) {
    // The key is the step's place in the notice counted from 1, not its own index field: conf(0)
    // goes under key 1. No step has key 0, so the initial curIndex of 0 means there is no current
    // step.
    for (int i = 0; i < msg.conf_size(); ++i)
        firstRechargeInfoDic[static_cast<uint32_t>(i + 1)] = FirstRechargeInfo::From(msg.conf(i));
    // The arrival time and the remaining seconds form a pair from which GetCdTime works, so they
    // must be set together.
    lastSetverTime = ServerSeconds();
    curIndex = msg.index();
    cdTimer = msg.gettime();
    // Signals go out after all fields are stored, so a listener that reads back sees the new step
    // and countdown.
    UpdateFirstRechargeIcon.Invoke();
    // Only the two queries that depend on this notice are reported; the one-time and activity
    // offers come from other proxies.
    UI::ReminderFeed::Get().Changed(R::GetFirstRechargeTextType);
    UI::ReminderFeed::Get().Changed(R::GetCdTime);
}

// The pointer leads into the map. A later notice overwrites the step in place, so a caller that
// keeps the pointer would see the new content.
const FirstRechargeInfo* FirstRechargeProxy::GetInfo(uint32_t key) const {
    auto it = firstRechargeInfoDic.find(key);
    return it == firstRechargeInfoDic.end() ? nullptr : &it->second;
}

std::optional<std::vector<uint32_t>> FirstRechargeProxy::GetChargeStalls() const {
    const FirstRechargeInfo* step = Current();
    if (!step)
        return std::nullopt;
    return step->chargeValue;
}

uint32_t FirstRechargeProxy::GetSkillNameByIndex(uint32_t campPosition) const {
    const FirstRechargeInfo* step = Current();
    if (!step || campPosition >= step->skillId.size())
        return 0;
    return step->skillId[campPosition];
}

std::optional<std::vector<Game::GameResData>> FirstRechargeProxy::GetRewardsByIndex(uint32_t influenceIndex,
                                                                                    uint32_t index) const {
    const FirstRechargeInfo* step = Current();
    if (!step)
        return std::nullopt;
    auto camp = step->chargePrizeDic.find(influenceIndex);
    if (camp == step->chargePrizeDic.end() || index >= camp->second.size())
        return std::nullopt;
    return camp->second[index];
}

std::string FirstRechargeProxy::GetTypeName() const {
    const FirstRechargeInfo* step = Current();
    return step && step->chargeType == FirstRechargeInfo::ContinuedChargeType
               ? GameBase::Language::Language::GetLanguageById(WordContinuedType)
               : std::string();
}

std::string FirstRechargeProxy::GetFirstRechargeName() const {
    const FirstRechargeInfo* step = Current();
    return step ? step->name : std::string();
}

bool FirstRechargeProxy::CanOpenFirstRecharge() const {
    return Current() && cdTimer > 0;
}

int64_t FirstRechargeProxy::GetCdTime() const {
    // With 600 seconds received at server time 1000, the result is 500 at time 1100. It is not
    // held at zero and turns negative after 1600.
    return cdTimer + lastSetverTime - ServerSeconds();
}

EFirstRechargeTextType FirstRechargeProxy::GetFirstRechargeTextType() const {
    if (!CanOpenFirstRecharge())
        return EFirstRechargeTextType::HideIcon;
    // At step 1 the button shows the name without a countdown; the countdown appears from step 2
    // on.
    return curIndex == 1 ? EFirstRechargeTextType::HideTime : EFirstRechargeTextType::ShowTime;
}

Activity::Model::ClientActivityPtr FirstRechargeProxy::GetFirstRechargeActivity() const {
    const Activity::Model::ActivityProxy* activities = Activity::Model::ActivityProxy::Instance();
    if (!activities)
        return nullptr;
    Activity::Model::ClientActivityPtr activity =
        activities->GetClientActivityByType(static_cast<int32_t>(FirstRechargeActivityType));
    // An activity whose rewardgot list has an entry counts as taken and is reported as none.
    return activity && activity->rewardgot_size() == 0 ? activity : nullptr;
}

bool FirstRechargeProxy::CanShowFirstRechargeOnce() const {
    const Game::GameProxy* game = Game::GameProxy::Instance();
    auto row = Game::FunctionData::GetFunctionData(FirstRechargeFunction);
    return game && row && row->isShow && game->GetRefreshCount(Game::ERefershType::FirstChargeTimes) == 0;
}

bool FirstRechargeProxy::OpenFirstRechargeView() {
    // All conditions are read before the first window opens, so opening one cannot change which
    // others follow.
    const bool activity = GetFirstRechargeActivity() != nullptr;
    const bool once = CanShowFirstRechargeOnce();
    const bool repeated = GetFirstRechargeTextType() != EFirstRechargeTextType::HideIcon;
    const Activity::Model::ActivityProxy* activities = Activity::Model::ActivityProxy::Instance();
    const bool newRewards = activities && activities->GetActivedNewFirstRechargeRewardActivity();
    if (UI::UIMgr* ui = UI::UIMgr::Instance()) {
        if (activity)
            ui->Open(View::FirstRechargeActivityView::PATH);
        if (once)
            ui->Open(View::FirstRechargeOnceView::PATH);
        if (repeated)
            ui->Open(View::FirstRecahrgeRepeatedlyView::PATH);
    }
    if (newRewards)
        StartOpenNewFirst();
    // New rewards alone leave the result false, so the caller still performs its own action
    // besides the delayed window.
    return activity || once || repeated;
}

void FirstRechargeProxy::StartOpenNewFirst() {
    StartCoroutine(openNewFirst(), "openNewFirst");
}

Engine::Task FirstRechargeProxy::openNewFirst() {
    co_await Engine::NextFrame();
    // The UI manager is looked up after the wait, because it may have gone away during that frame.
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Open(NewFirstRechargeViewPath);
}

}  // namespace Zel::FirstRecharge::Model
