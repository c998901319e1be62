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
Controller::ServerCompareController* Controls() {
    return Controller::ServerCompareController::Instance();
}
}  // namespace

void ServerGuildGodsListView::Awake() {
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
    labelScoreTitle = o->Find("core/labelScoreTitle");
    labelMyScoreTitle = o->Find("core/labelMyScoreTitle");
    labelMyScore = o->Find("core/labelMyScore");
    labelGroupTitle = o->Find("core/labelGroupTitle");
    labelGroupScore = o->Find("core/labelGroupScore");
    labelScoreTip = o->Find("core/labelScoreTip");
    labelRenctlyJoinedTip = o->Find("core/labelRenctlyJoinedTip");
    for (size_t i = 0; i < GoRankBtnList.size(); ++i)
        if (Engine::SceneObject* b = o->Find("core/goRank" + std::to_string(i)))
            GoRankBtnList[i] = b->GetComponent<ServerGuildGodsListGoRankBtnTemplateView>();
    RegisterMessage("CloseHandler", [this](const Engine::MessageArg&) { CloseHandler(); });
    RegisterMessage("RealClose", [this](const Engine::MessageArg&) { RealClose(); });
    RegisterMessage("OpenLookRankinghandler",
                    [this](const Engine::MessageArg&) { OpenLookRankinghandler(); });
    RegisterMessage("BtnOpenFunctionHandler",
                    [this](const Engine::MessageArg&) { BtnOpenFunctionHandler(); });
    RegisterMessage("GoThisGodRankHandler", [this](const Engine::MessageArg&) { GoThisGodRankHandler(); });
    RegisterMessage("GoLastGodRankHandler", [this](const Engine::MessageArg&) { GoLastGodRankHandler(); });
    RegisterMessage("GoPlayerScoreRankHandler",
                    [this](const Engine::MessageArg&) { GoPlayerScoreRankHandler(); });
}

