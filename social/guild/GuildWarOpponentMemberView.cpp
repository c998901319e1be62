/*
 * Fills a window with the members of a guild offered as war opponent. SetInfo only sends a request
 * through the current GuildWar and returns; the list comes later through the controller's
 * refreshOpponentMembersList, which calls RefreshMemberList to rebuild the rows from a hidden
 * template. RegisterDelegates must have run for the list to arrive, and leftGuildHandler closes
 * the window.
 */
#include "social/guild/GuildWarOpponentMemberView.h"

#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildMemberTemplate.h"
#include "social/guild/GuildViewUtil.h"
#include "social/guild/GuildWar.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildController;
}  // namespace

void GuildWarOpponentMemberView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.Add(this, &GuildWarOpponentMemberView::LeftGuildProcess);
        c->refreshOpponentMembersList.Add(this, &GuildWarOpponentMemberView::RefreshMemberList);
    }
}

// Takes off both handlers added above; an event added there needs its removal here, or the
// controller would go on calling a view that is gone.
void GuildWarOpponentMemberView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.RemoveAll(this);
        c->refreshOpponentMembersList.RemoveAll(this);
    }
}

void GuildWarOpponentMemberView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    lbTitle = U::Get<Engine::UILabel>(self, "core/lbTitle");
    lbConfirmBtn = U::Get<Engine::UILabel>(self, "core/btnConfirm/lbConfirmBtn");
    svMembers = U::Get<Engine::UIScrollView>(self, "core/svMembers");
    gdMembers = U::Get<Engine::UIGrid>(self, "core/svMembers/gdMembers");
    templateMember = self->Find("core/templateMember");
    U::Word(lbTitle.get(), 14449300);
    U::Word(lbConfirmBtn.get(), 14449301);
    U::Show(templateMember.get(), false);
}

void GuildWarOpponentMemberView::LeftGuildProcess() {
    U::Close(PATH);
}

void GuildWarOpponentMemberView::SetInfo(uint32_t guildId) {
    // Without a current war no request goes out and the list stays as it is.
    if (Controller::GuildWar* war = Controller::GuildWar::Current())
        war->SendRetrieveOpponentMembersRequest(guildId);
}

void GuildWarOpponentMemberView::RefreshMemberList(const std::vector<Protocol::ClientGuildMember>& members) {
    Engine::UIGrid* grid = gdMembers.get();
    Engine::UIScrollView* sv = svMembers.get();
    Engine::SceneObject* row = templateMember.get();
    if (!grid || !row)
        return;
    // Old rows go first, since each call brings the full list; an empty one leaves the grid empty.
    U::ClearChildren(grid->gameObject());
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
    for (const auto& member : members) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(row, grid->gameObject());
        // The template was hidden in InitFixedObjects, so its copy has to be switched on.
        copy->SetActive(true);
        if (auto* entry = copy->GetComponent<GuildMemberTemplate>())
            entry->SetData(member);
    }
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
}

}  // namespace Zel::Guild::View
