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

void GuildWarOpponentMemberView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.RemoveAll(this);
        c->refreshOpponentMembersList.RemoveAll(this);
    }
}

void GuildWarOpponentMemberView::InitFixedObjects() {
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/lbTitle"), 14449300);
    U::Word(U::Get<Engine::UILabel>(gameObject(), "core/btnConfirm/lbConfirmBtn"), 14449301);
    U::Show(gameObject()->Find("core/templateMember"), false);
}

void GuildWarOpponentMemberView::LeftGuildProcess() {
    U::Close(PATH);
}

void GuildWarOpponentMemberView::SetInfo(uint32_t guildId) {
    if (Controller::GuildWar* war = Controller::GuildWar::Current())
        war->SendRetrieveOpponentMembersRequest(guildId);
}

void GuildWarOpponentMemberView::RefreshMemberList(const std::vector<Protocol::ClientGuildMember>& members) {
    Engine::SceneObject* self = gameObject();
    auto* grid = U::Get<Engine::UIGrid>(self, "core/svMembers/gdMembers");
    auto* sv = U::Get<Engine::UIScrollView>(self, "core/svMembers");
    Engine::SceneObject* row = self->Find("core/templateMember");
    if (!grid || !row)
        return;
    U::ClearChildren(grid->gameObject());
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
    for (const auto& member : members) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(row, grid->gameObject());
        copy->SetActive(true);
        if (auto* entry = copy->GetComponent<GuildMemberTemplate>())
            entry->SetData(member);
    }
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
}

}  // namespace Zel::Guild::View
