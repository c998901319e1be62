/*
 * Shows the seconds left before a raid battle and sends the start request when they run out. The
 * proxy's start and stop events drive a single named coroutine, which reads the remaining time
 * from the proxy on each pass and keeps no count of its own.
 */
#include "modes/teamraid/TeamBattleTimerView.h"

#include "engine/ui/UIBinder.h"
#include "engine/ui/UILabel.h"
#include "framework/lang/Language.h"
#include "framework/log/MDebug.h"
#include "modes/teamraid/TeamRaidCommon.h"

using GameBase::Language::Language;

namespace Zel::TeamBattle::View {

using namespace Raid;

namespace {
constexpr const char* TaskName = "ShowRecoverTime";
}

// Label and subscriptions are set up here so that a start event raised right after creation
// already finds both.
void TeamBattleTimerView::Awake() {
    Engine::UIBinder p(gameObject());
    m_lbTimer = p.TryGet<Engine::UILabel>("core/timer");
    // Subscribed on creation: the controller hands the countdown over right after opening the view.
    if (Model::TeamBattleProxy* raid = Proxy()) {
        raid->battleTimerStartHandler.Add(this, &TeamBattleTimerView::TimerStart);
        raid->battleTimerStopHandler.Add(this, &TeamBattleTimerView::TimerStop);
        m_subscribed = true;
    }
}

void TeamBattleTimerView::OnDestroy() {
    if (Model::TeamBattleProxy* raid = Proxy(); raid && m_subscribed) {
        raid->battleTimerStartHandler.Remove(this, &TeamBattleTimerView::TimerStart);
        raid->battleTimerStopHandler.Remove(this, &TeamBattleTimerView::TimerStop);
    }
}

void TeamBattleTimerView::TimerStart() {
    // Stopping by name first leaves one countdown running when the start event repeats; two would
    // each send a request.
    StopCoroutine(TaskName);
    StartCoroutine(ShowRecoverTime(), TaskName);
}

// Ends the countdown without sending the start request.
void TeamBattleTimerView::TimerStop() {
    StopCoroutine(TaskName);
}

Engine::Task TeamBattleTimerView::ShowRecoverTime() {
    for (;;) {
        const Model::TeamBattleProxy* raid = Proxy();
        const uint32_t left = raid ? raid->GetBattleStartNT() : 0;
        // The value is unsigned, so this means exactly 0.
        if (left < 1) {
            GameBase::MDebug::Log("进入组队挂机");
            m_startSent = true;
            Opt(Protocol::RTO_BATTLE_START, MyId(), RoomLeader());
            co_return;
        }
        if (Engine::UILabel* label = m_lbTimer.get())
            label->text(Language::GetLanguageById(WordLeft, static_cast<int32_t>(left)));
        // Waiting half a second means a change of the whole seconds shows at most about that much
        // late.
        co_await Engine::WaitSeconds(StepSeconds);
    }
}

}  // namespace Zel::TeamBattle::View
