#include "crossserver/godslist/GodsListRewardView.h"

#include "crossserver/godslist/CompareController.h"
#include "crossserver/godslist/CompareProxy.h"
#include "crossserver/godslist/CompareRankData.h"
#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/godslist/GodsListRankView.h"
#include "crossserver/godslist/GodsListRewardTemplateView.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "game/GameProxy.h"
#include "game/PlayerInfo.h"
#include "items/rewards/GetAwardController.h"
#include "modes/rank/RankController.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::GodList::View {

using GameBase::Language::Language;
using Model::CompareData;
using Model::CompareProxy;

namespace {
// Seconds in a day: the competitions' times are counted in days, the server clock in seconds.
constexpr int64_t Day = 86400;
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
}  // namespace

// FindParts comes from the shared panel and finds the common parts; the claim button's parts below
// exist only on this screen.
void GodsListRewardView::Awake() {
    FindParts();
    Engine::SceneObject* o = gameObject();
    btnGetReward = o->Find("core/btnGetReward");
    btnGetRewardBk = o->Find("core/btnGetReward/bk");
    LabelGetReward = o->Find("core/btnGetReward/LabelGetReward");
    LabelGetRewardTitle = o->Find("core/LabelGetRewardTitle");
    // Registered on creation: the view is filled (and may be claimed from) before its first frame.
    if (CompareProxy* p = CompareProxy::Instance())
        p->RefreshGodRankRewardHandle.Add(this, &GodsListRewardView::RefreshBtnStatusHandler);
}

void GodsListRewardView::Start() {
    Parts::LanguageTexture(background, TEXTURE_BG_1);
}

// Takes back the registration made in Awake; object and method must be the same pair that was
// added.
void GodsListRewardView::OnDestroy() {
    if (CompareProxy* p = CompareProxy::Instance())
        p->RefreshGodRankRewardHandle.Remove(this, &GodsListRewardView::RefreshBtnStatusHandler);
}

// Only the first entry of the list is read, for my place. With an empty list the button and its
// texts stay as they were, while bands and countdown are still set up.
void GodsListRewardView::SetInfo(const CompareData::Ptr& c, const RankLists& list, bool last) {
    // Set back to true on each fill, as only the branch without a place sets it to false.
    inRank = true;
    compareData = c;
    isLast = last;
    const CompareProxy* p = CompareProxy::Instance();
    if (!c) {
        // The window of the competition is over already (its reward window ended meanwhile).
        Closing();
        return;
    }
    Parts::Text(title, Word(c->name) + Word(10020071));
    Parts::Text(labelActivityTitle[0], Word(19100908));
    Parts::Text(labelActivityTitle[1], Word(c->describe));
    Parts::Text(labelActivityTitle[2], Word(19100913));
    Parts::Text(LabelLookRankingTitle, Word(14810028));
    ShowBands<GodsListRewardTemplateView>(Model::CompareRankData::GetCompareDataListByRankID(c->RankID));
    if (!list.empty()) {
        const Protocol::ClientRankList& r = list.front();
        Parts::Text(LabelGetReward, Word(14409304));
        if (r.myrank() != 0) {
            Parts::Text(LabelMyrank, Language::GetLanguageById(14810136, std::to_string(r.myrank())));
            // The running competition cannot be claimed from yet. For the previous one with its
            // reward unclaimed neither branch applies: the button is left as it is and its title
            // is written by the countdown.
            if (!last) {
                Parts::Tint(btnGetRewardBk, grayColor);
                Parts::Text(LabelGetRewardTitle, Word(19100911));
                Parts::Enable(btnGetReward, false);
            } else if (p && p->isGotLastRankReward) {
                Parts::Show(LabelGetRewardTitle, false);
                Parts::Enable(btnGetReward, false);
                Parts::Tint(btnGetRewardBk, grayColor);
                Parts::Text(LabelGetReward, Word(15008007));
            }
        } else {
            Parts::Text(LabelMyrank, Language::GetLanguageById(14810136, Word(13340008)));
            Parts::Tint(btnGetRewardBk, grayColor);
            Parts::Text(LabelGetRewardTitle, Word(19100910));
            Parts::Enable(btnGetReward, false);
            // Keeps RefreshRemainTime from writing the countdown over the title text set just
            // above.
            inRank = false;
        }
    }
    // Started last, since the tick needs isLast and inRank to be settled.
    StartCountdown();
}

