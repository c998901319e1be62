/*
 * Keeps a scrollable grid of member rows in step with the proxy's member list. SetInfo writes the
 * column heads and rebuilds the rows from memberInfoList; after that, three proxy events drive the
 * changes: a full rebuild, an update or removal of one row, and the adding of rows. Rows are
 * clones of memberTemplate, filled by ServerGuildMembersTemplate::SetData and found again by the
 * charID they store. The subscriptions last from Awake to OnDestroy.
 */
#include "crossserver/serverguild/ServerGuildMembersView.h"

#include "crossserver/serverguild/ServerGuildInfo.h"
#include "crossserver/serverguild/ServerGuildMembersTemplate.h"
#include "crossserver/serverguild/ServerGuildProxy.h"
#include "crossserver/serverguild/WordLabel.h"
#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/lang/Language.h"
#include "ui/Alert.h"

namespace Zel::ServerGuild::View {

using GameBase::Language::Language;
using Model::ServerGuildProxy;

void ServerGuildMembersView::Awake() {
    Engine::UIBinder parts(gameObject());
    lbName = parts.TryGet<Engine::UILabel>("lbName");
    lbJob = parts.TryGet<Engine::UILabel>("lbJob");
    lbLevel = parts.TryGet<Engine::UILabel>("lbLevel");
    lbCont = parts.TryGet<Engine::UILabel>("lbCont");
    lbEffect = parts.TryGet<Engine::UILabel>("lbEffect");
    lbTime = parts.TryGet<Engine::UILabel>("lbTime");
    lbRight = parts.TryGet<Engine::UILabel>("lbRight");
    scrollView = parts.TryGet<Engine::UIScrollView>("scrollView");
    grid = gameObject()->Find("scrollView/grid");
    memberTemplate = gameObject()->Find("memberTemplate");
    if (ServerGuildProxy* p = ServerGuildProxy::Instance()) {
        p->refreshMemberLeaderInfoList.Add(this, &ServerGuildMembersView::InitMemberInfoList);
        p->refreshMemberInfoList.Add(this, &ServerGuildMembersView::refreshMemberList);
        p->addMemberInfoList.Add(this, &ServerGuildMembersView::AddMembersList);
    }
}

// Mirrors the subscriptions of Awake, so that the proxy does not call a destroyed view. The proxy
// may already be gone by then, hence the null check.
void ServerGuildMembersView::OnDestroy() {
    if (ServerGuildProxy* p = ServerGuildProxy::Instance()) {
        p->refreshMemberLeaderInfoList.Remove(this, &ServerGuildMembersView::InitMemberInfoList);
        p->refreshMemberInfoList.Remove(this, &ServerGuildMembersView::refreshMemberList);
        p->addMemberInfoList.Remove(this, &ServerGuildMembersView::AddMembersList);
    }
}

void ServerGuildMembersView::SetInfo() {
    SetWord(lbName, 19383031);
    SetWord(lbJob, 19383040);
    SetWord(lbLevel, 19100801);
    SetWord(lbCont, 19383041);
    SetWord(lbEffect, 19100806);
    SetWord(lbTime, 19383042);
    SetWord(lbRight, 19383032);
    // The template is only a pattern to clone, so it stays hidden; AddRow switches each clone on.
    if (memberTemplate)
        memberTemplate->SetActive(false);
    InitMemberInfoList();
}

// Children without the row component and children already being destroyed are left out, so callers
// neither update nor destroy a row that is on its way out. Without a grid the result is empty.
std::vector<Engine::SceneObject*> ServerGuildMembersView::Rows() const {
    std::vector<Engine::SceneObject*> rows;
    if (grid)
        for (const auto& child : grid->children())
            if (child->GetComponent<ServerGuildMembersTemplate>() && !child->destroying())
                rows.push_back(child.get());
    return rows;
}

void ServerGuildMembersView::AddRow(const Model::ServerGuildMemberInfo& info) {
    if (!grid || !memberTemplate)
        return;
    Engine::SceneObject* row = Engine::SceneObject::Instantiate(memberTemplate.get(), grid.get());
    // The clone is activated before SetData, which writes through the labels that the row's own
    // Awake binds.
    row->SetActive(true);
    if (auto* t = row->GetComponent<ServerGuildMembersTemplate>())
        t->SetData(info);
}

// The grid places its rows first, so the scroll position is reset against the new layout.
void ServerGuildMembersView::RelayOut() {
    if (grid)
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
}

void ServerGuildMembersView::InitMemberInfoList() {
    // Rows() returns a separate vector, so destroying rows does not disturb a walk over the grid's
    // children.
    for (Engine::SceneObject* row : Rows()) Engine::SceneObject::DestroyImmediate(row);
    if (const ServerGuildProxy* p = ServerGuildProxy::Instance())
        for (const auto& member : p->memberInfoList)
            if (member)
                AddRow(*member);
    RelayOut();
}

// A set member rewrites the row in place, without a new layout or a change of order; a null member
// removes the row and shows a notice. An id that has no row changes nothing.
void ServerGuildMembersView::refreshMemberList(MemberPtr member, uint64_t charID) {
    for (Engine::SceneObject* row : Rows()) {
        auto* t = row->GetComponent<ServerGuildMembersTemplate>();
        if (t->charID != charID)
            continue;
        if (member) {
            t->SetData(*member);
            return;
        }
        // The row and its component must not be touched after this; the charID comparison is done
        // by now and the method returns.
        Engine::SceneObject::DestroyImmediate(row);
        RelayOut();
        UI::Alert::FlyWordsB(Language::GetLanguageById(19383074));
        return;
    }
}

// New rows go to the end of the grid, although the proxy has sorted them into memberInfoList; that
// order appears at the next InitMemberInfoList.
void ServerGuildMembersView::AddMembersList(const std::vector<MemberPtr>& members) {
    for (const auto& member : members)
        if (member)
            AddRow(*member);
    RelayOut();
}

}  // namespace Zel::ServerGuild::View
