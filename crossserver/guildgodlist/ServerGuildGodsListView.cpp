/*
 * Runs the main screen of the guild competitions: it fills the tabs and task rows, shows the
 * scores, and updates the countdowns on the screen and on the two ranking buttons. Awake finds the
 * nodes and registers the click messages, then Start subscribes to the proxy, writes the fixed
 * texts and calls InitInfo. The shared proxy holds the competitions, scores and flags, and
 * RefreshRemainTime also writes to it when a window runs out. Ranking clicks either send a request
 * or, for the previous competition, open the reward screen straight from proxy data.
 */
#include "crossserver/guildgodlist/ServerGuildGodsListView.h"

#include "crossserver/auction/ServerGuildAuctionProxy.h"
#include "crossserver/godslist/GodsListParts.h"
#include "crossserver/guildgodlist/ServerCompareController.h"
#include "crossserver/guildgodlist/ServerGuildGodsListGoRankBtnTemplateView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListRewardView.h"
#include "crossserver/guildgodlist/ServerGuildGodsListTagToggleTemplateView.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "engine/SceneObject.h"
#include "framework/lang/Language.h"
#include "game/FunctionType.h"
#include "game/GameProxy.h"
#include "protocol/proto/enums.pb.h"
#include "ui/UIMgr.h"
#include "ui/util/UIUtil.h"

