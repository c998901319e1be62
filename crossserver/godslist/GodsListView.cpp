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
void RequestRanking(int32_t type) {
    if (auto* rank = Rank::Controller::RankController::Instance())
        rank->RequestRankData(type, true);
}
}  // namespace

void GodsListView::Awake() {
    Engine::SceneObject* o = gameObject();
    Core = o->Find("core");
    background = o->Find("core/background");
    bgHero = o->Find("core/bgHero");
    closeBtn = o->Find("core/closeBtn");
    title = o->Find("core/title");
    leftTag = o->Find("core/leftTag");
    gridLeft = o->Find("core/leftTag/gridLeft");
    tagToggleTemplate = o->Find("core/tagToggleTemplate");
    labelActivityTitle = o->Find("core/labelActivityTitle");
    labelActivityRemain = o->Find("core/labelActivityRemain");
    labelRewardRemain = o->Find("core/labelRewardRemain");
    btnLookRanking = o->Find("core/btnLookRanking");
    LabelLookRanking = o->Find("core/btnLookRanking/LabelLookRanking");
    btnOpenFunctionWindow = o->Find("core/btnOpenFunctionWindow");
    LabelOpenFunctionWindow = o->Find("core/btnOpenFunctionWindow/LabelOpenFunctionWindow");
    scrollViewTask = o->Find("core/scrollViewTask");
    gridTask = o->Find("core/scrollViewTask/gridTask");
    taskTemplate = o->Find("core/taskTemplate");
    for (size_t i = 0; i < GoRankBtnList.size(); ++i)
        if (Engine::SceneObject* b = o->Find("core/goRank" + std::to_string(i)))
            GoRankBtnList[i] = b->GetComponent<GodsListGoRankBtnTemplateView>();
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("OpenLookRankinghandler",
                    [this](const Engine::MessageArg&) { OpenLookRankinghandler(); });
    RegisterMessage("BtnOpenFunctionHandler",
                    [this](const Engine::MessageArg&) { BtnOpenFunctionHandler(); });
    RegisterMessage("GoThisGodRankHandler", [this](const Engine::MessageArg&) { GoGodRankHandler(false); });
    RegisterMessage("GoLastGodRankHandler", [this](const Engine::MessageArg&) { GoGodRankHandler(true); });
}

void GodsListView::Start() {
    if (CompareProxy* p = CompareProxy::Instance()) {
        p->RefreshGodRankTaskRewardHandle.Add(this, &GodsListView::RefreshTaskGridStatus);
        p->RefreshGodRankTaskListHandle.Add(this, &GodsListView::RefreshTaskList);
        p->RefreshGodRankRewardHandle.Add(this, &GodsListView::RefreshRankReminder);
        p->CreateGodsListRewardViewHandle.Add(this, &GodsListView::CreateGodsListRewardView);
    }
    Parts::Texture(background, TEXTURE_BG_1);
    Parts::Texture(bgHero, TEXTURE_BG_Hero);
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

std::vector<GodsListTagToggleTemplateView*> GodsListView::Tabs() const {
    std::vector<GodsListTagToggleTemplateView*> out;
    for (Engine::SceneObject* o : Parts::Children(gridLeft))
        if (auto* t = o->GetComponent<GodsListTagToggleTemplateView>())
            out.push_back(t);
    return out;
}

std::vector<GodsListTaskTemplateView*> GodsListView::Rows() const {
    std::vector<GodsListTaskTemplateView*> out;
    for (Engine::SceneObject* o : Parts::Children(gridTask))
        if (auto* t = o->GetComponent<GodsListTaskTemplateView>())
            out.push_back(t);
    return out;
}

void GodsListView::InitInfo() {
    const CompareProxy* p = CompareProxy::Instance();
    if (!p)
        return;
    if (p->ThisCompare)
        Parts::Text(title, Word(p->ThisCompare->name));
    Parts::ClearNow(gridLeft);
    lastTag = nullptr;
    for (const auto& [row, group] : p->GodRankinfoDic) {
        Engine::SceneObject* copy = Parts::Clone(tagToggleTemplate, gridLeft);
        if (!copy)
            break;
        copy->localScale({0.8f, 0.8f, 1});
        auto* tab = copy->GetComponent<GodsListTagToggleTemplateView>();
        if (!tab)
            continue;
        tab->SetInfo(row);
        if (!lastTag)
            lastTag = tab;
    }
    RestartCoroutine(ShowRemainTime(), "ShowRemainTime");
    // Without a task competition today there are no rows and no countdown of its own.
    if (p->FirstCompare)
        CreateTaskTemplate(p->FirstCompare);
    Parts::Relayout(gridLeft);
    Parts::ResetScroll(leftTag);
    if (auto* tab = lastTag.get())
        tab->SetLocalScale(true);
    CreateGoRankListTemplate();
}

void GodsListView::CreateTaskTemplate(const CompareData::Ptr& c) {
    CompareProxy* p = CompareProxy::Instance();
    if (!p || !c)
        return;
    Parts::ClearNow(gridTask);
    godRankInfo = p->GetGodRankInfo(c);
    rankType = godRankInfo ? godRankInfo->RankType : 0;
    SetTagBtnStatus(*c);
    if (godRankInfo) {
        GettaskTemplate(godRankInfo->CanCompareTaskDataLis, TaskStatus::Can);
        GettaskTemplate(godRankInfo->NotCompareTaskDataLis, TaskStatus::Not);
        GettaskTemplate(godRankInfo->GotCompareTaskDataLis, TaskStatus::Got);
    }
    p->OpenCompare = c;
    Relayout();
}

void GodsListView::SetTagBtnStatus(const CompareData& c) {
    Parts::Show(btnLookRanking, c.isHaveRank());
    Parts::Show(btnOpenFunctionWindow, c.fuctionid != 0);
    if (c.fuctionid != 0)
        functionId = c.fuctionid;
}

void GodsListView::GettaskTemplate(const std::vector<Model::CompareTaskData::Ptr>& tasks, TaskStatus status) {
    for (const auto& task : tasks) {
        Engine::SceneObject* copy = Parts::Clone(taskTemplate, gridTask);
        if (!copy)
            return;
        if (auto* row = copy->GetComponent<GodsListTaskTemplateView>())
            row->SetInfo(task, godRankInfo ? godRankInfo->TaskValue : 0, status);
    }
}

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
        if (!p->LastClientRankList.empty())
            b->SetBgTexture(CompareProxy::GetRankListTexture(p->LastClientRankList.front().type()));
    }
}