// Reads the competition from the proxy on each call rather than from compareData, so the screen
// closes once the proxy no longer holds it. Without a proxy or player the call changes nothing and
// a later tick tries again.
void GodsListRewardView::RefreshRemainTime() {
    const CompareProxy* p = CompareProxy::Instance();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    const Game::PlayerInfo* me = game ? game->playerInfo() : nullptr;
    if (!p || !me)
        return;
    const int64_t open = me->openServerTime, now = game->ServerTimeTicksSEC();
    const int64_t loop = p->LoopTime();
    if (isLast) {
        Parts::Show(labelRewardBegin, false);
        if (!p->LastCompare) {
            Closing();
            return;
        }
        // Days to add for the loops already run. On the last loop day it is counted from LoopNum:
        // with a loop of 14 days and LoopNum 3 it is 14 * 2 = 28 days. Otherwise LoopTime() is
        // taken as it is.
        const int64_t extra =
            p->isTheLastLoopDay ? int64_t{CompareData::GetLoopDay()} * (static_cast<int64_t>(p->LoopNum) - 1)
                                : loop;
        // The end lies a number of whole days after the server opened: rwdTimeEnd 7 with extra 14
        // gives 21 * 86400 = 1814400 seconds after opening.
        const int64_t left = open + (p->LastCompare->rwdTimeEnd + extra) * Day - now;
        // The screen outlasts zero by a moment: at -1 it still shows, from -2 it closes.
        if (left < -1) {
            Closing();
            return;
        }
        const std::string text = Language::GetLanguageById(19100018, Parts::Span(left));
        Parts::Text(labelRewardEnd, text);
        // Someone without a place keeps the reason shown by SetInfo instead of the time left to
        // claim.
        if (inRank)
            Parts::Text(LabelGetRewardTitle, text);
        return;
    }
    if (!p->ThisCompare) {
        Closing();
        return;
    }
    // rwdTimeBegin counts days from 1, so one day is taken off to reach that day's start: day 5 in
    // a loop offset of 0 begins 4 * 86400 = 345600 seconds after opening. The end below has no day
    // taken off, so the last day counts in full.
    const int64_t beginLeft = open + (p->ThisCompare->rwdTimeBegin + loop) * Day - Day - now;
    Parts::Text(labelRewardBegin, Language::GetLanguageById(19100912, Parts::Span(beginLeft)));
    // The screen of the running competition lasts until its reward window begins, then closes.
    if (beginLeft < -1) {
        Closing();
        return;
    }
    Parts::Text(labelRewardEnd,
                Language::GetLanguageById(
                    19100018, Parts::Span(open + (p->ThisCompare->rwdTimeEnd + loop) * Day - now)));
}

// The previous competition's ranking is drawn from the lists the proxy already holds; the running
// one's is requested through the rank controller.
void GodsListRewardView::CheckRankHandler() {
    const CompareProxy* p = CompareProxy::Instance();
    if (!p)
        return;
    if (isLast) {
        // Its window may have ended meanwhile: then there is nothing left to show.
        if (!p->LastCompare)
            return;
        if (UI::UIMgr* ui = UI::UIMgr::Instance())
            if (auto* view = ui->Open<GodsListRankView>(GodsListRankView::PATH))
                view->CreateUIToggle(p->LastClientRankList, p->LastCompare->describe);
        return;
    }
    if (auto* rank = Rank::Controller::RankController::Instance())
        rank->RequestRankData(p->ThisRankType(), true);
}

// Only sends the request. The button is not changed here, so it shows the reward as taken only
// after the reward event arrives.
void GodsListRewardView::GetRankRewardHandler() {
    if (!compareData)
        return;
    if (auto* c = Controller::CompareController::Instance())
        c->SendMsg_GetGodRankReward_Req(compareData->compareId);
}

// Puts the button into its claimed state and pops up the rewards; an empty list opens no popup.
void GodsListRewardView::RefreshBtnStatusHandler(const std::vector<Game::GameResData>& rewards) {
    Parts::Show(btnGetRewardBk, false);
    Parts::Enable(btnGetReward, false);
    Parts::Text(LabelGetReward, Word(10110007));
    Parts::Show(LabelGetRewardTitle, false);
    if (!rewards.empty())
        if (auto* award = GetAward::Controller::GetAwardController::Instance())
            award->SetAwardList(rewards);
    // Remembered in the model, so that a later SetInfo for the previous competition shows the
    // reward as claimed.
    if (CompareProxy* p = CompareProxy::Instance())
        p->isGotLastRankReward = true;
}

void GodsListRewardView::RealClose() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

}  // namespace Zel::GodList::View