namespace Zel::ServerGuildGodList::View {

using GameBase::Language::Language;
using Model::ServerCompareData;
using Model::ServerCompareProxy;
using ServerGuildAuction::Model::ServerGuildAuctionProxy;
namespace Parts = GodList::View::Parts;

namespace {
constexpr int64_t Day = 86400;
std::string Word(uint32_t id) {
    return Language::GetLanguageById(id);
}
// May be null, so callers test the result before sending.
Controller::ServerCompareController* Controls() {
    return Controller::ServerCompareController::Instance();
}
}  // namespace

void ServerGuildGodsListView::Awake() {
    FindParts();
    Engine::SceneObject* o = gameObject();
    labelScoreTitle = o->Find("core/labelScoreTitle");
    labelMyScoreTitle = o->Find("core/labelMyScoreTitle");
    labelMyScore = o->Find("core/labelMyScore");
    labelGroupTitle = o->Find("core/labelGroupTitle");
    labelGroupScore = o->Find("core/labelGroupScore");
    labelScoreTip = o->Find("core/labelScoreTip");
    labelRenctlyJoinedTip = o->Find("core/labelRenctlyJoinedTip");
    // These handlers are reached by message name, so the strings must stay equal to the names the
    // sender uses; the compiler does not check them.
    RegisterMessage("OpenLookRankinghandler",
                    [this](const Engine::MessageArg&) { OpenLookRankinghandler(); });
    RegisterMessage("GoThisGodRankHandler", [this](const Engine::MessageArg&) { GoThisGodRankHandler(); });
    RegisterMessage("GoLastGodRankHandler", [this](const Engine::MessageArg&) { GoLastGodRankHandler(); });
    RegisterMessage("GoPlayerScoreRankHandler",
                    [this](const Engine::MessageArg&) { GoPlayerScoreRankHandler(); });
}

// The subscriptions made here are undone one for one in OnDestroy; a new one needs its Remove
// there, or the proxy would call into a destroyed view.
void ServerGuildGodsListView::Start() {
    if (ServerCompareProxy* p = ServerCompareProxy::Instance()) {
        p->RefreshGodRankTaskRewardHandle.Add(this, &ServerGuildGodsListView::RefreshTaskGridStatus);
        p->RefreshGodRankTaskListHandle.Add(this, &ServerGuildGodsListView::RefreshTaskList);
        p->RefreshGodRankRewardHandle.Add(this, &ServerGuildGodsListView::RefreshRankReminder);
        p->RefreshGuildScoreDelegateHandle.Add(this, &ServerGuildGodsListView::RefeshGuildScore);
    }
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Add(this, &ServerGuildGodsListView::RealClose);
    Parts::LanguageTexture(background, TEXTURE_BG_1);
    Parts::LanguageTexture(bgHero, TEXTURE_BG_Hero);
    Parts::Text(LabelLookRanking, Word(14810028));
    Parts::Text(LabelOpenFunctionWindow, Word(10020047));
    Parts::Text(labelActivityTitle, Word(19100917));
    Parts::Text(title, Word(19383025));
    Parts::Text(labelScoreTitle, Word(19383061));
    Parts::Text(labelScoreTip, Word(19383060));
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    // A recent joiner sees a single notice in place of the two score titles. The choice is made
    // once here, so a later change of the flag does not switch the labels.
    if (p && p->IsRecentlyJoined) {
        Parts::Text(labelRenctlyJoinedTip, Word(19383083));
        Parts::Show(labelRenctlyJoinedTip, true);
    } else {
        Parts::Text(labelGroupTitle, Word(19383059));
        Parts::Text(labelMyScoreTitle, Word(19383079));
        Parts::Show(labelGroupTitle, true);
        Parts::Show(labelMyScoreTitle, true);
    }
    InitInfo();
}

void ServerGuildGodsListView::OnDestroy() {
    if (ServerCompareProxy* p = ServerCompareProxy::Instance()) {
        p->RefreshGodRankTaskRewardHandle.Remove(this, &ServerGuildGodsListView::RefreshTaskGridStatus);
        p->RefreshGodRankTaskListHandle.Remove(this, &ServerGuildGodsListView::RefreshTaskList);
        p->RefreshGodRankRewardHandle.Remove(this, &ServerGuildGodsListView::RefreshRankReminder);
        p->RefreshGuildScoreDelegateHandle.Remove(this, &ServerGuildGodsListView::RefeshGuildScore);
    }
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Remove(this, &ServerGuildGodsListView::RealClose);
}

void ServerGuildGodsListView::InitInfo() {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    if (!p)
        return;
    // Scores are written first, and FillTabs then builds the tabs from the same proxy.
    RefeshGuildScore();
    FillTabs(*p);
}

// Adds the recent-joiner flag, which the shared screen does not pass, so that the row can leave
// out its score.
void ServerGuildGodsListView::ShowRow(ServerGuildGodsListTaskTemplateView& row,
                                      const Model::ServerCompareTaskData::Ptr& task, uint32_t taskValue,
                                      TaskStatus status) {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    row.SetInfo(task, taskValue, status, p && p->IsRecentlyJoined);
}

// Slot 0 of GoRankBtnList is the running competition and slot 1 the previous one. Without a
// running competition neither button is set up, even if a previous one exists.
void ServerGuildGodsListView::CreateGoRankListTemplate() {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    if (!p || !p->ThisCompare)
        return;
    if (auto* b = GoRankBtnList[0].get()) {
        b->gameObject()->SetActive(true);
        b->SetInfo(p->ThisCompare, false);
        b->SetBgTexture("bg_compare1");
        b->SetTips(Word(19383058), Language::GetLanguageById(19100918, p->timeTh()));
    }
    if (!p->LastCompare)
        return;
    if (auto* b = GoRankBtnList[1].get()) {
        b->gameObject()->SetActive(true);
        b->SetBgTexture("bg_compare2");
        b->SetInfo(p->LastCompare, true);
        b->SetTips(Word(19383077), Word(19384054));
    }
}

// One tick of the countdown. It may close the screen or drop the previous competition from the
// proxy, which is why the proxy pointer is not const here.
void ServerGuildGodsListView::RefreshRemainTime() {
    ServerCompareProxy* p = ServerCompareProxy::Instance();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!p || !game)
        return;
    const int64_t open = ServerGuildAuctionProxy::GetAuctionOpenTime(), now = game->ServerTimeTicksSEC();
    const int64_t loop = p->LoopTime();
    if (p->FirstCompare) {
        // timeEnd and loop are both in days: timeEnd 3 with loop 7 ends 10 days, or 864000
        // seconds, after the opening time.
        const int64_t left = open + (p->FirstCompare->timeEnd + loop) * Day - now;
        // At -1 second the screen is still up; it closes from -2 on.
        if (left < -1) {
            if (p->LastCompare) {
                // The flag goes up before the request is sent, so it is already set when the reply
                // is handled.
                p->IsOnlyForCheckReminder = true;
                if (auto* c = Controls())
                    c->SendMsg_GetLastCGGodRank_Req(p->LastCompare->compareId);
            }
            // Stops the ticking before the close, so that no further tick repeats the request
            // above.
            StopCoroutine("ShowRemainTime");
            RealClose();
            return;
        }
        Parts::Text(labelActivityRemain, Word(19010006) + Parts::Span(left));
        Parts::Text(labelRewardRemain,
                    Language::GetLanguageById(
                        19100915, Parts::Span(open + (p->FirstCompare->rwdTimeEnd + loop) * Day - now)));
    }
    // Copies the text of labelActivityRemain, so the label has to be written first. With no
    // FirstCompare the button repeats whatever the label already holds.
    if (auto* b = GoRankBtnList[0].get())
        b->SetTime(Parts::TextOf(labelActivityRemain));
    if (!p->LastCompare)
        return;
    // The same offset rule as in ServerGuildGodsListRewardView::RefreshRemainTime; the two must
    // agree, or the button and the reward screen would show different ends.
    const int64_t extra = p->isTheLastLoopDay ? int64_t{ServerCompareData::GetLoopDay()} *
                                                    (static_cast<int64_t>(p->LoopNum) - 1)
                                              : loop;
    const int64_t lastLeft = open + (p->LastCompare->rwdTimeEnd + extra) * Day - now;
    if (auto* b = GoRankBtnList[1].get()) {
        b->SetTime(Word(19384004) + ":" + Parts::Span(lastLeft));
        if (lastLeft < -1) {
            b->gameObject()->SetActive(false);
            // Clearing the shared pointer ends this part for later ticks, makes
            // GoLastGodRankHandler do nothing, and lets an open reward screen for the previous
            // competition close on its next refresh.
            p->LastCompare = nullptr;
        }
    }
}

