/*
 * Runs the god-list screen on top of the shared CompareProxy. Awake registers the button messages,
 * Start subscribes to the proxy's events and fills the texts and tabs, and OnDestroy takes the
 * subscriptions back. The countdown refresh also changes the model: when the running competition's
 * time is over it rebuilds the schedule, asks for the previous ranking and closes the screen, and
 * when the previous one's reward time is over it clears LastCompare. Singletons are fetched again
 * at each use and checked for null, so a step whose singleton is gone is skipped.
 */
#include "crossserver/godslist/GodsListView.h"

#include "crossserver/godslist/CompareController.h"
#include "crossserver/godslist/CompareProxy.h"
#include "crossserver/godslist/GodsListGoRankBtnTemplateView.h"
#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/godslist/GodsListRewardView.h"
#include "crossserver/godslist/GodsListTagToggleTemplateView.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "modes/rank/RankController.h"
#include "protocol/proto/cross_guild.pb.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::GodList::View {

using GameBase::Language::Language;
using Model::CompareData;
using Model::CompareProxy;

namespace {
constexpr int64_t Day = 86400;
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
// Without a controller the request is dropped silently.
void RequestRanking(int32_t type) {
    if (auto* rank = Rank::Controller::RankController::Instance())
        rank->RequestRankData(type, true);
}
}  // namespace

void GodsListView::Awake() {
    FindParts();
    RegisterMessage("OpenLookRankinghandler",
                    [this](const Engine::MessageArg&) { OpenLookRankinghandler(); });
    // Both buttons share one handler; the flag tells the running ranking (false) from the previous
    // one (true).
    RegisterMessage("GoThisGodRankHandler", [this](const Engine::MessageArg&) { GoGodRankHandler(false); });
    RegisterMessage("GoLastGodRankHandler", [this](const Engine::MessageArg&) { GoGodRankHandler(true); });
}

void GodsListView::Start() {
    if (CompareProxy* p = CompareProxy::Instance()) {
        // Each Add needs its matching Remove in OnDestroy, with the same object and method, or the
        // proxy would keep calling a destroyed view.
        p->RefreshGodRankTaskRewardHandle.Add(this, &GodsListView::RefreshTaskGridStatus);
        p->RefreshGodRankTaskListHandle.Add(this, &GodsListView::RefreshTaskList);
        p->RefreshGodRankRewardHandle.Add(this, &GodsListView::RefreshRankReminder);
        p->CreateGodsListRewardViewHandle.Add(this, &GodsListView::CreateGodsListRewardView);
    }
    Parts::LanguageTexture(background, TEXTURE_BG_1);
    Parts::LanguageTexture(bgHero, TEXTURE_BG_Hero);
    Parts::Text(LabelLookRanking, Word(14810028));
    Parts::Text(LabelOpenFunctionWindow, Word(10020047));
    Parts::Text(labelActivityTitle, Word(19100917));
    InitInfo();
}

void GodsListView::OnDestroy() {
    if (CompareProxy* p = CompareProxy::Instance()) {
        p->RefreshGodRankTaskRewardHandle.Remove(this, &GodsListView::RefreshTaskGridStatus);
        p->RefreshGodRankTaskListHandle.Remove(this, &GodsListView::RefreshTaskList);
        p->RefreshGodRankRewardHandle.Remove(this, &GodsListView::RefreshRankReminder);
        p->CreateGodsListRewardViewHandle.Remove(this, &GodsListView::CreateGodsListRewardView);
    }
}

void GodsListView::InitInfo() {
    const CompareProxy* p = CompareProxy::Instance();
    if (!p)
        return;
    // With no running competition the title keeps the text it had, but the tabs are filled all the
    // same.
    if (p->ThisCompare)
        Parts::Text(title, Word(p->ThisCompare->name));
    FillTabs(*p);
}

void GodsListView::ShowRow(GodsListTaskTemplateView& row, const Model::CompareTaskData::Ptr& task,
                           uint32_t taskValue, TaskStatus status) {
    row.SetInfo(task, taskValue, status);
}

// Slot 0 is the button to the running competition and slot 1 the one to the previous. With no
// running competition it returns before the previous one is looked at, so neither button is set
// up.
void GodsListView::CreateGoRankListTemplate() {
    const CompareProxy* p = CompareProxy::Instance();
    if (!p || !p->ThisCompare)
        return;
    if (auto* b = GoRankBtnList[0].get()) {
        b->gameObject()->SetActive(true);
        b->SetInfo(p->ThisCompare, false);
        b->SetBgTexture(CompareProxy::GetRankListTexture(p->ThisRankType()));
    }
    if (!p->LastCompare)
        return;
    if (auto* b = GoRankBtnList[1].get()) {
        if (p->IsSgowRankReminder)
            b->ShowReminder(true);
        b->gameObject()->SetActive(true);
        b->SetInfo(p->LastCompare, true);
        // The picture follows the type of the first stored ranking. The check is needed because
        // front() on an empty vector is undefined; with no ranking the button keeps its picture.
        if (!p->LastClientRankList.empty())
            b->SetBgTexture(CompareProxy::GetRankListTexture(p->LastClientRankList.front().type()));
    }
}

