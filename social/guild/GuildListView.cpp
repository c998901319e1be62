/*
 * Shows one page of guilds as rows cloned from a template. Awake asks the controller for the list,
 * and the rows are built only when the controller raises its refresh handler, which runs
 * RefreshGuildList. The page buttons just send another request. A successful application updates
 * the matching row in place, and joining a guild closes the screen.
 */
#include "social/guild/GuildListView.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/ui/UIBinder.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "framework/hub/Facade.h"
#include "framework/lang/Language.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildCreateView.h"
#include "social/guild/GuildListTemplate.h"
#include "social/guild/GuildProxy.h"
#include "ui/UIMgr.h"

namespace Zel::Guild::View {

using Controller::GuildController;
using GameBase::Language::Language;

namespace {
// Destroys the children of parent except keep, which may be null or lie elsewhere.
void ClearChildren(Engine::SceneObject* parent, const Engine::SceneObject* keep) {
    if (!parent)
        return;
    // The children are gathered first because detaching one changes the list being walked.
    std::vector<Engine::SceneObject*> old;
    for (const auto& child : parent->children())
        if (child.get() != keep)
            old.push_back(child.get());
    for (Engine::SceneObject* child : old) {
        // Detaching takes the old row out of the parent's children at once, so the layout and row
        // count that follow don't depend on when Destroy takes effect.
        child->SetParent(nullptr);
        Engine::SceneObject::Destroy(child);
    }
}
}  // namespace

void GuildListView::Awake() {
    Engine::UIBinder parts(gameObject());
    lbTitle = parts.TryGet<Engine::UILabel>("core/lbTitle");
    lbCreate = parts.TryGet<Engine::UILabel>("core/btnCreate/Label");
    scrollView = parts.TryGet<Engine::UIScrollView>("core/scrollView");
    if (Engine::SceneObject* g = gameObject()->Find("core/scrollView/grid"))
        grid = g;
    if (Engine::SceneObject* t = gameObject()->Find("core/itemTemplate"))
        itemTemplate = t;
    btnPrev = parts.TryGet<Engine::UIButton>("core/btnPrev");
    btnNext = parts.TryGet<Engine::UIButton>("core/btnNext");
    createView = parts.TryGet<GuildCreateView>("core/createView");
    RegisterMessage("ClickNext", [this](const Engine::MessageArg&) { ClickNext(); });
    RegisterMessage("ClickPrev", [this](const Engine::MessageArg&) { ClickPrev(); });
    RegisterMessage("ClickCreate", [this](const Engine::MessageArg&) { ClickCreate(); });
    UI::BaseView::Awake();
    // The founding panel stays hidden until ClickCreate shows it.
    if (createView)
        createView->gameObject()->SetActive(false);
    if (GuildController* guild = GuildController::Instance())
        guild->SendRetrieveGuildListRequest(0);
}

void GuildListView::RegisterDelegates() {
    if (GuildController* guild = GuildController::Instance()) {
        guild->refreshGuildListHandler.Add(this, &GuildListView::RefreshGuildList);
        guild->joinedGuildHandler.Add(this, &GuildListView::OnJoined);
        guild->applyGuildHandler.Add(this, &GuildListView::ApplyGuildSuccess);
    }
}

// Mirrors RegisterDelegates pair by pair; a handler added there needs its removal here, or the
// controller would keep a callback to a closed view.
void GuildListView::UnregisterDelegates() {
    if (GuildController* guild = GuildController::Instance()) {
        guild->refreshGuildListHandler.Remove(this, &GuildListView::RefreshGuildList);
        guild->joinedGuildHandler.Remove(this, &GuildListView::OnJoined);
        guild->applyGuildHandler.Remove(this, &GuildListView::ApplyGuildSuccess);
    }
}

void GuildListView::InitFixedObjects() {
    if (lbTitle)
        lbTitle->text(Language::GetLanguageById(14400001));
    if (lbCreate)
        lbCreate->text(Language::GetLanguageById(14400002));
    // The template serves only as a source for copies, so it is hidden and each copy is switched
    // on in RefreshGuildList.
    if (itemTemplate)
        itemTemplate->SetActive(false);
}

// Rebuilds the whole page from the controller's current list. An empty list leaves an empty grid,
// but the layout, page buttons and notification are still brought up to date.
void GuildListView::RefreshGuildList() {
    GuildController* guild = GuildController::Instance();
    if (!guild)
        return;
    ClearChildren(grid.get(), itemTemplate.get());
    // The vector is a local copy, so sorting it leaves the controller's own order alone. The
    // stable sort keeps guilds that compare equal in the order they were received.
    std::vector<Protocol::ClientGuildInfo> guilds = guild->GuildsList();
    std::stable_sort(guilds.begin(), guilds.end(), Model::GuildProxy::CustomSortGuildList);
    if (grid && itemTemplate)
        for (const auto& g : guilds) {
            Engine::SceneObject* row = Engine::SceneObject::Instantiate(itemTemplate.get(), grid.get());
            row->SetActive(true);
            if (auto* t = row->GetComponent<GuildListTemplate>())
                t->SetData(g);
        }
    // Layout has to wait until the new rows are in the grid, and the scroll position is reset
    // after that, so the new page is placed against its final layout.
    if (grid)
        if (auto* g = grid->GetComponent<Engine::UIGrid>())
            g->Reposition();
    if (scrollView)
        scrollView->ResetPosition();
    // Both buttons follow the page total and not the current page: with 1 page both are disabled,
    // with 2 or more both are enabled.
    const bool paging = guild->TotalPage() >= 2;
    if (btnPrev)
        btnPrev->isEnabled(paging);
    if (btnNext)
        btnNext->isEnabled(paging);
    // Sent last, so listeners find the rows already built.
    if (Observers::INotifier* hub = Observers::Facade::Notifier())
        hub->SendNotification(GuildController::NEW_HAND_REFRESHED_GUILD_LIST);
}

// Counts only children that carry the row component, leaving out the template should it sit inside
// the grid.
size_t GuildListView::RowCount() const {
    size_t n = 0;
    if (grid)
        for (const auto& child : grid->children())
            if (child.get() != itemTemplate.get() && child->GetComponent<GuildListTemplate>())
                ++n;
    return n;
}

// Rows are matched by guild id and the search ends at the first hit. If the page has changed since
// the application was sent and the guild is no longer on it, nothing happens.
void GuildListView::ApplyGuildSuccess(uint32_t guildId) {
    if (!grid)
        return;
    for (const auto& child : grid->children())
        if (auto* t = child->GetComponent<GuildListTemplate>(); t && t->GuildID() == guildId) {
            t->UpdateStatus(true);
            return;
        }
}

void GuildListView::ClickNext() {
    if (GuildController* guild = GuildController::Instance())
        guild->SendRetrieveGuildListNextPageRequest();
}

void GuildListView::ClickPrev() {
    if (GuildController* guild = GuildController::Instance())
        guild->SendRetrieveGuildListPrevPageRequest();
}

void GuildListView::ClickCreate() {
    if (createView)
        createView->Show();
}

void GuildListView::OnJoined() {
    if (UI::UIMgr* ui = UI::UIMgr::Instance())
        ui->Close(GuildController::GUILD_LIST_VIEW);
}

}  // namespace Zel::Guild::View