void ServerGuildGodsListView::Start() {
    if (ServerCompareProxy* p = ServerCompareProxy::Instance()) {
        p->RefreshGodRankTaskRewardHandle.Add(this, &ServerGuildGodsListView::RefreshTaskGridStatus);
        p->RefreshGodRankTaskListHandle.Add(this, &ServerGuildGodsListView::RefreshTaskList);
        p->RefreshGodRankRewardHandle.Add(this, &ServerGuildGodsListView::RefreshRankReminder);
        p->RefreshGuildScoreDelegateHandle.Add(this, &ServerGuildGodsListView::RefeshGuildScore);
    }
    if (auto* guild = ServerGuild::Model::ServerGuildProxy::Instance())
        guild->beRemovedDelegate.Add(this, &ServerGuildGodsListView::RealClose);
    Parts::Texture(background, TEXTURE_BG_1);
    Parts::Texture(bgHero, TEXTURE_BG_Hero);
    Parts::Text(LabelLookRanking, Word(14810028));
    Parts::Text(LabelOpenFunctionWindow, Word(10020047));
    Parts::Text(labelActivityTitle, Word(19100917));
    Parts::Text(title, Word(19383025));
    Parts::Text(labelScoreTitle, Word(19383061));
    Parts::Text(labelScoreTip, Word(19383060));
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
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

std::vector<ServerGuildGodsListTagToggleTemplateView*> ServerGuildGodsListView::Tabs() const {
    std::vector<ServerGuildGodsListTagToggleTemplateView*> out;
    for (Engine::SceneObject* o : Parts::Children(gridLeft))
        if (auto* t = o->GetComponent<ServerGuildGodsListTagToggleTemplateView>())
            out.push_back(t);
    return out;
}

std::vector<ServerGuildGodsListTaskTemplateView*> ServerGuildGodsListView::Rows() const {
    std::vector<ServerGuildGodsListTaskTemplateView*> out;
    for (Engine::SceneObject* o : Parts::Children(gridTask))
        if (auto* t = o->GetComponent<ServerGuildGodsListTaskTemplateView>())
            out.push_back(t);
    return out;
}

void ServerGuildGodsListView::InitInfo() {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    if (!p)
        return;
    RefeshGuildScore();
    Parts::ClearNow(gridLeft);
    lastTag = nullptr;
    for (const auto& [row, group] : p->GodRankinfoDic) {
        Engine::SceneObject* copy = Parts::Clone(tagToggleTemplate, gridLeft);
        if (!copy)
            break;
        copy->localScale({0.8f, 0.8f, 1});
        auto* tab = copy->GetComponent<ServerGuildGodsListTagToggleTemplateView>();
        if (!tab)
            continue;
        tab->SetInfo(row);
        if (!lastTag)
            lastTag = tab;
    }
    RestartCoroutine(ShowRemainTime(), "ShowRemainTime");
    if (p->FirstCompare)
        CreateTaskTemplate(p->FirstCompare);
    Parts::Relayout(gridLeft);
    Parts::ResetScroll(leftTag);
    if (auto* tab = lastTag.get())
        tab->SetLocalScale(true);
    CreateGoRankListTemplate();
}

void ServerGuildGodsListView::CreateTaskTemplate(const ServerCompareData::Ptr& c) {
    ServerCompareProxy* p = ServerCompareProxy::Instance();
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

void ServerGuildGodsListView::SetTagBtnStatus(const ServerCompareData& c) {
    Parts::Show(btnLookRanking, c.isHaveRank());
    Parts::Show(btnOpenFunctionWindow, c.fuctionid != 0);
    if (c.fuctionid != 0)
        functionId = c.fuctionid;
}

void ServerGuildGodsListView::GettaskTemplate(const std::vector<Model::ServerCompareTaskData::Ptr>& tasks,
                                              TaskStatus status) {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    for (const auto& task : tasks) {
        Engine::SceneObject* copy = Parts::Clone(taskTemplate, gridTask);
        if (!copy)
            return;
        if (auto* row = copy->GetComponent<ServerGuildGodsListTaskTemplateView>())
            row->SetInfo(task, godRankInfo ? godRankInfo->TaskValue : 0, status, p && p->IsRecentlyJoined);
    }
}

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

Engine::Task ServerGuildGodsListView::ShowRemainTime() {
    for (;;) {
        RefreshRemainTime();
        co_await Engine::WaitSeconds(TickSeconds);
    }
}

void ServerGuildGodsListView::RefreshRemainTime() {
    ServerCompareProxy* p = ServerCompareProxy::Instance();
    const Game::GameProxy* game = Game::GameProxy::Instance();
    if (!p || !game)
        return;
    const int64_t open = ServerGuildAuctionProxy::GetAuctionOpenTime(), now = game->ServerTimeTicksSEC();
    const int64_t loop = p->LoopTime();
    if (p->FirstCompare) {
        const int64_t left = open + (p->FirstCompare->timeEnd + loop) * Day - now;
        if (left < -1) {
            if (p->LastCompare) {
                p->IsOnlyForCheckReminder = true;
                if (auto* c = Controls())
                    c->SendMsg_GetLastCGGodRank_Req(p->LastCompare->compareId);
            }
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
        b->SetTime(Parts::TextOf(labelActivityRemain));
    if (!p->LastCompare)
        return;
    const int64_t extra = p->isTheLastLoopDay ? int64_t{ServerCompareData::GetLoopDay()} *
                                                    (static_cast<int64_t>(p->LoopNum) - 1)
                                              : loop;
    const int64_t lastLeft = open + (p->LastCompare->rwdTimeEnd + extra) * Day - now;
    if (auto* b = GoRankBtnList[1].get()) {
        b->SetTime(Word(19384004) + ":" + Parts::Span(lastLeft));
        if (lastLeft < -1) {
            b->gameObject()->SetActive(false);
            p->LastCompare = nullptr;
        }
    }
}

void ServerGuildGodsListView::ClickTabToggleHandler(ServerGuildGodsListTagToggleTemplateView* tab) {
    if (!tab || tab->isChoose)
        return;
    if (auto* last = lastTag.get())
        last->SetLocalScale(false);
    tab->SetLocalScale(true);
    CreateTaskTemplate(tab->compareData);
    lastTag = tab;
}

void ServerGuildGodsListView::GoThisGodRankHandler() {
    if (auto* c = Controls())
        c->SendMsg_GetCGGodRank_Req();
}

void ServerGuildGodsListView::GoLastGodRankHandler() {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    UI::UIMgr* ui = UI::UIMgr::Instance();
    if (!p || !ui || !p->LastCompare)
        return;
    if (auto* view = ui->Open<ServerGuildGodsListRewardView>(ServerGuildGodsListRewardView::PATH))
        view->SetInfo(p->LastCompare, p->serverLastGodRankInfo, true);
}

void ServerGuildGodsListView::GoPlayerScoreRankHandler() {
    if (auto* c = Controls())
        c->SendMsg_GetGetCenterRank_Req(Protocol::ECenterRankType_CGPlayerScore);
}

void ServerGuildGodsListView::OpenLookRankinghandler() {
    if (auto* c = Controls())
        c->SendMsg_GetGetCenterRank_Req(rankType);
}

void ServerGuildGodsListView::BtnOpenFunctionHandler() {
    if (Game::GameProxy* game = Game::GameProxy::Instance())
        game->OpenFunctionWindow(static_cast<Game::FunctionType>(functionId), 0);
    RealClose();
}

void ServerGuildGodsListView::RefeshGuildScore() {
    const ServerCompareProxy* p = ServerCompareProxy::Instance();
    if (!p)
        return;
    Parts::Text(labelMyScore, std::to_string(p->myScore));
    Parts::Text(labelGroupScore, std::to_string(p->groupScore));
}

void ServerGuildGodsListView::CloseHandler() {
    UI::UIUtil::PlayCloseViewAni(Core.get(), gameObject(), "RealClose", UI::UIUtil::EViewAniType::NormalView);
}

void ServerGuildGodsListView::RealClose() {
    if (ServerCompareProxy* p = ServerCompareProxy::Instance())
        p->FreshRankRewardReminder();
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(PATH);
}

void ServerGuildGodsListView::Relayout() {
    Parts::Relayout(gridTask);
    Parts::ResetScroll(scrollViewTask);
}

void ServerGuildGodsListView::RefreshTaskGridStatus(const Protocol::Lobby2Client_GetCGGodRankTaskReward_Ret&,
                                                    const std::vector<Game::GameResData>&) {
    Relayout();
}

void ServerGuildGodsListView::RefreshTaskList(Engine::SceneObject* row) {
    if (row && gridTask && row->parent() == gridTask.get())
        row->SetAsLastSibling();
    Relayout();
    RefeshGuildScore();
}

void ServerGuildGodsListView::RefreshRankReminder(const std::vector<Game::GameResData>&) {
    if (ServerCompareProxy* p = ServerCompareProxy::Instance())
        p->IsShowRankReminder = false;
}

}  // namespace Zel::ServerGuildGodList::View