// Table times are days counted from the server's opening, moved on by the loop's shift. With
// timeEnd 7 and a loop shift of 20, the end lies 27 days, or 2332800 seconds, after
// openServerTime.
void GodsListView::RefreshRemainTime() {
    CompareProxy* p = CompareProxy::Instance();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    if (!p || !me)
        return;
    const int64_t open = me->openServerTime, now = game->ServerTimeTicksSEC();
    const int64_t loop = p->LoopTime();
    if (p->FirstCompare) {
        const int64_t left = open + (p->FirstCompare->timeEnd + loop) * Day - now;
        // Values of 0 and -1 still draw a countdown; the closing branch starts at -2.
        if (left < -1) {
            // The day's competition is over. The schedule is taken again first: the previous ranking's
            // reply reopens this screen, which must not find the competition that has just ended.
            p->CreateGodRankinfoDic();
            if (p->LastCompare)
                if (auto* c = Controller::CompareController::Instance())
                    c->SendMsg_GetLastGodRank_Req(p->LastCompare->compareId);
            StopCoroutine("ShowRemainTime");
            RealClose();
            return;
        }
        Parts::Text(labelActivityRemain, Word(19010006) + Parts::Span(left));
        Parts::Text(labelRewardRemain,
                    Language::GetLanguageById(
                        19100915, Parts::Span(open + (p->FirstCompare->rwdTimeEnd + loop) * Day - now)));
    }
    // The button repeats the text just written to labelActivityRemain, so that label has to be set
    // first.
    if (auto* b = GoRankBtnList[0].get())
        b->SetTime(Language::GetLanguageById(19100918, p->LobbyGodRankInfo().Times()),
                   Parts::TextOf(labelActivityRemain));
    if (!p->LastCompare)
        return;
    // On the last loop day the previous competition still belongs to the loop before, so its shift
    // is one loop shorter: with a loop of 20 days and LoopNum 2 it is 20 * (2 - 1) = 20 days.
    // LoopNum is made signed before the subtraction, so 0 gives -1 and does not wrap.
    const int64_t extra = p->isTheLastLoopDay
                              ? int64_t{CompareData::GetLoopDay()} * (static_cast<int64_t>(p->LoopNum) - 1)
                              : loop;
    const int64_t lastLeft = open + (p->LastCompare->rwdTimeEnd + extra) * Day - now;
    if (auto* b = GoRankBtnList[1].get()) {
        b->SetTime(Word(19100916), Language::GetLanguageById(19100915, Parts::Span(lastLeft)));
        if (lastLeft < -1) {
            b->gameObject()->SetActive(false);
            // Clearing the shared pointer makes the next refresh return early, so the hidden
            // button is not counted down again.
            p->LastCompare = nullptr;
        }
    }
}

void GodsListView::GoGodRankHandler(bool isLast) {
    CompareProxy* p = CompareProxy::Instance();
    if (!p)
        return;
    // The previous ranking is already stored in the proxy and is shown at once; the running one
    // has to be asked for.
    if (isLast) {
        CreateGodsListRewardView(p->LastClientRankList);
        return;
    }
    // Set before the request goes out, so the flag is in place whenever the reply is handled.
    p->notOpen = true;
    RequestRanking(p->ThisRankType());
}

// Serves both the proxy's event and the previous ranking's button. The caller chooses the list,
// but the competition is LastCompare as it stands at this moment.
void GodsListView::CreateGodsListRewardView(const std::vector<Protocol::ClientRankList>& list) {
    const CompareProxy* p = CompareProxy::Instance();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!p || !ui)
        return;
    if (auto* view = ui->Open<GodsListRewardView>(GodsListRewardView::PATH))
        view->SetInfo(p->LastCompare, list, true);
}

void GodsListView::OpenLookRankinghandler() {
    RequestRanking(rankType);
}

void GodsListView::RealClose() {
    if (CompareProxy* p = CompareProxy::Instance()) {
        // Both reminders are worked out again before IsSgowReminder is read, so the icon gets the
        // state the player leaves behind. The screen closes even when there is no proxy.
        p->FreshReminder();
        p->FreshRankRewardReminder();
        p->RaiseIconReminder(p->IsSgowReminder);
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

void GodsListView::RefreshTaskGridStatus(const Protocol::Lobby2Client_GetGodRankTaskReward_Ret&,
                                         const std::vector<Game::GameResData>&) {
    // Neither argument is read; a claimed reward only calls for a new layout here.
    Relayout();
}

void GodsListView::RefreshTaskList(Engine::SceneObject* row) {
    MoveRowLast(row);
}

// The mark goes from the button and from the proxy's flag together. If the flag stayed set, the
// next CreateGoRankListTemplate would show the mark again.
void GodsListView::RefreshRankReminder(const std::vector<Game::GameResData>&) {
    if (auto* b = GoRankBtnList[1].get())
        b->ShowReminder(false);
    if (CompareProxy* p = CompareProxy::Instance())
        p->IsSgowRankReminder = false;
}

}  // namespace Zel::GodList::View