// Only asks the server; no view is opened here, unlike GoLastGodRankHandler.
void ServerGuildGodsListView::GoThisGodRankHandler() {
    if (auto* c = Controls())
        c->SendMsg_GetCGGodRank_Req();
}

void ServerGuildGodsListView::GoLastGodRankHandler() {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    // LastCompare can become null while the screen is open, once RefreshRemainTime finds its
    // window over.
    if (!p || !ui || !p->LastCompare)
        return;
    if (auto* view = ui->Open<ServerGuildGodsListRewardView>(ServerGuildGodsListRewardView::PATH))
        view->SetInfo(p->LastCompare, p->serverLastGodRankInfo, true);
}

void ServerGuildGodsListView::GoPlayerScoreRankHandler() {
    if (auto* c = Controls())
        c->SendMsg_GetGetCenterRank_Req(Protocol::ECenterRankType_CGPlayerScore);
}

// Asks for the ranking of the current rankType, whereas GoPlayerScoreRankHandler asks for a fixed
// type.
void ServerGuildGodsListView::OpenLookRankinghandler() {
    if (auto* c = Controls())
        c->SendMsg_GetGetCenterRank_Req(rankType);
}

void ServerGuildGodsListView::RefeshGuildScore() {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    if (!p)
        return;
    Parts::Text(labelMyScore, std::to_string(p->myScore));
    Parts::Text(labelGroupScore, std::to_string(p->groupScore));
}

void ServerGuildGodsListView::RealClose() {
    // The reminder is refreshed before the close, and also when the close comes from the countdown
    // or from removal from the guild.
    if (ServerCompareProxy* p = ServerCompareProxy::Instance())
        p->FreshRankRewardReminder();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

// The arguments are not needed: the row concerned updates itself from the same delegate, and here
// the rows are just laid out again.
void ServerGuildGodsListView::RefreshTaskGridStatus(const Protocol::Lobby2Client_GetCGGodRankTaskReward_Ret&,
                                                    const std::vector<Game::GameResData>&) {
    Relayout();
}

// Moves the given row to the end, then reads both scores from the proxy again.
void ServerGuildGodsListView::RefreshTaskList(Engine::SceneObject* row) {
    MoveRowLast(row);
    RefeshGuildScore();
}

// Any notice on the rank reward handle turns the reminder off, whatever rewards it carries.
void ServerGuildGodsListView::RefreshRankReminder(const std::vector<Game::GameResData>&) {
    if (ServerCompareProxy* p = ServerCompareProxy::Instance())
        p->IsShowRankReminder = false;
}

}  // namespace Zel::ServerGuildGodList::View
