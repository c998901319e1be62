/*
 * Drives the guild screen, which shows one of three pages at a time (members, applicants or news)
 * under a header with the guild's level, leader and texts. The page clicks set _showType, switch
 * the list objects and either draw what GuildProxy already holds or send a request through
 * GuildController. Replies come back through the controller's delegates, which call the Build and
 * Redraw methods. Those methods read from the proxy, so the proxy must be up to date before a
 * delegate is raised. The Build methods empty their grid, copy a hidden template per entry and lay
 * the result out.
 */
#include "social/guild/GuildInfoView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "framework/lang/Language.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildInfo.h"
#include "social/guild/GuildMemberTemplate.h"
#include "social/guild/GuildModifyText.h"
#include "social/guild/GuildProxy.h"
#include "social/guild/GuildText.h"
#include "ui/Alert.h"
#include "ui/UIMgr.h"

namespace Zel::Guild::View {

using Controller::GuildController;
using GameBase::Language::Language;
using Model::GuildProxy;

namespace {
Engine::SceneObject* Obj(Engine::SceneObject* root, const char* path) {
    return root->Find(path);
}

// Removes the children of a grid except the template, which may itself sit under the grid.
void Clear(Engine::SceneObject* grid, const Engine::SceneObject* keep) {
    if (!grid)
        return;
    // Collected first, because SetParent changes the child list that the loop above would still be
    // walking.
    std::vector<Engine::SceneObject*> old;
    for (const auto& child : grid->children())
        if (child.get() != keep)
            old.push_back(child.get());
    for (Engine::SceneObject* child : old) {
        // Detached before Destroy, so that a following Layout or Rows no longer meets the old row
        // even if the object itself goes later.
        child->SetParent(nullptr);
        Engine::SceneObject::Destroy(child);
    }
}

// The grid is arranged first, so that the scroll view resets over rows that are already in place.
void Layout(Engine::SceneObject* grid, Engine::SceneObject* list) {
    if (grid)
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    if (list)
        if (auto* s = list->GetComponent<Engine::UIScrollView>())
            s->ResetPosition();
}

Engine::SceneObject* AddRow(Engine::SceneObject* templ, Engine::SceneObject* grid) {
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(templ, grid);
    // InitFixedObjects switches the templates off, so a copy has to be switched on to be seen.
    row->SetActive(true);
    return row;
}
}  // namespace

void GuildInfoView::Awake() {
    Engine::SceneObject* o = gameObject();
    Engine::UIBinder parts(o);
    lbTitle = parts.TryGet<Engine::UILabel>("core/lbTitle");
    lbLevel = parts.TryGet<Engine::UILabel>("core/lbLevel");
    lbName = parts.TryGet<Engine::UILabel>("core/lbName");
    lbExp = parts.TryGet<Engine::UILabel>("core/lbExp");
    lbMembers = parts.TryGet<Engine::UILabel>("core/lbMembers");
    lbLeader = parts.TryGet<Engine::UILabel>("core/lbLeader");
    lbNotice = parts.TryGet<Engine::UILabel>("core/btnNotice/lbNotice");
    lbManifesto = parts.TryGet<Engine::UILabel>("core/btnManifesto/lbManifesto");
    lbNoticeCaption = parts.TryGet<Engine::UILabel>("core/lbNoticeCaption");
    lbNoticeBtn = parts.TryGet<Engine::UILabel>("core/btnNotice/Label");
    lbManifestoCaption = parts.TryGet<Engine::UILabel>("core/lbManifestoCaption");
    lbNoApplication = parts.TryGet<Engine::UILabel>("core/approvalNode/lbNoApplication");
    spEmblem = parts.TryGet<Engine::UISprite>("core/spEmblem");
    expBar = parts.TryGet<Engine::UIProgressBar>("core/expBar");
    memberList = Obj(o, "core/memberList");
    memberGrid = Obj(o, "core/memberList/grid");
    memberTemplate = Obj(o, "core/memberTemplate");
    approvalNode = Obj(o, "core/approvalNode");
    approvalGrid = Obj(o, "core/approvalNode/list/grid");
    approvalTemplate = Obj(o, "core/approvalTemplate");
    newsList = Obj(o, "core/newsList");
    newsGrid = Obj(o, "core/newsList/grid");
    newsTemplate = Obj(o, "core/newsTemplate");
    applicantRedPoint = Obj(o, "core/btnApplicants/redPoint");
    dragArea = parts.TryGet<Engine::UIDragScrollView>("core/dragArea");
    // The order applicants, members, news is relied on by the captions in InitFixedObjects and by
    // the type mapping in UpdateButtonList.
    btnsList = {Obj(o, "core/btnApplicants"), Obj(o, "core/btnMembers"), Obj(o, "core/btnNews")};
    modifyTextScript = parts.TryGet<GuildModifyText>("core/modifyText");
    RegisterMessage("ClickApplicants", [this](const Engine::MessageArg&) { ClickApplicants(); });
    RegisterMessage("ClickNews", [this](const Engine::MessageArg&) { ClickNews(); });
    RegisterMessage("ClickMembers", [this](const Engine::MessageArg&) { ClickMembers(); });
    RegisterMessage("ClickRule", [this](const Engine::MessageArg&) { ClickRule(); });
    RegisterMessage("ClickNotice", [this](const Engine::MessageArg&) { ClickNotice(); });
    RegisterMessage("ClickManifesto", [this](const Engine::MessageArg&) { ClickManifesto(); });
    UI::BaseView::Awake();
    if (modifyTextScript)
        modifyTextScript->gameObject()->SetActive(false);
    // Set before LoadGuildInfo, which ends in UpdateButtonList and reads it there.
    _showType = Members;
    LoadGuildInfo();
    RedrawRedPoint();
}

// The controller keeps this view as a target, so an Add here needs its matching Remove in
// UnregisterDelegates; otherwise a later notice would call a view that is gone.
void GuildInfoView::RegisterDelegates() {
    GuildController* g = GuildController::Instance();
    if (!g)
        return;
    g->leftGuildHandler.Add(this, &GuildInfoView::CloseSelf);
    g->refreshGuildMemberHandler.Add(this, &GuildInfoView::BuildMembers);
    g->refreshGuildApprovalHandler.Add(this, &GuildInfoView::BuildApplicants);
    // An approval redraws the whole applicant page from the proxy's list instead of taking out a
    // single row.
    g->approvalSuccessHandler.Add(this, &GuildInfoView::BuildApplicants);
    g->refreshGuildNewsHandler.Add(this, &GuildInfoView::BuildNews);
    g->refreshGuildTextHandler.Add(this, &GuildInfoView::RedrawTexts);
    g->refreshGuildLvExpHandler.Add(this, &GuildInfoView::RedrawLevel);
    g->refreshGuildLeaderHandler.Add(this, &GuildInfoView::RedrawLeader);
    g->refreshMyPositionHandler.Add(this, &GuildInfoView::RedrawRedPoint);
    g->retrieveApprovalListFailedHandler.Add(this, &GuildInfoView::BackToMembers);
}

void GuildInfoView::UnregisterDelegates() {
    GuildController* g = GuildController::Instance();
    if (!g)
        return;
    g->leftGuildHandler.Remove(this, &GuildInfoView::CloseSelf);
    g->refreshGuildMemberHandler.Remove(this, &GuildInfoView::BuildMembers);
    g->refreshGuildApprovalHandler.Remove(this, &GuildInfoView::BuildApplicants);
    g->approvalSuccessHandler.Remove(this, &GuildInfoView::BuildApplicants);
    g->refreshGuildNewsHandler.Remove(this, &GuildInfoView::BuildNews);
    g->refreshGuildTextHandler.Remove(this, &GuildInfoView::RedrawTexts);
    g->refreshGuildLvExpHandler.Remove(this, &GuildInfoView::RedrawLevel);
    g->refreshGuildLeaderHandler.Remove(this, &GuildInfoView::RedrawLeader);
    g->refreshMyPositionHandler.Remove(this, &GuildInfoView::RedrawRedPoint);
    g->retrieveApprovalListFailedHandler.Remove(this, &GuildInfoView::BackToMembers);
}

// Works on the references that Awake looks up, so it has to run after those lookups.
void GuildInfoView::InitFixedObjects() {
    auto set = [](const Engine::Ref<Engine::UILabel>& label, uint32_t word) {
        if (label)
            label->text(Language::GetLanguageById(word));
    };
    set(lbTitle, 14401000);
    set(lbNoticeCaption, 14401110);
    set(lbManifestoCaption, 14401111);
    set(lbNoApplication, 14401116);
    set(lbNoticeBtn, 14409929);
    // Runs in step with btnsList; a fourth button needs a fourth word here, or the loop would read
    // past the end.
    const uint32_t buttonWords[3] = {14401117, 14401118, 14401119};
    for (size_t i = 0; i < btnsList.size(); ++i)
        if (btnsList[i])
            if (auto* label = btnsList[i]->GetComponentInChildren<Engine::UILabel>())
                label->text(Language::GetLanguageById(buttonWords[i]));
    if (lbNoApplication)
        lbNoApplication->gameObject()->SetActive(false);
    // The templates only serve as patterns for AddRow and stay hidden themselves.
    for (auto* t : {memberTemplate.get(), approvalTemplate.get(), newsTemplate.get()})
        if (t)
            t->SetActive(false);
}

// Fills the header and brings up the member page. It does not set _showType, so callers set it to
// Members beforehand to keep the buttons and the drag area matching the page.
void GuildInfoView::LoadGuildInfo() {
    const GuildProxy* proxy = GuildProxy::Instance();
    _myGuildInfo = proxy ? proxy->MyGuildInfo() : nullptr;
    if (_myGuildInfo) {
        if (lbName)
            lbName->text(Language::GetLanguageById(14401112, PlainText(_myGuildInfo->name)));
        if (spEmblem) {
            if (UI::UIMgr* ui = UI::UIMgr::Instance())
                spEmblem->atlas(ui->GetAtlas("guild_icon"));
            // The sprite is named by the emblem number, the same scheme that GuildCreateView uses
            // for its choices.
            spEmblem->spriteName(std::to_string(_myGuildInfo->photo));
        }
        RedrawLevel();
        RedrawLeader();
        RedrawTexts();
    }
    if (memberList)
        memberList->SetActive(true);
    if (approvalNode)
        approvalNode->SetActive(false);
    if (newsList)
        newsList->SetActive(false);
    // A member list already held is drawn at once. Otherwise it is requested, and the rows appear
    // when refreshGuildMemberHandler calls BuildMembers.
    if (proxy && proxy->GuildMembersList())
        BuildMembers();
    else if (GuildController* g = GuildController::Instance())
        g->SendRetrieveMemberListRequest();
    UpdateButtonList();
}

// Takes the info from the proxy again, since this also runs as a delegate after the guild's
// numbers have changed. With exp 150 and maxExp 600 the bar stands at 0.25 and the label reads
// "150/600". Without a proxy the info held so far is drawn.
void GuildInfoView::RedrawLevel() {
    const GuildProxy* proxy = GuildProxy::Instance();
    if (proxy)
        _myGuildInfo = proxy->MyGuildInfo();
    if (!_myGuildInfo)
        return;
    if (lbLevel)
        lbLevel->text(Language::GetLanguageById(14401101, _myGuildInfo->level));
    // A level without experience to fill shows an empty bar instead of dividing by zero.
    if (expBar)
        expBar->value(_myGuildInfo->maxExp > 0
                          ? static_cast<float>(_myGuildInfo->exp) / static_cast<float>(_myGuildInfo->maxExp)
                          : 0.0f);
    if (lbExp)
        lbExp->text(std::to_string(_myGuildInfo->exp) + "/" + std::to_string(_myGuildInfo->maxExp));
    if (lbMembers)
        lbMembers->text(
            Language::GetLanguageById(14401102, _myGuildInfo->memberCount, _myGuildInfo->maxMemberCount));
}

void GuildInfoView::RedrawLeader() {
    if (_myGuildInfo && lbLeader)
        lbLeader->text(Language::GetLanguageById(14401103, PlainText(_myGuildInfo->leaderName)));
}

void GuildInfoView::RedrawTexts() {
    const GuildProxy* proxy = GuildProxy::Instance();
    if (proxy)
        _myGuildInfo = proxy->MyGuildInfo();
    if (!_myGuildInfo)
        return;
    if (lbNotice)
        lbNotice->text(PlainText(_myGuildInfo->notice));
    if (lbManifesto)
        lbManifesto->text(PlainText(_myGuildInfo->manifesto));
}

// Without a proxy the point is hidden. This also runs when the player's position changes, not only
// when the applicants do.
void GuildInfoView::RedrawRedPoint() {
    const GuildProxy* proxy = GuildProxy::Instance();
    if (applicantRedPoint)
        applicantRedPoint->SetActive(proxy && proxy->ShowApprovalReminder());
}

// Hides the button of the page on show and moves the other two into the left and right slots, in
// list order. On the news page, for example, applicants goes to x -200 and members to x 200.
void GuildInfoView::UpdateButtonList() {
    static const Engine::Vector3 slots[2] = {{-200, -260, 0}, {200, -260, 0}};
    size_t shown = 0;
    for (size_t i = 0; i < btnsList.size(); ++i) {
        // The buttons are applicants, members, news; the list types are members, applicants, news.
        const uint32_t type = i == 0 ? Applicants : i == 1 ? Members : News;
        if (!btnsList[i])
            continue;
        const bool visible = type != _showType;
        btnsList[i]->SetActive(visible);
        // The slot index moves on only for a visible button that exists, so a missing button
        // leaves no gap on the left.
        if (visible && shown < 2)
            btnsList[i]->localPosition(slots[shown++]);
    }
    // The drag area has to follow the page, or a swipe would scroll a list that is hidden.
    if (dragArea) {
        Engine::SceneObject* list = _showType == Applicants ? Obj(gameObject(), "core/approvalNode/list")
                                    : _showType == News     ? newsList.get()
                                                            : memberList.get();
        dragArea->scrollView = list ? list->GetComponent<Engine::UIScrollView>() : nullptr;
    }
}

void GuildInfoView::ClickApplicants() {
    const GuildProxy* proxy = GuildProxy::Instance();
    const uint32_t mine = proxy && proxy->MyGuildInfo() ? proxy->MyGuildInfo()->myPosition : 0;
    // A smaller number is the higher job: leader (1) and deputy (2) go on, elite (3) and member
    // (4) get the error. The check stands before any change, so a refused player stays on the
    // current page.
    if (mine > 2) {
        UI::Alert::FlyWordErr(Language::GetLanguageById(171));
        return;
    }
    _showType = Applicants;
    UpdateButtonList();
    if (memberList)
        memberList->SetActive(false);
    if (newsList)
        newsList->SetActive(false);
    if (approvalNode)
        approvalNode->SetActive(true);
    // Applicants are requested afresh on each click, unlike members and news, which are drawn from
    // the proxy when it has them.
    if (GuildController* g = GuildController::Instance())
        g->SendRetrieveApplicationListRequest();
}

void GuildInfoView::ClickNews() {
    _showType = News;
    UpdateButtonList();
    if (memberList)
        memberList->SetActive(false);
    if (approvalNode)
        approvalNode->SetActive(false);
    if (newsList)
        newsList->SetActive(true);
    const GuildProxy* proxy = GuildProxy::Instance();
    // A list that is present but empty counts as loaded and is not requested again; only a missing
    // one is.
    if (proxy && proxy->GuildNewsList())
        BuildNews();
    else if (GuildController* g = GuildController::Instance())
        g->SendRetrieveGuildNewsRequest();
}

// Goes through LoadGuildInfo, so returning to this page refreshes the header as well.
void GuildInfoView::ClickMembers() {
    _showType = Members;
    LoadGuildInfo();
}

// Handler for a failed applicant request: ClickApplicants has already switched pages by then, so
// the view has to be switched back.
void GuildInfoView::BackToMembers() {
    ClickMembers();
}

void GuildInfoView::ClickRule() {
    UI::Alert::Help(14401114);
}

void GuildInfoView::ClickNotice() {
    if (modifyTextScript)
        modifyTextScript->SetType(1, _myGuildInfo ? _myGuildInfo->notice : std::string());
}

void GuildInfoView::ClickManifesto() {
    if (modifyTextScript)
        modifyTextScript->SetType(2, _myGuildInfo ? _myGuildInfo->manifesto : std::string());
}

// Rows follow the order of the proxy's list. Without a list the grid is left empty, and the layout
// still runs so that the scroll position is reset.
void GuildInfoView::BuildMembers() {
    Clear(memberGrid.get(), memberTemplate.get());
    const GuildProxy* proxy = GuildProxy::Instance();
    if (proxy && proxy->GuildMembersList() && memberTemplate && memberGrid)
        for (const auto& m : *proxy->GuildMembersList())
            if (auto* row =
                    AddRow(memberTemplate.get(), memberGrid.get())->GetComponent<GuildMemberTemplate>())
                row->SetData(m);
    Layout(memberGrid.get(), memberList.get());
}

void GuildInfoView::BuildApplicants() {
    Clear(approvalGrid.get(), approvalTemplate.get());
    const GuildProxy* proxy = GuildProxy::Instance();
    if (!proxy || !proxy->GuildApprovalList()) {
        // No list yet is different from an empty list: it is requested and the method stops,
        // leaving the "no application" label as it was until there is an answer to show.
        if (GuildController* g = GuildController::Instance())
            g->SendRetrieveApplicationListRequest();
        return;
    }
    // A copy, so that sorting for display leaves the proxy's own order alone. The stable sort
    // keeps applicants that compare equal in the order of that list.
    GuildProxy::MemberList list = *proxy->GuildApprovalList();
    std::stable_sort(list.begin(), list.end(), GuildProxy::CustomSortApprovalList);
    if (approvalTemplate && approvalGrid)
        for (const auto& a : list)
            if (auto* row = AddRow(approvalTemplate.get(), approvalGrid.get())
                                ->GetComponent<GuildApplicationTemplate>())
                row->SetData(a);
    // The applicants' scroll view is the node's list, the grid's parent.
    Layout(approvalGrid.get(), approvalNode ? approvalNode->Find("list") : nullptr);
    if (lbNoApplication)
        lbNoApplication->gameObject()->SetActive(list.empty());
    // The list that was just drawn may have gained or lost applicants, so the reminder is worked
    // out again with it.
    RedrawRedPoint();
}

// Redraws the level part of the header too, so that it is brought up to date along with the news.
void GuildInfoView::BuildNews() {
    Clear(newsGrid.get(), newsTemplate.get());
    RedrawLevel();
    const GuildProxy* proxy = GuildProxy::Instance();
    if (proxy && proxy->GuildNewsList() && newsTemplate && newsGrid)
        for (const std::string& text : *proxy->GuildNewsList())
            if (auto* label =
                    AddRow(newsTemplate.get(), newsGrid.get())->GetComponentInChildren<Engine::UILabel>())
                label->text(text);
    Layout(newsGrid.get(), newsList.get());
}

// Counts active children only, so a hidden template under the grid is not taken for a row. A null
// grid gives 0.
size_t GuildInfoView::Rows(const Engine::SceneObject* grid) const {
    size_t n = 0;
    if (grid)
        for (const auto& child : grid->children())
            if (child->activeSelf())
                ++n;
    return n;
}

// Called when the player's guild is left. Closing goes through the UI manager by view name, rather
// than by destroying this object directly.
void GuildInfoView::CloseSelf() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(GuildController::GUILD_INFO_VIEW);
}

}  // namespace Zel::Guild::View