Engine::Task GodsListView::ShowRemainTime() {
    for (;;) {
        RefreshRemainTime();
        co_await Engine::WaitSeconds(TickSeconds);
    }
}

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
    if (auto* b = GoRankBtnList[0].get())
        b->SetTime(Language::GetLanguageById(19100918, p->LobbyGodRankInfo().Times()),
                   Parts::TextOf(labelActivityRemain));
    if (!p->LastCompare)
        return;
    const int64_t extra = p->isTheLastLoopDay
                              ? int64_t{CompareData::GetLoopDay()} * (static_cast<int64_t>(p->LoopNum) - 1)
                              : loop;
    const int64_t lastLeft = open + (p->LastCompare->rwdTimeEnd + extra) * Day - now;
    if (auto* b = GoRankBtnList[1].get()) {
        b->SetTime(Word(19100916), Language::GetLanguageById(19100915, Parts::Span(lastLeft)));
        if (lastLeft < -1) {
            b->gameObject()->SetActive(false);
            p->LastCompare = nullptr;
        }
    }
}

void GodsListView::ClickTabToggleHandler(GodsListTagToggleTemplateView* tab) {
    if (!tab || tab->isChoose)
        return;
    if (auto* last = lastTag.get())
        last->SetLocalScale(false);
    tab->SetLocalScale(true);
    CreateTaskTemplate(tab->compareData);
    lastTag = tab;
}

void GodsListView::GoGodRankHandler(bool isLast) {
    CompareProxy* p = CompareProxy::Instance();
    if (!p)
        return;
    if (isLast) {
        CreateGodsListRewardView(p->LastClientRankList);
        return;
    }
    p->notOpen = true;
    RequestRanking(p->ThisRankType());
}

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

void GodsListView::BtnOpenFunctionHandler() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(static_cast<Game::FunctionType>(functionId), 0);
    RealClose();
}

void GodsListView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(Core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void GodsListView::RealClose() {
    if (CompareProxy* p = CompareProxy::Instance()) {
        p->FreshReminder();
        p->FreshRankRewardReminder();
        p->RaiseIconReminder(p->IsSgowReminder);
    }
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

void GodsListView::Relayout() {
    Parts::Relayout(gridTask);
    Parts::ResetScroll(scrollViewTask);
}

void GodsListView::RefreshTaskGridStatus(const Protocol::Lobby2Client_GetGodRankTaskReward_Ret&,
                                         const std::vector<Game::GameResData>&) {
    Relayout();
}

void GodsListView::RefreshTaskList(Engine::SceneObject* row) {
    if (row && gridTask && row->parent() == gridTask.get())
        row->SetAsLastSibling();
    Relayout();
}

void GodsListView::RefreshRankReminder(const std::vector<Game::GameResData>&) {
    if (auto* b = GoRankBtnList[1].get())
        b->ShowReminder(false);
    if (CompareProxy* p = CompareProxy::Instance())
        p->IsSgowRankReminder = false;
}

}  // namespace Zel::GodList::View
