/*
 * Lists the guilds that can be chosen as war opponents, one row per guild. Setup finds the
 * widgets, hides the row template and asks the controller for the list; the controller's refresh
 * delegate then rebuilds the grid from its stored opponents. Each row's buttons call the row's own
 * entry component, and the window closes when the player leaves the guild.
 */
#include "social/guild/GuildChooseWarOpponentView.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILayoutValue.h"
#include "engine/ui/UIScrollView.h"
#include "social/guild/GuildController.h"
#include "social/guild/GuildViewUtil.h"
#include "social/guild/GuildWarOpponentListTemplate.h"

namespace Zel::Guild::View {

namespace {
using U = GuildViewUtil;
using Controller::GuildController;
}  // namespace

void GuildChooseWarOpponentView::RegisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.Add(this, &GuildChooseWarOpponentView::OnLeave);
        c->refreshWarOpponentListHandler.Add(this, &GuildChooseWarOpponentView::RefreshOpponentList);
    }
}

// Mirrors RegisterDelegates: a handler added there needs its removal here, or the controller could
// call a view that no longer exists.
void GuildChooseWarOpponentView::UnregisterDelegates() {
    if (GuildController* c = GuildController::Instance()) {
        c->leftGuildHandler.RemoveAll(this);
        c->refreshWarOpponentListHandler.RemoveAll(this);
    }
}

void GuildChooseWarOpponentView::InitFixedObjects() {
    Engine::SceneObject* self = gameObject();
    lbTitle = U::Get<Engine::UILabel>(self, "core/lbTitle");
    svOpponents = U::Get<Engine::UIScrollView>(self, "core/sv");
    gdOpponents = U::Get<Engine::UIGrid>(self, "core/sv/grid");
    rowTemplate = self->Find("core/rowTemplate");
    U::Word(lbTitle, 14440006);
    U::Show(rowTemplate, false);
    // Sent last, once the widgets that RefreshOpponentList fills have been looked up.
    if (GuildController* guild = GuildController::Instance())
        guild->SendRetrieveOpponentListRequest();
}

void GuildChooseWarOpponentView::OnLeave() {
    U::Close(PATH);
}

// Rebuilds from scratch, so repeated calls do not duplicate rows. The scroll view is optional;
// without the grid, the template or the controller nothing is touched.
void GuildChooseWarOpponentView::RefreshOpponentList() {
    Engine::UIGrid* grid = gdOpponents;
    Engine::UIScrollView* sv = svOpponents;
    Engine::SceneObject* row = rowTemplate;
    GuildController* war = GuildController::Instance();
    if (!grid || !row || !war)
        return;
    U::ClearChildren(grid->gameObject());
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
    for (const auto& guild : war->OpponentGuildList()) {
        Engine::SceneObject* copy = Engine::SceneObject::Instantiate(row, grid->gameObject());
        copy->name("guild_" + std::to_string(guild.info().id()));
        // The copy comes from the hidden template, so it has to be switched on.
        copy->SetActive(true);
        auto* entry = copy->GetComponent<GuildWarOpponentListTemplate>();
        if (!entry)
            continue;
        entry->SetData(guild);
        if (auto* button = U::Get<Engine::UIButton>(copy, "btnConfirm")) {
            // Drops any handlers copied from the template, so a click runs only the one bound
            // next.
            button->onClick.Clear();
            Engine::UILayoutValue::AddMessage(button->onClick, entry, "ClickConfirm");
        }
        if (auto* button = U::Get<Engine::UIButton>(copy, "btnMembers")) {
            button->onClick.Clear();
            Engine::UILayoutValue::AddMessage(button->onClick, entry, "ClickShowMembers");
        }
    }
    // Places the new rows; the earlier call ran before they existed.
    grid->Reposition();
    if (sv)
        sv->ResetPosition();
}

void GuildChooseWarOpponentView::ClickShowMembers(uint32_t targetGuildId) {
    if (GuildController* guild = GuildController::Instance())
        guild->OpenGuildWarOpponentMembersView(targetGuildId);
}

}  // namespace Zel::Guild::View
