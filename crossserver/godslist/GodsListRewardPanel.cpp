/*
 * Holds the common parts of a reward panel: finding its objects, routing its button messages,
 * running the countdown and closing. FindParts() has to run before the rest, since closing and
 * layout use the objects it stores. The countdown runs as a named coroutine from StartCountdown()
 * until Closing() stops it.
 */
#include "crossserver/godslist/GodsListRewardPanel.h"

#include "ui/util/UIUtil.h"

namespace Zel::GodList::View {

void GodsListRewardPanel::FindParts() {
    grayColor = UI::UIUtil::GrayColor;
    Engine::SceneObject* o = gameObject();
    Core = o->Find("core");
    background = o->Find("core/background");
    closeBtn = o->Find("core/closeBtn");
    title = o->Find("core/title");
    labelRewardBegin = o->Find("core/labelRewardBegin");
    labelRewardEnd = o->Find("core/labelRewardEnd");
    // The layout numbers these labels from 0, so a two-entry array looks for labelActivityTitle0
    // and labelActivityTitle1.
    for (size_t i = 0; i < labelActivityTitle.size(); ++i)
        labelActivityTitle[i] = o->Find("core/labelActivityTitle" + std::to_string(i));
    rewardSc = o->Find("core/rewardSc");
    rewardgrid = o->Find("core/rewardSc/rewardgrid");
    rewardTemplate = o->Find("core/rewardTemplate");
    btnLookRanking = o->Find("core/btnLookRanking");
    LabelLookRankingTitle = o->Find("core/btnLookRanking/LabelLookRankingTitle");
    LabelMyrank = o->Find("core/LabelMyrank");
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("CheckRankHandler", [this](const Engine::MessageArg&) { CheckRankHandler(); });
    RegisterMessage("GetRankRewardHandler", [this](const Engine::MessageArg&) { GetRankRewardHandler(); });
}

void GodsListRewardPanel::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(Core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GodsListRewardPanel::StartCountdown() {
    // The name must match the one in Closing(), which stops the coroutine by it.
    RestartCoroutine(ShowRemainTime(), "ShowRemainTime");
}

void GodsListRewardPanel::Closing() {
    StopCoroutine("ShowRemainTime");
    CloseHandler();
}

Engine::Task GodsListRewardPanel::RefreshPosition() {
    // Layout waits for the next frame, and the grid is arranged before the scroll view is reset
    // over it.
    co_await Engine::NextFrame();
    Parts::Relayout(rewardgrid);
    Parts::ResetScroll(rewardSc);
}

Engine::Task GodsListRewardPanel::ShowRemainTime() {
    for (;;) {
        // Refreshing before the wait shows the time at once instead of after the first
        // TickSeconds. The loop has no exit of its own.
        RefreshRemainTime();
        co_await Engine::WaitSeconds(TickSeconds);
    }
}

}  // namespace Zel::GodList::View
